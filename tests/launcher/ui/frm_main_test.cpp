/*
 * Drives the real main window as main() starts it, on a fixture pack made fresh for each start,
 * and checks what start-up shows, what Quit and the close box save, how damaged or unwritable
 * settings and option files are handled, how old album views are removed, the resampler switch,
 * message-table reloading on activation and the pack's hand cursor. MainWindowTest::Start builds
 * the pack, makes its root current and resets shared state. Restart then drops any running windows
 * and starts new ones on the pack's files as they stand, so a test can edit those files between
 * the two calls.
 */
#include "app/program_windows.h"
#include "launcher/ui/frm_amiga.h"
#include "launcher/ui/frm_main.h"
#include "launcher/ui/user_bar.h"
#include "platform/ui/dialogs.h"
#include "state/command_line.h"
#include "state/messages.h"
#include "state/shared_state.h"
#include "state/ui/hand_cursor.h"
#include "tests/launcher/ui/main_controls_fixture.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/fixture_pack.h"
#include "tests/support/ui/widgets.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QtEndian>

#include <gtest/gtest.h>

#include <memory>

namespace {

using platform::dialogs::ScriptedDialogsScope;
using testsupport::CurrentDirGuard;
using testsupport::FixturePack;
using testsupport::FixturePackOptions;
using testsupport::Items;

// A 16 x 16 cursor file with the given hotspot (32-bit pixels, all opaque black).
QByteArray CursorFile(int hot_x, int hot_y)
{
    // The image part is this 40-byte header followed by the pixels and the mask, 40 + 1024 + 64 =
    // 1128 bytes in all.
    QByteArray image(40, '\0');
    // Writes a little-endian 32-bit value at a byte offset; the array must already be long enough,
    // which is why image and tail are made at full size first.
    auto put32 = [](QByteArray& bytes, int at, quint32 v) {
        qToLittleEndian<quint32>(v, reinterpret_cast<uchar*>(bytes.data()) + at);
    };
    put32(image, 0, 40);
    put32(image, 4, 16);
    put32(image, 8, 32);
    qToLittleEndian<quint16>(1, reinterpret_cast<uchar*>(image.data()) + 12);
    qToLittleEndian<quint16>(32, reinterpret_cast<uchar*>(image.data()) + 14);
    // 16 × 16 = 256 pixels of 4 bytes each.
    for (int i = 0; i < 16 * 16; ++i)
        image += QByteArray::fromHex("000000ff");
    image += QByteArray(16 * 4, '\0'); // AND mask: every pixel shown

    // Ten fixed bytes ahead of the 12-byte block that follows.
    QByteArray file = QByteArray::fromHex("000002000100") + QByteArray::fromHex("10100000");
    QByteArray tail(12, '\0');
    // The hotspot is stored as two 16-bit values at offsets 0 and 2 of the block.
    qToLittleEndian<quint16>(hot_x, reinterpret_cast<uchar*>(tail.data()));
    qToLittleEndian<quint16>(hot_y, reinterpret_cast<uchar*>(tail.data()) + 2);
    // The byte size of the image part, 1128 here.
    put32(tail, 4, static_cast<quint32>(image.size()));
    // The image starts after 6 + 4 + 12 = 22 bytes.
    put32(tail, 8, 22);
    return file + tail + image;
}

// The real main window started on a fixture pack, as main() starts it.
class MainWindowTest : public ::testing::Test
{
protected:
    void Start(FixturePackOptions options = {}, const QStringList& args = {})
    {
        // A second start leaves the first pack's folder before that folder goes.
        m_windows.reset();
        // The current folder goes back before the pack is replaced, so the old pack's folder is
        // not current when it is removed.
        m_cwd.reset();
        m_pack = std::make_unique<FixturePack>(std::move(options));
        m_cwd = std::make_unique<CurrentDirGuard>(m_pack->Root());
        // Clears state from an earlier start so Restart reads only this pack.
        state::ResetSharedState();
        m_created = Restart(args);
    }

