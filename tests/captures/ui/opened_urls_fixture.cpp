/*
 * Puts a script named xdg-open first on PATH that appends its first argument to opened.log, then
 * reads that log back as URLs.
 */
#include "tests/captures/ui/opened_urls_fixture.h"

OpenedUrls::OpenedUrls() : m_path("PATH", m_dir.Native("bin").toLocal8Bit() + ':' + qgetenv("PATH"))
{
    m_dir.WriteScript("bin/xdg-open", "printf '%s\\n' \"$1\" >> '" +
                                          m_dir.Native("opened.log").toLocal8Bit() + "'");
}

QList<QUrl> OpenedUrls::urls() const
{
    QList<QUrl> result;
    // A line starting with "/" is a local path and becomes a file URL; any other line is parsed as
    // a URL as written.
    for (const QString& line :
         QString::fromLocal8Bit(m_dir.Read("opened.log")).split('\n', Qt::SkipEmptyParts))
        result << (line.startsWith('/') ? QUrl::fromLocalFile(line) : QUrl(line));
    return result;
}
