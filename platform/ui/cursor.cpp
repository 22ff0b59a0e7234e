#include "platform/ui/cursor.h"

#include "platform/fs.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImageReader>
#include <QPixmap>
#include <QtEndian>

namespace platform {

namespace {

quint32 Le32(const QByteArray& bytes, qsizetype at)
{
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

quint16 Le16(const QByteArray& bytes, qsizetype at)
{
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}

// The first "icon" chunk of the "fram" list of an animated cursor (RIFF "ACON"); each icon chunk
// is a complete .cur file. Empty when there is none.
QByteArray FirstAniFrame(const QByteArray& riff)
{
    if (riff.size() < 12 || !riff.startsWith("RIFF") || riff.mid(8, 4) != "ACON")
        return {};
    const qsizetype end = std::min<qsizetype>(riff.size(), qsizetype(Le32(riff, 4)) + 8);
    qsizetype at = 12;
    while (at + 8 <= end)
    {
        const QByteArray id = riff.mid(at, 4);
        const qsizetype size = Le32(riff, at + 4);
        const qsizetype data = at + 8;
        if (size > end - data)
            return {};
        if (id == "LIST" && size >= 4 && riff.mid(data, 4) == "fram")
        {
            qsizetype sub = data + 4;
            const qsizetype list_end = data + size;
            while (sub + 8 <= list_end)
            {
                const qsizetype sub_size = Le32(riff, sub + 4);
                if (sub_size > list_end - (sub + 8))
                    return {};
                if (riff.mid(sub, 4) == "icon")
                    return riff.mid(sub + 8, sub_size);
                sub += 8 + sub_size + (sub_size & 1); // chunks are padded to even sizes
            }
            return {};
        }
        at = data + size + (size & 1);
    }
    return {};
}

} // namespace

std::optional<QCursor> CursorFromBytes(const QByteArray& bytes)
{
    if (bytes.startsWith("RIFF"))
    {
        const QByteArray frame = FirstAniFrame(bytes);
        if (frame.isEmpty() || frame.startsWith("RIFF"))
            return std::nullopt;
        return CursorFromBytes(frame);
    }
    // ICONDIR: reserved 0, type 2 (cursor), count; then 16-byte entries whose bytes 4..7 hold
    // the hotspot of a cursor (where an icon holds planes and bit count).
    if (bytes.size() < 6 + 16 || Le16(bytes, 0) != 0 || Le16(bytes, 2) != 2 || Le16(bytes, 4) == 0)
        return std::nullopt;
    const int hot_x = Le16(bytes, 6 + 4);
    const int hot_y = Le16(bytes, 6 + 6);
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "cur");
    const QImage image = reader.read();
    if (image.isNull())
        return std::nullopt;
    const QPixmap pixmap = QPixmap::fromImage(image);
    if (pixmap.isNull())
        return std::nullopt;
    return QCursor(pixmap, std::min(hot_x, pixmap.width() - 1),
                   std::min(hot_y, pixmap.height() - 1));
}

std::optional<QCursor> LoadCursorFile(const QString& path)
{
    const std::optional<QByteArray> bytes = fs::ReadFile(path);
    if (!bytes)
        return std::nullopt;
    return CursorFromBytes(*bytes);
}

WaitCursor::WaitCursor()
{
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

WaitCursor::~WaitCursor()
{
    QGuiApplication::restoreOverrideCursor();
}

} // namespace platform
