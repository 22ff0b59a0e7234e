#pragma once

#include <QDialog>

class QProgressBar;

namespace launcher {

// "Generating Levels...": the progress bar Play moves while the random level set is generated.
class TfrmProgress : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmProgress(QWidget* parent = nullptr);

    QProgressBar* prgBar; // 0..13
};

} // namespace launcher
