#pragma once

#include <QDialog>

class QListWidget;
class QPushButton;

namespace levels {

// "Browse Custom Games": the custom level files numbered from 1. However it is closed, it returns
// its selection in DialogIndex.
class TfrmCustomList : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmCustomList(QWidget* parent = nullptr);

    QListWidget* fileCustomLevel;
    QPushButton* btnSelect;
    QPushButton* btnCancel;

    void FormActivate();
    void btnSelectClick();

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;
};

extern TfrmCustomList* frmCustomList;

} // namespace levels
