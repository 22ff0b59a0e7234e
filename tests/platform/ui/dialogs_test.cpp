/*
 * Tests the dialog layer in two modes. While a ScriptedDialogsScope is alive, each call is
 * recorded in script->shown and answered from a queue for its kind, and Guarded shows a caught
 * exception's text through the same recorder. Without a scope, real Qt boxes open, and OnNextModal
 * hands each one to a callback that inspects and closes it. The Qt tests check line-break
 * conversion, plain-text format, a width that fits the caption, staying on the screen with cut
 * text marked " ...", and the file-dialog setup. ApplicationTitle is shared state, so each test
 * that sets it clears it again at the end.
 */
#include "tests/platform/qt_printers.h"

#include "platform/ui/dialogs.h"
#include "platform/ui/guard.h"
#include "tests/support/temp_dir.h"
#include "tests/support/ui/modal_answers.h"

#include <QApplication>
#include <QFileDialog>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>

namespace dialogs = platform::dialogs;
using testsupport::OnNextModal;

TEST(ScriptedDialogs, RecordsBoxesAndAnswersFromQueues)
{
    // The scope makes the scripted implementation Current() until it is destroyed. Each queue is
    // consumed from the front.
    dialogs::ScriptedDialogsScope script;
    dialogs::ApplicationTitle() = "Demo Pack";
    script->yes_no_answers = {dialogs::Answer::Yes};
    // A queued std::nullopt stands for a cancelled input box.
    script->input_answers = {QString("typed"), std::nullopt};
    script->open_answers = {QString("/tmp/x.png")};
    script->save_answers = {QString("/tmp/y.pdf")};

    dialogs::ShowMessage("INI Not Found.");
    EXPECT_EQ(dialogs::AskYesNo("Demo Pack", "Overwrite?\rSure?"), dialogs::Answer::Yes);
    // The yes/no queue is empty after the first call, so the scripted answer falls back to No.
    EXPECT_EQ(dialogs::AskYesNo("Demo Pack", "Again?"), dialogs::Answer::No) << "unqueued: No";
    EXPECT_EQ(dialogs::InputBox("Name", "Your name:", "x"), QString("typed"));
    EXPECT_EQ(dialogs::InputBox("Name", "Your name:", "x"), std::nullopt);
    EXPECT_EQ(dialogs::InputBox("Name", "Your name:", "x"), std::nullopt) << "unqueued: cancel";
    EXPECT_EQ(dialogs::OpenFileName("Open", "/tmp", "Pictures|*.png"), QString("/tmp/x.png"));
    EXPECT_EQ(dialogs::OpenFileName("Open", "/tmp", "Pictures|*.png"), std::nullopt);
    EXPECT_EQ(dialogs::SaveFileName("Save", "/tmp/n.pdf", "PDF|*.pdf", "pdf"),
              QString("/tmp/y.pdf"));
    EXPECT_EQ(dialogs::SaveFileName("Save", "/tmp/n.pdf", "PDF|*.pdf", "pdf"), std::nullopt);
    dialogs::ShowMessage("Done.");

    EXPECT_EQ(script->Messages(), (QStringList{"INI Not Found.", "Done."}));
    // Every call is recorded, answered or not: 0 is the first message, 1–2 the questions, 3–5 the
    // inputs, 6–7 the opens, 8–9 the saves and 10 the last message.
    ASSERT_EQ(script->shown.size(), 11u);
    // A plain message takes its caption from ApplicationTitle.
    EXPECT_EQ(script->shown[0].caption, "Demo Pack");
    EXPECT_EQ(script->shown[1].kind, "yesno");
    EXPECT_EQ(script->shown[1].text, "Overwrite?\rSure?");
    EXPECT_EQ(script->shown[3].kind, "input");
    EXPECT_EQ(script->shown[3].text, "Your name:");
    EXPECT_EQ(script->shown[6].kind, "open");
    EXPECT_EQ(script->shown[8].kind, "save");
    // For a save call the recorded text is the proposed path, not the caption.
    EXPECT_EQ(script->shown[8].text, "/tmp/n.pdf");
    // ApplicationTitle returns a reference to shared state; clearing it keeps later tests from
    // inheriting "Demo Pack".
    dialogs::ApplicationTitle().clear();
}

