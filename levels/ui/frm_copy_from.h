#pragma once

#include "levels/ui/list_picker.h"

namespace levels {

// "Copy from ...": picks the game whose level set is copied into the custom folder; it starts on
// the first game. The picked row is the game's index in DialogIndex.
class TfrmCopyFrom : public TListPicker
{
    Q_OBJECT

public:
    explicit TfrmCopyFrom(QWidget* parent = nullptr);

    TKitListBox*& lstList; // the picker's list, made with its controls
};

} // namespace levels
