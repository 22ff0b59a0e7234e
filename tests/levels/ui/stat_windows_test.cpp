#include "levels/ui/frm_certi.h"
#include "levels/ui/frm_stat.h"
#include "platform/fs.h"
#include "platform/text_file.h"
#include "platform/ui/dialogs.h"
#include "state/shared_state.h"
#include "tests/levels/certificate_fixture.h"
#include "tests/levels/hall_of_fame_fixture.h"
#include "tests/levels/pop_pack_fixture.h"
#include "tests/levels/ui/windows_fixture.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/opened_urls.h"
#include "tests/support/ui/modal_answers.h"
#include "tests/support/ui/widgets.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

#include <algorithm>

namespace {

using platform::dialogs::Answer;
using testsupport::RowCount;
using testsupport::RowText;
using testsupport::SelectRow;

// The default Prince of Persia fixture pack with statistics, halls of fame and captures: two
// screenshots and a video for the first game, one screenshot for the second.
class StatWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        poptest::WriteCertificateGames(pack);
        WriteScreenshot("p01_first", "prince_000.png", Qt::red);
        WriteScreenshot("p01_first", "prince_001.png", Qt::green);
        WriteScreenshot("p01_first", "prince_002.png", Qt::blue);
        pack.Write("launcher\\capture\\p01_first\\prince_000.avi", "RIFF");
        WriteScreenshot("p06_tourna", "prince_000.png", Qt::yellow);
        pack.Write("launcher\\capture\\p06_tourna\\notes_000.png", "x");
        window = windows.Make().frmStat;
    }

    void WriteScreenshot(const QString& folder, const QString& name, Qt::GlobalColor colour) const
    {
        QImage image(320, 200, QImage::Format_RGB32);
        image.fill(colour);
        pack.Dir().MakeDir("launcher\\capture\\" + folder);
        ASSERT_TRUE(image.save(pack.Native("launcher/capture/" + folder + "/" + name), "PNG"));
    }

    // Shows the window as the main window does: DialogIndex -1 and DialogResult "CANCEL" first.
    void Open(int game_index)
    {
        state::SharedState& st = state::shared();
        st.GameIndex = game_index;
        st.DialogIndex = -1;
        st.DialogResult = "CANCEL";
        window->show();
    }

    QColor Preview(const QLabel* preview) const
    {
        const QImage image = preview->pixmap().toImage();
        return image.isNull() ? QColor() : QColor(image.pixel(10, 10));
    }

    QStringList HallOfFameRow(int row) const
    {
        QStringList cells;
        for (int column = 0; column < 4; ++column)
            cells << RowText(window->lvwHOF, row, column);
        return cells;
    }

    poptest::PopPack pack;
    platform::dialogs::ScriptedDialogsScope dialogs;
    poptest::WindowsOnPack windows;
    levels::TfrmStat* window = nullptr;
};

TEST_F(StatWindow, EveryGameWithItsRunsCapturesAndPlayingTime)
{
    Open(1);
    const QStringList expected[] = {
        {"1", "First Set", "3", "3", "1", "00d 01h 02m 05s"},
        {"2", "Tournament", "12", "1", "0", "00d 00h 00m 00s"},
        {"3", "Arabian Nights", "1", "0", "0", "100d 00h 00m 00s"},
        {"4", "Random Tournament", "0", "0", "0", "00d 00h 00m 59s"},
        {"xx", "Custom Levels", "2", "0", "0", "00d 23h 59m 59s"},
    };
    ASSERT_EQ(RowCount(window->lvwStat), 5);
    for (int row = 0; row < 5; ++row)
    {
        QStringList cells;
        for (int column = 0; column < 6; ++column)
            cells << RowText(window->lvwStat, row, column);
        EXPECT_EQ(cells, expected[row]) << "row " << row;
    }

    // The grid lines run clear of the check box's edges.
    const int box_height = window->lvwStat->style()->pixelMetric(QStyle::PM_IndicatorHeight);
    const int row_height =
        window->lvwStat->visualItemRect(window->lvwStat->topLevelItem(0)).height();
    EXPECT_GE(row_height, std::max(box_height, window->lvwStat->fontMetrics().height()) + 2);

    // The row of the current game is chosen, with its screenshot and hall of fame.
    EXPECT_EQ(testsupport::SelectedRow(window->lvwStat), 1);
    EXPECT_EQ(Preview(window->imgShot1), QColor(Qt::yellow));
    EXPECT_FALSE(Preview(window->imgShot2).isValid());
    ASSERT_EQ(RowCount(window->lvwHOF), 1);
    EXPECT_EQ(HallOfFameRow(0), QStringList({"1", "Jaffar", "29", "10"}));

    SelectRow(window->lvwStat, 0);
    EXPECT_EQ(Preview(window->imgShot1), QColor(Qt::red));
    EXPECT_EQ(Preview(window->imgShot2), QColor(Qt::green));
    ASSERT_EQ(RowCount(window->lvwHOF), 2);
    EXPECT_EQ(HallOfFameRow(0), QStringList({"1", "Prince", "59", "25"}));
    EXPECT_EQ(HallOfFameRow(1), QStringList({"2", "Guard", "1", "1"}));

    // No hall of fame, no captures: both are emptied.
    SelectRow(window->lvwStat, 2);
    EXPECT_EQ(RowCount(window->lvwHOF), 0);
    EXPECT_FALSE(Preview(window->imgShot1).isValid());
    EXPECT_FALSE(Preview(window->imgShot2).isValid());
    window->btnClose->click();
}

