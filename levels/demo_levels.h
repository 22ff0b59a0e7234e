#pragma once

#include "levels/level_set_image.h"

#include <QByteArray>
#include <QString>

#include <vector>

// A level set and room pieces of our own design, for the demo pack and the tests: no level data
// of any existing game is needed to run the level tools.
namespace levels {

// Sixteen small levels (four rooms in a row each, with a gate, buttons, a potion, a guard and the
// level door), header and index filled in, checksums correct. 37031 bytes, or 37039 with is_4d.
TLevelSetImage MakeDemoLevelSet(bool is_4d = false);

struct TDemoPiece
{
    QString Path;     // relative to the "rand_tourna_new" folder, "\"-separated
    QByteArray Bytes; // the ".rlv" text, one byte per tile, CR LF line ends
};

// Room pieces for every folder the random tournament can ask for (01_start\0-1 .. 03_end\3-0).
std::vector<TDemoPiece> MakeDemoPieces();

// Writes "levelset.template" and the pieces into folder (the "rand_tourna_new" folder).
bool WriteDemoTournament(const QString& folder, QString* error = nullptr);

} // namespace levels
