/*
 * Checks LoadCursorFile on static cursors made by icotool from a generated picture, on animated
 * cursors wrapped here in a RIFF container, and on broken or foreign files. MakeCur yields empty
 * bytes when the tool is missing or fails, and each test then skips. A good file must give a
 * cursor with its hotspot and pixels; any bad one gives no value instead of throwing.
 */
#include "tests/platform/qt_printers.h"

#include "platform/ui/cursor.h"

#include "tests/support/temp_dir.h"

#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QStandardPaths>
#include <QtEndian>

#include <gtest/gtest.h>

using testsupport::TempDir;

namespace {

// A 32x32 picture: transparent, with a red square and a blue dot where the hotspot goes.
QImage Picture()
{
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    for (int y = 10; y < 20; ++y)
        for (int x = 10; x < 20; ++x)
            image.setPixelColor(x, y, Qt::red);
    // The blue dot sits at the hotspot the first test asks for, so the hotspot and the pixel at
    // that point are checked together.
    image.setPixelColor(5, 9, Qt::blue);
    return image;
}

// A .cur made by Debian's icotool from our picture; empty when icoutils is not installed.
QByteArray MakeCur(const TempDir& dir, int hot_x, int hot_y, bool raw_png = false)
{
    if (QStandardPaths::findExecutable("icotool").isEmpty())
        return {};
    const QString png = dir.Native("picture.png");
    Picture().save(png, "PNG");
    const QString cur = dir.Native("made.cur");
    QStringList args{"-c",
                     "--cursor",
                     QString("--hotspot-x=%1").arg(hot_x),
                     QString("--hotspot-y=%1").arg(hot_y),
                     "-o",
                     cur};
    // With raw_png the PNG is passed after -r, the second form the first test tries.
    args << (raw_png ? QStringList{"-r", png} : QStringList{png});
    if (QProcess::execute("icotool", args) != 0)
        return {};
    return dir.Read("made.cur");
}

QByteArray Chunk(const QByteArray& id, const QByteArray& data)
{
    QByteArray chunk = id;
    char size[4];
    qToLittleEndian<quint32>(quint32(data.size()), size);
    // The size field counts the data without the pad byte: three bytes of data give 4 + 4 + 3 + 1
    // = 12 bytes.
    chunk.append(size, 4).append(data);
    if (data.size() % 2)
        chunk.append('\0'); // RIFF pads chunks to even sizes
    return chunk;
}

// An animated cursor: "anih", an odd-sized "INFO" list to skip, then the frames.
QByteArray MakeAni(const QList<QByteArray>& frames)
{
    QByteArray anih(36, '\0');
    // The header's first field holds its own size, 36, and the second the frame count; the rest
    // stays zero.
    qToLittleEndian<quint32>(36, anih.data());
    qToLittleEndian<quint32>(quint32(frames.size()), anih.data() + 4);
    QByteArray fram = "fram";
    for (const QByteArray& frame : frames)
        fram += Chunk("icon", frame);
    // The INFO list's data is 15 bytes, so Chunk pads it, and the loader must step over the pad to
    // find the frames.
    const QByteArray body = "ACON" + Chunk("anih", anih) + Chunk("LIST", "INFOINAM\x03\0\0\0ab\0") +
                            Chunk("LIST", fram);
    return Chunk("RIFF", body);
}

} // namespace

TEST(LoadCursorFile, ReadsCursorsWithTheirHotspot)
{
    TempDir dir;
    for (const bool raw_png : {false, true})
    {
        const QByteArray cur = MakeCur(dir, 5, 9, raw_png);
        if (cur.isEmpty())
            GTEST_SKIP() << "icotool (Debian's icoutils) is not installed";
        dir.Write("Cursors_V2/Hand.CUR", cur);
        const std::optional<QCursor> cursor =
            platform::LoadCursorFile(dir.Path() + "\\cursors_v2\\hand.cur");
        ASSERT_TRUE(cursor) << "raw png " << raw_png;
        EXPECT_EQ(cursor->hotSpot(), QPoint(5, 9)) << "raw png " << raw_png;
        const QImage image = cursor->pixmap().toImage();
        ASSERT_EQ(image.size(), QSize(32, 32));
        EXPECT_EQ(image.pixelColor(15, 15), QColor(Qt::red));
        EXPECT_EQ(image.pixelColor(5, 9), QColor(Qt::blue));
        EXPECT_EQ(image.pixelColor(0, 0).alpha(), 0);
    }
}

TEST(LoadCursorFile, AnimatedCursorsShowTheirFirstFrame)
{
    TempDir dir;
    const QByteArray first = MakeCur(dir, 3, 4);
    if (first.isEmpty())
        GTEST_SKIP() << "icotool (Debian's icoutils) is not installed";
    const QByteArray second = MakeCur(dir, 20, 21);
    // The frames have different hotspots, so the expected 3, 4 proves the first one is used.
    dir.Write("busy.ani", MakeAni({first, second}));
    const std::optional<QCursor> cursor = platform::LoadCursorFile(dir.Native("busy.ani"));
    ASSERT_TRUE(cursor);
    EXPECT_EQ(cursor->hotSpot(), QPoint(3, 4));
    EXPECT_EQ(cursor->pixmap().toImage().pixelColor(15, 15), QColor(Qt::red));
}

TEST(LoadCursorFile, AnythingElseIsNothing)
{
    TempDir dir;
    const QByteArray cur = MakeCur(dir, 1, 1);
    if (cur.isEmpty())
        GTEST_SKIP() << "icotool (Debian's icoutils) is not installed";
    QByteArray icon = cur;
    icon[2] = 1; // type 1: an icon, not a cursor
    QByteArray lying = cur;
    // Past the 6-byte header, the image offset lies 12 bytes into the first 16-byte directory
    // entry.
    qToLittleEndian<quint32>(0x7FFFFFF0, lying.data() + 6 + 12); // image offset past the end
    const QByteArray ani = MakeAni({cur});
    struct Case
    {
        const char* name;
        QByteArray bytes;
    };
    // The header-only case keeps 22 bytes: the header and one directory entry with no image behind
    // them.
    const Case cases[] = {
        {"empty", ""},
        {"text", "not a cursor at all, just some text that is long enough"},
        {"truncated", cur.left(cur.size() / 2)},
        {"header only", cur.left(22)},
        {"icon", icon},
        {"image offset past the end", lying},
        {"ani without frames", MakeAni({})},
        {"ani truncated", ani.left(ani.size() - 40)},
        {"ani holding an ani", MakeAni({ani})},
        {"riff of another kind", QByteArray("RIFF\x04\0\0\0WAVE")},
    };
    for (const Case& c : cases)
    {
        dir.Write("bad.cur", c.bytes);
        EXPECT_FALSE(platform::LoadCursorFile(dir.Native("bad.cur"))) << c.name;
    }
    // A missing file also gives no value.
    EXPECT_FALSE(platform::LoadCursorFile(dir.Native("missing.cur")));
}
