#pragma once

#include "levels/ui/list_picker.h"

namespace levels {

// "Browse Custom Games": the custom level files numbered from 1. However it is closed, it returns
// its selection in DialogIndex.
class TfrmCustomList : public TListPicker
{
    Q_OBJECT

public:
    explicit TfrmCustomList(QWidget* parent = nullptr);

    TKitListBox*& fileCustomLevel; // the picker's list, made with its controls
};

} // namespace levels
