#pragma once

#include <QByteArray>

#include <vector>

namespace poptest {

// A hall-of-fame file laid out as the game writes it: the entry count (16-bit little-endian), then
// six records { char name[25]; 16-bit minutes; 16-bit ticks }, 176 bytes. A name is written as the
// game does, NUL-terminated; the unused records are zero.
struct HofRecord
{
    QByteArray name; // the field's bytes as given (at most 25), zero-filled after them
    int minutes = 0;
    int ticks = 0;
};
QByteArray HallOfFameBytes(int count, const std::vector<HofRecord>& records);

} // namespace poptest
