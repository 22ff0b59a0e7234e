#include "captures/ui/frm_album_color.h"
#include "captures/ui/frm_gag.h"
#include "captures/ui/frm_open_project.h"

#include "captures/album_export.h"
#include "state/messages.h"
#include "state/shared_state.h"
#include "tests/captures/album_fixture.h"
#include "tests/captures/other_filesystem_fixture.h"
#include "tests/captures/ui/pages_fixture.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/fixture_pack.h"
#include "tests/support/ui/modal_answers.h"
#include "tests/support/ui/widgets.h"

#include "platform/ui/dialogs.h"
#include "platform/ui/guard.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

namespace {

using captures::TfrmGag;
using testsupport::Rows;

// A pack whose game alpha has three screenshots (and a thumbnail the lists skip), the album's
// style sheets and a project of the game beta.
class AlbumEditorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        pack.LoadIntoSharedState();
        state::shared().GameIndex = 0;
        const char* shots[] = {"alpha_002.png", "Alpha_000.PNG", "alpha_001.png"};
        for (int i = 0; i < 3; ++i)
        {
            const QString path = pack.Native(QString("launcher/capture/alpha/") + shots[i]);
            albumtest::WriteScreenshot(path, i);
            testsupport::Touch(path, QString("2020-01-0%1 10:00:00").arg(i + 1));
        }
        albumtest::WriteScreenshot(pack.Native("launcher/capture/alpha/alpha_000_small.png"), 9);
        for (int i = 1; i <= 9; ++i)
            pack.Dir().Write(QString("launcher/TEMP_main_%1.css").arg(i), "body {}\r\n");
        pack.Dir().WriteLines("launcher/beta.album", {"beta", "0", "", "0"});
        editor.show(); // initialises it, as each showing does
    }

    QString Msg(int k) const { return state::shared().Msg[k]; }
    QByteArray Read(const QString& rel) const { return pack.Dir().Read(rel); }

    // Answers the settings dialog with OK after choosing the format (0 PNG, 1 GIF).
    void AnswerSettings(int format)
    {
        testsupport::OnNextModal<captures::TfrmAlbumColor>([format](captures::TfrmAlbumColor* d) {
            d->cmbFormat->setCurrentIndex(format);
            d->cmbQuality->setCurrentIndex(6); // Lanczos
            d->btnOk->click();
        });
    }

    // Saves every screenshot as the project "trip" and generates it as GIF pictures.
    void GenerateWholeAlbum()
    {
        editor.btnSelectAllAll->click();
        editor.btnAdd->click();
        dialogs->input_answers = {QString("trip")};
        AnswerSettings(1);
        editor.btnGenerate->click();
    }

    // The pack's self-extractor stub and its configuration, as stand-ins.
    void WriteExportStandIns() const
    {
        pack.Dir().Write("launcher/TEMP_sfx.dat", "#!/bin/sh\nexit 0\n");
        pack.Dir().Write("launcher/TEMP_config.txt", ";!@Install@!UTF-8!\r\n;!@InstallEnd@!\r\n");
    }

    testsupport::FixturePack pack;
    testsupport::CurrentDirGuard cwd{pack.Root()};
    platform::dialogs::ScriptedDialogsScope dialogs;
    TfrmGag editor;
};

TEST_F(AlbumEditorTest, OpensOnANewProjectWithTheGamesScreenshotsOldestFirst)
{
    EXPECT_EQ(editor.windowTitle(), "Album Generator - new.album");
    EXPECT_EQ(Rows(editor.lstAll),
              (QStringList{"alpha_002.png", "Alpha_000.PNG", "alpha_001.png"}));
    EXPECT_EQ(editor.lblAll->text(), "All (3)");
    EXPECT_EQ(editor.lblSelected->text(), "Album (0)");
    EXPECT_EQ(editor.CurrentShot, "alpha_001.png") << "the newest is shown";
    EXPECT_EQ(Read("launcher/new.album"), "alpha\r\n0\r\n\r\n0\r\n");
    EXPECT_TRUE(dialogs->shown.empty());
}

TEST_F(AlbumEditorTest, AddingTwiceListsTwiceAndDeleteRemovesTheFirst)
{
    testsupport::SelectRow(editor.lstAll, 0);
    editor.btnAdd->click();
    editor.btnSelectAllAll->click();
    editor.btnAdd->click();
    EXPECT_EQ(Rows(editor.lstSelected),
              (QStringList{"alpha_002.png", "alpha_002.png", "Alpha_000.PNG", "alpha_001.png"}));
    EXPECT_EQ(editor.lblSelected->text(), "Album (4)");
    editor.lstSelected->clearSelection();
    editor.lstSelected->item(1)->setSelected(true);
    editor.btnDelete->click();
    EXPECT_EQ(Rows(editor.lstSelected),
              (QStringList{"alpha_002.png", "Alpha_000.PNG", "alpha_001.png"}));
    editor.btnClear->click();
    EXPECT_EQ(editor.lblSelected->text(), "Album (0)");
}

