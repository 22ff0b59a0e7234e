#include "app/program_windows.h"
#include "captures/ui/album_editor.h"
#include "captures/ui/frm_album_color.h"
#include "captures/ui/frm_gag.h"
#include "captures/ui/frm_open_project.h"
#include "platform/ui/dialogs.h"
#include "state/shared_state.h"
#include "tests/captures/album_fixture.h"
#include "tests/captures/ui/pages_fixture.h"
#include "tests/platform/qt_printers.h"
#include "tests/support/fixture_pack.h"
#include "tests/support/ui/keyboard_focus.h"
#include "tests/support/ui/modal_answers.h"
#include "tests/support/ui/widgets.h"

#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

using captures::TfrmGag;

// Oldest first; each name starts with a letter of its own, for the typed-letter search.
const QStringList kShots = {"cave.png", "door.png", "gate.png", "lake.png", "tower.png"};
constexpr int kWithoutDescription = 2; // gate

QString Base(int shot)
{
    return kShots[shot].chopped(4);
}

QString Description(int shot)
{
    return shot == kWithoutDescription ? QString() : "About the " + Base(shot);
}

// The album editor of a pack whose game alpha has the five shots, each but the gate with its
// description, opened as the S'Shots page's Album button opens it: the editor start-up made,
// shown modally for the game. Keys and clicks reach it as a user's would.
class AlbumEditorKeysTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        pack.LoadIntoSharedState();
        for (int shot = 0; shot < kShots.size(); ++shot)
        {
            const QString path = pack.Native("launcher/capture/alpha/" + kShots[shot]);
            albumtest::WriteScreenshot(path, shot);
            testsupport::Touch(path, QString("2020-01-0%1 10:00:00").arg(shot + 1));
        }
        WriteDescriptions();
        windows.CreateOtherWindows();
    }

    void WriteDescriptions() const
    {
        for (int shot = 0; shot < kShots.size(); ++shot)
        {
            if (shot != kWithoutDescription)
                pack.Dir().Write(TextOf(shot), Description(shot).toUtf8() + "\r\n");
        }
    }

    static QString TextOf(int shot) { return "launcher/capture/alpha/" + Base(shot) + ".txt"; }

    // Runs work while the editor is up, then closes it as Esc does.
    void WithEditor(const std::function<void(TfrmGag*)>& work)
    {
        testsupport::OnNextModal<TfrmGag>([&work](TfrmGag* editor) {
            QApplication::setActiveWindow(editor);
            work(editor);
            QTest::keyClick(editor, Qt::Key_Escape);
        });
        captures::OpenAlbumEditor(0);
    }

    // A key pressed on the control that has the focus, as the user's key arrives.
    static void Press(QWidget* expected_focus, Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        ASSERT_EQ(QApplication::focusWidget(), expected_focus)
            << "the focus is on "
            << (QApplication::focusWidget()
                    ? QApplication::focusWidget()->objectName().toStdString()
                    : std::string("nothing"));
        QTest::keyClick(expected_focus, key, modifiers);
    }

    // Clicks into the description and types text over what it holds.
    static void TypeDescription(TfrmGag* editor, const QString& text)
    {
        QTest::mouseClick(editor->memDesc->viewport(), Qt::LeftButton);
        ASSERT_EQ(QApplication::focusWidget(), editor->memDesc);
        QTest::keyClick(editor->memDesc, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(editor->memDesc, text);
    }

    // The shot shown: its picture, its name as the one the memo belongs to, its description.
    static void ExpectShows(TfrmGag* editor, int shot)
    {
        ExpectShows(editor, shot, Description(shot));
    }

    static void ExpectShows(TfrmGag* editor, int shot, const QString& description)
    {
        EXPECT_EQ(editor->CurrentShot, kShots[shot]);
        EXPECT_EQ(editor->imgView->pixmap().toImage().convertToFormat(QImage::Format_RGB32),
                  albumtest::Screenshot(shot).convertToFormat(QImage::Format_RGB32))
            << "the preview shows " << kShots[shot].toStdString();
        EXPECT_EQ(editor->memDesc->toPlainText(), description);
        EXPECT_TRUE(editor->memDesc->isEnabled());
    }

    static void ExpectShowsNothing(TfrmGag* editor)
    {
        EXPECT_EQ(editor->CurrentShot, "");
        EXPECT_TRUE(editor->imgView->pixmap().isNull());
        EXPECT_EQ(editor->memDesc->toPlainText(), "");
        EXPECT_FALSE(editor->memDesc->isEnabled()) << "nothing typed there would have a shot";
    }

    testsupport::FixturePack pack;
    testsupport::CurrentDirGuard cwd{pack.Root()};
    platform::dialogs::ScriptedDialogsScope dialogs;
    app::ProgramWindows windows;
};

