#include "kit/controls/kit_list_box.h"
#include "kit/core/kit_ansi.h"
#include "kit/core/kit_ini_ctrl.h"
#include "kit/core/kit_theme_rule.h"
#include "kit/paint/kit_draw_text.h"
#include "tests/kit/controls/kit_controls_fixture.h"

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace controlstest;

namespace {

// A shown list box in a form, focused, with rows and two columns; what its handlers saw.
struct ShownList
{
    QWidget form;
    TKitListBox* list = nullptr;
    QStringList seen;

    explicit ShownList(const QStringList& rows, int height = 120)
    {
        form.resize(400, height + 20);
        list = new TKitListBox(&form);
        list->beginLoading();
        list->setGeometry(0, 0, 300, height);
        list->HeaderSections()->Add("No", 40);
        list->HeaderSections()->Add("Name", 200);
        list->SetItemHeight(16);
        list->Items()->SetQStringList(rows);
        list->OnClick = [this](QObject* sender) {
            seen << "click " + sender->objectName() + " " + QString::number(list->ItemIndex());
        };
        list->OnDblClick = [this](QObject*) {
            seen << "dblclick " + QString::number(list->ItemIndex());
        };
        list->OnKeyDown = [this](QObject*, int& key, Qt::KeyboardModifiers) {
            if (key == Qt::Key_Return)
                seen << "enter " + QString::number(list->ItemIndex());
        };
        list->loaded();
        form.show();
        QApplication::setActiveWindow(&form);
        list->SetFocus();
    }

    // The centre of a row in the inner list's viewport.
    QPoint RowCentre(int row) const
    {
        const KitRect r = list->List()->ItemRect(row);
        return {r.left + 60, (r.top + r.bottom) / 2};
    }
};

QStringList Numbered(int count)
{
    QStringList rows;
    for (int i = 0; i < count; ++i)
        rows << QString("%1;row %1").arg(i);
    return rows;
}

} // namespace

TEST(KitListBoxBehaviour, KeysMoveTheSelectionAndClickFollowsEachMove)
{
    ShownList shown(Numbered(30));
    TKitMyListBox* inner = shown.list->List();
    EXPECT_EQ(shown.list->ItemIndex(), -1);
    struct Step
    {
        Qt::Key key;
        int expected;
    } steps[] = {
        {Qt::Key_Down, 0}, {Qt::Key_Down, 1}, {Qt::Key_Up, 0},        {Qt::Key_Up, 0},
        {Qt::Key_End, 29}, {Qt::Key_Home, 0}, {Qt::Key_PageDown, -1}, {Qt::Key_PageUp, 0},
    };
    for (const Step& step : steps)
    {
        QTest::keyClick(inner, step.key);
        if (step.expected >= 0)
            EXPECT_EQ(shown.list->ItemIndex(), step.expected) << step.key;
        else
            EXPECT_GT(shown.list->ItemIndex(), 1) << "a page down moves several rows";
    }
    // Every move raised OnClick with the inner list as sender; Up on row 0 changed nothing.
    EXPECT_EQ(shown.seen.first(), "click list 0");
    EXPECT_EQ(shown.seen.size(), 7);
    // The selected row is scrolled into view.
    QTest::keyClick(inner, Qt::Key_End);
    const KitRect last = inner->ItemRect(29);
    EXPECT_GE(last.top, 0);
    EXPECT_LE(last.bottom, inner->viewport()->height());
    EXPECT_GT(inner->TopIndex(), 0);
    // Enter reaches the window's handler.
    QTest::keyClick(inner, Qt::Key_Return);
    EXPECT_EQ(shown.seen.last(), "enter 29");
}