    // Starts the program's windows afresh on the pack as it is now; whether start-up went on.
    bool Restart(const QStringList& args = {})
    {
        // Destroys the old windows before the new ones are built; assigning make_unique alone
        // would build the new ones first, so both would exist at once.
        m_windows.reset();
        m_windows = std::make_unique<app::ProgramWindows>();
        const bool started = m_windows->Start(args);
        // Taken even when Start failed; tests assert m_created or the return value before using
        // it.
        m_window = m_windows->Registry().frmMain;
        return started;
    }

    QByteArray Settings() const { return m_pack->Dir().Read("launcher\\launcher_p.dat"); }
    mainwindowtest::Controls C() const { return mainwindowtest::Controls(m_window); }

    // Declared first so it is destroyed last, after the windows, the current-folder guard and the
    // pack.
    ScriptedDialogsScope m_dialogs;
    std::unique_ptr<FixturePack> m_pack;
    std::unique_ptr<CurrentDirGuard> m_cwd;
    std::unique_ptr<app::ProgramWindows> m_windows;
    launcher::TfrmMain* m_window = nullptr;
    bool m_created = false;
};

TEST_F(MainWindowTest, ShowsThePackWithNumberedGameLists)
{
    Start({.version = "PoP1 Test"});
    ASSERT_TRUE(m_created) << m_dialogs->Messages().join("|").toStdString();
    EXPECT_TRUE(m_dialogs->shown.empty());
    EXPECT_EQ(m_window->windowTitle(), "PC VEZE-Zelvatine PoP1 Test");
    EXPECT_EQ(platform::dialogs::ApplicationTitle(), "PC VEZE-Zelvatine PoP1 Test");

    const QStringList expected = {"  1: Alpha", "  2: Beta", " xx: Gamma"};
    for (const QComboBox* list : {C().cmbName, C().cmbName2, C().cmbName3, C().cmbName4})
    {
        EXPECT_EQ(Items(list), expected) << list->objectName().toStdString();
        EXPECT_EQ(list->currentIndex(), 0) << list->objectName().toStdString();
    }

    EXPECT_EQ(Items(C().cmbOS), (QStringList{"DOSBox", "WinUAE (Amiga)"}));
    EXPECT_EQ(C().panLang->text(), "English");
    EXPECT_EQ(state::shared().LanguageName, "English");
    EXPECT_EQ(state::shared().WindowsMajorVersion, 10);
    EXPECT_EQ(state::shared().ResamplerIndex, 6);
    // No settings yet: the defaults are written at start-up.
    EXPECT_EQ(Settings(), "0\r\n2\r\n1\r\n3\r\n6\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n");
}

TEST_F(MainWindowTest, PagesInTabOrderWithHelpHidden)
{
    Start();
    ASSERT_TRUE(m_created);
    EXPECT_EQ(m_window->size(), QSize(385, 477));
    QTabWidget* pages = C().PageControl1;
    const QStringList captions = {"Setup", "S'Shots", "Replays", "Help", "Videos", "Info", "About"};
    const QWidget* widgets[] = {C().TabSheet1, C().tabScreenshot, C().tabMovie, C().TabSheet7,
                                C().tabVideo,  C().TabSheet9,     C().tabAbout};
    ASSERT_EQ(pages->count(), 7);
    for (int i = 0; i < 7; ++i)
    {
        EXPECT_EQ(pages->tabText(i), captions[i]) << "tab " << i;
        EXPECT_EQ(pages->widget(i), widgets[i]) << "tab " << i;
    }
    // Replays shows only for one kind of pack; every other page of this pack shows but Help.
    for (int i : {0, 1, 4, 5, 6})
        EXPECT_TRUE(pages->isTabVisible(i)) << "tab " << i;
    EXPECT_FALSE(pages->isTabVisible(3)) << "Help";
    EXPECT_EQ(pages->currentWidget(), C().TabSheet1);
    EXPECT_FALSE(C().btnDefault->isVisibleTo(m_window));
    EXPECT_EQ(C().btnRun->text(), "Play");
    EXPECT_EQ(C().btnQuit->text(), "Quit");
}

TEST_F(MainWindowTest, QuitSavesTheSettingsAndEnds)
{
    Start();
    ASSERT_TRUE(m_created);
    C().cmbOS->setCurrentIndex(1);
    C().btnQuit->click();
    EXPECT_TRUE(m_window->Ended());
    // Only the tenth line changes, from 0 to 1: the environment index picked above.
    EXPECT_EQ(Settings(), "0\r\n2\r\n1\r\n3\r\n6\r\n0\r\n0\r\n0\r\n0\r\n1\r\n0\r\n0\r\n")
        << "the chosen environment is saved";
}

TEST_F(MainWindowTest, CloseBoxQuitsLikeQuit)
{
    Start();
    ASSERT_TRUE(m_created);
    m_window->show();
    C().cmbOS->setCurrentIndex(1);
    // close() returns true because the window accepted the close.
    EXPECT_TRUE(m_window->close());
    EXPECT_TRUE(m_window->Ended());
    EXPECT_TRUE(m_dialogs->shown.empty());
    EXPECT_EQ(Settings(), "0\r\n2\r\n1\r\n3\r\n6\r\n0\r\n0\r\n0\r\n0\r\n1\r\n0\r\n0\r\n");
}

// A settings file that cannot be written: the error is shown with the question whether to quit
// without saving; No keeps the window open, Yes ends the program. The close box and Quit alike.
TEST_F(MainWindowTest, AnUnwritableSettingsFileAsksWhetherToQuitWithoutSaving)
{
    using platform::dialogs::Answer;
    struct Case
    {
        const char* name;
        bool close_box;
        Answer answer;
    };
    const Case cases[] = {
        {"close box, No", true, Answer::No},
        {"Quit, No", false, Answer::No},
        {"close box, Yes", true, Answer::Yes},
        {"Quit, Yes", false, Answer::Yes},
    };
    for (const Case& c : cases)
    {
        Start();
        ASSERT_TRUE(m_created) << c.name;
        m_window->show();
        // A folder where the settings file should be: writing it fails.
        QFile::remove(m_pack->Native("launcher\\launcher_p.dat"));
        // A folder where the settings file should be makes writing it fail.
        m_pack->Dir().MakeDir("launcher\\launcher_p.dat");
        // Clears what start-up showed, so only the question on quitting is counted.
        m_dialogs->shown.clear();
        // Exactly one scripted answer, for the one question asked.
        m_dialogs->yes_no_answers = {c.answer};
        const bool quit = c.answer == Answer::Yes;
        if (c.close_box)
        {
            // close() returns true only when the user answered Yes and the window ended.
            EXPECT_EQ(m_window->close(), quit) << c.name;
        }
        else
        {
            // A click returns nothing, so Quit is checked only through Ended() below.
            C().btnQuit->click();
        }
        EXPECT_EQ(m_window->Ended(), quit) << c.name;
        if (!quit)
        {
            EXPECT_TRUE(m_window->isVisible()) << c.name;
        }
        ASSERT_EQ(m_dialogs->shown.size(), 1u) << c.name;
        const auto& box = m_dialogs->shown[0];
        EXPECT_EQ(box.kind, "yesno") << c.name;
        EXPECT_EQ(box.caption, "PC VEZE-Zelvatine Test 1.0") << c.name;
        EXPECT_TRUE(box.text.contains("launcher_p.dat")) << box.text.toStdString();
        EXPECT_TRUE(box.text.endsWith("\r\rQuit without saving the settings?"))
            << box.text.toStdString();
    }
}

// On a full disk Quit finds the settings unwritten and asks; the old file stays byte for byte
// (never an empty file that the next start would keep aside as damaged). With room again, Quit
// saves the change.
TEST_F(MainWindowTest, QuitOnAFullDiskAsksAndKeepsTheOldSettingsFile)
{
    Start();
    ASSERT_TRUE(m_created);
    m_window->show();
    const QByteArray before = Settings();
    ASSERT_EQ(before, "0\r\n2\r\n1\r\n3\r\n6\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n");
    C().chkWideScreen->click();
    // The box starts checked, so this click unchecks it and the third settings line should become
    // 0.
    ASSERT_FALSE(C().chkWideScreen->isChecked());
    m_dialogs->yes_no_answers = {platform::dialogs::Answer::No};
    {
        // The limit holds only inside this block, so the second Quit below has room; 4 bytes is
        // less than the 36-byte settings file.
        const testsupport::FileSizeLimit full_disk(4);
        C().btnQuit->click();
    }
    EXPECT_FALSE(m_window->Ended());
    ASSERT_EQ(m_dialogs->shown.size(), 1u);
    EXPECT_EQ(m_dialogs->shown[0].kind, "yesno");
    EXPECT_TRUE(m_dialogs->shown[0].text.startsWith("Cannot write"))
        << m_dialogs->shown[0].text.toStdString();
    EXPECT_TRUE(m_dialogs->shown[0].text.contains("launcher_p.dat"))
        << m_dialogs->shown[0].text.toStdString();
    EXPECT_EQ(Settings(), before);
    // Only the settings file matches the pattern: no temporary or partial copy is left next to it.
    EXPECT_EQ(QDir(m_pack->Native("launcher")).entryList({"launcher_p.dat*"}, QDir::Files),
              QStringList{"launcher_p.dat"})
        << "no temporary file is left behind";

    C().btnQuit->click();
    EXPECT_TRUE(m_window->Ended());
    EXPECT_EQ(Settings(), "0\r\n2\r\n0\r\n3\r\n6\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n");
}

// A first start on a full disk cannot write the default settings or option files: that is told,
// and the launcher starts with the defaults all the same instead of ending. Quit writes them once
// there is room.
TEST_F(MainWindowTest, AFirstStartOnAFullDiskIsToldAndGoesOnWithTheDefaults)
{
    Start();
    ASSERT_TRUE(m_created);
    // The files a normal first start writes, kept to compare with what Quit writes once there is
    // room.
    const QByteArray defaults = Settings();
    const QByteArray amiga = m_pack->Dir().Read("launcher\\amiga_option.ini");
    const QByteArray custom = m_pack->Dir().Read("launcher\\custom.ini");
    const QByteArray tweak = m_pack->Dir().Read("launcher\\tweak.ini");
    QFile::remove(m_pack->Native("launcher/launcher_p.dat"));
    QFile::remove(m_pack->Native("launcher/amiga_option.ini"));
    // The Prince of Persia options window's files, read as the program starts.
    QFile::remove(m_pack->Native("launcher/custom.ini"));
    QFile::remove(m_pack->Native("launcher/tweak.ini"));
    m_dialogs->shown.clear();
    bool started = false;
    {
        const testsupport::FileSizeLimit full_disk(2); // not even custom.ini's "0" CR LF
        started = Restart();
    }
    ASSERT_TRUE(started);
    const QStringList told = m_dialogs->Messages();
    // One message for the settings file, then one for each option file in the order listed below.
    ASSERT_EQ(told.size(), 4) << told.join('|').toStdString();
    EXPECT_TRUE(told[0].startsWith("Cannot write") && told[0].contains("launcher_p.dat") &&
                told[0].contains("The launcher starts with the default settings"))
        << told[0].toStdString();
    const char* option_files[] = {"amiga_option.ini", "custom.ini", "tweak.ini"};
    for (int i = 1; i < 4; ++i)
    {
        EXPECT_TRUE(told[i].startsWith("Cannot write") && told[i].contains(option_files[i - 1]) &&
                    told[i].contains("Its default values are used; they are saved when the file "
                                     "can be written."))
            << told[i].toStdString();
    }
    EXPECT_TRUE(C().chkWideScreen->isChecked());
    // Start-up went on with the defaults without creating the settings file.
    EXPECT_FALSE(m_pack->Dir().Exists("launcher/launcher_p.dat"));

    // The limit ended with its block, so Quit can now write all four files.
    C().btnQuit->click();
    EXPECT_TRUE(m_window->Ended());
    EXPECT_EQ(Settings(), defaults);
    EXPECT_EQ(m_pack->Dir().Read("launcher\\amiga_option.ini"), amiga);
    EXPECT_EQ(m_pack->Dir().Read("launcher\\custom.ini"), custom);
    EXPECT_EQ(m_pack->Dir().Read("launcher\\tweak.ini"), tweak);
}

TEST_F(MainWindowTest, StoredSettingsAreKeptAndTheEnvironmentSelected)
{
    Start();
    ASSERT_TRUE(m_created);
    m_pack->Dir().Write("launcher\\launcher_p.dat",
                        "2\r\n5\r\n0\r\n4\r\n9\r\n1\r\n1\r\n1\r\n1\r\n1\r\n3\r\n1\r\n");
    ASSERT_TRUE(Restart());
    EXPECT_EQ(C().cmbOS->currentIndex(), 1);
    EXPECT_EQ(state::shared().Settings.Cycles, 9);
    EXPECT_EQ(state::shared().Settings.GraphicsCard, 3);
    EXPECT_EQ(state::shared().GameIndex, 2);

    // An environment or graphics card the list lacks falls back to the first one, also where a
    // byte would have wrapped into the list (257, -255 as 1); the fallback is what is saved.
    for (const char* environment : {"7", "257", "-255"})
    {
        m_pack->Dir().Write("launcher\\launcher_p.dat",
                            QByteArray("0\r\n2\r\n1\r\n3\r\n6\r\n0\r\n0\r\n0\r\n0\r\n") +
                                environment + "\r\n257\r\n0\r\n");
        ASSERT_TRUE(Restart());
        EXPECT_EQ(C().cmbOS->currentIndex(), 0) << environment;
        EXPECT_EQ(C().cmbGCard->currentIndex(), 0) << environment;
        m_window->SaveLauncherSettings();
        // Splitting on LF leaves the CR, so the tenth line reads "0\r".
        EXPECT_EQ(Settings().split('\n').value(9), "0\r") << environment;
    }
}

TEST_F(MainWindowTest, DamagedSettingsAreKeptAsideAndStartUpGoesOnWithDefaults)
{
    Start();
    ASSERT_TRUE(m_created);
    // The third line is not a number, so the whole file is set aside.
    const QByteArray damaged = "2\r\n5\r\nzero\r\n";
    m_pack->Dir().Write("launcher\\launcher_p.dat", damaged);
    // A one-line option file, which start-up also keeps aside and replaces with its defaults.
    m_pack->Dir().Write("launcher\\amiga_option.ini", "1\r\n");
    m_dialogs->shown.clear();
    ASSERT_TRUE(Restart());
    EXPECT_EQ(m_pack->Dir().Read("launcher\\launcher_p.dat.damaged"), damaged);
    EXPECT_EQ(m_pack->Dir().Read("launcher\\amiga_option.ini.damaged"), "1\r\n");
    EXPECT_EQ(Settings(), "0\r\n2\r\n1\r\n3\r\n6\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n");
    EXPECT_EQ(m_pack->Dir().Read("launcher\\amiga_option.ini"), QByteArray("0\r\n").repeated(9));
    // Screen size defaults to 2, which selects the third entry.
    EXPECT_EQ(C().cmbSSize->currentIndex(), 2);
    const QStringList messages = m_dialogs->Messages();
    ASSERT_EQ(messages.size(), 2);
    EXPECT_EQ(messages[0], "Line 3 of \"" + m_pack->Native("launcher/launcher_p.dat") +
                               "\" must hold a number, not \"zero\".\rThe damaged file was kept as "
                               "\"" +
                               m_pack->Native("launcher/launcher_p.dat.damaged") +
                               "\"; the launcher starts with the default settings.");
    EXPECT_TRUE(messages[1].contains("\"" + m_pack->Native("launcher/amiga_option.ini.damaged") +
                                     "\"; its default values are used in its place."))
        << messages[1].toStdString();

    // A file without defaults still ends start-up.
    m_pack->Dir().Write("launcher\\os.ini", "two\r\n");
    m_dialogs->shown.clear();
    EXPECT_FALSE(Restart());
    ASSERT_EQ(m_dialogs->Messages().size(), 1);
    EXPECT_TRUE(m_dialogs->Messages()[0].contains("os.ini"))
        << m_dialogs->Messages()[0].toStdString();
    // A file without defaults is not kept aside under another name.
    EXPECT_FALSE(m_pack->Dir().Exists("launcher\\os.ini.damaged"));
}

TEST_F(MainWindowTest, DefaultButtonRestoresDefaults)
{
    Start();
    ASSERT_TRUE(m_created);
    state::shared().GameIndex = 2;
    state::shared().Settings.ScreenSize = 7;
    state::shared().Settings.Sound = 1;
    C().btnDefault->click();
    EXPECT_EQ(state::shared().GameIndex, 0);
    EXPECT_EQ(state::shared().Settings.ScreenSize, 2);
    EXPECT_EQ(state::shared().Settings.Cycles, 6);
    EXPECT_EQ(state::shared().Settings.Sound, 1) << "Sound keeps its value";
}

TEST_F(MainWindowTest, MissingDefinitionEndsStartUp)
{
    Start({.with_definition = false});
    EXPECT_FALSE(m_created);
    // The message table's "INI Not Found." text, the same text Msg[35] holds in the activation
    // tests.
    EXPECT_EQ(m_dialogs->Messages(), QStringList{"INI Not Found."});
    EXPECT_FALSE(m_pack->Dir().Exists("launcher\\launcher_p.dat")) << "no settings are written";
}

TEST_F(MainWindowTest, InvalidDefinitionEndsStartUpNamingTheLine)
{
    Start();
    // The definition's third line holds 1001, which start-up rejects by naming that line.
    m_pack->Dir().WriteLines("launcher\\launcher_p.ini", {"x", "y", "1001"});
    m_dialogs->shown.clear();
    EXPECT_FALSE(Restart());
    ASSERT_EQ(m_dialogs->Messages().size(), 1);
    EXPECT_TRUE(m_dialogs->Messages()[0].contains("launcher_p.ini, line 3"))
        << m_dialogs->Messages()[0].toStdString();
}

TEST_F(MainWindowTest, MissingLanguageFileEndsStartUp)
{
    Start();
    QFile::remove(m_pack->Native("launcher\\oe.ini"));
    m_dialogs->shown.clear();
    EXPECT_FALSE(Restart());
    ASSERT_EQ(m_dialogs->Messages().size(), 1);
    EXPECT_TRUE(m_dialogs->Messages()[0].contains("oe.ini"))
        << m_dialogs->Messages()[0].toStdString();
}

// The album the desktop opener showed in an earlier run is removed when the program starts, with
// one an earlier run left half removed; its files go once the window has painted, not before.
TEST_F(MainWindowTest, AnAlbumShownInAnEarlierRunIsRemovedAtStart)
{
    Start();
    ASSERT_TRUE(m_created);
    m_pack->Dir().Write("launcher/album_view/index.html", "an old album");
    m_pack->Dir().Write("launcher/album_view.old1/a_full.gif", "left by a run that ended");
    m_pack->Dir().Write("launcher/temp/index.html", "the editor's site");
    const QDir launcher(m_pack->Native("launcher"));
    const auto old_views = [&launcher] {
        return launcher.entryList({"album_view*"}, QDir::Dirs | QDir::NoDotAndDotDot);
    };
    ASSERT_TRUE(Restart());
    // album_view is gone at once, yet both files are still under album_view* folders, so start-up
    // moves the folder aside and removes its files only later.
    EXPECT_FALSE(m_pack->Dir().Exists("launcher/album_view"));
    const QStringList before_show = old_views();
    int old_files = 0;
    for (const QString& folder : before_show)
        old_files += QDir(launcher.filePath(folder)).entryList(QDir::Files).size();
    EXPECT_EQ(old_files, 2) << "nothing is removed before the window shows";

    m_window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window));
    // Waits up to 20 seconds after the window is exposed for every album_view* folder to go.
    EXPECT_TRUE(QTest::qWaitFor([&old_views] { return old_views().isEmpty(); }, 20000))
        << old_views().join(' ').toStdString();
    // The editor's temp folder is not an album view and keeps its file.
    EXPECT_TRUE(m_pack->Dir().Exists("launcher/temp/index.html"));
}

