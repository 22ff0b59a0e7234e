#include "captures/ui/frm_gag.h"
#include "platform/ui/dialogs.h"
#include "state/shared_state.h"
#include "tests/captures/album_fixture.h"
#include "tests/support/fixture_pack.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Tab and Shift+Tab in the album editor's descriptions move the focus on, as in every memo of the
// program: a description holds no tab, and the screenshot's is saved without one as the focus
// leaves it.
TEST(AlbumEditorMemos, TabLeavesTheDescriptionsAndTypesNoTab)
{
    testsupport::FixturePack pack;
    testsupport::CurrentDirGuard cwd{pack.Root()};
    platform::dialogs::ScriptedDialogsScope dialogs;
    pack.LoadIntoSharedState();
    state::shared().GameIndex = 0;
    albumtest::WriteScreenshot(pack.Native("launcher/capture/alpha/alpha_000.png"), 0);
    captures::TfrmGag editor;
    editor.show();
    editor.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&editor));
    ASSERT_EQ(editor.CurrentShot, "alpha_000.png");

    struct Case
    {
        QPlainTextEdit* memo;
        int key;
        QWidget* next; // where the focus goes
    };
    const Case cases[] = {
        {editor.memDesc, Qt::Key_Tab, editor.edtTitle},
        {editor.memAlbumDesc, Qt::Key_Backtab, editor.edtTitle},
        {editor.memDesc, Qt::Key_Backtab, nullptr}, // back to whatever comes before it
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.memo->objectName().toStdString() + " " +
                     (c.key == Qt::Key_Tab ? "Tab" : "Shift+Tab"));
        c.memo->setFocus(Qt::MouseFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), c.memo);
        c.memo->selectAll();
        QTest::keyClicks(c.memo, "Deep in the caverns");
        QTest::keyClick(c.memo, static_cast<Qt::Key>(c.key),
                        c.key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
        EXPECT_NE(QApplication::focusWidget(), c.memo);
        if (c.next)
        {
            EXPECT_EQ(QApplication::focusWidget(), c.next);
        }
        EXPECT_EQ(c.memo->toPlainText(), "Deep in the caverns");
    }
    EXPECT_EQ(pack.Dir().Read("launcher/capture/alpha/alpha_000.txt"), "Deep in the caverns\r\n");
}

} // namespace
