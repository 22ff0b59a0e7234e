#pragma once

#include <QObject>
#include <QPointer>

class QKeyEvent;
class QTabBar;
class QWheelEvent;

namespace state {

// The keyboard and wheel rules every window of the program follows, where Qt's own differ from
// what a user of the program's windows expects. One filter on the application object:
// - Enter presses the focused push button, as Space does; buttons stay non-default, so Enter on
//   any other control still goes where it went (a list's own handler, the window's Play).
// - Ctrl+Tab, Ctrl+PageDown go to the next page, Ctrl+Shift+Tab, Ctrl+PageUp to the previous
//   one, of the page control around the focus, and never reach the focused control (a drop-down
//   list would take Ctrl+PageDown as a change of its value).
// - A page the window hides is never reached: the arrows, Home and End on a tab bar, the page
//   keys and the wheel over a tab bar pass over hidden and disabled tabs.
// - A page chosen from its tab, by a click or the wheel, leaves the focus on the tab bar (unless
//   the page puts it somewhere as it shows), never on the first control of the page.
// - The wheel over a drop-down list or a spin box changes it only when it has the focus; over an
//   unfocused one it changes nothing and goes on to the parents, so a scrollable one scrolls.
//
// The rules hold while one lives (make it after the application object): app::ProgramWindows
// makes one for its lifetime, so the program and the tests that build its windows get them; a
// test that builds a window alone makes its own beside the window. A second one adds nothing: the
// first to take a key or a wheel turn stops it.
class KeyboardRules : public QObject
{
public:
    KeyboardRules();
    ~KeyboardRules() override;
    KeyboardRules(const KeyboardRules&) = delete;
    KeyboardRules& operator=(const KeyboardRules&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Polish(QObject* watched);
    bool KeyPress(QObject* watched, QKeyEvent* key);
    bool Wheel(QObject* watched, QWheelEvent* wheel);

    // The wheel's turn over a tab bar not yet worth a page (a fine-grained wheel or a touchpad
    // sends parts of a notch).
    QPointer<QTabBar> m_wheel_bar;
    int m_wheel_rest = 0;
};

} // namespace state
