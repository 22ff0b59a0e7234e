/*
 * Drives the random tournament: Generate clears the run's state, empties the log, loads the
 * template image, builds levels 1 to 13, saves the image and writes the collected log lines. Each
 * level draws its piece count and row shift, plans the chain of openings, clears rooms, door links
 * and guards, builds every piece, may shift, links the rooms, updates the checksum and may mirror.
 * Random draws come in a fixed order, so moving or adding a draw changes the set a given seed
 * produces.
 */
#include "levels/random_tourna.h"

#include "levels/level_random.h"

#include "platform/display_path.h"
#include "platform/errors.h"
#include "platform/fs.h"
#include "platform/text_file.h"

#include <algorithm>

namespace levels {
namespace {

// Lower-cases ASCII letters only, as the level tools always compared piece names.
QString AsciiLower(const QString& text)
{
    // Only A to Z move, by 32; non-ASCII letters keep their case, unlike QString::toLower.
    QString result = text;
    for (QChar& c : result)
    {
        if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() + 32);
    }
    return result;
}

// The documented order of a piece folder, on which the drawn index depends.
QStringList SortedPieceNames(QStringList names)
{
    // Ties after lower-casing are broken by the original bytes, so the order does not depend on
    // how the folder was listed; e.g. "A.rlv" sorts before "a.rlv", and "a.rlv" before "B.rlv".
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        const QByteArray la = AsciiLower(a).toUtf8();
        const QByteArray lb = AsciiLower(b).toUtf8();
        if (la != lb)
            return la < lb;
        return a.toUtf8() < b.toUtf8();
    });
    return names;
}

// Expects a lower-cased name. Level 12 rejects only names carrying both markers; other levels
// besides 3 accept every piece.
bool IsExcluded(int level, const QString& lowered_name)
{
    if (level == 3)
        return lowered_name.contains(QLatin1String("avoiding_g_easily"));
    if (level == 12)
        return lowered_name.contains(QLatin1String("guards_are_helpers")) &&
               lowered_name.contains(QLatin1String("fake_encounter"));
    return false;
}

} // namespace

TRandomTourna::TRandomTourna() = default;

void TRandomTourna::SetLauncherDir(const QString& launcher_dir)
{
    m_launcher_dir = launcher_dir;
    // An empty folder stays empty; otherwise a missing trailing separator is added so NewDir and
    // LogPath can append names directly.
    if (!m_launcher_dir.isEmpty() && !m_launcher_dir.endsWith(u'\\') &&
        !m_launcher_dir.endsWith(u'/'))
        m_launcher_dir += u'\\';
}

QString TRandomTourna::NewDir() const
{
    return m_launcher_dir + "rand_tourna_new\\";
}

QString TRandomTourna::LogPath() const
{
    return m_launcher_dir + "log.txt";
}

void TRandomTourna::Log(const QString& line)
{
    LogLines.append(line);
}

void TRandomTourna::Notice(const QString& message)
{
    m_notices.append(message);
    if (OnMessage)
        OnMessage(message);
}

TGenerateResult TRandomTourna::Generate(const QString& launcher_dir)
{
    SetLauncherDir(launcher_dir);
    LogLines.clear();
    LastError.clear();
    m_notices.clear();
    TGenerateResult result;

    // The log is rewritten empty first, and written whole when generation ends either way.
    const auto write_log = [this](const QStringList& lines) {
        try
        {
            platform::WriteTextLines(LogPath(), lines);
            return true;
        }
        catch (const platform::EInOutError&)
        {
            return false;
        }
    };
    // A log that cannot be written even empty stops the run before the template is loaded; each
    // later step runs only while ok holds.
    bool ok = write_log({});
    if (!ok)
        LastError =
            platform::fs::WithReason(QStringLiteral("The log file \"%1\" cannot be written.")
                                         .arg(platform::fs::DisplayPath(LogPath())));
    ok = ok && Image.Load(NewDir() + "levelset.template", LevelFileSize, &LastError);
    ok = ok && CreateLevels();
    ok = ok && Image.Save(NewDir() + "rand_tourna_levels.dat", &LastError);
    // The final log write happens even after a failure, so the log shows how far generation got;
    // its own failure replaces the message only when nothing failed earlier, keeping the first
    // cause.
    if (!write_log(LogLines) && ok)
    {
        ok = false;
        LastError =
            platform::fs::WithReason(QStringLiteral("The log file \"%1\" cannot be written.")
                                         .arg(platform::fs::DisplayPath(LogPath())));
    }
    result.Ok = ok;
    result.Message = ok ? QString() : LastError;
    result.Notices = m_notices;
    return result;
}

