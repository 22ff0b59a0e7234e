#pragma once

#include <QString>
#include <QStringList>

namespace captures {

// An album: the game it belongs to, its screenshots in album order (a name may stand twice), its
// title and the lines of its description.
struct TAlbum
{
    QString GameFolder;
    QStringList Files;
    QString Title;
    QStringList Description;
};

// The project file's lines: game folder, N, the N file names, title, M, the M description lines.
QStringList AlbumProjectLines(const TAlbum& album);

// Writes the project file whole (through a temporary file); throws EInOutError naming the project
// when it cannot, and the file it replaces stays as it was.
void WriteAlbumProject(const QString& path, const TAlbum& album);

struct AlbumProjectRead
{
    enum class Status
    {
        Ok,
        Missing,   // no such file
        OtherGame, // line 1 names another game; album holds nothing of it
        Malformed, // too short, or a count that is not a number; message says which
    };
    Status status = Status::Ok;
    TAlbum album;
    QString message;
};

// Reads a project file of the game game_folder.
AlbumProjectRead ReadAlbumProject(const QString& path, const QString& game_folder);

// The name Save as stores a project under: the typed text with ".album" appended unless its lower
// case already holds ".album" ("Holiday.ALBUM" stays as it is).
QString AlbumProjectFileName(const QString& typed);

// Whether a typed project name is a plain file name: not empty, no folder separators or
// drive colon, no control characters, and not "." or "..".
bool IsPlainProjectName(const QString& name);

} // namespace captures
