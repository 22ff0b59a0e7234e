#include "launcher/ui/update_flow.h"

#include "launcher/ui/frm_wait.h"
#include "platform/fs.h"
#include "platform/process.h"
#include "platform/ui/dialogs.h"
#include "state/shared_state.h"
#include "state/ui/shown_while_in_scope.h"

#include <QLabel>
#include <QThread>
#include <QWidget>

namespace launcher {

namespace {

// The updater started, or the message that says why it could not be.
platform::process::StartResult StartUpdater(const TUpdateInfo& info)
{
    const state::SharedState& state = state::shared();
    const QString folder = state.RootDir + "updater\\";
    const QString launcher_dir = platform::fs::Resolve(state.LauncherDir) + "/";
    // StartDetached resolves the pack's program itself.
    return platform::process::StartDetached(folder + "updater.exe",
                                            UpdaterArguments(info, launcher_dir), folder);
}

} // namespace

UpdateFlowOutcome CheckForUpdate(QWidget* main_window, const UpdateCheckTiming& timing)
{
    const state::SharedState& state = state::shared();
    const UpdateServer server = ReadUpdateServer(state.RootDir);
    if (!server.configured)
        return UpdateFlowOutcome::GoOn;

    // The main window makes this wait window for itself: the program's windows come later.
    QString current_version;
    const QString file = state.RootDir + "updater\\update_ver_2.ini";
    {
        TfrmWait wait;
        wait.setWindowTitle(UpdateWaitCaption());
        wait.Label1->setText(UpdateWaitText(server.host));
        const state::ShownWhileInScope shown(&wait);
        wait.Label1->repaint();

        current_version = ReadCurrentVersion(state.RootDir);
        platform::dialogs::ApplicationTitle() = UpdateTitle(current_version);
        if (main_window)
            main_window->setWindowTitle(UpdateTitle(current_version));

        // A stale description from an earlier start must not be offered again.
        platform::fs::DeleteFile(file);
        if (server.url.isValid())
            DownloadFile(server.url, file, timing.timeout_ms);
        QThread::msleep(timing.pause_ms);
    }

    const std::optional<TUpdateInfo> info = ReadUpdateInfo(file);
    switch (DecideUpdate(current_version, info))
    {
    case UpdateVerdict::Failed:
        // The failure box is captioned "Check new version", not with the application title.
        platform::dialogs::ShowCaptionedMessage(UpdateCaption(), UpdateFailedText());
        return UpdateFlowOutcome::GoOn;
    case UpdateVerdict::UpToDate:
        return UpdateFlowOutcome::GoOn;
    case UpdateVerdict::Offer:
        break;
    }
    if (platform::dialogs::AskYesNo(UpdateCaption(), UpdateOfferText(*info)) !=
        platform::dialogs::Answer::Yes)
    {
        return UpdateFlowOutcome::GoOn;
    }
    const platform::process::StartResult updater = StartUpdater(*info);
    if (!updater)
    {
        platform::dialogs::ShowCaptionedMessage(
            UpdateCaption(), updater.message + "\rThe launcher starts with the installed version.");
        return UpdateFlowOutcome::GoOn;
    }
    return UpdateFlowOutcome::UpdaterStarted;
}

} // namespace launcher
