/*
 * Gives tests one set of row, selection, click and column helpers over three list controls. Each
 * helper tries the kit list box, then QListWidget, then QTreeWidget by qobject_cast, and fails the
 * test for anything else. Row reads go through RowCount and RowText, so Rows and SelectedText
 * share their range checks. Other helpers drive input as the platform would (clicks, double
 * clicks, wheel turns, timer ticks). Others read a scroll bar's thumb from its pixels, find named
 * children and list the controls whose size cuts their text.
 */
#include "tests/support/ui/widgets.h"

#include "kit/controls/kit_list_box.h"
#include "kit/core/kit_ansi.h"
#include "kit/core/kit_string_routines.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QScrollBar>
#include <QSpontaneKeyEvent>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QWheelEvent>
#include <QWindow>

#include <gtest/gtest.h>

namespace testsupport {

namespace {

const QListWidget* AsListBox(const QWidget* list)
{
    return qobject_cast<const QListWidget*>(list);
}

const QTreeWidget* AsTable(const QWidget* list)
{
    return qobject_cast<const QTreeWidget*>(list);
}

const TKitListBox* AsKitList(const QWidget* list)
{
    return qobject_cast<const TKitListBox*>(list);
}

void Unknown(const QWidget* list)
{
    // Adds a non-fatal failure, so callers go on to return their own fallback (0, -1 or empty).
    ADD_FAILURE() << "not a list control: " << (list ? list->metaObject()->className() : "nullptr");
}

} // namespace

QStringList Items(const QComboBox* list)
{
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items << list->itemText(i);
    return items;
}

int RowCount(const QWidget* list)
{
    if (const TKitListBox* kit = AsKitList(list))
        return kit->Items()->Count();
    if (const QListWidget* box = AsListBox(list))
        return box->count();
    if (const QTreeWidget* table = AsTable(list))
        return table->topLevelItemCount();
    Unknown(list);
    return 0;
}

QString RowText(const QWidget* list, int row, int column)
{
    // Any row out of range, -1 included, adds a failure and gives empty text, so the test
    // continues and reports the bad row.
    if (row < 0 || row >= RowCount(list))
    {
        ADD_FAILURE() << "no row " << row << " in " << list->objectName().toStdString();
        return {};
    }
    if (const TKitListBox* kit = AsKitList(list))
    {
        const std::string text = kit->Items()->Strings(row);
        // Column -1, the default, gives the whole row unsplit.
        if (column < 0)
            return KitAnsiToQString(text);
        // The columns as the list box draws them: the row cut at its delimiter.
        KitStrings fields;
        SplitToStrings(text, kit->Delimiter(), &fields);
        // A column at or past the number of fields gives empty text rather than a failure.
        return column < fields.Count() ? KitAnsiToQString(fields[column]) : QString();
    }
    if (const QListWidget* box = AsListBox(list))
        return box->item(row)->text();
    // The tree's rows are its top-level items; a negative column reads column 0.
    return AsTable(list)->topLevelItem(row)->text(std::max(0, column));
}

QStringList Rows(const QWidget* list)
{
    QStringList rows;
    // For an unknown control, RowCount reports one failure and gives 0, so no row is read.
    for (int row = 0; row < RowCount(list); ++row)
        rows << RowText(list, row);
    return rows;
}

int SelectedRow(const QWidget* list)
{
    if (const TKitListBox* kit = AsKitList(list))
        return kit->ItemIndex();
    if (const QListWidget* box = AsListBox(list))
        return box->currentRow();
    if (const QTreeWidget* table = AsTable(list))
    {
        QTreeWidgetItem* item = table->currentItem();
        // With no current item the result is -1, as it is for a current item that is not top
        // level.
        return item ? table->indexOfTopLevelItem(item) : -1;
    }
    Unknown(list);
    return -1;
}

QString SelectedText(const QWidget* list)
{
    const int row = SelectedRow(list);
    // Checks the range itself, so a stale selected index gives empty text instead of RowText's
    // failure.
    return row >= 0 && row < RowCount(list) ? RowText(list, row) : QString();
}

void SelectRow(QWidget* list, int row)
{
    if (auto* kit = qobject_cast<TKitListBox*>(list))
    {
        // What a click on the row does: select it, then the list's click handlers.
        kit->SetItemIndex(row);
        // The click handlers run after the index is set, so they see the new row.
        kit->List()->Click();
    }
    else if (auto* box = qobject_cast<QListWidget*>(list))
        box->setCurrentRow(row);
    else if (auto* table = qobject_cast<QTreeWidget*>(list))
        table->setCurrentItem(row >= 0 ? table->topLevelItem(row) : nullptr);
    else
        Unknown(list);
}

void ClickRow(QWidget* list, int row)
{
    QRect rect;
    QWidget* viewport = nullptr;
    if (auto* kit = qobject_cast<TKitListBox*>(list))
    {
        TKitMyListBox* rows = kit->List();
        // A row that reaches above or below the viewport is first scrolled to the top, so its
        // rectangle, clipped to the viewport, still covers part of the row.
        if (rows->ItemRect(row).top < 0 || rows->ItemRect(row).bottom > rows->viewport()->height())
            rows->SetTopIndex(row);
        rect = rows->ItemRect(row).ToQRect().intersected(rows->viewport()->rect());
        viewport = rows->viewport();
    }
    else if (auto* box = qobject_cast<QListWidget*>(list))
    {
        rect = box->visualItemRect(box->item(row));
        viewport = box->viewport();
    }
    else if (auto* table = qobject_cast<QTreeWidget*>(list))
    {
        rect = table->visualItemRect(table->topLevelItem(row));
        viewport = table->viewport();
    }
    else
    {
        Unknown(list);
        return;
    }
    // An empty rectangle means the row has no area on screen. ASSERT_TRUE returns from this helper
    // only, and the calling test goes on marked as failed.
    ASSERT_TRUE(rect.isValid()) << "row " << row << " is not shown";
    // The click lands at the centre of the rectangle, in viewport coordinates.
    QTest::mouseClick(viewport, Qt::LeftButton, {}, rect.center());
}

void DoubleClickRow(QWidget* list, int row)
{
    // Selecting first gives the handlers a current row, as the first press of a real double click
    // would.
    SelectRow(list, row);
    if (auto* kit = qobject_cast<TKitListBox*>(list))
        kit->List()->DblClick();
    else if (auto* box = qobject_cast<QListWidget*>(list))
        emit box->itemDoubleClicked(box->item(row));
    else if (auto* table = qobject_cast<QTreeWidget*>(list))
        emit table->itemDoubleClicked(table->topLevelItem(row), 0);
}

void DoubleClickAt(QWidget* target, QPoint pos)
{
    // A full click comes first, then mouseDClick's press and double-click event, then a release
    // that lets the button go.
    QTest::mouseClick(target, Qt::LeftButton, {}, pos);
    QTest::mouseDClick(target, Qt::LeftButton, {}, pos);
    QTest::mouseRelease(target, Qt::LeftButton, {}, pos);
}

void TurnWheel(QWidget* target, QPoint pos, int notches)
{
    QWidget* window = target->window();
    ASSERT_TRUE(window->windowHandle()) << "the window is not shown";
    // The event goes to the window's QWindow, so its local position is in window coordinates while
    // the global one comes from target.
    const QPointF in_window = target->mapTo(window, QPointF(pos));
    // 120 units are one notch of a standard wheel; with notches 2 the angle delta is 240 on y, and
    // negative notches turn towards the user.
    QWheelEvent wheel(in_window, target->mapToGlobal(QPointF(pos)), QPoint(),
                      QPoint(0, 120 * notches), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                      false);
    // Sent as the platform sends it: only a turn from the platform goes to the parents and
    // moves the focus.
    QSpontaneKeyEvent::setSpontaneous(&wheel);
    // Going through notify on the QWindow lets QApplication route the event to the widget under
    // the pointer, as it does for platform input.
    QApplication::instance()->notify(window->windowHandle(), &wheel);
}

void ExpectTheCurrentRowToStayHighlighted(QListWidget* list)
{
    list->setFocus(Qt::TabFocusReason);
    // Keys go to the application's focus widget, which after setFocus may be list's focus proxy
    // rather than list itself.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space, Qt::ControlModifier);
    EXPECT_EQ(SelectedRow(list), list->currentRow()) << "after Ctrl+Space";
    // The Ctrl+click lands on the centre of the current row, the row that Down moved to.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier,
                      list->visualItemRect(list->currentItem()).center());
    EXPECT_EQ(SelectedRow(list), list->currentRow()) << "after a Ctrl+click";
}

