#include "app/program_windows.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    // The program ends only where the launcher ends it (Quit, the close box, a fatal start-up).
    QApplication::setQuitOnLastWindowClosed(false);
    // A local after the application object: the windows go before it does.
    app::ProgramWindows windows;
    if (!windows.Start(QApplication::arguments().mid(1)))
        return windows.ExitCode();
    windows.ShowMainWindow();
    return QApplication::exec();
}
