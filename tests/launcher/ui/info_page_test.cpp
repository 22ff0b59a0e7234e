/*
 * Tests the launcher's Info page and its neighbouring buttons. They cover the document lists per
 * game, opening a document by button, double click or Enter, which Etc entries are refused, the
 * forum and user bar shortcuts, the Youtube tool button, and the message shown when something
 * cannot be opened. The fixture writes a pack of documents and shortcuts into a temporary folder,
 * makes it the current folder, resets the shared state and then starts the program windows.
 * Scripted dialogs collect every message, and OpenedUrls records each address handed to the
 * desktop. The tests act on the main window's controls and check those two records.
 */
#include "app/program_windows.h"
#include "launcher/ui/frm_main.h"
#include "launcher/ui/user_bar.h"

#include "platform/ui/dialogs.h"
#include "state/messages.h"
#include "state/shared_state.h"
#include "tests/launcher/ui/main_controls_fixture.h"
#include "tests/support/fixture_pack.h"
#include "tests/support/opened_urls.h"
#include "tests/support/temp_dir.h"
#include "tests/support/ui/widgets.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using platform::dialogs::ScriptedDialogsScope;

namespace {

class InfoPage : public ::testing::Test
{
protected:
    // The pack is written before the windows start, since the tests expect the lists already
    // filled from these folders when they begin.
    void SetUp() override
    {
        const testsupport::TempDir& dir = pack.Dir();
        dir.Write("info/alpha/manual/Alpha manual.txt", "manual");
        dir.Write("info/alpha/manual/keys.html", "<p>keys</p>");
        dir.Write("info/alpha/review/review.txt", "review");
        dir.Write("info/alpha/etc/setup.sh", "#!/bin/sh\n");
        dir.Write("info/alpha/etc/web.url",
                  "[InternetShortcut]\r\nURL=https://alpha.example.org/\r\n");
        // A shortcut to a file address, which the Etc test expects to be refused; web.url is the
        // only Etc entry that opens.
        dir.Write("info/alpha/etc/local.url", "[InternetShortcut]\r\nURL=file:///etc/passwd\r\n");
        dir.Write("info/beta/review/beta review.txt", "beta review");
        // The forum button chooses between these two by the language name; zarvel.url is what the
        // user bar opens.
        dir.Write("launcher/veze.url",
                  "[InternetShortcut]\r\nURL=https://forum.example.org/en\r\n");
        dir.Write("launcher/veze_polish.url",
                  "[InternetShortcut]\r\nURL=https://forum.example.org/pl\r\n");
        dir.Write("launcher/zarvel.url",
                  "[InternetShortcut]\r\nURL=https://zarvel.example.org/\r\n");
        // Reset before starting so that a language or setting left by an earlier test does not
        // carry over.
        state::ResetSharedState();
        windows = std::make_unique<app::ProgramWindows>();
        // If start fails, the joined messages show why.
        ASSERT_TRUE(windows->Start({})) << dialogs->Messages().join("|").toStdString();
        window = windows->Registry().frmMain;
    }

    mainwindowtest::Controls C() const { return mainwindowtest::Controls(window); }

    void SelectGame(int index)
    {
        // setCurrentIndex alone does not emit activated, so the signal is sent by hand as a user's
        // choice would, and that is what reloads the lists.
        C().cmbName3->setCurrentIndex(index);
        emit C().cmbName3->activated(index);
    }

    testsupport::FixturePack pack;
    // Members are built in declaration order, so pack exists before cwd uses its root. They are
    // destroyed in reverse, so the windows go before opened and dialogs.
    testsupport::CurrentDirGuard cwd{pack.Root()};
    ScriptedDialogsScope dialogs;
    OpenedUrls opened;
    std::unique_ptr<app::ProgramWindows> windows;
    launcher::TfrmMain* window = nullptr;
};

} // namespace

TEST_F(InfoPage, ListsTheGamesDocumentsOnTheVisibleInfoTab)
{
    EXPECT_EQ(C().cmbName3->parentWidget(), C().TabSheet9);
    EXPECT_TRUE(C().PageControl1->isTabVisible(C().PageControl1->indexOf(C().TabSheet9)));
    EXPECT_EQ(testsupport::Rows(C().fileManual), (QStringList{"Alpha manual.txt", "keys.html"}));
    EXPECT_EQ(testsupport::Rows(C().fileReview), QStringList{"review.txt"});
    // Rows come sorted by name, not in the order the files were written.
    EXPECT_EQ(testsupport::Rows(C().fileEtc), (QStringList{"local.url", "setup.sh", "web.url"}));
    // After each load, the first row of every list is selected.
    for (const QWidget* list : {C().fileManual, C().fileReview, C().fileEtc})
        EXPECT_EQ(testsupport::SelectedRow(list), 0) << list->objectName().toStdString();

    // Entry 1 is beta, which has a review but no manual; entry 2 has no review documents in the
    // pack.
    SelectGame(1);
    EXPECT_TRUE(testsupport::Rows(C().fileManual).isEmpty());
    EXPECT_EQ(testsupport::Rows(C().fileReview), QStringList{"beta review.txt"});
    SelectGame(2);
    EXPECT_TRUE(testsupport::Rows(C().fileReview).isEmpty());
}

