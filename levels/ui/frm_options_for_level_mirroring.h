#pragma once

#include "state/ui/activated_dialog.h"

class QPushButton;
class QRadioButton;
class QTabWidget;

namespace levels {

// "Options for Level Mirroring": whether mirroring may touch levels 4, 8 and 12, each with its
// gameplay fix. Reads and writes shared().MirrorOptions ("mirror.ini"); sets no DialogResult.
class TfrmOptionsForLevelMirroring : public state::ActivatedDialog
{
    Q_OBJECT

public:
    explicit TfrmOptionsForLevelMirroring(QWidget* parent = nullptr);

    QTabWidget* pgcLevels;
    QRadioButton* radLevel4Disable;
    QRadioButton* radLevel4Enable1;
    QRadioButton* radLevel8Disable;
    QRadioButton* radLevel8Enable1;
    QRadioButton* radLevel12Disable;
    QRadioButton* radLevel12Enable1;
    QPushButton* btnRun;
    QPushButton* btnCancel;

    void FormActivate() override;
    void btnRunClick();
    void btnCancelClick();

protected:
    void BuildControls() override;
};

} // namespace levels
