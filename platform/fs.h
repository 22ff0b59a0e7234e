#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>

// File system access for pack paths. Pack paths are written with "\" (and may use "/"), and may
// differ in letter case from what is on disk, since packs are copied from Windows. Every call here
// resolves them: each existing component is matched case-insensitively, trailing dots and blanks
// are stripped as Windows does ("VEZE2." is "VEZE2"), and a component that does not exist yet keeps
// the spelling the caller gave.
namespace platform::fs {

// Native absolute path for a pack path. Existing components get their on-disk spelling; relative
// paths are taken against the current folder.
QString Resolve(const QString& path);

// The entries of dir whose names equal name ignoring case, in byte order.
QStringList EntriesIgnoringCase(const QString& dir, const QString& name);

// The file listed as name in the folder dir (a pack path): a name from a folder listing or from a
// file of the program's own (an album project), never a path. It is joined to the folder as it
// stands, never split at "\" or "/" nor its dots applied, and matched ignoring case as Resolve
// matches a component (the exact spelling first). Every call here takes the result as it stands,
// also when no such file exists (yet). nullopt when name cannot be a file in dir: empty, "." or
// "..", holding "/", or a "\" path that leaves dir or names dir itself ("..\x.png", "a\..").
std::optional<QString> ListedChild(const QString& dir, const QString& name);

// As ListedChild, but joined exactly as named, without looking for another spelling on disk: for
// the files a program makes in a folder of its own that it emptied first (the album's site), where
// a lookup per file would list the growing folder again for every file it adds.
std::optional<QString> ListedChildAsNamed(const QString& dir, const QString& name);

// A path component without the trailing dots and blanks Windows ignores, as Resolve takes it.
QString StripTrailingDotsAndBlanks(const QString& component);

bool Exists(const QString& path);     // a file or a folder
bool FileExists(const QString& path); // an ordinary file
bool DirExists(const QString& path);

// Names of the ordinary files in dir matching mask ("*.png;*.jpg"; "*.*" and "*" match every file),
// without hidden dot files and folders, sorted case-insensitively as a sorted list box shows them.
QStringList ListFiles(const QString& dir, const QString& mask);
// Names of the sub-folders of dir, sorted the same way.
QStringList ListDirs(const QString& dir);

// Copies src over dst through a temporary file and a rename, keeping src's modification time; a
// failed copy leaves dst as it was. With fail_if_exists an existing dst is not touched (false).
// An existing dst whose name differs only in case is overwritten, never duplicated.
bool CopyFile(const QString& src, const QString& dst, bool fail_if_exists = false);

bool DeleteFile(const QString& path);
bool RenameFile(const QString& from, const QString& to);
// Gives src's file the second name dst (a hard link): both names show the same bytes until one
// is deleted or a writer renames a new file over it. False where the filesystem has no such names
// or dst lies on another one, when src is no ordinary file, or dst exists.
bool LinkFile(const QString& src, const QString& dst);
bool MakePath(const QString& dir);  // creates the folder and its parents
bool RemoveDir(const QString& dir); // an empty folder

// Whether path names a symbolic link, whatever it points to (a folder, a file, nothing). The other
// calls here follow a link as the thing it points to.
bool IsLink(const QString& path);
// Removes the symbolic link path itself, never what it points to; false when path is no link or
// it cannot be removed. For folders that are the program's own, where a link the user put there
// must never lead the program into a folder elsewhere.
bool RemoveLink(const QString& path);

std::optional<QByteArray> ReadFile(const QString& path);
// Writes the whole file through a temporary file and a rename: whole or not at all.
bool WriteFileAtomically(const QString& path, const QByteArray& bytes);

std::optional<QDateTime> ModificationTime(const QString& path);
bool SetModificationTime(const QString& path, const QDateTime& time);
qint64 FileSize(const QString& path); // -1 when the file cannot be opened for reading

QString CurrentDir();                   // native absolute path, no trailing separator
bool SetCurrentDir(const QString& dir); // resolved first

// Why the last of this thread's file changes here failed, as the system tells it ("No space left
// on device"): each of CopyFile, DeleteFile, RenameFile, LinkFile, MakePath, RemoveDir,
// WriteFileAtomically, SetModificationTime and CommitWhole sets it, empty when it worked or its
// failure has no system reason. Read it right after the call that failed, as errno: the next
// change sets it anew.
QString LastError();
// Forgets the last reason: for a step that can fail before it changes any file, so that its
// message never takes the reason of an older failure.
void ClearLastError();

// The system's reason for an error number (errno) as messages give it; empty for 0.
QString ReasonText(int error);

// A message about a file that could not be written, copied, made or deleted, with the system's
// reason after what it says failed: "Cannot write "x"." gives "Cannot write "x": No space left on
// device." (a message ending in a full stop gets the reason before it, any other at its end).
// Without a reason the message stays as it is. Text that follows the failure ("The game was not
// started.") is added after the call.
QString WithReason(const QString& message, const QString& reason = LastError());

} // namespace platform::fs