TEST_F(InfoPage, ViewOpensTheSelectedDocument)
{
    // The click opens row 0, still selected from the load, before row 1 is chosen. The double
    // click then opens row 1, so two addresses are expected in that order.
    C().btnManualView->click();
    testsupport::SelectRow(C().fileManual, 1);
    // The window must be shown and the Info tab current for visualItemRect to give a point the
    // mouse can hit.
    window->show();
    C().PageControl1->setCurrentWidget(C().TabSheet9);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    // Item views take a double click as a press followed by the double-click event.
    const QPoint row = C().fileManual->visualItemRect(C().fileManual->item(1)).center();
    QTest::mousePress(C().fileManual->viewport(), Qt::LeftButton, {}, row);
    testsupport::DoubleClickAt(C().fileManual->viewport(), row);
    ASSERT_EQ(opened.urls().size(), 2);
    EXPECT_EQ(opened.urls()[0],
              QUrl::fromLocalFile(pack.Native("info/alpha/manual/Alpha manual.txt")));
    EXPECT_EQ(opened.urls()[1], QUrl::fromLocalFile(pack.Native("info/alpha/manual/keys.html")));
    EXPECT_TRUE(dialogs->Messages().isEmpty());
}

TEST_F(InfoPage, EnterOnADocumentOpensItAsTheDoubleClickDoes)
{
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    C().PageControl1->setCurrentWidget(C().TabSheet9);
    auto* groups = testsupport::Named<QTabWidget>(window, "PageControl2");
    struct Case
    {
        QListWidget* list;
        // Counts Down presses from row 0; 1 reaches keys.html.
        int downs; // from the first row, selected by the reload
        int key;
        const char* opened;
    };
    const Case cases[] = {
        {C().fileManual, 1, Qt::Key_Return, "info/alpha/manual/keys.html"},
        {C().fileReview, 0, Qt::Key_Enter, "info/alpha/review/review.txt"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.opened);
        opened.clear();
        // The inner tab holding the list must be current, or the list could not take the focus.
        groups->setCurrentWidget(c.list->parentWidget());
        c.list->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), c.list);
        for (int i = 0; i < c.downs; ++i)
            QTest::keyClick(c.list, Qt::Key_Down);
        // Both the main Return key and the keypad Enter key are checked.
        QTest::keyClick(c.list, static_cast<Qt::Key>(c.key));
        EXPECT_EQ(opened.urls(), QList<QUrl>{QUrl::fromLocalFile(pack.Native(c.opened))});
    }
    EXPECT_TRUE(dialogs->Messages().isEmpty());
}

TEST_F(InfoPage, ScriptsAndNonWebShortcutsAreNotOpened)
{
    struct Case
    {
        int row;
        bool opened;
    };
    // Sorted rows: 0 is local.url with a file address, 1 is setup.sh, 2 is web.url; only row 2
    // opens.
    const Case cases[] = {{0, false}, {1, false}, {2, true}}; // local.url, setup.sh, web.url
    for (const Case& c : cases)
    {
        opened.clear();
        // Cleared so that Messages counts only this row's message.
        dialogs->shown.clear();
        testsupport::SelectRow(C().fileEtc, c.row);
        C().btnEtcView->click();
        EXPECT_EQ(opened.urls().size(), c.opened ? 1 : 0) << "row " << c.row;
        EXPECT_EQ(dialogs->Messages().size(), c.opened ? 0 : 1) << "row " << c.row;
    }
    // value(0) gives an empty QUrl rather than failing if nothing was opened.
    EXPECT_EQ(opened.urls().value(0), QUrl("https://alpha.example.org/"));
}

TEST_F(InfoPage, ForumFollowsTheLanguageAndTheUserBarOpensItsShortcut)
{
    // POLISH picks veze_polish.url; the expected list follows the order of the clicks.
    state::shared().LanguageName = "POLISH";
    C().btnHome->click();
    state::shared().LanguageName = "English";
    C().btnHome->click();
    QTest::mouseClick(C().imgUserBar, Qt::LeftButton);
    EXPECT_EQ(opened.urls(), (QList<QUrl>{QUrl("https://forum.example.org/pl"),
                                          QUrl("https://forum.example.org/en"),
                                          QUrl("https://zarvel.example.org/")}));
}

