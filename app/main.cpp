#include "app/program_windows.h"
#include "app/quit_after_first_paint.h"
#include "launcher/ui/frm_main.h"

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
    app::QuitAfterFirstPaint quit_after_first_paint;
    if (qEnvironmentVariableIsSet(app::QuitAfterFirstPaint::kVariable))
        windows.Registry().frmMain->installEventFilter(&quit_after_first_paint);
    windows.ShowMainWindow();
    return QApplication::exec();
}
