#pragma once

#include "state/ui/lazy_dialog.h"

class QShowEvent;

namespace state {

// A dialog whose activation code, FormActivate, runs once each time it is shown, inside the slot
// guard (a run-time error is shown and the rest of the code skipped). A message box or a nested
// dialog over it does not run it again, so what the user changed meanwhile stays. The main window
// is not one: its activation runs on every activation.
class ActivatedDialog : public LazyDialog
{
    Q_OBJECT

public:
    using LazyDialog::LazyDialog;

    virtual void FormActivate() = 0;

protected:
    void showEvent(QShowEvent* event) override;
};

} // namespace state
