#include "state/ui/keyboard_rules.h"

#include "state/ui/enter_key.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QWheelEvent>

namespace state {

namespace {

// One notch of a common mouse wheel (QWheelEvent::angleDelta).
constexpr int kWheelNotch = 120;

bool Reachable(const QTabBar* bar, int index)
{
    return bar->isTabVisible(index) && bar->isTabEnabled(index);
}

// The reachable tab step by step from from (-1 or count() to start at an end), going round the
// ends when wrap is set; -1 when there is none other than from.
int NextReachable(const QTabBar* bar, int from, int step, bool wrap)
{
    const int count = bar->count();
    int index = from;
    for (int tried = 0; tried < count; ++tried)
    {
        index += step;
        if (wrap)
            index = (index + count) % count;
        else if (index < 0 || index >= count)
            return -1;
        if (index != from && Reachable(bar, index))
            return index;
    }
    return -1;
}

bool HasAnotherPage(const QTabWidget* pages)
{
    return pages->isVisible() &&
           NextReachable(pages->tabBar(), pages->currentIndex(), 1, true) >= 0;
}

// The page control a page key turns. Windows gives the key to the page control that holds the
// focus, the innermost first; one without another page to show (the Videos page's own, of one
// page) leaves it to the page control around it. With the focus in none (the OK button below a
// dialog's pages, or the window itself), the window's first outermost page control turns (the
// upper one of the Prince of Persia options window).
QTabWidget* PageControlAround(QWidget* focus)
{
    for (QWidget* widget = focus; widget; widget = widget->parentWidget())
    {
        auto* pages = qobject_cast<QTabWidget*>(widget);
        if (pages && HasAnotherPage(pages))
            return pages;
        if (widget->isWindow())
            break;
    }
    for (QTabWidget* pages : focus->window()->findChildren<QTabWidget*>())
    {
        const QWidget* around = pages->parentWidget();
        while (around && !around->isWindow() && !qobject_cast<const QTabWidget*>(around))
            around = around->parentWidget();
        if (!qobject_cast<const QTabWidget*>(around) && HasAnotherPage(pages))
            return pages;
    }
    return nullptr;
}

// +1 for the keys of the next page, -1 for those of the previous one, 0 for any other key.
int PageKeyStep(const QKeyEvent* key)
{
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    if (!(modifiers & Qt::ControlModifier) || (modifiers & (Qt::AltModifier | Qt::MetaModifier)))
        return 0;
    switch (key->key())
    {
    case Qt::Key_Tab:
        return (modifiers & Qt::ShiftModifier) ? -1 : 1;
    case Qt::Key_Backtab:
    case Qt::Key_PageUp:
        return -1;
    case Qt::Key_PageDown:
        return 1;
    default:
        return 0;
    }
}

void TurnPage(QWidget* focus, int step)
{
    QTabWidget* pages = PageControlAround(focus);
    if (!pages)
        return;
    // The tab bar takes the focus, drawn, before the page changes: a next arrow key goes on
    // between the pages instead of changing the first setting of the page that comes up (Qt
    // would hand the focus on the old page to one there), unless the page itself puts the focus
    // somewhere as it shows (the screenshot list).
    pages->tabBar()->setFocus(Qt::ShortcutFocusReason);
    pages->setCurrentIndex(NextReachable(pages->tabBar(), pages->currentIndex(), step, true));
}

// A tab bar's own keys over the tabs the user can reach; false for other keys.
bool MoveOnTabBar(QTabBar* bar, const QKeyEvent* key)
{
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    if (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const int forward = bar->isRightToLeft() ? -1 : 1;
    int index = -1;
    switch (key->key())
    {
    case Qt::Key_Left:
        index = NextReachable(bar, bar->currentIndex(), -forward, false);
        break;
    case Qt::Key_Right:
        index = NextReachable(bar, bar->currentIndex(), forward, false);
        break;
    case Qt::Key_Home:
        index = NextReachable(bar, -1, 1, false);
        break;
    case Qt::Key_End:
        index = NextReachable(bar, bar->count(), -1, false);
        break;
    default:
        return false;
    }
    if (index >= 0)
        bar->setCurrentIndex(index);
    return true;
}

bool IsButton(QObject* object)
{
    return qobject_cast<QPushButton*>(object) || qobject_cast<QToolButton*>(object);
}

bool ChangesByWheel(QObject* object)
{
    return qobject_cast<QComboBox*>(object) || qobject_cast<QAbstractSpinBox*>(object);
}

} // namespace

KeyboardRules::KeyboardRules()
{
    QCoreApplication::instance()->installEventFilter(this);
}

KeyboardRules::~KeyboardRules()
{
    QCoreApplication::instance()->removeEventFilter(this);
}

bool KeyboardRules::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type())
    {
    case QEvent::Polish:
        Polish(watched);
        return false;
    case QEvent::KeyPress:
        return KeyPress(watched, static_cast<QKeyEvent*>(event));
    case QEvent::Wheel:
        return Wheel(watched, static_cast<QWheelEvent*>(event));
    default:
        return false;
    }
}