// The hall of fame cuts its rows at ";": a champion's ";" shows as "," and the name keeps its
// column.
TEST_F(StatWindow, AChampionsSemicolonStaysInTheNameColumn)
{
    pack.Write("run\\p01_first\\prince.hof",
               poptest::HallOfFameBytes(2, {{"Jaffar; the Vizier", 12, 719}, {"A;B;", 3, 30}}));
    Open(0);
    ASSERT_EQ(RowCount(window->lvwHOF), 2);
    EXPECT_EQ(HallOfFameRow(0), QStringList({"1", "Jaffar, the Vizier", "11", "59"}));
    EXPECT_EQ(HallOfFameRow(1), QStringList({"2", "A,B,", "2", "2"}));
    window->btnClose->click();
}

// The three title bars over what they name, and the hall of fame as a list to read: its columns,
// grid lines both ways, no hand over the rows.
TEST_F(StatWindow, TitleBarsAndTheHallOfFameList)
{
    Open(0);
    const struct
    {
        const TKitPanelFill* bar;
        const char* caption;
        const QWidget* below;
    } bars[] = {
        {window->panGeneral, "General Stat", window->lvwStat},
        {window->panHallOfFame, "Hall of Fame", window->lvwHOF},
        {window->panScreenshots, "Screenshots", window->imgShot1},
    };
    for (const auto& b : bars)
    {
        EXPECT_EQ(b.bar->Caption(), b.caption);
        EXPECT_EQ(b.bar->height(), 17) << b.caption;
        EXPECT_LT(b.bar->geometry().bottom(), b.below->geometry().top()) << b.caption;
        EXPECT_LE(b.bar->geometry().left(), b.below->geometry().left()) << b.caption;
    }
    EXPECT_EQ(testsupport::ColumnTitles(window->lvwHOF),
              QStringList({"No", "Name", "Minutes", "Seconds"}));
    EXPECT_EQ(window->lvwHOF->GridLines(), Kit::glBoth);
    EXPECT_EQ(window->lvwHOF->GridHorzColor(), static_cast<KitColor>(0xFF00001E)); // clMenuBar
    EXPECT_EQ(window->lvwHOF->ListCursor(), Qt::ArrowCursor);
    // Six champions show without scrolling.
    EXPECT_GE(window->lvwHOF->List()->viewport()->height(), 6 * 16);
    window->btnClose->click();
}

// Marks come from "done.dat" (lines naming no row are passed over) and every way out writes them,
// the last row as "xx".
TEST_F(StatWindow, DoneMarksRoundTripOnEveryWayOut)
{
    const struct
    {
        const char* way;
        std::function<void(levels::TfrmStat*)> close;
    } ways[] = {
        {"Cancel", [](levels::TfrmStat* w) { w->btnClose->click(); }},
        {"Esc", [](levels::TfrmStat* w) { QTest::keyClick(w, Qt::Key_Escape); }},
        {"close box", [](levels::TfrmStat* w) { w->close(); }},
        {"Play Now", [](levels::TfrmStat* w) { w->btnRunGame->click(); }},
        {"Select Only", [](levels::TfrmStat* w) { w->btnGoto->click(); }},
    };
    for (const auto& way : ways)
    {
        pack.Write("launcher\\done.dat", "0\r\njunk\r\nxx\r\n9\r\n");
        Open(0);
        EXPECT_EQ(window->DoneMarks(), std::vector<bool>({true, false, false, false, true}));
        window->lvwStat->topLevelItem(2)->setCheckState(0, Qt::Checked);
        window->lvwStat->topLevelItem(0)->setCheckState(0, Qt::Unchecked);
        way.close(window);
        EXPECT_FALSE(window->isVisible()) << way.way;
        EXPECT_EQ(pack.Read("launcher\\done.dat"), "2\r\nxx\r\n") << way.way;
    }
}

