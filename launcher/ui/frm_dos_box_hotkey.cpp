/*
 * Builds the hotkey help dialog. A two-column kit list of sixteen key rows is made at
 * construction, tall enough to show every row. On the first showing, a source label, two title
 * bars, a notes memo and an OK button are stacked with the list in one vertical layout.
 * FormActivate sets the list's current row to its first entry and gives it the keyboard focus.
 */
#include "launcher/ui/frm_dos_box_hotkey.h"

#include "platform/ui/guard.h"
#include "state/ui/keyboard_focus.h"
#include "state/ui/kit_controls.h"
#include "state/ui/widget_factory.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace launcher {

// Built once and shared by the constructor's fill and its height sum.
const QStringList& TfrmDOSBoxHotkey::ListItems()
{
    static const QStringList items = {
        " ALT-ENTER; Switch to full screen and back",
        " ALT-PAUSE; Pause emulation",
        " CTRL-F1; Start the keymapper",
        " CTRL-F4; Change between mounted disk-images. Update directory cache for all drives!",
        " ALT-F5; Save a screenshot (png)",
        " ALT-F6; Start/Stop creating a video of the screen (avi video capturing)",
        " CTRL-F6; Start/Stop recording sound output to a wave file",
        " CTRL-ALT-F7; Start/Stop recording of OPL commands",
        " CTRL-ALT-F8; Start/Stop the recording of raw MIDI commands",
        " CTRL-F7; Decrease frameskip",
        " CTRL-F8; Increase frameskip",
        " CTRL-F9; Kill DOSBox",
        " CTRL-F10; Capture/Release the mouse",
        " CTRL-F11; Slow down emulation (Decrease DOSBox Cycles)",
        " CTRL-F12; Speed up emulation (Increase DOSBox Cycles)",
        " ALT-F12; Unlock speed (turbo button)",
    };
    return items;
}

// Built once and handed to the memo as its lines; the blank strings make the gaps between the
// three sections.
const QStringList& TfrmDOSBoxHotkey::MemoLines()
{
    static const QStringList lines = {
        "1. Keybindings",
        "These are the default keybindings. They can be changed in the keymapper.",
        "",
        "2. Directory for Saved/recorded files",
        "Saved/recorded files can be found in current_directory/capture (can be changed in the ",
        "configfile). ",
        "The directory has to exist prior to starting DOSBox, otherwise nothing gets "
        "saved/recorded!",
        "",
        "3. CPU Cycles",
        "Once you increase your DOSBox cycles beyond your computer's maximum capacity, it will ",
        "produce the same effect as slowing down the emulation.",
        "This maximum will vary from computer to computer.",
    };
    return lines;
}

TfrmDOSBoxHotkey::TfrmDOSBoxHotkey(QWidget* parent) : state::ActivatedDialog(parent)
{
    setObjectName("frmDOSBoxHotkey");
    setWindowTitle("DOSBox Hotkeys");
    // The keys are the window's content and are there from its creation; the title bars, the notes
    // and the button come with the first showing.
    lstList =
        state::MakeKitListBox(this, "lstList", {{"Hotkey", 85}, {"Description", 481}}, Kit::glBoth);
    lstList->Items()->SetQStringList(ListItems());
    lstList->loaded();
    // Every key at once: the frame, the header and 16 rows.
    lstList->setMinimumHeight(2 + 17 + 16 * ListItems().size());
}

void TfrmDOSBoxHotkey::BuildControls()
{
    lblSource = new QLabel("From DOSBox Official Documentation", this);
    lblSource->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    panHotkeys = state::MakeTitleBar(this, "panHotkeys", "DOSBox Hotkey List");
    panInformation = state::MakeTitleBar(this, "panInformation", "Additional Information");

    Memo1 = state::MakeMemo(this, "Memo1", MemoLines());

    btnRun = new QPushButton("OK", this);
    btnRun->setObjectName("btnRun");
    // Not auto-default, so Enter pressed in the focused list does not press it.
    btnRun->setAutoDefault(false);
    connect(btnRun, &QPushButton::clicked, this,
            platform::GuardedSlot(this, &TfrmDOSBoxHotkey::btnRunClick));

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnRun);
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(4);
    layout->addWidget(lblSource);
    layout->addWidget(panHotkeys);
    // Stretch 3 to 2: extra height goes to the key list and the memo in that ratio, while the
    // other rows keep their size.
    layout->addWidget(lstList, 3);
    layout->addSpacing(4);
    layout->addWidget(panInformation);
    layout->addWidget(Memo1, 2);
    layout->addLayout(buttons);
    // Only the starting size; unlike the Amiga dialog, this one is not fixed.
    resize(620, 600);
}

void TfrmDOSBoxHotkey::FormActivate()
{
    // The kit's list frames the focus on its current row only: with none, the focus it has does
    // not show.
    lstList->SetItemIndex(0);
    // The focus follows the row choice, so its frame shows on the first key at once.
    state::GiveKeyboardFocus(lstList);
}

void TfrmDOSBoxHotkey::btnRunClick()
{
    accept();
}

} // namespace launcher