// The view folders are the launcher's own: a link in their place (to a folder of the user's) is
// removed at start as a link, never followed, and the folder it points to keeps its files.
TEST_F(MainWindowTest, ALinkInTheAlbumViewsPlaceIsRemovedAtStartAndNotFollowed)
{
    Start();
    ASSERT_TRUE(m_created);
    for (const char* folder : {"photos", "more_photos"})
    {
        m_pack->Dir().Write(QString(folder) + "/holiday.png", "the user's");
        m_pack->Dir().Write(QString(folder) + "/trip/day_1.png", "the user's too");
    }
    // The link's name differs in case from album_view and is still removed; QDir name filters
    // ignore case unless QDir::CaseSensitive is given, so views() lists it too.
    ASSERT_TRUE(QFile::link(m_pack->Native("photos"), m_pack->Native("launcher/Album_View")));
    ASSERT_TRUE(
        QFile::link(m_pack->Native("more_photos"), m_pack->Native("launcher/album_view.old2")));
    const QDir launcher(m_pack->Native("launcher"));
    const auto views = [&launcher] {
        // QDir::System also lists links whose target is missing, so a link left in place cannot
        // hide from the check.
        return launcher.entryList({"album_view*"},
                                  QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
    };
    ASSERT_TRUE(Restart());
    m_window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window));
    EXPECT_TRUE(QTest::qWaitFor([&views] { return views().isEmpty(); }, 20000))
        << views().join(' ').toStdString();
    // Both folders the links pointed to still hold their files, nested ones included.
    for (const char* folder : {"photos", "more_photos"})
    {
        EXPECT_EQ(m_pack->Dir().Read(QString(folder) + "/holiday.png"), "the user's") << folder;
        EXPECT_EQ(m_pack->Dir().Read(QString(folder) + "/trip/day_1.png"), "the user's too")
            << folder;
    }
}

