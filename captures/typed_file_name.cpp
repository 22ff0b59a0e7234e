/*
 * Checks user-typed names and compares paths. IsPlainFileName scans each character, NamesSameFile
 * compares resolved paths and then device and inode, and the two case helpers change only a–z and
 * A–Z.
 */
#include "captures/typed_file_name.h"

#include "platform/fs.h"

#include <QFile>

#include <sys/stat.h>

namespace captures {

bool IsPlainFileName(const QString& name)
{
    if (name.isEmpty() || name.startsWith(u'.'))
        return false;
    for (const QChar c : name)
    {
        if (c == u'\\' || c == u'/' || c == u':' || c.unicode() < 0x20 || c.unicode() == 0x7f)
            return false;
    }
    return true;
}

bool NamesSameFile(const QString& a, const QString& b)
{
    const QString first = platform::fs::Resolve(a);
    const QString second = platform::fs::Resolve(b);
    // Equal resolved paths need no stat. Otherwise both must stat and share device and inode, so a
    // failed stat on either counts as different files.
    if (first == second)
        return true;
    struct stat first_stat;
    struct stat second_stat;
    return ::stat(QFile::encodeName(first).constData(), &first_stat) == 0 &&
           ::stat(QFile::encodeName(second).constData(), &second_stat) == 0 &&
           first_stat.st_dev == second_stat.st_dev && first_stat.st_ino == second_stat.st_ino;
}

QString AsciiUpperCase(const QString& text)
{
    QString result = text;
    for (QChar& c : result)
    {
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - (u'a' - u'A'));
    }
    return result;
}

QString AsciiLowerCase(const QString& text)
{
    QString result = text;
    for (QChar& c : result)
    {
        if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() + (u'a' - u'A'));
    }
    return result;
}

} // namespace captures