TEST_F(AlbumEditorTest, SaveAsAsksForAPlainNameAndBeforeOverwriting)
{
    editor.btnSelectAllAll->click();
    editor.btnAdd->click();
    editor.edtTitle->setText("Caverns");
    editor.memAlbumDesc->setPlainText("Line one\nLine two");

    dialogs->input_answers = {std::nullopt, QString(""), QString("..\\..\\x"), QString("holiday")};
    for (int i = 0; i < 4; ++i)
        editor.btnSave->click(); // "new.album" always asks for a name
    EXPECT_EQ(dialogs->Messages(),
              (QStringList{Msg(state::kAlbumNotSaved), Msg(state::kInvalidFileName),
                           Msg(state::kInvalidFileName), "holiday " + Msg(state::kSaved)}));
    EXPECT_EQ(editor.ProjectName, "holiday.album");
    EXPECT_EQ(editor.AlbumSaved, 1);
    EXPECT_EQ(editor.windowTitle(), "Album Generator - holiday.album");
    EXPECT_EQ(Read("launcher/holiday.album"),
              "alpha\r\n3\r\nalpha_002.png\r\nAlpha_000.PNG\r\nalpha_001.png\r\nCaverns\r\n2\r\n"
              "Line one\r\nLine two\r\n");
    EXPECT_FALSE(QFileInfo::exists(pack.Native("x.album")));

    // Another existing project is overwritten only on Yes.
    dialogs->shown.clear();
    dialogs->input_answers = {QString("beta.album")};
    dialogs->yes_no_answers = {platform::dialogs::Answer::No};
    editor.btnSaveAs->click();
    ASSERT_EQ(dialogs->shown.size(), 2u);
    EXPECT_EQ(dialogs->shown[1].text, Msg(state::kAreYouSureToOverwrite) + " beta.album?");
    EXPECT_EQ(Read("launcher/beta.album"), "beta\r\n0\r\n\r\n0\r\n");
    EXPECT_EQ(editor.ProjectName, "holiday.album");
    EXPECT_EQ(editor.AlbumSaved, 0);
}

TEST_F(AlbumEditorTest, AnotherGamesProjectIsNotTakenAndAMalformedOneStartsANewProject)
{
    dialogs->input_answers = {QString("mine")};
    editor.btnSave->click();
    ASSERT_EQ(editor.ProjectName, "mine.album");

    testsupport::OnNextModal<captures::TfrmOpenProject>([](captures::TfrmOpenProject* open) {
        EXPECT_EQ(Rows(open->fileAlbums), (QStringList{"beta.album", "mine.album", "new.album"}));
        testsupport::SelectRow(open->fileAlbums, 0);
        open->btnOk->click();
    });
    editor.btnOpen->click();
    EXPECT_EQ(dialogs->Messages().last(), Msg(state::kGameNameMismatch));
    EXPECT_EQ(editor.ProjectName, "mine.album");
    EXPECT_EQ(editor.windowTitle(), "Album Generator - mine.album");

    // Closing the Open dialog by its frame opens nothing, whatever it answered before.
    testsupport::OnNextModal<captures::TfrmOpenProject>(
        [](captures::TfrmOpenProject* open) { open->close(); });
    editor.btnOpen->click();
    EXPECT_EQ(editor.ProjectName, "mine.album");

    pack.Dir().Write("launcher/broken.album", "alpha\r\nmany\r\n");
    testsupport::OnNextModal<captures::TfrmOpenProject>([](captures::TfrmOpenProject* open) {
        testsupport::SelectRow(open->fileAlbums, 1);
        open->btnOk->click();
    });
    editor.btnOpen->click();
    EXPECT_TRUE(dialogs->Messages().last().contains("broken.album"))
        << dialogs->Messages().last().toStdString();
    EXPECT_EQ(editor.ProjectName, "new.album");
    EXPECT_EQ(Read("launcher/broken.album"), "alpha\r\nmany\r\n") << "kept as it was";
}

