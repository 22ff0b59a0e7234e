/*
 * Turns keyboard, mouse, wheel and focus events into caret moves, selection changes and user
 * callbacks. Keys and clicks go through UserSelect, which applies single, extended or plain
 * multiple selection to m_item_index, m_selected and m_anchor and then raises Click. Typed
 * characters build a prefix search in m_search, which starts over after a pause. Wheel turns add
 * up in m_wheel_rest until they make whole rows. Resize, move and parent changes place the bound
 * label again.
 */
#include "kit/controls/kit_custom_list_box.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>

namespace {

// Typed characters closer together than this build one search text, as the platform's list box
// searches.
constexpr qint64 kSearchPause_ms = 500;
// Rows a wheel notch (120 units of turn) scrolls; a touchpad turns in smaller steps, which add
// up to rows as they come.
constexpr int kWheelRows = 3;
// 40 units per row: one 120-unit notch scrolls 3 rows.
constexpr int kWheelUnitsPerRow = 120 / kWheelRows;

} // namespace

// An index outside the rows is ignored. Shift with an anchor selects every row from the anchor to
// index, replacing the selection unless Ctrl is also held; the anchor stays put, so anchor 2 then
// Shift-click on 5 selects rows 2 to 5. Click is raised even when nothing changed.
void TKitCustomListBox::UserSelect(int index, Qt::KeyboardModifiers modifiers, bool toggle)
{
    if (index < 0 || index >= Count())
        return;
    const int previous = m_item_index;
    if (!m_multi_select)
    {
        SetItemIndex(index);
    }
    else if (m_extended_select && (modifiers & Qt::ShiftModifier) && m_anchor >= 0)
    {
        if (!(modifiers & Qt::ControlModifier))
            std::fill(m_selected.begin(), m_selected.end(), 0);
        for (int i = std::min(m_anchor, index); i <= std::max(m_anchor, index); ++i)
            m_selected[static_cast<std::size_t>(i)] = 1;
        m_item_index = index;
        MakeVisible(index);
    }
    else if (m_extended_select && !toggle)
    {
        // Without Ctrl the selection becomes this row alone; with Ctrl the row is toggled and the
        // others are kept.
        if (!(modifiers & Qt::ControlModifier))
            std::fill(m_selected.begin(), m_selected.end(), 0);
        else
            m_selected[static_cast<std::size_t>(index)] ^= 1;
        if (!(modifiers & Qt::ControlModifier))
            m_selected[static_cast<std::size_t>(index)] = 1;
        m_item_index = index;
        m_anchor = index;
        MakeVisible(index);
    }
    else
    {
        // A plain multiple-selection list: a click toggles the row, keys only move the caret.
        if (toggle)
            m_selected[static_cast<std::size_t>(index)] ^= 1;
        m_item_index = index;
        m_anchor = index;
        MakeVisible(index);
    }
    viewport()->update();
    (void)previous;
    Click();
}

// restart() returns the time since the last typed character, so a gap of 500 ms or more starts a
// new search. "a" then "b" 200 ms later searches "ab"; after 600 ms it searches "b". A backspace
// that empties the text moves nothing.
void TKitCustomListBox::KeyboardSearch(const QString& text)
{
    if (m_search_clock.restart() >= kSearchPause_ms)
        m_search.clear();
    if (text == QStringLiteral("\b"))
        m_search.chop(1);
    else
        m_search += text;
    if (m_search.isEmpty())
        return;
    int found = -1;
    if (m_virtual_mode && OnDataFind)
    {
        // In virtual mode OnDataFind gives the row; otherwise the first row whose text starts with
        // the search, ignoring case.
        found = OnDataFind(this, m_search);
    }
    else
    {
        for (int i = 0; i < Count(); ++i)
        {
            if (ItemText(i).startsWith(m_search, Qt::CaseInsensitive))
            {
                found = i;
                break;
            }
        }
    }
    if (found >= 0)
        UserSelect(found, {}, false);
}

