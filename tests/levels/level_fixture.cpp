/*
 * Builds level-set inputs and checks raw level-set bytes for the tests. BlankLevelSet and
 * PieceText make inputs through the level model. VerifyLevelSet and VerifyRoomChain read the bytes
 * with their own offsets through Body and At, so a wrong offset in the model shows up as a fault
 * instead of cancelling out. Both checkers return readable faults, an empty list when every fact
 * holds.
 */
#include "tests/levels/level_fixture.h"

#include "levels/demo_levels.h"

#include <stdexcept>

namespace levelstest {

levels::TLevelSetImage BlankLevelSet(bool is_4d)
{
    levels::TLevelSetImage image;
    // The bytes start at zero, so only the guard locations need writing. Each level's checksum is
    // updated after its writes, since any later write would leave it stale.
    image.Assign(QByteArray(is_4d ? levels::LevelFileSize4D : levels::LevelFileSize, '\0'));
    for (int level = 0; level < levels::LevelCount; ++level)
    {
        for (int room = 1; room <= levels::RoomCount; ++room)
            image.WriteRoomByte(level, levels::GuardLocation, room, levels::NoGuard);
        image.UpdateChecksum(level);
    }
    return image;
}

QByteArray PieceText(std::initializer_list<QByteArray> lines)
{
    QByteArray bytes;
    // Each line is taken by value, so the replace edits a copy and the caller's list stays as
    // given.
    for (QByteArray line : lines)
    {
        line.replace('#', '\xB1');
        bytes += line + "\r\n";
    }
    return bytes;
}

void WriteDemoTournament(const QString& launcher_dir)
{
    QString error;
    // A failure throws with the writer's message, which stops the calling test instead of letting
    // it run on missing files.
    if (!levels::WriteDemoTournament(launcher_dir + "\\rand_tourna_new", &error))
        throw std::runtime_error(error.toStdString());
}

namespace {

// Level L: checksum byte at 6 + 2306 L, body after it; 2305 bytes (2304 for the last level).
int Body(int level)
{
    // Level 1's body starts at 7 + 2306 = 2313, one byte after its checksum at 2312.
    return 7 + level * 2306;
}

int At(const QByteArray& bytes, int offset)
{
    // The cast reads bytes 0x80..0xFF as 128..255; a plain char could be negative and spoil the
    // sums and comparisons.
    return static_cast<unsigned char>(bytes[offset]);
}

} // namespace

QStringList VerifyLevelSet(const QByteArray& bytes, int first_level, int last_level)
{
    QStringList faults;
    // Any other size returns at once, since the offsets below assume a whole file.
    if (bytes.size() != 37031 && bytes.size() != 37039)
        return {QStringLiteral("size %1").arg(bytes.size())};
    // Header: the index offset (4 bytes) and size (2 bytes), little-endian.
    const int index_offset =
        At(bytes, 0) | At(bytes, 1) << 8 | At(bytes, 2) << 16 | At(bytes, 3) << 24;
    const int index_size = At(bytes, 4) | At(bytes, 5) << 8;
    // 36901 is just past level 15's body, and 36901 + 130 = 37031, the standard size.
    if (index_offset != 36901 || index_size != 130)
        faults << QStringLiteral("header: index at %1, %2 bytes").arg(index_offset).arg(index_size);
    for (int level = first_level; level <= last_level; ++level)
    {
        const int body = Body(level);
        const int length = level == 15 ? 2304 : 2305;
        // The checksum byte plus the body must come to 255 mod 256; a blank body of zeros needs
        // checksum 255.
        int sum = At(bytes, body - 1);
        for (int i = 0; i < length; ++i)
            sum += At(bytes, body + i);
        if (sum % 256 != 255)
            faults << QStringLiteral("level %1: checksum").arg(level);
        // Directions: 0 faces right, 0xFF left.
        const int start_direction = At(bytes, body + 2114);
        if (start_direction != 0 && start_direction != 255)
            faults
                << QStringLiteral("level %1: start direction %2").arg(level).arg(start_direction);
        for (int room = 0; room < 24; ++room)
        {
            const int location = At(bytes, body + 2119 + room);
            // 30 means no guard and larger values are faults. Only lower values place a guard
            // whose skill, colour and direction are then checked.
            if (location > 30)
                faults << QStringLiteral("level %1 room %2: guard location %3")
                              .arg(level)
                              .arg(room + 1)
                              .arg(location);
            if (location < 30)
            {
                const int skill = At(bytes, body + 2215 + room);
                const int colour = At(bytes, body + 2263 + room);
                const int direction = At(bytes, body + 2143 + room);
                if (skill > 9 || colour < 1 || colour > 7 || (direction != 0 && direction != 255))
                    faults << QStringLiteral(
                                  "level %1 room %2: guard skill %3 colour %4 direction %5")
                                  .arg(level)
                                  .arg(room + 1)
                                  .arg(skill)
                                  .arg(colour)
                                  .arg(direction);
            }
            // For a button tile (type 6 or 15), its back-tile byte at body + 720 gives the first
            // event. The bound of 256 stops a chain whose end bit never appears at the table's
            // end.
            for (int t = 0; t < 30; ++t)
            {
                const int type = At(bytes, body + room * 30 + t) & 31;
                if (type != 6 && type != 15)
                    continue;
                // Follow the button's chain of door events.
                for (int e = At(bytes, body + 720 + room * 30 + t); e < 256; ++e)
                {
                    const int b1 = At(bytes, body + 1440 + e);
                    const int b2 = At(bytes, body + 1696 + e);
                    // Byte I: next-flag bit 7, room low 2 bits, tile 5 bits; byte II: room high
                    // 3 bits, then five zero bits.
                    const int target_room = ((b1 >> 5) & 3) | ((b2 >> 5) << 2);
                    const int target_tile = b1 & 31;
                    if ((b2 & 31) != 0 || target_room < 1 || target_room > 24 || target_tile > 29)
                    {
                        faults << QStringLiteral(
                                      "level %1 room %2 tile %3: event %4 names room %5 tile %6")
                                      .arg(level)
                                      .arg(room + 1)
                                      .arg(t)
                                      .arg(e)
                                      .arg(target_room)
                                      .arg(target_tile);
                        // The rest of the chain is not followed after a malformed event, so one
                        // bad byte gives one fault.
                        break;
                    }
                    const int target = At(bytes, body + (target_room - 1) * 30 + target_tile) & 31;
                    if (target != 4 && target != 16)
                        faults << QStringLiteral("level %1 room %2 tile %3: event %4 names type %5")
                                      .arg(level)
                                      .arg(room + 1)
                                      .arg(t)
                                      .arg(e)
                                      .arg(target);
                    if (b1 & 0x80)
                        break;
                }
            }
        }
    }
    return faults;
}

QStringList VerifyRoomChain(const QByteArray& bytes, int level, int count)
{
    QStringList faults;
    const int links = Body(level) + 1952;
    // back[d] is the reverse direction (0 with 1, 2 with 3). Room A's link d to room B must
    // therefore find B's link back[d] naming A.
    const int back[4] = {1, 0, 3, 2};
    for (int room = 1; room <= count; ++room)
    {
        for (int d = 0; d < 4; ++d)
        {
            const int other = At(bytes, links + (room - 1) * 4 + d);
            if (other == 0)
                continue;
            // The bound is tested first, so a link above 24 is reported and never used to index
            // the table.
            if (other > 24 || At(bytes, links + (other - 1) * 4 + back[d]) != room)
                faults << QStringLiteral("level %1 room %2: link %3 to %4 not returned")
                              .arg(level)
                              .arg(room)
                              .arg(d)
                              .arg(other);
        }
    }
    return faults;
}

} // namespace levelstest
