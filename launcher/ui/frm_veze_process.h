#pragma once

#include <QDialog>

class QLabel;
class QProgressBar;

namespace launcher {

// "Wait a moment, please.": the progress form shown while the VEZE sets are copied.
class TfrmVEZEProcess : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmVEZEProcess(QWidget* parent = nullptr);

    QLabel* lblInfo;
    QProgressBar* barProcess; // 0..100
};

} // namespace launcher