// A "done.dat" that cannot be written (here a folder stands in its place) never traps the user:
// every way out shows why and asks; No stays with nothing answered, Yes leaves without saving.
TEST_F(StatWindow, AnUnwritableDoneFileAsksWhetherToCloseWithoutSaving)
{
    pack.Dir().MakeDir("launcher\\done.dat\\kept");
    const QString question = "Cannot write \"" + pack.Native("launcher/done.dat") +
                             "\": " + std::strerror(EISDIR) +
                             ".\r\rClose without saving the done marks?";
    const struct
    {
        const char* way;
        std::function<void(levels::TfrmStat*)> close;
        const char* result;
        int index;
    } ways[] = {
        {"Cancel", [](levels::TfrmStat* w) { w->btnClose->click(); }, "CANCEL", -1},
        {"Esc", [](levels::TfrmStat* w) { QTest::keyClick(w, Qt::Key_Escape); }, "CANCEL", -1},
        {"close box", [](levels::TfrmStat* w) { w->close(); }, "CANCEL", -1},
        {"Play Now", [](levels::TfrmStat* w) { w->btnRunGame->click(); }, "RUN", 2},
        {"Select Only", [](levels::TfrmStat* w) { w->btnGoto->click(); }, "SELECT", 2},
    };
    for (const auto& way : ways)
    {
        Open(0);
        SelectRow(window->lvwStat, 2);
        window->lvwStat->topLevelItem(1)->setCheckState(0, Qt::Checked);
        dialogs->shown.clear();
        dialogs->yes_no_answers = {Answer::No, Answer::Yes};

        way.close(window);
        EXPECT_TRUE(window->isVisible()) << way.way;
        EXPECT_EQ(state::shared().DialogResult, "CANCEL") << way.way;
        EXPECT_EQ(state::shared().DialogIndex, -1) << way.way;

        way.close(window);
        EXPECT_FALSE(window->isVisible()) << way.way;
        EXPECT_EQ(state::shared().DialogResult, way.result) << way.way;
        EXPECT_EQ(state::shared().DialogIndex, way.index) << way.way;
        ASSERT_EQ(dialogs->shown.size(), 2u) << way.way;
        for (const auto& box : dialogs->shown)
        {
            EXPECT_EQ(box.kind, "yesno") << way.way;
            EXPECT_EQ(box.text, question) << way.way;
        }
        EXPECT_TRUE(pack.Dir().Exists("launcher\\done.dat\\kept")) << way.way;
    }
}

TEST_F(StatWindow, AnswersThroughDialogResultAndIndex)
{
    const struct
    {
        const char* action;
        int select; // the row chosen first, -1 for none
        std::function<void(levels::TfrmStat*)> act;
        const char* result;
        int index;
        bool closes;
    } cases[] = {
        {"Play Now", 3, [](levels::TfrmStat* w) { w->btnRunGame->click(); }, "RUN", 3, true},
        {"Play Now, nothing chosen", -1, [](levels::TfrmStat* w) { w->btnRunGame->click(); }, "RUN",
         -1, true},
        {"double click", 4, [](levels::TfrmStat* w) { testsupport::DoubleClickRow(w->lvwStat, 4); },
         "RUN", 4, true},
        {"Enter in the list", 2,
         [](levels::TfrmStat* w) { QTest::keyClick(w->lvwStat, Qt::Key_Return); }, "RUN", 2, true},
        {"Select Only", 2, [](levels::TfrmStat* w) { w->btnGoto->click(); }, "SELECT", 2, true},
        {"Select Only, nothing chosen", -1, [](levels::TfrmStat* w) { w->btnGoto->click(); },
         "CANCEL", -1, false},
        {"Cancel", 3, [](levels::TfrmStat* w) { w->btnClose->click(); }, "CANCEL", -1, true},
    };
    for (const auto& c : cases)
    {
        Open(0);
        SelectRow(window->lvwStat, c.select);
        c.act(window);
        EXPECT_EQ(state::shared().DialogResult, c.result) << c.action;
        EXPECT_EQ(state::shared().DialogIndex, c.index) << c.action;
        EXPECT_EQ(window->isVisible(), !c.closes) << c.action;
        window->hide();
    }
}

