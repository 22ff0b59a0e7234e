#pragma once

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>
#include <initializer_list>

namespace levels {

// File layout of "levels.dat": a 6-byte header, sixteen levels (checksum byte + body), a 130-byte
// index; the "4D" variant carries 8 further bytes. Only the level bodies are interpreted.
constexpr int LevelFileSize = 37031;
constexpr int LevelFileSize4D = 37039;
constexpr int LevelCount = 16;
constexpr int LevelHeaderSize = 6;
constexpr int LevelStride = 2306;
constexpr int LevelBodySize = 2305;
constexpr int LastLevelBodySize = 2304; // level 15 is one byte shorter
constexpr int LevelIndexOffset = 36901;
constexpr int LevelIndexSize = 130;

constexpr int RoomCount = 24;
constexpr int TilesPerRoom = 30;

// Offsets of the tables inside a level body.
constexpr int Foretable = 0;
constexpr int Backtable = 720;
constexpr int DoorLinks1 = 1440;
constexpr int DoorLinks2 = 1696;
constexpr int RoomLinks = 1952;
constexpr int StartPosition = 2112; // room, tile, direction
constexpr int GuardLocation = 2119;
constexpr int GuardDirection = 2143;
constexpr int GuardSkill = 2215;
constexpr int GuardColour = 2263;

constexpr int DoorLinkEntries = 256;
constexpr int NoGuard = 30; // GuardLocation of a room without a guard
constexpr int NoTile = -1;  // what reads through a room outside 1..24 or a tile outside 0..29 give
constexpr int NoRoom = 255; // FirstLeftWallRoom, FirstBadlyLinkedRoom, FirstSpareRoom: none

enum TRoomLinkDirection
{
    LinkLeft = 0,
    LinkRight = 1,
    LinkUp = 2,
    LinkDown = 3
};

// Tile types the tools read or write.
enum TTileType
{
    ttEmpty = 0,
    ttFloor = 1,
    ttSpikes = 2,
    ttPillar = 3,
    ttGate = 4,
    ttStuckButton = 5,
    ttDropButton = 6,
    ttBigPillarBottom = 8,
    ttBigPillarTop = 9,
    ttPotion = 10,
    ttLooseFloor = 11,
    ttMirror = 13,
    ttDebris = 14,
    ttRaiseButton = 15,
    ttLevelDoorLeft = 16,
    ttLevelDoorRight = 17,
    ttChomper = 18,
    ttTorch = 19,
    ttWall = 20,
    ttSkeleton = 21,
    ttSword = 22,
    ttBalconyLeft = 23,
    ttBalconyRight = 24,
    ttLatticeLeft = 28,
    ttLatticeRight = 29,
    ttTorchWithDebris = 30
};

// One decoded door-link entry.
struct TDoorLinkRecord
{
    int Index = 0;
    int Room = 0;
    int Tile = 0;
    bool Continues = false;
};

using TDoorLinkTable = std::array<TDoorLinkRecord, DoorLinkEntries>;

int LowBits(int value, int n);
int ReplaceLowBits(int value, int n, int new_bits);
// The checksum byte of a body: body sum plus checksum is 255 modulo 256.
std::uint8_t LevelChecksum(const std::uint8_t* body, int size);
bool IsTileInRoom(int room, int tile); // room 1..24 and tile 0..29
// Whether value is in list: the levels a rule names, the tile types a rule accepts.
bool IsOneOf(int value, std::initializer_list<int> list);

// A whole level file held as a byte image (37031 or 37039 bytes), changed level by level and
// written back at its full length. Rooms are 1..24, tiles 0..29; a room or tile outside those
// ranges names no tile: reads give NoTile and writes are skipped.
class TLevelSetImage
{
public:
    TLevelSetImage(); // 37031 zero bytes

    // Reads the first size bytes of path; a missing or shorter file fails with a message and
    // leaves the image as it was.
    bool Load(const QString& path, int size, QString* error = nullptr);
    // Writes all Size() bytes whole, through a temporary file and a rename.
    bool Save(const QString& path, QString* error = nullptr) const;

    // Takes bytes as the image; false (image unchanged) unless they are 37031 or 37039 long.
    bool Assign(const QByteArray& bytes);
    QByteArray Bytes() const;
    int Size() const { return m_size; }
    std::uint8_t* Data() { return m_bytes.data(); }
    const std::uint8_t* Data() const { return m_bytes.data(); }

    static int ChecksumOffset(int level) { return LevelHeaderSize + level * LevelStride; }
    static int BodyOffset(int level) { return ChecksumOffset(level) + 1; }
    static int BodySize(int level) { return level == 15 ? LastLevelBodySize : LevelBodySize; }

    // A byte of a level body by offset; reads outside the body give 0, writes there are skipped.
    std::uint8_t ReadByte(int level, int offset) const;
    void WriteByte(int level, int offset, std::uint8_t value);
    // A per-room byte (guard tables); room outside 1..24 reads NoTile and is not written.
    int ReadRoomByte(int level, int table, int room) const;
    void WriteRoomByte(int level, int table, int room, std::uint8_t value);

    int ReadForeTile(int level, int room, int tile) const;
    void WriteForeTile(int level, int room, int tile, std::uint8_t value);
    int ReadBackTile(int level, int room, int tile) const;
    void WriteBackTile(int level, int room, int tile, std::uint8_t value);
    int TileType(int level, int room, int tile) const; // LowBits(fore, 5), or NoTile
    // Foretable := ReplaceLowBits(old, 5, type), Backtable := back.
    void SetLinkedTile(int level, int room, int tile, int type, int back);

    int ReadRoomLink(int level, int room, int direction) const; // 0 for a room outside 1..24
    void WriteRoomLink(int level, int room, int direction, int value);

    std::uint8_t Checksum(int level) const { return m_bytes[ChecksumOffset(level)]; }
    void UpdateChecksum(int level);
    bool ChecksumValid(int level) const;

    // All 30 tiles := 0 with Backtable 0, then tiles 0, 10, 20 := wall (whole bytes); links stay.
    void ClearRoom(int level, int room);
    // No guard in any room: location NoGuard, direction, skill and colour 0.
    void ClearGuards(int level);
    int FirstLeftWallRoom(int level) const;
    int FirstBadlyLinkedRoom(int level) const;
    // The first room that nothing uses: its four links are 0, no other room links to it, and the
    // kid does not start in it. Level sets hold one-way links on purpose, so a room that is only
    // badly linked may still be reachable.
    int FirstSpareRoom(int level) const;

    TDoorLinkRecord DecodeDoorLink(int level, int entry) const;
    TDoorLinkTable BuildDoorLinkTable(int level) const;
    void EncodeDoorLink(int level, int entry, int room, int tile, bool last);

    // Copies the checksum byte and body of level from another image.
    void CopyLevel(int level, const TLevelSetImage& from);

private:
    int TileOffset(int level, int table, int room, int tile) const; // -1 when no tile

    std::array<std::uint8_t, LevelFileSize4D> m_bytes{};
    int m_size = LevelFileSize;
};

} // namespace levels
