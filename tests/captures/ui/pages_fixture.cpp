/*
 * Builds the page fixture and the OpenedUrls recorder. The fixture's pack becomes the current
 * folder and fills the shared state. The recorder's script named xdg-open logs each argument into
 * the recorder's temporary folder.
 */
#include "tests/captures/ui/pages_fixture.h"

#include "state/formatting.h"

namespace capturetest {

PagesTest::PagesTest(const QString& version) : pack({.version = version})
{
    cwd.emplace(pack.Root());
    pack.LoadIntoSharedState();
    state::WindowsVersionCode();
}

QString PagesTest::Capture(const QString& game, const QString& name) const
{
    // An empty name gives the game's folder itself, not a path ending in "/".
    return pack.Native("launcher/capture/" + game + (name.isEmpty() ? "" : "/" + name));
}

QString PagesTest::Run(const QString& game, const QString& name) const
{
    return pack.Native("run/" + game + (name.isEmpty() ? "" : "/" + name));
}

OpenedUrls::OpenedUrls() : m_path("PATH", m_dir.Native("bin").toLocal8Bit() + ':' + qgetenv("PATH"))
{
    m_dir.WriteScript("bin/xdg-open", "printf '%s\\n' \"$1\" >> '" +
                                          m_dir.Native("opened.log").toLocal8Bit() + "'");
}

QList<QUrl> OpenedUrls::urls() const
{
    QList<QUrl> result;
    // Until the script has run once there is no log, which reads as nothing opened.
    if (!m_dir.Exists("opened.log"))
        return result;
    for (const QString& line :
         QString::fromLocal8Bit(m_dir.Read("opened.log")).split('\n', Qt::SkipEmptyParts))
        result << QUrl::fromLocalFile(line);
    return result;
}

} // namespace capturetest
