#include "levels/level_mirror.h"
#include "levels/level_random.h"
#include "levels/random_tourna.h"

namespace levels {

// The generator's mirror: as the tweaker's, but guards get a new skill and colour, and there is
// no right-edge repair and no level fix.
void TRandomTourna::MirrorLevel(int level)
{
    TLevelSetImage scratch = Image;
    MirrorTilesAndStart(Image, scratch, level);
    FixTwoPartObjects(scratch, level);
    MirrorDoorLinks(Image, scratch, level);
    for (int room = 1; room <= RoomCount; ++room)
    {
        const int location = Image.ReadRoomByte(level, GuardLocation, room);
        if (location == NoGuard)
            continue;
        if (location >= 0 && location < TilesPerRoom)
            scratch.WriteRoomByte(level, GuardLocation, room,
                                  static_cast<std::uint8_t>(MirrorTile(location)));
        scratch.WriteRoomByte(level, GuardDirection, room,
                              static_cast<std::uint8_t>(
                                  FlipDirection(Image.ReadRoomByte(level, GuardDirection, room))));
        scratch.WriteRoomByte(level, GuardSkill, room, static_cast<std::uint8_t>(RandomSkill()));
        scratch.WriteRoomByte(level, GuardColour, room,
                              static_cast<std::uint8_t>(RandomBetween(1, 7)));
    }
    FixTorches(scratch, level);
    scratch.UpdateChecksum(level);
    Image.CopyLevel(level, scratch);
}

} // namespace levels
