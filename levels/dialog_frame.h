#pragma once

class QDialog;
class QWidget;

// What every dialog of the level tools does the same way: a fixed client size centred on the
// screen, and buttons that Enter does not press (the windows handle Enter where they mean to).
void SetFixedCentred(QDialog* dialog, int width, int height);
void CentreOnScreen(QWidget* widget);
void DisableAutoDefault(QWidget* root);
