/*
 * Shifts a random-tournament level down by FLevelShifting rows. ShiftPiece moves the tiles of one
 * piece's two rooms and refills the rows the move leaves open. ShiftLevel then moves the start
 * position, the guards and the door links by the same amount, so they stay on the tiles they stood
 * on. Both use ten tiles per row and carry any tile index that reaches TilesPerRoom into the next
 * room number.
 */
#include "levels/level_random.h"
#include "levels/random_tourna.h"

#include <vector>

namespace levels {

// Moves the piece's two rooms down by FLevelShifting rows into its third room and fills the rows
// this frees. The fill looks at the moved tiles (the copy after the move).
void TRandomTourna::ShiftPiece(int level, int piece)
{
    // Ten tiles per row. With FLevelShifting 2, tile 15 moves by 20 to index 35; if TilesPerRoom
    // is 30, the carry below makes it tile 5 of room + 1.
    const int shift = 10 * FLevelShifting;
    const int room_a = PieceRoomA(piece);
    const int room_b = PieceRoomB(piece);
    const int room_c = PieceRoomC(piece);
    // Every read in the move comes from Image and every write goes to moved, so a tile already
    // overwritten is never read again as a source.
    TLevelSetImage moved = Image;
    for (int room : {room_a, room_b})
    {
        for (int i = 0; i < TilesPerRoom; ++i)
        {
            int target_room = room;
            int j = i + shift;
            if (j >= TilesPerRoom)
            {
                target_room = room + 1;
                j -= TilesPerRoom;
            }
            moved.WriteForeTile(level, target_room, j,
                                static_cast<std::uint8_t>(Image.ReadForeTile(level, room, i)));
            moved.WriteBackTile(level, target_room, j,
                                static_cast<std::uint8_t>(Image.ReadBackTile(level, room, i)));
        }
    }

    // Writes a foreground type and clears the background byte of the same tile.
    const auto set = [&](int room, int t, int type) {
        moved.WriteForeTile(level, room, t, static_cast<std::uint8_t>(type));
        moved.WriteBackTile(level, room, t, 0);
    };
    // A tile stays wall when the tile one row below it (t + 10) in the moved copy is one of
    // solid_below; otherwise a coin flip picks empty or wall.
    const auto wall_or_gap = [&](int room, int t, std::initializer_list<int> solid_below) {
        if (IsOneOf(moved.ReadForeTile(level, room, t + 10), solid_below))
            set(room, t, ttWall);
        else
            set(room, t, RandomBetween(1, 2) == 1 ? ttEmpty : ttWall);
    };
    // Tile t becomes floor only when the tile one row above it (t - 10) is a loose floor;
    // otherwise it becomes wall.
    const auto floor_under_loose = [&](int room, int t) {
        set(room, t, moved.ReadForeTile(level, room, t - 10) == ttLooseFloor ? ttFloor : ttWall);
    };
    // With two rows shifted, room_a's top row becomes solid wall, its second row is decided tile
    // by tile, and room_c's bottom row is filled.
    if (FLevelShifting == 2)
    {
        for (int t = 0; t <= 9; ++t)
            set(room_a, t, ttWall);
        for (int t = 10; t <= 19; ++t)
            wall_or_gap(room_a, t, {ttWall, ttPillar, ttGate});
        for (int t = 20; t <= 29; ++t)
            floor_under_loose(room_c, t);
    }
    else
    {
        // With one row shifted, only room_a's top row is refilled, and chompers and big pillar
        // tops also count as solid below; room_c's lower two rows are filled.
        for (int t = 0; t <= 9; ++t)
            wall_or_gap(room_a, t, {ttWall, ttPillar, ttGate, ttChomper, ttBigPillarTop});
        for (int t = 10; t <= 29; ++t)
            floor_under_loose(room_c, t);
    }

    // Nothing may hang over a level door: the row above it is cleared.
    for (int room : {room_a, room_b, room_c})
    {
        for (int t = 0; t < TilesPerRoom; ++t)
        {
            if (moved.ReadForeTile(level, room, t) != ttLevelDoorLeft)
                continue;
            // Offsets 11, 10, 9 and 8 clear the tiles above-left, directly above, above-right and
            // two to the right in the row above; the bounds check skips them for a door in the top
            // row.
            for (int d : {11, 10, 9, 8})
            {
                if (t - d >= 0)
                    moved.WriteForeTile(level, room, t - d, ttEmpty);
            }
            // Only the first left level door of each room is handled.
            break;
        }
    }
    // The whole moved level replaces the one in Image.
    Image.CopyLevel(level, moved);
}

// Moves the start position, the guards and the door links down by FLevelShifting rows, as
// ShiftPiece moved the tiles.
void TRandomTourna::ShiftLevel(int level)
{
    const int shift = 10 * FLevelShifting;
    // The start position is two bytes: the room, then the tile. A tile carried past TilesPerRoom
    // moves into the next room.
    int start_room = Image.ReadByte(level, StartPosition);
    int start_tile = Image.ReadByte(level, StartPosition + 1) + shift;
    if (start_tile >= TilesPerRoom)
    {
        ++start_room;
        start_tile -= TilesPerRoom;
    }
    Image.WriteByte(level, StartPosition, static_cast<std::uint8_t>(start_room));
    Image.WriteByte(level, StartPosition + 1, static_cast<std::uint8_t>(start_tile));

    struct TPlace
    {
        int Room;
        int Tile;
    };
    // Guards are collected first and written only after ClearGuards. Otherwise, a guard written
    // into room + 1 would be read again when the loop reached that room and shifted twice.
    std::vector<TPlace> guards;
    for (int room = 1; room <= RoomCount; ++room)
    {
        const int location = Image.ReadRoomByte(level, GuardLocation, room);
        if (location == NoGuard)
            continue;
        const int moved = location + shift;
        guards.push_back(moved >= TilesPerRoom ? TPlace{room + 1, moved - TilesPerRoom}
                                               : TPlace{room, moved});
    }
    Image.ClearGuards(level);
    for (const TPlace& guard : guards)
    {
        Image.WriteRoomByte(level, GuardLocation, guard.Room,
                            static_cast<std::uint8_t>(guard.Tile));
        // Each moved guard gets a new random skill, a random facing and a colour from 1 to 7
        // rather than its earlier values.
        Image.WriteRoomByte(level, GuardSkill, guard.Room,
                            static_cast<std::uint8_t>(RandomSkill()));
        Image.WriteRoomByte(level, GuardDirection, guard.Room,
                            static_cast<std::uint8_t>(RandomBool()));
        Image.WriteRoomByte(level, GuardColour, guard.Room,
                            static_cast<std::uint8_t>(RandomBetween(1, 7)));
    }

    // Every door-link entry is decoded, shifted with the same room carry, and encoded again.
    for (int e = 0; e < DoorLinkEntries; ++e)
    {
        const TDoorLinkRecord record = Image.DecodeDoorLink(level, e);
        int room = record.Room;
        int tile = record.Tile + shift;
        if (tile >= TilesPerRoom)
        {
            ++room;
            tile -= TilesPerRoom;
        }
        Image.EncodeDoorLink(level, e, room, tile, true);
    }
}

} // namespace levels
