#include "launcher/ui/frm_amiga.h"

#include "launcher/amiga_options.h"
#include "launcher/info_documents.h"
#include "launcher/ui/forms.h"
#include "launcher/ui/frm_tactics.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/guard.h"
#include "state/list_index.h"
#include "state/shared_state.h"
#include "state/ui/dialog_frame.h"
#include "state/ui/hand_cursor.h"

#include <QComboBox>
#include <QGroupBox>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabWidget>

namespace launcher {

void TClickLabel::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

namespace {

QListWidget* MakeList(QWidget* page, const char* name, const QStringList& rows)
{
    auto* list = new QListWidget(page);
    list->setObjectName(name);
    list->setGeometry(8, 8, 329, 110);
    list->addItems(rows);
    return list;
}

QWidget* MakePage(QTabWidget* pages, const char* name, const QString& caption)
{
    auto* page = new QWidget;
    page->setObjectName(name);
    pages->addTab(page, caption);
    return page;
}

void SelectRow(QListWidget* list, int row)
{
    // A stored index the list does not have leaves no row selected, as before.
    list->setCurrentRow(state::IndexInRangeOr(row, list->count(), -1));
}

} // namespace

TfrmAmiga::TfrmAmiga(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName("frmAmiga");
    setWindowTitle("Start-up Option for Amiga Emulation");
    setFixedSize(369, 330);

    auto* game_type = new QGroupBox("Game Type", this);
    game_type->setGeometry(8, 8, 353, 56);
    cmbGameType = new QComboBox(game_type);
    cmbGameType->setObjectName("cmbGameType");
    cmbGameType->setGeometry(8, 22, 337, 24);
    cmbGameType->addItems({"Single Play", "Multi Play (Client & Server)", "Multi Play (P2P)"});

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName("PageControl1");
    PageControl1->setGeometry(8, 72, 353, 170);
    tabTeam = MakePage(PageControl1, "tabTeam", "Team DB");
    tabGfx = MakePage(PageControl1, "tabGfx", "Graphics");
    tabSound = MakePage(PageControl1, "tabSound", "Sound");
    tabTactics = MakePage(PageControl1, "tabTactics", "Tactics");
    lstTeam =
        MakeList(tabTeam, "lstTeam",
                 {"Original", "Synchronated VEZE 10-11 Update v2.2",
                  "Synchronated VEZE Legends v1.0", "World Cup 98 Edition", "World Cup 2010"});
    lstGfx = MakeList(tabGfx, "lstGfx",
                      {"Original", "Community Ball Colours (Red)", "Community Ball Colours (Blue)",
                       "World Cup 98 Edition"});
    lstSound = MakeList(tabSound, "lstSound", {});
    lstTactics =
        MakeList(tabTactics, "lstTactics", {"Original Computer Tactics", NewTacticsTitle()});
    lstTactics->setGeometry(8, 8, 329, 80);
    btnViewTactics = new QPushButton("View Tactics", tabTactics);
    btnViewTactics->setObjectName("btnViewTactics");
    btnViewTactics->setGeometry(8, 96, 120, 26);
    PageControl1->setTabVisible(PageControl1->indexOf(tabSound), false);

    btnRun = new QPushButton("Okay", this);
    btnRun->setObjectName("btnRun");
    btnRun->setGeometry(104, 250, 120, 28);
    btnDefault = new QPushButton("Cancel", this);
    btnDefault->setObjectName("btnDefault");
    btnDefault->setGeometry(236, 250, 120, 28);
    state::DisableAutoDefault(this);

    Panel3 = new TClickLabel("Please install DirectX runtime for running WinUAE.", this);
    Panel3->setObjectName("Panel3");
    Panel3->setTextFormat(Qt::PlainText);
    Panel3->setAlignment(Qt::AlignCenter);
    Panel3->setFrameShape(QFrame::Panel);
    state::MarkHandPointCursor(Panel3);
    Panel3->setGeometry(8, 290, 353, 30);

    connect(cmbGameType, &QComboBox::activated, this,
            platform::GuardedSlot(this, &TfrmAmiga::cmbGameTypeChange));
    connect(btnRun, &QPushButton::clicked, this,
            platform::GuardedSlot(this, &TfrmAmiga::btnRunClick));
    connect(btnDefault, &QPushButton::clicked, this,
            platform::GuardedSlot(this, &TfrmAmiga::btnDefaultClick));
    connect(btnViewTactics, &QPushButton::clicked, this,
            platform::GuardedSlot(this, &TfrmAmiga::btnViewTacticsClick));
    connect(Panel3, &TClickLabel::clicked, this,
            platform::GuardedSlot(this, &TfrmAmiga::Panel3Click));
}

void TfrmAmiga::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Once per showing: the nested tactics viewer would otherwise reset the user's choices.
    if (!event->spontaneous())
        FormActivate();
}

void TfrmAmiga::FormActivate()
{
    cmbGameType->setCurrentIndex(
        state::IndexInRangeOr(AmigaOptions.NetplayMode, cmbGameType->count(), -1));
    SelectRow(lstTeam, AmigaOptions.TeamSet);
    SelectRow(lstGfx, AmigaOptions.GfxSet);
    SelectRow(lstTactics, AmigaOptions.Tactics);
    ApplyAmigaTabs();
    cmbGameTypeClick();
}

void TfrmAmiga::ApplyAmigaTabs()
{
    if (cmbGameType->currentIndex() < 0)
        return;
    PageControl1->setTabVisible(PageControl1->indexOf(tabTeam), true);
    PageControl1->setTabVisible(PageControl1->indexOf(tabGfx), true);
    PageControl1->setTabVisible(PageControl1->indexOf(tabSound), false);
}

void TfrmAmiga::cmbGameTypeClick()
{
    const bool single_play = cmbGameType->currentIndex() == 0;
    PageControl1->setEnabled(single_play);
    for (QListWidget* list : {lstTeam, lstGfx, lstSound, lstTactics})
        list->setEnabled(single_play);
}

void TfrmAmiga::cmbGameTypeChange()
{
    ApplyAmigaTabs();
    cmbGameTypeClick();
}

void TfrmAmiga::btnRunClick()
{
    AmigaOptions.NetplayMode = cmbGameType->currentIndex();
    AmigaOptions.TeamSet = lstTeam->currentRow();
    AmigaOptions.GfxSet = lstGfx->currentRow();
    AmigaOptions.Tactics = lstTactics->currentRow();
    AmigaConfirmed = 1;
    accept();
}

void TfrmAmiga::btnDefaultClick()
{
    reject();
}

void TfrmAmiga::btnViewTacticsClick()
{
    state::ExecForm(forms().frmTactics, this);
}

void TfrmAmiga::Panel3Click()
{
    const auto answer = platform::dialogs::AskYesNo(
        platform::dialogs::ApplicationTitle(),
        "Are you sure to open a web page for DirectX runtime installation?");
    if (answer != platform::dialogs::Answer::Yes)
        return;
    OpenWebShortcut(state::shared().LauncherDir +
                    "Download details DirectX End-User Runtime Web Installer.url");
}

} // namespace launcher