// OnKeyDown may change the key, and setting it to 0 swallows it. Editing keys come first, then
// navigation, then typed characters, and anything left goes to the base class.
void TKitCustomListBox::keyPressEvent(QKeyEvent* event)
{
    HideHint();
    int key = event->key();
    const Qt::KeyboardModifiers shift = event->modifiers();
    if (OnKeyDown)
        OnKeyDown(this, key, shift);
    if (key == 0)
    {
        event->accept();
        return;
    }
    // Keyboard editing.
    if (key == Qt::Key_Insert && (m_edit_options & Kit::lboAllowInsert))
    {
        // Ctrl+Insert inserts after the caret; on the last row that index equals Count, so
        // ShowItemEditor appends.
        ShowItemEditor(true, (shift & Qt::ControlModifier) ? m_item_index + 1 : m_item_index);
        return;
    }
    if (key == Qt::Key_Delete && (m_edit_options & Kit::lboAllowDelete))
    {
        DeleteSelected();
        return;
    }
    if (key == Qt::Key_F2 && (m_edit_options & Kit::lboAllowEdit))
    {
        ShowItemEditor(false, -1);
        return;
    }

    // Navigation, as the platform's list box moves its caret.
    const int count = Count();
    const int caret = m_item_index;
    // A page step of 10 moves the caret 9 rows, and never less than 1.
    const int page = std::max(1, verticalScrollBar()->pageStep() - 1);
    // -2 means no navigation key; -1 cannot serve, since End on an empty list gives count - 1 =
    // -1.
    int target = -2;
    switch (key)
    {
    case Qt::Key_Up:
    case Qt::Key_Left:
        // With no caret, every movement key starts at the first row.
        target = caret < 0 ? 0 : std::max(0, caret - 1);
        break;
    case Qt::Key_Down:
    case Qt::Key_Right:
        target = caret < 0 ? 0 : std::min(count - 1, caret + 1);
        break;
    case Qt::Key_Home:
        target = 0;
        break;
    case Qt::Key_End:
        target = count - 1;
        break;
    case Qt::Key_PageUp:
        target = caret < 0 ? 0 : std::max(0, caret - page);
        break;
    case Qt::Key_PageDown:
        target = caret < 0 ? 0 : std::min(count - 1, caret + page);
        break;
    case Qt::Key_Space:
        // Space toggles the caret row in a multi-select list instead of moving.
        if (m_multi_select && caret >= 0)
        {
            UserSelect(caret, shift, true);
            event->accept();
            return;
        }
        break;
    default:
        break;
    }
    if (target != -2)
    {
        // Nothing changes when the list is empty or the target is already the selected caret. A
        // plain multi-select list and a Ctrl move in an extended list only move the caret;
        // otherwise UserSelect gets the modifiers, so Shift+arrow extends from the anchor.
        if (count > 0 && (target != caret || !Selected(target)))
        {
            if (m_multi_select && !m_extended_select)
            {
                m_item_index = target;
                MakeVisible(target);
                viewport()->update();
            }
            else if (m_multi_select && (shift & Qt::ControlModifier) &&
                     !(shift & Qt::ShiftModifier))
            {
                m_item_index = target;
                MakeVisible(target);
                viewport()->update();
            }
            else
            {
                UserSelect(target, shift, false);
            }
        }
        event->accept();
        return;
    }

    QString text = event->text();
    // For a printable character or backspace, OnKeyPress may set it to null to swallow it; with
    // auto complete on, the character feeds the search.
    if (!text.isEmpty() && (text.at(0).isPrint() || text == QStringLiteral("\b")))
    {
        QChar character = text.at(0);
        if (OnKeyPress)
            OnKeyPress(this, character);
        if (character.isNull())
        {
            event->accept();
            return;
        }
        if (m_auto_complete)
        {
            KeyboardSearch(QString(character));
            event->accept();
            return;
        }
    }
    else if (!text.isEmpty() && OnKeyPress)
    {
        // Enter, Escape and the other control characters reach OnKeyPress too.
        QChar character = text.at(0);
        OnKeyPress(this, character);
    }
    QAbstractScrollArea::keyPressEvent(event);
}

void TKitCustomListBox::keyReleaseEvent(QKeyEvent* event)
{
    int key = event->key();
    if (OnKeyUp)
        OnKeyUp(this, key, event->modifiers());
    QAbstractScrollArea::keyReleaseEvent(event);
}

// The hint and any editor are closed and the list takes focus. A left click on a row selects it,
// and only a plain multi-select list toggles. OnMouseDown runs for every button, on a row or not.
void TKitCustomListBox::mousePressEvent(QMouseEvent* event)
{
    HideHint();
    if (m_editor)
        HideItemEditor();
    const QPoint p = event->position().toPoint();
    setFocus(Qt::MouseFocusReason);
    if (event->button() == Qt::LeftButton)
    {
        const int index = ItemAtPos(p);
        if (index >= 0)
        {
            m_mouse_selecting = true;
            UserSelect(index, event->modifiers(), m_multi_select && !m_extended_select);
        }
    }
    if (OnMouseDown)
        OnMouseDown(this, event->button(), event->modifiers(), p.x(), p.y());
    event->accept();
}

