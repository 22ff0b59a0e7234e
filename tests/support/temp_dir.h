#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace testsupport {

// A temporary folder for one test, removed with its content when the test ends. Paths given to
// its helpers are relative to the folder and may use "\" or "/".
class TempDir
{
public:
    TempDir();

    QString Path() const;                     // native absolute path, no trailing separator
    QString Native(const QString& rel) const; // absolute path of rel ("launcher\x.ini")
    QString WithBackslash() const;            // Path() + "\", as the program's roots end

    void Write(const QString& rel, const QByteArray& bytes) const;       // creates parent folders
    void WriteLines(const QString& rel, const QStringList& lines) const; // CR LF after each line
    QByteArray Read(const QString& rel) const;
    bool Exists(const QString& rel) const;
    void MakeDir(const QString& rel) const;
    // A /bin/sh script of body (a final line end is added when missing), executable by its owner:
    // the stand-in for a tool or emulator the code under test starts.
    void WriteScript(const QString& rel, const QByteArray& body) const;

private:
    QTemporaryDir m_dir;
};

// Restores the process's current folder when it goes out of scope.
class CurrentDirGuard
{
public:
    explicit CurrentDirGuard(const QString& new_dir);
    ~CurrentDirGuard();

private:
    QString m_old;
};

// A file's modification time in seconds since the epoch as GNU stat prints it (%Y), and setting
// it with GNU touch, so tests read and set dates through tools that are not our code.
qint64 StatSeconds(const QString& path);
void Touch(const QString& path, const QString& date); // date as "touch -d" takes it

// Waits up to ten seconds for a file that a started tool or detached process writes; whether it
// is there. Only its being there counts: stand-ins that write content rename a finished temporary
// file into place.
bool WaitForFile(const QString& path);

} // namespace testsupport
