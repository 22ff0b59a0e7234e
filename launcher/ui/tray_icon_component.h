#pragma once

#include "launcher/ui/simple_timer.h"

#include <QIcon>
#include <QList>
#include <QMenu>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QSystemTrayIcon>

class QWidget;

namespace launcher {

// The main window's tray-icon component (TrayIcon1). The program uses it to hide the launcher
// while an emulator runs and to bring it back afterwards; the icon itself stays invisible. Where
// the desktop has no tray the window still hides and comes back; the icon simply never appears.
//
// Order: HideApplicationWindow, then the emulator is started and waited for, then
// RestoreApplicationWindow (HiddenApplicationWindow does both on every exit path).
class TTrayIconComponent : public QObject
{
    Q_OBJECT

public:
    // owner is the window the component hides and restores.
    explicit TTrayIconComponent(QWidget* owner);
    ~TTrayIconComponent() override;

    // Hides the owner (and with it its task-bar entry). Hiding a hidden window keeps it hidden.
    void HideApplicationWindow();
    // Shows the owner again in the normal state (a minimised window is restored), raised and
    // activated.
    void RestoreApplicationWindow();
    // Hides the owner and shows the tray icon (nothing in the program calls it).
    void HideMainFormToTray();

    bool Enabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    QString Hint() const { return m_hint; }
    void SetHint(const QString& hint);
    bool ShowHint() const { return m_show_hint; }
    void SetShowHint(bool show_hint);
    QIcon Icon() const { return m_icon; }
    void SetIcon(const QIcon& icon);
    bool IconVisible() const { return m_icon_visible; }
    void SetIconVisible(bool visible);
    // Icons the component can cycle through; IconIndex picks the one shown.
    QList<QIcon> IconList() const { return m_icon_list; }
    void SetIconList(const QList<QIcon>& icons);
    int IconIndex() const { return m_icon_index; }
    void SetIconIndex(int index);
    bool CycleIcons() const { return m_cycle_icons; }
    void SetCycleIcons(bool cycle);
    int CycleInterval() const { return m_cycle_timer.Interval(); }
    void SetCycleInterval(int interval_ms);
    QMenu* PopupMenu() const { return m_popup_menu; }
    void SetPopupMenu(QMenu* menu);
    // Minimising the owner hides it to the tray instead.
    bool MinimizeToTray() const { return m_minimize_to_tray; }
    void SetMinimizeToTray(bool minimize_to_tray) { m_minimize_to_tray = minimize_to_tray; }

    // True while the tray shows the icon (never in the program's own use).
    bool TrayIconShown() const;
    // Whether the icon is to be shown (Enabled and IconVisible): where the desktop has a tray, it
    // shows then.
    bool IconWanted() const { return m_enabled && m_icon_visible; }
    // The icon shown: the IconList entry at IconIndex, else Icon, else the application's icon.
    QIcon CurrentIcon() const;
    // The icon's tool tip: Hint when ShowHint, else none.
    QString ToolTip() const { return m_show_hint ? m_hint : QString(); }

    // The icon message handler: a click or double click on the icon becomes OnClick or
    // OnDblClick.
    void IconMessage(QSystemTrayIcon::ActivationReason reason);

signals:
    void OnClick();
    void OnDblClick();
    void OnCycle(int icon_index);
    void OnMinimizeToTray();
    void OnBalloonHintClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Brings the tray icon in line with the properties: created, updated or removed.
    void UpdateTrayIcon();
    void CycleToNextIcon();

    QPointer<QWidget> m_owner;
    QSystemTrayIcon* m_tray = nullptr; // created on first need, only where a tray exists
    TSimpleTimer m_cycle_timer;
    QPointer<QMenu> m_popup_menu;
    bool m_enabled = true;
    QString m_hint;
    bool m_show_hint = true;
    QIcon m_icon;
    bool m_icon_visible = false;
    QList<QIcon> m_icon_list;
    int m_icon_index = 0;
    bool m_cycle_icons = false;
    bool m_minimize_to_tray = false;
};

} // namespace launcher
