#include "levels/ui/frm_certi.h"
#include "levels/ui/frm_copy_from.h"
#include "levels/ui/frm_custom_list.h"
#include "levels/ui/frm_options_for_level_mirroring.h"
#include "levels/ui/frm_randomness.h"
#include "levels/ui/frm_stat.h"
#include "platform/ui/dialogs.h"
#include "state/shared_state.h"
#include "tests/levels/pop_pack_fixture.h"
#include "tests/levels/ui/windows_fixture.h"
#include "tests/support/ui/keyboard_focus.h"
#include "tests/support/ui/modal_answers.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <functional>

namespace {

// The level tools' dialogs open with the focus drawn where the next key does no harm: a list of
// their choices, their tab bar, their first box or the name to type; never on a button that acts,
// also when the user left the focus on one (Select, Play Now, Cancel) the last time: the dialogs
// are made once and keep their focus widget between showings. Every key goes to the control with
// the focus, as a user's does.
TEST(LevelToolDialogs, OpenWithTheFocusDrawnWhereTheNextKeyDoesNoHarm)
{
    poptest::PopPack pack;
    pack.WriteCustomLevel("a.dat");
    platform::dialogs::ScriptedDialogsScope dialogs;
    poptest::WindowsOnPack windows;
    const state::WindowRegistry& registry = windows.Make();

    struct Case
    {
        const char* name;
        QDialog* dialog;
        std::function<QWidget*()> focus; // the control that takes the keys as the dialog opens
    };
    const Case cases[] = {
        {"Options for Level Mirroring", registry.frmOptionsForLevelMirroring,
         [&registry] { return registry.frmOptionsForLevelMirroring->pgcLevels->tabBar(); }},
        {"Random Tournament Setup", registry.frmRandomness,
         [&registry] { return registry.frmRandomness->chkRandomSeed; }},
        {"Browse Custom Games", registry.frmCustomList,
         [&registry] { return registry.frmCustomList->fileCustomLevel->focusProxy(); }},
        {"Copy from ...", registry.frmCopyFrom,
         [&registry] { return registry.frmCopyFrom->lstList->focusProxy(); }},
        {"Statistics", registry.frmStat, [&registry] { return registry.frmStat->lvwStat; }},
        {"Certificate", registry.frmCerti, [&registry] { return registry.frmCerti->edtName; }},
    };
    for (const Case& c : cases)
    {
        for (const char* showing : {"first showing", "shown again"})
        {
            SCOPED_TRACE(std::string(c.name) + ", " + showing);
            state::shared().DialogResult = "CANCEL";
            bool shown = false;
            testsupport::OnNextModalWidget([&c, &shown](QWidget* dialog) {
                shown = true;
                ASSERT_TRUE(testsupport::WaitUntilActive(dialog));
                EXPECT_EQ(QApplication::focusWidget(), c.focus());
                EXPECT_TRUE(testsupport::DrawsKeyboardFocus(QApplication::focusWidget()));
                // Tab on to the first button, which acts, and leave the dialog from there.
                for (int tab = 0;
                     tab < 8 && !qobject_cast<QPushButton*>(QApplication::focusWidget()); ++tab)
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                EXPECT_NE(qobject_cast<QPushButton*>(QApplication::focusWidget()), nullptr);
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            });
            c.dialog->exec();
            EXPECT_TRUE(shown);
            EXPECT_EQ(state::shared().DialogResult, "CANCEL");
        }
    }
    EXPECT_TRUE(dialogs->Messages().isEmpty());
}

} // namespace