TEST_F(AlbumEditorTest, TheDescriptionBeingEditedIsStoredWhenTheWindowCloses)
{
    testsupport::SelectRow(editor.lstAll, 0);
    editor.lstAllClick();
    editor.memDesc->setPlainText("Deep in the caverns\nCaf\u00e9");
    editor.memDesc->document()->setModified(true);
    editor.close();
    EXPECT_EQ(Read("launcher/capture/alpha/alpha_002.txt"), "Deep in the caverns\r\nCaf\xe9\r\n");
    EXPECT_FALSE(QFileInfo::exists(pack.Native("launcher/capture/alpha/alpha_001.txt")))
        << "a description nobody edited is not written";

    editor.show();
    testsupport::SelectRow(editor.lstAll, 0);
    editor.lstAllClick();
    EXPECT_EQ(editor.memDesc->toPlainText(), "Deep in the caverns\nCaf\u00e9");
}

// Names and descriptions the code page cannot hold come back as they were typed: the description
// file and the project are then written as marked UTF-8.
TEST_F(AlbumEditorTest, NamesAndDescriptionsOutsideTheCodePageComeBackWhole)
{
    const QString czech = QString::fromUtf8("\u0161\u010D\u00ED\u0159.png");
    const QString greek = QString::fromUtf8(
        "\u0397 \u03C0\u03C1\u03CE\u03C4\u03B7 \u03C3\u03C0\u03B7\u03BB\u03B9\u03AC\nCaf\u00e9");
    const QString shot = pack.Native("launcher/capture/alpha/") + czech;
    albumtest::WriteScreenshot(shot, 5);
    testsupport::Touch(shot, "2020-01-09 10:00:00");
    editor.close();
    editor.show();
    ASSERT_EQ(editor.CurrentShot, czech) << "the newest is shown";
    editor.memDesc->setPlainText(greek);
    editor.memDesc->document()->setModified(true);
    testsupport::SelectRow(editor.lstAll, 3);
    editor.btnAdd->click();
    editor.edtTitle->setText(QString::fromUtf8("\u0386\u03BB\u03BC\u03C0\u03BF\u03C5\u03BC"));
    dialogs->input_answers = {QString("greek")};
    editor.btnSave->click();
    editor.close();
    EXPECT_FALSE(
        Read(QString("launcher/capture/alpha/") + "\u0161\u010D\u00ED\u0159.txt").contains('?'));
    EXPECT_FALSE(Read("launcher/greek.album").contains('?'));

    editor.show();
    EXPECT_EQ(editor.memDesc->toPlainText(), greek);
    testsupport::OnNextModal<captures::TfrmOpenProject>([](captures::TfrmOpenProject* open) {
        testsupport::SelectRow(open->fileAlbums, 1);
        open->btnOk->click();
    });
    editor.btnOpen->click();
    EXPECT_EQ(editor.ProjectName, "greek.album");
    EXPECT_EQ(Rows(editor.lstSelected), QStringList{czech});
    EXPECT_EQ(editor.edtTitle->text(),
              QString::fromUtf8("\u0386\u03BB\u03BC\u03C0\u03BF\u03C5\u03BC"));
    EXPECT_EQ(dialogs->Messages(), QStringList{"greek " + Msg(state::kSaved)});
}

