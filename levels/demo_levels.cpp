/*
 * Builds a demonstration tournament in memory and writes it to disk. One part is a level-set image
 * of the plain or 4D file size, whose index lists every level and whose levels each hold a small
 * four-room layout varied in a few bytes by level number. The other part is 47 room pieces as text
 * files in start, pass and end folders. MakeDemoLevel writes tiles, room links, door links, the
 * start position and one guard through TLevelSetImage, and updates the level's checksum after all
 * of these. WriteDemoTournament saves the image as "levelset.template" and then each piece,
 * stopping at the first failure with a message.
 */
#include "levels/demo_levels.h"

#include "levels/room_piece.h"

#include "platform/fs.h"

namespace levels {
namespace {

// Writes value little-endian, least significant byte first: PutLe(image, 0, 0x1234, 2) stores 0x34
// and then 0x12. Bits above bytes * 8 are dropped.
void PutLe(TLevelSetImage& image, int offset, unsigned value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        image.Data()[offset + i] = static_cast<std::uint8_t>((value >> (8 * i)) & 0xFF);
}

void MakeDemoLevel(TLevelSetImage& image, int level)
{
    // Each tile gets both a fore and a back byte; the back byte defaults to 0.
    const auto tile = [&](int room, int t, int type, int back = 0) {
        image.WriteForeTile(level, room, t, static_cast<std::uint8_t>(type));
        image.WriteBackTile(level, room, t, static_cast<std::uint8_t>(back));
    };
    // Rooms 1 to 4 get walls at tiles 0–9, empty tiles at 10–19 and floor at 20–29, with floor
    // back bytes cycling 0, 1, 2. They are linked in a chain, and link 0 marks room 1's left side
    // and room 4's right side.
    for (int room = 1; room <= 4; ++room)
    {
        for (int t = 0; t < 10; ++t)
        {
            tile(room, t, ttWall);
            tile(room, 10 + t, ttEmpty);
            tile(room, 20 + t, ttFloor, t % 3);
        }
        image.WriteRoomLink(level, room, LinkLeft, room == 1 ? 0 : room - 1);
        image.WriteRoomLink(level, room, LinkRight, room == 4 ? 0 : room + 1);
    }
    // Tiles 0, 10 and 20 of room 1 and tiles 9, 19 and 29 of room 4 become walls, replacing the
    // empty and floor tiles set above. This only works after the loop.
    for (int t : {0, 10, 20})
        tile(1, t, ttWall);
    for (int t : {9, 19, 29})
        tile(4, t, ttWall);
    tile(1, 13, ttTorch);
    tile(1, 26, ttLooseFloor);
    tile(2, 22, ttRaiseButton, 1);
    // The potion's back byte cycles from 1 to 5 with the level, so level 7 gives 3.
    tile(2, 24, ttPotion, 1 + level % 5);
    tile(2, 26, ttGate);
    tile(2, 17, ttTorch);
    tile(3, 23, ttDebris);
    tile(3, 27, ttSpikes, 0);
    tile(3, 15, ttPillar);
    tile(4, 21, ttDropButton, 2);
    tile(4, 24, ttLevelDoorLeft);
    tile(4, 25, ttLevelDoorRight);
    image.EncodeDoorLink(level, 1, 2, 26, true);
    image.EncodeDoorLink(level, 2, 4, 24, true);

    // Three consecutive bytes from StartPosition: 1, 22 and 0.
    image.WriteByte(level, StartPosition, 1);
    image.WriteByte(level, StartPosition + 1, 22);
    image.WriteByte(level, StartPosition + 2, 0);
    // ClearGuards runs before room 3's guard bytes are written. Skill is level % 10 and colour is
    // 1 + level % 7, so level 12 gives skill 2 and colour 6.
    image.ClearGuards(level);
    image.WriteRoomByte(level, GuardLocation, 3, 25);
    image.WriteRoomByte(level, GuardDirection, 3, 255);
    image.WriteRoomByte(level, GuardSkill, 3, static_cast<std::uint8_t>(level % 10));
    image.WriteRoomByte(level, GuardColour, 3, static_cast<std::uint8_t>(1 + level % 7));
    // This runs after every other write to this level.
    image.UpdateChecksum(level);
}

// A piece from six lines of ten characters; '#' stands for the wall byte, other marks are
// given as bytes by the callers.
QByteArray Piece(std::initializer_list<QByteArray> lines)
{
    QByteArray bytes;
    for (QByteArray line : lines)
    {
        // Lines are copied by value, so replacing '#' with PieceWall leaves the callers' arrays
        // unchanged; each line ends in CR LF.
        line.replace('#', static_cast<char>(PieceWall));
        bytes += line + "\r\n";
    }
    return bytes;
}

QByteArray Glyph(std::uint8_t c)
{
    return QByteArray(1, static_cast<char>(c));
}

} // namespace

TLevelSetImage MakeDemoLevelSet(bool is_4d)
{
    // The image starts all zero at one of the two level-file sizes, and the fields below are
    // written into it.
    QByteArray bytes(is_4d ? LevelFileSize4D : LevelFileSize, '\0');
    TLevelSetImage image;
    image.Assign(bytes);
    // The header names where the index lies and how long it is; the index lists the sixteen
    // levels (number, offset, length). The tools carry both through unread.
    PutLe(image, 0, LevelIndexOffset, 4);
    PutLe(image, 4, LevelIndexSize, 2);
    PutLe(image, LevelIndexOffset, LevelCount, 2);
    for (int level = 0; level < LevelCount; ++level)
    {
        // Each 8-byte entry follows the count: a 2-byte number 2000 + level, the level's checksum
        // offset in 4 bytes, and a 2-byte length one more than its body size. Level 3's entry
        // starts at LevelIndexOffset + 26.
        const int entry = LevelIndexOffset + 2 + level * 8;
        PutLe(image, entry, 2000 + static_cast<unsigned>(level), 2);
        PutLe(image, entry + 2, static_cast<unsigned>(TLevelSetImage::ChecksumOffset(level)), 4);
        PutLe(image, entry + 6, static_cast<unsigned>(1 + TLevelSetImage::BodySize(level)), 2);
        MakeDemoLevel(image, level);
    }
    if (is_4d)
    {
        // The 4D file's extra bytes are filled with 0xD0, 0xD1 and so on upward, wrapping modulo
        // 256 through the uint8_t cast.
        for (int i = 0; i < LevelFileSize4D - LevelFileSize; ++i)
            image.Data()[LevelFileSize + i] = static_cast<std::uint8_t>(0xD0 + i);
    }
    return image;
}

std::vector<TDemoPiece> MakeDemoPieces()
{
    // Each mark is a one-byte array that is spliced into a piece line.
    const QByteArray door = Glyph(PieceLevelDoorLeft) + Glyph(PieceLevelDoorRight);
    const QByteArray guard = Glyph(PieceGuardPlace);
    const QByteArray potion = Glyph(0xED);
    const QByteArray spike = Glyph(PieceSpikeCandidate);
    const QByteArray loose = Glyph(0xAA);
    const QByteArray chomper = Glyph(0xCE);
    const QByteArray pillar_top = Glyph(0xCB);
    const QByteArray pillar_bottom = Glyph(0xCA);

    std::vector<TDemoPiece> pieces;
    const auto add = [&](const QString& folder, const QString& name, const QByteArray& bytes) {
        pieces.push_back({folder + "\\" + name, bytes});
    };
    // Start pieces go in 01_start\0-1 to 0-3, and each folder holds the same two pieces.
    for (int out = 1; out <= 3; ++out)
    {
        const QString folder = QStringLiteral("01_start\\0-%1").arg(out);
        add(folder, "start_hall.rlv",
            Piece({"#.........", "#.........", "#_p_" + door + "____", "#.........", "#.........",
                   "#_________"}));
        add(folder, "start_gate.rlv",
            Piece({"#.........", "#...!.....", "#p__" + door + "_A_1", "#.........",
                   "#" + guard + "........", "#___" + potion + "_____"}));
    }
    // Pass pieces fill the nine folders 1-1 to 3-3. pass_avoiding_g_easily is added only where in
    // + out is even (1-1, 1-3, 2-2, 3-1, 3-3). The fake-encounter piece is added only where in
    // equals out, giving 35 pass pieces in all.
    for (int in = 1; in <= 3; ++in)
    {
        for (int out = 1; out <= 3; ++out)
        {
            const QString folder = QStringLiteral("02_pass\\%1-%2").arg(in).arg(out);
            add(folder, "pass_floor.rlv",
                Piece({"..........", "..........", "__________", "..........", "..........",
                       "____" + spike + spike + "____"}));
            add(folder, "pass_gate.rlv",
                Piece({"..........", ".....a....", "__" + loose + "____1__", "..........",
                       ".." + guard + "..&....", "_B__2_b___"}));
            add(folder, "pass_pillar.rlv",
                Piece({"....." + pillar_top + "....", "....." + pillar_bottom + "....",
                       "___" + potion + "______", "..........", "..........",
                       "__" + chomper + "___" + guard + "___"}));
            if ((in + out) % 2 == 0)
                add(folder, "pass_avoiding_g_easily.rlv",
                    Piece({"..........", "..........", "__________", "..........",
                           "...." + guard + ".....", "__________"}));
            if (in == out)
                add(folder, "Guards_Are_Helpers_Fake_Encounter.rlv",
                    Piece({"..........", "..'.......", "__________", "..........",
                           "...." + guard + ".....", "__________"}));
        }
    }
    for (int in = 1; in <= 3; ++in)
    {
        // End pieces go in 03_end\1-0 to 3-0.
        const QString folder = QStringLiteral("03_end\\%1-0").arg(in);
        add(folder, "end_door.rlv",
            Piece({"#########.", "..........", "__________", ".........#", "....." + door + "..#",
                   "_Z_k_____#"}));
        add(folder, "end_guard.rlv",
            Piece({"..........", "....." + door + "..#", "__________", "...k.....#",
                   ".." + guard + "......#", "____" + spike + "___Z#"}));
    }
    return pieces;
}

bool WriteDemoTournament(const QString& folder, QString* error)
{
    QString base = folder;
    // A separator is added only when the folder lacks one, so the folder and the piece paths join
    // with a single backslash.
    if (!base.endsWith(u'\\') && !base.endsWith(u'/'))
        base += u'\\';
    // The folder and the template come first; if either fails, no piece is written.
    if (!platform::fs::MakePath(base) ||
        !MakeDemoLevelSet().Save(base + "levelset.template", error))
    {
        // Only an empty error gets the folder message, so any message that Save left is kept.
        if (error && error->isEmpty())
            *error = platform::fs::WithReason(
                QStringLiteral("The folder \"%1\" cannot be created.").arg(folder));
        return false;
    }
    for (const TDemoPiece& piece : MakeDemoPieces())
    {
        const QString path = base + piece.Path;
        // Piece paths use backslashes only, so cutting at the last one gives the piece's own
        // folder.
        const QString dir = path.left(path.lastIndexOf(u'\\'));
        // The first failure returns at once and leaves the pieces already written on disk.
        if (!platform::fs::MakePath(dir) || !platform::fs::WriteFileAtomically(path, piece.Bytes))
        {
            if (error)
                *error = platform::fs::WithReason(
                    QStringLiteral("The room piece \"%1\" cannot be written.").arg(path));
            return false;
        }
    }
    return true;
}

} // namespace levels
