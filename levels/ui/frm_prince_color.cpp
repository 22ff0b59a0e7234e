/*
 * The main play window. It has three graphics tabs, each with a list and a 320 by 200 preview, a
 * Tweak tab for the level tweaks, and lower tabs for cheats, save file editing, custom level files
 * and Mac mode, plus the cheat buttons and Play / Cancel. The constructor only loads the custom
 * level list, the custom index and the tweak options. BuildControls builds every tab, connects the
 * handlers and only then runs FormCreate, so FormCreate finds all widgets and handlers in place.
 * TElidedPathLabel lets a long custom folder path fit the fixed window width.
 */
#include "levels/ui/frm_prince_color.h"

#include "levels/custom_levels.h"
#include "levels/tweak_options.h"
#include "platform/ui/guard.h"
#include "state/shared_state.h"
#include "state/ui/dialog_frame.h"
#include "state/ui/enter_key.h"
#include "state/ui/list_choice.h"
#include "state/ui/widget_factory.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QToolTip>
#include <QVBoxLayout>

namespace levels {

namespace {

// A folder caption that keeps its full text but shows it shortened in the middle when the row is
// too narrow (a deep pack folder), with the whole path as its tool tip; it never widens the window.
class TElidedPathLabel : public QLabel
{
public:
    using QLabel::QLabel;

    // Reporting width 0 lets the layout squeeze the label to any width; paintEvent then shortens
    // the text to fit, so a long path never forces the window wider.
    QSize minimumSizeHint() const override { return {0, QLabel::minimumSizeHint().height()}; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        // Paints the frame and then the elided text itself instead of QLabel's own text, using the
        // label's alignment mirrored for right-to-left layouts and the disabled look when
        // disabled.
        QPainter painter(this);
        drawFrame(&painter);
        const QRect area = contentsRect();
        style()->drawItemText(&painter, area,
                              QStyle::visualAlignment(layoutDirection(), alignment()), palette(),
                              isEnabled(), ShownText(area.width()), foregroundRole());
    }

