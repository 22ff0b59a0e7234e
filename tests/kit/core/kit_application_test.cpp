/*
 * Tests the application object: single-instance detection across real child processes, how the
 * registry path and log file name are derived, when themes count as active, the order in which a
 * theme change reaches widgets, and OS detection from an injected version record. The
 * single-instance test starts this same test binary again, filtered to a disabled probe test, and
 * passes paths to it through environment variables. The probe answers with a three-field,
 * space-separated report: state, previous window, lock path. Tests that inject an OS record or
 * theme availability reset it to nullopt and detect again, so later tests see the emulated system.
 */
#include "kit/core/kit_application.h"
#include "kit/core/kit_ini_ctrl.h"
#include "kit/core/kit_message_event.h"
#include "kit/core/kit_os_info.h"
#include "kit/core/kit_sys_routines.h"
#include "kit/core/kit_theme_rule.h"
#include "kit/core/kit_timer_pool.h"
#include "platform/os_version.h"
#include "platform/single_instance.h"
#include "tests/support/temp_dir.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QPushButton>
#include <QSaveFile>
#include <QStyle>
#include <QThread>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Run in a child process by the single-instance test: probes like the program does, reports
// what it saw in the file named by QUORVID_PROBE_REPORT and, when QUORVID_PROBE_HOLD is set,
// keeps running (holding its lock) until it is killed.
TEST(KitInstanceChild, DISABLED_Probe)
{
    // An empty value means the probe was not started by ProbeRun, so it stops here instead of
    // writing a report to nowhere.
    const QString report = qEnvironmentVariable("QUORVID_PROBE_REPORT");
    ASSERT_FALSE(report.isEmpty());
    TKitApplication application;
    QSaveFile file(report);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The report is state, window number and lock path joined by single spaces; Report splits on
    // spaces, so the three-field assertions also need a lock path without spaces.
    file.write(application.AlreadyRunning() ? "running" : "first");
    file.write(" " + QByteArray::number(static_cast<qulonglong>(application.PrevAppWindow())));
    file.write(" " + application.InstanceMapping()->LockPath().toUtf8());
    // Only a first instance publishes a window, 4242, which a later start must read back through
    // PrevAppWindow.
    if (!application.AlreadyRunning())
        application.SetInstanceWindow(4242);
    // QSaveFile writes to a temporary file and renames it on commit, so a reader waiting for the
    // report never sees half of it.
    ASSERT_TRUE(file.commit());
    // With HOLD set, this keeps the process, and so its lock, alive for up to 1200 × 100 ms = 120
    // s; ProbeRun's destructor normally kills it well before that.
    for (int i = 0; i < 1200 && qEnvironmentVariableIsSet("QUORVID_PROBE_HOLD"); ++i)
        QThread::msleep(100);
}

// Starts one probe child and owns it; the child is killed and reaped when this object goes out of
// scope, so a holding child cannot outlive its test.
class ProbeRun
{
public:
    ProbeRun(const testsupport::TempDir& dir, const QString& name, bool hold)
        : m_report(dir.Native(name))
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Pointing the runtime folder at the temporary directory keeps the lock out of the real
        // user session and lets the test check where it lies.
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir.Native(QStringLiteral("run")));
        environment.insert(QStringLiteral("QUORVID_PROBE_REPORT"), m_report);
        // The child needs no display.
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        if (hold)
            environment.insert(QStringLiteral("QUORVID_PROBE_HOLD"), QStringLiteral("1"));
        m_process.setProcessEnvironment(environment);
        // The extra flag is needed because gtest skips DISABLED_ tests even when a filter names
        // them.
        m_process.start(QCoreApplication::applicationFilePath(),
                        {QStringLiteral("--gtest_also_run_disabled_tests"),
                         QStringLiteral("--gtest_filter=KitInstanceChild.DISABLED_Probe")});
    }
    ~ProbeRun()
    {
        m_process.kill();
        m_process.waitForFinished();
    }
    QList<QByteArray> Report() const
    {
        // An empty list on timeout makes the callers' size assertions fail cleanly.
        if (!testsupport::WaitForFile(m_report))
            return {};
        QFile file(m_report);
        file.open(QIODevice::ReadOnly);
        return file.readAll().split(' ');
    }
    QProcess& Process() { return m_process; }

private:
    QString m_report;
    QProcess m_process;
};

