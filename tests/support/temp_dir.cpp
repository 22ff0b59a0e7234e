#include "tests/support/temp_dir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <stdexcept>

namespace testsupport
{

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

CurrentDirGuard::CurrentDirGuard(const QString& new_dir) : m_old(QDir::currentPath())
{
    QDir::setCurrent(new_dir);
}

CurrentDirGuard::~CurrentDirGuard()
{
    QDir::setCurrent(m_old);
}

}  // namespace testsupport
