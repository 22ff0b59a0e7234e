/*
 * Edits list rows in place, shows a hint with the full text of a row too narrow for it, and keeps
 * a bound label beside the list. ShowItemEditor puts a QPlainTextEdit over the row, adding an
 * empty row first when inserting, and makes the list its event filter. eventFilter sends Return or
 * Enter to CommitEditor and Escape to CancelEditor, and closes the editor on focus loss. Commit
 * and cancel both end in HideItemEditor, which selects the edited row again. m_edit_index and
 * m_edit_inserted carry the edit from one call to the next. The bound label is placed again from
 * the list's geometry whenever the label, its position or its spacing changes.
 */
#include "kit/controls/kit_custom_list_box.h"
#include "kit/core/kit_ansi.h"
#include "kit/core/kit_color.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScreen>

// With insert set, an empty row goes in at index only when index is an existing row and the list
// is unsorted; otherwise it is appended. For example, with 5 rows unsorted, index 2 edits a new
// row 2, while index 5 or a sorted list edits a new row 5.
void TKitCustomListBox::ShowItemEditor(bool insert, int index)
{
    // A virtual-mode list shows no editor.
    if (m_virtual_mode)
        return;
    HideHint();
    // A previous editor is closed through HideItemEditor, so its edit state is reset before the
    // new one is set up.
    if (m_editor)
        HideItemEditor();
    m_editor = new QPlainTextEdit(viewport());
    m_editor->setObjectName(QStringLiteral("editor"));
    m_editor->setFrameStyle((m_edit_options & Kit::lboNo3DFrame) ? QFrame::NoFrame
                                                                 : QFrame::StyledPanel);
    m_editor->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_editor->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_editor->setFont(m_font->ToQFont());
    bool cancel = false;
    // OnEditShow sees the caret row, not the row to be inserted, and runs before any row is added,
    // so a cancel leaves the items untouched.
    if (OnEditShow)
        OnEditShow(this, m_item_index, cancel);
    if (cancel)
    {
        delete m_editor;
        m_editor = nullptr;
        return;
    }
    m_edit_inserted = false;
    if (!insert)
    {
        // The caret row may be -1; the editor then gets no text and no geometry.
        m_edit_index = m_item_index;
    }
    else
    {
        // The new row is an empty one put in for the edit; Enter fills it, Escape removes it.
        if (index >= 0 && index < Count() && !Sorted())
        {
            m_items->Insert(index, std::string());
            m_edit_index = index;
        }
        else
        {
            // The out-of-range or sorted case appends, and the edit index becomes the new last
            // row.
            m_items->KitStrings::AddObject(std::string(), nullptr);
            m_edit_index = Count() - 1;
        }
        m_edit_inserted = true;
    }
    // ClearSelection leaves the edited row as the only one SetItemIndex then marks.
    if (m_multi_select)
        ClearSelection();
    SetItemIndex(m_edit_index);
    // The filter lets eventFilter see the editor's keys and its focus loss.
    m_editor->installEventFilter(this);
    if (m_edit_index >= 0)
    {
        m_editor->setPlainText(ItemText(m_edit_index));
        MakeVisible(m_edit_index);
        if (m_edit_options & Kit::lboSelectText)
            m_editor->selectAll();
        else
            m_editor->moveCursor(QTextCursor::End);
        const KitRect row = ItemRect(m_edit_index);
        // The editor is one pixel taller than the row: a 16-pixel row gives 17, and OnEditMeasure
        // may still change it.
        int height = row.Height() + 1;
        if (OnEditMeasure)
            OnEditMeasure(this, m_edit_index, height);
        m_editor->setGeometry(row.left, row.top, row.Width(), height);
    }
    m_editor->show();
    m_editor->setFocus();
}

// m_editor is cleared and the filter removed before hide(), so a FocusOut sent while hiding cannot
// come back into this method. deleteLater is used because the editor may still be inside one of
// its own events.
void TKitCustomListBox::HideItemEditor()
{
    if (!m_editor)
        return;
    QPlainTextEdit* editor = m_editor;
    m_editor = nullptr;
    editor->removeEventFilter(this);
    editor->hide();
    // The editor may be inside one of its own events.
    editor->deleteLater();
    if (OnEditHide)
        OnEditHide(this);
    // After CancelEditor removed an inserted row, m_edit_index is -1 and no row is selected here.
    const int edited = m_edit_index;
    if (edited >= 0 && edited < Count())
    {
        if (m_multi_select)
            SetSelected(edited, true);
        else
            SetItemIndex(edited);
    }
    m_edit_index = -1;
    m_edit_inserted = false;
    // Focus is not taken back while the list is being destroyed.
    if (!IsDestroying())
        setFocus();
}

// The editor text is converted with KitQStringToAnsi before it is stored. A sorted list deletes
// the row and adds the text again, and the index returned by Add becomes the row's place. An edit
// index outside the rows adds a new row.
void TKitCustomListBox::CommitEditor()
{
    const std::string text = KitQStringToAnsi(m_editor->toPlainText());
    int index = m_edit_index;
    if (index < 0 || index >= Count())
    {
        index = m_items->Add(text);
    }
    else if (Sorted())
    {
        m_items->Delete(index);
        index = m_items->Add(text);
    }
    else
    {
        m_items->Put(index, text);
    }
    // HideItemEditor selects the row at m_edit_index, so it must hold the committed row's final
    // index.
    m_edit_index = index;
    MakeVisible(index);
    if (OnEditChange)
        OnEditChange(this, index);
    HideItemEditor();
}