TEST(ScriptedDialogs, TheScopeEndsTheScript)
{
    {
        dialogs::ScriptedDialogsScope script;
        EXPECT_EQ(&dialogs::Current(), &*script);
    }
    // Once the scope has ended, Current() is no longer the scripted object.
    EXPECT_EQ(dynamic_cast<dialogs::ScriptedDialogs*>(&dialogs::Current()), nullptr);
}

TEST(ScriptedDialogs, RecordsTheCaptionOfACaptionedNotice)
{
    dialogs::ScriptedDialogsScope script;
    dialogs::ApplicationTitle() = "Demo Pack";
    dialogs::ShowCaptionedMessage("Check new version", "Failed.\rTry later.");
    EXPECT_EQ(script->Messages(), QStringList{"Failed.\rTry later."});
    ASSERT_EQ(script->shown.size(), 1u);
    EXPECT_EQ(script->shown[0].kind, "message");
    EXPECT_EQ(script->shown[0].caption, "Check new version");
    // A captioned message records its own caption but leaves ApplicationTitle as it was.
    EXPECT_EQ(dialogs::ApplicationTitle(), "Demo Pack");
    dialogs::ApplicationTitle().clear();
}

TEST(Guarded, ShowsTheRunTimeErrorAndSkipsTheRest)
{
    dialogs::ScriptedDialogsScope script;
    bool rest_ran = false;
    // The throw leaves the lambda before rest_ran is set, and Guarded reports the failure by
    // returning false.
    EXPECT_FALSE(platform::Guarded([&] {
        throw platform::EInOutError("File not found: \"x.ini\".");
        rest_ran = true;
    }));
    EXPECT_FALSE(rest_ran);
    EXPECT_FALSE(platform::Guarded(
        [] { throw platform::EConvertError("'x' is not a valid integer value"); }));
    // Any other exception stops at the guard too instead of crossing the event loop.
    EXPECT_FALSE(platform::Guarded([] { throw std::out_of_range("index out of range"); }));
    // A callable that returns normally gives true and shows nothing, so Messages holds only the
    // three exception texts.
    EXPECT_TRUE(platform::Guarded([] {}));
    EXPECT_EQ(script->Messages(),
              (QStringList{"File not found: \"x.ini\".", "'x' is not a valid integer value",
                           "index out of range"}));
}

TEST(QtDialogs, MessagesArePlainTextWithLineBreaks)
{
    // This test needs the real Qt boxes, so no scripted scope may still be installed here.
    ASSERT_EQ(dynamic_cast<dialogs::ScriptedDialogs*>(&dialogs::Current()), nullptr);
    dialogs::ApplicationTitle() = "Caption";
    QString text;
    QString title;
    // Starting from RichText makes the check below prove that the box switched to PlainText.
    Qt::TextFormat format = Qt::RichText;
    // The callback must be registered before the call that opens the box, because that call blocks
    // until the box is closed.
    OnNextModal([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        text = box->text();
        title = box->windowTitle();
        format = box->textFormat();
        box->button(QMessageBox::Ok)->click();
    });
    dialogs::ShowMessage("<b>New version</b>\rline two\r\nline three");
    // Both "\r" and "\r\n" become a single "\n", and "<b>" stays literal because the box shows
    // plain text.
    EXPECT_EQ(text, "<b>New version</b>\nline two\nline three");
    EXPECT_EQ(title, "Caption");
    EXPECT_EQ(format, Qt::PlainText);
    dialogs::ApplicationTitle().clear();

    OnNextModal([](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->windowTitle(), "Question caption");
        EXPECT_NE(box->button(QMessageBox::No), nullptr);
        box->button(QMessageBox::Yes)->click();
    });
    EXPECT_EQ(dialogs::AskYesNo("Question caption", "Sure?"), dialogs::Answer::Yes);
    OnNextModal([](QWidget* modal) {
        qobject_cast<QMessageBox*>(modal)->button(QMessageBox::No)->click();
    });
    EXPECT_EQ(dialogs::AskYesNo("Question caption", "Sure?"), dialogs::Answer::No);
}