TEST_F(MainWindowTest, ResamplerSwitchFromTheCommandLine)
{
    Start({}, {"/resampler", "3"});
    ASSERT_TRUE(m_created);
    EXPECT_EQ(state::shared().ResamplerIndex, 3);
}

TEST(ResamplerIndexFromArgs, AcceptsOnlyTheKernelRange)
{
    struct Case
    {
        QStringList args;
        int expected;
    };
    // Only the exact switch "/resampler" as the first argument, followed by a whole number from 0
    // to 13, is taken; anything else gives 6: "14", "-1", "x", a missing or empty value,
    // "/Resampler" or the switch second.
    const Case cases[] = {
        {{"/resampler", "3"}, 3},
        {{"/resampler", "0"}, 0},
        {{"/resampler", "13"}, 13},
        {{"/Resampler", "3"}, 6},
        {{"/resampler", "14"}, 6},
        {{"/resampler", "-1"}, 6},
        {{"/resampler", "x"}, 6},
        {{"/resampler"}, 6},
        {{"/resampler", ""}, 6},
        {{"3", "/resampler"}, 6},
        {{}, 6},
        {{"force_to_randomize"}, 6},
    };
    for (const Case& c : cases)
        EXPECT_EQ(state::ResamplerIndexFromArgs(c.args), c.expected)
            << c.args.join(' ').toStdString();
}

