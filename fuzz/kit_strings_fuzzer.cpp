// A compressed string-list payload (the kit's block-compressed stream, LZRW1/KH blocks, of text
// split into lines): read, saved compressed and read again, to the same lines. A bad input must
// end in one of the kit's errors.
#include "fuzz/kit_store_fuzz.h"
#include "kit/core/kit_strings.h"
#include "kit/store/kit_stream_payload.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    KitStrings strings;
    qint64 built = 0;
    if (!fuzz::ReadKitStream(
            fuzz::Bytes(data, size),
            [&](KitStream& s) { StreamReadStringsPayload(s, strings, true); }, &built))
        return 0;
    const std::string text = strings.Text();
    fuzz::Check(text.size() <= static_cast<std::size_t>(kKitMaxBuiltBytes),
                "a payload builds at most the build allowance");
    const QByteArray saved =
        fuzz::WriteKitStream([&](KitStream& s) { StreamWriteStringsPayload(s, strings, true); });
    KitStrings back;
    // Saved with CR LF where the input had LF or CR, the lines may cost a little more to read
    // back than they did: past half the allowance, they may be refused.
    const bool read_back =
        fuzz::ReadKitStream(saved, [&](KitStream& s) { StreamReadStringsPayload(s, back, true); });
    if (!read_back && built > kKitMaxBuiltBytes / 2)
        return 0;
    fuzz::Check(read_back, "saved lines read back");
    fuzz::Check(back.Equals(strings), "saved lines read back the same");
    return 0;
}