TEST(KitApplication, ASecondInstanceSeesTheFirstUntilTheFirstIsKilled)
{
    testsupport::TempDir dir;
    // XDG runtime folders are expected to be owner-only, so the folder is given read, write and
    // execute for its owner alone.
    dir.MakeDir(QStringLiteral("run"));
    QFile::setPermissions(dir.Native(QStringLiteral("run")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    ProbeRun first(dir, QStringLiteral("first.txt"), true);
    const QList<QByteArray> first_report = first.Report();
    ASSERT_EQ(first_report.size(), 3);
    EXPECT_EQ(first_report[0], "first");
    // The lock lies in the user's runtime folder, named after the upper-cased executable.
    const QString lock = QString::fromUtf8(first_report[2]);
    EXPECT_TRUE(lock.startsWith(dir.Native(QStringLiteral("run")) + u'/')) << lock.toStdString();
    EXPECT_TRUE(
        lock.contains(QFileInfo(QCoreApplication::applicationFilePath()).fileName().toUpper()));

    std::unique_ptr<ProbeRun> second;
    QList<QByteArray> second_report;
    // The first records its window just after its report; wait until a second start sees it.
    for (int attempt = 0; attempt < 50; ++attempt)
    {
        second =
            std::make_unique<ProbeRun>(dir, QStringLiteral("second%1.txt").arg(attempt), false);
        second_report = second->Report();
        // value returns an empty array for a short report, so this check cannot index past the
        // end.
        if (second_report.value(1) == "4242")
            break;
    }
    ASSERT_EQ(second_report.size(), 3);
    EXPECT_EQ(second_report[0], "running");
    EXPECT_EQ(second_report[1], "4242");
    // Without HOLD the second probe exits by itself.
    EXPECT_TRUE(second->Process().waitForFinished(30000));

    // Killed without a chance to clean up, the first leaves a stale lock behind.
    first.Process().kill();
    first.Process().waitForFinished();
    // The stale lock file still exists, yet the third start reports itself as first with window 0,
    // so detection must go beyond the file's existence.
    EXPECT_TRUE(QFile::exists(lock));
    ProbeRun third(dir, QStringLiteral("third.txt"), false);
    const QList<QByteArray> third_report = third.Report();
    ASSERT_EQ(third_report.size(), 3);
    EXPECT_EQ(third_report[0], "first");
    EXPECT_EQ(third_report[1], "0");
}

TEST(KitApplication, RegistryPathAndLogFileName)
{
    TKitApplication application;
    QString exe = QCoreApplication::applicationFilePath();
    const QString exe_dir = QFileInfo(exe).absolutePath();
    const QString exe_name = QFileInfo(exe).fileName();
    // Example: "/opt/t/app" becomes "\opt\t\app"; dropping the first character gives "opt\t\app",
    // used as the key when no title is set.
    exe.replace(u'/', u'\\');
    const QString exe_key = exe.mid(1);
    struct Case
    {
        const char* vendor;
        const char* title;
        const char* sub_key;
        QString expected;
    };
    // An empty title falls back to the executable key, and a vendor goes in front of it. A title
    // replaces that key, and a sub-key follows the title. Whitespace-only vendor and sub-key count
    // as empty.
    const Case cases[] = {
        {"", "", "", QStringLiteral("Software\\") + exe_key + u'\\'},
        {"Zelvatine", "", "", QStringLiteral("Software\\Zelvatine\\") + exe_key + u'\\'},
        {"", "Launcher", "Grids", QStringLiteral("Software\\Launcher\\Grids\\")},
        {"  ", "Launcher", " ", QStringLiteral("Software\\Launcher\\")},
    };
    for (const Case& c : cases)
    {
        application.SetRegVendor(QString::fromLatin1(c.vendor));
        application.SetRegSubKey(QString::fromLatin1(c.sub_key));
        const QString title = QString::fromLatin1(c.title);
        application.TitleSource = [title] { return title; };
        EXPECT_EQ(application.DefaultRegistryPath(), c.expected) << c.vendor << c.title;
    }

    // The default log is the full executable path with ".LOG" appended.
    EXPECT_EQ(application.LogFileName(), exe_dir + u'/' + exe_name + QStringLiteral(".LOG"));
    struct LogCase
    {
        Kit::TKitPathPrefix prefix;
        const char* name;
        QString expected;
    };
    // ppProgram keeps only the file name and puts it in the executable's folder; ppFixed keeps the
    // name as given. Both add ".LOG" only when the name has no extension, and an empty name falls
    // back to the default.
    const LogCase log_cases[] = {
        {Kit::ppProgram, "trace", exe_dir + QStringLiteral("/trace.LOG")},
        {Kit::ppProgram, "/var/x/trace.txt", exe_dir + QStringLiteral("/trace.txt")},
        {Kit::ppFixed, "trace", QStringLiteral("trace.LOG")},
        {Kit::ppFixed, "/var/x/trace.txt", QStringLiteral("/var/x/trace.txt")},
        {Kit::ppFixed, "", QCoreApplication::applicationFilePath() + QStringLiteral(".LOG")},
    };
    for (const LogCase& c : log_cases)
    {
        application.SetLogPrefix(c.prefix);
        application.SetLogFileName(QString::fromLatin1(c.name));
        EXPECT_EQ(application.LogFileName(), c.expected) << c.name;
    }

    EXPECT_EQ(application.TimerPool()->MinInterval(), 50);
    EXPECT_EQ(application.TimerPool()->EntryCount(), 0);
    EXPECT_NE(application.IniCtrl(), nullptr);
    EXPECT_EQ(application.PerfFrequency(), 1000000000);
    EXPECT_EQ(application.CheckWidth(),
              QApplication::style()->pixelMetric(QStyle::PM_IndicatorWidth));
    EXPECT_GT(application.CheckHeight(), 0);
    // Every call returns the same application object.
    EXPECT_EQ(KitApplication(), KitApplication());
}

TEST(KitApplication, ThemesAreActiveUnderAThemedStyleOnASystemThatAllowsThem)
{
    TKitApplication application;
    // ThemesActive needs all three: UseThemes set, no override saying themes are unavailable, and
    // an OS on which themes are possible.
    EXPECT_TRUE(application.UseThemes());
    EXPECT_TRUE(application.ThemesActive()); // the offscreen platform's style is themed
    application.SetUseThemes(false);
    EXPECT_FALSE(application.ThemesActive());
    application.SetUseThemes(true);
    SetKitThemesAvailableForTests(false);
    EXPECT_FALSE(application.ThemesActive());
    SetKitThemesAvailableForTests(std::nullopt);

    platform::OsVersionRecord xp_sp1 = platform::EmulatedOsVersion();
    xp_sp1.major = 5;
    xp_sp1.minor = 1;
    xp_sp1.service_pack = QStringLiteral("Service Pack 1");
    platform::SetOsVersionForTests(xp_sp1);
    // Detection runs again after each injection; ThemesActive only follows the new record once it
    // has.
    KitDetectOS();
    EXPECT_FALSE(application.ThemesActive());
    platform::SetOsVersionForTests(std::nullopt);
    KitDetectOS();
    EXPECT_TRUE(application.ThemesActive());
}

// Records the kit messages and theme changes the watched widgets receive, in order.
class EventLog : public QObject
{
public:
    QStringList entries;

    // Returning false lets every event go on to its widget, so the log only observes.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == KitMessageEvent::EventType())
            entries.append(watched->objectName() + QStringLiteral(":kit"));
        else if (event->type() == QEvent::ThemeChange)
            entries.append(watched->objectName() + QStringLiteral(":theme"));
        return false;
    }
    // Only widgets that exist at this call are watched; children added later are not.
    void Watch(QWidget* widget)
    {
        widget->installEventFilter(this);
        for (QWidget* child : widget->findChildren<QWidget*>())
            child->installEventFilter(this);
    }
};

TEST(KitApplication, ThemeChangesReachFormsThenChildrenThenDescendants)
{
    QWidget form;
    form.setObjectName(QStringLiteral("form"));
    auto* panel = new QWidget(&form);
    panel->setObjectName(QStringLiteral("panel"));
    auto* inner = new QPushButton(panel);
    inner->setObjectName(QStringLiteral("inner"));
    auto* button = new QPushButton(&form);
    button->setObjectName(QStringLiteral("button"));
    form.show();
    QWidget hidden;
    hidden.setObjectName(QStringLiteral("hidden"));
    (new QWidget(&hidden))->setObjectName(QStringLiteral("hidden_child"));

    EventLog log;
    log.Watch(&form);
    log.Watch(&hidden);
    TKitApplication application;
    application.BroadcastThemeChange();
    // Kit messages reach the form and its direct children (panel, button) but not inner. Theme
    // changes reach the children and descendants in tree order, and the form last.
    const QStringList visible_order = {"form:kit",    "panel:kit",    "button:kit", "panel:theme",
                                       "inner:theme", "button:theme", "form:theme"};
    // Entries of the hidden top-level are filtered out because their position relative to the
    // form's is not asserted, only their presence.
    QStringList form_entries;
    for (const QString& entry : log.entries)
    {
        if (!entry.startsWith(QLatin1String("hidden")))
            form_entries.append(entry);
    }
    EXPECT_EQ(form_entries, visible_order);
    EXPECT_TRUE(log.entries.contains(QStringLiteral("hidden:kit")));
    EXPECT_TRUE(log.entries.contains(QStringLiteral("hidden:theme")));
    // The hidden form gets both notifications, but its child gets no kit message.
    EXPECT_FALSE(log.entries.contains(QStringLiteral("hidden_child:kit")));

    log.entries.clear();
    // With this set, the form itself gets no theme change, while its descendants still do.
    application.SetNoFormThemeMessage(true);
    application.BroadcastThemeChange();
    EXPECT_FALSE(log.entries.contains(QStringLiteral("form:theme")));
    EXPECT_TRUE(log.entries.contains(QStringLiteral("inner:theme")));
}

TEST(KitOSInfo, DetectsVersionsFromTheRecord)
{
    struct Case
    {
        std::uint32_t platform_id, major, minor;
        std::uint8_t product_type;
        const char* service_pack;
        int index;
        bool xp_or_later, vista_or_later, win7_or_later, themes;
    };
    // OSIndex follows platform id, version and product type. XP (5.1) counts as theme-capable only
    // from Service Pack 2, and a server is NT (platform 2) with a product type other than 1.
    const Case cases[] = {
        {1, 4, 0, 1, "", 0, false, false, false, false},
        {1, 4, 10, 1, "", 1, false, false, false, false},
        {1, 4, 90, 1, "", 2, false, false, false, false},
        {2, 4, 0, 1, "", 3, false, false, false, false},
        {2, 5, 0, 1, "Service Pack 4", 4, false, false, false, false},
        {2, 5, 1, 1, "Service Pack 1", 5, true, false, false, false},
        {2, 5, 1, 1, "Service Pack 2", 5, true, false, false, true},
        {2, 5, 2, 3, "", 6, true, false, false, true},
        {2, 6, 0, 1, "", 7, true, true, false, true},
        {2, 6, 0, 3, "", 8, true, true, false, true},
        {2, 6, 1, 1, "Service Pack 1", 9, true, true, true, true},
        {2, 6, 1, 2, "", 10, true, true, true, true},
        {2, 6, 2, 1, "", 11, true, true, true, true},
        {2, 10, 0, 3, "", 12, true, true, true, true},
    };
    for (const Case& c : cases)
    {
        platform::OsVersionRecord record;
        record.platform_id = c.platform_id;
        record.major = c.major;
        record.minor = c.minor;
        record.product_type = c.product_type;
        record.service_pack = QString::fromLatin1(c.service_pack);
        platform::SetOsVersionForTests(record);
        KitDetectOS();
        const TKitOSInfo& os = KitOS();
        EXPECT_EQ(os.OSIndex, c.index) << c.major << "." << c.minor;
        EXPECT_EQ(os.IsWinXPOrLater, c.xp_or_later) << c.index;
        EXPECT_EQ(os.IsVistaOrLater, c.vista_or_later) << c.index;
        EXPECT_EQ(os.IsWin7OrLater, c.win7_or_later) << c.index;
        EXPECT_EQ(os.ThemesPossible, c.themes) << c.index;
        EXPECT_EQ(os.IsServer, c.platform_id == 2 && c.product_type != 1) << c.index;
    }
    // Back to the emulated record, with detection rerun, so later tests and the checks below see
    // it.
    platform::SetOsVersionForTests(std::nullopt);
    KitDetectOS();
    // The emulated system: Windows 7, NT, XP or later, themes possible.
    EXPECT_EQ(KitOSName(KitOS().OSIndex), QStringLiteral("Windows 7"));
    EXPECT_TRUE(KitOS().IsNT && KitOS().IsWinXPOrLater && KitOS().ThemesPossible);
    EXPECT_EQ(KitOSName(12), QStringLiteral("Windows 2012 Server"));
    EXPECT_EQ(KitOSName(13), QString());
    // The expected values of fields 0 to 8 of the emulated record, in GetOSVersionField's index
    // order.
    const std::uint32_t fields[] = {6, 1, 2, 7601, 1, 0, 0x100, 1, 0};
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(GetOSVersionField(i), fields[i]) << i;
}

} // namespace
