#include "state/ui/platform_scroll_bars.h"

#include "kit/controls/kit_scroll_bars.h"

#include <QCoreApplication>
#include <QEvent>
#include <QScrollBar>

namespace state {

PlatformScrollBars::PlatformScrollBars()
{
    QCoreApplication::instance()->installEventFilter(this);
}

PlatformScrollBars::~PlatformScrollBars()
{
    QCoreApplication::instance()->removeEventFilter(this);
}

bool PlatformScrollBars::eventFilter(QObject* watched, QEvent* event)
{
    // A widget is polished once, before it is first shown: the bar takes its look before anyone
    // sees it.
    if (event->type() == QEvent::Polish)
    {
        if (auto* bar = qobject_cast<QScrollBar*>(watched))
            KitUsePlatformScrollBar(bar);
    }
    return false;
}

} // namespace state
