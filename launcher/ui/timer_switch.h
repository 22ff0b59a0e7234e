#pragma once

#include <QTimer>

namespace launcher {

// Starts or stops timer the way the design's timers switch: enabling a running timer does not
// restart it.
inline void SetTimerEnabled(QTimer* timer, bool enabled)
{
    if (!enabled)
        timer->stop();
    else if (!timer->isActive())
        timer->start();
}

} // namespace launcher
