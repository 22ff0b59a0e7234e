#pragma once

#include "app/program_windows.h"
#include "launcher/ui/frm_main.h"
#include "platform/ui/dialogs.h"
#include "tests/support/fixture_pack.h"

#include <QDialog>
#include <QObject>

#include <functional>
#include <memory>

namespace playtest {

// Watches the main window disappear and come back, noting each time what probe() tells at that
// moment (for example whether DOSBox has run yet) and whether the window really was gone.
class VisibilityRecorder : public QObject
{
public:
    explicit VisibilityRecorder(QWidget* window);

    std::function<QString()> probe = [] { return QString(); };
    QStringList events; // "hide:<probe>", "restore:<probe>"
    bool hidden_after_hide = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_window;
};

// "OK" as the dialog's Okay button gives it: sets DialogResult and closes.
void AnswerOk(QDialog* dialog);

// A fixture pack entered as the current folder, its main window started, and the files a VEZE run
// uses: team sets 01 and 02 (data, exe, exe++), graphics set 01, sound set 01, the tactics blocks
// and a game program of the size the tactics patch needs in every game folder.
class PlayPack
{
public:
    explicit PlayPack(testsupport::FixturePackOptions options = {});

    // Starts the program's windows as main() does on this pack and shows the main window; false
    // when the start-up failed. From then on visibility records the main window.
    bool Start(const QStringList& arguments = {});
    // Stores the VEZE choices the dialog will show.
    void WriteVezeOptions(int team_set, int plus_plus, int tactics) const;
    // Replaces the pack's DOSBox by a script that notes its working folder, its arguments and
    // line 82 of "run_game.conf" in "dosbox_record.txt" in the pack root, then runs extra_shell.
    void UseRecordingDosBox(const QString& extra_shell = {}) const;
    QStringList DosBoxRecord() const;
    bool DosBoxRan() const;

    // Clicks Play as the user does.
    void PressPlay();

    const testsupport::TempDir& Dir() const { return pack.Dir(); }
    QString Native(const QString& rel) const { return pack.Native(rel); }

    testsupport::FixturePack pack;
    testsupport::CurrentDirGuard cwd{pack.Root()};
    platform::dialogs::ScriptedDialogsScope dialogs;
    std::unique_ptr<app::ProgramWindows> windows;
    launcher::TfrmMain* form = nullptr;
    std::unique_ptr<VisibilityRecorder> visibility;
};

// Bytes of a pattern of our own (a stand-in for game files and tactics blocks).
QByteArray Pattern(qint64 size, int salt);

} // namespace playtest