TEST_F(MainWindowTest, ActivationReloadsTheMessageTable)
{
    Start();
    ASSERT_TRUE(m_created);
    // A change the next activation should undo by reading the message table again.
    state::shared().Msg[35] = "changed";
    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(m_window, &activate);
    EXPECT_EQ(state::shared().Msg[35], "INI Not Found.");
}

TEST_F(MainWindowTest, SwitchingBackFromAnotherApplicationIsNoActivation)
{
    Start();
    ASSERT_TRUE(m_created);
    QEvent activate(QEvent::WindowActivate);
    // The first activation as the window appears; it leaves the table as it is.
    QCoreApplication::sendEvent(m_window, &activate); // the window appearing

    // The application becomes active and the window activated in the same turn: Alt-Tab.
    state::shared().Msg[35] = "changed";
    // The application turning active and the window activating in the same event-loop turn count
    // as one switch back, and nothing is reloaded.
    emit qApp->applicationStateChanged(Qt::ApplicationActive);
    QCoreApplication::sendEvent(m_window, &activate);
    EXPECT_EQ(state::shared().Msg[35], "changed");

    // Later activations come from our own windows (a dialog closing).
    QCoreApplication::processEvents();
    QCoreApplication::sendEvent(m_window, &activate);
    EXPECT_EQ(state::shared().Msg[35], "INI Not Found.");
}