bool TRandomTourna::CreateLevels()
{
    // Stops at the first level that fails; Generate then skips the save, so no partial set reaches
    // rand_tourna_levels.dat.
    for (int level = 1; level <= 13; ++level)
    {
        if (OnProgress)
            OnProgress(level);
        Log(QStringLiteral("*** Level %1 creation begins ***").arg(level));
        if (!CreateLevel(level))
            return false;
        Log(QStringLiteral("*** Level %1 creation ended ***").arg(level));
        Log(QString());
    }
    return true;
}

bool TRandomTourna::CreateLevel(int level)
{
    const int r = RandomBetween(1, 100);
    // Draw 1..100: 1 to 80 gives 8 pieces, 81 to 90 gives 9, 91 to 100 gives 10. Only 8-piece
    // levels draw a shift of 0..2, and the shift must be set before BuildPiece because it picks
    // the rooms each piece uses.
    RMax = r <= 80 ? 8 : (r <= 90 ? 9 : 10);
    FLevelShifting = RMax == 8 ? RandomBetween(0, 2) : 0;
    PlanChain(RMax);
    DoorLinkCounter = 0;
    ClearRooms(level);
    ClearDoorLinks(level);
    ClearGuards(level);
    AvoidingPieceUsed = 0;
    for (int p = 1; p <= RMax; ++p)
    {
        if (!BuildPiece(level, p, RMax))
            return false;
    }
    // A level with a piece whose guard must be avoided is not shifted, but keeps three rooms per
    // piece (the third one all walls).
    if (AvoidingPieceUsed != 1 && FLevelShifting != 0)
    {
        for (int p = 1; p <= RMax; ++p)
            ShiftPiece(level, p);
        ShiftLevel(level);
    }
    // Level 12 ends with every guard removed, after the pieces placed theirs.
    if (level == 12)
        ClearGuards(12);
    for (int p = 1; p <= RMax; ++p)
        LinkPieceRooms(level, p, RMax);
    // The checksum is updated before the mirror draw; MirrorLevel recomputes it on its own copy.
    Image.UpdateChecksum(level);
    // Mirrors on draws 5..10, six of ten values.
    if (RandomBetween(1, 10) >= 5)
        MirrorLevel(level);
    return true;
}

void TRandomTourna::PlanChain(int count)
{
    for (int p = 1; p <= count; ++p)
    {
        TInOut& entry = Plan[static_cast<size_t>(p)];
        // Each In repeats the previous piece's Out, so neighbours meet on the same opening; e.g.
        // count 3 with drawn Outs 2 and 1 gives 0-2, 2-1 and 1-0.
        entry.In = p == 1 ? 0 : Plan[static_cast<size_t>(p - 1)].Out;
        entry.Out = p == count ? 0 : RandomBetween(1, 3);
        entry.Kind = p == count ? QStringLiteral("end") : QStringLiteral("straight");
    }
}

