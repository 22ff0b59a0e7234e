#pragma once

#include "levels/prince_options.h"
#include "levels/ui/value_combo.h"

#include "state/ui/activated_dialog.h"
#include "state/ui/choice_at_press.h"
#include "state/ui/kit_controls.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace levels {

struct SaveFields;

// The start-up options window of a Prince of Persia level-set game: graphics sets with previews,
// the level tweaks, cheat mode, save-file editing and, in the custom slot, the custom level files.
// Play presets DialogResult to "CANCEL", shows it modally and reads DialogResult, DialogValue1..3
// (dungeon, palace, character), CheatSettings, CustomLevelName, TweakOptions() and MirrorOptions.
class TfrmPrinceColor : public state::ActivatedDialog
{
    Q_OBJECT

public:
    // Create after the pack definition and the message table are loaded.
    explicit TfrmPrinceColor(QWidget* parent = nullptr);

    QTabWidget* tabGraphics;
    QWidget* tshDungeon;
    QWidget* tshPalace;
    QWidget* tshCharacter;
    QWidget* tshTweak;
    TKitListBox* lstDungeon;
    TKitListBox* lstPalace;
    TKitListBox* lstCharacter;
    QLabel* imgDungeon;
    QLabel* imgPalace;
    QLabel* imgCharacter;

    QCheckBox* chkDeco;
    QCheckBox* chkConfuser;
    QComboBox* cmbSpikes;
    QCheckBox* chkMirroring;
    QPushButton* btnMirroringOption;
    QCheckBox* chkKid;
    QCheckBox* chkGuard;
    QCheckBox* chkPotion;

    QTabWidget* tabModes;
    QWidget* tshCheats;
    QWidget* tshSaveFileEdit;
    QWidget* tshCustom;
    QWidget* tshMac;

    QCheckBox* chkCheatEnabled;
    QComboBox* cmbCheatLevel;
    QPlainTextEdit* memCheatKeys;

    TValueCombo* cmbMinutes; // editable: the text shown is the value
    TValueCombo* cmbSeconds;
    TValueCombo* cmbLevel;
    TValueCombo* cmbEnergy;
    QLabel* panSaveStatus;
    QPushButton* btnSaveUpdate;
    QPushButton* btnSaveDelete;
    QPlainTextEdit* memSaveHelp;

    QListWidget* fileCustomLevel;
    QLabel* panCustomPath;
    QPushButton* btnNewLevel;
    QPushButton* btnCopyLevel;
    QPushButton* btnRenamelevel;
    QPushButton* btnDeletelevel;
    QPushButton* btnCopyFrom;
    QPushButton* btnBrowse;
    QPushButton* btnOpenFolder;
    QPushButton* btnRunRS;
    QPushButton* btnRefreshFolder;

    QLabel* panMac;

    QPushButton* btnStartCheat;
    QPushButton* btnStopCheat;
    QLabel* panCheatStatus;
    QLabel* panGfxHint;
    QPushButton* btnGfxSet;
    QPushButton* btnRun;
    QPushButton* btnDefault;

    void FormCreate();
    void FormActivate() override;

    void LoadGfxSelection(int game_index);
    void SaveGfxSelection(int game_index);
    void LoadCheatModeFlag(int game_index);
    void SaveCheatModeFlag(int game_index);
    void LoadTweakOptions();
    void SaveTweakOptions();
    void LoadCustomLevelIndex();
    void SaveCustomLevelIndex();
    void CheckModGraphics();
    void UpdateModeTabs();
    void UpdateCheatControls();

    void GfxListClick(GfxList list);
    void btnGfxSetClick();
    void chkConfuserClick();
    void btnMirroringOptionClick();
    void btnStartCheatClick();
    void btnStopCheatClick();
    void btnRunClick();
    void btnDefaultClick();

    // Save File Edit tab.
    void RefreshSaveFileInfo();
    void ResetSaveFileFields();
    void btnSaveUpdateClick();
    void btnSaveDeleteClick();
    bool PrepareCustomSaveFile();

    // Custom Games Setup tab.
    void btnRefreshFolderClick();
    void btnNewLevelClick();
    void btnCopyLevelClick();
    void btnRenamelevelClick();
    void btnDeletelevelClick();
    void btnCopyFromClick();
    void btnBrowseClick();
    void btnOpenFolderClick();
    void btnRunRSClick();
    QString SelectedCustomLevel() const; // empty when none is selected

    void reject() override;

protected:
    void BuildControls() override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void BuildGraphicsTabs();
    void BuildTweakTab();
    void BuildModeTabs();
    void BuildCheatsTab();
    void BuildSaveTab();
    void BuildCustomTab();
    void ConnectHandlers();
    TKitListBox* ListOf(GfxList list) const;
    QLabel* PreviewOf(GfxList list) const;
    TGfxSelection ListSelection() const;
    // Where the focus goes as the window opens.
    QWidget* OpeningFocus() const;
    void ShowCheatState();
    void ShowSaveFields(const SaveFields& fields);
    void SelectCustomLevel(const QString& name);
    // The custom level Copy, Rename, Delete or Run RoomShaker acts on, as the user saw it when
    // pressing the button, selected again; empty when there is none or it is listed no more.
    QString TakeChosenLevel();
    // Copy (false) or Rename (true) of the selected custom level under a name the user types.
    void CopyOrRenameSelected(bool rename);
    void SetStatus(QLabel* panel, const QString& text, bool ok);

    state::ChoiceAtPress<QString>* m_chosen_level = nullptr;
};

} // namespace levels