std::pair<int, int> ScrollBarThumb(QScrollBar* bar)
{
    constexpr QRgb kButtonFace = 0xD4D0C8;
    // In RGB32 each pixel carries an alpha byte, which the 0xFFFFFF mask below drops before
    // comparing with kButtonFace.
    const QImage picture = bar->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const int middle = picture.width() / 2;
    int first = -1;
    int last = -1;
    // Square arrow buttons at both ends.
    for (int y = picture.width(); y < picture.height() - picture.width(); ++y)
    {
        bool face = true;
        // A row counts only when all three columns match. Rows between first and last need not
        // match, so a gap inside the thumb goes unnoticed.
        for (int x = middle - 1; x <= middle + 1; ++x)
            face = face && (picture.pixel(x, y) & 0xFFFFFF) == kButtonFace;
        if (!face)
            continue;
        if (first < 0)
            first = y;
        last = y;
    }
    return {first, last};
}

QStringList ColumnTitles(const QWidget* list)
{
    QStringList titles;
    if (const TKitListBox* kit = AsKitList(list))
    {
        for (int i = 0; i < kit->HeaderSections()->Count(); ++i)
            titles << kit->HeaderSections()->Items(i)->Text();
    }
    else if (const QTreeWidget* table = AsTable(list))
    {
        for (int i = 0; i < table->columnCount(); ++i)
            titles << table->headerItem()->text(i);
    }
    else
    {
        Unknown(list);
    }
    return titles;
}