bool TRandomTourna::PickPiece(int level, int piece, int count)
{
    const QString folder = piece == 1       ? QStringLiteral("01_start")
                           : piece == count ? QStringLiteral("03_end")
                                            : QStringLiteral("02_pass");
    const TInOut& entry = Plan[static_cast<size_t>(piece)];
    const QString in = QString::number(entry.In);
    const QString out = QString::number(entry.Out);
    const QString directory = NewDir() + folder + "\\" + in + "-" + out + "\\";

    const QStringList files = SortedPieceNames(platform::fs::ListFiles(directory, "*.rlv"));
    if (files.isEmpty())
    {
        LastError = QStringLiteral("There are no room pieces (*.rlv) in the folder \"%1\".")
                        .arg(platform::fs::DisplayPath(directory));
        return false;
    }
    QString name;
    // Levels 3 and 12 use the lower-cased name for the log and the load; other levels keep the
    // listed spelling.
    if (level == 3 || level == 12)
    {
        // Redrawing until an eligible piece comes up would never end without one.
        const bool any_eligible = std::any_of(files.cbegin(), files.cend(), [&](const QString& f) {
            return !IsExcluded(level, AsciiLower(f));
        });
        if (!any_eligible)
        {
            LastError =
                QStringLiteral("The folder \"%1\" holds no room piece that level %2 can use.")
                    .arg(platform::fs::DisplayPath(directory))
                    .arg(level);
            return false;
        }
        // Each retry takes one more draw, so how many draws this uses depends on the folder's
        // contents.
        do
            name = AsciiLower(files[RandomBetween(0, static_cast<int>(files.size()) - 1)]);
        while (IsExcluded(level, name));
    }
    else
        name = files[RandomBetween(0, static_cast<int>(files.size()) - 1)];

    CurrentPieceName = name;
    Log(QStringLiteral("--- %1: %2-%3 %4 ---").arg(piece).arg(in, out, name));
    if (!LoadPiece(directory + name, PieceBuffer, &LastError))
        return false;
    // A guard-avoiding piece makes BuildPiece face its guard in direction 0 and keeps CreateLevel
    // from shifting the level.
    const bool avoiding = CurrentPieceName.contains(QLatin1String("avoiding_g_easily"));
    GuardPieceFlag[static_cast<size_t>(piece)] = avoiding ? 1 : 0;
    if (avoiding)
        AvoidingPieceUsed = 1;
    return true;
}

int TRandomTourna::PieceRoomA(int piece) const
{
    // Unshifted pieces take two rooms (piece 3 uses 5 and 6); shifted ones take three (piece 3
    // uses 7, 8 and 9).
    return FLevelShifting == 0 ? 2 * piece - 1 : 3 * piece - 2;
}

int TRandomTourna::PieceRoomB(int piece) const
{
    return FLevelShifting == 0 ? 2 * piece : 3 * piece - 1;
}

int TRandomTourna::PieceRoomC(int piece) const
{
    return FLevelShifting == 0 ? 0 : 3 * piece;
}

void TRandomTourna::LinkPieceRooms(int level, int p, int count)
{
    const auto link = [&](int room, int left, int right, int up, int down) {
        Image.WriteRoomLink(level, room, LinkLeft, left);
        Image.WriteRoomLink(level, room, LinkRight, right);
        Image.WriteRoomLink(level, room, LinkUp, up);
        Image.WriteRoomLink(level, room, LinkDown, down);
    };
    const bool first = p == 1;
    const bool last = p == count;
    if (FLevelShifting == 0)
    {
        // Unshifted: A sits above B and each links sideways to the same room of the neighbouring
        // pieces; e.g. piece 3 gives room 5 left 3, right 7, down 6, and room 6 left 4, right 8,
        // up 5. The chain's ends get 0.
        link(2 * p - 1, first ? 0 : 2 * p - 3, last ? 0 : 2 * p + 1, 0, 2 * p);
        link(2 * p, first ? 0 : 2 * p - 2, last ? 0 : 2 * p + 2, 2 * p - 1, 0);
        return;
    }
    // Shifted: a column A, B, C, each linked to the same position of the previous and next piece,
    // three rooms away.
    link(3 * p - 2, first ? 0 : 3 * p - 5, last ? 0 : 3 * p + 1, 0, 3 * p - 1);
    link(3 * p - 1, first ? 0 : 3 * p - 4, last ? 0 : 3 * p + 2, 3 * p - 2, 3 * p);
    link(3 * p, first ? 0 : 3 * p - 3, last ? 0 : 3 * p + 3, 3 * p - 1, 0);
}

void TRandomTourna::ClearRooms(int level)
{
    for (int room = 1; room <= RoomCount; ++room)
    {
        for (int t = 0; t < TilesPerRoom; ++t)
        {
            Image.WriteForeTile(level, room, t, 0);
            Image.WriteBackTile(level, room, t, 0);
        }
    }
}

void TRandomTourna::ClearDoorLinks(int level)
{
    for (int e = 0; e < DoorLinkEntries; ++e)
    {
        // Every entry of both door-link tables is zeroed so no link from the template survives.
        Image.WriteByte(level, DoorLinks1 + e, 0);
        Image.WriteByte(level, DoorLinks2 + e, 0);
    }
}

void TRandomTourna::ClearGuards(int level)
{
    Image.ClearGuards(level);
    for (int room = 1; room <= RoomCount; ++room)
        GuardPieceFlag[static_cast<size_t>(room)] = 0;
}

} // namespace levels
