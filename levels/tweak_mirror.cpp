#include "levels/level_mirror.h"
#include "levels/tweak.h"

namespace levels {

void TTweak::MirrorLevel(int level)
{
    if (m_setup.Mirroring == 0)
        return;
    if ((level == 4 && m_mirror_options.Level4 == 0) ||
        (level == 8 && m_mirror_options.Level8 == 0) ||
        (level == 12 && m_mirror_options.Level12 == 0))
        return;
    const TLevelSetImage& from = m_loaded_image;
    TLevelSetImage& to = m_working_image;
    MirrorTilesAndStart(from, to, level);
    FixTwoPartObjects(to, level);
    MirrorDoorLinks(from, to, level);
    MirrorGuards(from, to, level);
    RepairRightEdges(level);
    FixTorches(to, level);
    if (level == 4 && m_mirror_options.Level4 == 1)
        FixMirroredLevel4();
    if (level == 8 && m_mirror_options.Level8 == 1)
        FixMirroredLevel8();
    if (level == 12 && m_mirror_options.Level12 == 1)
        FixMirroredLevel12();
    to.UpdateChecksum(level);
}

// A room whose right side is open after mirroring gets a neighbour there (a spare room, emptied,
// or one with a wall on its left), or else a wall. Later rooms see the links earlier ones changed.
// Only a spare room may be emptied: level sets link rooms one way on purpose, and a room that is
// merely badly linked can be the kid's start or on his way.
void TTweak::RepairRightEdges(int level)
{
    TLevelSetImage& image = m_working_image;
    for (int room = 1; room <= RoomCount; ++room)
    {
        if (image.ReadRoomLink(level, room, LinkRight) != 0)
            continue;
        if (image.TileType(level, room, 9) == ttWall && image.TileType(level, room, 19) == ttWall &&
            image.TileType(level, room, 29) == ttWall)
            continue;
        const int spare = image.FirstSpareRoom(level);
        if (spare != NoRoom)
        {
            image.ClearRoom(level, spare);
            image.WriteRoomLink(level, room, LinkRight, spare);
            image.WriteRoomLink(level, spare, LinkLeft, room);
            // Already 0 unless the spare room is the open room itself.
            image.WriteRoomLink(level, spare, LinkRight, 0);
            image.WriteRoomLink(level, spare, LinkUp, 0);
            image.WriteRoomLink(level, spare, LinkDown, 0);
            continue;
        }
        const int walled = image.FirstLeftWallRoom(level);
        if (walled != NoRoom)
        {
            image.WriteRoomLink(level, room, LinkRight, walled);
            image.WriteRoomLink(level, walled, LinkLeft, room);
            continue;
        }
        for (int t : {9, 19, 29})
        {
            const int type = image.TileType(level, room, t);
            if (type == ttWall || type == ttEmpty || type == ttDropButton || type == ttRaiseButton)
                continue;
            image.SetLinkedTile(level, room, t, ttWall, 0);
        }
    }
}

void TTweak::FixMirroredLevel4()
{
    TLevelSetImage& image = m_working_image;
    for (int room = 1; room <= RoomCount; ++room)
    {
        for (int t = 0; t < TilesPerRoom; ++t)
        {
            if (image.TileType(4, room, t) == ttMirror)
                image.SetLinkedTile(4, room, t, ttFloor, 0);
        }
    }
    for (int t : {3, 5})
    {
        image.WriteForeTile(4, 4, t, ttEmpty);
        image.WriteBackTile(4, 4, t, 0);
    }
    for (int t : {13, 14, 15})
    {
        image.WriteForeTile(4, 4, t, ttFloor);
        image.WriteBackTile(4, 4, t, 0);
    }
}

void TTweak::FixMirroredLevel8()
{
    // Decoded once before the gates change; only tiles change below, never the door links.
    const TDoorLinkTable door_links = m_working_image.BuildDoorLinkTable(8);
    for (int t : {0, 1, 2})
    {
        if (m_working_image.TileType(8, 16, t) != ttRaiseButton)
            continue;
        int e = m_working_image.ReadBackTile(8, 16, t);
        for (;;)
        {
            const TDoorLinkRecord& link = door_links[static_cast<size_t>(e & 0xFF)];
            m_working_image.SetLinkedTile(8, link.Room, link.Tile, ttChomper, 5);
            if (!link.Continues || e >= 255)
                break;
            ++e;
        }
    }
}

void TTweak::FixMirroredLevel12()
{
    for (int t = 2; t <= 9; ++t)
    {
        m_working_image.WriteForeTile(12, 2, t, ttFloor);
        m_working_image.WriteBackTile(12, 2, t, 0);
    }
    for (int t = 0; t <= 3; ++t)
    {
        m_working_image.WriteForeTile(12, 13, t, ttFloor);
        m_working_image.WriteBackTile(12, 13, t, 0);
    }
}

} // namespace levels
