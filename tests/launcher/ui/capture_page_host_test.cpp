/*
 * Checks the host widgets that hold the main window's capture pages, by putting recording pages
 * into them and comparing the call logs. RecordingPage writes each call it gets into a list shared
 * by all pages, so one log shows the order across pages. PlacedPages fills the window's three
 * hosts, and the fixture gives each case a fresh pack, working directory and shared state. The
 * tests cover start-up, selection resets, tab switches, replacing a placed page, the reload after
 * a game run, and how a Replays page's Play avoids the One Must Fall dialog.
 */
#include "launcher/ui/capture_page_host.h"

#include "app/program_windows.h"
#include "launcher/ui/frm_main.h"
#include "platform/ui/dialogs.h"
#include "state/capture_page.h"
#include "state/main_window.h"
#include "state/messages.h"
#include "state/shared_state.h"
#include "tests/launcher/ui/play_fixture.h"
#include "tests/support/fixture_pack.h"
#include "tests/support/ui/modal_answers.h"
#include "tests/support/ui/widgets.h"

#include <QComboBox>
#include <QPointer>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace {

// A page of the captures library as the main window sees it: notes every call as
// "<page>:<call>" in a log that several pages share.
class RecordingPage : public QWidget, public state::CapturePage
{
public:
    // The log is kept by reference, so pages built with the same list write into it in call order.
    RecordingPage(QString name, QStringList& log) : m_name(std::move(name)), m_log(log) {}

    QWidget* Widget() override { return this; }
    void SetGames(const QStringList& texts) override
    {
        // Only the number of games is logged, so the expected lines do not depend on the games'
        // names.
        m_log << m_name + ":SetGames " + QString::number(texts.size());
    }
    void ResetSelection() override { m_log << m_name + ":ResetSelection"; }
    void Reload() override { m_log << m_name + ":Reload"; }
    void TabShow() override { m_log << m_name + ":TabShow"; }

private:
    QString m_name;
    QStringList& m_log;
};

// The hosts of the main window, each holding a recording page.
struct PlacedPages
{
    explicit PlacedPages(const QWidget* window)
    {
        // These are the object names of the three hosts. Place makes each host the parent of its
        // page, as the test below checks with parentWidget.
        for (const char* name : {"tabScreenshot", "tabMovie", "tabVideo"})
        {
            auto* host = testsupport::Named<launcher::TCapturePageHost>(window, name);
            host->Place(new RecordingPage(name, log));
        }
    }
    QStringList log;
};

class CapturePageHosts : public ::testing::Test
{
protected:
    // The old directory guard is released before the old pack is replaced. Shared state and the
    // message table are then reloaded, so no case sees what the one before it left.
    void Enter(testsupport::FixturePackOptions options)
    {
        m_cwd.reset();
        m_pack = std::make_unique<testsupport::FixturePack>(std::move(options));
        m_cwd = std::make_unique<testsupport::CurrentDirGuard>(m_pack->Root());
        state::ResetSharedState();
        state::LoadMessageTable();
    }

    platform::dialogs::ScriptedDialogsScope m_dialogs;
    std::unique_ptr<testsupport::FixturePack> m_pack;
    std::unique_ptr<testsupport::CurrentDirGuard> m_cwd;
};

TEST_F(CapturePageHosts, StartUpFillsThePlacedPagesAndListsReplaysOnlyWhereThePackShowsThem)
{
    struct Case
    {
        const char* version;
        QStringList log;
    };
    // The Replays page, tabMovie, gets SetGames in both cases but Reload only on a One Must Fall
    // pack. There it reloads before the other two pages.
    const Case cases[] = {
        {"Test 1.0",
         {"tabScreenshot:SetGames 3", "tabVideo:SetGames 3", "tabMovie:SetGames 3",
          "tabScreenshot:Reload", "tabVideo:Reload"}},
        // ApplyOperatingEnvironment and start-up itself each adapt the pages to the pack.
        {"One Must Fall 2097",
         {"tabScreenshot:SetGames 3", "tabVideo:SetGames 3", "tabMovie:SetGames 3",
          "tabMovie:Reload", "tabMovie:Reload", "tabScreenshot:Reload", "tabVideo:Reload"}},
    };
    for (const Case& c : cases)
    {
        Enter({.version = c.version});
        launcher::TfrmMain window;
        PlacedPages pages(&window);
        ASSERT_TRUE(window.FormCreate())
            << c.version << ": " << m_dialogs->Messages().join('|').toStdString();
        EXPECT_EQ(pages.log, c.log) << c.version;
    }
}

TEST_F(CapturePageHosts, ResetsAndShownTabsReachTheirPages)
{
    Enter({});
    launcher::TfrmMain window;
    PlacedPages pages(&window);
    ASSERT_TRUE(window.FormCreate());
    auto* pages_control = testsupport::Named<QTabWidget>(&window, "PageControl1");

    pages.log.clear();
    // Only the S'Shots and Videos pages are reset. The Replays page gets no ResetSelection.
    window.ResetTabSelections();
    EXPECT_EQ(pages.log, QStringList({"tabScreenshot:ResetSelection", "tabVideo:ResetSelection"}));

    pages.log.clear();
    // TabSheet9 and TabSheet1 hold no page, so switching to them logs nothing. The two hosts log
    // TabShow in the order they were shown.
    for (const char* tab : {"tabVideo", "TabSheet9", "tabScreenshot", "TabSheet1"})
        pages_control->setCurrentWidget(testsupport::Named<QWidget>(&window, tab));
    EXPECT_EQ(pages.log, QStringList({"tabVideo:TabShow", "tabScreenshot:TabShow"}));
}

