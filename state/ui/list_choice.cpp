#include "state/ui/list_choice.h"

#include "state/ui/enter_key.h"

#include <QEvent>
#include <QItemSelectionModel>
#include <QListWidget>
#include <QPersistentModelIndex>

#include <utility>

namespace state {

namespace {

// Tells the shown row's changes. It follows the selection model, whose signals no blocker on the
// list holds back, so it always knows the row shown: a change the window made quietly is taken as
// the new start, and only the user's next change is told.
class ShownRowWatch : public QObject
{
public:
    ShownRowWatch(QListWidget* list, std::function<void()> changed)
        : QObject(list), m_list(list), m_changed(std::move(changed))
    {
        Take(Shown());
        QItemSelectionModel* selection = list->selectionModel();
        connect(selection, &QItemSelectionModel::currentChanged, this, &ShownRowWatch::Check);
        connect(selection, &QItemSelectionModel::selectionChanged, this, &ShownRowWatch::Check);
    }

private:
    QPersistentModelIndex Shown() const
    {
        const int row = ShownRow(m_list);
        return row >= 0 ? QPersistentModelIndex(m_list->model()->index(row, 0))
                        : QPersistentModelIndex();
    }

    void Take(const QPersistentModelIndex& shown)
    {
        m_shown = shown;
        m_showing = shown.isValid();
    }

    void Check()
    {
        const QPersistentModelIndex shown = Shown();
        // A shown row that was removed counts as a change, although its index is now as invalid
        // as "none".
        if (shown.isValid() == m_showing && (!m_showing || shown == m_shown))
            return;
        Take(shown);
        if (!m_list->signalsBlocked())
            m_changed();
    }

    QListWidget* m_list;
    std::function<void()> m_changed;
    QPersistentModelIndex m_shown;
    bool m_showing = false;
};

class CurrentRowSelected : public QObject
{
public:
    explicit CurrentRowSelected(QListWidget* list) : QObject(list), m_list(list)
    {
        QItemSelectionModel* selection = list->selectionModel();
        connect(selection, &QItemSelectionModel::currentChanged, this, &CurrentRowSelected::Select);
        connect(selection, &QItemSelectionModel::selectionChanged, this,
                &CurrentRowSelected::Select);
    }

private:
    void Select()
    {
        QItemSelectionModel* selection = m_list->selectionModel();
        const QModelIndex current = selection->currentIndex();
        if (current.isValid() && !selection->isSelected(current))
            selection->select(current, QItemSelectionModel::ClearAndSelect);
    }

    QListWidget* m_list;
};

} // namespace

int ShownRow(const QListWidget* list)
{
    const QListWidgetItem* current = list->currentItem();
    return current && current->isSelected() ? list->row(current) : -1;
}

void OnShownRowChange(QListWidget* list, std::function<void()> changed)
{
    new ShownRowWatch(list, std::move(changed));
}

void KeepCurrentRowSelected(QListWidget* list)
{
    new CurrentRowSelected(list);
}

void OnEnterOnRow(QListWidget* list, std::function<void()> act)
{
    OnEnterKey(list, std::move(act), [list] { return ShownRow(list) >= 0; });
}

} // namespace state