TEST(KitListBoxBehaviour, TypingSelectsTheFirstRowThatStartsWithTheText)
{
    ShownList shown({"1;Alpha", "2;beta", "3;Bravo", "4;Charlie"});
    TKitMyListBox* inner = shown.list->List();
    // Rows are searched by their whole text: typing "3" finds "3;Bravo".
    QTest::keyClicks(inner, "3");
    EXPECT_EQ(shown.list->ItemIndex(), 2);
    QTest::keyClicks(inner, "2");
    EXPECT_EQ(shown.list->ItemIndex(), 2) << "32 starts no row";
    QTest::qWait(600); // a pause starts a new search
    QTest::keyClicks(inner, "4;c");
    EXPECT_EQ(shown.list->ItemIndex(), 3);
    EXPECT_EQ(shown.seen.last(), "click list 3");
}

TEST(KitListBoxBehaviour, ClickDoubleClickAndWheel)
{
    ShownList shown(Numbered(40), 100);
    TKitMyListBox* inner = shown.list->List();
    QTest::mouseClick(inner->viewport(), Qt::LeftButton, {}, shown.RowCentre(2));
    EXPECT_EQ(shown.list->ItemIndex(), 2);
    EXPECT_EQ(shown.seen.last(), "click list 2");
    // Clicking the selected row again clicks again.
    QTest::mouseClick(inner->viewport(), Qt::LeftButton, {}, shown.RowCentre(2));
    EXPECT_EQ(shown.seen.size(), 2);
    // A user's double click: press, release, double click, release (QTest's double click alone
    // would leave its button held for the mouse moves of later tests).
    QTest::mouseClick(inner->viewport(), Qt::LeftButton, {}, shown.RowCentre(3));
    QTest::mouseDClick(inner->viewport(), Qt::LeftButton, {}, shown.RowCentre(3));
    QTest::mouseRelease(inner->viewport(), Qt::LeftButton, {}, shown.RowCentre(3));
    EXPECT_EQ(shown.list->ItemIndex(), 3);
    EXPECT_EQ(shown.seen.last(), "dblclick 3");
    // Below the last visible row there is no row to click.
    EXPECT_EQ(inner->ItemAtPos({10, inner->viewport()->height() + 5}), -1);

    QWheelEvent wheel(QPointF(20, 20), inner->viewport()->mapToGlobal(QPointF(20, 20)), QPoint(),
                      QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(inner->viewport(), &wheel);
    EXPECT_EQ(inner->TopIndex(), 3);
}

TEST(KitListBoxBehaviour, SettingItemIndexInCodeClicksNothing)
{
    ShownList shown(Numbered(5));
    shown.list->SetItemIndex(3);
    EXPECT_EQ(shown.list->ItemIndex(), 3);
    // Out of range selects none, as the platform's list does.
    shown.list->SetItemIndex(9);
    EXPECT_EQ(shown.list->ItemIndex(), -1);
    shown.list->SetItemIndex(-7);
    EXPECT_EQ(shown.list->ItemIndex(), -1);
    EXPECT_TRUE(shown.seen.isEmpty());
    // Clear empties the rows and the selection.
    shown.list->SetItemIndex(1);
    shown.list->Clear();
    EXPECT_EQ(shown.list->Items()->Count(), 0);
    EXPECT_EQ(shown.list->ItemIndex(), -1);
}

TEST(KitListBoxBehaviour, IndexedPropertiesReadAndWriteAsTheTableSays)
{
    ShownList shown(Numbered(5));
    TKitListBox& list = *shown.list;
    list.SetIntProp(1, 2);
    EXPECT_EQ(list.List()->ItemIndex(), 2);
    EXPECT_EQ(list.GetIntProp(1), 2);
    EXPECT_EQ(list.GetIntProp(0), 17);
    EXPECT_EQ(list.GetIntProp(3), 1);
    EXPECT_EQ(list.GetIntProp(4), 16);
    EXPECT_EQ(list.GetIntProp(5), 2);
    EXPECT_EQ(list.GetIntProp(6), 0);
    EXPECT_EQ(list.GetIntProp(-1), 0);
    // SelCount and ColumnCount are not written; other indexes neither.
    list.SetIntProp(3, 0);
    list.SetIntProp(5, 9);
    list.SetIntProp(7, 1);
    EXPECT_EQ(list.GetIntProp(3), 1);
    EXPECT_EQ(list.GetIntProp(5), 2);
    list.SetIntProp(0, 24);
    EXPECT_EQ(list.Header()->height(), 24);
    EXPECT_EQ(list.List()->y(), 24);
}

TEST(KitListBoxBehaviour, ItemsSelectionFollowsInsertsAndDeletes)
{
    ShownList shown(Numbered(4));
    TKitListBox& list = *shown.list;
    list.SetItemIndex(2);
    list.Items()->Insert(0, "x");
    EXPECT_EQ(list.ItemIndex(), 3);
    list.Items()->Delete(0);
    EXPECT_EQ(list.ItemIndex(), 2);
    list.Items()->Delete(2);
    EXPECT_EQ(list.ItemIndex(), -1);
    // Blank and empty texts: AddLine adds only non-empty ones; GetLastLine reads the last row.
    list.AddLine("");
    list.AddLine("last;one");
    EXPECT_EQ(list.GetLastLine(), "last;one");
    EXPECT_EQ(list.Items()->Count(), 4);
}

TEST(KitListBoxBehaviour, SortedRowsIgnoreLetterCase)
{
    TKitExtListBox list;
    list.SetSorted(true);
    for (const char* row : {"delta", "Bravo", "alpha", "Charlie"})
        list.Items()->Add(row);
    EXPECT_EQ(list.Items()->ToQStringList(), QStringList({"alpha", "Bravo", "Charlie", "delta"}));
    // Rows assigned to a sorted list take their places too, on the inner list and through the
    // list box.
    KitStrings unsorted;
    unsorted.SetQStringList({"echo", "Delta", "alpha", "charlie"});
    list.Items()->Assign(&unsorted);
    EXPECT_EQ(list.Items()->ToQStringList(), QStringList({"alpha", "charlie", "Delta", "echo"}));
    TKitListBox box;
    box.SetSorted(true);
    box.SetItems(&unsorted);
    EXPECT_EQ(box.Items()->ToQStringList(), QStringList({"alpha", "charlie", "Delta", "echo"}));
    // An unsorted list keeps the order it is given.
    box.SetSorted(false);
    box.SetItems(&unsorted);
    EXPECT_EQ(box.Items()->ToQStringList(), unsorted.ToQStringList());
}

TEST(KitListBoxBehaviour, EditorInsertsEditsAndCancels)
{
    QWidget form;
    auto* list = new TKitExtListBox(&form);
    list->resize(200, 120);
    list->Items()->SetQStringList({"one", "two"});
    list->SetEditOptions(Kit::lboAllowEdit | Kit::lboAllowInsert | Kit::lboAllowDelete);
    form.show();
    QApplication::setActiveWindow(&form);
    list->setFocus();
    list->SetItemIndex(1);

    // F2 edits the current row; Escape leaves it unchanged.
    QTest::keyClick(list, Qt::Key_F2);
    ASSERT_NE(list->Editor(), nullptr);
    EXPECT_EQ(list->Editor()->toPlainText(), "two");
    QTest::keyClick(list->Editor(), Qt::Key_Escape);
    EXPECT_EQ(list->Editor(), nullptr);
    EXPECT_EQ(list->Items()->ToQStringList(), QStringList({"one", "two"}));

    // Insert then Escape leaves the list as it was.
    QTest::keyClick(list, Qt::Key_Insert);
    ASSERT_NE(list->Editor(), nullptr);
    EXPECT_EQ(list->Items()->Count(), 3);
    QTest::keyClick(list->Editor(), Qt::Key_Escape);
    EXPECT_EQ(list->Items()->ToQStringList(), QStringList({"one", "two"}));

    // Ctrl+Insert on the last row appends: Enter fills the new row, no empty row stays behind.
    list->SetItemIndex(1);
    QTest::keyClick(list, Qt::Key_Insert, Qt::ControlModifier);
    ASSERT_NE(list->Editor(), nullptr);
    QTest::keyClicks(list->Editor(), "three");
    QTest::keyClick(list->Editor(), Qt::Key_Return);
    EXPECT_EQ(list->Items()->ToQStringList(), QStringList({"one", "two", "three"}));
    EXPECT_EQ(list->ItemIndex(), 2);

    // Editing a sorted list moves the text to its place and selects it.
    list->SetSorted(true);
    list->SetItemIndex(0);
    QTest::keyClick(list, Qt::Key_F2);
    list->Editor()->selectAll();
    QTest::keyClicks(list->Editor(), "zulu");
    QTest::keyClick(list->Editor(), Qt::Key_Return);
    EXPECT_EQ(list->Items()->ToQStringList(), QStringList({"three", "two", "zulu"}));
    EXPECT_EQ(list->ItemIndex(), 2);

    // Delete removes the selected row; on an empty list it does nothing.
    QTest::keyClick(list, Qt::Key_Delete);
    EXPECT_EQ(list->Items()->Count(), 2);
    EXPECT_EQ(list->ItemIndex(), 1);
    list->Items()->Clear();
    QTest::keyClick(list, Qt::Key_Delete);
    EXPECT_EQ(list->Items()->Count(), 0);
}

TEST(KitListBoxBehaviour, MultiLineAndLargeTextOptionsExcludeEachOther)
{
    TKitExtListBox list;
    list.SetLargeTextOptions(Kit::lbltEndEllipsis);
    list.SetMultiLine(true);
    EXPECT_EQ(list.LargeTextOptions(), Kit::lbltNone);
    list.SetLargeTextOptions(Kit::lbltPathEllipsis);
    EXPECT_FALSE(list.MultiLine());
}

TEST(KitListBoxBehaviour, AutoHeightRowsAreTallerThanTheirText)
{
    TKitExtListBox list;
    list.resize(200, 200);
    list.Items()->SetQStringList({"a", "b"});
    list.SetItemHeight(4);
    list.SetItemAutoHeight(true);
    KitRect measured{0, 0, 0, 0};
    const int text = KitDrawTextCalc(list.Font()->ToQFont(), "Wq", measured,
                                     KitText::SingleLine | KitText::ExpandTabs);
    EXPECT_EQ(list.ItemRect(0).Height(), text + 1);
    EXPECT_EQ(list.Style(), Kit::lbOwnerDrawVariable);
}

TEST(KitListBoxBehaviour, HorizontalExtentFollowsTheWidestRow)
{
    TKitExtListBox list;
    list.resize(100, 100);
    list.SetLargeTextOptions(Kit::lbltHorzScrollBar);
    list.Items()->Add("short");
    const int short_extent = list.HorizontalExtent();
    list.Items()->Add(std::string(60, 'W'));
    EXPECT_GT(list.HorizontalExtent(), short_extent);
    EXPECT_EQ(list.HorizontalExtent(), list.ItemTextWidth(1));
    list.Items()->Delete(1);
    EXPECT_EQ(list.HorizontalExtent(), short_extent);
    list.Items()->Clear();
    EXPECT_EQ(list.HorizontalExtent(), 0);
}

TEST(KitListBoxBehaviour, HintShowsATruncatedRowUnlessItIsTheSelectedOne)
{
    QWidget form;
    auto* list = new TKitExtListBox(&form);
    list->resize(80, 80);
    list->SetLargeTextOptions(Kit::lbltShowHint);
    list->Items()->SetQStringList({"a row far too long for the list", "short"});
    form.show();
    const QPoint row0(10, 5);
    QTest::mouseMove(list->viewport(), row0);
    ASSERT_NE(list->HintWindow(), nullptr);
    EXPECT_TRUE(list->HintWindow()->isVisible());
    EXPECT_EQ(list->HintWindow()->text(), "a row far too long for the list");
    EXPECT_EQ(list->HintWindow()->pos(), list->viewport()->mapToGlobal(QPoint(0, 0)));
    QTest::mouseMove(list->viewport(), QPoint(10, 16 + 5));
    EXPECT_FALSE(list->HintWindow()->isVisible());
    list->SetItemIndex(0);
    QTest::mouseMove(list->viewport(), row0);
    EXPECT_FALSE(list->HintWindow()->isVisible());
}

TEST(KitListBoxBehaviour, ColumnWidthsInTheIniFile)
{
    TKitIniCtrl ini;
    ini.SetTarget(Kit::itMemIniFile);
    struct Case
    {
        const char* name;
        int sections;
        const char* value;
        QString widths_after;
        int count_after;
    } cases[] = {
        {"one number, three sections", 3, "38", "38,50,50", 3},
        {"four numbers, one section", 1, "10,20,30,40", "10,20,30,40", 4},
        {"a field that is no number keeps its column", 3, "10,x,30", "10,50,30", 3},
        {"negative widths become 0", 1, "-5", "0", 1},
    };
    for (const Case& c : cases)
    {
        ini.WriteString("Common", "ListBoxData", c.value);
        TKitListBox list;
        list.beginLoading();
        for (int i = 0; i < c.sections; ++i)
            list.HeaderSections()->Add(QString("C%1").arg(i), 50);
        list.SetIniUse(Kit::ioUseLink);
        list.SetIniLink(&ini);
        list.loaded();
        EXPECT_EQ(list.WidthsText(), c.widths_after) << c.name;
        EXPECT_EQ(list.HeaderSections()->Count(), c.count_after) << c.name;
        if (c.count_after == 4)
        {
            EXPECT_EQ(list.HeaderSections()->Items(3)->Text(), "S. 4");
        }
    }
    {
        // Written back when the list box goes; no sections remove the value.
        TKitListBox list;
        list.SetIniUse(Kit::ioUseLink);
        list.SetIniLink(&ini);
        list.HeaderSections()->Clear();
        list.HeaderSections()->Add("A", 38);
        list.HeaderSections()->Add("B", 481);
        list.HeaderSections()->Add("C", 60);
    }
    EXPECT_EQ(ini.ReadString("Common", "ListBoxData", ""), "38,481,60");
    {
        TKitListBox list;
        list.SetIniUse(Kit::ioUseLink);
        list.SetIniLink(&ini);
        list.HeaderSections()->Clear();
    }
    EXPECT_EQ(ini.ReadString("Common", "ListBoxData", "gone"), "gone");
    // Without an ini control only the events are raised.
    TKitListBox none;
    int events = 0;
    none.beginLoading();
    none.OnIniReadData = [&](QObject*, TKitIniCtrl* control, const QString& section) {
        events += control == nullptr && section == "Common";
    };
    none.loaded();
    EXPECT_EQ(events, 1);
}

TEST(KitListBoxBehaviour, HeaderResizeRealignsAndTellsTheWindow)
{
    ShownList shown(Numbered(3));
    TKitListBox& list = *shown.list;
    QStringList sized;
    list.OnHeaderSized = [&](QObject*, int section, int width) {
        sized << QString("%1=%2").arg(section).arg(width);
    };
    list.Header()->resizeSection(0, 70);
    EXPECT_EQ(list.HeaderSections()->Items(0)->Width(), 70);
    EXPECT_EQ(sized, QStringList({"0=70"}));
    // Virtual width: the columns scroll sideways under a horizontal bar.
    list.SetVirtualAutoWidth(true);
    list.Header()->resizeSection(1, 600);
    EXPECT_EQ(list.VirtualWidth(), 670);
    EXPECT_EQ(list.List()->width(), 670);
    EXPECT_GT(list.horizontalScrollBar()->maximum(), 0);
    list.horizontalScrollBar()->setValue(100);
    EXPECT_EQ(list.List()->x(), -100);
    EXPECT_EQ(list.Header()->x(), -100);
}

TEST(KitListBoxBehaviour, WhichWidgetsReportEnterAndLeave)
{
    // The window is entered by hand below: Qt's offscreen platform sends no enter for it.
    // Entering the rows enters the list box and the rows at once; moving from the rows to the
    // header leaves only the rows, so the list box reports one enter and one leave.
    ShownList shown(Numbered(3));
    QStringList events;
    struct Recorder : QObject
    {
        QStringList* events;
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (event->type() == QEvent::Enter || event->type() == QEvent::Leave)
                *events << (event->type() == QEvent::Enter ? "enter " : "leave ") +
                               watched->objectName();
            return false;
        }
    } recorder;
    recorder.events = &events;
    shown.list->setObjectName("box");
    for (QWidget* w : std::initializer_list<QWidget*>{shown.list, shown.list->List()->viewport(),
                                                      shown.list->Header()->viewport()})
        w->installEventFilter(&recorder);
    shown.list->List()->viewport()->setObjectName("rows");
    shown.list->Header()->viewport()->setObjectName("header");
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&shown.form));
    // The mouse comes into the window beside the list box, as the platform says it does.
    const QPointF beside(350, 100);
    QEnterEvent into_window(beside, beside, shown.form.mapToGlobal(beside));
    QApplication::sendEvent(shown.form.windowHandle(), &into_window);
    QTest::mouseMove(shown.form.windowHandle(), QPoint(350, 100));
    QCoreApplication::processEvents();
    events.clear();
    for (QPoint p : {QPoint(50, 40), QPoint(50, 8), QPoint(350, 100)})
    {
        QTest::mouseMove(shown.form.windowHandle(), p);
        QCoreApplication::processEvents();
    }
    // The list box is entered and left once; its parts in between.
    EXPECT_EQ(events, QStringList({"enter box", "enter rows", "leave rows", "enter header",
                                   "leave header", "leave box"}));
}

