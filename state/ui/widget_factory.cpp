/*
 * Creates the windows' standard Qt controls through one template, Placed, which applies the name
 * and geometry when they are given. Each maker then adds that control's shared settings. A combo
 * box's items can later be swapped through a string list model. A button's standard icon is
 * fetched through OnNextShow only when the button is first shown.
 */
#include "state/ui/widget_factory.h"

#include "state/ui/next_show.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringListModel>
#include <QTabWidget>

namespace state {

namespace {

// Returns the control it was given, so each maker can wrap its new in one expression. A null name
// or an invalid rectangle leaves that property as Qt set it.
template <typename Control>
Control* Placed(Control* control, const char* name, const QRect& geometry)
{
    if (name)
        control->setObjectName(name);
    if (geometry.isValid())
        control->setGeometry(geometry);
    return control;
}

} // namespace

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption,
                        const QRect& geometry)
{
    auto* button = Placed(new QPushButton(caption, parent), name, geometry);
    // With autoDefault off, a focused button never becomes the dialog's default button that Enter
    // presses.
    button->setAutoDefault(false);
    return button;
}

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& caption, const QRect& geometry)
{
    auto* label = Placed(new QLabel(caption, parent), name, geometry);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return label;
}

QLabel* MakeSunkenPanel(QWidget* parent, const char* name, const QString& caption,
                        const QRect& geometry)
{
    QLabel* panel = MakeLabel(parent, name, caption, geometry);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    return panel;
}

QCheckBox* MakeCheck(QWidget* parent, const char* name, const QString& caption, bool checked,
                     const QRect& geometry)
{
    auto* check = Placed(new QCheckBox(caption, parent), name, geometry);
    check->setChecked(checked);
    return check;
}

QGroupBox* MakeGroup(QWidget* parent, const char* name, const QString& caption,
                     const QRect& geometry)
{
    return Placed(new QGroupBox(caption, parent), name, geometry);
}

QComboBox* MakeComboBox(QWidget* parent, const char* name, const QStringList& items,
                        const QRect& geometry)
{
    auto* list = Placed(new QComboBox(parent), name, geometry);
    list->addItems(items);
    // At least 10 rows are shown, and more when there are more items: 25 items show 25, and 3
    // items allow 10.
    list->setMaxVisibleItems(qMax(10, static_cast<int>(items.size())));
    return list;
}

void SetComboItems(QComboBox* combo, const QStringList& items)
{
    // A new model is made only when the current one is not a QStringListModel, so later calls
    // reuse the one made here.
    auto* model = qobject_cast<QStringListModel*>(combo->model());
    if (!model)
    {
        model = new QStringListModel(combo);
        combo->setModel(model);
    }
    model->setStringList(items);
    // The current index is set explicitly after the new strings are in: the first item, or -1 when
    // the list is empty.
    combo->setCurrentIndex(items.isEmpty() ? -1 : 0);
}

QListWidget* MakeListBox(QWidget* parent, const char* name, const QStringList& rows,
                         const QRect& geometry)
{
    auto* list = Placed(new QListWidget(parent), name, geometry);
    list->addItems(rows);
    return list;
}

QPlainTextEdit* MakeMemo(QWidget* parent, const char* name, const QStringList& lines,
                         const QRect& geometry)
{
    auto* memo = Placed(new QPlainTextEdit(parent), name, geometry);
    memo->setReadOnly(true);
    // No memo of the program holds tabs: Tab and Shift+Tab move the focus on, as in a dialog.
    memo->setTabChangesFocus(true);
    memo->setPlainText(lines.join('\n'));
    return memo;
}

QWidget* MakePage(QTabWidget* pages, const char* name, const QString& caption)
{
    // The page is made without a parent, and addTab reparents it into the tab widget.
    auto* page = new QWidget;
    if (name)
        page->setObjectName(name);
    pages->addTab(page, caption);
    return page;
}

void SetStandardIconWhenShown(QAbstractButton* button, QStyle::StandardPixmap icon)
{
    // The lambda holds the raw button pointer. It can only run while the button exists, because
    // the watcher is the button's child.
    OnNextShow(button, [button, icon] { button->setIcon(button->style()->standardIcon(icon)); });
}

} // namespace state