    bool event(QEvent* event) override
    {
        // Acts only on tool tip events and only while no tool tip text has been set, so an
        // explicit tool tip still works the usual way.
        if (event->type() == QEvent::ToolTip && toolTip().isEmpty())
        {
            const auto* help = static_cast<QHelpEvent*>(event);
            // The full path is offered only when the visible text differs from it, that is when it
            // was shortened; otherwise any tip still showing is hidden.
            if (ShownText(contentsRect().width()) != text())
                QToolTip::showText(help->globalPos(), text(), this);
            else
                QToolTip::hideText();
            // Returning true marks the event as handled, so QLabel does not show a tip of its own
            // as well.
            return true;
        }
        return QLabel::event(event);
    }

private:
    QString ShownText(int width) const
    {
        // Middle elision keeps both the start of the path and its last folder readable.
        return fontMetrics().elidedText(text(), Qt::ElideMiddle, width);
    }
};

} // namespace

TfrmPrinceColor::TfrmPrinceColor(QWidget* parent) : state::ActivatedDialog(parent)
{
    setObjectName("frmPrinceColor");
    // Creation reads the custom level folder, custom.ini and tweak.ini, and writes what is missing
    // (the default level, the files with their defaults); the controls that show them, and
    // FormCreate, come with the first showing.
    platform::Guarded([] {
        // The order matters: if ReadTweakOptionsFile raises for a garbled tweak.ini, the custom
        // list and index have already been read.
        RefreshCustomLevelList();
        ReadCustomLevelIndex();
        ReadTweakOptionsFile();
    });
}

void TfrmPrinceColor::BuildControls()
{
    // The tabs are built first because ConnectHandlers below hooks widgets that these builders
    // create, such as chkConfuser and fileCustomLevel.
    BuildGraphicsTabs();
    BuildModeTabs();

    auto* cheat_group = state::MakeGroup(this, nullptr, "Cheat Mode Control");
    btnStartCheat = state::MakeButton(cheat_group, "btnStartCheat", "Start Cheat Mode");
    btnStopCheat = state::MakeButton(cheat_group, "btnStopCheat", "Stop Cheat Mode");
    // Takes the stretch in the cheat row, so the status text gets whatever width the two buttons
    // leave.
    panCheatStatus = new QLabel(cheat_group);
    panCheatStatus->setObjectName("panCheatStatus");
    auto* cheat_layout = new QHBoxLayout(cheat_group);
    cheat_layout->addWidget(btnStartCheat);
    cheat_layout->addWidget(btnStopCheat);
    cheat_layout->addWidget(panCheatStatus, 1);

    panGfxHint = new QLabel(this);
    panGfxHint->setObjectName("panGfxHint");
    panGfxHint->setWordWrap(true);
    btnGfxSet = state::MakeButton(this, "btnGfxSet", "Yes");
    btnGfxSet->hide();
    btnRun = state::MakeButton(this, "btnRun", "Play");
    btnDefault = state::MakeButton(this, "btnDefault", "Cancel");

    auto* bottom = new QHBoxLayout;
    // The hint takes the spare width and wraps, which keeps the buttons pinned at the right.
    bottom->addWidget(panGfxHint, 1);
    bottom->addWidget(btnGfxSet);
    bottom->addSpacing(12);
    bottom->addWidget(btnRun);
    bottom->addWidget(btnDefault);

    auto* layout = new QVBoxLayout(this);
    // Stretch 5 to 4 gives the graphics tabs the larger share of the height left after the cheat
    // group and the bottom row.
    layout->addWidget(tabGraphics, 5);
    layout->addWidget(tabModes, 4);
    layout->addWidget(cheat_group);
    layout->addLayout(bottom);

    // Fixed at 572 by 584 and centred; the elided path label is what lets a deep folder fit this
    // width.
    state::SetFixedCentred(this, 572, 584);
    // Connecting before FormCreate means that a current row FormCreate sets in fileCustomLevel
    // already runs RefreshSaveFileInfo.
    ConnectHandlers();
    platform::Guarded([this] { FormCreate(); });
}

void TfrmPrinceColor::BuildGraphicsTabs()
{
    tabGraphics = new QTabWidget(this);
    tabGraphics->setObjectName("tabGraphics");
    // One row per graphics tab. The loop stores each page, list and preview through these member
    // pointers, so a new tab needs one more row here and a case in ListOf and PreviewOf.
    const struct
    {
        GfxList list;
        const char* title;
        const char* list_name;
        const char* image_name;
        QWidget** page;
        TKitListBox** list_widget;
        QLabel** image;
    } pages[] = {
        {GfxList::Dungeon, "Dungeon", "lstDungeon", "imgDungeon", &tshDungeon, &lstDungeon,
         &imgDungeon},
        {GfxList::Palace, "Palace", "lstPalace", "imgPalace", &tshPalace, &lstPalace, &imgPalace},
        {GfxList::Character, "Character", "lstCharacter", "imgCharacter", &tshCharacter,
         &lstCharacter, &imgCharacter},
    };
    for (const auto& p : pages)
    {
        auto* page = new QWidget(tabGraphics);
        TKitListBox* list = state::MakeKitListBox(page, p.list_name, {{p.title, 200}});
        list->Items()->SetQStringList(GraphicsListTexts(p.list));
        // Copied into a local so the lambdas below capture the value itself; pages is a local
        // table that is gone once this function returns.
        const GfxList which = p.list;
        // A click or a key on a set shows its preview; a double click or Enter plays.
        list->OnClick = [this, which](QObject*) {
            platform::Guarded([this, which] { GfxListClick(which); });
        };
        // The click step runs first, so the set that was double-clicked is the one played.
        list->OnDblClick = [this, which](QObject*) {
            platform::Guarded([this, which] {
                GfxListClick(which);
                btnRunClick();
            });
        };
        // Enter plays straight from the list without a click; every other key is left to the list.
        list->OnKeyDown = [this](QObject*, int& key, Qt::KeyboardModifiers) {
            if (!state::IsEnterKey(key))
                return;
            key = 0;
            platform::Guarded([this] { btnRunClick(); });
        };
        list->loaded();
        auto* image = new QLabel(page);
        image->setObjectName(p.image_name);
        image->setFixedSize(320, 200);
        image->setAlignment(Qt::AlignCenter);
        auto* row = new QHBoxLayout(page);
        row->addWidget(list, 1);
        row->addWidget(image);
        tabGraphics->addTab(page, p.title);
        *p.page = page;
        *p.list_widget = list;
        *p.image = image;
    }
    // Added after the three graphics pages, so Tweak is the fourth tab of tabGraphics.
    BuildTweakTab();
}

void TfrmPrinceColor::BuildTweakTab()
{
    tshTweak = new QWidget(tabGraphics);
    chkDeco = state::MakeCheck(tshTweak, "chkDeco", "Random Decoration", false);
    chkDeco->setToolTip(
        "Random Floors, Torches, Wall spots, Windows, Debris, Stuck Buttons and Skeletons");
    chkConfuser = state::MakeCheck(tshTweak, "chkConfuser", "Random Confuser", false);
    chkConfuser->setToolTip("Unknown Spikes");
    cmbSpikes = new QComboBox(tshTweak);
    cmbSpikes->setObjectName("cmbSpikes");
    // Index 0 is Normal and 1 is Chaotic, the same order as the Spikes values 0 and 1 of the tweak
    // options.
    cmbSpikes->addItems({"Normal Spikes", "Chaotic Spikes"});
    chkMirroring = state::MakeCheck(tshTweak, "chkMirroring", "Level Mirroring", false);
    btnMirroringOption = state::MakeButton(tshTweak, "btnMirroringOption", "Option");

    auto* character = state::MakeGroup(tshTweak, nullptr, " Character (NOT Recommended) ");
    chkKid = state::MakeCheck(character, "chkKid", "Kid (Direction Only)", false);
    chkGuard = state::MakeCheck(character, "chkGuard", "Guard (Dir, Skill, Color)", false);
    chkPotion = state::MakeCheck(character, "chkPotion", "Potion (Effect)", false);
    auto* character_layout = new QVBoxLayout(character);
    character_layout->addWidget(chkKid);
    character_layout->addWidget(chkGuard);
    character_layout->addWidget(chkPotion);

    auto* grid = new QGridLayout(tshTweak);
    grid->addWidget(chkDeco, 0, 0);
    grid->addWidget(chkConfuser, 1, 0);
    grid->addWidget(cmbSpikes, 1, 1);
    grid->addWidget(chkMirroring, 2, 0);
    grid->addWidget(btnMirroringOption, 2, 1);
    // The character group spans column 2 over rows 0 to 3, and the stretch on row 3 keeps the
    // left-hand rows packed at the top.
    grid->addWidget(character, 0, 2, 4, 1);
    grid->setRowStretch(3, 1);
    tabGraphics->addTab(tshTweak, "Tweak");
}

void TfrmPrinceColor::BuildModeTabs()
{
    tabModes = new QTabWidget(this);
    tabModes->setObjectName("tabModes");
    // The tabs appear in call order: Cheats, Save File Edit, Custom Games Setup, then Mac.
    BuildCheatsTab();
    BuildSaveTab();
    BuildCustomTab();
    tshMac = new QWidget(tabModes);
    panMac = new QLabel("No options are available for Mac mode.", tshMac);
    panMac->setObjectName("panMac");
    panMac->setAlignment(Qt::AlignCenter);
    auto* mac_layout = new QVBoxLayout(tshMac);
    mac_layout->addWidget(panMac);
    tabModes->addTab(tshMac, "Mac");
}

void TfrmPrinceColor::BuildCheatsTab()
{
    tshCheats = new QWidget(tabModes);
    chkCheatEnabled = state::MakeCheck(tshCheats, "chkCheatEnabled", "Enabled", false);
    cmbCheatLevel = new QComboBox(tshCheats);
    cmbCheatLevel->setObjectName("cmbCheatLevel");
    // Past 11 the index is not the level number. 12a and 12b take indices 12 and 13, so level 13
    // sits at index 14, and None is index 0.
    cmbCheatLevel->addItems({"None", "01 - PRISON LEVEL (DUNGEON)", "02 - GUARD LEVEL (DUNGEON)",
                             "03 - SKELETON LEVEL (DUNGEON)", "04 - MIRROR LEVEL (PALACE)",
                             "05 - THIEF LEVEL (PALACE)", "06 - PLUNGE LEVEL (PALACE)",
                             "07 - WEIGHTLESS LEVEL (DUNGEON)", "08 - MOUSE LEVEL (DUNGEON)",
                             "09 - TWISTY LEVEL (DUNGEON)", "10 - QUAID LEVEL (PALACE)",
                             "11 - FRAGILE LEVEL (PALACE)", "12a - TOWER LEVEL (DUNGEON)",
                             "12b - JAFFAR LEVEL (DUNGEON)", "13 - RESCUE LEVEL (PALACE)"});
    memCheatKeys = state::MakeMemo(
        tshCheats, "memCheatKeys",
        {"K : kill the opponent in front of the prince", "R : bring the prince back to life",
         "+ : add one minute to the time left", "- : take one minute off the time left",
         "Shift+L : go to the next level", "Shift+T : add one hit point to the energy bar",
         "Shift+S : restore one hit point", "Shift+W : fall slowly (feather fall)",
         "Shift+N : look at the room below", "Shift+U : look at the room above",
         "Shift+H : look at the room on the left", "Shift+J : look at the room on the right",
         "Shift+B : hide or show the background", "Shift+I : turn the screen upside down",
         "C : show the room numbers", "Shift+C : show the numbers of the neighbouring rooms"});
    auto* grid = new QGridLayout(tshCheats);
    grid->addWidget(chkCheatEnabled, 0, 0);
    grid->addWidget(cmbCheatLevel, 0, 1);
    grid->addWidget(memCheatKeys, 1, 0, 1, 2);
    tabModes->addTab(tshCheats, "Cheats");
}

void TfrmPrinceColor::BuildSaveTab()
{
    tshSaveFileEdit = new QWidget(tabModes);
    cmbMinutes = new TValueCombo("cmbMinutes", 10, 250, 10, "60", tshSaveFileEdit);
    cmbSeconds = new TValueCombo("cmbSeconds", 0, 50, 10, "0", tshSaveFileEdit);
    cmbLevel = new TValueCombo("cmbLevel", 1, 12, 1, "1", tshSaveFileEdit);
    cmbEnergy = new TValueCombo("cmbEnergy", 1, 10, 1, "3", tshSaveFileEdit);
    // Enter in these combos ends the typing; the window plays only on Enter of its own.
    for (TValueCombo* combo : {cmbMinutes, cmbSeconds, cmbLevel, cmbEnergy})
        combo->setInsertPolicy(QComboBox::NoInsert);
    panSaveStatus = new QLabel(tshSaveFileEdit);
    panSaveStatus->setObjectName("panSaveStatus");
    btnSaveUpdate = state::MakeButton(tshSaveFileEdit, "btnSaveUpdate", "Update");
    btnSaveDelete = state::MakeButton(tshSaveFileEdit, "btnSaveDelete", "Delete");
    memSaveHelp =
        state::MakeMemo(tshSaveFileEdit, "memSaveHelp",
                        {"Save the game in play with Ctrl+G (from level 3 on).",
                         "At the title screen, Ctrl+L loads the saved game.",
                         "Edit the values here while cheat mode is on, then press Update."});

    auto* grid = new QGridLayout(tshSaveFileEdit);
    grid->addWidget(new QLabel("Remaining Minutes", tshSaveFileEdit), 0, 0);
    grid->addWidget(cmbMinutes, 0, 1);
    grid->addWidget(new QLabel("Remaining Seconds", tshSaveFileEdit), 1, 0);
    grid->addWidget(cmbSeconds, 1, 1);
    grid->addWidget(new QLabel("Level Selection", tshSaveFileEdit), 2, 0);
    grid->addWidget(cmbLevel, 2, 1);
    grid->addWidget(new QLabel("Energy Bar", tshSaveFileEdit), 3, 0);
    grid->addWidget(cmbEnergy, 3, 1);
    grid->addWidget(panSaveStatus, 4, 0, 1, 2);
    grid->addWidget(btnSaveUpdate, 5, 0);
    grid->addWidget(btnSaveDelete, 5, 1);
    // The help memo fills column 2 beside all six rows of values and buttons.
    grid->addWidget(memSaveHelp, 0, 2, 6, 1);
    tabModes->addTab(tshSaveFileEdit, "Save File Edit");
}

void TfrmPrinceColor::BuildCustomTab()
{
    tshCustom = new QWidget(tabModes);
    fileCustomLevel = new QListWidget(tshCustom);
    fileCustomLevel->setObjectName("fileCustomLevel");
    // The buttons and the save tab act on the current row: it is always the highlighted one, also
    // after Ctrl+Space or a Ctrl+click, and when Tab into a list with no choice makes one current.
    state::KeepCurrentRowSelected(fileCustomLevel);
    panCustomPath = new TElidedPathLabel(tshCustom);
    panCustomPath->setObjectName("panCustomPath");
    // Plain text, so a folder name is never read as markup.
    panCustomPath->setTextFormat(Qt::PlainText);
    btnNewLevel = state::MakeButton(tshCustom, "btnNewLevel", "New");
    btnCopyLevel = state::MakeButton(tshCustom, "btnCopyLevel", "Copy");
    btnRenamelevel = state::MakeButton(tshCustom, "btnRenamelevel", "Rename");
    btnDeletelevel = state::MakeButton(tshCustom, "btnDeletelevel", "Delete");
    btnCopyFrom = state::MakeButton(tshCustom, "btnCopyFrom", "Copy from");
    btnBrowse = state::MakeButton(tshCustom, "btnBrowse", "Browse");
    btnOpenFolder = state::MakeButton(tshCustom, "btnOpenFolder", "Open Folder");
    // It is made hidden and left out of the button grid below, though its handler is still
    // connected.
    btnOpenFolder->hide();
    btnRunRS = state::MakeButton(tshCustom, "btnRunRS", "Run RoomShaker");
    btnRefreshFolder = state::MakeButton(tshCustom, "btnRefreshFolder", "Refresh");

    auto* path_row = new QHBoxLayout;
    path_row->addWidget(new QLabel("Copy custom levels to ", tshCustom));
    path_row->addWidget(panCustomPath, 1);
    auto* buttons = new QGridLayout;
    const QList<QPushButton*> all = {btnNewLevel, btnCopyLevel, btnRenamelevel, btnDeletelevel,
                                     btnCopyFrom, btnBrowse,    btnRunRS,       btnRefreshFolder};
    // Two buttons a row: i / 2 is the row and i % 2 the column, so btnBrowse at i = 5 lands in row
    // 2, column 1.
    for (qsizetype i = 0; i < all.size(); ++i)
        buttons->addWidget(all[i], static_cast<int>(i / 2), static_cast<int>(i % 2));
    auto* row = new QHBoxLayout;
    // The custom list takes the spare width, and the buttons keep their natural size beside it.
    row->addWidget(fileCustomLevel, 1);
    row->addLayout(buttons);
    auto* layout = new QVBoxLayout(tshCustom);
    layout->addLayout(path_row);
    layout->addLayout(row);
    tabModes->addTab(tshCustom, "Custom Games Setup");
}

void TfrmPrinceColor::ConnectHandlers()
{
    connect(btnGfxSet, &QPushButton::clicked, this,
            platform::GuardedSlot(this, &TfrmPrinceColor::btnGfxSetClick));
    // Connected to clicked, not toggled, so only a user click runs chkConfuserClick; a check state
    // set by code does not.
    connect(chkConfuser, &QCheckBox::clicked, this,
            platform::GuardedSlot(this, &TfrmPrinceColor::chkConfuserClick));
    connect(btnMirroringOption, &QPushButton::clicked, this,
            platform::GuardedSlot(this, &TfrmPrinceColor::btnMirroringOptionClick));
    connect(btnStartCheat, &QPushButton::clicked, this,
            platform::GuardedSlot(this, &TfrmPrinceColor::btnStartCheatClick));
    connect(btnStopCheat, &QPushButton::clicked, this,
            platform::GuardedSlot(this, &TfrmPrinceColor::btnStopCheatClick));
    // The same Play action that a double click or Enter in a graphics list calls directly.
    connect(btnRun, &QPushButton::clicked, this,
            platform::GuardedSlot(this, &TfrmPrinceColor::btnRunClick));
    connect(btnDefault, &QPushButton::clicked, this,
            platform::GuardedSlot(this, &TfrmPrinceColor::btnDefaultClick));

    connect(btnSaveUpdate, &QPushButton::clicked, this,
            platform::GuardedSlot(this, &TfrmPrinceColor::btnSaveUpdateClick));
    connect(btnSaveDelete, &QPushButton::clicked, this,
            platform::GuardedSlot(this, &TfrmPrinceColor::btnSaveDeleteClick));

    // Any change of the current custom row, whether by the user or by code, refreshes the save
    // file information.
    connect(fileCustomLevel, &QListWidget::currentRowChanged, this,
            platform::GuardedSlot(this, &TfrmPrinceColor::RefreshSaveFileInfo));
    connect(btnRefreshFolder, &QPushButton::clicked, this,
            platform::GuardedSlot(this, &TfrmPrinceColor::btnRefreshFolderClick));
    connect(btnNewLevel, &QPushButton::clicked, this,
            platform::GuardedSlot(this, &TfrmPrinceColor::btnNewLevelClick));
    connect(btnCopyLevel, &QPushButton::clicked, this,
            platform::GuardedSlot(this, &TfrmPrinceColor::btnCopyLevelClick));
    connect(btnRenamelevel, &QPushButton::clicked, this,
            platform::GuardedSlot(this, &TfrmPrinceColor::btnRenamelevelClick));
    connect(btnDeletelevel, &QPushButton::clicked, this,
            platform::GuardedSlot(this, &TfrmPrinceColor::btnDeletelevelClick));
    // Built on fileCustomLevel with SelectedCustomLevel as the source of its value, and set to
    // watch the Copy, Rename, Delete and Run RoomShaker buttons. Their click handlers are
    // connected separately.
    m_chosen_level = new state::ChoiceAtPress<QString>(fileCustomLevel,
                                                       [this] { return SelectedCustomLevel(); });
    for (QPushButton* button : {btnCopyLevel, btnRenamelevel, btnDeletelevel, btnRunRS})
        m_chosen_level->Watch(button);
    connect(btnCopyFrom, &QPushButton::clicked, this,
            platform::GuardedSlot(this, &TfrmPrinceColor::btnCopyFromClick));
    connect(btnBrowse, &QPushButton::clicked, this,
            platform::GuardedSlot(this, &TfrmPrinceColor::btnBrowseClick));
    connect(btnOpenFolder, &QPushButton::clicked, this,
            platform::GuardedSlot(this, &TfrmPrinceColor::btnOpenFolderClick));
    connect(btnRunRS, &QPushButton::clicked, this,
            platform::GuardedSlot(this, &TfrmPrinceColor::btnRunRSClick));
}

// Every value other than Dungeon and Palace, Character included, falls out of the switch and gets
// the character list, so a list is returned for any value.
TKitListBox* TfrmPrinceColor::ListOf(GfxList list) const
{
    switch (list)
    {
    case GfxList::Dungeon:
        return lstDungeon;
    case GfxList::Palace:
        return lstPalace;
    case GfxList::Character:
        break;
    }
    return lstCharacter;
}

// The same mapping as ListOf: anything other than Dungeon and Palace yields the character preview.
QLabel* TfrmPrinceColor::PreviewOf(GfxList list) const
{
    switch (list)
    {
    case GfxList::Dungeon:
        return imgDungeon;
    case GfxList::Palace:
        return imgPalace;
    case GfxList::Character:
        break;
    }
    return imgCharacter;
}

} // namespace levels
