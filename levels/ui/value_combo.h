#pragma once

#include <QComboBox>

namespace levels {

// An editable drop-down list of numbers whose shown text is its value (the save file's fields).
// A value that is one of the items makes that item the current one, so the keys, the wheel and the
// opened list go on from it; a value between the items (typed, or read from a save) stays as it is
// with no item highlighted, and the keys and the wheel go to the next item above or below it. As
// every drop-down list, it takes the wheel only with the focus (state::KeyboardRules).
// QComboBox alone leaves its current item where it was while its text changes, so a key went on
// from an item the user no longer saw.
class TValueCombo : public QComboBox
{
    Q_OBJECT

public:
    // Items from, from + step, ... up to to, showing initial.
    TValueCombo(const char* name, int from, int to, int step, const QString& initial,
                QWidget* parent);

    void ShowValue(const QString& text);

    void showPopup() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    // The current item becomes the one whose text is shown, or none; the text stays.
    void MatchItemToText();
    // For a number between the items: the next item up (towards the first, -1) or down (+1) from
    // it; -1 when there is none that way or the text is no number.
    int ItemNextTo(int direction) const;
    // Moves one item up or down from the value shown; false when the combo's own step applies.
    bool StepFromValue(int direction);
};

} // namespace levels
