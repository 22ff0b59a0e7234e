#include "state/ui/activated_dialog.h"

#include "platform/ui/guard.h"

#include <QShowEvent>

namespace state {

void ActivatedDialog::showEvent(QShowEvent* event)
{
    LazyDialog::showEvent(event);
    // A spontaneous show is the window system mapping the dialog again (after a minimise), not a
    // new showing.
    if (!event->spontaneous())
        platform::Guarded([this] { FormActivate(); });
}

} // namespace state
