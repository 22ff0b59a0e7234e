/*
 * Builds the level-generation progress dialog: a title bar without the usual window buttons, and
 * one bar without text, ranged 0 to 13, that the caller moves.
 */
#include "launcher/ui/frm_progress.h"

#include <QProgressBar>
#include <QVBoxLayout>

namespace launcher {

TfrmProgress::TfrmProgress(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName("frmProgress");
    setWindowTitle("Generating Levels...");
    prgBar = new QProgressBar(this);
    prgBar->setObjectName("prgBar");
    prgBar->setRange(0, 13);
    prgBar->setValue(0);
    prgBar->setTextVisible(false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->addWidget(prgBar);
    setFixedSize(320, 60);
}

} // namespace launcher
