/*
 * Reads and writes the album project file. That file holds the game folder line, a count followed
 * by that many screenshot names, the title, then a count followed by that many description lines.
 * Writing wraps any output error in one that names the project. Reading checks in order that the
 * file exists, is not empty and belongs to the given game. It then parses with ReadCountedLines,
 * which advances one shared cursor, and turns the first shortfall into a Malformed status with a
 * message. Two small helpers shape and vet the name Save as uses.
 */
#include "captures/album_project.h"

#include "platform/display_path.h"
#include "platform/errors.h"
#include "platform/fs.h"
#include "platform/text.h"
#include "platform/text_file.h"

namespace captures {

QStringList AlbumProjectLines(const TAlbum& album)
{
    QStringList lines;
    // Each list is preceded by its size in decimal, which is what ReadCountedLines expects on
    // reading.
    lines << album.GameFolder << QString::number(album.Files.size()) << album.Files;
    lines << album.Title << QString::number(album.Description.size()) << album.Description;
    return lines;
}

void WriteAlbumProject(const QString& path, const TAlbum& album)
{
    try
    {
        platform::WriteTextLines(path, AlbumProjectLines(album),
                                 platform::TextCharset::Cp1252OrUtf8);
    }
    catch (const platform::EInOutError&)
    {
        // The caught error is replaced by one that names the project's display path.
        throw platform::EInOutError(platform::fs::WithReason(
            "The album project " + platform::fs::DisplayPath(path) + " cannot be written."));
    }
}

namespace {

// Reads the count on lines[at] and the lines after it; false when the file ends too soon or the
// count is not a number.
bool ReadCountedLines(const QStringList& lines, qsizetype& at, QStringList& out, QString& problem)
{
    // at is a 0-based index, while messages count lines from 1.
    if (at >= lines.size())
    {
        problem = "it ends before line " + QString::number(at + 1);
        return false;
    }
    const std::optional<int> count = platform::ParseInt(lines[at]);
    // A count that does not parse, or that is negative, is rejected.
    if (!count || *count < 0)
    {
        problem = "line " + QString::number(at + 1) + " is not a count: \"" +
                  platform::ExcerptForMessage(lines[at]) + "\"";
        return false;
    }
    ++at;
    if (lines.size() - at < *count)
    {
        problem = "it ends before line " + QString::number(at + *count);
        return false;
    }
    out = lines.mid(at, *count);
    at += *count;
    return true;
}

} // namespace

AlbumProjectRead ReadAlbumProject(const QString& path, const QString& game_folder)
{
    AlbumProjectRead read;
    // Missing and OtherGame leave message empty. The caller words those cases.
    if (!platform::fs::FileExists(path))
    {
        read.status = AlbumProjectRead::Status::Missing;
        return read;
    }
    const QStringList lines = platform::ReadTextLines(path, platform::TextCharset::Cp1252OrUtf8);
    if (lines.isEmpty())
    {
        read.status = AlbumProjectRead::Status::Malformed;
        read.message = "The album project " + platform::fs::DisplayPath(path) +
                       " cannot be read: it is empty.";
        return read;
    }
    const QString file_game = lines[0];
    // The game match is exact and case-sensitive. A project of another game returns without any of
    // its content.
    if (file_game != game_folder)
    {
        read.status = AlbumProjectRead::Status::OtherGame;
        return read;
    }
    TAlbum album;
    album.GameFolder = file_game;
    qsizetype at = 1;
    QString problem;
    bool ok = ReadCountedLines(lines, at, album.Files, problem);
    if (ok)
    {
        // The title line is required even when no description follows, and the description count
        // after it is required too.
        if (at >= lines.size())
        {
            problem = "it ends before line " + QString::number(at + 1);
            ok = false;
        }
        else
        {
            album.Title = lines[at++];
            ok = ReadCountedLines(lines, at, album.Description, problem);
        }
    }
    if (!ok)
    {
        read.status = AlbumProjectRead::Status::Malformed;
        read.message = "The album project " + platform::fs::DisplayPath(path) +
                       " cannot be read: " + problem + ".";
        return read;
    }
    // The album is only filled in on success. Any lines after the description are ignored.
    read.album = album;
    return read;
}

QString AlbumProjectFileName(const QString& typed)
{
    // The test looks anywhere in the name, ignoring case, so "trip.album.bak" is kept unchanged.
    if (typed.toLower().contains(QStringLiteral(".album")))
        return typed;
    return typed + ".album";
}

bool IsPlainProjectName(const QString& name)
{
    if (name.trimmed().isEmpty() || name == "." || name == "..")
        return false;
    for (const QChar c : name)
    {
        // Only separators, the colon, C0 controls and DEL are refused. Other characters pass.
        if (c == u'/' || c == u'\\' || c == u':' || c.unicode() < 0x20 || c.unicode() == 0x7F)
            return false;
    }
    return true;
}

} // namespace captures
