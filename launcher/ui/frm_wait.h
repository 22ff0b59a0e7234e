#pragma once

#include <QDialog>

class QLabel;

namespace launcher {

// "Wait a moment...": a one-line notice shown modeless while the window thread saves or downloads.
// Callers may change Label1's text before showing it.
class TfrmWait : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmWait(QWidget* parent = nullptr);

    QLabel* Label1;

    // Paints the label at once, so its text shows before the caller starts blocking work.
    void FormActivate();

protected:
    void showEvent(QShowEvent* event) override;
};

} // namespace launcher
