#pragma once

#include "levels/ui/list_picker.h"

namespace levels {

// "Copy from ...": picks the game whose level set is copied into the custom folder. "Select" (or a
// double click) on a row answers "SELECT" with DialogIndex; every other close answers "CANCEL".
class TfrmCopyFrom : public TListPicker
{
    Q_OBJECT

public:
    explicit TfrmCopyFrom(QWidget* parent = nullptr);

    TKitListBox*& lstList; // the picker's list, made with its controls
};

} // namespace levels