TEST(KitListBoxBehaviour, VirtualListStaysInRangeWhenItsItemsChange)
{
    // A virtual list showing its Items through OnData, scrolled to its end with the last row
    // selected; the window changes the Items, the list is used, then the window sets the count.
    struct Case
    {
        const char* name;
        std::function<void(TKitListBoxStrings&)> change;
    } cases[] = {
        {"rows appended", [](TKitListBoxStrings& items) { items.SetQStringList(Numbered(40)); }},
        {"two rows added one by one",
         [](TKitListBoxStrings& items) {
             items.Add("30;row 30");
             items.Add("31;row 31");
         }},
        {"cleared", [](TKitListBoxStrings& items) { items.Clear(); }},
        {"the first row deleted", [](TKitListBoxStrings& items) { items.Delete(0); }},
        {"fewer rows assigned",
         [](TKitListBoxStrings& items) {
             KitStrings fewer;
             fewer.SetQStringList(Numbered(3));
             items.Assign(&fewer);
         }},
        {"changed inside an update",
         [](TKitListBoxStrings& items) {
             items.BeginUpdate();
             items.Clear();
             items.Add("only;row");
             items.EndUpdate();
         }},
    };
    for (const Case& c : cases)
    {
        ShownList shown(Numbered(30), 100);
        TKitMyListBox* inner = shown.list->List();
        shown.list->SetStyle(Kit::lbVirtual);
        TKitListBoxStrings& items = *shown.list->Items();
        inner->OnData = [&items](QObject*, int index, QString& text) {
            text = index < items.Count() ? KitAnsiToQString(items[index]) : QString();
        };
        inner->SetVirtualCount(items.Count());
        shown.list->SetItemIndex(29);
        ASSERT_GT(shown.list->TopIndex(), 0) << c.name;

        c.change(items);
        Grab(&shown.form);
        QTest::keyClick(inner, Qt::Key_End);
        const int top = shown.list->TopIndex();
        QTest::mouseClick(inner->viewport(), Qt::LeftButton, {}, shown.RowCentre(top));
        EXPECT_EQ(shown.list->ItemIndex(), top) << c.name;

        inner->SetVirtualCount(items.Count());
        const int count = items.Count();
        EXPECT_LT(shown.list->ItemIndex(), count) << c.name;
        EXPECT_LE(shown.list->TopIndex(), std::max(0, count - 1)) << c.name;
        Grab(&shown.form);
        QTest::keyClick(inner, Qt::Key_Home);
        EXPECT_EQ(shown.list->ItemIndex(), count > 0 ? 0 : -1) << c.name;
    }
}