void TKitCustomListBox::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    // Drag selection applies only to single-select lists.
    if (m_mouse_selecting && (event->buttons() & Qt::LeftButton) && !m_multi_select)
    {
        // Dragging over the rows moves the selection along, scrolling at the edges.
        int index = ItemAtPos({std::clamp(p.x(), 0, viewport()->width() - 1), p.y()});
        // Above the viewport, the row before the top one is chosen. Below the rows, it is the row
        // past the visible ones, capped at the last: top 10 with 8 visible rows gives 18.
        if (p.y() < 0)
            index = std::max(0, m_top_index - 1);
        else if (index < 0 && p.y() >= 0 && Count() > 0)
            index = std::min(Count() - 1, m_top_index + VisibleRows());
        if (index >= 0 && index != m_item_index)
            UserSelect(index, {}, false);
    }
    else if (m_large_text == Kit::lbltShowHint && !m_editor)
    {
        UpdateHint(p);
    }
    if (OnMouseMove)
        OnMouseMove(this, event->modifiers(), p.x(), p.y());
}

void TKitCustomListBox::mouseReleaseEvent(QMouseEvent* event)
{
    m_mouse_selecting = false;
    const QPoint p = event->position().toPoint();
    if (OnMouseUp)
        OnMouseUp(this, event->button(), event->modifiers(), p.x(), p.y());
    event->accept();
}

void TKitCustomListBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The second press selects as the first did; then the double click is raised.
    const QPoint p = event->position().toPoint();
    if (event->button() == Qt::LeftButton)
    {
        const int index = ItemAtPos(p);
        if (index >= 0 && index != m_item_index)
            UserSelect(index, event->modifiers(), false);
        DblClick();
    }
    event->accept();
}

// A positive delta lowers the top index, and the result is clamped to the scroll range. A touchpad
// sending 30 and then 30 makes 60, which scrolls 1 row and keeps 20.
void TKitCustomListBox::wheelEvent(QWheelEvent* event)
{
    const int delta = event->angleDelta().y();
    // A turn the other way starts afresh, as Qt's own views do.
    if ((delta > 0 && m_wheel_rest < 0) || (delta < 0 && m_wheel_rest > 0))
        m_wheel_rest = 0;
    m_wheel_rest += delta;
    const int rows = m_wheel_rest / kWheelUnitsPerRow;
    m_wheel_rest -= rows * kWheelUnitsPerRow;
    if (rows != 0)
        SetTopIndex(std::clamp(m_top_index - rows, 0, verticalScrollBar()->maximum()));
    event->accept();
}

void TKitCustomListBox::focusInEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusInEvent(event);
    viewport()->update();
    update();
    if (OnEnter)
        OnEnter(this);
}

void TKitCustomListBox::focusOutEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusOutEvent(event);
    viewport()->update();
    update();
    if (OnExit)
        OnExit(this);
}

bool TKitCustomListBox::viewportEvent(QEvent* event)
{
    switch (event->type())
    {
    // m_mouse_over picks the hot border state, and update() repaints the control itself, where the
    // border is drawn.
    case QEvent::Enter:
        m_mouse_over = true;
        update();
        break;
    case QEvent::Leave:
        m_mouse_over = false;
        HideHint();
        update();
        break;
    default:
        break;
    }
    return QAbstractScrollArea::viewportEvent(event);
}

void TKitCustomListBox::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    // The editor's geometry was set once from its row, so a resize closes it. The ellipsis modes
    // repaint because truncation depends on the width.
    if (m_editor)
        HideItemEditor();
    UpdateScrollBars();
    if (m_large_text == Kit::lbltEndEllipsis || m_large_text == Kit::lbltPathEllipsis)
        viewport()->update();
    PlaceBoundLabel();
}

void TKitCustomListBox::moveEvent(QMoveEvent* event)
{
    QAbstractScrollArea::moveEvent(event);
    PlaceBoundLabel();
}

void TKitCustomListBox::changeEvent(QEvent* event)
{
    QAbstractScrollArea::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
    {
        HideHint();
        if (m_bound_label)
            m_bound_label->setEnabled(isEnabled());
        viewport()->update();
        update();
    }
    // The bound label follows the list to its new parent.
    if (event->type() == QEvent::ParentChange && m_bound_label)
    {
        m_bound_label->setParent(parentWidget());
        m_bound_label->setVisible(true);
        PlaceBoundLabel();
    }
}
