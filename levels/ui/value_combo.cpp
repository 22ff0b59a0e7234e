#include "levels/ui/value_combo.h"

#include <QKeyEvent>
#include <QSignalBlocker>
#include <QWheelEvent>

namespace levels {

TValueCombo::TValueCombo(const char* name, int from, int to, int step, const QString& initial,
                         QWidget* parent)
    : QComboBox(parent)
{
    setObjectName(name);
    setEditable(true);
    for (int value = from; value <= to; value += step)
        addItem(QString::number(value));
    ShowValue(initial);
}

void TValueCombo::ShowValue(const QString& text)
{
    setEditText(text);
    MatchItemToText();
}

void TValueCombo::MatchItemToText()
{
    const QString text = currentText();
    const int item = findText(text, Qt::MatchExactly);
    if (item == currentIndex())
        return;
    if (item >= 0)
    {
        setCurrentIndex(item);
        return;
    }
    // No item: the editable combo empties its text with the current item; put it back.
    const QSignalBlocker quiet(this);
    setCurrentIndex(-1);
    setEditText(text);
}

int TValueCombo::ItemNextTo(int direction) const
{
    bool is_number = false;
    const qlonglong value = currentText().trimmed().toLongLong(&is_number);
    if (!is_number)
        return -1;
    int found = -1;
    for (int i = 0; i < count(); ++i)
    {
        const qlonglong item = itemText(i).toLongLong();
        if (direction < 0 && item < value)
            found = i; // the last item below the value
        if (direction > 0 && item > value)
            return i; // the first item above it
    }
    return found;
}

bool TValueCombo::StepFromValue(int direction)
{
    MatchItemToText();
    if (currentIndex() >= 0)
        return false;
    const int item = ItemNextTo(direction);
    if (item >= 0)
        setCurrentIndex(item);
    return true;
}

void TValueCombo::showPopup()
{
    MatchItemToText();
    QComboBox::showPopup();
}

void TValueCombo::keyPressEvent(QKeyEvent* event)
{
    // Alt and Ctrl with the arrows open the list or go to the text; these keys step.
    const bool plain = !(event->modifiers() & (Qt::AltModifier | Qt::ControlModifier));
    int direction = 0;
    switch (event->key())
    {
    case Qt::Key_Up:
    case Qt::Key_PageUp:
        direction = -1;
        break;
    case Qt::Key_Down:
    case Qt::Key_PageDown:
        direction = 1;
        break;
    default:
        break;
    }
    if (plain && direction != 0 && StepFromValue(direction))
    {
        event->accept();
        return;
    }
    QComboBox::keyPressEvent(event);
}

void TValueCombo::wheelEvent(QWheelEvent* event)
{
    // Only a field with the focus gets here: the program's wheel rule (state::KeyboardRules)
    // hands a turn over any other to the window.
    const int delta = event->angleDelta().y();
    if (delta != 0 && StepFromValue(delta > 0 ? -1 : 1))
    {
        event->accept();
        return;
    }
    QComboBox::wheelEvent(event);
}

} // namespace levels
