#include "captures/ui/frm_open_project.h"
#include "platform/ui/dialogs.h"
#include "state/shared_state.h"
#include "tests/platform/qt_printers.h"
#include "tests/support/temp_dir.h"
#include "tests/support/ui/widgets.h"

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

using platform::dialogs::Answer;

// "Open Album File" deletes the project chosen when Delete was pressed, by its name, also when
// the list is read anew while the question is up; a listed name is a file of the album's folder,
// and one that cannot be (its ".." pieces lead out) is not deleted.
TEST(OpenProjectDelete, TheChosenProjectGoesByItsListedName)
{
    state::ResetSharedState();
    testsupport::TempDir dir;
    dir.Write("launcher/beta.album", "beta");
    dir.Write("launcher/mine.album", "mine");
    dir.Write("launcher/sub/x.album", "in a sub-folder");
    dir.Write("outside.album", "outside");
    for (const QString name : {"sub\\x.album", "sub\\..\\..\\outside.album"})
    {
        QFile file(dir.Native("launcher") + "/" + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("listed");
    }
    captures::TfrmOpenProject open;
    open.AlbumWorkDir = dir.WithBackslash() + "launcher\\";
    open.show();
    const QStringList listed = {"beta.album", "mine.album", "sub\\..\\..\\outside.album",
                                "sub\\x.album"};
    ASSERT_EQ(testsupport::Rows(open.fileAlbums), listed);
    platform::dialogs::ScriptedDialogsScope dialogs;
    QStringList selected_while_asked;
    dialogs->while_shown = [&](const platform::dialogs::ScriptedDialogs::Shown& box) {
        if (box.kind != "yesno")
            return;
        selected_while_asked << testsupport::SelectedText(open.fileAlbums);
        open.FormActivate(); // the list read anew, its rows made again
    };

    for (const QString name : {"mine.album", "sub\\x.album", "sub\\..\\..\\outside.album"})
    {
        testsupport::SelectRow(open.fileAlbums,
                               int(testsupport::Rows(open.fileAlbums).indexOf(name)));
        dialogs->yes_no_answers = {Answer::Yes};
        open.btnDelete->click();
        EXPECT_EQ(dialogs->shown.back().kind, name.contains("..") ? "message" : "yesno");
    }
    EXPECT_EQ(selected_while_asked,
              QStringList({"mine.album", "sub\\x.album", "sub\\..\\..\\outside.album"}));
    EXPECT_EQ(dialogs->Messages(), QStringList({"Could not delete:\r" + dir.Native("launcher") +
                                                "/sub\\..\\..\\outside.album"}));
    EXPECT_EQ(testsupport::Rows(open.fileAlbums),
              QStringList({"beta.album", "sub\\..\\..\\outside.album"}));
    EXPECT_EQ(QDir(dir.Native("launcher")).entryList(QDir::Files),
              QStringList({"beta.album", "sub\\..\\..\\outside.album"}));
    EXPECT_EQ(dir.Read("launcher/sub/x.album"), "in a sub-folder");
    EXPECT_EQ(dir.Read("outside.album"), "outside");
}

} // namespace
