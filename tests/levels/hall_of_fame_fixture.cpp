/*
 * Builds raw hall-of-fame bytes for the tests, writing each record's fields at fixed offsets.
 */
#include "tests/levels/hall_of_fame_fixture.h"

#include <QtEndian>

namespace poptest {

namespace {

void PutU16(QByteArray& bytes, int offset, int value)
{
    qToLittleEndian<quint16>(static_cast<quint16>(value), bytes.data() + offset);
}

} // namespace

QByteArray HallOfFameBytes(int count, const std::vector<HofRecord>& records)
{
    // 176 is 2 count bytes plus 6 records of 29 bytes. The count is written as given, so it may
    // exceed the records.
    QByteArray bytes(176, '\0');
    PutU16(bytes, 0, count);
    for (size_t k = 0; k < records.size() && k < 6; ++k)
    {
        const int start = 2 + static_cast<int>(k) * 29;
        const QByteArray name = records[k].name.left(25);
        bytes.replace(start, name.size(), name);
        PutU16(bytes, start + 25, records[k].minutes);
        PutU16(bytes, start + 27, records[k].ticks);
    }
    return bytes;
}

} // namespace poptest