int ColumnWidth(const QWidget* list, int column)
{
    if (const TKitListBox* kit = AsKitList(list))
        return column < kit->HeaderSections()->Count()
                   ? kit->HeaderSections()->Items(column)->Width()
                   : 0;
    if (const QTreeWidget* table = AsTable(list))
        return table->header()->sectionSize(column);
    Unknown(list);
    return 0;
}

QObject* NamedChild(const QObject* window, const QString& name)
{
    // findChild searches all descendants, so controls inside pages and group boxes are found. A
    // null window fails like a missing control.
    QObject* child = window ? window->findChild<QObject*>(name) : nullptr;
    if (!child)
        ADD_FAILURE() << "no control named " << name.toStdString();
    return child;
}

void NamedChildOfWrongType(const QString& name)
{
    ADD_FAILURE() << "the control named " << name.toStdString() << " is of another type";
}

QStringList CutTexts(const QWidget* window)
{
    QStringList cut;
    const auto check = [&cut](const QWidget* control, const QString& text, QSize needed) {
        // A control passes when both its width and its height reach what it needs, so a needed
        // height of 0 checks the width only.
        if (control->width() >= needed.width() && control->height() >= needed.height())
            return;
        // A control with no object name is reported by its text instead.
        const QString name = control->objectName().isEmpty() ? text : control->objectName();
        // A 60 x 20 control that needs 75 x 23 gives "name: 60 x 20 < 75 x 23".
        cut << QString("%1: %2 x %3 < %4 x %5")
                   .arg(name)
                   .arg(control->width())
                   .arg(control->height())
                   .arg(needed.width())
                   .arg(needed.height());
    };
    for (const QWidget* control : window->findChildren<QWidget*>())
    {
        // isVisibleTo counts a control that would show with window, so the window itself need not
        // be shown, but controls hidden inside it are skipped.
        if (!control->isVisibleTo(window))
            continue;
        if (const auto* label = qobject_cast<const QLabel*>(control))
        {
            // Only single-line labels are checked, since a wrapping label can fold its text into
            // less width than its one-line hint.
            if (!label->text().isEmpty() && !label->wordWrap())
                check(label, label->text(), label->sizeHint());
        }
        else if (const auto* button = qobject_cast<const QAbstractButton*>(control))
        {
            if (!button->text().isEmpty())
                check(button, button->text(), button->sizeHint());
        }
        else if (const auto* list = qobject_cast<const QComboBox*>(control))
        {
            // The combo box's sizeHint sets the need; its current text only names it when it has
            // no object name.
            check(list, list->currentText(), list->sizeHint());
        }
        else if (const auto* group = qobject_cast<const QGroupBox*>(control))
        {
            // The title and the frame's margins on both sides.
            const int title = group->fontMetrics().horizontalAdvance(group->title());
            // 16 pixels stand for both margins, and a needed height of 0 leaves the group's height
            // unchecked.
            check(group, group->title(), QSize(title + 16, 0));
        }
    }
    return cut;
}

void Tick(QTimer* timer)
{
    // timeout() is a private signal: it is raised through the meta-object, as the timer does.
    if (!QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection))
        ADD_FAILURE() << "the timer did not tick";
}

} // namespace testsupport
