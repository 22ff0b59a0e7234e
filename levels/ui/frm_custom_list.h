#pragma once

#include "levels/ui/list_picker.h"

namespace levels {

// "Browse Custom Games": the custom level files numbered from 1, as the folder holds them when the
// picker is shown. It starts on the file SetStartName names and returns the picked file by its
// name: the folder may have changed since the caller listed it.
class TfrmCustomList : public TListPicker
{
    Q_OBJECT

public:
    explicit TfrmCustomList(QWidget* parent = nullptr);

    TKitListBox*& fileCustomLevel; // the picker's list, made with its controls
};

} // namespace levels
