/*
 * Tests the album setup dialog, which reports the user's choices through fields of the shared
 * state rather than return values. DialogResult becomes OK or CANCEL, DialogIndex the colour row,
 * DialogValue2 the size and DialogValue3 the kernel of the quality chosen; DialogValue4 and
 * DialogValue5 are set as well. Each test starts from reset state with an OK and index 42 left
 * behind, so a dialog that failed to write these fields would show it.
 */
#include "captures/ui/frm_album_color.h"

#include "state/shared_state.h"
#include "tests/support/ui/widgets.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using captures::TfrmAlbumColor;

class AlbumColorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        state::ResetSharedState();
        state::shared().DialogResult = "OK"; // left by an earlier dialog
        state::shared().DialogIndex = 42;
    }
};

TEST_F(AlbumColorTest, EveryOpeningShowsTheDefaults)
{
    {
        // The first dialog picks row 7 and another size. The dialog opened after it must still
        // show the defaults, so choices do not carry over from one opening to the next.
        TfrmAlbumColor first;
        first.lstColor->setCurrentRow(7);
        first.cmbSize->setCurrentIndex(0);
        first.btnOk->click();
        EXPECT_EQ(state::shared().DialogIndex, 7);
    }
    TfrmAlbumColor dialog;
    EXPECT_EQ(dialog.windowTitle(), "Album Setup");
    EXPECT_EQ(dialog.size(), QSize(362, 429));
    EXPECT_EQ(dialog.lstColor->currentItem()->text(), "Midnight");
    EXPECT_FALSE(dialog.imgPreview->pixmap().isNull());
    EXPECT_EQ(dialog.cmbSize->currentText(), "200");
    EXPECT_EQ(dialog.cmbQuality->currentText(), "Level 05: Cubic (Medium quality)");
    EXPECT_EQ(dialog.cmbFormat->currentText(), "GIF (Normal quality/Small file size)");
    EXPECT_EQ(dialog.cmbTransition->currentText(), "All Random");

    dialog.btnOk->click();
    const state::SharedState& state = state::shared();
    EXPECT_EQ(state.DialogResult, "OK");
    // The defaults give row 3 (Midnight), size 200, kernel 4 for Level 05 Cubic, and 0 and 1 in
    // the last two values.
    EXPECT_EQ(state.DialogIndex, 3);
    EXPECT_EQ(state.DialogValue2, 200);
    EXPECT_EQ(state.DialogValue3, 4);
    EXPECT_EQ(state.DialogValue4, 0);
    EXPECT_EQ(state.DialogValue5, 1);
}

TEST_F(AlbumColorTest, EachQualityLabelSelectsItsKernelAndAlbrechtIsNeverOffered)
{
    struct Case
    {
        const char* label;
        int kernel;
    };
    // The labels must match exactly, spelling and trailing space included. The kernel is the level
    // minus one up to Mitchell, then skips 6: Level 07 gives 7, and no label gives 6.
    const Case cases[] = {
        {"Level 01: Box (Low quality)", 0},
        {"Level 02: Linear", 1},
        {"Level 03: Cosine", 2},
        {"Level 04: Spline", 3},
        {"Level 05: Cubic (Medium quality)", 4},
        {"Level 06: Mitchell", 5},
        {"Level 07: Lanzcos", 7},
        {"Level 08: Gussian ", 8},
        {"Level 09: Blackman", 9},
        {"Level 10: Han", 10},
        {"Level 11: Hamming", 11},
        {"Level 12: Sinsh", 12},
        {"Level 13: Hermite (Best quality)", 13},
    };
    TfrmAlbumColor dialog;
    ASSERT_EQ(dialog.cmbQuality->count(), 13);
    // One dialog serves all 13 rows, and each OK click writes DialogValue3 anew for the row just
    // chosen.
    for (int i = 0; i < 13; ++i)
    {
        EXPECT_EQ(dialog.cmbQuality->itemText(i), cases[i].label);
        dialog.cmbQuality->setCurrentIndex(i);
        dialog.btnOk->click();
        EXPECT_EQ(state::shared().DialogValue3, cases[i].kernel) << cases[i].label;
    }
}

TEST_F(AlbumColorTest, TheFrameAndEscAreCancelADoubleClickAndEnterAreOk)
{
    {
        TfrmAlbumColor dialog;
        dialog.show();
        // Closing through the window frame counts as cancel.
        dialog.close();
        EXPECT_EQ(state::shared().DialogResult, "CANCEL");
    }
    {
        state::shared().DialogResult = "OK";
        TfrmAlbumColor dialog;
        dialog.show();
        QTest::keyClick(&dialog, Qt::Key_Escape);
        EXPECT_EQ(state::shared().DialogResult, "CANCEL");
    }
    {
        TfrmAlbumColor dialog;
        dialog.show();
        QTest::keyClick(&dialog, Qt::Key_Return);
        EXPECT_EQ(state::shared().DialogResult, "OK");
        EXPECT_FALSE(dialog.isVisible());
    }
    {
        // Starting from CANCEL means only the double click can have written OK.
        state::shared().DialogResult = "CANCEL";
        TfrmAlbumColor dialog;
        dialog.show();
        QListWidgetItem* ocean = dialog.lstColor->item(4);
        const QRect cell = dialog.lstColor->visualItemRect(ocean);
        // The single click first makes Ocean (row 4) current. The double click on the same spot
        // then accepts it and writes that row.
        QTest::mouseClick(dialog.lstColor->viewport(), Qt::LeftButton, {}, cell.center());
        testsupport::DoubleClickAt(dialog.lstColor->viewport(), cell.center());
        EXPECT_EQ(state::shared().DialogResult, "OK");
        EXPECT_EQ(state::shared().DialogIndex, 4);
    }
}

} // namespace
