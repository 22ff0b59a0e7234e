#pragma once

#include <QDialog>

namespace state {

// A dialog that makes its controls the first time it is shown. Start-up creates every window of
// the program, and most are never opened in a session: what a window makes only to be shown costs
// nothing until it is. The constructor keeps what the window's creation does besides its controls
// (its name, the files it reads and writes); BuildControls() makes the controls, once, just before
// the first show (show(), open() and exec() all come through setVisible). A dialog that makes
// everything in its constructor leaves BuildControls() empty.
class LazyDialog : public QDialog
{
    Q_OBJECT

public:
    using QDialog::QDialog;

    void setVisible(bool visible) override;
    // Makes the controls now, unless they are made already.
    void EnsureControls();
    bool ControlsBuilt() const { return m_controls_built; }

protected:
    virtual void BuildControls() {}

private:
    bool m_controls_built = false;
};

} // namespace state
