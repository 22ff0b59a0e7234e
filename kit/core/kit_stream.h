#pragma once

#include "kit/core/kit_exception.h"

#include <QByteArray>
#include <QIODevice>

#include <cstdint>
#include <string>

// What the readers of one stream may build out of its input beyond the bytes they read, all
// together: unpacked payloads, the lines split out of text, decoded pictures. A few bytes of
// compressed runs unpack to thousands, a line end read becomes a line held, a picture header of
// a few bytes asks for millions of pixels; this bound keeps any load from a stream well under
// 256 MB of memory.
constexpr qint64 kKitMaxBuiltBytes = qint64(64) << 20;

// The kit's stream: a seekable QIODevice (a QBuffer or a QFile) read and written in the kit's
// binary forms. Integers are little-endian, Booleans one byte, text 8-bit Windows-1252 counted in
// bytes. A read that cannot deliver every byte raises EReadError; a short write EWriteError.
class KitStream
{
public:
    explicit KitStream(QIODevice& device) : m_device(device) {}

    QIODevice& Device() { return m_device; }
    qint64 Position() const { return m_device.pos(); }
    qint64 Size() const { return m_device.size(); }
    qint64 Remaining() const { return m_device.size() - m_device.pos(); }
    void Seek(qint64 position);

    // Exactly count bytes, or EReadError (nothing is allocated for a count the stream cannot hold).
    QByteArray ReadBytes(qint64 count);
    void ReadInto(void* buffer, qint64 count);
    // Up to count bytes: what the stream still has.
    QByteArray ReadAvailable(qint64 count);
    std::uint8_t ReadByte();
    std::int32_t ReadInt32();
    std::uint16_t ReadUInt16();
    bool ReadBool();

    // A reader asks here before it builds bytes out of the input: what is still allowed, and
    // the charge of what it builds. A charge past kKitMaxBuiltBytes (for every read of this
    // stream together) raises EReadError, and the reader builds nothing.
    qint64 BuildAllowance() const { return kKitMaxBuiltBytes - m_built; }
    void ChargeBuild(qint64 bytes);

    void WriteBytes(const QByteArray& bytes);
    void WriteRaw(const void* data, qint64 count);
    void WriteByte(std::uint8_t value);
    void WriteInt32(std::int32_t value);
    void WriteUInt16(std::uint16_t value);
    void WriteBool(bool value);

private:
    QIODevice& m_device;
    qint64 m_built = 0;
};