// A key that moves the row in either list does what a click does: the description typed for the
// shot shown before is stored for that shot, and the new shot shows with its own description; what
// is typed then goes to the new shot's file when the user clicks away, and to no other.
TEST_F(AlbumEditorKeysTest, AKeyMoveShowsTheNewShotAndItsDescriptionGoesToIt)
{
    struct Case
    {
        const char* name;
        int from;
        Qt::Key key;
        int to;
    };
    const Case cases[] = {
        {"Down", 0, Qt::Key_Down, 1},         {"Up", 3, Qt::Key_Up, 2},
        {"Home", 2, Qt::Key_Home, 0},         {"End", 1, Qt::Key_End, 4},
        {"PageDown", 0, Qt::Key_PageDown, 4}, {"PageUp", 4, Qt::Key_PageUp, 0},
        {"a typed letter", 0, Qt::Key_L, 3},
    };
    WithEditor([&](TfrmGag* editor) {
        QTest::mouseClick(editor->btnSelectAllAll, Qt::LeftButton);
        QTest::mouseClick(editor->btnAdd, Qt::LeftButton);
        ASSERT_EQ(testsupport::Rows(editor->lstSelected), kShots);
        for (QListWidget* list : {editor->lstAll, editor->lstSelected})
        {
            for (const Case& c : cases)
            {
                SCOPED_TRACE(list->objectName().toStdString() + ": " + c.name);
                testsupport::ClickRow(list, c.from);
                ExpectShows(editor, c.from);
                // The description of the shot clicked is edited, then the key moves on.
                TypeDescription(editor, "Typed for " + Base(c.from));
                testsupport::ClickRow(list, c.from);
                Press(list, c.key);
                EXPECT_EQ(list->currentRow(), c.to);
                ExpectShows(editor, c.to);

                TypeDescription(editor, "Typed for " + Base(c.to));
                const int away = (c.to + 1) % kShots.size() == c.from ? (c.to + 2) % kShots.size()
                                                                      : (c.to + 1) % kShots.size();
                testsupport::ClickRow(list, away);
                ExpectShows(editor, away);
                EXPECT_EQ(pack.Dir().Read(TextOf(c.from)), "Typed for " + Base(c.from) + "\r\n");
                EXPECT_EQ(pack.Dir().Read(TextOf(c.to)), "Typed for " + Base(c.to) + "\r\n");
                for (int shot = 0; shot < kShots.size(); ++shot)
                {
                    if (shot == c.from || shot == c.to)
                        continue;
                    EXPECT_EQ(pack.Dir().Exists(TextOf(shot)), shot != kWithoutDescription)
                        << kShots[shot].toStdString();
                    if (shot != kWithoutDescription)
                    {
                        EXPECT_EQ(pack.Dir().Read(TextOf(shot)), Description(shot) + "\r\n")
                            << kShots[shot].toStdString();
                    }
                }
                QFile::remove(pack.Native(TextOf(kWithoutDescription)));
                WriteDescriptions();
            }
        }
    });
    EXPECT_TRUE(dialogs->Messages().isEmpty()) << dialogs->Messages().join('|').toStdString();
}

