// A string-list container stream (the items of a TKitStringList, with and without the offset
// table): read, every line looked at, saved and read again.
#include "fuzz/kit_store_fuzz.h"
#include "kit/store/kit_string_list.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::LoadUseSaveReload<TKitStringList>(
        fuzz::Bytes(data, size), [](const TKitStringList& list) { return list.Count(); },
        [](TKitStringList& list) {
            qint64 text = 0;
            for (int i = 0; i < list.Count(); ++i)
            {
                const KitStrings* lines = list.Item(i)->Items();
                for (int line = 0; line < lines->Count(); ++line)
                    text += static_cast<qint64>(lines->Strings(line).size()) + 2;
                if (lines->Count() > 0)
                    lines->IndexOf(lines->Strings(lines->Count() - 1));
            }
            fuzz::Check(text <= kKitMaxBuiltBytes, "a load builds at most the build allowance");
        });
    return 0;
}
