// One whole Play for bench/play_vs_dosbox.sh: the launcher starts as main() starts it, presses
// Play once its main window has painted, answers the VEZE options window with its Play button, and
// ends when Play is over (DOSBox exited, the launcher back). Run it in a laid-out pack whose game
// ends by itself.
#include "app/program_windows.h"
#include "app/run_program.h"
#include "launcher/ui/frm_main.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QPushButton>
#include <QTimer>

namespace {

// Presses the options window's Play as soon as the window shows.
class AnswerOptionsWindow : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched->objectName() == "frmVEZEOption")
        {
            if (auto* play = watched->findChild<QPushButton*>("btnRun"))
                QTimer::singleShot(0, play, &QPushButton::click);
        }
        return QObject::eventFilter(watched, event);
    }
};

// Presses Play after the main window's first paint, then ends the program.
class PlayAfterFirstPaint : public QObject
{
public:
    explicit PlayAfterFirstPaint(launcher::TfrmMain* window) : QObject(window), m_window(window) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !m_pressed)
        {
            m_pressed = true;
            QTimer::singleShot(0, m_window, [this] {
                m_window->btnRunClick();
                QCoreApplication::exit(0);
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    launcher::TfrmMain* m_window;
    bool m_pressed = false;
};

} // namespace

int main(int argc, char** argv)
{
    return app::RunProgram(argc, argv, [](app::ProgramWindows& windows) {
        launcher::TfrmMain* window = windows.Registry().frmMain;
        qApp->installEventFilter(new AnswerOptionsWindow(window));
        window->installEventFilter(new PlayAfterFirstPaint(window));
    });
}
