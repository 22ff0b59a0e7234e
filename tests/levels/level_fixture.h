#pragma once

#include "levels/level_set_image.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <initializer_list>

namespace levelstest {

// A level set whose levels are all empty: tiles and links 0, no guards (location 30), checksums
// correct.
levels::TLevelSetImage BlankLevelSet(bool is_4d = false);

// A room piece's text from six lines; '#' stands for the wall byte 0xB1.
QByteArray PieceText(std::initializer_list<QByteArray> lines);

// Writes our own template and pieces to launcher_dir + "rand_tourna_new".
void WriteDemoTournament(const QString& launcher_dir);

// Checks a level set against the public facts of the format, with offsets written out here and
// not taken from the level model: the header (index at 36901, 130 bytes), the checksum of every
// level, directions 0 or 255 (kid start, placed guards), guard tables (location 0..29 or 30,
// skill 0..9, colour 1..7 for every placed guard), and that every button's door-link chain names
// a gate (4) or a level door (16) in rooms 1..24, its second bytes' low five bits zero. Returns
// the faults found.
QStringList VerifyLevelSet(const QByteArray& bytes, int first_level, int last_level);
// Room links of rooms 1..count are reciprocal in level `level`.
QStringList VerifyRoomChain(const QByteArray& bytes, int level, int count);

} // namespace levelstest