// The certificate dialog over the window does not run its activation again: ticks not saved yet
// stay.
TEST_F(StatWindow, TheCertificateDialogOverItKeepsUnsavedTicks)
{
    Open(0);
    window->lvwStat->topLevelItem(3)->setCheckState(0, Qt::Checked);
    SelectRow(window->lvwStat, 4);
    bool shown = false;
    testsupport::OnNextModal<levels::TfrmCerti>([&](levels::TfrmCerti* certi) {
        shown = true;
        certi->btnCancel->click();
    });
    window->btnCerti->click();
    EXPECT_TRUE(shown);
    EXPECT_EQ(window->DoneMarks(), std::vector<bool>({false, false, false, true, false}));
    EXPECT_EQ(testsupport::SelectedRow(window->lvwStat), 4);
    window->btnClose->click();
    EXPECT_EQ(pack.Read("launcher\\done.dat"), "3\r\n");
}

class CertiDialog : public StatWindow
{
protected:
    void SetUp() override
    {
        StatWindow::SetUp();
        certi = windows.Make().frmCerti;
        pack.Dir().MakeDir("out");
        certi->show();
    }

    levels::TfrmCerti* certi = nullptr;
};

TEST_F(CertiDialog, CancellingTheSaveDialogClosesItAndWritesNothing)
{
    certi->btnCerti->click();
    ASSERT_EQ(dialogs->shown.size(), 1u);
    EXPECT_EQ(dialogs->shown[0].kind, "save");
    EXPECT_EQ(dialogs->shown[0].text, pack.Native("noname.pdf")) << "in the current folder";
    EXPECT_FALSE(certi->isVisible());
    EXPECT_FALSE(pack.Exists("launcher\\certi\\certi.txt"));
    EXPECT_EQ(platform::fs::CurrentDir(), pack.Native("launcher"));
}

// An existing file is overwritten only after Yes; No leaves the dialog open and the file as it was.
TEST_F(CertiDialog, AnExistingFileIsOverwrittenOnlyAfterYes)
{
    OpenedUrls opened;
    pack.Write("out\\my.pdf", "mine");
    certi->edtName->setText("  ");
    certi->chkTxt->setChecked(true);
    dialogs->save_answers = {pack.Native("out/my.pdf"), pack.Native("out/my.pdf")};
    dialogs->yes_no_answers = {Answer::No, Answer::Yes};

    certi->btnCerti->click();
    EXPECT_TRUE(certi->isVisible());
    EXPECT_EQ(pack.Read("out\\my.pdf"), "mine");
    ASSERT_EQ(dialogs->shown.size(), 2u);
    EXPECT_EQ(dialogs->shown[1].caption, "Certification");
    EXPECT_EQ(dialogs->shown[1].text, "Are you sure to overwrite my.pdf?");

    // Enter in the name field certifies as the button does.
    QTest::keyClick(certi->edtName, Qt::Key_Return);
    EXPECT_FALSE(certi->isVisible());
    EXPECT_TRUE(pack.Read("out\\my.pdf").startsWith("%PDF-"));
    const QStringList page = platform::ReadTextLines(pack.Native("out/my.txt"));
    ASSERT_GT(page.size(), 12);
    EXPECT_EQ(page[12].trimmed(), "NONAME");
    EXPECT_EQ(opened.urls(), QList<QUrl>({QUrl::fromLocalFile(pack.Native("out/my.pdf"))}));
    EXPECT_EQ(dialogs->Messages(), QStringList());
    EXPECT_EQ(platform::fs::CurrentDir(), pack.Native("launcher"));
}

