/*
 * Runs the VEZE start-up dialog, which has five tab pages: the team, graphics, sound and tactics
 * lists, the keyboard and joystick instructions, and buttons for the SWPE and DB Finder tools.
 * BuildControls creates the widgets and connects the buttons and lstTeam through GuardedSlot.
 * FormActivate then fills the lists, reads the option file and selects the stored rows with
 * signals blocked. Okay copies each list's row and the VEZE++ check into the shared VezeOptions,
 * saves them and answers "OK". Cancel, Esc and the close button answer "CANCEL". The row texts are
 * built once into function-local statics and reused on every showing.
 */
#include "launcher/ui/frm_veze_option.h"

#include "launcher/joystick_probe.h"
#include "launcher/ui/frm_tactics.h"
#include "launcher/veze_preparation.h"
#include "launcher/veze_set_rows.h"
#include "platform/current_dir_guard.h"
#include "platform/display_path.h"
#include "platform/errors.h"
#include "platform/fs.h"
#include "platform/process.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/guard.h"
#include "state/file_routines.h"
#include "state/list_index.h"
#include "state/messages.h"
#include "state/pack_title.h"
#include "state/settings_files.h"
#include "state/shared_state.h"
#include "state/ui/dialog_frame.h"
#include "state/ui/keyboard_focus.h"
#include "state/ui/list_choice.h"
#include "state/ui/widget_factory.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

#include <cstddef>