// A description that cannot be written (a read-only capture folder) is told for every edit that
// is about to be lost, however often the same shot is edited, and never when nothing was edited;
// the memo keeps the typed text when the box comes.
TEST_F(AlbumEditorTest, AnUnwritableDescriptionIsToldForEveryEditAboutToBeLost)
{
    capturetest::OpenedUrls opened;
    // A folder where the description file would go: no write can replace it, not even as root.
    pack.Dir().MakeDir("launcher/capture/alpha/alpha_002.txt");
    pack.Dir().MakeDir("launcher/capture/alpha/alpha_001.txt");
    const auto leave_memo = [this] {
        QFocusEvent out(QEvent::FocusOut);
        QCoreApplication::sendEvent(editor.memDesc, &out);
    };
    // As a person moves on: the memo loses the focus to the list, then the row's click runs.
    const auto move_to = [&](int row) {
        leave_memo();
        testsupport::SelectRow(editor.lstAll, row);
        platform::Guarded([this] { editor.lstAllClick(); });
    };
    const auto type = [this](const QString& text) {
        editor.memDesc->setPlainText(text);
        editor.memDesc->document()->setModified(true);
    };
    move_to(0);
    ASSERT_EQ(editor.CurrentShot, "alpha_002.png");
    ASSERT_TRUE(dialogs->Messages().isEmpty());

    type("Deep in the caverns");
    for (int i = 0; i < 3; ++i)
        leave_memo();
    ASSERT_EQ(dialogs->Messages().size(), 1);
    EXPECT_TRUE(dialogs->Messages()[0].contains("alpha_002.txt"))
        << dialogs->Messages()[0].toStdString();
    EXPECT_EQ(editor.memDesc->toPlainText(), "Deep in the caverns");

    // On to the next shot without another box for the edit already told.
    move_to(2);
    EXPECT_EQ(editor.CurrentShot, "alpha_001.png");
    EXPECT_EQ(dialogs->Messages().size(), 1);

    // Each further edit is told when it is about to be lost, also a second one of the same shot.
    const struct
    {
        int row;
        const char* shot;
        const char* text;
        int next_row;
    } edits[] = {
        {2, "alpha_001.png", "The lake", 0},
        {0, "alpha_002.png", "Deeper still", 2},
        {2, "alpha_001.png", "The lake again", 1},
    };
    for (const auto& edit : edits)
    {
        move_to(edit.row);
        ASSERT_EQ(editor.CurrentShot, edit.shot);
        const qsizetype told = dialogs->Messages().size();
        type(edit.text);
        leave_memo();
        ASSERT_EQ(dialogs->Messages().size(), told + 1) << edit.text;
        EXPECT_TRUE(dialogs->Messages().last().contains(QString(edit.shot).replace(".png", ".txt")))
            << dialogs->Messages().last().toStdString();
        EXPECT_EQ(editor.memDesc->toPlainText(), edit.text);
        move_to(edit.next_row);
        EXPECT_EQ(dialogs->Messages().size(), told + 1) << edit.text;
    }

    // An edit whose box comes from the row's change itself (the box then takes the click's
    // release) stays in the memo with its shot; the next click moves on without another box.
    move_to(0);
    const qsizetype told = dialogs->Messages().size() + 1;
    type("Typed, then clicked away");
    testsupport::SelectRow(editor.lstAll, 1);
    ASSERT_EQ(dialogs->Messages().size(), told);
    EXPECT_EQ(editor.CurrentShot, "alpha_002.png");
    EXPECT_EQ(editor.memDesc->toPlainText(), "Typed, then clicked away");
    platform::Guarded([this] { editor.lstAllClick(); });
    EXPECT_EQ(editor.CurrentShot, "Alpha_000.PNG");
    EXPECT_EQ(dialogs->Messages().size(), told);

    // Moving around, leaving the memo, Generate and closing without an edit tell nothing.
    for (const int row : {0, 2, 1, 0, 2})
        move_to(row);
    editor.btnSelectAllAll->click();
    editor.btnAdd->click();
    dialogs->input_answers = {QString("trip")};
    AnswerSettings(1);
    editor.btnGenerate->click();
    EXPECT_EQ(dialogs->Messages().mid(told), QStringList{"trip " + Msg(state::kSaved)});
    editor.reject();
    EXPECT_FALSE(editor.isVisible());
    EXPECT_EQ(dialogs->Messages().mid(told), QStringList{"trip " + Msg(state::kSaved)});
}

// In the real window the box comes while the mouse press that moves on takes the focus from the
// memo, and the box takes the press's release, so no click follows. The press itself moves on to
// the row it highlights: the preview and the memo never show one shot under another's highlight.
TEST_F(AlbumEditorTest, ThePressThatRaisedTheBoxMovesOnToItsRow)
{
    pack.Dir().MakeDir("launcher/capture/alpha/alpha_002.txt"); // no write can replace a folder
    pack.Dir().Write("launcher/capture/alpha/alpha_001.txt", "The lake\r\n");
    testsupport::SelectRow(editor.lstAll, 0);
    editor.lstAllClick();
    ASSERT_EQ(editor.CurrentShot, "alpha_002.png");
    QApplication::setActiveWindow(&editor);
    editor.memDesc->setFocus();
    ASSERT_TRUE(editor.memDesc->hasFocus());
    editor.memDesc->setPlainText("Deep in the caverns");
    editor.memDesc->document()->setModified(true);

    QTest::mousePress(editor.lstAll->viewport(), Qt::LeftButton, {},
                      editor.lstAll->visualItemRect(editor.lstAll->item(2)).center());

    ASSERT_EQ(dialogs->Messages().size(), 1);
    EXPECT_TRUE(dialogs->Messages()[0].contains("alpha_002.txt"));
    EXPECT_EQ(editor.lstAll->currentItem()->text(), "alpha_001.png");
    EXPECT_EQ(editor.CurrentShot, "alpha_001.png");
    EXPECT_EQ(editor.memDesc->toPlainText(), "The lake");
    QTest::mouseRelease(editor.lstAll->viewport(), Qt::LeftButton, {},
                        editor.lstAll->visualItemRect(editor.lstAll->item(2)).center());
    EXPECT_EQ(dialogs->Messages().size(), 1);
}

