#pragma once

#include "platform/result.h"

#include <functional>

namespace captures {

// Reports a step's progress, 0..100.
using ProgressReport = std::function<void(int percent)>;

// Runs work on a thread of its own while the calling thread, the window thread, goes on handling
// its events other than the user's input: the windows repaint, timers tick and the window
// manager's pings are answered, while no click can start another step meanwhile (the input waits
// until the step is over). What work reports through its ProgressReport reaches progress on the
// calling thread, in order, before this returns. Returns work's result; an exception work throws
// comes back as a failure with its message.
platform::Result
RunOffWindowThread(const std::function<platform::Result(const ProgressReport&)>& work,
                   const ProgressReport& progress);

} // namespace captures
