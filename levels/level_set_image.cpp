/*
 * Holds a whole level file as one fixed byte array and maps level, table, room and tile
 * coordinates onto it. BodyOffset and BodySize place each level body, and TileOffset and the room
 * helpers add the table offset. Coordinates outside the ranges read as 0 or NoTile, and writes to
 * them are dropped. Writes never touch a level's checksum byte; UpdateChecksum recomputes it from
 * the body, and the room and door-link queries read only through these accessors.
 */
#include "levels/level_set_image.h"

#include "platform/display_path.h"
#include "platform/fs.h"

#include <algorithm>
#include <cstring>

namespace levels {

// Example: LowBits(53, 5) keeps 53 & 31 = 21.
int LowBits(int value, int n)
{
    return value & ((1 << n) - 1);
}

// The low n bits are cleared and new_bits is added, not or-ed, and the result is then cut to a
// byte: ReplaceLowBits(229, 5, 20) gives 224 + 20 = 244.
int ReplaceLowBits(int value, int n, int new_bits)
{
    return ((value & ~((1 << n) - 1)) + new_bits) & 0xFF;
}

std::uint8_t LevelChecksum(const std::uint8_t* body, int size)
{
    std::uint8_t sum = 0;
    for (int i = 0; i < size; ++i)
        sum = static_cast<std::uint8_t>(sum + body[i]);
    // Example: a body {1, 2} sums to 3 and gets ~3 = 252, and 3 + 252 = 255.
    return static_cast<std::uint8_t>(~sum);
}

bool IsTileInRoom(int room, int tile)
{
    return room >= 1 && room <= RoomCount && tile >= 0 && tile < TilesPerRoom;
}

bool IsOneOf(int value, std::initializer_list<int> list)
{
    return std::find(list.begin(), list.end(), value) != list.end();
}

TLevelSetImage::TLevelSetImage() = default;

bool TLevelSetImage::Load(const QString& path, int size, QString* error)
{
    const std::optional<QByteArray> bytes = platform::fs::ReadFile(path);
    if (!bytes)
    {
        if (error)
            *error = QStringLiteral("The level file \"%1\" cannot be read.")
                         .arg(platform::fs::DisplayPath(path));
        return false;
    }
    if (bytes->size() < size)
    {
        if (error)
            *error = QStringLiteral("The level file \"%1\" is too short: %2 bytes instead of %3.")
                         .arg(platform::fs::DisplayPath(path))
                         .arg(bytes->size())
                         .arg(size);
        return false;
    }
    // A longer file is read only up to the size asked for, as the level tools always did.
    m_bytes.fill(0);
    // The image was zeroed first, so loading a shorter file over a longer one leaves the bytes
    // past size at 0.
    std::memcpy(m_bytes.data(), bytes->constData(), static_cast<size_t>(size));
    m_size = size;
    return true;
}

bool TLevelSetImage::Save(const QString& path, QString* error) const
{
    if (platform::fs::WriteFileAtomically(path, Bytes()))
        return true;
    if (error)
        *error = platform::fs::WithReason(QStringLiteral("The level file \"%1\" cannot be written.")
                                              .arg(platform::fs::DisplayPath(path)));
    return false;
}

bool TLevelSetImage::Assign(const QByteArray& bytes)
{
    if (bytes.size() != LevelFileSize && bytes.size() != LevelFileSize4D)
        return false;
    // Zeroing first leaves the last 8 bytes at 0 when a 37031-byte image follows a 37039-byte one.
    m_bytes.fill(0);
    std::memcpy(m_bytes.data(), bytes.constData(), static_cast<size_t>(bytes.size()));
    m_size = static_cast<int>(bytes.size());
    return true;
}

QByteArray TLevelSetImage::Bytes() const
{
    return QByteArray(reinterpret_cast<const char*>(m_bytes.data()), m_size);
}

std::uint8_t TLevelSetImage::ReadByte(int level, int offset) const
{
    // offset is relative to the body: level 1, offset 0 is image byte 6 + 2306 + 1 = 2313. Level
    // 15's body is 2304 bytes long, so offset 2304 reads 0 there.
    if (level < 0 || level >= LevelCount || offset < 0 || offset >= BodySize(level))
        return 0;
    return m_bytes[BodyOffset(level) + offset];
}

void TLevelSetImage::WriteByte(int level, int offset, std::uint8_t value)
{
    if (level < 0 || level >= LevelCount || offset < 0 || offset >= BodySize(level))
        return;
    m_bytes[BodyOffset(level) + offset] = value;
}

int TLevelSetImage::ReadRoomByte(int level, int table, int room) const
{
    // Unlike ReadByte, a room outside the range reads NoTile (-1), not 0. Room 1 is the table's
    // first byte, so GuardLocation for room 3 is body offset 2121.
    if (room < 1 || room > RoomCount)
        return NoTile;
    return ReadByte(level, table + room - 1);
}

void TLevelSetImage::WriteRoomByte(int level, int table, int room, std::uint8_t value)
{
    if (room < 1 || room > RoomCount)
        return;
    WriteByte(level, table + room - 1, value);
}

int TLevelSetImage::TileOffset(int level, int table, int room, int tile) const
{
    if (level < 0 || level >= LevelCount || !IsTileInRoom(room, tile))
        return -1;
    // Example: level 0, Backtable, room 2, tile 5 gives 7 + 720 + 30 + 5 = 762. The largest
    // offset, Backtable room 24 tile 29, is body offset 1439, which lies inside every body.
    return BodyOffset(level) + table + (room - 1) * TilesPerRoom + tile;
}

int TLevelSetImage::ReadForeTile(int level, int room, int tile) const
{
    const int offset = TileOffset(level, Foretable, room, tile);
    return offset < 0 ? NoTile : m_bytes[offset];
}

void TLevelSetImage::WriteForeTile(int level, int room, int tile, std::uint8_t value)
{
    const int offset = TileOffset(level, Foretable, room, tile);
    if (offset >= 0)
        m_bytes[offset] = value;
}

int TLevelSetImage::ReadBackTile(int level, int room, int tile) const
{
    const int offset = TileOffset(level, Backtable, room, tile);
    return offset < 0 ? NoTile : m_bytes[offset];
}

void TLevelSetImage::WriteBackTile(int level, int room, int tile, std::uint8_t value)
{
    const int offset = TileOffset(level, Backtable, room, tile);
    if (offset >= 0)
        m_bytes[offset] = value;
}

int TLevelSetImage::TileType(int level, int room, int tile) const
{
    const int fore = ReadForeTile(level, room, tile);
    // Only the low five bits are the type, so fore byte 52 gives 20, a wall; NoTile passes through
    // unchanged.
    return fore == NoTile ? NoTile : LowBits(fore, 5);
}

void TLevelSetImage::SetLinkedTile(int level, int room, int tile, int type, int back)
{
    const int fore = ReadForeTile(level, room, tile);
    if (fore == NoTile)
        return;
    // The high three bits of the fore byte are kept, while the back byte is replaced whole.
    WriteForeTile(level, room, tile, static_cast<std::uint8_t>(ReplaceLowBits(fore, 5, type)));
    WriteBackTile(level, room, tile, static_cast<std::uint8_t>(back));
}

int TLevelSetImage::ReadRoomLink(int level, int room, int direction) const
{
    if (room < 1 || room > RoomCount || direction < 0 || direction > 3)
        return 0;
    // Each room has four link bytes in TRoomLinkDirection order, so room 2's right link is body
    // offset 1952 + 4 + 1 = 1957; 0 means no link.
    return ReadByte(level, RoomLinks + (room - 1) * 4 + direction);
}

void TLevelSetImage::WriteRoomLink(int level, int room, int direction, int value)
{
    if (room < 1 || room > RoomCount || direction < 0 || direction > 3)
        return;
    WriteByte(level, RoomLinks + (room - 1) * 4 + direction, static_cast<std::uint8_t>(value));
}

void TLevelSetImage::UpdateChecksum(int level)
{
    if (level < 0 || level >= LevelCount)
        return;
    // The checksum byte sits just before the body, at BodyOffset - 1.
    m_bytes[ChecksumOffset(level)] = LevelChecksum(&m_bytes[BodyOffset(level)], BodySize(level));
}

bool TLevelSetImage::ChecksumValid(int level) const
{
    return Checksum(level) == LevelChecksum(&m_bytes[BodyOffset(level)], BodySize(level));
}

void TLevelSetImage::ClearRoom(int level, int room)
{
    for (int t = 0; t < TilesPerRoom; ++t)
    {
        WriteForeTile(level, room, t, ttEmpty);
        WriteBackTile(level, room, t, 0);
    }
    // Walls are written after the empties, so the left column (tiles 0, 10 and 20, since rows are
    // 10 tiles) ends as wall with back byte 0.
    for (int t : {0, 10, 20})
    {
        WriteForeTile(level, room, t, ttWall);
        WriteBackTile(level, room, t, 0);
    }
}

void TLevelSetImage::ClearGuards(int level)
{
    for (int room = 1; room <= RoomCount; ++room)
    {
        WriteRoomByte(level, GuardLocation, room, NoGuard);
        WriteRoomByte(level, GuardDirection, room, 0);
        WriteRoomByte(level, GuardSkill, room, 0);
        WriteRoomByte(level, GuardColour, room, 0);
    }
}

int TLevelSetImage::FirstLeftWallRoom(int level) const
{
    for (int room = 1; room <= RoomCount; ++room)
    {
        // TileType compares only the type bits, so a wall whose high bits are set still counts;
        // the left link must also be 0.
        if (TileType(level, room, 0) == ttWall && TileType(level, room, 10) == ttWall &&
            TileType(level, room, 20) == ttWall && ReadRoomLink(level, room, LinkLeft) == 0)
            return room;
    }
    return NoRoom;
}

int TLevelSetImage::FirstBadlyLinkedRoom(int level) const
{
    // Indexed by direction: left pairs with right, and up with down.
    static constexpr int opposite[4] = {LinkRight, LinkLeft, LinkDown, LinkUp};
    for (int room = 1; room <= RoomCount; ++room)
    {
        bool any_link = false;
        for (int direction = 0; direction < 4; ++direction)
        {
            const int neighbour = ReadRoomLink(level, room, direction);
            if (neighbour == 0)
                continue;
            any_link = true;
            // A link beyond the 24 rooms can never point back.
            if (neighbour > RoomCount)
                return room;
            // Example: room 3 links right to 4, but room 4's left link is 5, so room 3 is
            // returned.
            if (ReadRoomLink(level, neighbour, opposite[direction]) != room)
                return room;
        }
        // A room with no link at all also counts as badly linked.
        if (!any_link)
            return room;
    }
    return NoRoom;
}

int TLevelSetImage::FirstSpareRoom(int level) const
{
    const int start_room = ReadByte(level, StartPosition);
    const auto linked_to = [&](int room) {
        for (int other = 1; other <= RoomCount; ++other)
        {
            for (int direction = 0; direction < 4; ++direction)
            {
                if (ReadRoomLink(level, other, direction) == room)
                    return true;
            }
        }
        return false;
    };
    for (int room = 1; room <= RoomCount; ++room)
    {
        // A room reached only through another room's link is not spare, even if all its own links
        // are 0.
        if (room == start_room || linked_to(room))
            continue;
        bool any_link = false;
        for (int direction = 0; direction < 4; ++direction)
            any_link = any_link || ReadRoomLink(level, room, direction) != 0;
        if (!any_link)
            return room;
    }
    return NoRoom;
}

TDoorLinkRecord TLevelSetImage::DecodeDoorLink(int level, int entry) const
{
    const int b1 = ReadByte(level, DoorLinks1 + entry);
    const int b2 = ReadByte(level, DoorLinks2 + entry);
    TDoorLinkRecord record;
    record.Index = entry;
    // Bits 0-4 of the first byte are the tile and bits 5-6 the room's low two bits. The second
    // byte divided by 8 adds the rest of the room, and bit 7 set marks the last entry.
    record.Tile = b1 & 31;
    record.Room = (b1 & 0x60) / 32 + b2 / 8;
    record.Continues = (b1 & 0x80) == 0;
    return record;
}

TDoorLinkTable TLevelSetImage::BuildDoorLinkTable(int level) const
{
    TDoorLinkTable table;
    for (int e = 0; e < DoorLinkEntries; ++e)
        table[e] = DecodeDoorLink(level, e);
    return table;
}

void TLevelSetImage::EncodeDoorLink(int level, int entry, int room, int tile, bool last)
{
    // Example: room 13, tile 7, last gives b1 = 7 + 32 + 128 = 167 and b2 = 96. DecodeDoorLink
    // reads these back as tile 7, room 1 + 12 = 13, Continues false.
    const int b1 = tile + 32 * (room % 4) + (last ? 128 : 0);
    const int b2 = 32 * (room / 4);
    WriteByte(level, DoorLinks1 + entry, static_cast<std::uint8_t>(b1 & 0xFF));
    WriteByte(level, DoorLinks2 + entry, static_cast<std::uint8_t>(b2 & 0xFF));
}

void TLevelSetImage::CopyLevel(int level, const TLevelSetImage& from)
{
    if (level < 0 || level >= LevelCount)
        return;
    const int start = ChecksumOffset(level);
    // The checksum byte and body are copied to the same offsets; the header, the index, the other
    // levels and Size() stay as they were.
    std::copy_n(from.m_bytes.begin() + start, 1 + BodySize(level), m_bytes.begin() + start);
}

} // namespace levels