// The keyboard can move a list's current row without selecting it: the preview and the description
// then show no shot (the memo takes no text for none), Add takes the selected rows only, and the
// shot shows again once its row is selected.
TEST_F(AlbumEditorKeysTest, ACurrentRowThatIsNotSelectedShowsNoShot)
{
    WithEditor([&](TfrmGag* editor) {
        QListWidget* all = editor->lstAll;
        testsupport::ClickRow(all, 1);
        ExpectShows(editor, 1);
        TypeDescription(editor, "The old door");
        testsupport::ClickRow(all, 1);
        Press(all, Qt::Key_Down, Qt::ControlModifier);
        ASSERT_EQ(all->currentRow(), 2);
        ExpectShowsNothing(editor);
        EXPECT_EQ(pack.Dir().Read(TextOf(1)), "The old door\r\n") << "stored for its own shot";

        QTest::mouseClick(editor->btnAdd, Qt::LeftButton);
        EXPECT_EQ(testsupport::Rows(editor->lstSelected), QStringList{"door.png"});

        all->setFocus();
        Press(all, Qt::Key_Space, Qt::ControlModifier);
        ExpectShows(editor, 2);
        QTest::mouseClick(editor->btnAdd, Qt::LeftButton);
        EXPECT_EQ(testsupport::Rows(editor->lstSelected),
                  (QStringList{"door.png", "door.png", "gate.png"}));

        // Unselect all leaves no shot chosen in the list, Select all chooses the current one again.
        QTest::mouseClick(editor->btnUnselectAllAll, Qt::LeftButton);
        ExpectShowsNothing(editor);
        QTest::mouseClick(editor->btnSelectAllAll, Qt::LeftButton);
        ExpectShows(editor, 2);

        // The same in the album's list, where a shot stands twice.
        QListWidget* album = editor->lstSelected;
        testsupport::ClickRow(album, 0);
        ExpectShows(editor, 1, "The old door");
        Press(album, Qt::Key_Down, Qt::ControlModifier);
        Press(album, Qt::Key_Down, Qt::ControlModifier);
        ExpectShowsNothing(editor);
        QTest::mouseClick(editor->btnDelete, Qt::LeftButton);
        EXPECT_EQ(testsupport::Rows(album), (QStringList{"door.png", "gate.png"}));
    });
    EXPECT_FALSE(pack.Dir().Exists(TextOf(kWithoutDescription)));
    EXPECT_TRUE(dialogs->Messages().isEmpty()) << dialogs->Messages().join('|').toStdString();
}

// Text typed and taken back again is no edit: a shot without a description keeps having no file,
// and one with a description keeps its file as it was.
TEST_F(AlbumEditorKeysTest, ADescriptionEditedBackToWhatItWasIsNotWritten)
{
    const QDateTime written(QDate(2020, 2, 2), QTime(12, 0));
    QFile door(pack.Native(TextOf(1)));
    ASSERT_TRUE(door.open(QIODevice::ReadWrite));
    ASSERT_TRUE(door.setFileTime(written, QFileDevice::FileModificationTime));
    door.close();
    WithEditor([&](TfrmGag* editor) {
        for (const int shot : {kWithoutDescription, 1})
        {
            SCOPED_TRACE(kShots[shot].toStdString());
            testsupport::ClickRow(editor->lstAll, shot);
            ExpectShows(editor, shot);
            QTest::mouseClick(editor->memDesc->viewport(), Qt::LeftButton);
            Press(editor->memDesc, Qt::Key_End, Qt::ControlModifier);
            QTest::keyClicks(editor->memDesc, "xy");
            Press(editor->memDesc, Qt::Key_Backspace);
            Press(editor->memDesc, Qt::Key_Backspace);
            testsupport::ClickRow(editor->lstAll, 4);
            ExpectShows(editor, 4);
        }
    });
    EXPECT_FALSE(pack.Dir().Exists(TextOf(kWithoutDescription)));
    EXPECT_EQ(pack.Dir().Read(TextOf(1)), "About the door\r\n");
    EXPECT_EQ(QFileInfo(pack.Native(TextOf(1))).lastModified(), written);
}