TEST(KitListBoxBehaviour, OneKeyIsOneEventForTheHandlersAndTheForm)
{
    // A key the rows do not take goes on to the form once, whether it came to the focused rows
    // or to the list box itself; the handlers the window gave the list box see it once.
    struct Form : QWidget
    {
        QStringList* seen = nullptr;
        void keyPressEvent(QKeyEvent* event) override
        {
            *seen << "form " + QString::number(event->key(), 16);
        }
    };
    for (const bool to_list_box : {false, true})
    {
        QStringList seen;
        Form form;
        form.seen = &seen;
        form.resize(400, 200);
        TKitListBox* list = new TKitListBox(&form);
        list->beginLoading();
        list->setGeometry(0, 0, 300, 150);
        list->Items()->SetQStringList(Numbered(5));
        list->OnKeyDown = [&seen](QObject*, int& key, Qt::KeyboardModifiers) {
            seen << "down " + QString::number(key, 16);
        };
        list->OnKeyUp = [&seen](QObject*, int& key, Qt::KeyboardModifiers) {
            seen << "up " + QString::number(key, 16);
        };
        list->OnKeyPress = [&seen](QObject*, QChar& key) {
            seen << "press " + QString::number(key.unicode(), 16);
        };
        list->loaded();
        form.show();
        QApplication::setActiveWindow(&form);
        list->SetFocus();
        QWidget* receiver = to_list_box ? static_cast<QWidget*>(list) : list->List();
        QTest::keyClick(receiver, Qt::Key_Return);
        const char* where = to_list_box ? "to the list box" : "to the rows";
        EXPECT_EQ(seen.join(", ").toStdString(), "down 1000004, press d, form 1000004, up 1000004")
            << where;
        // A key the rows take stops there.
        seen.clear();
        QTest::keyClick(receiver, Qt::Key_Down);
        EXPECT_EQ(seen.join(", ").toStdString(), "down 1000015, up 1000015") << where;
        EXPECT_EQ(list->ItemIndex(), 0);
    }
}

