#include "levels/custom_levels.h"
#include "levels/save_editing.h"
#include "levels/tweak_options.h"
#include "levels/ui/frm_options_for_level_mirroring.h"
#include "levels/ui/frm_prince_color.h"
#include "platform/fs.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/guard.h"
#include "platform/ui/picture_view.h"
#include "state/list_index.h"
#include "state/messages.h"
#include "state/settings_files.h"
#include "state/shared_state.h"
#include "state/ui/dialog_frame.h"
#include "state/ui/enter_key.h"
#include "state/ui/keyboard_focus.h"
#include "state/ui/window_registry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>

namespace levels {

namespace {

// Pack paths are kept with "\" and in the design's letter case; the caption shows the folder as
// it is spelled on disk ("custom", where the design says "Custom").
QString CustomPathCaption()
{
    const state::SharedState& state = state::shared();
    return platform::fs::Resolve(state.PackDir + state.Msg[state::kCustom]);
}

} // namespace

void TfrmPrinceColor::FormCreate()
{
    panCustomPath->setText(CustomPathCaption());
    btnRefreshFolderClick();
    LoadTweakOptions();
}

void TfrmPrinceColor::FormActivate()
{
    state::SharedState& state = state::shared();
    activateWindow();

    const bool custom_slot = state.GameIndex == state.LIni.GameCount - 1;
    tabModes->setTabVisible(tabModes->indexOf(tshCustom), custom_slot);
    tabModes->setCurrentWidget(custom_slot ? tshCustom : tshCheats);
    UpdateModeTabs();

    const QString game_name = state::EntryOrEmpty(state.LIni.GameName, state.GameIndex);
    setWindowTitle(state.Msg[state::kStartUpOptionFor] + " '" + game_name + "'");
    // The pack folder may have been read after creation; the caption follows it.
    panCustomPath->setText(CustomPathCaption());

    LoadGfxSelection(state.GameIndex);
    GfxListClick(GfxList::Dungeon);
    GfxListClick(GfxList::Palace);
    GfxListClick(GfxList::Character);

    btnRefreshFolderClick();
    RefreshSaveFileInfo();

    LoadCheatModeFlag(state.GameIndex);
    ShowCheatState();
    UpdateCheatControls();
    state::GiveKeyboardFocus(OpeningFocus());
}

QWidget* TfrmPrinceColor::OpeningFocus() const
{
    // The graphics sets the upper pages show: Enter plays there as on the window itself, and the
    // keys move among the sets the user sees. A page without a list (Tweak, the only one in Mac
    // mode) leaves the focus on the tab bar, where the keys turn pages and change no choice. The
    // window itself, with the focus, draws nothing: the next key would act unseen.
    const QWidget* page = tabGraphics->currentWidget();
    for (const GfxList list : {GfxList::Dungeon, GfxList::Palace, GfxList::Character})
    {
        if (ListOf(list)->parentWidget() == page)
            return ListOf(list);
    }
    return tabGraphics->tabBar();
}

void TfrmPrinceColor::LoadGfxSelection(int game_index)
{
    TGfxSelection& selection = princeOptions().GfxSelection;
    selection = ReadGfxSelection(game_index);
    lstDungeon->SetItemIndex(selection.DungeonSet);
    lstPalace->SetItemIndex(selection.PalaceSet);
    lstCharacter->SetItemIndex(selection.CharacterSet);
}

void TfrmPrinceColor::SaveGfxSelection(int game_index)
{
    WriteGfxSelection(game_index, princeOptions().GfxSelection);
}

void TfrmPrinceColor::LoadCheatModeFlag(int game_index)
{
    state::shared().CheatModeActive = ReadCheatModeFlag(game_index);
}

void TfrmPrinceColor::SaveCheatModeFlag(int game_index)
{
    WriteCheatModeFlag(game_index, state::shared().CheatModeActive);
}

void TfrmPrinceColor::LoadTweakOptions()
{
    ReadTweakOptionsFile();
    const TTweakOptions& options = TweakOptions();
    chkDeco->setChecked(options.Deco != 0);
    chkConfuser->setChecked(options.Confuser != 0);
    cmbSpikes->setCurrentIndex(options.Spikes == 1 ? 1 : 0);
    chkMirroring->setChecked(options.Mirroring != 0);
    chkKid->setChecked(options.Kid != 0);
    chkGuard->setChecked(options.Guard != 0);
    chkPotion->setChecked(options.Potion != 0);
    cmbSpikes->setEnabled(options.Confuser == 1);
}

void TfrmPrinceColor::SaveTweakOptions()
{
    TTweakOptions& options = TweakOptions();
    options.Deco = chkDeco->isChecked() ? 1 : 0;
    options.Confuser = chkConfuser->isChecked() ? 1 : 0;
    options.Spikes = cmbSpikes->currentIndex();
    options.Mirroring = chkMirroring->isChecked() ? 1 : 0;
    options.Kid = chkKid->isChecked() ? 1 : 0;
    options.Guard = chkGuard->isChecked() ? 1 : 0;
    options.Potion = chkPotion->isChecked() ? 1 : 0;
    WriteTweakOptionsFile();
}

void TfrmPrinceColor::LoadCustomLevelIndex()
{
    int& index = princeOptions().CustomLevelIndex;
    index = ReadCustomLevelIndex();
    if (index < 0)
        return;
    index = state::IndexInRangeOr(index, fileCustomLevel->count(), 0);
    fileCustomLevel->setCurrentRow(index);
}

void TfrmPrinceColor::SaveCustomLevelIndex()
{
    princeOptions().CustomLevelIndex = fileCustomLevel->currentRow();
    WriteCustomLevelIndex(princeOptions().CustomLevelIndex);
}

TGfxSelection TfrmPrinceColor::ListSelection() const
{
    return {lstDungeon->ItemIndex(), lstPalace->ItemIndex(), lstCharacter->ItemIndex()};
}

void TfrmPrinceColor::CheckModGraphics()
{
    const ModGraphicsHint hint =
        levels::CheckModGraphics(state::shared().GameIndex + 1, ListSelection());
    panGfxHint->setText(hint.message != 0 ? state::shared().Msg[hint.message] : QString());
    btnGfxSet->setVisible(hint.show_yes);
}

void TfrmPrinceColor::UpdateModeTabs()
{
    const state::TLauncherSettings& settings = state::shared().Settings;
    const ModeTabs tabs = ModeTabsFor(settings.EnvironmentIndex, settings.GraphicsCard);
    tabGraphics->setTabVisible(tabGraphics->indexOf(tshDungeon), tabs.graphics);
    tabGraphics->setTabVisible(tabGraphics->indexOf(tshPalace), tabs.graphics);
    tabGraphics->setTabVisible(tabGraphics->indexOf(tshCharacter), tabs.graphics);
    tabModes->setTabVisible(tabModes->indexOf(tshCheats), tabs.cheats);
    tabModes->setTabVisible(tabModes->indexOf(tshSaveFileEdit), tabs.save_edit);
    tabModes->setTabVisible(tabModes->indexOf(tshMac), tabs.mac);
    if (tabs.mac_active)
        tabModes->setCurrentWidget(tshMac);
}

void TfrmPrinceColor::UpdateCheatControls()
{
    const bool active = state::shared().CheatModeActive != 0;
    const bool has_save = !state::shared().SaveFilePath.isEmpty();
    chkCheatEnabled->setEnabled(active);
    cmbCheatLevel->setEnabled(active);
    for (QComboBox* combo : {cmbMinutes, cmbSeconds, cmbLevel, cmbEnergy})
        combo->setEnabled(active);
    btnSaveUpdate->setEnabled(active && has_save);
    btnSaveDelete->setEnabled(active && has_save);
}

void TfrmPrinceColor::ShowCheatState()
{
    const bool active = state::shared().CheatModeActive != 0;
    SetStatus(panCheatStatus,
              state::shared()
                  .Msg[active ? state::kHallOfFameCannotBeUpdated : state::kHallOfFameCanBeUpdated],
              !active);
    QPushButton* now_on = active ? btnStopCheat : btnStartCheat;
    QPushButton* now_off = active ? btnStartCheat : btnStopCheat;
    // A focused button that is disabled hands the focus on to the next control, which is Play:
    // another Space would start the game. The focus goes to the other button of the pair, which
    // only asks, and is drawn there.
    const bool had_focus = now_off->hasFocus();
    now_on->setEnabled(true);
    // Drawn as a focus moved by the keyboard is, also after a click on the first button.
    if (had_focus)
        state::GiveKeyboardFocus(now_on);
    now_off->setEnabled(false);
}

void TfrmPrinceColor::SetStatus(QLabel* panel, const QString& text, bool ok)
{
    panel->setText(text);
    QPalette palette = panel->palette();
    palette.setColor(QPalette::WindowText, ok ? Qt::blue : Qt::red);
    panel->setPalette(palette);
}

void TfrmPrinceColor::GfxListClick(GfxList list)
{
    const int row = ListOf(list)->ItemIndex();
    if (row < 0)
        return;
    platform::picture::ShowFile(PreviewOf(list), PreviewPicturePath(list, row));
    CheckModGraphics();
}

void TfrmPrinceColor::btnGfxSetClick()
{
    const TGfxSelection applied = ApplyModGraphics(state::shared().GameIndex + 1, ListSelection());
    lstDungeon->SetItemIndex(
        state::IndexInRangeOr(applied.DungeonSet, lstDungeon->Items()->Count(), 0));
    lstPalace->SetItemIndex(
        state::IndexInRangeOr(applied.PalaceSet, lstPalace->Items()->Count(), 0));
    lstCharacter->SetItemIndex(
        state::IndexInRangeOr(applied.CharacterSet, lstCharacter->Items()->Count(), 0));
    GfxListClick(GfxList::Dungeon);
    GfxListClick(GfxList::Palace);
    GfxListClick(GfxList::Character);
    CheckModGraphics();
}

void TfrmPrinceColor::chkConfuserClick()
{
    cmbSpikes->setEnabled(chkConfuser->isChecked());
}

void TfrmPrinceColor::btnMirroringOptionClick()
{
    state::windows().frmOptionsForLevelMirroring->exec();
}

void TfrmPrinceColor::btnStartCheatClick()
{
    const state::SharedState& state = state::shared();
    if (platform::dialogs::AskYesNo(state.Msg[state::kCheatModeControl],
                                    state.Msg[state::kStartCheatModeQuestion] + "\r" +
                                        state.Msg[state::kHallOfFameCannotBeUpdated]) !=
        platform::dialogs::Answer::Yes)
        return;
    state::shared().CheatModeActive = 1;
    ShowCheatState();
    UpdateCheatControls();
}

void TfrmPrinceColor::btnStopCheatClick()
{
    const state::SharedState& state = state::shared();
    if (platform::dialogs::AskYesNo(state.Msg[state::kCheatModeControl],
                                    state.Msg[state::kStopCheatModeQuestion] + "\r" +
                                        state.Msg[state::kHallOfFameCanBeUpdated] + "\r\r" +
                                        state.Msg[state::kCheatModePenalty]) !=
        platform::dialogs::Answer::Yes)
        return;
    state::shared().CheatModeActive = 0;
    ShowCheatState();
    UpdateCheatControls();
    // The penalty: the save made while cheating goes. With no save chosen there is nothing to
    // delete.
    if (!state::shared().SaveFilePath.isEmpty())
        platform::fs::DeleteFile(state::shared().SaveFilePath);
    ResetSaveFileFields();
    RefreshSaveFileInfo();
}

void TfrmPrinceColor::btnRunClick()
{
    state::SharedState& state = state::shared();
    SaveCustomLevelIndex();
    SaveTweakOptions();
    princeOptions().GfxSelection = ListSelection();
    SaveGfxSelection(state.GameIndex);

    // The custom slot needs a level file before the window may answer "OK".
    if (state::IsCustomSlot(state.GameIndex))
    {
        const QString name = SelectedCustomLevel();
        if (name.isEmpty())
        {
            state.CustomLevelName.clear();
            platform::dialogs::ShowMessage(state.Msg[state::kInvalidCustomLevelData]);
            return;
        }
        state.CustomLevelName = name;
    }

    state.DialogResult = "OK";
    state.DialogValue1 = princeOptions().GfxSelection.DungeonSet;
    state.DialogValue2 = princeOptions().GfxSelection.PalaceSet;
    state.DialogValue3 = princeOptions().GfxSelection.CharacterSet;
    state.CheatSettings.Enabled = chkCheatEnabled->isChecked() ? 1 : 0;
    state.CheatSettings.Level = cmbCheatLevel->currentIndex();

    state::LoadMirrorOptions();
    const bool save_ready = PrepareCustomSaveFile();
    const QString save_error = platform::fs::LastError();
    SaveCheatModeFlag(state.GameIndex);
    if (!save_ready)
    {
        // The level would start from another level's save; the run does not go ahead.
        state.DialogResult = "CANCEL";
        platform::dialogs::ShowMessage(platform::fs::WithReason(
            "The save file of '" + state.CustomLevelName + "' could not be prepared.", save_error));
        return;
    }
    accept();
}

void TfrmPrinceColor::btnDefaultClick()
{
    state::SharedState& state = state::shared();
    // Choices are kept on disk even when the run is cancelled. A file that cannot be written is
    // reported, and the window closes all the same.
    platform::Guarded([this] {
        SaveCustomLevelIndex();
        SaveTweakOptions();
    });
    state.DialogResult = "CANCEL";
    platform::Guarded([this] {
        princeOptions().GfxSelection = ListSelection();
        SaveGfxSelection(state::shared().GameIndex);
        SaveCheatModeFlag(state::shared().GameIndex);
    });
    QDialog::reject();
}

void TfrmPrinceColor::reject()
{
    // Esc and the close box take the Cancel path.
    if (state::shared().DialogResult != "OK")
    {
        btnDefaultClick();
        return;
    }
    QDialog::reject();
}

void TfrmPrinceColor::keyPressEvent(QKeyEvent* event)
{
    if (state::IsEnterKeyPress(event))
    {
        // Enter on the window itself plays; Enter in a control does what the control does.
        if (focusWidget() == nullptr || focusWidget() == this)
            platform::Guarded([this] { btnRunClick(); });
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace levels
