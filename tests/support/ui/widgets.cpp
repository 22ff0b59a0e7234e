#include "tests/support/ui/widgets.h"

#include <QComboBox>
#include <QListWidget>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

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

void Unknown(const QWidget* list)
{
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
    if (const QListWidget* box = AsListBox(list))
        return box->count();
    if (const QTreeWidget* table = AsTable(list))
        return table->topLevelItemCount();
    Unknown(list);
    return 0;
}

QString RowText(const QWidget* list, int row, int column)
{
    if (row < 0 || row >= RowCount(list))
    {
        ADD_FAILURE() << "no row " << row << " in " << list->objectName().toStdString();
        return {};
    }
    if (const QListWidget* box = AsListBox(list))
        return box->item(row)->text();
    return AsTable(list)->topLevelItem(row)->text(column);
}

QStringList Rows(const QWidget* list)
{
    QStringList rows;
    for (int row = 0; row < RowCount(list); ++row)
        rows << RowText(list, row);
    return rows;
}

int SelectedRow(const QWidget* list)
{
    if (const QListWidget* box = AsListBox(list))
        return box->currentRow();
    if (const QTreeWidget* table = AsTable(list))
    {
        QTreeWidgetItem* item = table->currentItem();
        return item ? table->indexOfTopLevelItem(item) : -1;
    }
    Unknown(list);
    return -1;
}

QString SelectedText(const QWidget* list)
{
    const int row = SelectedRow(list);
    return row >= 0 && row < RowCount(list) ? RowText(list, row) : QString();
}

void SelectRow(QWidget* list, int row)
{
    if (auto* box = qobject_cast<QListWidget*>(list))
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
    if (auto* box = qobject_cast<QListWidget*>(list))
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
    ASSERT_TRUE(rect.isValid()) << "row " << row << " is not shown";
    QTest::mouseClick(viewport, Qt::LeftButton, {}, rect.center());
}

void DoubleClickRow(QWidget* list, int row)
{
    SelectRow(list, row);
    if (auto* box = qobject_cast<QListWidget*>(list))
        emit box->itemDoubleClicked(box->item(row));
    else if (auto* table = qobject_cast<QTreeWidget*>(list))
        emit table->itemDoubleClicked(table->topLevelItem(row), 0);
}

QObject* NamedChild(const QObject* window, const QString& name)
{
    QObject* child = window ? window->findChild<QObject*>(name) : nullptr;
    if (!child)
        ADD_FAILURE() << "no control named " << name.toStdString();
    return child;
}

void NamedChildOfWrongType(const QString& name)
{
    ADD_FAILURE() << "the control named " << name.toStdString() << " is of another type";
}

void Tick(QTimer* timer)
{
    // timeout() is a private signal: it is raised through the meta-object, as the timer does.
    if (!QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection))
        ADD_FAILURE() << "the timer did not tick";
}

} // namespace testsupport
