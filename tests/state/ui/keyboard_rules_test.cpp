#include "state/ui/keyboard_rules.h"
#include "tests/support/ui/widgets.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

void ShowActive(QWidget* window)
{
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
}

// The wheel over an unfocused drop-down list goes to the parents as though the list were not
// there: a scrollable one scrolls, and the list keeps its choice and gives no focus.
TEST(KeyboardRules, TheWheelOverAnUnfocusedListScrollsItsParent)
{
    const state::KeyboardRules rules;
    QScrollArea area;
    auto* content = new QWidget;
    auto* edit = new QLineEdit(content);
    auto* list = new QComboBox(content);
    list->addItems({"one", "two", "three"});
    auto* column = new QVBoxLayout(content);
    column->addWidget(edit);
    column->addWidget(list);
    column->addSpacing(2000);
    area.setWidget(content);
    area.resize(200, 150);
    ShowActive(&area);
    edit->setFocus(Qt::MouseFocusReason);

    testsupport::TurnWheel(list, list->rect().center(), -1);
    EXPECT_EQ(list->currentIndex(), 0);
    EXPECT_EQ(QApplication::focusWidget(), edit);
    EXPECT_GT(area.verticalScrollBar()->value(), 0) << "the area did not scroll";

    // Focused, the list changes and keeps the turn to itself.
    area.verticalScrollBar()->setValue(0);
    list->setFocus(Qt::MouseFocusReason);
    testsupport::TurnWheel(list, list->rect().center(), -1);
    EXPECT_EQ(list->currentIndex(), 1);
    EXPECT_EQ(area.verticalScrollBar()->value(), 0);
}

// Tabs the window hides or disables are passed over by the tab bar's keys, the page keys and the
// wheel.
TEST(KeyboardRules, HiddenAndDisabledPagesAreNeverReached)
{
    const state::KeyboardRules rules;
    QTabWidget pages;
    for (const char* caption : {"A", "B", "C", "D"})
        pages.addTab(new QLineEdit, caption);
    pages.setTabVisible(1, false);
    pages.setTabEnabled(2, false);
    ShowActive(&pages);
    QTabBar* tabs = pages.tabBar();

    struct Step
    {
        int key;
        Qt::KeyboardModifiers modifiers;
        int page;
    };
    const Step steps[] = {
        {Qt::Key_Right, Qt::NoModifier, 3},         {Qt::Key_Left, Qt::NoModifier, 0},
        {Qt::Key_End, Qt::NoModifier, 3},           {Qt::Key_Home, Qt::NoModifier, 0},
        {Qt::Key_PageDown, Qt::ControlModifier, 3}, // from the page's own control
        {Qt::Key_Tab, Qt::ControlModifier, 0},      // round the end
        {Qt::Key_PageUp, Qt::ControlModifier, 3},
    };
    tabs->setFocus(Qt::TabFocusReason);
    for (const Step& step : steps)
    {
        if (step.modifiers & Qt::ControlModifier)
            pages.currentWidget()->setFocus(Qt::TabFocusReason);
        else
            tabs->setFocus(Qt::TabFocusReason);
        QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(step.key),
                        step.modifiers);
        EXPECT_EQ(pages.currentIndex(), step.page)
            << QKeySequence(step.key).toString().toStdString();
    }
    testsupport::TurnWheel(tabs, tabs->tabRect(3).center(), 1);
    EXPECT_EQ(pages.currentIndex(), 0);
    testsupport::TurnWheel(tabs, tabs->tabRect(0).center(), -1);
    EXPECT_EQ(pages.currentIndex(), 3);
}

} // namespace