// A short text must not cut the caption (the pack title): window managers draw it in a bold title
// font beside an icon and three buttons. A caption wider than the screen keeps the box on it. The
// message, question and input boxes alike.
TEST(QtDialogs, BoxesAreWideEnoughForTheirCaption)
{
    // The caption is measured in the bold title-bar font, as the title bar draws it.
    QFont title_font = QApplication::font("QMdiSubWindowTitleBar");
    title_font.setBold(true);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    struct Shown
    {
        QRect frame;
        int title_bar = 0;
    };
    // Builds a callback that stores the box's geometry and title-bar height in the given Shown,
    // then closes it with No when there are several buttons (a question) and with Ok otherwise.
    const auto shown_box = [](Shown& shown) {
        return [&shown](QWidget* modal) {
            shown.frame = modal->geometry();
            shown.title_bar =
                modal->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, modal);
            auto* box = qobject_cast<QMessageBox*>(modal);
            ASSERT_NE(box, nullptr);
            box->button(box->buttons().size() > 1 ? QMessageBox::No : QMessageBox::Ok)->click();
        };
    };
    // A short caption and a longer one, each tried on a message box, a question box and an input
    // box.
    for (const QString& caption :
         {QString("PC VEZE-Zelvatine Demo 1.0"), QString("PC VEZE-Zelvatine PoP1-Edition 2.5.1")})
    {
        const int caption_width = QFontMetrics(title_font).horizontalAdvance(caption);
        Shown message;
        OnNextModal(shown_box(message));
        dialogs::ApplicationTitle() = caption;
        dialogs::ShowMessage("DOSBox NOT installed.");
        Shown question;
        OnNextModal(shown_box(question));
        EXPECT_EQ(dialogs::AskYesNo(caption, "Sure?"), dialogs::Answer::No);
        Shown input;
        OnNextModal([&input](QWidget* modal) {
            input.frame = modal->geometry();
            input.title_bar =
                modal->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, modal);
            ASSERT_NE(qobject_cast<QInputDialog*>(modal), nullptr);
            qobject_cast<QDialog*>(modal)->reject();
        });
        EXPECT_EQ(dialogs::InputBox(caption, "Enter new album name.", "new.album"), std::nullopt);
        for (const Shown& box : {message, question, input})
        {
            // The frame must leave room for the caption plus four title-bar heights, for the icon
            // and three buttons. For example, a 200 px caption with a 20 px title bar needs at
            // least 280 px.
            EXPECT_GE(box.frame.width(), caption_width + 4 * box.title_bar)
                << caption.toStdString();
            // Still centred where Qt put it.
            EXPECT_LE(std::abs(box.frame.center().x() - screen.center().x()), 2)
                << caption.toStdString();
        }
    }

    Shown wide;
    OnNextModal(shown_box(wide));
    // 400 'W' characters make a caption wider than the screen; the box must then be capped at the
    // screen width.
    dialogs::ApplicationTitle() = QString(400, u'W');
    dialogs::ShowMessage("Short.");
    EXPECT_LE(wide.frame.width(), screen.width());
    dialogs::ApplicationTitle().clear();
}

