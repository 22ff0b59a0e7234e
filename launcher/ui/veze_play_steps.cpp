#include "launcher/ui/veze_play_steps.h"

#include "launcher/ui/frm_veze_process.h"
#include "launcher/ui/frm_wait.h"
#include "launcher/ui/show_modeless.h"
#include "launcher/veze_preparation.h"
#include "state/pack_title.h"
#include "state/shared_state.h"

#include <QGuiApplication>
#include <QLabel>
#include <QProgressBar>

#include <memory>

namespace launcher {

namespace {

// The hourglass for the time of the copy, reset on every exit path.
class WaitCursor
{
public:
    WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

// Hides a modeless form when the step ends, however it ends.
class HideOnExit
{
public:
    explicit HideOnExit(QWidget* form) : m_form(form) {}
    ~HideOnExit()
    {
        if (m_form)
            m_form->hide();
    }
    HideOnExit(const HideOnExit&) = delete;
    HideOnExit& operator=(const HideOnExit&) = delete;

private:
    QWidget* m_form;
};

} // namespace

void CopyVezeCustomSets(QWidget* main_window, TfrmVEZEProcess* progress)
{
    const state::SharedState& state = state::shared();
    const bool light_edition = state::TitleHas(u"Light Edition");
    const TVezeCopyPlan plan =
        MakeVezeCopyPlan(state.LauncherDir, VezeGameDir(state), state.VezeOptions, light_edition);

    std::unique_ptr<TfrmVEZEProcess> own_progress;
    if (!progress)
    {
        own_progress = std::make_unique<TfrmVEZEProcess>(main_window);
        progress = own_progress.get();
    }

    if (main_window)
        main_window->repaint();
    {
        WaitCursor cursor;
        HideOnExit hide(light_edition ? nullptr : progress);
        progress->barProcess->setValue(0);
        if (!light_edition)
            ShowModeless(progress);
        RunVezeCopyPlan(
            plan,
            [progress](const QString& info) {
                progress->lblInfo->setText(info);
                RepaintNow(progress);
            },
            [progress](int bar) {
                progress->barProcess->setValue(bar);
                RepaintNow(progress);
            });
        CopyBackPair() = plan.CopyBack;
    }
    if (main_window)
        main_window->repaint();
}

void CopyBackTeamSet(TfrmWait* wait)
{
    std::unique_ptr<TfrmWait> own_wait;
    if (!wait)
    {
        own_wait = std::make_unique<TfrmWait>();
        wait = own_wait.get();
    }
    // The same form serves the update check, which shows another text.
    wait->Label1->setText("Gameplay data is being saved...");
    HideOnExit hide(wait);
    ShowModeless(wait);
    SyncCopyBackPair(CopyBackPair());
}

} // namespace launcher
