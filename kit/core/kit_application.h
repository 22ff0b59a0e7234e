#pragma once

#include "kit/core/kit_enums.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

class TKitIniCtrl;
class TKitTimerPool;

namespace platform {
class SingleInstance;
}

// What every kit control shares, once per process: whether platform themes are used and how a
// theme change reaches every window, the single-instance probe, the log-file name, the default
// registry path of the settings component, one timer pool (50 ms, idle unless entries are
// added), one settings component, the performance-counter frequency and the check-box size.
// The global instance is KitApplication(), created on first use after the QApplication.
class TKitApplication : public QObject
{
    Q_OBJECT

public:
    static constexpr bool kUseThemesByDefault = true;

    // In this order: defaults, SetLogFileName(""), ProbeSingleInstance, the timer pool, the
    // settings component, the counter frequency and the check-box size.
    explicit TKitApplication(QObject* owner = nullptr);
    ~TKitApplication() override;

    bool UseThemes() const { return m_use_themes; }
    void SetUseThemes(bool use) { m_use_themes = use; }
    bool NoFormThemeMessage() const { return m_no_form_theme_message; }
    void SetNoFormThemeMessage(bool value) { m_no_form_theme_message = value; }
    Kit::TKitPathPrefix LogPrefix() const { return m_log_prefix; }
    void SetLogPrefix(Kit::TKitPathPrefix prefix) { m_log_prefix = prefix; }
    QString LogFileName() const { return m_log_file_name; }
    QString RegVendor() const { return m_reg_vendor; }
    void SetRegVendor(const QString& vendor) { m_reg_vendor = vendor; }
    QString RegSubKey() const { return m_reg_sub_key; }
    void SetRegSubKey(const QString& sub_key) { m_reg_sub_key = sub_key; }
    // The application title the default registry path is built from; the program sets its
    // title empty at start, and so does the default source.
    std::function<QString()> TitleSource;

    TKitIniCtrl* IniCtrl() const { return m_ini_ctrl.get(); }
    TKitTimerPool* TimerPool() const { return m_timer_pool.get(); }

    bool AlreadyRunning() const { return m_already_running; }
    std::uint64_t PrevAppWindow() const { return m_prev_app_window; }
    platform::SingleInstance* InstanceMapping() const { return m_instance.get(); }
    // The first instance records its main window for later starts.
    void SetInstanceWindow(std::uint64_t window_id);
    std::int64_t PerfFrequency() const { return m_perf_frequency; }
    int CheckWidth() const { return m_check_width; }
    int CheckHeight() const { return m_check_height; }

    // Blank: the executable's path with ".LOG"; a name without extension gets ".LOG"; unless
    // LogPrefix is ppFixed the file lies in the prefix folder under its file-name part.
    void SetLogFileName(const QString& name);
    // Looks for another running instance of the same executable file name (any folder) of the
    // same user, and holds the lock for this one when there is none.
    void ProbeSingleInstance();
    // "Software\" [RegVendor "\"] (title, or the executable's full path as key segments) "\"
    // [RegSubKey "\"].
    QString DefaultRegistryPath() const;
    bool ThemesActive() const;
    // Every form gets KM_THEMECHANGED; a visible one passes it to its child widgets and then a
    // QEvent::ThemeChange to each created descendant, depth first; finally, unless
    // NoFormThemeMessage, the form gets a QEvent::ThemeChange itself.
    void BroadcastThemeChange();

private:
    bool m_use_themes = kUseThemesByDefault;
    bool m_no_form_theme_message = false;
    Kit::TKitPathPrefix m_log_prefix = Kit::ppProgram;
    QString m_log_file_name;
    QString m_reg_vendor;
    QString m_reg_sub_key;
    std::unique_ptr<TKitIniCtrl> m_ini_ctrl;
    std::unique_ptr<TKitTimerPool> m_timer_pool;
    bool m_already_running = false;
    std::uint64_t m_prev_app_window = 0;
    std::unique_ptr<platform::SingleInstance> m_instance;
    std::int64_t m_perf_frequency = 0;
    int m_check_width = 13;
    int m_check_height = 13;
};

// The global application object, created on first call; freed by KitShutdown (registered to
// run when the QCoreApplication goes).
TKitApplication* KitApplication();
void KitShutdown();

// UseThemes() and ThemesActive() of the application object, answered without starting it: until
// it starts, its switch stands at its default. The controls ask while they are made, so making
// one does not start the object (and its single-instance probe, which writes and flushes files).
bool KitUseThemes();
bool KitThemesActive();