TEST_F(CapturePageHosts, APlacedPageFillsItsHostAndReplacesTheOneBefore)
{
    // The host stands alone, outside any window, so only Place's own work is tested.
    launcher::TCapturePageHost host("tabVideo");
    host.resize(377, 440);
    QStringList log;
    // The QPointer turns null when the page is deleted. This is how the test sees Place delete the
    // page it replaces.
    QPointer<RecordingPage> first = new RecordingPage("first", log);
    host.Place(first);
    host.show();
    EXPECT_EQ(first->parentWidget(), &host);
    // Once shown, the page covers the host's whole 377 x 440 rect.
    EXPECT_EQ(first->geometry(), host.rect());

    auto* second = new RecordingPage("second", log);
    host.Place(second);
    EXPECT_TRUE(first.isNull()) << "the page before goes";
    EXPECT_EQ(host.Page(), second);
    host.Reload();
    EXPECT_EQ(log, QStringList({"second:Reload"}));

    // An empty host takes every call and does nothing.
    host.Place(nullptr);
    host.SetGames({"a"});
    host.ResetSelection();
    host.Reload();
    host.TabShow();
    EXPECT_EQ(log, QStringList({"second:Reload"}));
}

TEST(CapturePagesAfterPlay, EveryPageReloadsOnceTheGameHasRun)
{
    playtest::PlayPack pack;
    ASSERT_TRUE(pack.Start()) << pack.dialogs->Messages().join('|').toStdString();
    pack.UseRecordingDosBox();
    PlacedPages pages(pack.form);
    // The activations around the dialogs reset the pages' selections; what counts are the reloads.
    pack.visibility->probe = [&pages] { return pages.log.filter(":Reload").join(','); };
    testsupport::Named<QComboBox>(pack.form, "cmbSSize")->setCurrentIndex(2);
    testsupport::ModalAnswers modals;
    modals.Add([](QDialog* dialog) { playtest::AnswerOk(dialog); });
    pages.log.clear();
    pack.PressPlay();

    ASSERT_TRUE(pack.DosBoxRan());
    EXPECT_EQ(
        pack.visibility->events,
        QStringList({"hide:", "restore:tabMovie:Reload,tabScreenshot:Reload,tabVideo:Reload"}));
}

// The Replays page's part in Play: its tab sets ReplayMode, its "Play" runs Play through
// MainWindow, and a replay skips the One Must Fall dialog.
class ReplaysPage : public QWidget, public state::CapturePage
{
public:
    QWidget* Widget() override { return this; }
    void SetGames(const QStringList&) override {}
    void ResetSelection() override {}
    void Reload() override {}
    // ReplayMode is the shared flag that Play reads to skip the One Must Fall dialog.
    void TabShow() override { state::shared().ReplayMode = 1; }
    // Play goes through the main window's run button handler, as a real page's button would.
    void PlayClick() { state::mainWindow()->btnRunClick(); }
};

TEST(CapturePagesAfterPlay, PlayFromTheReplaysPageSkipsTheOneMustFallDialog)
{
    playtest::PlayPack pack({.version = "One Must Fall 2097"});
    ASSERT_TRUE(pack.Start()) << pack.dialogs->Messages().join('|').toStdString();
    pack.UseRecordingDosBox();
    auto* replays = new ReplaysPage;
    testsupport::Named<launcher::TCapturePageHost>(pack.form, "tabMovie")->Place(replays);
    auto* tabs = testsupport::Named<QTabWidget>(pack.form, "PageControl1");
    testsupport::Named<QComboBox>(pack.form, "cmbSSize")->setCurrentIndex(2);

    tabs->setCurrentWidget(testsupport::Named<QWidget>(pack.form, "tabMovie"));
    testsupport::ModalAnswers modals;
    modals.Add([](QDialog* dialog) { playtest::AnswerOk(dialog); }); // the VEZE dialog
    // Switching to tabMovie called TabShow, so ReplayMode is already 1 here. Only the VEZE dialog
    // appears.
    replays->PlayClick();
    EXPECT_EQ(modals.shown, QStringList({"frmVEZEOption"}));
    EXPECT_TRUE(pack.DosBoxRan());

    // Back on the Setup page, Play asks again (and ends here, the dialog cancelled).
    tabs->setCurrentWidget(testsupport::Named<QWidget>(pack.form, "TabSheet1"));
    // On the Setup tab the main window sets ReplayMode back to 0, so Play shows the One Must Fall
    // dialog again. Rejecting that dialog stops Play before DOSBox runs.
    modals.shown.clear();
    modals.Add([](QDialog* dialog) { dialog->reject(); });
    replays->PlayClick();
    EXPECT_EQ(modals.shown, QStringList({"frmOMFOption"}));
}

} // namespace
