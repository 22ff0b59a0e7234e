/*
 * Builds the About page: a read-only text box filling the page inside an 8-pixel margin, holding
 * the program's name, its version and a short release note.
 */
#include "launcher/ui/frm_main.h"

#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace launcher {

#ifndef QUORVID_VERSION
// A build that defines no version macro shows "unknown" on the Version line.
#define QUORVID_VERSION "unknown"
#endif

// The About page: the program's name, its version and a short release note.
void TfrmMain::BuildAboutPage(QWidget* page)
{
    memAbout = new QPlainTextEdit(page);
    memAbout->setObjectName("memAbout");
    memAbout->setReadOnly(true);
    // %1 takes the version macro, so a build-time definition changes the shown text without
    // editing this string.
    memAbout->setPlainText(QString("Quorvid\n"
                                   "Version %1\n"
                                   "\n"
                                   "A launcher for a pack of DOS and Amiga games: choose a game "
                                   "and its emulator settings on the Setup page and press Play.\n"
                                   "\n"
                                   "Release notes\n"
                                   "- Starts on a pack folder, lists its games and keeps the "
                                   "settings between runs.\n")
                               .arg(QUORVID_VERSION));
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(memAbout);
}

} // namespace launcher
