#pragma once

#include <initializer_list>

class QDialog;
class QPushButton;
class QWidget;

namespace state {

// What the dialogs of the launcher and its level tools do the same way: a fixed client size
// centred on the screen, buttons that Enter does not press (the windows handle Enter where they
// mean to), and the content standing above a row of buttons on the right.
void SetFixedCentred(QDialog* dialog, int width, int height);
void CentreOnScreen(QWidget* widget);
void DisableAutoDefault(QWidget* root);
void LayOutAboveButtons(QDialog* dialog, QWidget* content,
                        std::initializer_list<QPushButton*> buttons);

// Runs form modally, or, where the program's window of that kind does not exist (a test builds no
// windows), one made with parent for this call.
template <typename Form> void ExecForm(Form* form, QWidget* parent)
{
    if (form)
    {
        form->exec();
        return;
    }
    Form local(parent);
    local.exec();
}

} // namespace state
