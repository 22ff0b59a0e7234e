#include "app/run_program.h"

#include "app/program_windows.h"

#include <QApplication>

namespace app {

int RunProgram(int argc, char** argv, const std::function<void(ProgramWindows&)>& before_show)
{
    QApplication application(argc, argv);
    // The program ends only where the launcher ends it (Quit, the close box, a fatal start-up).
    QApplication::setQuitOnLastWindowClosed(false);
    // A local after the application object: the windows go before it does.
    ProgramWindows windows;
    if (!windows.Start(QApplication::arguments().mid(1)))
        return windows.ExitCode();
    if (before_show)
        before_show(windows);
    windows.ShowMainWindow();
    return QApplication::exec();
}

} // namespace app
