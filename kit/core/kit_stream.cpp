/*
 * Reads and writes a QIODevice in fixed little-endian forms, with each read checked so that it
 * delivers every byte it asks for. Along with this it keeps a running budget of bytes that readers
 * build from the input.
 */
#include "kit/core/kit_stream.h"

void KitStream::Seek(qint64 position)
{
    // A device that refuses the position, for example past the end of a sequential device, is
    // reported like a short read.
    if (position < 0 || !m_device.seek(position))
        throw EReadError();
}

QByteArray KitStream::ReadBytes(qint64 count)
{
    // The check comes before the allocation, so a huge count from corrupt input allocates nothing.
    if (count < 0 || count > Remaining())
        throw EReadError();
    QByteArray bytes(static_cast<qsizetype>(count), Qt::Uninitialized);
    ReadInto(bytes.data(), count);
    return bytes;
}

void KitStream::ReadInto(void* buffer, qint64 count)
{
    if (count < 0)
        throw EReadError();
    // Zero bytes succeed without touching the device.
    if (count == 0)
        return;
    if (m_device.read(static_cast<char*>(buffer), count) != count)
        throw EReadError();
}

QByteArray KitStream::ReadAvailable(qint64 count)
{
    if (count <= 0)
        return {};
    // May return fewer bytes than count, or none at the end, without raising.
    return m_device.read(count);
}

std::uint8_t KitStream::ReadByte()
{
    std::uint8_t value = 0;
    ReadInto(&value, 1);
    return value;
}

std::int32_t KitStream::ReadInt32()
{
    unsigned char bytes[4];
    ReadInto(bytes, 4);
    // The top byte is widened before shifting so it never shifts into an int's sign bit; FF FF FF
    // FF gives 0xFFFFFFFF, returned as -1.
    const std::uint32_t value = bytes[0] | (bytes[1] << 8) | (bytes[2] << 16) |
                                (static_cast<std::uint32_t>(bytes[3]) << 24);
    return static_cast<std::int32_t>(value);
}

std::uint16_t KitStream::ReadUInt16()
{
    unsigned char bytes[2];
    ReadInto(bytes, 2);
    return static_cast<std::uint16_t>(bytes[0] | (bytes[1] << 8));
}

bool KitStream::ReadBool()
{
    return ReadByte() != 0;
}

void KitStream::ChargeBuild(qint64 bytes)
{
    // A refused charge leaves m_built unchanged. With 60 MB already charged, a charge of 5 MB
    // exceeds the 4 MB allowance and raises.
    if (bytes < 0 || bytes > BuildAllowance())
        throw EReadError();
    m_built += bytes;
}

void KitStream::WriteRaw(const void* data, qint64 count)
{
    // Empty or negative counts write nothing and never raise.
    if (count <= 0)
        return;
    if (m_device.write(static_cast<const char*>(data), count) != count)
        throw EWriteError();
}

void KitStream::WriteBytes(const QByteArray& bytes)
{
    WriteRaw(bytes.constData(), bytes.size());
}

void KitStream::WriteByte(std::uint8_t value)
{
    WriteRaw(&value, 1);
}

void KitStream::WriteInt32(std::int32_t value)
{
    const auto v = static_cast<std::uint32_t>(value);
    const unsigned char bytes[4] = {
        static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8),
        static_cast<unsigned char>(v >> 16), static_cast<unsigned char>(v >> 24)};
    WriteRaw(bytes, 4);
}

void KitStream::WriteUInt16(std::uint16_t value)
{
    const unsigned char bytes[2] = {static_cast<unsigned char>(value),
                                    static_cast<unsigned char>(value >> 8)};
    WriteRaw(bytes, 2);
}

void KitStream::WriteBool(bool value)
{
    WriteByte(value ? 1 : 0);
}
