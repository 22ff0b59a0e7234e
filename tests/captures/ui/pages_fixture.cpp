#include "tests/captures/ui/pages_fixture.h"

#include "state/formatting.h"

#include <QDesktopServices>

namespace capturetest {

PagesTest::PagesTest(const QString& version) : pack({.version = version})
{
    cwd.emplace(pack.Root());
    pack.LoadIntoSharedState();
    state::WindowsVersionCode();
}

QString PagesTest::Capture(const QString& game, const QString& name) const
{
    return pack.Native("launcher/capture/" + game + (name.isEmpty() ? "" : "/" + name));
}

QString PagesTest::Run(const QString& game, const QString& name) const
{
    return pack.Native("run/" + game + (name.isEmpty() ? "" : "/" + name));
}

} // namespace capturetest

OpenedUrls::OpenedUrls()
{
    QDesktopServices::setUrlHandler("file", this, "Open");
}

OpenedUrls::~OpenedUrls()
{
    QDesktopServices::unsetUrlHandler("file");
}

void OpenedUrls::Open(const QUrl& url)
{
    urls.append(url);
}