// Only a row inserted for this edit is removed; an existing row keeps its old text.
void TKitCustomListBox::CancelEditor()
{
    if (m_edit_inserted && m_edit_index >= 0 && m_edit_index < Count())
    {
        m_items->Delete(m_edit_index);
        m_edit_index = -1;
    }
    HideItemEditor();
}

// Returning true means the key is consumed and the editor never sees it. Tab and Backtab are
// swallowed so focus stays in the editor, and Return commits instead of breaking the line.
bool TKitCustomListBox::EditorKey(QKeyEvent* event)
{
    switch (event->key())
    {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        CommitEditor();
        return true;
    case Qt::Key_Escape:
        CancelEditor();
        return true;
    default:
        return false;
    }
}

bool TKitCustomListBox::eventFilter(QObject* watched, QEvent* event)
{
    if (m_editor && watched == m_editor)
    {
        if (event->type() == QEvent::KeyPress && EditorKey(static_cast<QKeyEvent*>(event)))
            return true;
        // Accepting ShortcutOverride for these keys stops window shortcuts from taking them, so
        // they arrive as KeyPress events for EditorKey.
        if (event->type() == QEvent::ShortcutOverride)
        {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Escape || key == Qt::Key_Return || key == Qt::Key_Enter)
            {
                event->accept();
                return true;
            }
        }
        // Losing focus closes the editor without committing. Returning false still lets the editor
        // handle its own FocusOut.
        if (event->type() == QEvent::FocusOut)
        {
            HideItemEditor();
            return false;
        }
    }
    return QAbstractScrollArea::eventFilter(watched, event);
}

void TKitCustomListBox::HideHint()
{
    if (m_hint)
        m_hint->hide();
}

// No hint is shown for a position off the rows, the caret row, a selected row in a multi-select
// list, or a row whose text fits its width. When a hint is already visible at the same height, the
// same text keeps it and different text only hides it, so the next move shows the new hint.
void TKitCustomListBox::UpdateHint(QPoint pos)
{
    const int index = ItemAtPos(pos);
    if (index < 0 || index == m_item_index || (m_multi_select && Selected(index)))
    {
        HideHint();
        return;
    }
    const KitRect row = ItemRect(index);
    if (ItemTextWidth(index) <= row.Width())
    {
        HideHint();
        return;
    }
    const QPoint top_left = viewport()->mapToGlobal(QPoint(row.left, row.top));
    const QString text = ItemText(index);
    if (m_hint && m_hint->isVisible() && m_hint->y() == top_left.y())
    {
        if (m_hint->text() != text)
            HideHint();
        return;
    }
    if (!m_hint)
    {
        // The hint is created once as a parentless tooltip window, so it can reach past the list's
        // edges, and it is reused after that.
        m_hint = new QLabel(nullptr, Qt::ToolTip);
        m_hint->setObjectName(QStringLiteral("hint"));
        m_hint->setTextFormat(Qt::PlainText);
        QPalette palette = m_hint->palette();
        palette.setColor(QPalette::Window, KitColorToQColor(static_cast<KitColor>(0xFF000018)));
        palette.setColor(QPalette::WindowText, KitColorToQColor(static_cast<KitColor>(0xFF000017)));
        m_hint->setPalette(palette);
        m_hint->setAutoFillBackground(true);
        m_hint->setMargin(1);
    }
    m_hint->setFont(m_font->ToQFont());
    m_hint->setText(text);
    // The hint is no wider than the parent widget, or than the list when there is none, and at
    // least 1 pixel.
    const int limit = parentWidget() ? parentWidget()->width() : width();
    m_hint->setMaximumWidth(std::max(1, limit));
    m_hint->adjustSize();
    m_hint->move(top_left);
    m_hint->show();
}

// The label is moved under the list's parent so both share the coordinates that PlaceBoundLabel
// uses. Setting null leaves the old label where it is.
void TKitCustomListBox::SetBoundLabel(QWidget* label)
{
    if (m_bound_label == label)
        return;
    m_bound_label = label;
    if (m_bound_label)
    {
        if (m_bound_label->parentWidget() != parentWidget())
            m_bound_label->setParent(parentWidget());
        m_bound_label->setVisible(true);
        PlaceBoundLabel();
    }
}

void TKitCustomListBox::SetBoundLabelPosition(Kit::TKitLabelPosition position)
{
    m_label_position = position;
    PlaceBoundLabel();
}

void TKitCustomListBox::SetBoundLabelSpacing(int spacing)
{
    m_label_spacing = spacing;
    PlaceBoundLabel();
}

// Placement waits while loading. Above and Left subtract the label's size and the spacing; Below
// and Right put the label against the list's edge without spacing. For a list at (100,50) sized
// 200x80 with a 60x15 label and spacing 3: above gives (100,32), left (37,50), below (100,130),
// right (300,50).
void TKitCustomListBox::PlaceBoundLabel()
{
    if (!m_bound_label || IsLoading())
        return;
    const QRect g = geometry();
    const QSize label = m_bound_label->size();
    switch (m_label_position)
    {
    case Kit::lpAbove:
        m_bound_label->move(g.left(), g.top() - label.height() - m_label_spacing);
        break;
    case Kit::lpBelow:
        m_bound_label->move(g.left(), g.top() + g.height());
        break;
    case Kit::lpLeft:
        m_bound_label->move(g.left() - label.width() - m_label_spacing, g.top());
        break;
    case Kit::lpRight:
        m_bound_label->move(g.left() + g.width(), g.top());
        break;
    }
}
