/*
 * A dialog with one tab for each of levels 4, 8 and 12, each holding a Disable / Enable pair that
 * decides what TTweak::MirrorLevel does on that level. A value of 0 skips mirroring the level, and
 * 1 mirrors it and runs its FixMirroredLevel step. Each activation reloads the saved choices and
 * ticks one button of every pair. OK reads the pairs back as 0 or 1, saves them and accepts, while
 * Cancel only rejects.
 */
#include "levels/ui/frm_options_for_level_mirroring.h"

#include "platform/ui/guard.h"
#include "state/settings_files.h"
#include "state/shared_state.h"
#include "state/ui/dialog_frame.h"
#include "state/ui/keyboard_focus.h"
#include "state/ui/widget_factory.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace levels {

namespace {

// One page: a group with the Disable / Enable pair and the lines that explain the fix.
QWidget* MakeLevelPage(QWidget* parent, int level, const QString& group_title,
                       const QStringList& lines, QRadioButton*& disable, QRadioButton*& enable)
{
    auto* page = new QWidget(parent);
    auto* group = new QGroupBox(group_title, page);
    const QString number = QString::number(level);
    disable = new QRadioButton(" Disable 'Level Mirroring' in Level " + number, group);
    // The names follow the level: level 4 gives radLevel4Disable and radLevel4Enable1, matching
    // the member fields the two buttons are stored in.
    disable->setObjectName("radLevel" + number + "Disable");
    enable = new QRadioButton(
        " Enable 'Level Mirroring' in Level " + number + " with Some Gameplay Change", group);
    enable->setObjectName("radLevel" + number + "Enable1");
    // A separate button group per page keeps the two choices exclusive within one level only, so
    // the pages never affect each other.
    auto* buttons = new QButtonGroup(page);
    buttons->addButton(disable);
    buttons->addButton(enable);

    auto* group_layout = new QVBoxLayout(group);
    group_layout->addWidget(disable);
    group_layout->addWidget(enable);
    for (const QString& line : lines)
    {
        auto* label = new QLabel(line, group);
        // Plain text, so the bracketed tile lists are shown exactly as typed.
        label->setTextFormat(Qt::PlainText);
        group_layout->addWidget(label);
    }
    group_layout->addStretch();
    auto* layout = new QVBoxLayout(page);
    // Narrow page margins: the longest radio caption needs the width of the fixed window.
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(group);
    return page;
}

} // namespace

TfrmOptionsForLevelMirroring::TfrmOptionsForLevelMirroring(QWidget* parent)
    : state::ActivatedDialog(parent)
{
    setObjectName("frmOptionsForLevelMirroring");
    setWindowTitle("Options for Level Mirroring");
}

void TfrmOptionsForLevelMirroring::BuildControls()
{
    pgcLevels = new QTabWidget(this);
    // These captions count tiles from 1: Tile4,6 and Tile14,15,16 are indices 3,5 and 13,14,15 in
    // room 4 of TTweak::FixMirroredLevel4.
    pgcLevels->addTab(MakeLevelPage(pgcLevels, 4, " Magical Mirror ",
                                    {"- Remove All Mirrors in Level 4 ",
                                     "- Make Passage around the Magical Mirror in Room 4",
                                     "  ( Empty:[Tile4,6], Floor:[Tile14,15,16] )"},
                                    radLevel4Disable, radLevel4Enable1),
                      "Level 4");
    pgcLevels->addTab(MakeLevelPage(pgcLevels, 8, " Mouse ",
                                    {"- Change Mouse-Triggered-Gates to Wide-Opened-Chompers",
                                     "  ( Just IGNORE Mouse. It is useless. )"},
                                    radLevel8Disable, radLevel8Enable1),
                      "Level 8");
    // Counted from 1 again: Room2,Tile3~10 is room 2, tiles 2..9 of FixMirroredLevel12, and
    // Room13,Tile1~4 is tiles 0..3.
    pgcLevels->addTab(MakeLevelPage(pgcLevels, 12, " Shadow and Hidden Floors ",
                                    {"- Change Hidden Floors to Normal Floors on ",
                                     "  [Room2,Tile3~10] and [Room13,Tile1~4]",
                                     "  ( Just IGNORE Shadow. It is useless. )"},
                                    radLevel12Disable, radLevel12Enable1),
                      "Level 12");

    btnRun = state::MakeButton(this, "btnRun", "OK");
    btnCancel = state::MakeButton(this, "btnCancel", "Cancel");
    state::LayOutAboveButtons(this, pgcLevels, {btnRun, btnCancel});

    state::SetFixedCentred(this, 480, 280);

    connect(btnRun, &QPushButton::clicked, this,
            platform::GuardedSlot(this, &TfrmOptionsForLevelMirroring::btnRunClick));
    connect(btnCancel, &QPushButton::clicked, this,
            platform::GuardedSlot(this, &TfrmOptionsForLevelMirroring::btnCancelClick));
}

void TfrmOptionsForLevelMirroring::FormActivate()
{
    // Loaded on every activation, so the pages show what was last saved, not a choice left behind
    // by an earlier Cancel.
    state::LoadMirrorOptions();
    const state::TMirrorOptions& options = state::shared().MirrorOptions;
    (options.Level4 != 0 ? radLevel4Enable1 : radLevel4Disable)->setChecked(true);
    (options.Level8 != 0 ? radLevel8Enable1 : radLevel8Disable)->setChecked(true);
    (options.Level12 != 0 ? radLevel12Enable1 : radLevel12Disable)->setChecked(true);
    // On the tab bar, where the arrows go from level to level and change no choice.
    state::GiveKeyboardFocus(pgcLevels->tabBar());
}

void TfrmOptionsForLevelMirroring::btnRunClick()
{
    state::TMirrorOptions& options = state::shared().MirrorOptions;
    // Any nonzero value loaded in FormActivate shows as Enable, so OK stores it back as 1 even if
    // it was another number.
    options.Level4 = radLevel4Disable->isChecked() ? 0 : 1;
    options.Level8 = radLevel8Disable->isChecked() ? 0 : 1;
    options.Level12 = radLevel12Disable->isChecked() ? 0 : 1;
    // Saved before accept, so the caller finds the file and the shared options already updated.
    state::SaveMirrorOptions();
    accept();
}

void TfrmOptionsForLevelMirroring::btnCancelClick()
{
    reject();
}

} // namespace levels
