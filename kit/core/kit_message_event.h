#pragma once

#include <QEvent>

#include <cstdint>

// The kit's own window messages (0xB0CD to 0xB0D9), delivered to widgets as one event type that
// carries the message number and its two arguments.
constexpr std::uint32_t kKitMessageFirst = 0xB0CD;
constexpr std::uint32_t kKitMessageLast = 0xB0D9;
// Sent to every form and its children when the platform theme changed.
constexpr std::uint32_t KM_THEMECHANGED = 0xB0D6;

class KitMessageEvent : public QEvent
{
public:
    explicit KitMessageEvent(std::uint32_t message, std::intptr_t wparam = 0,
                             std::intptr_t lparam = 0)
        : QEvent(EventType()), m_message(message), m_wparam(wparam), m_lparam(lparam)
    {
    }

    // The one event type of every kit message, registered with Qt on first use.
    static QEvent::Type EventType()
    {
        static const auto s_type = static_cast<QEvent::Type>(QEvent::registerEventType());
        return s_type;
    }

    std::uint32_t Message() const { return m_message; }
    std::intptr_t WParam() const { return m_wparam; }
    std::intptr_t LParam() const { return m_lparam; }
    std::intptr_t Result = 0;

private:
    std::uint32_t m_message;
    std::intptr_t m_wparam;
    std::intptr_t m_lparam;
};
