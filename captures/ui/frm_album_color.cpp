/*
 * Builds the Album Setup dialog, keeps the style preview in step with the list, and on close
 * writes the choices into the shared dialog fields. OK copies the current style row, the size text
 * as a number, the kernel stored as item data, and the transition and format indices, then
 * accepts. Cancel, Esc and closing the frame all go through reject, which sets DialogResult to
 * "CANCEL". Callers read the shared state after exec returns.
 */
#include "captures/ui/frm_album_color.h"

#include "captures/ui/album_style_preview.h"
#include "platform/ui/guard.h"
#include "state/shared_state.h"
#include "state/ui/dialog_frame.h"
#include "state/ui/keyboard_focus.h"
#include "state/ui/list_choice.h"
#include "state/ui/widget_factory.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace captures {

namespace {

// Kernel index for each quality label in order; kernel 6 has no label, so the default kernel
// cannot be chosen here.
constexpr int kQualityKernels[13] = {0, 1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 12, 13};

} // namespace

const QStringList& TfrmAlbumColor::QualityLabels()
{
    // Spelled as the pack has always shown them.
    static const QStringList labels = {
        "Level 01: Box (Low quality)",
        "Level 02: Linear",
        "Level 03: Cosine",
        "Level 04: Spline",
        "Level 05: Cubic (Medium quality)",
        "Level 06: Mitchell",
        "Level 07: Lanzcos",
        "Level 08: Gussian ",
        "Level 09: Blackman",
        "Level 10: Han",
        "Level 11: Hamming",
        "Level 12: Sinsh",
        "Level 13: Hermite (Best quality)",
    };
    return labels;
}

int TfrmAlbumColor::QualityKernel(int label_index)
{
    // An index outside the 13 labels gives kernel 4, the Cubic entry the dialog opens on.
    return (label_index >= 0 && label_index < 13) ? kQualityKernels[label_index] : 4;
}

TfrmAlbumColor::TfrmAlbumColor(QWidget* parent) : QDialog(parent)
{
    setObjectName("frmAlbumColor");
    setWindowTitle("Album Setup");

    auto* colours = state::MakeGroup(this, nullptr, " Album Color ", QRect(8, 8, 346, 164));
    lstColor = state::MakeListBox(colours, "lstColor", AlbumStyleNames(), QRect(10, 22, 150, 132));
    imgPreview = state::MakeLabel(colours, "imgPreview", "", QRect(176, 28, 160, 120));

    // Each choice under its label, as wide as the group: the long quality and format texts show
    // whole.
    auto* settings =
        state::MakeGroup(this, nullptr, " Screenshot Setting ", QRect(8, 178, 346, 212));
    // Places a label with its combo box 18 pixels below; the four choices start 46 pixels apart.
    const auto choice = [settings](const char* label, const char* name, const QStringList& items,
                                   int top) {
        state::MakeLabel(settings, nullptr, label, QRect(10, top, 326, 18));
        return state::MakeComboBox(settings, name, items, QRect(10, top + 18, 326, 24));
    };
    cmbSize = choice("Size (%)", "cmbSize",
                     {"100", "125", "150", "175", "200", "225", "250", "275", "300"}, 22);
    cmbQuality = choice("Quality (Filter)", "cmbQuality", {}, 68);
    // Each quality item carries its kernel as data, so btnOkClick reads the kernel rather than the
    // row.
    for (int i = 0; i < QualityLabels().size(); ++i)
        cmbQuality->addItem(QualityLabels()[i], QualityKernel(i));
    cmbTransition =
        choice("Slide Transition", "cmbTransition", {"All Random", "Dissolve Only"}, 114);
    cmbFormat =
        choice("Image Format", "cmbFormat",
               {"PNG (Good quality/Large file size)", "GIF (Normal quality/Small file size)"}, 160);

    btnOk = state::MakeButton(this, "btnOk", "OK", QRect(186, 397, 80, 26));
    btnCancel = state::MakeButton(this, "btnCancel", "Cancel", QRect(274, 397, 80, 26));
    // Enter on the dialog answers OK.
    btnOk->setDefault(true);

    // The row and its preview are set together because the currentRowChanged connection is made
    // only further down.
    lstColor->setCurrentRow(3);
    imgPreview->setPixmap(AlbumStylePreview(3));
    cmbSize->setCurrentIndex(4);    // 200
    cmbQuality->setCurrentIndex(4); // Level 05: Cubic
    cmbTransition->setCurrentIndex(0);
    cmbFormat->setCurrentIndex(1); // GIF

    state::SetFixedCentred(this, 362, 429);

    // Both a click and a change of current row refresh the preview, so mouse and keyboard moves
    // keep it in step.
    connect(lstColor, &QListWidget::itemClicked, this,
            platform::GuardedSlot(this, &TfrmAlbumColor::lstColorClick));
    connect(lstColor, &QListWidget::currentRowChanged, this,
            platform::GuardedSlot(this, &TfrmAlbumColor::lstColorClick));
    // Double-clicking a style answers OK with all the current settings.
    connect(lstColor, &QListWidget::itemDoubleClicked, this,
            platform::GuardedSlot(this, &TfrmAlbumColor::btnOkClick));
    // The style previewed is the one OK takes: no key leaves the list without a chosen style.
    state::KeepCurrentRowSelected(lstColor);
    connect(btnOk, &QPushButton::clicked, this,
            platform::GuardedSlot(this, &TfrmAlbumColor::btnOkClick));
    connect(btnCancel, &QPushButton::clicked, this,
            platform::GuardedSlot(this, &TfrmAlbumColor::btnCancelClick));
    // The dialog opens on the styles, the focus drawn: the next key moves to another style.
    state::GiveKeyboardFocus(lstColor);
}

void TfrmAlbumColor::lstColorClick()
{
    const int index = lstColor->currentRow();
    // currentRow is -1 when there is no current item; the range test then keeps the old preview.
    if (index >= 0 && index <= 8)
        imgPreview->setPixmap(AlbumStylePreview(index));
}

void TfrmAlbumColor::btnOkClick()
{
    state::SharedState& state = state::shared();
    state.DialogResult = "OK";
    state.DialogIndex = lstColor->currentRow();
    // The size list holds percents as text, so "200" becomes 200.
    state.DialogValue2 = cmbSize->currentText().toInt();
    state.DialogValue3 = cmbQuality->currentData().toInt();
    state.DialogValue4 = cmbTransition->currentIndex();
    state.DialogValue5 = cmbFormat->currentIndex();
    accept();
}

void TfrmAlbumColor::btnCancelClick()
{
    // Goes through the overridden reject, so Cancel also writes "CANCEL".
    reject();
}

void TfrmAlbumColor::reject()
{
    state::shared().DialogResult = "CANCEL";
    QDialog::reject();
}

} // namespace captures
