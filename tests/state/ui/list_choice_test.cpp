#include "state/ui/list_choice.h"
#include "state/ui/widget_factory.h"

#include <QApplication>
#include <QListWidget>
#include <QSignalBlocker>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

// A list of five rows in a shown window with the focus, as a user works it.
struct ListInWindow
{
    explicit ListInWindow(QAbstractItemView::SelectionMode mode)
    {
        list =
            state::MakeListBox(&window, "list", {"a", "b", "c", "d", "e"}, QRect(0, 0, 100, 200));
        list->setSelectionMode(mode);
        window.show();
        QApplication::setActiveWindow(&window);
        list->setFocus();
    }

    QWidget window;
    QListWidget* list = nullptr;
};

// The shown row's changes are told once each, by a key as by the mouse; what the window does
// quietly is not told, and its outcome is the start of the next change.
TEST(ListChoice, EachChangeOfTheShownRowIsToldOnce)
{
    ListInWindow w(QAbstractItemView::ExtendedSelection);
    QList<int> told;
    state::OnShownRowChange(w.list, [&] { told << state::ShownRow(w.list); });

    QTest::mouseClick(w.list->viewport(), Qt::LeftButton, {},
                      w.list->visualItemRect(w.list->item(1)).center());
    QTest::keyClick(w.list, Qt::Key_Down);
    QTest::keyClick(w.list, Qt::Key_Down, Qt::ControlModifier); // current row 3, not selected
    QTest::keyClick(w.list, Qt::Key_Space, Qt::ControlModifier);
    EXPECT_EQ(told, (QList<int>{1, 2, -1, 3}));

    told.clear();
    {
        const QSignalBlocker quiet(w.list);
        w.list->setCurrentRow(0);
    }
    QTest::keyClick(w.list, Qt::Key_End);
    EXPECT_EQ(told, QList<int>{4});

    // The shown row taken away is a change, also when no other row is shown after it.
    told.clear();
    delete w.list->takeItem(4);
    EXPECT_EQ(told, QList<int>{-1});
}

// A list of single choice: no key leaves its current row unselected, and Enter on a row acts on it
// while a list without a row lets the key go on.
TEST(ListChoice, ASingleChoiceKeepsItsCurrentRowSelectedAndEnterActsOnIt)
{
    ListInWindow w(QAbstractItemView::SingleSelection);
    state::KeepCurrentRowSelected(w.list);
    QStringList acted;
    state::OnEnterOnRow(w.list, [&] { acted << w.list->currentItem()->text(); });

    QTest::keyClick(w.list, Qt::Key_Down, Qt::ControlModifier);
    EXPECT_EQ(state::ShownRow(w.list), w.list->currentRow());
    QTest::keyClick(w.list, Qt::Key_Space, Qt::ControlModifier);
    EXPECT_EQ(state::ShownRow(w.list), w.list->currentRow());
    EXPECT_GE(state::ShownRow(w.list), 0);
    QTest::keyClick(w.list, Qt::Key_Return);
    QTest::keyClick(w.list, Qt::Key_Down);
    QTest::keyClick(w.list, Qt::Key_Enter);
    EXPECT_EQ(acted.size(), 2);
    EXPECT_EQ(acted.value(1), w.list->currentItem()->text());

    w.list->clear();
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(w.list, &enter);
    EXPECT_FALSE(enter.isAccepted()) << "without a row the key goes on to the window";
    EXPECT_EQ(acted.size(), 2);
}

} // namespace