// In the editor's dialogs Enter on a row does what the double click on it does (the project opens,
// the style is taken), and no key leaves the row shown there without its choice.
TEST_F(AlbumEditorKeysTest, EnterOnAProjectOrAStyleDoesWhatItsDoubleClickDoes)
{
    for (int i = 1; i <= 9; ++i)
        pack.Dir().Write(QString("launcher/TEMP_main_%1.css").arg(i), QByteArray::number(i));
    pack.Dir().WriteLines("launcher/trip.album", {"alpha", "1", "lake.png", "Trip", "0"});
    capturetest::OpenedUrls opened;
    WithEditor([&](TfrmGag* editor) {
        testsupport::OnNextModal<captures::TfrmOpenProject>([](captures::TfrmOpenProject* open) {
            QApplication::setActiveWindow(open);
            open->fileAlbums->setFocus(Qt::TabFocusReason);
            ASSERT_EQ(testsupport::Rows(open->fileAlbums),
                      (QStringList{"new.album", "trip.album"}));
            Press(open->fileAlbums, Qt::Key_Down);
            Press(open->fileAlbums, Qt::Key_Space, Qt::ControlModifier);
            EXPECT_TRUE(open->fileAlbums->currentItem()->isSelected());
            Press(open->fileAlbums, Qt::Key_Return);
            EXPECT_FALSE(open->isVisible()) << "Enter opened the project";
            if (open->isVisible())
                open->reject();
        });
        QTest::mouseClick(editor->btnOpen, Qt::LeftButton);
        EXPECT_EQ(editor->ProjectName, "trip.album");
        EXPECT_EQ(testsupport::Rows(editor->lstSelected), QStringList{"lake.png"});

        testsupport::OnNextModal<captures::TfrmAlbumColor>([](captures::TfrmAlbumColor* settings) {
            QApplication::setActiveWindow(settings);
            settings->lstColor->setFocus(Qt::TabFocusReason);
            Press(settings->lstColor, Qt::Key_Space, Qt::ControlModifier);
            EXPECT_TRUE(settings->lstColor->currentItem()->isSelected());
            Press(settings->lstColor, Qt::Key_Down);
            Press(settings->lstColor, Qt::Key_Enter);
            EXPECT_FALSE(settings->isVisible()) << "Enter took the style";
            if (settings->isVisible())
                settings->reject();
        });
        QTest::mouseClick(editor->btnGenerate, Qt::LeftButton);
        EXPECT_EQ(state::shared().DialogIndex, 4);
        EXPECT_EQ(pack.Dir().Read("launcher/temp/main.css"), "5") << "the Ocean style's sheet";
        EXPECT_EQ(opened.urls().size(), 1);
    });
}

// The editor and its dialogs open with the focus drawn on their list of choices, where the next
// key moves among the shots, the projects or the styles: the focus was there, not drawn, and the
// user could not see that a key would move the shot.
TEST_F(AlbumEditorKeysTest, TheEditorAndItsDialogsOpenWithTheFocusDrawnOnTheirList)
{
    pack.Dir().WriteLines("launcher/trip.album", {"alpha", "1", "lake.png", "Trip", "0"});
    WithEditor([&](TfrmGag* editor) {
        ASSERT_TRUE(testsupport::WaitUntilActive(editor));
        EXPECT_TRUE(testsupport::DrawsKeyboardFocus(editor->lstAll));
        Press(editor->lstAll, Qt::Key_Up);
        ExpectShows(editor, 3);

        testsupport::OnNextModal<captures::TfrmOpenProject>([](captures::TfrmOpenProject* open) {
            ASSERT_TRUE(testsupport::WaitUntilActive(open));
            EXPECT_TRUE(testsupport::DrawsKeyboardFocus(open->fileAlbums));
            Press(open->fileAlbums, Qt::Key_Down);
            Press(open->fileAlbums, Qt::Key_Return);
            if (open->isVisible())
                open->reject();
        });
        QTest::mouseClick(editor->btnOpen, Qt::LeftButton);
        ASSERT_EQ(editor->ProjectName, "trip.album");

        bool styles_shown = false;
        testsupport::OnNextModal<captures::TfrmAlbumColor>(
            [&styles_shown](captures::TfrmAlbumColor* settings) {
                styles_shown = true;
                ASSERT_TRUE(testsupport::WaitUntilActive(settings));
                EXPECT_TRUE(testsupport::DrawsKeyboardFocus(settings->lstColor));
                Press(settings->lstColor, Qt::Key_Down);
                EXPECT_EQ(settings->lstColor->currentItem()->text(), "Ocean");
                settings->reject();
            });
        QTest::mouseClick(editor->btnGenerate, Qt::LeftButton);
        EXPECT_TRUE(styles_shown);
    });
    EXPECT_TRUE(dialogs->Messages().isEmpty()) << dialogs->Messages().join('|').toStdString();
}

} // namespace
