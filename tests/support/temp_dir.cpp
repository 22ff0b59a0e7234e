/*
 * Wraps a QTemporaryDir with helpers that map relative names, with either separator, under its
 * root and that write, read and make scripts there. Free functions read and set modification times
 * with stat and touch, restore the current folder and poll for a file.
 */
#include "tests/support/temp_dir.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QThread>

#include <gtest/gtest.h>

#include <stdexcept>

namespace testsupport {

TempDir::TempDir()
{
    if (!m_dir.isValid())
        throw std::runtime_error("cannot create a temporary folder");
}

QString TempDir::Path() const
{
    return m_dir.path();
}

QString TempDir::Native(const QString& rel) const
{
    QString r = rel;
    // Backslashes become slashes, so "launcher\x.ini" gives <root>/launcher/x.ini.
    r.replace('\\', '/');
    return m_dir.path() + "/" + r;
}

QString TempDir::WithBackslash() const
{
    return m_dir.path() + "\\";
}

void TempDir::Write(const QString& rel, const QByteArray& bytes) const
{
    const QString path = Native(rel);
    // mkpath's result is not checked; a failure to create the folders shows up as the open below
    // failing.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write fixture " + path.toStdString());
}

void TempDir::WriteLines(const QString& rel, const QStringList& lines) const
{
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += line.toLatin1() + "\r\n";
    Write(rel, bytes);
}

QByteArray TempDir::Read(const QString& rel) const
{
    QFile f(Native(rel));
    // A missing or unreadable file reads as empty, the same as an empty file.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

bool TempDir::Exists(const QString& rel) const
{
    return QFileInfo::exists(Native(rel));
}

void TempDir::MakeDir(const QString& rel) const
{
    QDir().mkpath(Native(rel));
}

void TempDir::WriteScript(const QString& rel, const QByteArray& body) const
{
    Write(rel, "#!/bin/sh\n" + body + (body.endsWith('\n') ? "" : "\n"));
    QFile::setPermissions(Native(rel), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

CurrentDirGuard::CurrentDirGuard(const QString& new_dir) : m_old(QDir::currentPath())
{
    QDir::setCurrent(new_dir);
}

CurrentDirGuard::~CurrentDirGuard()
{
    QDir::setCurrent(m_old);
}

qint64 StatSeconds(const QString& path)
{
    QProcess stat;
    stat.start("stat", {"-c", "%Y", path});
    stat.waitForFinished(-1);
    // No output, or output that is not a number, gives 0, as toLongLong does.
    return stat.readAllStandardOutput().trimmed().toLongLong();
}

void Touch(const QString& path, const QString& date)
{
    ASSERT_EQ(QProcess::execute("touch", {"-d", date, path}), 0) << path.toStdString();
}

bool WaitForFile(const QString& path)
{
    QDeadlineTimer deadline(10000);
    // Polls every 20 ms until the file is found or 10 s pass; the final check still catches a file
    // that appears at the deadline.
    while (!QFileInfo::exists(path) && !deadline.hasExpired())
        QThread::msleep(20);
    return QFileInfo::exists(path);
}

} // namespace testsupport
