/*
 * Builds the fixed 340 by 90 progress window: a plain-text label above a bar at 0 of 0..100.
 * Callers set both fields while the sets are copied.
 */
#include "launcher/ui/frm_veze_process.h"

#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

namespace launcher {

TfrmVEZEProcess::TfrmVEZEProcess(QWidget* parent) : QDialog(parent)
{
    setObjectName("frmVEZEProcess");
    setWindowTitle("Wait a moment, please.");
    lblInfo = new QLabel(this);
    lblInfo->setObjectName("lblInfo");
    // Plain text, so a file name in the label is never read as rich-text markup.
    lblInfo->setTextFormat(Qt::PlainText);
    barProcess = new QProgressBar(this);
    barProcess->setObjectName("barProcess");
    barProcess->setRange(0, 100);
    barProcess->setValue(0);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblInfo);
    layout->addWidget(barProcess);
    setFixedSize(340, 90);
}

} // namespace launcher
