/*
 * Keeps a system-tray icon in line with stored properties: each setter records its value and calls
 * UpdateTrayIcon, which creates the QSystemTrayIcon on first need, refreshes its icon and tool
 * tip, or hides it when unwanted or when no tray exists. A cycle timer advances the icon index,
 * and an event filter on the owner turns minimising into hiding when MinimizeToTray is set.
 */
#include "launcher/ui/tray_icon_component.h"

#include <QApplication>
#include <QEvent>
#include <QMenu>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QWidget>

namespace launcher {

TTrayIconComponent::TTrayIconComponent(QWidget* owner) : QObject(owner), m_owner(owner)
{
    // The timer exists from construction but runs only once SetCycleIcons(true) finds a positive
    // interval.
    m_cycle_timer.SetOnTimer([this] { CycleToNextIcon(); });
    if (m_owner)
        m_owner->installEventFilter(this);
}

TTrayIconComponent::~TTrayIconComponent()
{
    if (m_tray)
        m_tray->hide();
}

void TTrayIconComponent::HideApplicationWindow()
{
    if (m_owner)
        m_owner->hide();
}

void TTrayIconComponent::RestoreApplicationWindow()
{
    if (!m_owner)
        return;
    // Clearing only the minimised bit keeps a maximised flag, so show() brings back the earlier
    // size.
    if (m_owner->isMinimized())
        m_owner->setWindowState(m_owner->windowState() & ~Qt::WindowMinimized);
    m_owner->show();
    m_owner->raise();
    m_owner->activateWindow();
}

void TTrayIconComponent::HideMainFormToTray()
{
    HideApplicationWindow();
    SetIconVisible(true);
}

void TTrayIconComponent::SetEnabled(bool enabled)
{
    m_enabled = enabled;
    UpdateTrayIcon();
}

void TTrayIconComponent::SetHint(const QString& hint)
{
    m_hint = hint;
    UpdateTrayIcon();
}

void TTrayIconComponent::SetShowHint(bool show_hint)
{
    m_show_hint = show_hint;
    UpdateTrayIcon();
}

void TTrayIconComponent::SetIcon(const QIcon& icon)
{
    m_icon = icon;
    UpdateTrayIcon();
}

void TTrayIconComponent::SetIconVisible(bool visible)
{
    m_icon_visible = visible;
    UpdateTrayIcon();
}

void TTrayIconComponent::SetIconList(const QList<QIcon>& icons)
{
    m_icon_list = icons;
    UpdateTrayIcon();
}

void TTrayIconComponent::SetIconIndex(int index)
{
    m_icon_index = index;
    UpdateTrayIcon();
}

void TTrayIconComponent::SetCycleIcons(bool cycle)
{
    m_cycle_icons = cycle;
    // An interval of 0 or less stops the timer even when cycling is asked for, which is why
    // SetCycleInterval re-runs this check.
    if (cycle && m_cycle_timer.Interval() > 0)
        m_cycle_timer.StartTimer();
    else
        m_cycle_timer.StopTimer();
}

void TTrayIconComponent::SetCycleInterval(int interval_ms)
{
    m_cycle_timer.SetInterval(interval_ms);
    SetCycleIcons(m_cycle_icons);
}

void TTrayIconComponent::SetPopupMenu(QMenu* menu)
{
    m_popup_menu = menu;
    // Without a tray object the menu is only stored; UpdateTrayIcon attaches it when it creates
    // one.
    if (m_tray)
        m_tray->setContextMenu(menu);
}

bool TTrayIconComponent::TrayIconShown() const
{
    return m_tray && m_tray->isVisible();
}

QIcon TTrayIconComponent::CurrentIcon() const
{
    // An IconIndex out of range, such as 3 with three icons, falls through to Icon.
    if (m_icon_index >= 0 && m_icon_index < m_icon_list.size())
        return m_icon_list[m_icon_index];
    if (!m_icon.isNull())
        return m_icon;
    return QApplication::windowIcon();
}

void TTrayIconComponent::IconMessage(QSystemTrayIcon::ActivationReason reason)
{
    if (reason == QSystemTrayIcon::Trigger)
        emit OnClick();
    else if (reason == QSystemTrayIcon::DoubleClick)
        emit OnDblClick();
}

void TTrayIconComponent::CycleToNextIcon()
{
    if (m_icon_list.isEmpty())
        return;
    // Wraps around: with three icons, index 2 goes to 0, and an index set to 5 gives 6 % 3 = 0.
    m_icon_index = (m_icon_index + 1) % m_icon_list.size();
    UpdateTrayIcon();
    emit OnCycle(m_icon_index);
}

void TTrayIconComponent::UpdateTrayIcon()
{
    // A hidden tray object is kept, so its signal connections are made only once.
    if (!IconWanted() || !QSystemTrayIcon::isSystemTrayAvailable())
    {
        if (m_tray)
            m_tray->hide();
        return;
    }
    if (!m_tray)
    {
        // Parented to the component, so it is deleted with it; the destructor hides it first.
        m_tray = new QSystemTrayIcon(this);
        connect(m_tray, &QSystemTrayIcon::activated, this, &TTrayIconComponent::IconMessage);
        connect(m_tray, &QSystemTrayIcon::messageClicked, this,
                &TTrayIconComponent::OnBalloonHintClick);
        m_tray->setContextMenu(m_popup_menu);
    }
    m_tray->setIcon(CurrentIcon());
    m_tray->setToolTip(ToolTip());
    m_tray->show();
}

bool TTrayIconComponent::eventFilter(QObject* watched, QEvent* event)
{
    // Only a WindowStateChange that leaves the owner minimised counts; restoring or maximising
    // passes through.
    if (watched == m_owner && m_minimize_to_tray && event->type() == QEvent::WindowStateChange &&
        m_owner->isMinimized())
    {
        // Hide after the state change has been handled; hiding inside it confuses some window
        // managers.
        QTimer::singleShot(0, this, [this] {
            HideMainFormToTray();
            emit OnMinimizeToTray();
        });
    }
    // The event is never consumed, so the owner still handles the state change itself.
    return QObject::eventFilter(watched, event);
}

} // namespace launcher