// The export's target can be neither one of the album's own files in the launcher folder, which
// the export reads or removes, nor a file in temp, which closing the editor empties.
TEST_F(AlbumEditorTest, ExportRefusesTheAlbumsOwnFilesAndTheTempFolder)
{
    capturetest::OpenedUrls opened;
    GenerateWholeAlbum();
    WriteExportStandIns();

    for (const char* target :
         {"launcher/TEMP_header.exe", "launcher/temp_HEADER.7z", "launcher/TEMP_sfx.dat",
          "launcher/TEMP_config.txt", "launcher/temp/album.exe", "launcher/temp/index.html"})
    {
        const QByteArray before = QFileInfo::exists(pack.Native(target)) ? Read(target) : "";
        dialogs->shown.clear();
        dialogs->save_answers = {pack.Native(target)};
        editor.btnExport->click();
        ASSERT_EQ(dialogs->shown.size(), 2u) << target << ": no question before the refusal";
        EXPECT_EQ(dialogs->shown[1].kind, "message") << target;
        EXPECT_TRUE(dialogs->shown[1].text.startsWith(pack.Native(target) + " "))
            << target << ": " << dialogs->shown[1].text.toStdString();
        EXPECT_EQ(QFileInfo::exists(pack.Native(target)) ? Read(target) : "", before) << target;
    }
    EXPECT_FALSE(QFileInfo::exists(pack.Native("launcher/TEMP_header.exe")));
    EXPECT_FALSE(QFileInfo::exists(pack.Native("launcher/temp/album.exe")));
}

TEST_F(AlbumEditorTest, GenerateAndViewWritesTheAlbumAndOpensItsFirstPage)
{
    capturetest::OpenedUrls opened;
    editor.btnSelectAllAll->click();
    editor.btnAdd->click();
    pack.Dir().Write("launcher/capture/alpha/alpha_002.txt", "A <b>bold</b> move\r\n");
    QFile::remove(pack.Native("launcher/capture/alpha/Alpha_000.PNG"));
    state::shared().ResamplerIndex = 6;
    dialogs->input_answers = {QString("trip")};
    AnswerSettings(0);
    editor.btnGenerate->click();

    const QString temp = pack.Native("launcher/temp");
    EXPECT_EQ(dialogs->Messages(),
              (QStringList{"trip " + Msg(state::kSaved),
                           pack.Native("launcher/capture/alpha/Alpha_000.PNG") + " " +
                               Msg(state::kNotFound)}))
        << dialogs->Messages().join('|').toStdString();
    for (const char* file : {"index.html", "main.css", "alpha_002.html", "alpha_002_small.png",
                             "alpha_002_full.png", "alpha_001.html", "alpha_000.html"})
        EXPECT_TRUE(QFileInfo::exists(temp + "/" + file)) << file;
    EXPECT_FALSE(QFileInfo::exists(temp + "/alpha_000_small.png"));
    EXPECT_TRUE(pack.Dir().Read("launcher/temp/alpha_002.html").contains("A &lt;b&gt;bold"));
    EXPECT_EQ(state::shared().ResamplerIndex, 7) << "the next thumbnails use this run's kernel";
    EXPECT_EQ(editor.prgPercen->value(), 100);

    // The opener does not wait for the browser: it shows a copy beside temp, which closing the
    // editor leaves for the browser and the next Generate & View replaces.
    const QString view = pack.Native("launcher/album_view");
    ASSERT_EQ(opened.urls().size(), 1);
    EXPECT_EQ(opened.urls()[0].toLocalFile(), view + "/index.html");
    EXPECT_EQ(QDir(view).entryList(QDir::Files), QDir(temp).entryList(QDir::Files));
    EXPECT_TRUE(albumtest::SameFile(view + "/alpha_002_full.png", temp + "/alpha_002_full.png"))
        << "the view shares the site's files on one filesystem";
    const QByteArray index = Read("launcher/album_view/index.html");
    editor.close();
    EXPECT_TRUE(QDir(temp).entryList(QDir::Files).isEmpty()) << "closing empties temp";
    for (const char* file : {"index.html", "main.css", "alpha_002.html", "alpha_002_full.png"})
        EXPECT_TRUE(QFileInfo::exists(view + "/" + file)) << file;
    EXPECT_EQ(Read("launcher/album_view/index.html"), index);

    editor.show();
    ASSERT_EQ(Rows(editor.lstAll), (QStringList{"alpha_002.png", "alpha_001.png"}));
    testsupport::SelectRow(editor.lstAll, 1);
    editor.btnAdd->click();
    dialogs->input_answers = {QString("other")};
    AnswerSettings(1);
    editor.btnGenerate->click();
    ASSERT_EQ(opened.urls().size(), 2);
    EXPECT_EQ(opened.urls()[1].toLocalFile(), view + "/index.html");
    EXPECT_EQ(QDir(view).entryList(QDir::Files),
              (QStringList{"alpha_001.html", "alpha_001_full.gif", "alpha_001_small.gif",
                           "index.html", "main.css"}))
        << "the earlier album's files are gone";
}