TEST(KitListBoxBehaviour, WheelStepsSmallerThanANotchAddUp)
{
    // A notch (120) scrolls three rows; a touchpad's smaller steps scroll as much once they add
    // up, a row for every third of a notch; a turn the other way starts afresh.
    struct Case
    {
        const char* name;
        std::vector<int> steps;
        int top_after;
    } cases[] = {
        {"one notch down", {-120}, 13},
        {"quarter notches down", {-30, -30, -30, -30}, 13},
        {"eighth notches up", {15, 15, 15, 15, 15, 15, 15, 15}, 7},
        {"two quarter notches make a row", {-30, -30}, 11},
        {"a turn back drops what was left", {-30, 30, -30}, 10},
        {"past the top stays at the top", {120, 120, 120, 120, 30}, 0},
    };
    for (const Case& c : cases)
    {
        ShownList shown(Numbered(40), 100);
        TKitMyListBox* inner = shown.list->List();
        inner->SetTopIndex(10);
        for (const int step : c.steps)
        {
            QWheelEvent wheel(QPointF(20, 20), inner->viewport()->mapToGlobal(QPointF(20, 20)),
                              QPoint(), QPoint(0, step), Qt::NoButton, Qt::NoModifier,
                              Qt::NoScrollPhase, false);
            QApplication::sendEvent(inner->viewport(), &wheel);
        }
        EXPECT_EQ(inner->TopIndex(), c.top_after) << c.name;
    }
}
