#pragma once

#include <QObject>
#include <QTimer>

#include <functional>

namespace launcher {

// A timer object with an interval, a callback and an active flag, as the tray-icon component uses
// it. Starting a running timer does not restart it.
class TSimpleTimer : public QObject
{
public:
    explicit TSimpleTimer(QObject* parent = nullptr);
    TSimpleTimer(int interval_ms, std::function<void()> on_timer, QObject* parent = nullptr);

    int Interval() const { return m_timer.interval(); }
    void SetInterval(int interval_ms);
    void SetOnTimer(std::function<void()> on_timer) { m_on_timer = std::move(on_timer); }

    bool Active() const { return m_timer.isActive(); }
    void StartTimer();
    void StopTimer();

private:
    QTimer m_timer;
    std::function<void()> m_on_timer;
};

} // namespace launcher