// A page that cannot be written ends the album with everything that went wrong before it told in
// the same box (a screenshot gone here), and an album without its pages is not opened.
TEST_F(AlbumEditorTest, APageThatCannotBeWrittenIsToldWithTheProblemsBeforeIt)
{
    capturetest::OpenedUrls opened;
    editor.btnSelectAllAll->click();
    editor.btnAdd->click();
    QFile::remove(pack.Native("launcher/capture/alpha/Alpha_000.PNG"));
    pack.Dir().MakeDir("launcher/temp/index.html/in_the_way");
    dialogs->input_answers = {QString("trip")};
    AnswerSettings(0);
    editor.btnGenerate->click();

    EXPECT_EQ(dialogs->Messages(),
              (QStringList{"trip " + Msg(state::kSaved),
                           pack.Native("launcher/capture/alpha/Alpha_000.PNG") + " " +
                               Msg(state::kNotFound) + "\rThe album page " +
                               pack.Native("launcher/temp/index.html") +
                               " cannot be written: " + std::strerror(EISDIR) + "."}))
        << dialogs->Messages().join('|').toStdString();
    EXPECT_TRUE(opened.urls().isEmpty());
}

// Only an edit makes a description file: a shot shown without one keeps having none when the memo
// is left or Generate & View stores the description, and an edited one is written as typed.
TEST_F(AlbumEditorTest, AShotWithoutADescriptionGetsAFileOnlyWhenItIsEdited)
{
    capturetest::OpenedUrls opened;
    const QString description = pack.Native("launcher/capture/alpha/alpha_001.txt");
    ASSERT_EQ(editor.CurrentShot, "alpha_001.png");
    QFocusEvent out(QEvent::FocusOut);
    QCoreApplication::sendEvent(editor.memDesc, &out);
    EXPECT_FALSE(QFileInfo::exists(description)) << "left without an edit";
    GenerateWholeAlbum();
    ASSERT_TRUE(QFileInfo::exists(pack.Native("launcher/temp/index.html")));
    EXPECT_FALSE(QFileInfo::exists(description)) << "generated without an edit";

    editor.memDesc->setPlainText("The lake");
    editor.memDesc->document()->setModified(true);
    AnswerSettings(1);
    editor.btnGenerate->click();
    EXPECT_EQ(Read("launcher/capture/alpha/alpha_001.txt"), "The lake\r\n");
    EXPECT_TRUE(Read("launcher/temp/alpha_001.html").contains("The lake<br>"));
    EXPECT_EQ(dialogs->Messages(), QStringList{"trip " + Msg(state::kSaved)});
}

// A full disk: the editor's new project cannot be written. That is told once, and the editor
// opens all the same on an empty album with the game's screenshots, whatever it showed before.
TEST_F(AlbumEditorTest, OpensOnAnEmptyAlbumWhenItsNewProjectCannotBeWritten)
{
    editor.btnSelectAllAll->click();
    editor.btnAdd->click();
    editor.edtTitle->setText("Caverns");
    editor.close();
    const QString newest = pack.Native("launcher/capture/alpha/alpha_003.png");
    albumtest::WriteScreenshot(newest, 3);
    testsupport::Touch(newest, "2020-01-09 10:00:00");
    {
        const testsupport::FileSizeLimit full_disk(0);
        editor.show();
    }
    EXPECT_EQ(dialogs->Messages(),
              QStringList{"The album project " + pack.Native("launcher/new.album") +
                          " cannot be written: " + std::strerror(EFBIG) + "."});
    EXPECT_TRUE(editor.isVisible());
    EXPECT_EQ(editor.windowTitle(), "Album Generator - new.album");
    EXPECT_EQ(Rows(editor.lstAll),
              (QStringList{"alpha_002.png", "Alpha_000.PNG", "alpha_001.png", "alpha_003.png"}));
    EXPECT_EQ(editor.CurrentShot, "alpha_003.png");
    EXPECT_TRUE(Rows(editor.lstSelected).isEmpty());
    EXPECT_EQ(editor.lblSelected->text(), "Album (0)");
    EXPECT_EQ(editor.edtTitle->text(), "");
    EXPECT_FALSE(QFileInfo::exists(pack.Native("launcher/new.album")));

    // New tells it again, once, and opening a project that has gone starts one new project.
    dialogs->shown.clear();
    pack.Dir().Write("launcher/gone.album", "alpha\r\n0\r\n\r\n0\r\n");
    {
        const testsupport::FileSizeLimit full_disk(0);
        editor.btnNew->click();
        testsupport::OnNextModal<captures::TfrmOpenProject>(
            [this](captures::TfrmOpenProject* open) {
                testsupport::SelectRow(open->fileAlbums, 1);
                QFile::remove(pack.Native("launcher/gone.album"));
                open->btnOk->click();
            });
        editor.btnOpen->click();
    }
    EXPECT_EQ(dialogs->Messages().size(), 2) << dialogs->Messages().join('|').toStdString();
    EXPECT_EQ(editor.ProjectName, "new.album");
}