namespace launcher {

namespace {

// Clearing and refilling a list can change its current row, so signals are blocked. Without the
// blocker, refilling lstTeam would run lstTeamClick against a half-filled list.
void Fill(QListWidget* list, const QStringList& rows)
{
    const QSignalBlocker blocker(list);
    list->clear();
    list->addItems(rows);
}

// A stored index outside the list (a Light Edition, a hand-edited file) selects the first row.
void SelectStored(QListWidget* list, int index)
{
    // Blocked so that selecting the stored row fires no lstTeamClick, which FormActivate calls
    // once itself after all rows are set. Example: a stored TeamSet of 7 on the one-row Light
    // Edition list selects row 0.
    const QSignalBlocker blocker(list);
    list->setCurrentRow(state::IndexInRangeOr(index, list->count(), 0));
}

// A list with no current row (-1) reports row 0, so the option file never receives a negative
// index.
int SelectedRow(const QListWidget* list)
{
    return list->currentRow() < 0 ? 0 : list->currentRow();
}

// Turns a fixed array of UTF-8 C strings into a QStringList. N is deduced from the array, so the
// row count always follows the table's length.
template <std::size_t N> QStringList RowTexts(const char* const (&rows)[N])
{
    QStringList texts;
    for (const char* row : rows)
        texts << QString::fromUtf8(row);
    return texts;
}

} // namespace

const QStringList& TfrmVEZEOption::TeamRows()
{
    // Built on the first call and kept for the rest of the run; every showing refills lstTeam from
    // this same list.
    static const QStringList rows = RowTexts(launcher::kVezeTeamRows);
    return rows;
}

const QStringList& TfrmVEZEOption::GfxRows()
{
    static const QStringList rows = RowTexts(launcher::kVezeGfxRows);
    return rows;
}

const QStringList& TfrmVEZEOption::SoundRows()
{
    static const QStringList rows = RowTexts(launcher::kVezeSoundRows);
    return rows;
}

const QStringList& TfrmVEZEOption::TacticsRows()
{
    // Row 0 is the original tactics and row 1 is the new set. The stored Tactics option is this
    // row index.
    static const QStringList rows = {"Original Computer Tactics", NewTacticsTitle()};
    return rows;
}

const QStringList& TfrmVEZEOption::MemoLines()
{
    static const QStringList lines = {
        "* Keyboard instruction",
        "Fire button: Left Ctrl or Right Ctrl",
        "",
        "* Joystick instruction",
        "Step 1. Change CPU Cycles from max to 10000.",
        "Step 2. Turn on VEZE++ option.",
        "Step 3. Just calibrate your joystick in VEZE++ menu ",
        "in game.",
    };
    return lines;
}

QString& TfrmVEZEOption::JoystickInputDir()
{
    // Handed out by non-const reference so its value can be replaced. FormActivate reads it on
    // every showing.
    static QString dir = "/dev/input";
    return dir;
}

// Sets only the name and title; the widgets are made in BuildControls.
TfrmVEZEOption::TfrmVEZEOption(QWidget* parent) : state::ActivatedDialog(parent)
{
    setObjectName("frmVEZEOption");
    setWindowTitle("Start-up Option & Instruction");
}

void TfrmVEZEOption::BuildControls()
{
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName("PageControl1");

    // Each page gets its widgets and a vertical layout. The lists start empty and are filled by
    // FormActivate.
    QWidget* team_page = state::MakePage(PageControl1, nullptr, "Team DB");
    lstTeam = state::MakeListBox(team_page, "lstTeam", {});
    lblTeamInfo = state::MakeLabel(team_page, "lblTeamInfo", QString());
    auto* team_layout = new QVBoxLayout(team_page);
    team_layout->addWidget(lstTeam);
    team_layout->addWidget(lblTeamInfo);

    QWidget* gfx_page = state::MakePage(PageControl1, nullptr, "Graphics");
    lstGfx = state::MakeListBox(gfx_page, "lstGfx", {});
    (new QVBoxLayout(gfx_page))->addWidget(lstGfx);

    QWidget* sound_page = state::MakePage(PageControl1, nullptr, "Sound");
    lstSound = state::MakeListBox(sound_page, "lstSound", {});
    (new QVBoxLayout(sound_page))->addWidget(lstSound);

    QWidget* keys_page = state::MakePage(PageControl1, nullptr, "Keyboard/Joystick");
    Memo1 = state::MakeMemo(keys_page, "Memo1", MemoLines());
    lblJoy = state::MakeLabel(keys_page, "lblJoy",
                              "Joystick detected. Click 'Joystick Tab' for the calibration.");
    // Stays hidden until FormActivate finds joystick 0.
    lblJoy->hide();
    btnSWPE = state::MakeButton(keys_page, "btnSWPE", "SWPE");
    auto* keys_layout = new QVBoxLayout(keys_page);
    keys_layout->addWidget(Memo1);
    keys_layout->addWidget(lblJoy);
    keys_layout->addWidget(btnSWPE, 0, Qt::AlignLeft);

    QWidget* tactics_page = state::MakePage(PageControl1, nullptr, "Tactics");
    lstTactics = state::MakeListBox(tactics_page, "lstTactics", {});
    chkPlusPlus = state::MakeCheck(tactics_page, "chkPlusPlus", "VEZE++ Patch", false);
    btnViewTactics = state::MakeButton(tactics_page, "btnViewTactics", "View Tactics");
    btnDBFinder = state::MakeButton(tactics_page, "btnDBFinder", "DB Finder");
    auto* tactics_buttons = new QHBoxLayout;
    tactics_buttons->addWidget(chkPlusPlus);
    tactics_buttons->addStretch();
    tactics_buttons->addWidget(btnViewTactics);
    tactics_buttons->addWidget(btnDBFinder);
    auto* tactics_layout = new QVBoxLayout(tactics_page);
    tactics_layout->addWidget(lstTactics);
    tactics_layout->addLayout(tactics_buttons);

    btnRun = state::MakeButton(this, "btnRun", "Okay");
    btnDefault = state::MakeButton(this, "btnDefault", "Cancel");
    // Okay and Cancel are laid out below the whole tab control, so they are reachable from every
    // page.
    state::LayOutAboveButtons(this, PageControl1, {btnRun, btnDefault});
    resize(480, 420);

    connect(btnRun, &QPushButton::clicked, this,
            platform::GuardedSlot(this, &TfrmVEZEOption::btnRunClick));
    connect(btnDefault, &QPushButton::clicked, this,
            platform::GuardedSlot(this, &TfrmVEZEOption::btnDefaultClick));
    connect(btnViewTactics, &QPushButton::clicked, this,
            platform::GuardedSlot(this, &TfrmVEZEOption::btnViewTacticsClick));
    connect(btnSWPE, &QPushButton::clicked, this,
            platform::GuardedSlot(this, &TfrmVEZEOption::btnSWPEClick));
    connect(btnDBFinder, &QPushButton::clicked, this,
            platform::GuardedSlot(this, &TfrmVEZEOption::btnDBFinderClick));
    // Only lstTeam's row change is connected, because only the team choice updates a label. The
    // other lists are read when Okay is clicked.
    connect(lstTeam, &QListWidget::currentRowChanged, this,
            platform::GuardedSlot(this, &TfrmVEZEOption::lstTeamClick));
    // Okay stores each list's current row: no key or Ctrl+click leaves it without its highlight.
    for (QListWidget* list : {lstTeam, lstGfx, lstSound, lstTactics})
        state::KeepCurrentRowSelected(list);
}

void TfrmVEZEOption::FormActivate()
{
    // A Light Edition gets one "Original" row in each of the team, graphics and sound lists, while
    // the tactics list always gets both rows. A full-edition index above 0 then falls back to row
    // 0 in SelectStored.
    if (state::TitleHas(u"Light Edition"))
    {
        Fill(lstTeam, {"Original"});
        Fill(lstGfx, {"Original"});
        Fill(lstSound, {"Original"});
    }
    else
    {
        Fill(lstTeam, TeamRows());
        Fill(lstGfx, GfxRows());
        Fill(lstSound, SoundRows());
    }
    Fill(lstTactics, TacticsRows());

    // The probe runs on every showing, so a joystick plugged in between two Plays is noticed.
    lblJoy->setVisible(JoystickPresent(0, JoystickInputDir()));

    // The lists are filled before the options are read and selected, because SelectStored clamps
    // each stored index against the list's row count.
    state::LoadVezeOptions();
    const state::TVezeOptions& options = state::shared().VezeOptions;
    SelectStored(lstTeam, options.TeamSet);
    SelectStored(lstGfx, options.GfxSet);
    SelectStored(lstSound, options.SoundSet);
    SelectStored(lstTactics, options.Tactics);
    // Any non-zero stored PlusPlus checks the box; Okay writes back only 0 or 1.
    chkPlusPlus->setChecked(options.PlusPlus != 0);
    // Called directly because the selections above ran with signals blocked. It sets the info line
    // for the stored team row.
    lstTeamClick();
    // On the first page's choices: the next key moves within the list the user sees.
    state::GiveKeyboardFocus(lstTeam);
}

void TfrmVEZEOption::lstTeamClick()
{
    const state::SharedState& state = state::shared();
    // Rows 2, 4 and 6 share one message, row 3 gets a second and row 5 a third. Rows 0 and 1, -1
    // and any row above 6 clear the label. Example: row 4 shows Msg[kCommentaryNotOkCareerOk].
    switch (lstTeam->currentRow())
    {
    case 2:
    case 4:
    case 6:
        lblTeamInfo->setText(state.Msg[state::kCommentaryNotOkCareerOk]);
        break;
    case 3:
        lblTeamInfo->setText(state.Msg[state::kCommentaryOkCareerNotOk]);
        break;
    case 5:
        lblTeamInfo->setText(state.Msg[state::kCommentaryOkCareerUnknown]);
        break;
    default:
        lblTeamInfo->clear();
        break;
    }
}

void TfrmVEZEOption::btnRunClick()
{
    state::SharedState& state = state::shared();
    // ShowVezeOptions in play_dialogs.cpp reads this value after exec returns, so it must be set
    // before accept.
    state.DialogResult = "OK";
    state.VezeOptions.TeamSet = SelectedRow(lstTeam);
    state.VezeOptions.GfxSet = SelectedRow(lstGfx);
    state.VezeOptions.SoundSet = SelectedRow(lstSound);
    state.VezeOptions.Tactics = SelectedRow(lstTactics);
    state.VezeOptions.PlusPlus = chkPlusPlus->isChecked() ? 1 : 0;
    // Saved before accept, so the file already holds the choices when the caller's exec returns.
    state::SaveVezeOptions();
    accept();
}

void TfrmVEZEOption::btnDefaultClick()
{
    state::shared().DialogResult = "CANCEL";
    // Calls the base class directly, because the overridden reject would only set the same result
    // a second time.
    QDialog::reject();
}

void TfrmVEZEOption::reject()
{
    // The frame's close button and Esc cancel like the Cancel button.
    state::shared().DialogResult = "CANCEL";
    QDialog::reject();
}

void TfrmVEZEOption::btnViewTacticsClick()
{
    // A modal viewer made on the stack and destroyed when exec returns; this dialog stays open
    // underneath it.
    TfrmTactics viewer(this);
    viewer.exec();
}

void TfrmVEZEOption::btnSWPEClick()
{
    // The game folder is joined directly with the file name, so it must end in a separator.
    const QString game_dir = VezeGameDir(state::shared());
    const QString program = game_dir + "swpe.exe";
    // The hint is for a tool that will run: one that cannot is told instead.
    const platform::process::ProgramLookup lookup = platform::process::LookUpProgram(program);
    // With no runnable program, the lookup's message is shown and there is neither a hint nor a
    // folder change.
    if (!lookup.program)
    {
        platform::dialogs::ShowMessage(lookup.message);
        return;
    }
    platform::dialogs::ShowMessage("Press F9 to view highlights and replays when running SWPE.");
    // Back to exactly the folder that was current, whatever it was.
    const platform::fs::CurrentDirGuard back;
    // The guard is made before the change, so the previous folder comes back even when the throw
    // below leaves the function.
    if (!platform::fs::SetCurrentDir(game_dir))
        throw platform::EInOutError("Cannot change to the folder " +
                                    platform::fs::DisplayPath(game_dir) + ".");
    // Blocks until SWPE exits. A start failure only shows its message, and the guard still
    // restores the folder afterwards.
    const platform::process::RunResult run = state::RunAndWait(program, "", 1);
    if (!run.started)
        platform::dialogs::ShowMessage(run.message);
}

void TfrmVEZEOption::btnDBFinderClick()
{
    const state::SharedState& state = state::shared();
    // RootDir must end in a separator for this join. The folder ends in a backslash so the program
    // name can be appended directly.
    const QString folder = state.RootDir + "veze_db_finder\\";
    // A missing folder is reported like any failed folder change, and nothing is opened.
    if (!platform::fs::SetCurrentDir(folder))
        throw platform::EInOutError("Cannot change to the folder " +
                                    platform::fs::DisplayPath(folder) + ".");
    // Opened while the tool's folder is current. The launcher folder is set back before any
    // message, whatever the outcome.
    const platform::Result opened = state::ShellOpen(folder + "veze_db_finder.exe");
    platform::fs::SetCurrentDir(state.LauncherDir);
    if (!opened.Ok)
        platform::dialogs::ShowMessage(opened.Message);
}

} // namespace launcher
