/*
 * Builds the read-only About tab: one memo holding the name, the build's version and short release
 * notes, filling the page inside an 8-pixel margin.
 */
#include "launcher/ui/about_page.h"

#include "state/ui/widget_factory.h"

#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace launcher {

#ifndef QUORVID_VERSION
// A build that does not define the version shows "Version unknown".
#define QUORVID_VERSION "unknown"
#endif

TAboutPage::TAboutPage(QWidget* parent) : QWidget(parent)
{
    setObjectName("tabAbout");
    QPlainTextEdit* memAbout = state::MakeMemo(
        this, "memAbout",
        {"Quorvid", QString("Version %1").arg(QUORVID_VERSION), "",
         "A launcher for a pack of DOS and Amiga games: choose a game and its emulator settings "
         "on the Setup page and press Play.",
         "", "Release notes",
         "- Starts on a pack folder, lists its games and keeps the settings between runs.", ""});
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(memAbout);
}

} // namespace launcher