// A Save that cannot write the project says so in the editor's words, keeps the project file as
// it was and claims nothing saved: no "saved." box, the caption keeps the project's name.
TEST_F(AlbumEditorTest, ASaveThatCannotWriteKeepsTheProjectAndSaysSo)
{
    testsupport::SelectRow(editor.lstAll, 0);
    editor.btnAdd->click();
    dialogs->input_answers = {QString("trip")};
    editor.btnSave->click();
    const QByteArray saved = Read("launcher/trip.album");
    ASSERT_EQ(saved, "alpha\r\n1\r\nalpha_002.png\r\n\r\n0\r\n");
    editor.btnSelectAllAll->click();
    editor.btnAdd->click();
    editor.edtTitle->setText("Caverns");

    dialogs->shown.clear();
    {
        const testsupport::FileSizeLimit full_disk(20);
        editor.btnSave->click();
        EXPECT_EQ(editor.AlbumSaved, 0);
        dialogs->input_answers = {QString("other")};
        editor.btnSaveAs->click();
    }
    const QString cannot = QString(" cannot be written: ") + std::strerror(EFBIG) + ".";
    EXPECT_EQ(dialogs->Messages(),
              (QStringList{"The album project " + pack.Native("launcher/trip.album") + cannot,
                           "The album project " + pack.Native("launcher/other.album") + cannot}));
    EXPECT_EQ(Read("launcher/trip.album"), saved);
    EXPECT_FALSE(QFileInfo::exists(pack.Native("launcher/other.album")));
    EXPECT_EQ(editor.ProjectName, "trip.album");
    EXPECT_EQ(editor.windowTitle(), "Album Generator - trip.album");
}

// Where the view cannot share the site's files (the site lies on another filesystem), its files
// are copied while the window goes on: once the site is written the bar starts again from 0 and
// moves, repainted, as the view's files go.
TEST_F(AlbumEditorTest, TheBarMovesWhileTheViewIsCopied)
{
    const std::unique_ptr<QTemporaryDir> elsewhere =
        albumtest::FolderOnAnotherFilesystem(pack.Root());
    if (!elsewhere)
        GTEST_SKIP() << "no second filesystem (/dev/shm)";
    ASSERT_TRUE(QFile::link(elsewhere->path(), pack.Native("launcher/temp")));
    const QString last_page = pack.Native("launcher/temp/alpha_001.html");
    QList<int> after_site;
    QObject::connect(editor.prgPercen, &QProgressBar::valueChanged, [&](int value) {
        if (QFileInfo::exists(last_page))
            after_site << value;
    });
    struct PaintCount : QObject
    {
        bool eventFilter(QObject*, QEvent* event) override
        {
            count += event->type() == QEvent::Paint;
            return false;
        }
        int count = 0;
    } paints;
    editor.prgPercen->installEventFilter(&paints);
    int paints_before_view = -1;
    QObject::connect(editor.prgPercen, &QProgressBar::valueChanged, [&](int value) {
        if (value == 0 && QFileInfo::exists(last_page))
            paints_before_view = paints.count;
    });
    capturetest::OpenedUrls opened;
    GenerateWholeAlbum();

    ASSERT_GE(after_site.size(), 4) << "the bar moved while the view was made";
    EXPECT_EQ(after_site[after_site.size() - 1], 100);
    EXPECT_TRUE(after_site.contains(0));
    EXPECT_TRUE(std::any_of(after_site.begin(), after_site.end(),
                            [](int value) { return value > 0 && value < 100; }));
    EXPECT_GE(paints.count - paints_before_view, 3) << "the bar was repainted as it moved";
    const QString view = pack.Native("launcher/album_view");
    ASSERT_EQ(opened.urls().size(), 1);
    EXPECT_EQ(opened.urls()[0].toLocalFile(), view + "/index.html");
    const QStringList files = QDir(view).entryList(QDir::Files);
    EXPECT_EQ(files, QDir(pack.Native("launcher/temp")).entryList(QDir::Files));
    for (const QString& file : files)
        EXPECT_EQ(albumtest::NameCount(view + "/" + file), 1) << file.toStdString();
}

