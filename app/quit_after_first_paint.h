#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>

namespace app {

// Ends the event loop once the watched window has painted for the first time: the start-up
// benchmark (bench/startup_vs_empty_window.sh) times the program from its start to that paint and
// its exit, and its empty-window baseline ends the same way. The loop ends with exit(), not
// quit(), so no window is asked to close and no quit sequence runs.
class QuitAfterFirstPaint : public QObject
{
public:
    // The environment variable that makes main() watch the main window.
    static constexpr const char* kVariable = "QUORVID_QUIT_AFTER_FIRST_PAINT";

    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The paint finishes and reaches the screen before the loop looks at the exit request.
        if (event->type() == QEvent::Paint)
            QCoreApplication::exit(0);
        return QObject::eventFilter(watched, event);
    }
};

} // namespace app
