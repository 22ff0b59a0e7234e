#include "levels/room_piece.h"

#include "levels/level_set_image.h"

#include "platform/display_path.h"
#include "platform/fs.h"

#include <QList>

namespace levels {
namespace {

// CR, LF and a CR LF pair each end one line. An empty line between two breaks is kept, so
// "ab\r\n\ncd" gives "ab", "", "cd". A last line without a break is kept only when it is not
// empty.
QList<QByteArray> SplitLines(const QByteArray& bytes)
{
    QList<QByteArray> lines;
    QByteArray line;
    for (qsizetype i = 0; i < bytes.size(); ++i)
    {
        const char c = bytes[i];
        if (c == '\r' || c == '\n')
        {
            lines.append(line);
            line.clear();
            if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
                ++i;
            continue;
        }
        line.append(c);
    }
    if (!line.isEmpty())
        lines.append(line);
    return lines;
}

} // namespace

bool LoadPiece(const QString& path, TPieceBuffer& buffer, QString* error)
{
    const std::optional<QByteArray> bytes = platform::fs::ReadFile(path);
    // Every failure returns before the buffer is written.
    if (!bytes)
    {
        if (error)
            *error = QStringLiteral("The room piece \"%1\" cannot be read.")
                         .arg(platform::fs::DisplayPath(path));
        return false;
    }
    const QList<QByteArray> lines = SplitLines(*bytes);
    if (lines.size() < 6)
    {
        if (error)
            *error = QStringLiteral("The room piece \"%1\" has fewer than six lines.")
                         .arg(platform::fs::DisplayPath(path));
        return false;
    }
    // Only the first six lines are checked; any further lines are ignored.
    for (int i = 0; i < 6; ++i)
    {
        if (lines[i].size() < 10)
        {
            if (error)
                *error = QStringLiteral(
                             "Line %1 of the room piece \"%2\" is shorter than 10 characters.")
                             .arg(i + 1)
                             .arg(platform::fs::DisplayPath(path));
            return false;
        }
    }
    for (int i = 0; i < 30; ++i)
    {
        buffer.Upper[static_cast<size_t>(i)] = static_cast<std::uint8_t>(lines[i / 10][i % 10]);
        buffer.Lower[static_cast<size_t>(i)] = static_cast<std::uint8_t>(lines[3 + i / 10][i % 10]);
    }
    // The third block always starts as all wall marks.
    buffer.Third.fill(PieceWall);
    return true;
}

// Only '1' to '9' count as digits, so '0' falls into "others".
QString CharClass(std::uint8_t c)
{
    if (c >= '1' && c <= '9')
        return QStringLiteral("1~9");
    if (c >= 'A' && c <= 'Z')
        return QStringLiteral("A~Z");
    if (c >= 'a' && c <= 'z')
        return QStringLiteral("a~z");
    return QStringLiteral("others");
}

// The rules apply in this order and a later match overrides an earlier one, so "q" ends as a
// drop button, "P" as floor and "p" (the kid's start mark) as empty.
int CharToTile(int level, int piece, std::uint8_t c)
{
    const bool first_piece_of_level1 = level == 1 && piece == 1;
    const bool big_pillar_level = IsOneOf(level, {2, 5, 9, 10, 12, 13});
    // Any byte that no rule below matches stays empty.
    int type = ttEmpty;
    if (c == 0xB1)
        type = ttWall;
    if (c == '.')
        type = ttEmpty;
    if (c == '_')
        type = ttFloor;
    if (c == 0xAA)
        type = ttLooseFloor;
    // On level 13, every mark that would otherwise draw spikes draws floor instead.
    if (c == 0xF1)
        type = level == 13 ? ttFloor : ttSpikes;
    if (c == 0xF2)
        type = ttFloor;
    if (c == '&')
        type = level == 13 ? ttFloor : ttSpikes;
    if (c == 'q')
        type = level == 13 ? ttFloor : ttSpikes;
    if (c == 0xF7)
        type = ttDebris;
    if (c == 0xBA)
        type = ttPillar;
    // In the first piece of level 1, both level-door marks draw torches instead of a door.
    if (c == 0xC9)
        type = first_piece_of_level1 ? ttTorch : ttLevelDoorLeft;
    if (c == 0xBB)
        type = first_piece_of_level1 ? ttTorch : ttLevelDoorRight;
    if (c == '!')
        type = ttTorch;
    // The big-pillar marks draw pillar parts only on the levels in big_pillar_level; elsewhere the
    // top draws empty and the bottoms draw floor.
    if (c == 0xCB)
        type = big_pillar_level ? ttBigPillarTop : ttEmpty;
    if (c == 0xCA || c == 0xCF)
        type = big_pillar_level ? ttBigPillarBottom : ttFloor;
    if (c == 0xCE)
        type = IsOneOf(level, {1, 2, 12, 13}) ? ttPillar : ttChomper;
    if (c == 0xED)
        type = ttPotion;
    if (c == 0x9F)
        type = first_piece_of_level1 ? ttSword : ttFloor;
    // The class rules come after the single-byte rules, so any digit or letter becomes a gate or a
    // button unless one of the last four rules matches it.
    const QString char_class = CharClass(c);
    if (char_class == QLatin1String("1~9"))
        type = ttGate;
    if (char_class == QLatin1String("A~Z"))
        type = ttRaiseButton;
    if (char_class == QLatin1String("a~z"))
        type = ttDropButton;
    if (c == 0xEA)
        type = ttFloor;
    if (c == '\'')
        type = ttEmpty;
    // Without these two rules, 'P' would be a raise button and 'p' a drop button.
    if (c == 'P')
        type = ttFloor;
    if (c == 'p')
        type = ttEmpty;
    return type;
}

} // namespace levels
