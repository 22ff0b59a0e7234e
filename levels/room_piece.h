#pragma once

#include <QString>

#include <array>
#include <cstdint>

namespace levels {

// The marks of a room piece that are more than a tile (one byte each, as the pieces are written).
constexpr std::uint8_t PieceWall = 0xB1;
constexpr std::uint8_t PieceLevelDoorLeft = 0xC9; // also the gate mark of the level door
constexpr std::uint8_t PieceLevelDoorRight = 0xBB;
constexpr std::uint8_t PieceGuardPlace = 0xEA;
constexpr std::uint8_t PieceBigPillarGuard = 0xCF;
constexpr std::uint8_t PieceSpikeCandidate = 0xF2;

// A room piece as read from its ".rlv" file: the upper room, the room below it, and a third
// block of walls (the room a shifted piece moves into).
struct TPieceBuffer
{
    std::array<std::uint8_t, 30> Upper{};
    std::array<std::uint8_t, 30> Lower{};
    std::array<std::uint8_t, 30> Third{};
};

// A mark found in a piece: Side "upper", "lower", or "none" while nothing is found.
struct TTrgLoc
{
    QString Side = QStringLiteral("none");
    int Pos = 0;
};

// Reads a piece file: lines 1..3 are the upper room, 4..6 the lower one, the first 10 bytes of
// each line one tile each (CR LF, LF or CR line ends). A missing file, fewer than six lines or a
// line shorter than 10 bytes fails with a message naming the file; the buffer is then unchanged.
bool LoadPiece(const QString& path, TPieceBuffer& buffer, QString* error = nullptr);

// The tile type (a whole Foretable byte) that character c draws in piece `piece` of `level`.
int CharToTile(int level, int piece, std::uint8_t c);
// "1~9", "A~Z", "a~z" or "others".
QString CharClass(std::uint8_t c);

} // namespace levels
