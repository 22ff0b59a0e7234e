/*
 * Builds the fixed-size "Wait a moment..." notice and repaints its label each time the window is
 * shown.
 */
#include "launcher/ui/frm_wait.h"

#include <QLabel>
#include <QVBoxLayout>

namespace launcher {

// The window flags keep the title bar but give the window no close, minimize or maximize buttons.
TfrmWait::TfrmWait(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName("frmWait");
    setWindowTitle("Wait a moment...");
    Label1 = new QLabel("Gameplay data is being saved...", this);
    Label1->setObjectName("Label1");
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setTextFormat(Qt::PlainText);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 20, 24, 20);
    layout->addWidget(Label1);
    setFixedSize(300, 80);
}

void TfrmWait::FormActivate()
{
    Label1->repaint();
}

void TfrmWait::showEvent(QShowEvent* event)
{
    // The base handler runs first, so the window is shown before its label is painted.
    QDialog::showEvent(event);
    FormActivate();
}

} // namespace launcher