TEST_F(AlbumEditorTest, ExportNeedsAGeneratedAlbumAndKeepsAnExistingTargetOnNo)
{
    editor.btnExport->click();
    EXPECT_EQ(dialogs->Messages(), QStringList{Msg(state::kAlbumDataNotFound)});
    EXPECT_EQ(dialogs->shown.size(), 1u) << "no file dialog";

    capturetest::OpenedUrls opened;
    GenerateWholeAlbum();

    pack.Dir().Write("out/old.exe", "old");
    dialogs->shown.clear();
    dialogs->save_answers = {pack.Native("out/old.exe")};
    dialogs->yes_no_answers = {platform::dialogs::Answer::No};
    editor.btnExport->click();
    EXPECT_EQ(Read("out/old.exe"), "old");
    ASSERT_EQ(dialogs->shown.size(), 2u);
    EXPECT_EQ(dialogs->shown[0].kind, "save");
    EXPECT_EQ(dialogs->shown[1].text,
              Msg(state::kAreYouSureToOverwrite) + " " + pack.Native("out/old.exe") + "?");

    if (captures::FindAlbumArchiver().isEmpty())
        GTEST_SKIP() << "7-Zip (7zz) is not installed";
    WriteExportStandIns();
    dialogs->shown.clear();
    dialogs->save_answers = {pack.Native("out/album.exe")};
    editor.btnExport->click();
    ASSERT_TRUE(QFileInfo::exists(pack.Native("out/album.exe")));
    const QString message = dialogs->Messages().value(0);
    EXPECT_TRUE(message.startsWith(Msg(state::kAlbumExportedTo) + " " +
                                   pack.Native("out/album.exe") + ". (File size: "))
        << message.toStdString();
    EXPECT_TRUE(message.endsWith("kBytes)") || message.endsWith("kByte)")) << message.toStdString();

    // A target naming the silent convention gets no message.
    dialogs->shown.clear();
    dialogs->save_answers = {pack.Native("out/~~temp~~album~~.exe")};
    editor.btnExport->click();
    EXPECT_TRUE(QFileInfo::exists(pack.Native("out/~~temp~~album~~.exe")));
    EXPECT_TRUE(dialogs->Messages().isEmpty());
}

} // namespace

namespace {

// A screenshot named with "\" is a file of the capture folder: its picture and description are
// its own, never those its name would lead to as a path; a name whose ".." pieces lead out of the
// folder has no description to read, and none is written for it.
TEST_F(AlbumEditorTest, NamesWithBackslashesAreFilesOfTheCaptureFolder)
{
    const QString capture = pack.Native("launcher/capture/alpha");
    albumtest::WriteScreenshot(capture + "/a\\b.png", 4);
    albumtest::WriteScreenshot(capture + "/x\\..\\..\\victim.png", 5);
    QFile listed(capture + "/a\\b.txt");
    ASSERT_TRUE(listed.open(QIODevice::WriteOnly));
    listed.write("the listed one\r\n");
    listed.close();
    pack.Dir().Write("launcher/capture/alpha/a/b.txt", "a path's\r\n");
    pack.Dir().Write("launcher/capture/victim.txt", "victim's\r\n");
    editor.LoadScreenshotList();
    const auto show = [this](const QString& name) {
        testsupport::SelectRow(editor.lstAll, int(Rows(editor.lstAll).indexOf(name)));
        platform::Guarded([this] { editor.lstAllClick(); }); // as the list's click runs it
    };

    show("a\\b.png");
    EXPECT_FALSE(editor.imgView->pixmap().isNull());
    EXPECT_EQ(editor.memDesc->toPlainText(), "the listed one");
    editor.memDesc->setPlainText("edited");
    editor.memDesc->document()->setModified(true);
    show("x\\..\\..\\victim.png");
    QFile written(capture + "/a\\b.txt");
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), "edited\r\n");
    EXPECT_EQ(Read("launcher/capture/alpha/a/b.txt"), "a path's\r\n");

    EXPECT_TRUE(editor.imgView->pixmap().isNull());
    EXPECT_EQ(editor.memDesc->toPlainText(), "");
    editor.memDesc->setPlainText("not for the victim");
    editor.memDesc->document()->setModified(true);
    show("a\\b.png");
    EXPECT_TRUE(dialogs->Messages().last().contains("x\\..\\..\\victim.png"))
        << dialogs->Messages().join('|').toStdString();
    EXPECT_EQ(Read("launcher/capture/victim.txt"), "victim's\r\n");
}

} // namespace
