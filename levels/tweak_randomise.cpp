/*
 * Randomises one level of the working image in place. Floors, debris, torches, empty tiles and
 * spikes get new types or back values, following the setup's Deco, Confuser and Spikes choices.
 * Then the kid's start byte, each room's guard bytes and potion back values may be redrawn. The
 * helpers pick a replacement for a single tile, RandomiseLevel walks every tile of every room
 * once, and the checksum is written last.
 */
#include "levels/level_random.h"
#include "levels/tweak.h"

#include "platform/random.h"

namespace levels {
namespace {

bool IsNoDecoLevel(int level)
{
    return IsOneOf(level, {4, 5, 6, 8, 10, 11, 13, 14});
}

bool IsNoSkeletonLevel(int level)
{
    return IsOneOf(level, {2, 4, 5, 6, 8, 9, 10, 11, 13, 14, 15});
}

struct TTileChange
{
    int Type;
    int Back;
};

// A floor or debris tile under the confuser.
TTileChange ConfuseFloor(int level)
{
    // Draws 0..3 keep a floor with that back value, 4..5 give spikes, 6 debris and 7 a stuck
    // button. Only a draw of 8 reaches the last branch, and the smaller bound on the levels
    // IsNoSkeletonLevel lists keeps it out of reach when Random(n) stays below n.
    const int r = platform::Random(IsNoSkeletonLevel(level) ? 8 : 9);
    if (r <= 3)
        return {ttFloor, r};
    if (r <= 5)
    {
        const int spike = SpikeValue(); // drawn even where debris replaces the spikes
        if (level == 13 || level == 14)
            return {ttDebris, 0};
        return {ttSpikes, spike};
    }
    if (r == 6)
        return {ttDebris, 0};
    if (r == 7)
        return {ttStuckButton, 0};
    if (platform::Random(3) != 0)
        return {ttFloor, 0};
    return {level == 13 ? ttDebris : ttSkeleton, 0};
}

// A torch under the decoration.
TTileChange DecorateTorch(int level)
{
    // Draws 7..20 (fourteen values) keep a plain torch and 21..26 give a torch with debris. The
    // last branch needs 27, which only the larger bound can reach.
    const int r = platform::Random(IsNoSkeletonLevel(level) ? 27 : 28);
    if (r <= 3)
        return {ttFloor, r};
    if (r <= 5)
        return {ttSpikes, SpikeValue()};
    if (r == 6)
        return {ttDebris, 0};
    if (r <= 20)
        return {ttTorch, 0};
    if (r <= 26)
        return {ttTorchWithDebris, 0};
    if (platform::Random(3) == 0)
        return {ttSkeleton, 0};
    return {ttFloor, 1};
}

} // namespace

void TTweak::RandomiseLevel(int level)
{
    TLevelSetImage& image = m_working_image;
    const bool deco = m_setup.Deco == 1 && !IsNoDecoLevel(level);
    const bool confuser = m_setup.Confuser == 1;
    for (int room = 1; room <= RoomCount; ++room)
    {
        for (int t = 0; t < TilesPerRoom; ++t)
        {
            const int type = image.TileType(level, room, t);
            TTileChange change{};
            // The tile's type is read before any change and the branches are tried in this order,
            // so each tile is changed at most once in this pass.
            if ((type == ttFloor || type == ttDebris) && confuser)
                change = ConfuseFloor(level);
            else if (type == ttTorch && deco)
                change = DecorateTorch(level);
            else if (type == ttEmpty && deco)
            {
                const int r = platform::Random(4);
                change = {ttEmpty, r};
                // A draw of 3 looks at the neighbours. At t = 15, over a level door at 25, it gets
                // 2. At t = 9 it gets 3: the tile is in the last column and 19 below it is no
                // door.
                if (r == 3)
                {
                    const int below = t < 20 ? image.TileType(level, room, t + 10) : NoTile;
                    if (below == ttLevelDoorLeft || below == ttLevelDoorRight)
                        change.Back = 2;
                    else if (t % 10 != 9)
                        change.Back = image.TileType(level, room, t + 1) == ttEmpty ? 3 : 2;
                    else
                        change.Back = 3;
                }
            }
            else if (type == ttSpikes && confuser && m_setup.Spikes != 0)
                change = {ttSpikes, platform::Random(10)};
            else
                continue;
            image.SetLinkedTile(level, room, t, change.Type, change.Back);
        }
    }
    if (m_setup.Kid == 1)
        image.WriteByte(level, StartPosition + 2, static_cast<std::uint8_t>(RandomBool()));
    if (m_setup.Guard == 1)
    {
        for (int room = 1; room <= RoomCount; ++room)
        {
            image.WriteRoomByte(level, GuardDirection, room,
                                static_cast<std::uint8_t>(RandomBool()));
            image.WriteRoomByte(level, GuardSkill, room, static_cast<std::uint8_t>(RandomSkill()));
            image.WriteRoomByte(level, GuardColour, room,
                                static_cast<std::uint8_t>(platform::Random(7) + 1));
        }
    }
    if (m_setup.Potion == 1)
    {
        for (int room = 1; room <= RoomCount; ++room)
        {
            for (int t = 0; t < TilesPerRoom; ++t)
            {
                if (image.TileType(level, room, t) == ttPotion &&
                    image.ReadBackTile(level, room, t) != 3)
                    image.WriteBackTile(level, room, t,
                                        static_cast<std::uint8_t>(platform::Random(7)));
            }
        }
    }
    // Comes after every write above so the checksum covers all of them.
    image.UpdateChecksum(level);
}

} // namespace levels
