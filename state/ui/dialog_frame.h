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

} // namespace state
