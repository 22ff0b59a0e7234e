#pragma once

#include "state/ui/activated_dialog.h"

#include <QLabel>

class QComboBox;
class QListWidget;
class QPushButton;
class QTabWidget;

namespace launcher {

// A label that reports a click (a press and release inside it), as the design's panels do.
class TClickLabel : public QLabel
{
    Q_OBJECT

public:
    using QLabel::QLabel;

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// "Start-up Option for Amiga Emulation": game type, team database, graphics set and tactics for
// the Amiga road. Okay stores the choice in AmigaOptions and sets AmigaConfirmed; Cancel (and the
// frame's close box) stores nothing. The controls are loaded from AmigaOptions once each time the
// dialog is shown, so returning from the tactics viewer keeps what the user picked meanwhile.
class TfrmAmiga : public state::ActivatedDialog
{
    Q_OBJECT

public:
    explicit TfrmAmiga(QWidget* parent = nullptr);

    QComboBox* cmbGameType;
    QTabWidget* PageControl1;
    QWidget* tabTeam;
    QWidget* tabGfx;
    QWidget* tabSound;
    QWidget* tabTactics;
    QListWidget* lstTeam;
    QListWidget* lstGfx;
    QListWidget* lstSound;
    QListWidget* lstTactics;
    QPushButton* btnViewTactics;
    QPushButton* btnRun;
    QPushButton* btnDefault;
    TClickLabel* Panel3;

    void FormActivate() override; // loads the controls from AmigaOptions
    void ApplyAmigaTabs();
    void cmbGameTypeClick();
    void cmbGameTypeChange();
    void btnRunClick();
    void btnDefaultClick();
    void btnViewTacticsClick();
    void Panel3Click();

protected:
    void BuildControls() override;

private:
    void HideSoundTab();
};

} // namespace launcher
