#pragma once

#include <QDialog>

class QListWidget;
class QPushButton;

namespace levels {

// "Copy from ...": picks the game whose level set is copied into the custom folder. "Select" (or a
// double click) on a row answers "SELECT" with DialogIndex; every other close answers "CANCEL".
class TfrmCopyFrom : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmCopyFrom(QWidget* parent = nullptr);

    QListWidget* lstList;
    QPushButton* btnSelect;
    QPushButton* btnCancel;

    void FormActivate();
    void btnSelectClick();
    void btnCancelClick();

    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
};

extern TfrmCopyFrom* frmCopyFrom;

} // namespace levels
