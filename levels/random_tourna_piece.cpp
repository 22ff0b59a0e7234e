/*
 * Turns the piece PickPiece loaded into rooms of the level: the upper character block becomes room
 * A and the lower block room B through CharToTile, and marks in the blocks then drive the kid's
 * start, potions, gates with their buttons, one guard, spikes and torches. Door-link entries come
 * from DoorLinkCounter, which CreateLevel resets once per level, so entry numbers keep counting
 * across all of a level's pieces.
 */
#include "levels/level_random.h"
#include "levels/random_tourna.h"

#include <vector>

namespace levels {
namespace {

bool IsGuardMark(std::uint8_t c)
{
    // Four characters mark a place where the piece's guard may stand.
    return c == PieceGuardPlace || c == '\'' || c == '&' || c == PieceBigPillarGuard;
}

// Positions of the marks accepted by `is_mark`, looking at the upper block and then the lower
// block for each tile in turn.
template <typename Pred> std::vector<TTrgLoc> CollectMarks(const TPieceBuffer& buffer, Pred is_mark)
{
    // Order is tile by tile, upper before lower; callers draw by index into the result, so this
    // order is part of what a seed reproduces.
    std::vector<TTrgLoc> found;
    for (int t = 0; t < TilesPerRoom; ++t)
    {
        if (is_mark(buffer.Upper[static_cast<size_t>(t)]))
            found.push_back({QStringLiteral("upper"), t});
        if (is_mark(buffer.Lower[static_cast<size_t>(t)]))
            found.push_back({QStringLiteral("lower"), t});
    }
    return found;
}

} // namespace

bool TRandomTourna::BuildPiece(int level, int piece, int count)
{
    if (!PickPiece(level, piece, count))
        return false;
    const int room_a = PieceRoomA(piece);
    const int room_b = PieceRoomB(piece);
    const int room_c = PieceRoomC(piece);
    const auto& upper = PieceBuffer.Upper;
    const auto& lower = PieceBuffer.Lower;

    for (int i = 0; i < TilesPerRoom; ++i)
    {
        Image.WriteForeTile(level, room_a, i,
                            static_cast<std::uint8_t>(CharToTile(level, piece, upper[i])));
        Image.WriteBackTile(level, room_a, i, 0);
        Image.WriteForeTile(level, room_b, i,
                            static_cast<std::uint8_t>(CharToTile(level, piece, lower[i])));
        Image.WriteBackTile(level, room_b, i, 0);
        if (FLevelShifting != 0)
        {
            Image.WriteForeTile(level, room_c, i, ttWall);
            Image.WriteBackTile(level, room_c, i, 0);
        }
    }

    // Placed after the tiles are written, because PlaceKid reads the level door from the image.
    if (piece == 1)
        PlaceKid(level);

    for (int t = 0; t < TilesPerRoom; ++t)
    {
        for (int room : {room_a, room_b})
        {
            // Each potion gets a back tile drawn from 0..5.
            if (Image.ReadForeTile(level, room, t) == ttPotion)
                Image.WriteBackTile(level, room, t, static_cast<std::uint8_t>(RandomBetween(0, 5)));
        }
    }

    for (int k = 1; k <= 11; ++k)
    {
        // Gate marks: k 1..9 are '1'..'9', k 10 is ':', k 11 the level door; only the first such
        // mark, upper block first, is used.
        const std::uint8_t gate = k <= 9    ? static_cast<std::uint8_t>('0' + k)
                                  : k == 10 ? static_cast<std::uint8_t>(':')
                                            : PieceLevelDoorLeft;
        int gate_room = 0;
        int gate_tile = -1;
        for (int t = 0; t < TilesPerRoom && gate_tile < 0; ++t)
        {
            if (upper[t] == gate)
            {
                gate_room = room_a;
                gate_tile = t;
            }
        }
        for (int t = 0; t < TilesPerRoom && gate_tile < 0; ++t)
        {
            if (lower[t] == gate)
            {
                gate_room = room_b;
                gate_tile = t;
            }
        }
        if (gate_tile < 0)
            continue;
        // Raise buttons are 'A'..'J' for k 1..10 and 'Z' for the level door; drop buttons are
        // 'a'+k-1, e.g. k 3 pairs gate '3' with 'C' and 'c', and k 11 uses 'k'.
        const auto raise = static_cast<std::uint8_t>(k <= 10 ? 'A' + k - 1 : 'Z');
        const auto drop = static_cast<std::uint8_t>('a' + k - 1);
        if (!LinkButtons(level, gate_room, gate_tile, raise, piece) ||
            !LinkButtons(level, gate_room, gate_tile, drop, piece))
            return false;
    }

    // At most one guard per piece, at one mark drawn from all of them.
    const std::vector<TTrgLoc> guards = CollectMarks(PieceBuffer, IsGuardMark);
    if (!guards.empty())
    {
        const TTrgLoc& place =
            guards[static_cast<size_t>(RandomBetween(0, static_cast<int>(guards.size()) - 1))];
        const int room = place.Side == QLatin1String("upper") ? room_a : room_b;
        Image.WriteRoomByte(level, GuardLocation, room, static_cast<std::uint8_t>(place.Pos));
        // The direction is drawn even when a guard-avoiding piece then forces 0, so the number of
        // draws stays the same.
        int direction = RandomBool();
        if (GuardPieceFlag[static_cast<size_t>(piece)] == 1)
            direction = 0;
        Image.WriteRoomByte(level, GuardDirection, room, static_cast<std::uint8_t>(direction));
        Image.WriteRoomByte(level, GuardSkill, room, static_cast<std::uint8_t>(RandomSkill()));
        Image.WriteRoomByte(level, GuardColour, room,
                            static_cast<std::uint8_t>(RandomBetween(1, 7)));
    }

    if (level != 13)
    {
        // Level 13 gets no spikes; elsewhere each candidate becomes spikes on draws 1..6 of 10,
        // with a back tile from 0..9.
        const auto is_candidate = [](std::uint8_t c) { return c == PieceSpikeCandidate; };
        for (const TTrgLoc& place : CollectMarks(PieceBuffer, is_candidate))
        {
            const int room = place.Side == QLatin1String("upper") ? room_a : room_b;
            if (RandomBetween(1, 10) < 7)
            {
                Image.WriteForeTile(level, room, place.Pos, ttSpikes);
                Image.WriteBackTile(level, room, place.Pos,
                                    static_cast<std::uint8_t>(RandomBetween(0, 9)));
            }
        }
    }

    for (int t = 0; t < TilesPerRoom; ++t)
    {
        // Tiles in columns 0 and 9 of each ten-tile row are skipped, so t + 1 stays in the same
        // row.
        if (t % 10 == 0 || t % 10 == 9)
            continue;
        for (int room : {room_a, room_b})
        {
            // A floor with floor to its right becomes a torch on draws 1..66 of 100; the draw is
            // made only when both tiles are floor.
            if (Image.ReadForeTile(level, room, t) == ttFloor &&
                Image.ReadForeTile(level, room, t + 1) == ttFloor && RandomBetween(1, 100) < 67)
                Image.WriteForeTile(level, room, t, ttTorch);
        }
    }
    return true;
}

// The kid starts in room 1: on the first "p" of the upper block in level 1, elsewhere at the
// level door of the first piece.
void TRandomTourna::PlaceKid(int level)
{
    // Start bytes: room 1 at offset 0, the tile at offset 1, and offset 2 set to 255 in level 1
    // and 0 elsewhere.
    Image.WriteByte(level, StartPosition, 1);
    Image.WriteByte(level, StartPosition + 2, level == 1 ? 255 : 0);
    const int room_a = PieceRoomA(1);
    const int room_b = PieceRoomB(1);
    int tile = -1;
    if (level != 1)
    {
        // Outside level 1 the start tile is the first index where room A or room B of piece 1
        // holds a left level door.
        for (int t = 0; t < TilesPerRoom && tile < 0; ++t)
        {
            if (Image.ReadForeTile(level, room_a, t) == ttLevelDoorLeft ||
                Image.ReadForeTile(level, room_b, t) == ttLevelDoorLeft)
                tile = t;
        }
    }
    // Level 1, or a level without that door, takes the first 'p' in the upper block.
    for (int t = 0; t < TilesPerRoom && tile < 0; ++t)
    {
        if (PieceBuffer.Upper[static_cast<size_t>(t)] == 'p')
            tile = t;
    }
    // With neither found, a notice is sent and the start tile byte keeps its previous value;
    // generation goes on.
    if (tile < 0)
    {
        Notice(QStringLiteral("Prince placement has failed."));
        return;
    }
    Image.WriteByte(level, StartPosition + 1, static_cast<std::uint8_t>(tile));
}

// Every button drawn with `mark` (upper block first, then lower) gets the next door-link entry,
// naming the gate.
bool TRandomTourna::LinkButtons(int level, int gate_room, int gate_tile, std::uint8_t mark,
                                int piece)
{
    for (int side = 0; side < 2; ++side)
    {
        const auto& block = side == 0 ? PieceBuffer.Upper : PieceBuffer.Lower;
        const int room = side == 0 ? PieceRoomA(piece) : PieceRoomB(piece);
        for (int t = 0; t < TilesPerRoom; ++t)
        {
            // Only the piece's two rooms are searched; each button's back tile then holds its
            // entry number, the first being 1 in each level.
            if (block[static_cast<size_t>(t)] != mark)
                continue;
            // Entry numbers are bytes; a 256th link would overwrite the first ones.
            if (DoorLinkCounter >= DoorLinkEntries - 1)
            {
                LastError =
                    QStringLiteral("Level %1 needs more than 255 door links; the room pieces "
                                   "hold too many buttons.")
                        .arg(level);
                return false;
            }
            ++DoorLinkCounter;
            Image.WriteBackTile(level, room, t, static_cast<std::uint8_t>(DoorLinkCounter));
            Image.EncodeDoorLink(level, DoorLinkCounter, gate_room, gate_tile, true);
        }
    }
    return true;
}

} // namespace levels
