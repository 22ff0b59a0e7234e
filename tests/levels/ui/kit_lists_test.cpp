/*
 * Drives the kit list boxes of the options window and of two pickers it opens with real mouse
 * clicks, double clicks and keys. Each case checks that the row picked reaches the window's logic:
 * the selection and preview, Play on a double click, copying a game, and choosing a custom level
 * by keys.
 */
#include "levels/ui/frm_copy_from.h"
#include "levels/ui/frm_custom_list.h"
#include "levels/ui/frm_prince_color.h"
#include "platform/ui/dialogs.h"
#include "state/shared_state.h"
#include "tests/levels/pop_pack_fixture.h"
#include "tests/levels/ui/windows_fixture.h"
#include "tests/support/ui/modal_answers.h"
#include "tests/support/ui/widgets.h"

#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

// The level tools' lists driven with the mouse and the keyboard, as a user works them: what the
// user picks reaches the windows' logic.

namespace {

// The same pack, scripted dialogs and windows as the options window's tests, with members built in
// this order.
class LevelToolLists : public ::testing::Test
{
protected:
    poptest::PopPack pack;
    platform::dialogs::ScriptedDialogsScope dialogs;
    poptest::WindowsOnPack windows;
};

// A small JPEG picture in one colour.
QByteArray Jpeg(Qt::GlobalColor color)
{
    // Different colours give different images, so a preview that changed row can be told apart
    // from the one before.
    QImage picture(32, 20, QImage::Format_RGB32);
    picture.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "JPG");
    return bytes;
}

// The centre of a visible row of a kit list box, in its rows' viewport.
QPoint RowCentre(TKitListBox* list, int row)
{
    // ItemRect is converted to a Qt rectangle whose centre is in the rows' viewport coordinates,
    // matching the viewport that DoubleClickAt is given.
    return list->List()->ItemRect(row).ToQRect().center();
}

} // namespace

TEST_F(LevelToolLists, GraphicsSetsFollowClicksKeysAndADoubleClickPlays)
{
    // Rows 2 and 3 show these two pictures, so the click and the Down key each change the preview.
    pack.Write("launcher\\gfx_option\\dungeon\\03.jpg", Jpeg(Qt::red));
    pack.Write("launcher\\gfx_option\\dungeon\\04.jpg", Jpeg(Qt::blue));
    levels::TfrmPrinceColor* window = windows.ShowOptionsWindow(0);
    QApplication::setActiveWindow(window);
    // The dungeon page is made current so its list is shown and can take clicks.
    window->tabGraphics->setCurrentIndex(0);

    testsupport::ClickRow(window->lstDungeon, 2);
    EXPECT_EQ(testsupport::SelectedRow(window->lstDungeon), 2);
    EXPECT_EQ(window->lstDungeon->List()->hasFocus(), true);
    const QImage third = window->imgDungeon->pixmap().toImage();
    ASSERT_FALSE(third.isNull());

    QTest::keyClick(window->lstDungeon->List(), Qt::Key_Down);
    EXPECT_EQ(testsupport::SelectedRow(window->lstDungeon), 3);
    EXPECT_NE(window->imgDungeon->pixmap().toImage(), third) << "the preview follows the key";
    QTest::keyClick(window->lstDungeon->List(), Qt::Key_Home);
    EXPECT_EQ(testsupport::SelectedRow(window->lstDungeon), 0);

    window->tabGraphics->setCurrentIndex(1);
    TKitListBox* palace = window->lstPalace;
    // A double click on palace row 1 plays at once: the window hides with OK and DialogValue2
    // holds the palace row.
    testsupport::DoubleClickAt(palace->List()->viewport(), RowCentre(palace, 1));
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(state::shared().DialogResult, "OK");
    EXPECT_EQ(state::shared().DialogValue2, 1);
}

TEST_F(LevelToolLists, CopyFromPicksTheDoubleClickedGame)
{
    levels::TfrmPrinceColor* window = windows.ShowOptionsWindow(pack.CustomSlot());
    // The picker lists games with a leading space in the name column; double clicking the
    // Tournament row copies it, as the message below shows.
    testsupport::OnNextModal([](QWidget* modal) {
        auto* picker = qobject_cast<levels::TfrmCopyFrom*>(modal);
        ASSERT_NE(picker, nullptr);
        EXPECT_EQ(testsupport::ColumnTitles(picker->lstList), QStringList({"No", "Game"}));
        EXPECT_EQ(testsupport::RowText(picker->lstList, 1, 1), " Tournament");
        TKitListBox* list = picker->lstList;
        testsupport::DoubleClickAt(list->List()->viewport(), RowCentre(list, 1));
    });
    window->btnCopyFromClick();
    EXPECT_EQ(dialogs->Messages(), QStringList({"COPY_tourna.dat created."}));
}

TEST_F(LevelToolLists, BrowseReturnsTheRowTheKeysChose)
{
    pack.WriteCustomLevel("a.dat");
    pack.WriteCustomLevel("b.dat");
    pack.WriteCustomLevel("c.dat");
    levels::TfrmPrinceColor* window = windows.ShowOptionsWindow(pack.CustomSlot());
    testsupport::OnNextModal([](QWidget* modal) {
        auto* picker = qobject_cast<levels::TfrmCustomList*>(modal);
        ASSERT_NE(picker, nullptr);
        TKitMyListBox* rows = picker->fileCustomLevel->List();
        rows->setFocus();
        // End then Up selects the second of the three levels.
        QTest::keyClick(rows, Qt::Key_End);
        QTest::keyClick(rows, Qt::Key_Up);
        EXPECT_EQ(testsupport::SelectedText(picker->fileCustomLevel), "2; b.dat");
        QTest::keyClick(rows, Qt::Key_Return); // Enter on the row picks it, as Select does
        EXPECT_FALSE(picker->isVisible());
        // Rejecting a picker still shown ends its modal loop, so the call below returns even when
        // the check above fails.
        if (picker->isVisible())
            picker->reject();
    });
    window->btnBrowseClick();
    EXPECT_EQ(window->SelectedCustomLevel(), "b.dat");
}
