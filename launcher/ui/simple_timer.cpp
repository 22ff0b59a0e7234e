/*
 * Wraps a QTimer so each timeout runs the stored callback through platform::Guarded; interval and
 * callback can be changed at any time.
 */
#include "launcher/ui/simple_timer.h"

#include "platform/ui/guard.h"

namespace launcher {

TSimpleTimer::TSimpleTimer(QObject* parent) : QObject(parent)
{
    connect(&m_timer, &QTimer::timeout, this, [this] {
        // With no callback set, a timeout does nothing.
        if (m_on_timer)
            platform::Guarded(m_on_timer);
    });
}

TSimpleTimer::TSimpleTimer(int interval_ms, std::function<void()> on_timer, QObject* parent)
    : TSimpleTimer(parent)
{
    m_timer.setInterval(interval_ms);
    m_on_timer = std::move(on_timer);
}

void TSimpleTimer::SetInterval(int interval_ms)
{
    m_timer.setInterval(interval_ms);
}

void TSimpleTimer::StartTimer()
{
    if (!m_timer.isActive())
        m_timer.start();
}

void TSimpleTimer::StopTimer()
{
    m_timer.stop();
}

} // namespace launcher
