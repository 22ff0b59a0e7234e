#pragma once

#include "levels/level_set_image.h"
#include "levels/room_piece.h"
#include "platform/result.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>

namespace levels {

// One piece of a level's chain: the openings it joins on its left (In) and right (Out), 0 at the
// level's two ends; Kind "straight", or "end" for the last piece.
struct TInOut
{
    int In = 0;
    int Out = 0;
    QString Kind;
};

// What Generate reports: Ok, or the message that stopped it (naming the file or folder). Notices
// are messages that did not stop it ("Prince placement has failed.").
struct TGenerateResult : platform::Result
{
    QStringList Notices;
};

// The random tournament: replaces levels 1..13 of a template level set by levels chained from
// hand-made room pieces and saves the result, with a log of the pieces used. Every choice draws
// from the program's one random generator, so a fixed seed reproduces the set byte for byte.
//
// Files, all under the launcher folder given to Generate:
//   rand_tourna_new\levelset.template                the template (first 37031 bytes)
//   rand_tourna_new\{01_start|02_pass|03_end}\In-Out\*.rlv   the room pieces
//   rand_tourna_new\rand_tourna_levels.dat           the result
//   log.txt                                          the log, rewritten each time
// Piece folders are listed by name compared case-insensitively: ASCII letters lower-cased, then
// byte order (names equal that way in their original bytes); a piece is drawn by its index there.
class TRandomTourna
{
public:
    TRandomTourna();

    // Called with the level about to be built (1..13); Play attaches its progress bar (max 13).
    std::function<void(int position)> OnProgress;
    // Called at once with a notice that does not stop generation; it is also in the result.
    std::function<void(const QString& message)> OnMessage;

    TGenerateResult Generate(const QString& launcher_dir);

    // The steps of Generate and their state, public so that single steps can be tested.
    bool CreateLevel(int level);
    void PlanChain(int count);
    bool PickPiece(int level, int piece, int count);
    bool BuildPiece(int level, int piece, int count);
    void ShiftPiece(int level, int piece);
    void ShiftLevel(int level);
    void LinkPieceRooms(int level, int piece, int count);
    void MirrorLevel(int level);
    void ClearRooms(int level);
    void ClearDoorLinks(int level);
    void ClearGuards(int level);
    int PieceRoomA(int piece) const;
    int PieceRoomB(int piece) const;
    int PieceRoomC(int piece) const; // 0 when the level is not shifted
    void SetLauncherDir(const QString& launcher_dir);

    TLevelSetImage Image;
    TPieceBuffer PieceBuffer;
    std::array<TInOut, 25> Plan{}; // pieces 1..24
    int FLevelShifting = 0;        // 0..2 rows
    int RMax = 8;                  // pieces in the level, 8..10
    int DoorLinkCounter = 0;
    int AvoidingPieceUsed = 0;
    QString CurrentPieceName;
    std::array<int, 25> GuardPieceFlag{}; // pieces 1..24
    QStringList LogLines;
    QString LastError;

private:
    bool CreateLevels();
    void PlaceKid(int level);
    bool LinkButtons(int level, int gate_room, int gate_tile, std::uint8_t mark, int piece);
    void Log(const QString& line);
    void Notice(const QString& message);
    QString NewDir() const;
    QString LogPath() const;

    QString m_launcher_dir;
    QStringList m_notices;
};

} // namespace levels
