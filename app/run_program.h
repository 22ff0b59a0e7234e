#pragma once

#include <functional>

namespace app {

class ProgramWindows;

// The program as main() runs it: the application object, the windows created in their order and
// started with the command line, the main window shown, the event loop; a start-up that must end
// returns its exit code at once. before_show runs between the start-up and the main window's
// showing (the benchmarks watch the window from there).
int RunProgram(int argc, char** argv,
               const std::function<void(ProgramWindows&)>& before_show = nullptr);

} // namespace app
