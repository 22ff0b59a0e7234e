/*
 * Builds and runs the Amiga options dialog. The installer link label is made at construction; the
 * game type, the four list pages and the buttons come with the first showing. FormActivate loads
 * the controls from AmigaOptions, shows the right tabs and turns the lists on only for single
 * play. Okay writes the game type and three list rows back to AmigaOptions and sets
 * AmigaConfirmed; Cancel rejects and writes nothing. The tactics button opens the tactics viewer
 * on top, and the link label asks before opening the installer's shortcut.
 */
#include "launcher/ui/frm_amiga.h"

#include "launcher/amiga_options.h"
#include "launcher/info_documents.h"
#include "launcher/ui/frm_tactics.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/guard.h"
#include "state/list_index.h"
#include "state/shared_state.h"
#include "state/ui/hand_cursor.h"
#include "state/ui/keyboard_focus.h"
#include "state/ui/list_choice.h"
#include "state/ui/widget_factory.h"
#include "state/ui/window_registry.h"

#include <QComboBox>
#include <QGroupBox>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabWidget>

namespace launcher {

// Emits clicked only for a left-button release inside the label, so dragging out before releasing
// makes no click.
void TClickLabel::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

namespace {

// The lists of the pages share one place.
const QRect kListGeometry(8, 8, 329, 110);

// For example, on the five-row team list a stored 5 or -1 selects no row.
void SelectRow(QListWidget* list, int row)
{
    // A stored index the list does not have leaves no row selected, as before.
    list->setCurrentRow(state::IndexInRangeOr(row, list->count(), -1));
}

} // namespace

TfrmAmiga::TfrmAmiga(QWidget* parent)
    : state::ActivatedDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName("frmAmiga");
    setWindowTitle("Start-up Option for Amiga Emulation");
    // Sized around the fixed geometries below: the buttons end at 278, the link panel at 320,
    // within 330.
    setFixedSize(369, 330);
    // The link under the buttons is made now: it shows the pack's hand cursor from the start. The
    // other controls come with the first showing.
    Panel3 = new TClickLabel("Please install DirectX runtime for running WinUAE.", this);
    Panel3->setObjectName("Panel3");
    Panel3->setTextFormat(Qt::PlainText);
    Panel3->setAlignment(Qt::AlignCenter);
    Panel3->setFrameShape(QFrame::Panel);
    state::MarkHandPointCursor(Panel3);
    Panel3->setGeometry(8, 290, 353, 30);
    connect(Panel3, &TClickLabel::clicked, this,
            platform::GuardedSlot(this, &TfrmAmiga::Panel3Click));
}

void TfrmAmiga::BuildControls()
{
    auto* game_type = state::MakeGroup(this, nullptr, "Game Type", {8, 8, 353, 56});
    cmbGameType = new QComboBox(game_type);
    cmbGameType->setObjectName("cmbGameType");
    cmbGameType->setGeometry(8, 22, 337, 24);
    // Item order is NetplayMode: 0 single play, 1 client and server, 2 peer to peer, as the Amiga
    // road reads it.
    cmbGameType->addItems({"Single Play", "Multi Play (Client & Server)", "Multi Play (P2P)"});

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName("PageControl1");
    PageControl1->setGeometry(8, 72, 353, 170);
    tabTeam = state::MakePage(PageControl1, "tabTeam", "Team DB");
    tabGfx = state::MakePage(PageControl1, "tabGfx", "Graphics");
    tabSound = state::MakePage(PageControl1, "tabSound", "Sound");
    tabTactics = state::MakePage(PageControl1, "tabTactics", "Tactics");
    lstTeam = state::MakeListBox(tabTeam, "lstTeam",
                                 {"Original", "Synchronated VEZE 10-11 Update v2.2",
                                  "Synchronated VEZE Legends v1.0", "World Cup 98 Edition",
                                  "World Cup 2010"},
                                 kListGeometry);
    lstGfx = state::MakeListBox(tabGfx, "lstGfx",
                                {"Original", "Community Ball Colours (Red)",
                                 "Community Ball Colours (Blue)", "World Cup 98 Edition"},
                                kListGeometry);
    lstSound = state::MakeListBox(tabSound, "lstSound", {}, kListGeometry);
    // Shorter than the shared list geometry (8 + 80 = 88), leaving room for the View Tactics
    // button at 96.
    lstTactics =
        state::MakeListBox(tabTactics, "lstTactics",
                           {"Original Computer Tactics", NewTacticsTitle()}, {8, 8, 329, 80});
    btnViewTactics =
        state::MakeButton(tabTactics, "btnViewTactics", "View Tactics", {8, 96, 120, 26});
    // The sound page is built with an empty list but kept hidden and off.
    HideSoundTab();
    // Okay stores each list's current row: no key or Ctrl+click leaves it without its highlight.
    for (QListWidget* list : {lstTeam, lstGfx, lstSound, lstTactics})
        state::KeepCurrentRowSelected(list);

    btnRun = state::MakeButton(this, "btnRun", "Okay", {104, 250, 120, 28});
    btnDefault = state::MakeButton(this, "btnDefault", "Cancel", {236, 250, 120, 28});

    connect(cmbGameType, &QComboBox::activated, this,
            platform::GuardedSlot(this, &TfrmAmiga::cmbGameTypeChange));
    connect(btnRun, &QPushButton::clicked, this,
            platform::GuardedSlot(this, &TfrmAmiga::btnRunClick));
    connect(btnDefault, &QPushButton::clicked, this,
            platform::GuardedSlot(this, &TfrmAmiga::btnDefaultClick));
    connect(btnViewTactics, &QPushButton::clicked, this,
            platform::GuardedSlot(this, &TfrmAmiga::btnViewTacticsClick));
}

