/*
 * Puts a temporary bin folder ahead of PATH and writes an xdg-open script there that appends its
 * first argument to opened.log. urls() parses that log and clear() deletes it.
 */
#include "tests/support/opened_urls.h"

#include <QFile>

namespace {

QByteArray PathWith(const QString& folder)
{
    return folder.toLocal8Bit() + ':' + qgetenv("PATH");
}

} // namespace

OpenedUrls::OpenedUrls() : m_path("PATH", PathWith(m_dir.Native("bin")))
{
    m_dir.WriteScript("bin/xdg-open", "printf '%s\\n' \"$1\" >> '" +
                                          m_dir.Native("opened.log").toLocal8Bit() + "'");
}

QList<QUrl> OpenedUrls::urls() const
{
    QList<QUrl> result;
    for (const QString& line :
         QString::fromLocal8Bit(m_dir.Read("opened.log")).split('\n', Qt::SkipEmptyParts))
    {
        // Absolute paths become file URLs; anything else is parsed as a URL.
        result << (line.startsWith('/') ? QUrl::fromLocalFile(line) : QUrl(line));
    }
    return result;
}

void OpenedUrls::clear() const
{
    QFile::remove(m_dir.Native("opened.log"));
}