// A name the certificate's converter has no letters for (as the page prints it: upper-cased when
// asked) is refused before a file is chosen, with the message the certificate itself gives, and
// the dialog stays open for another name; a name the code page holds goes on to the file dialog.
TEST_F(CertiDialog, ANameTheConverterCannotPrintIsRefusedBeforeTheSaveDialog)
{
    struct Case
    {
        const char* name;
        QString typed;
        bool upper_case;
        QString quoted; // as the refusal quotes it; empty: taken
    };
    const Case cases[] = {
        {"greek", QString::fromUtf8("  \u0394\u03B7\u03BC\u03AE\u03C4\u03C1\u03B7\u03C2 "), true,
         QString::fromUtf8("\u0394\u0397\u039C\u0389\u03A4\u03A1\u0397\u03A3")},
        {"czech as typed", QString::fromUtf8("Anton\u00EDn Dvo\u0159\u00E1k"), false,
         QString::fromUtf8("Anton\u00EDn Dvo\u0159\u00E1k")},
        // The micro sign is in the code page; its capital is the Greek Mu, which is not.
        {"micro upper-cased", QString::fromUtf8("\u00B5-Man"), true,
         QString::fromUtf8("\u039C-MAN")},
        {"micro as typed", QString::fromUtf8("\u00B5-Man"), false, {}},
        {"latin", QString::fromUtf8("Zo\u00EB \u0160imek"), true, {}},
    };
    for (const Case& c : cases)
    {
        dialogs->shown.clear();
        certi->show();
        certi->edtName->setText(c.typed);
        certi->chkUpperCase->setChecked(c.upper_case);
        certi->btnCerti->click();
        if (c.quoted.isEmpty())
        {
            ASSERT_EQ(dialogs->shown.size(), 1u) << c.name;
            EXPECT_EQ(dialogs->shown[0].kind, "save") << c.name;
            EXPECT_FALSE(certi->isVisible()) << c.name << ": the file dialog was cancelled";
            continue;
        }
        ASSERT_EQ(dialogs->shown.size(), 1u) << c.name << ": no file dialog after the refusal";
        EXPECT_EQ(dialogs->shown[0].kind, "message") << c.name;
        EXPECT_TRUE(dialogs->shown[0].text.startsWith(
            "\"" + c.quoted + "\" cannot be written into the certificate's text page \"" +
            pack.Native("launcher/certi/certi.txt") + "\""))
            << c.name << ": " << dialogs->shown[0].text.toStdString();
        EXPECT_TRUE(certi->isVisible()) << c.name;
        EXPECT_EQ(certi->edtName->text(), c.typed) << c.name;
        EXPECT_FALSE(pack.Exists("launcher\\certi\\certi.txt")) << c.name;
    }
}

// On a full disk a game never run has no statistics file yet, and making it fails; so may the
// text page. Either way the message names the file and says that no certificate was made, and
// the dialog closes as after any other failure.
TEST_F(CertiDialog, AFileThatCannotBeWrittenSaysNoCertificateWasMade)
{
    const struct
    {
        const char* name;
        const char* removed;   // before the certificate is asked for
        rlim_t largest_file;   // bytes
        const char* unwritten; // named in the message
    } cases[] = {
        {"a game never run", "launcher\\stat\\p07_ara.run", 2, "p07_ara.run"},
        {"the text page", nullptr, 1000, "certi.txt"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        if (c.removed)
            QFile::remove(pack.Native(c.removed));
        dialogs->shown.clear();
        dialogs->save_answers = {pack.Native("out/ada.pdf")};
        certi->show();
        QApplication::setActiveWindow(certi);
        certi->edtName->setFocus();
        {
            const testsupport::FileSizeLimit full_disk(c.largest_file);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        }
        const QStringList told = dialogs->Messages();
        ASSERT_EQ(told.size(), 1);
        EXPECT_TRUE(told[0].startsWith("Cannot write") && told[0].contains(c.unwritten) &&
                    told[0].endsWith("\rNo certificate was made."))
            << told[0].toStdString();
        EXPECT_FALSE(pack.Exists("out\\ada.pdf"));
        EXPECT_FALSE(certi->isVisible());
        EXPECT_EQ(platform::fs::CurrentDir().toStdString(), pack.Native("launcher").toStdString());
        if (c.removed)
            pack.Write(c.removed, "1\r\n");
    }
}

TEST_F(CertiDialog, TheNameAsTypedAndAFailureShown)
{
    certi->edtName->setText("ada");
    certi->chkUpperCase->setChecked(false);
    certi->chkOpenPDF->setChecked(false);
    certi->chkTxt->setChecked(true);
    pack.Write("launcher\\certi\\txt2pdf", "#!/nonexistent/sh\n");
    QFile::setPermissions(pack.Native("launcher/certi/txt2pdf"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    dialogs->save_answers = {pack.Native("out/ada.pdf")};
    certi->btnCerti->click();
    ASSERT_EQ(dialogs->Messages().size(), 1);
    EXPECT_TRUE(dialogs->Messages()[0].startsWith("\"" + pack.Native("launcher/certi/txt2pdf.exe") +
                                                  "\" could not be started: "))
        << dialogs->Messages()[0].toStdString();
    EXPECT_FALSE(pack.Exists("out\\ada.pdf"));
    EXPECT_FALSE(pack.Exists("out\\ada.txt"));

    QFile::remove(pack.Native("launcher/certi/txt2pdf"));
    certi->show();
    dialogs->save_answers = {pack.Native("out/ada.pdf")};
    certi->btnCerti->click();
    const QStringList page = platform::ReadTextLines(pack.Native("out/ada.txt"));
    ASSERT_GT(page.size(), 12);
    EXPECT_EQ(page[12].trimmed(), "ada");
}

} // namespace