void TfrmAmiga::FormActivate()
{
    // A stored mode outside the three items leaves no game type chosen; ApplyAmigaTabs then skips,
    // and cmbGameTypeClick treats it as multi play.
    cmbGameType->setCurrentIndex(
        state::IndexInRangeOr(AmigaOptions.NetplayMode, cmbGameType->count(), -1));
    SelectRow(lstTeam, AmigaOptions.TeamSet);
    SelectRow(lstGfx, AmigaOptions.GfxSet);
    SelectRow(lstTactics, AmigaOptions.Tactics);
    // Both run before the focus choice below, which reads whether the page's list is enabled.
    ApplyAmigaTabs();
    cmbGameTypeClick();
    // On the shown page's list of choices; in multi play, where the lists are off, on the game
    // type. Never on a button, where a key would start the emulator or end Play.
    QWidget* page = PageControl1->currentWidget();
    QListWidget* list = page ? page->findChild<QListWidget*>() : nullptr;
    state::GiveKeyboardFocus(list && list->isEnabled() ? static_cast<QWidget*>(list) : cmbGameType);
}

void TfrmAmiga::ApplyAmigaTabs()
{
    // With no game type chosen, the tabs are left as they stand.
    if (cmbGameType->currentIndex() < 0)
        return;
    PageControl1->setTabVisible(PageControl1->indexOf(tabTeam), true);
    PageControl1->setTabVisible(PageControl1->indexOf(tabGfx), true);
    HideSoundTab();
}

void TfrmAmiga::HideSoundTab()
{
    // Hidden and off: Ctrl+Tab passes over the tabs that are off only, and would otherwise show
    // the hidden page, with no tab marked.
    const int sound = PageControl1->indexOf(tabSound);
    PageControl1->setTabVisible(sound, false);
    PageControl1->setTabEnabled(sound, false);
}

void TfrmAmiga::cmbGameTypeClick()
{
    // Only index 0 is single play; the netplay modes and -1 turn off the page control and every
    // list.
    const bool single_play = cmbGameType->currentIndex() == 0;
    PageControl1->setEnabled(single_play);
    for (QListWidget* list : {lstTeam, lstGfx, lstSound, lstTactics})
        list->setEnabled(single_play);
}

void TfrmAmiga::cmbGameTypeChange()
{
    // Choosing a game type redoes the tabs and the enabled state; unlike FormActivate, it does not
    // move the focus.
    ApplyAmigaTabs();
    cmbGameTypeClick();
}

void TfrmAmiga::btnRunClick()
{
    // currentIndex and currentRow give -1 when nothing is chosen, and that is stored as it is.
    AmigaOptions.NetplayMode = cmbGameType->currentIndex();
    AmigaOptions.TeamSet = lstTeam->currentRow();
    AmigaOptions.GfxSet = lstGfx->currentRow();
    AmigaOptions.Tactics = lstTactics->currentRow();
    // Read by RunAmigaRoad after exec returns; 1 is what lets the emulator run.
    AmigaConfirmed = 1;
    accept();
}

void TfrmAmiga::btnDefaultClick()
{
    reject();
}

void TfrmAmiga::btnViewTacticsClick()
{
    // Shown modally over this dialog; nothing here reloads the lists when it closes.
    state::windows().frmTactics->exec();
}

void TfrmAmiga::Panel3Click()
{
    const auto answer = platform::dialogs::AskYesNo(
        platform::dialogs::ApplicationTitle(),
        "Are you sure to open a web page for DirectX runtime installation?");
    if (answer != platform::dialogs::Answer::Yes)
        return;
    QString message;
    // Any outcome other than Opened shows the message OpenWebShortcut filled in.
    if (OpenWebShortcut(state::shared().LauncherDir +
                            "Download details DirectX End-User Runtime Web Installer.url",
                        &message) != OpenOutcome::Opened)
    {
        platform::dialogs::ShowMessage(message);
    }
}

} // namespace launcher