TEST_F(InfoPage, YoutubeWithoutItsFolderIsAnInputOutputError)
{
    // The button's guard shows the run-time error that ended the handler.
    C().btnYoutube->click();
    // The pack has no reelvane folder, so the one message is the folder error.
    ASSERT_EQ(dialogs->Messages().size(), 1);
    EXPECT_TRUE(dialogs->Messages()[0].contains("Cannot change to the folder"));
    EXPECT_TRUE(dialogs->Messages()[0].contains("reelvane"));
}

TEST_F(InfoPage, YoutubeStartsTheSiblingToolInItsFolder)
{
    // The script beside the placeholder records its working folder and arguments; each file is
    // written to .tmp and then moved, so it appears complete.
    pack.Dir().Write("reelvane/reelvane.exe", "MZ placeholder");
    // Stands in for the tool: records its arguments (there are none) and its working folder.
    pack.Dir().WriteScript("reelvane/reelvane", "pwd > pwd.tmp\nmv pwd.tmp pwd\n"
                                                "printf '%s\\n' \"$@\" > args.tmp\n"
                                                "mv args.tmp args");
    C().btnYoutube->click();
    // The program's current folder ends in the pack's launcher folder, while the tool runs in
    // reelvane.
    EXPECT_EQ(QDir::currentPath(), pack.Native("launcher"));
    ASSERT_TRUE(testsupport::WaitForFile(pack.Native("reelvane/args")));
    // printf with no arguments prints one empty line, so "\n" means no arguments were passed.
    EXPECT_EQ(pack.Dir().Read("reelvane/args"), "\n");
    EXPECT_EQ(QString::fromUtf8(pack.Dir().Read("reelvane/pwd")).trimmed(),
              pack.Native("reelvane"));
    EXPECT_TRUE(dialogs->Messages().isEmpty());
}

// What cannot be opened is told, naming what is missing: the desktop has no program for the
// document or the web address, the shortcut is gone, the tool cannot run.
TEST_F(InfoPage, WhatCannotBeOpenedIsTold)
{
    testsupport::TempDir bin;
    // A fake xdg-open that always fails with its own message, so each desktop open fails and that
    // message can be checked in the dialog.
    bin.WriteScript("xdg-open",
                    "echo \"xdg-open: no method available for opening '$1'\" >&2\nexit 3");
    // Put first on PATH so it is found before any real one; the scope restores PATH afterwards.
    const testsupport::ScopedEnv path("PATH", bin.Path().toLocal8Bit() + ':' + qgetenv("PATH"));
    pack.Dir().Write("reelvane/reelvane.exe", "MZ placeholder");
    // With wine installed, the placeholder would be started instead of refused, so that case is
    // skipped.
    const bool wine = !QStandardPaths::findExecutable("wine").isEmpty();

    struct Case
    {
        const char* name;
        std::function<void()> act;
        QStringList told; // parts of the one message
    };
    const Case cases[] = {
        {"a manual",
         [this] { C().btnManualView->click(); },
         {"Alpha manual.txt", "the desktop has no program for it", "no method available"}},
        {"the forum",
         [this] { C().btnHome->click(); },
         {"https://forum.example.org/en", "the desktop has no program for it"}},
        {"the user bar's shortcut, gone",
         [this] {
             QFile::remove(pack.Native("launcher/zarvel.url"));
             QTest::mouseClick(C().imgUserBar, Qt::LeftButton);
         },
         {pack.Native("launcher/zarvel.url"), "does not exist"}},
        {"a document removed since the list was read",
         [this] {
             QFile::remove(pack.Native("info/alpha/review/review.txt"));
             C().btnReviewView->click();
         },
         {pack.Native("info/alpha/review/review.txt"), "does not exist"}},
        {"the Youtube tool",
         [this] { C().btnYoutube->click(); },
         {pack.Native("reelvane/reelvane.exe"), "Wine is not installed"}},
    };
    for (const Case& c : cases)
    {
        if (wine && QString(c.name) == "the Youtube tool")
            continue; // wine would start the placeholder
        // Cleared per case so that exactly one message is expected from each act.
        dialogs->shown.clear();
        c.act();
        ASSERT_EQ(dialogs->Messages().size(), 1) << c.name;
        for (const QString& part : c.told)
        {
            EXPECT_TRUE(dialogs->Messages()[0].contains(part))
                << c.name << ": " << dialogs->Messages()[0].toStdString();
        }
    }
    // Failed opens are not recorded, so nothing appears here.
    EXPECT_TRUE(opened.urls().isEmpty());
}
