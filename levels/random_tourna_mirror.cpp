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
    MirrorGuards(Image, scratch, level);
    // Then each guard gets a new skill and colour, drawn room by room.
    for (int room = 1; room <= RoomCount; ++room)
    {
        if (Image.ReadRoomByte(level, GuardLocation, room) == NoGuard)
            continue;
        scratch.WriteRoomByte(level, GuardSkill, room, static_cast<std::uint8_t>(RandomSkill()));
        scratch.WriteRoomByte(level, GuardColour, room,
                              static_cast<std::uint8_t>(RandomBetween(1, 7)));
    }
    FixTorches(scratch, level);
    scratch.UpdateChecksum(level);
    Image.CopyLevel(level, scratch);
}

} // namespace levels
