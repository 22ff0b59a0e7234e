/*
 * Builds the process-wide kit application object and the global accessor for it. The constructor
 * sets the log name, probes for another instance and creates the timer pool and the settings
 * component. A theme change is sent to each top-level form and its widget tree. KitApplication
 * creates the object on first call and registers KitShutdown once to free it. KitUseThemes and
 * KitThemesActive read the object only if it already exists.
 */
#include "kit/core/kit_application.h"

#include "kit/core/kit_ini_ctrl.h"
#include "kit/core/kit_message_event.h"
#include "kit/core/kit_sys_routines.h"
#include "kit/core/kit_theme_rule.h"
#include "kit/core/kit_timer_pool.h"
#include "platform/single_instance.h"

#include <QApplication>
#include <QStyle>
#include <QWidget>

#include <chrono>

TKitApplication::TKitApplication(QObject* owner)
    : QObject(owner), TitleSource([] { return QString(); })
{
    SetLogFileName(QString());
    ProbeSingleInstance();
    m_timer_pool = std::make_unique<TKitTimerPool>(nullptr, 50);
    m_ini_ctrl = std::make_unique<TKitIniCtrl>(nullptr);
    using Clock = std::chrono::steady_clock;
    // Ticks per second of steady_clock: a period of 1/1000000000 gives 1000000000.
    m_perf_frequency = Clock::period::den / Clock::period::num;
    // The style is asked for the check-box size only under a widget QApplication; otherwise the 13
    // by 13 defaults stay.
    if (qobject_cast<QApplication*>(QCoreApplication::instance()))
    {
        const QStyle* style = QApplication::style();
        m_check_width = style->pixelMetric(QStyle::PM_IndicatorWidth);
        m_check_height = style->pixelMetric(QStyle::PM_IndicatorHeight);
    }
}

TKitApplication::~TKitApplication()
{
    // Owned parts are released in a set order: settings, then timers, then the instance probe
    // last.
    m_ini_ctrl.reset();
    m_timer_pool.reset();
    m_instance.reset();
}

void TKitApplication::SetInstanceWindow(std::uint64_t window_id)
{
    // Only a first instance records its window, and only once a probe exists.
    if (m_instance && !m_already_running)
        m_instance->SetWindow(window_id);
}

void TKitApplication::SetLogFileName(const QString& name_in)
{
    QString name = name_in;
    if (name.trimmed().isEmpty())
        name = KitChangeFileExt(KitExecutablePath(), QStringLiteral(".LOG"));
    else if (!KitHasExtension(name))
        name += QStringLiteral(".LOG");
    // Unless the prefix is ppFixed, any folder in the name is dropped and only the file-name part
    // is kept under the prefix folder.
    m_log_file_name = m_log_prefix == Kit::ppFixed
                          ? name
                          : PathPrefixDirectory(m_log_prefix, true) + KitExtractFileName(name);
}

void TKitApplication::ProbeSingleInstance()
{
    m_instance.reset();
    // Upper-casing the file name makes "tool.exe" and "TOOL.EXE" use one key.
    m_instance = std::make_unique<platform::SingleInstance>(
        KitExtractFileName(KitExecutablePath()).toUpper());
    m_already_running = m_instance->AlreadyRunning();
    m_prev_app_window = m_instance->PreviousWindow();
}

QString TKitApplication::DefaultRegistryPath() const
{
    QString path = QStringLiteral("Software\\");
    if (!m_reg_vendor.trimmed().isEmpty())
        path += m_reg_vendor + u'\\';
    QString title = TitleSource ? TitleSource() : QString();
    if (title.trimmed().isEmpty())
    {
        // The executable's full path as key segments: separators become "\", empty segments go.
        title = KitExecutablePath();
        title.replace(u'/', u'\\');
        // For "/opt/app/tool" this gives "opt\app\tool": the empty segment before the leading
        // separator is dropped.
        title = title.split(u'\\', Qt::SkipEmptyParts).join(u'\\');
    }
    path += title + u'\\';
    if (!m_reg_sub_key.trimmed().isEmpty())
        path += m_reg_sub_key + u'\\';
    return path;
}

bool TKitApplication::ThemesActive() const
{
    return m_use_themes && KitThemesAvailable();
}

namespace {

void SendThemeChanged(QWidget* widget)
{
    QEvent event(QEvent::ThemeChange);
    QCoreApplication::sendEvent(widget, &event);
}

void SendThemeChangedToDescendants(QWidget* parent)
{
    for (QObject* child : parent->children())
    {
        auto* widget = qobject_cast<QWidget*>(child);
        // Child windows are skipped, and the walk does not descend into them.
        if (!widget || widget->isWindow())
            continue;
        // Only widgets with created native state get the event, but the walk still descends into
        // uncreated ones.
        if (widget->testAttribute(Qt::WA_WState_Created))
            SendThemeChanged(widget);
        SendThemeChangedToDescendants(widget);
    }
}

} // namespace

void TKitApplication::BroadcastThemeChange()
{
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return;
    for (QWidget* form : QApplication::topLevelWidgets())
    {
        // Only plain windows and dialogs are notified; popups, tool windows and other types are
        // passed over.
        const Qt::WindowType type = form->windowType();
        if (type != Qt::Window && type != Qt::Dialog)
            continue;
        KitMessageEvent message(KM_THEMECHANGED);
        QCoreApplication::sendEvent(form, &message);
        // A hidden form gets the kit message and, unless suppressed, its own ThemeChange, but none
        // of its children are notified.
        if (form->isVisible())
        {
            for (QObject* child : form->children())
            {
                auto* widget = qobject_cast<QWidget*>(child);
                if (!widget || widget->isWindow())
                    continue;
                KitMessageEvent to_child(KM_THEMECHANGED);
                QCoreApplication::sendEvent(widget, &to_child);
            }
            SendThemeChangedToDescendants(form);
        }
        if (!m_no_form_theme_message)
            SendThemeChanged(form);
    }
}

namespace {

TKitApplication*& Global()
{
    static TKitApplication* s_application = nullptr;
    return s_application;
}

} // namespace

TKitApplication* KitApplication()
{
    if (!Global())
    {
        Global() = new TKitApplication(nullptr);
        // The static's initialiser runs once per process, so the post routine is registered only
        // once, even after KitShutdown resets the pointer and a later call creates a new object.
        static const bool s_registered = [] {
            qAddPostRoutine(KitShutdown);
            return true;
        }();
        Q_UNUSED(s_registered);
    }
    return Global();
}

void KitShutdown()
{
    delete Global();
    // Clearing the pointer lets a later KitApplication() create a new object instead of returning
    // a freed one.
    Global() = nullptr;
}

bool KitUseThemes()
{
    // Without an object this returns the default instead of creating one.
    return Global() ? Global()->UseThemes() : TKitApplication::kUseThemesByDefault;
}

bool KitThemesActive()
{
    return Global() ? Global()->ThemesActive() : KitUseThemes() && KitThemesAvailable();
}
