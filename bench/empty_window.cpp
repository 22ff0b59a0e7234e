// The start-up benchmark's baseline: an empty Qt window of the main window's size (385 x 477),
// shown, painted once, and the program ends, the way the launcher ends under the same hook.
#include "app/quit_after_first_paint.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QWidget window;
    window.setFixedSize(385, 477);
    app::QuitAfterFirstPaint quit_after_first_paint;
    window.installEventFilter(&quit_after_first_paint);
    window.show();
    return QApplication::exec();
}
