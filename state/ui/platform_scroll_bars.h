#pragma once

#include <QObject>

namespace state {

// Every scroll bar of the program's windows in the platform's look, as the kit's lists have it:
// the thumb a raised block on a lighter dotted track. The application's own style draws the thumb
// lighter than its track, and a long thumb (a list showing most of its rows) then reads as the
// track's empty end: it seems to sit at the wrong end and to run against the list.
//
// The look holds for the scroll bars made while one lives (make it after the application object,
// before the windows): app::ProgramWindows makes one for its lifetime.
class PlatformScrollBars : public QObject
{
public:
    PlatformScrollBars();
    ~PlatformScrollBars() override;
    PlatformScrollBars(const PlatformScrollBars&) = delete;
    PlatformScrollBars& operator=(const PlatformScrollBars&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace state