void KeyboardRules::Polish(QObject* watched)
{
    auto* control = qobject_cast<QWidget*>(watched);
    if (!control)
        return;
    // Qt gives a drop-down list or a spin box the focus when the wheel turns over it, and then
    // lets the wheel change it: only a click or the keyboard gives them the focus here.
    if (ChangesByWheel(control) && control->focusPolicy() == Qt::WheelFocus)
        control->setFocusPolicy(Qt::StrongFocus);
    // A click on a tab gives the tab bar the focus, as a Windows page control takes it. Qt's tab
    // bar takes none from the mouse, and the focus on the page going away went to the first
    // control of the page coming up: the next arrow key changed the game on the Setup page.
    if (qobject_cast<QTabBar*>(control) && control->focusPolicy() == Qt::TabFocus)
        control->setFocusPolicy(Qt::StrongFocus);
}

bool KeyboardRules::KeyPress(QObject* watched, QKeyEvent* key)
{
    if (!watched->isWidgetType())
        return false;
    auto* widget = static_cast<QWidget*>(watched);

    if (const int step = PageKeyStep(key))
    {
        // An open drop-down list keeps its keys until it closes.
        if (QApplication::activePopupWidget())
            return false;
        TurnPage(widget, step);
        return true;
    }
    if (auto* bar = qobject_cast<QTabBar*>(widget))
        return MoveOnTabBar(bar, key);
    if (IsEnterKey(key->key()) && IsButton(widget) &&
        !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
    {
        // Held down, Enter presses once, as Space does.
        auto* button = static_cast<QAbstractButton*>(widget);
        if (!key->isAutoRepeat() && button->isEnabled())
            button->click();
        return true;
    }
    return false;
}

bool KeyboardRules::Wheel(QObject* watched, QWheelEvent* wheel)
{
    if (ChangesByWheel(watched))
    {
        if (static_cast<QWidget*>(watched)->hasFocus())
            return false;
        // Not for this control: the parents see the wheel as though the control were not there.
        wheel->ignore();
        return true;
    }
    auto* bar = qobject_cast<QTabBar*>(watched);
    if (!bar || !bar->style()->styleHint(QStyle::SH_TabBar_AllowWheelScrolling, nullptr, bar))
        return false;
    const QPoint angle = wheel->angleDelta();
    const int turn = qAbs(angle.y()) >= qAbs(angle.x()) ? angle.y() : angle.x();
    if (m_wheel_bar != bar)
    {
        m_wheel_bar = bar;
        m_wheel_rest = 0;
    }
    m_wheel_rest += turn;
    while (qAbs(m_wheel_rest) >= kWheelNotch)
    {
        // Turned away from the user (up), the wheel goes back a page.
        const int step = m_wheel_rest > 0 ? -1 : 1;
        m_wheel_rest += step * kWheelNotch;
        const int index = NextReachable(bar, bar->currentIndex(), step, false);
        if (index < 0)
            continue;
        // The tab bar takes the focus, as from a click on the tab.
        bar->setFocus(Qt::MouseFocusReason);
        bar->setCurrentIndex(index);
    }
    wheel->accept();
    return true;
}

} // namespace state
