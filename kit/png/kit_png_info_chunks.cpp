/*
 * Converts the pHYs and tIME payloads to typed fields and back. Loading lets the base class read
 * the raw bytes, then decodes them only when the length is exactly 9 or 7. Saving encodes the
 * fields big-endian into the chunk's data before the base class writes it. Assign copies the base
 * state and, when the source is the same class, the fields too.
 */
#include "kit/png/kit_png_info_chunks.h"

#include "kit/png/kit_png_big_endian.h"

namespace {

// Sets the chunk's own data to the payload size and hands back its bytes, so the fields can be
// encoded in place.
std::uint8_t* Writable(QByteArray& data, int size)
{
    data.resize(size);
    return reinterpret_cast<std::uint8_t*>(data.data());
}

} // namespace

bool TKitPNGChunkpHYs::LoadChunk(KitStream& stream, const QByteArray& type, std::uint32_t size)
{
    TKitPNGChunk::LoadChunk(stream, type, size);
    if (DataSize() == 9)
    {
        // Both counts are 4-byte big-endian, so the bytes 00 00 0B 13 give 2835.
        PPUnitX = KitPNGReadBE32(Bytes());
        PPUnitY = KitPNGReadBE32(Bytes() + 4);
        UnitType = Bytes()[8];
    }
    // A payload of the wrong length still returns true, so loading goes on; the fields are left as
    // they were.
    return true;
}

bool TKitPNGChunkpHYs::SaveChunk(KitStream& stream)
{
    std::uint8_t* d = Writable(Data(), 9);
    KitPNGWriteBE32(d, PPUnitX);
    KitPNGWriteBE32(d + 4, PPUnitY);
    d[8] = UnitType;
    return TKitPNGChunk::SaveChunk(stream);
}

void TKitPNGChunkpHYs::Assign(const TKitPNGChunk& source)
{
    TKitPNGChunk::Assign(source);
    // Any other chunk class only gets the base state copied.
    if (const auto* other = dynamic_cast<const TKitPNGChunkpHYs*>(&source))
    {
        PPUnitX = other->PPUnitX;
        PPUnitY = other->PPUnitY;
        UnitType = other->UnitType;
    }
}

bool TKitPNGChunktIME::LoadChunk(KitStream& stream, const QByteArray& type, std::uint32_t size)
{
    TKitPNGChunk::LoadChunk(stream, type, size);
    if (DataSize() == 7)
    {
        const std::uint8_t* d = Bytes();
        // The year takes two big-endian bytes and each later field takes one, which makes 7 bytes
        // in all.
        Year = KitPNGReadBE16(d);
        Month = d[2];
        Day = d[3];
        Hour = d[4];
        Minute = d[5];
        Second = d[6];
    }
    return true;
}

bool TKitPNGChunktIME::SaveChunk(KitStream& stream)
{
    std::uint8_t* d = Writable(Data(), 7);
    KitPNGWriteBE16(d, Year);
    d[2] = Month;
    d[3] = Day;
    d[4] = Hour;
    d[5] = Minute;
    d[6] = Second;
    return TKitPNGChunk::SaveChunk(stream);
}

void TKitPNGChunktIME::Assign(const TKitPNGChunk& source)
{
    TKitPNGChunk::Assign(source);
    if (const auto* other = dynamic_cast<const TKitPNGChunktIME*>(&source))
    {
        Year = other->Year;
        Month = other->Month;
        Day = other->Day;
        Hour = other->Hour;
        Minute = other->Minute;
        Second = other->Second;
    }
}
