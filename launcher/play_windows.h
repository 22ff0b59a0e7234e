#pragma once

#include "platform/result.h"

#include <QString>

namespace launcher {

// The windows Play drives, as Play sees them. The main window and TPlayDialogs (launcher/ui) are
// the real ones; tests drive Play with fakes.

// The main window: its Setup page, the settings file, the configuration writers, hiding and the
// timers of the pages, and the captures pages.
class PlayWindow
{
public:
    virtual ~PlayWindow() = default;

    // The Setup page into the settings record (ReadSetupControls), the record with the chosen
    // environment into "launcher_p.dat" (SaveLauncherSettings).
    virtual void ReadSetupControls() = 0;
    virtual void SaveLauncherSettings() = 0;
    // The DOSBox configuration of the game (the second engine's, the CD games'), with the Setup
    // page's list texts; the launcher folder is current afterwards.
    virtual void WriteDosBoxConfig() = 0;
    virtual void WritePop2DosBoxConfig() = 0;
    virtual void WriteCdGameDosBoxConfig() = 0;

    virtual void HideApplicationWindow() = 0;
    virtual void RestoreApplicationWindow() = 0;
    // Timer1, the user bar's pictures; Timer2, the blinking screenshot hint.
    virtual void SetUserBarTimer(bool enabled) = 0;
    virtual void SetHintTimer(bool enabled) = 0;

    // The captures pages re-read their lists after a run: ListReplays, btnSelect2Click,
    // btnSelect4Click, in this order.
    virtual void RefreshCapturePages() = 0;
};

// Message boxes, and the roads of the pack's preparation that show windows of their own.
class PlayDialogs
{
public:
    virtual ~PlayDialogs() = default;

    virtual void ShowMessage(const QString& text) = 0;

    // The Amiga road (launcher/ui/amiga_road.h): its dialog, then the emulator run when the
    // dialog was confirmed. Play ends after it either way.
    virtual void RunAmigaRoad() = 0;
    // The One Must Fall dialog and its file swaps (RunOmfPreparation); false when Play must end.
    virtual bool RunOmfPreparation() = 0;
    // A new VEZE dialog, shown modally; true when it answered "OK".
    virtual bool ShowVezeOptions() = 0;
    // The VEZE sets into the game folder under their progress window, and the game folder back
    // into its team set under the wait window (launcher/ui/veze_play_steps.h). A copy that failed
    // comes back with its message, for Play to show.
    virtual platform::Result CopyVezeCustomSets() = 0;
    virtual platform::Result CopyBackTeamSet() = 0;
    // The Prince of Persia preparation (levels/ui/pop_preparation.h): its dialogs, the random
    // level set, the game folder and the tweak; false when Play must end.
    virtual bool PreparePrinceOfPersiaRun() = 0;
};

} // namespace launcher
