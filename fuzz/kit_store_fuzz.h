#pragma once

// What the targets of the kit's stream readers share: reading bytes through a KitStream, writing
// into a fresh one, and the load -> save -> load round of a container or image list.
#include "fuzz/fuzz_support.h"
#include "kit/core/kit_exception.h"
#include "kit/core/kit_stream.h"
#include "kit/store/kit_item_list.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>

#include <cstdio>
#include <cstdlib>

namespace fuzz {

// Runs read over a read-only stream of bytes. True when it read without error; false when it
// raised one of the kit's errors (anything else goes on, and ends the run as a fault). built
// (when given) gets what the read charged to the stream's build allowance.
template <typename Read>
bool ReadKitStream(const QByteArray& bytes, Read read, qint64* built = nullptr)
{
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    KitStream stream(buffer);
    bool read_whole = true;
    try
    {
        read(stream);
    }
    catch (const KitException&)
    {
        read_whole = false;
    }
    if (built)
        *built = kKitMaxBuiltBytes - stream.BuildAllowance();
    return read_whole;
}

// What write puts into a fresh memory stream.
template <typename Write> QByteArray WriteKitStream(Write write)
{
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    KitStream stream(buffer);
    write(stream);
    return buffer.data();
}

// A fault the sanitizers cannot see (a round trip that changes what was read): told, then the
// run ends as a crash would.
inline void Check(bool condition, const char* what)
{
    if (condition)
        return;
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    std::abort();
}

// A small canvas to draw on, as a control's client area would be.
inline QImage SmallCanvas()
{
    QImage canvas(24, 24, QImage::Format_RGB32);
    canvas.fill(Qt::white);
    return canvas;
}

// Loads bytes into a list (a TKitCustomContainer or TKitCustomImageList) with and without the
// offset table; whatever was read (all of it, or the items read whole before an error) is used,
// then saved and read back (after the list has gone, as a program reads back what it saved), and
// must come back with as many items. A saved form may cost more to read than what it was read
// from (CR LF for LF, 4-bit rows unpacked and then decoded), so a list whose reading built more
// than half the allowance may be refused when it is read back. Count is the list's item count,
// Use what a caller does with a list that has loaded.
template <typename List, typename Count, typename Use>
void LoadUseSaveReload(const QByteArray& bytes, Count count, Use use)
{
    for (const bool with_offsets : {false, true})
    {
        QByteArray saved;
        int items = 0;
        qint64 built = 0;
        {
            List list;
            ReadKitStream(
                bytes, [&](KitStream& s) { list.LoadItemsFromStream(s, with_offsets); }, &built);
            items = count(list);
            Check(items <= kKitMaxLoadItems, "a load reads at most the item limit");
            use(list);
            saved = WriteKitStream([&](KitStream& s) { list.SaveItemsToStream(s, with_offsets); });
        }
        List back;
        const bool read_back =
            ReadKitStream(saved, [&](KitStream& s) { back.LoadItemsFromStream(s, with_offsets); });
        if (!read_back && built > kKitMaxBuiltBytes / 2)
            continue;
        Check(read_back, "what was read and saved reads back");
        Check(count(back) == items, "what was saved reads back with every item");
    }
}

} // namespace fuzz
