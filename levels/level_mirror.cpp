/*
 * Mirrors one level of a level set image from left to right. It swaps the tile columns and the
 * left and right room links, moves the start, door links and guards to mirrored tiles and flips
 * their directions, then repairs what mirroring turns round. Two-part objects get their left part
 * back on the left, and torches with a closed tile to their right become debris. The repairs and
 * the door-link step read tile types from to, so the tiles must be mirrored into it first.
 */
#include "levels/level_mirror.h"

namespace levels {

// Tiles run in rows of ten, so column c becomes 9 - c in the same row: tile 13 becomes 16, and
// tile 27 becomes 22. Values outside 0..29 are returned unchanged.
int MirrorTile(int tile)
{
    if (tile >= 0 && tile <= 9)
        return 9 - tile;
    if (tile >= 10 && tile <= 19)
        return 29 - tile;
    if (tile >= 20 && tile <= 29)
        return 49 - tile;
    return tile;
}

int FlipDirection(int direction)
{
    // 0 and 255 swap; any other value becomes 0.
    return direction == 0 ? 255 : 0;
}

void MirrorTilesAndStart(const TLevelSetImage& from, TLevelSetImage& to, int level)
{
    for (int room = 1; room <= RoomCount; ++room)
    {
        for (int t = 0; t < TilesPerRoom; ++t)
        {
            // Each target tile takes the source tile at the mirrored place, for both the
            // foreground and background layers.
            const int m = MirrorTile(t);
            to.WriteForeTile(level, room, t,
                             static_cast<std::uint8_t>(from.ReadForeTile(level, room, m)));
            to.WriteBackTile(level, room, t,
                             static_cast<std::uint8_t>(from.ReadBackTile(level, room, m)));
        }
        // Mirroring also swaps the sides, so the room to the left is now the one to the right.
        to.WriteRoomLink(level, room, LinkLeft, from.ReadRoomLink(level, room, LinkRight));
        to.WriteRoomLink(level, room, LinkRight, from.ReadRoomLink(level, room, LinkLeft));
    }
    const int tile = from.ReadByte(level, StartPosition + 1);
    // Only a start tile inside the room is mirrored; other values keep the byte as it was.
    if (tile >= 0 && tile < TilesPerRoom)
        to.WriteByte(level, StartPosition + 1, static_cast<std::uint8_t>(MirrorTile(tile)));
    to.WriteByte(level, StartPosition + 2,
                 static_cast<std::uint8_t>(FlipDirection(from.ReadByte(level, StartPosition + 2))));
}

void FixTwoPartObjects(TLevelSetImage& to, int level)
{
    // Each pair is a left type and a right type. After mirroring, the right part stands at the
    // left, so it gets rewritten as left and right again.
    static constexpr int pairs[3][2] = {
        {ttLevelDoorLeft, ttLevelDoorRight},
        {ttBalconyLeft, ttBalconyRight},
        {ttLatticeLeft, ttLatticeRight},
    };
    const auto set_type = [&](int room, int t, int type) {
        to.WriteForeTile(
            level, room, t,
            static_cast<std::uint8_t>(ReplaceLowBits(to.ReadForeTile(level, room, t), 5, type)));
    };
    for (int room = 1; room <= RoomCount; ++room)
    {
        for (const auto& pair : pairs)
        {
            for (int t = 0; t < TilesPerRoom; ++t)
            {
                // A right part in the right column belongs to a pair that crosses into the next
                // room (or row); it stays as it is.
                if (to.TileType(level, room, t) != pair[1] || t % 10 == 9)
                    continue;
                // The pair is written as left at t and right at t + 1, whatever t + 1 held before.
                set_type(room, t, pair[0]);
                set_type(room, t + 1, pair[1]);
                ++t; // the right part just written is in place
            }
        }
    }
}

void MirrorDoorLinks(const TLevelSetImage& from, TLevelSetImage& to, int level)
{
    for (int e = 0; e < DoorLinkEntries; ++e)
    {
        // The raw first byte keeps the bits that are not the tile.
        const int b1 = from.ReadByte(level, DoorLinks1 + e);
        const TDoorLinkRecord record = from.DecodeDoorLink(level, e);
        // Unused entries (room 0) and tile bits 30, 31 name no tile and keep their bits.
        const int mirrored =
            IsTileInRoom(record.Room, record.Tile) ? (b1 & 0xE0) + MirrorTile(record.Tile) : b1;
        to.WriteByte(level, DoorLinks1 + e, static_cast<std::uint8_t>(mirrored));
    }
    // A second pass over the result moves each link that now points at a level door's right part
    // one tile left, onto the left part.
    for (int e = 0; e < DoorLinkEntries; ++e)
    {
        const TDoorLinkRecord record = to.DecodeDoorLink(level, e);
        // Lowering tile 0 would borrow from the room bits and name another room.
        if (!IsTileInRoom(record.Room, record.Tile) || record.Tile == 0)
            continue;
        if (to.TileType(level, record.Room, record.Tile) != ttLevelDoorRight)
            continue;
        const int b1 = to.ReadByte(level, DoorLinks1 + e);
        to.WriteByte(level, DoorLinks1 + e,
                     static_cast<std::uint8_t>((b1 & 0xE0) + record.Tile - 1));
    }
}

void MirrorGuards(const TLevelSetImage& from, TLevelSetImage& to, int level)
{
    for (int room = 1; room <= RoomCount; ++room)
    {
        // Rooms without a guard are skipped entirely.
        const int location = from.ReadRoomByte(level, GuardLocation, room);
        if (location == NoGuard)
            continue;
        // A location outside the room is left as it is, but the guard's direction below is still
        // flipped.
        if (location >= 0 && location < TilesPerRoom)
            to.WriteRoomByte(level, GuardLocation, room,
                             static_cast<std::uint8_t>(MirrorTile(location)));
        to.WriteRoomByte(level, GuardDirection, room,
                         static_cast<std::uint8_t>(
                             FlipDirection(from.ReadRoomByte(level, GuardDirection, room))));
    }
}

void FixTorches(TLevelSetImage& to, int level)
{
    // Types a torch may burn in front of.
    static constexpr bool open_type[32] = {
        true,  true,  true,  false, false, true,  true, false, // 0..7
        false, false, true,  true,  false, false, true, true,  // 8..15
        false, false, true,  true,  false, true,  true, false, // 16..23
        false, false, false, false, false, false, true, true,  // 24..31
    };
    for (int room = 1; room <= RoomCount; ++room)
    {
        for (int t = 0; t < TilesPerRoom; ++t)
        {
            const int type = to.TileType(level, room, t);
            // Torches in the right column have no neighbour in the room and are not checked.
            if ((type != ttTorch && type != ttTorchWithDebris) || t % 10 == 9)
                continue;
            // The tile to the right decides the case: when its type is not in the table, the
            // torch's tile becomes debris.
            if (open_type[to.TileType(level, room, t + 1)])
                continue;
            to.WriteForeTile(level, room, t,
                             static_cast<std::uint8_t>(
                                 ReplaceLowBits(to.ReadForeTile(level, room, t), 5, ttDebris)));
        }
    }
}

} // namespace levels
