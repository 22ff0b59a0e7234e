#pragma once

// What the level tools must leave in a level file they wrote, for the targets that feed them.

#include "fuzz/program_files.h"
#include "levels/level_set_image.h"

#include <QByteArray>
#include <QString>

namespace fuzz {

// The file a tool wrote; a fault when it cannot be read.
inline QByteArray ReadWritten(const QString& path)
{
    const std::optional<QByteArray> bytes = platform::fs::ReadFile(path);
    if (!bytes)
        Fault("a level file the tools wrote cannot be read: " + path);
    return *bytes;
}

// The size, header and index of the file read, and a valid checksum for levels first..last.
inline void CheckLevelFile(const QByteArray& out, const QByteArray& in, int first, int last,
                           const char* tool)
{
    if (out.size() != in.size())
        Fault(QString("%1: %2 bytes written for %3 read").arg(tool).arg(out.size()).arg(in.size()));
    if (out.left(levels::LevelHeaderSize) != in.left(levels::LevelHeaderSize) ||
        out.mid(levels::LevelIndexOffset) != in.mid(levels::LevelIndexOffset))
        Fault(QString("%1: the header or the index changed").arg(tool));
    levels::TLevelSetImage image;
    if (!image.Assign(out))
        Fault(QString("%1: the file written is no level file").arg(tool));
    for (int level = first; level <= last; ++level)
    {
        if (!image.ChecksumValid(level))
            Fault(QString("%1: level %2 has a wrong checksum").arg(tool).arg(level));
    }
}

// The random tournament's result against its template: levels 1..13 made with valid checksums,
// everything else (header, levels 0, 14 and 15, index) the template's.
inline void CheckTournament(const QByteArray& out, const QByteArray& template_bytes)
{
    CheckLevelFile(out, template_bytes, 1, 13, "tournament");
    const int first_made = levels::TLevelSetImage::ChecksumOffset(1);
    const int first_kept = levels::TLevelSetImage::ChecksumOffset(14);
    if (out.left(first_made) != template_bytes.left(first_made) ||
        out.mid(first_kept) != template_bytes.mid(first_kept))
        Fault("the tournament changed a level it does not make");
}

} // namespace fuzz
