#pragma once

#include <functional>

class QDialog;
class QListWidget;
class QPushButton;

namespace levels {

// The frame that the level tools' pickers ("Copy from ...", "Browse Custom Games") share: a list
// above a Select / Cancel row, at a fixed size centred on the screen. The dialog connects Cancel.
struct ListPicker
{
    QListWidget* list;
    QPushButton* select;
    QPushButton* cancel;
};

// Builds the frame into dialog; Select and a double click on a row run on_select.
ListPicker BuildListPicker(QDialog* dialog, const char* list_name,
                           const std::function<void()>& on_select);

} // namespace levels
