/*
 * Helpers shared by the store tests: hex conversion for byte fixtures and failure messages,
 * running write or read callbacks over an in-memory QBuffer through KitStream, running system
 * tools with piped input, and a fixed pixel pattern with an RGB-only comparison. Written and
 * ReadAll each open a fresh buffer, so no state is shared between calls.
 */
#include "tests/kit/store/kit_store_fixture.h"

#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace storetest {

QByteArray FromHex(const char* text)
{
    QByteArray digits;
    for (const char* p = text; *p; ++p)
    {
        // Only hex digits are kept, so spaces and "|" separators fall away; the cast keeps
        // std::isxdigit defined for bytes above 127.
        if (std::isxdigit(static_cast<unsigned char>(*p)))
            digits.append(*p);
    }
    return QByteArray::fromHex(digits);
}

std::string Hex(const QByteArray& bytes)
{
    return bytes.toHex(' ').toUpper().toStdString();
}

QByteArray Written(const std::function<void(KitStream&)>& write)
{
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    KitStream stream(buffer);
    write(stream);
    // data() returns every byte written, whatever the buffer's position.
    return buffer.data();
}

qint64 ReadAll(const QByteArray& bytes, const std::function<void(KitStream&)>& read)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    KitStream stream(buffer);
    read(stream);
    // Bytes the callback did not consume; 0 means it read the whole buffer.
    return stream.Remaining();
}

bool HasTool(const QString& program)
{
    return !QStandardPaths::findExecutable(program).isEmpty();
}

std::optional<QByteArray> RunTool(const QString& program, const QStringList& arguments,
                                  const QByteArray& input, bool allow_failure, int* exit_code)
{
    const QString path = QStandardPaths::findExecutable(program);
    // A missing program gives nullopt, so callers can skip rather than fail.
    if (path.isEmpty())
        return std::nullopt;
    QProcess process;
    process.start(path, arguments);
    if (!process.waitForStarted())
        return std::nullopt;
    process.write(input);
    // Closing stdin gives the tool end of input, so tools that read to the end can finish.
    process.closeWriteChannel();
    process.waitForFinished(60000);
    const QByteArray errors = process.readAllStandardError();
    if (exit_code)
        *exit_code = process.exitCode();
    // The exit code is checked only when failure is not allowed; standard error goes into the
    // failure message.
    if (!allow_failure)
    {
        EXPECT_EQ(process.exitCode(), 0) << program.toStdString() << ": " << errors.constData();
    }
    return process.readAllStandardOutput();
}

QImage Pattern(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
    {
        // Each channel is a different linear mix taken mod 256; pixel (0, 0) is (0, 0, 7) and (1,
        // 0) is (37, 5, 120).
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y,
                           qRgb((x * 37 + y * 11) & 0xFF, (x * 5 + y * 71) & 0xFF,
                                (x * 113 + y * 29 + 7) & 0xFF));
    }
    return image;
}

bool SamePixels(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return false;
    for (int y = 0; y < a.height(); ++y)
    {
        for (int x = 0; x < a.width(); ++x)
        {
            // Masking with 0xFFFFFF drops the alpha byte, so formats that differ only in alpha
            // compare equal.
            if ((a.pixel(x, y) & 0xFFFFFF) != (b.pixel(x, y) & 0xFFFFFF))
                return false;
        }
    }
    return true;
}

} // namespace storetest