// A box grows with its text; whatever text comes (a megabyte of words, thousands of lines), the
// box stays within the screen with its buttons, and what it leaves out is marked. A text that
// fits is shown whole.
TEST(QtDialogs, BoxesStayOnTheScreenWhateverTheirText)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // 8 characters repeated 131072 times gives 1,048,576 characters.
    const QString words = QString("damaged ").repeated(1 << 17);
    QStringList many_lines;
    for (int i = 0; i < 3000; ++i)
        many_lines << "Line " + QString::number(i);
    const QString fits = "Line 2 of \"launcher_p.dat\" must hold a number, not \"x\".\rThe "
                         "damaged file was kept aside.";
    struct Case
    {
        const char* name;
        QString text;
        bool cut;
    };
    // cut tells whether the shown text must come out truncated.
    const Case cases[] = {
        {"a megabyte of words", "Line 2 must hold a number, not \"" + words + "\".", true},
        {"thousands of lines", many_lines.join(u'\r'), true},
        {"a text that fits", fits, false},
    };
    for (const Case& c : cases)
    {
        // Each text is tried in a message box, closed with Ok, and in a question box, closed with
        // No.
        for (const bool question : {false, true})
        {
            QRect box_rect;
            QRect button_rect;
            QString shown;
            OnNextModal([&](QWidget* modal) {
                auto* box = qobject_cast<QMessageBox*>(modal);
                ASSERT_NE(box, nullptr);
                box_rect = box->geometry();
                QAbstractButton* button = box->buttons().first();
                // The button's top-left corner is mapped into box coordinates, so it can be
                // compared with a rectangle at the origin that has the box's size.
                button_rect = QRect(button->mapTo(box, QPoint(0, 0)), button->size());
                shown = box->text();
                box->button(question ? QMessageBox::No : QMessageBox::Ok)->click();
            });
            if (question)
                dialogs::AskYesNo("Caption", c.text);
            else
                dialogs::ShowMessage(c.text);
            // The whole frame must lie inside the screen's available geometry.
            EXPECT_TRUE(screen.contains(box_rect)) << c.name << " " << question;
            EXPECT_TRUE(QRect(QPoint(0, 0), box_rect.size()).contains(button_rect))
                << c.name << " " << question;
            if (c.cut)
            {
                EXPECT_TRUE(shown.endsWith(" ...")) << c.name << " " << question;
                // chopped(4) drops the " ..." marker; what remains must be a prefix of the input
                // after "\r" becomes "\n".
                EXPECT_TRUE(QString(c.text).replace(u'\r', u'\n').startsWith(shown.chopped(4)))
                    << c.name << " " << question;
            }
            else
                EXPECT_EQ(shown, QString(c.text).replace(u'\r', u'\n')) << c.name;
        }
    }
}

TEST(QtDialogs, InputBoxGivesTheTextOrNothing)
{
    OnNextModal([](QWidget* modal) {
        auto* input = qobject_cast<QInputDialog*>(modal);
        ASSERT_NE(input, nullptr);
        // The label gets the same "\r" to "\n" conversion as message text.
        EXPECT_EQ(input->labelText(), "Name\nplease");
        EXPECT_EQ(input->textValue(), "initial");
        input->setTextValue("changed");
        input->accept();
    });
    // Accepting returns the edited value, not the initial one.
    EXPECT_EQ(dialogs::InputBox("Caption", "Name\rplease", "initial"), QString("changed"));
    OnNextModal([](QWidget* modal) { qobject_cast<QDialog*>(modal)->reject(); });
    // Rejecting the dialog gives std::nullopt.
    EXPECT_EQ(dialogs::InputBox("Caption", "Name", "initial"), std::nullopt);
}

// The save dialog proposes the file name the folder ends in, adds the default suffix to a name
// typed without one, and leaves the question about an existing file to its caller.
TEST(QtDialogs, SaveDialogGivesThePathWithItsSuffix)
{
    testsupport::TempDir dir;
    // taken.pdf already exists, so accepting it shows whether an overwrite question would appear.
    dir.Write("taken.pdf", "x");
    OnNextModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
        EXPECT_EQ(dialog->defaultSuffix(), "pdf");
        EXPECT_TRUE(dialog->testOption(QFileDialog::DontConfirmOverwrite));
        // Of the "description|pattern" filter argument, only the description part becomes the
        // dialog's name filter.
        EXPECT_EQ(dialog->nameFilters(), QStringList({"PDF Format (*.pdf)"}));
        // The file name at the end of the folder argument is preselected.
        EXPECT_EQ(dialog->selectedFiles(), QStringList({dir.Native("noname.pdf")}));
        // "taken" is typed without a suffix; the default suffix turns it into taken.pdf.
        dialog->selectFile("taken");
        static_cast<QDialog*>(dialog)->accept(); // as the Save button does
    });
    EXPECT_EQ(
        dialogs::SaveFileName("Save", dir.Native("noname.pdf"), "PDF Format (*.pdf)|*.pdf", "pdf"),
        dir.Native("taken.pdf"));
    OnNextModal([](QWidget* modal) { qobject_cast<QDialog*>(modal)->reject(); });
    // A bare folder with an empty filter still opens the dialog; rejecting it gives std::nullopt.
    EXPECT_EQ(dialogs::SaveFileName("Save", dir.Path(), "", "pdf"), std::nullopt);
}