TEST_F(MainWindowTest, HandCursorFromThePack)
{
    struct Case
    {
        const char* name;
        QByteArray file; // empty: no file in cursors_v2
        bool pack_cursor;
    };
    const Case cases[] = {
        {"empty folder", {}, false},
        {"undecodable file", "not a cursor", false},
        {"cursor file", CursorFile(5, 3), true},
    };
    for (const Case& c : cases)
    {
        // The hand cursor is shared by every window, so it is put back to the system hand before
        // each case, letting an earlier case's pack cursor carry no further.
        state::SetHandPointCursor(QCursor(Qt::PointingHandCursor));
        // The windows go before the pack they were started on, and the old pack before the new one
        // is made.
        m_windows.reset();
        m_pack.reset();
        m_pack = std::make_unique<FixturePack>();
        m_pack->Dir().MakeDir("launcher\\cursors_v2");
        if (!c.file.isEmpty())
            m_pack->Dir().Write("launcher\\cursors_v2\\hand.cur", c.file);
        // Kept to the end of this iteration, so the new pack stays current while its windows run.
        CurrentDirGuard cwd(m_pack->Root());
        state::ResetSharedState();
        ASSERT_TRUE(Restart()) << c.name;
        // The links drawn as pictures or labels show the buttons' hand, also in a window made
        // after the main window.
        const QWidget* widgets[] = {C().btnRun, C().btnQuit, C().imgUserBar,
                                    m_windows->Registry().frmAmiga->Panel3};
        for (const QWidget* widget : widgets)
        {
            const QCursor cursor = widget->cursor();
            if (c.pack_cursor)
            {
                EXPECT_EQ(cursor.shape(), Qt::BitmapCursor) << c.name;
                // The hotspot set in CursorFile(5, 3).
                EXPECT_EQ(cursor.hotSpot(), QPoint(5, 3)) << c.name;
            }
            else
            {
                EXPECT_EQ(cursor.shape(), Qt::PointingHandCursor) << c.name;
            }
        }
    }
    // Leaves the system hand for the tests that run after this one.
    state::SetHandPointCursor(QCursor(Qt::PointingHandCursor));
}

} // namespace
