#include "platform/ui/dialogs.h"

#include "platform/text.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QInputDialog>
#include <QMessageBox>
#include <QScreen>
#include <QStyle>

#include <cstdio>

namespace platform::dialogs {

namespace {

// Design texts break lines with CR; Qt breaks them with LF.
QString LineBreaks(QString text)
{
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(u'\r', u'\n');
    return text;
}

// A file-dialog filter as the design writes it ("Pictures|*.png;*.jpg|All|*.*") in Qt's form
// ("Pictures (*.png *.jpg);;All (*)"); a filter without "|" is taken as Qt's form already.
QString QtFilter(const QString& filter)
{
    if (!filter.contains(u'|'))
        return filter;
    const QStringList parts = filter.split(u'|');
    QStringList entries;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
    {
        QStringList patterns = parts[i + 1].split(u';', Qt::SkipEmptyParts);
        for (QString& pattern : patterns)
        {
            pattern = pattern.trimmed();
            if (pattern == QLatin1String("*.*"))
                pattern = QStringLiteral("*");
        }
        // A description that shows its patterns already ("PDF Format (*.pdf)") keeps its form.
        const QString shown = QStringLiteral("(%1)").arg(patterns.join(u' '));
        entries.append(parts[i].endsWith(shown) ? parts[i]
                                                : QStringLiteral("%1 %2").arg(parts[i], shown));
    }
    return entries.join(QLatin1String(";;"));
}

QWidget* Parent()
{
    return QApplication::activeWindow();
}

// Qt sizes a box for its text and leaves its caption only a little room, while the window manager
// draws the caption in a bold title font beside an icon and three buttons: a short text cut the
// pack title ("PC VEZE...emo 1.0"). A spacer as wide as the whole caption needs goes into the
// box's layout (or the one put there before is sized again), so Qt's own sizing (at every show and
// layout change) and centring include it. Qt builds a message box's layout anew when the box
// changes its parts: the spacer goes with it.
void FitCaption(QWidget* window, QSpacerItem*& spacer)
{
    QLayout* layout = window->layout();
    if (!layout)
        return;
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    font.setBold(true);
    // Room for the frame's icon, its three buttons and the margins around the caption.
    const int frame = 6 * window->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window);
    int wanted = QFontMetrics(font).horizontalAdvance(window->windowTitle()) + frame;
    if (const QScreen* shown_on = window->screen())
        wanted = qMin(wanted, shown_on->availableGeometry().width() * 9 / 10);
    const QMargins margins = layout->contentsMargins();
    const int spacer_width = qMax(0, wanted - margins.left() - margins.right());
    if (spacer && layout->indexOf(spacer) >= 0)
    {
        spacer->changeSize(spacer_width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed);
        layout->invalidate();
        return;
    }
    spacer = new QSpacerItem(spacer_width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed);
    if (auto* grid = qobject_cast<QGridLayout*>(layout))
        grid->addItem(spacer, grid->rowCount(), 0, 1, grid->columnCount());
    else
        layout->addItem(spacer);
}

// More text than any box shows on a screen; laying out a megabyte would take seconds.
constexpr qsizetype kBoxTextLength = 5000;

// A message box as wide as its caption needs, and never taller than its screen: a box grows with
// its text, and one taller than the screen has its buttons out of reach. A text that does not fit
// is cut (and marked so) until the box fits.
class CaptionFittingBox : public QMessageBox
{
public:
    CaptionFittingBox(Icon icon, const QString& caption, const QString& text,
                      StandardButtons buttons, QWidget* parent)
        : QMessageBox(icon, caption, ExcerptForMessage(text, kBoxTextLength), buttons, parent),
          m_text(text)
    {
        setTextFormat(Qt::PlainText);
    }

protected:
    void showEvent(QShowEvent* event) override
    {
        FitCaption(this, m_spacer);
        QMessageBox::showEvent(event); // sizes the box for its text
        FitScreen();
    }

private:
    void FitScreen()
    {
        const QScreen* shown_on = screen();
        if (!shown_on)
            return;
        const int room = shown_on->availableGeometry().height() * 9 / 10;
        qsizetype length = qMin(m_text.size(), kBoxTextLength);
        // The box sizes itself again with every new text while it is shown.
        while (height() > room && length > kExcerptLength)
        {
            length = length * 3 / 4;
            setText(ExcerptForMessage(m_text, length));
        }
    }

    QString m_text;
    QSpacerItem* m_spacer = nullptr; // owned by the layout
};

// The real boxes: Qt's message, input and file dialogs, always plain text.
class QtDialogs : public Dialogs
{
public:
    void ShowMessage(const QString& text) override
    {
        ShowCaptionedMessage(ApplicationTitle(), text);
    }

    void ShowCaptionedMessage(const QString& caption, const QString& text) override
    {
        CaptionFittingBox box(QMessageBox::NoIcon, caption, LineBreaks(text), QMessageBox::Ok,
                              Parent());
        box.exec();
    }

    Answer AskYesNo(const QString& caption, const QString& text) override
    {
        CaptionFittingBox box(QMessageBox::Question, LineBreaks(caption), LineBreaks(text),
                              QMessageBox::Yes | QMessageBox::No, Parent());
        return box.exec() == QMessageBox::Yes ? Answer::Yes : Answer::No;
    }

    std::optional<QString> InputBox(const QString& caption, const QString& prompt,
                                    const QString& initial) override
    {
        QInputDialog dialog(Parent());
        dialog.setWindowTitle(LineBreaks(caption));
        dialog.setLabelText(LineBreaks(prompt));
        dialog.setTextValue(initial);
        dialog.setInputMode(QInputDialog::TextInput);
        // The input box makes its layout when it is first measured; its edit takes the room.
        dialog.sizeHint();
        QSpacerItem* spacer = nullptr;
        FitCaption(&dialog, spacer);
        if (dialog.exec() != QDialog::Accepted)
            return std::nullopt;
        return dialog.textValue();
    }

    std::optional<QString> OpenFileName(const QString& caption, const QString& dir,
                                        const QString& filter) override
    {
        const QString chosen =
            QFileDialog::getOpenFileName(Parent(), caption, dir, QtFilter(filter));
        if (chosen.isEmpty())
            return std::nullopt;
        return QDir::toNativeSeparators(chosen);
    }

    std::optional<QString> SaveFileName(const QString& caption, const QString& dir,
                                        const QString& filter,
                                        const QString& default_suffix) override
    {
        QFileDialog dialog(Parent(), caption, dir, QtFilter(filter));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
        dialog.setDefaultSuffix(default_suffix);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return std::nullopt;
        return QDir::toNativeSeparators(dialog.selectedFiles().first());
    }
};

// The boxes of a program run without anyone to answer them (QUORVID_DIALOGS=stderr): each box is
// written to stderr as one line, "<kind>: <caption>: <text>" with line breaks as "\n", and
// answered at once: OK, No, cancelled.
class StderrDialogs : public Dialogs
{
public:
    void ShowMessage(const QString& text) override
    {
        ShowCaptionedMessage(ApplicationTitle(), text);
    }

    void ShowCaptionedMessage(const QString& caption, const QString& text) override
    {
        Write("message", caption, text);
    }

    Answer AskYesNo(const QString& caption, const QString& text) override
    {
        Write("yesno", caption, text);
        return Answer::No;
    }

    std::optional<QString> InputBox(const QString& caption, const QString& prompt,
                                    const QString&) override
    {
        Write("input", caption, prompt);
        return std::nullopt;
    }

    std::optional<QString> OpenFileName(const QString& caption, const QString& dir,
                                        const QString&) override
    {
        Write("open", caption, dir);
        return std::nullopt;
    }

    std::optional<QString> SaveFileName(const QString& caption, const QString& dir, const QString&,
                                        const QString&) override
    {
        Write("save", caption, dir);
        return std::nullopt;
    }

private:
    static void Write(const char* kind, const QString& caption, const QString& text)
    {
        const QString shown = LineBreaks(text).replace(u'\n', QLatin1String("\\n"));
        const QString line = QString("%1: %2: %3\n").arg(QLatin1String(kind), caption, shown);
        std::fputs(line.toLocal8Bit().constData(), stderr);
        std::fflush(stderr);
    }
};

// The dialogs when no test installed others: the real boxes, or the stderr ones.
Dialogs& Default()
{
    static QtDialogs s_real;
    static StderrDialogs s_stderr;
    static const bool s_to_stderr = qEnvironmentVariable("QUORVID_DIALOGS") == "stderr";
    if (s_to_stderr)
        return s_stderr;
    return s_real;
}

std::unique_ptr<Dialogs>& Installed()
{
    static std::unique_ptr<Dialogs> s_installed;
    return s_installed;
}

// The next scripted answer; the caller has checked that one is queued.
template <typename Item> Item TakeFirst(std::deque<Item>& answers)
{
    Item answer = answers.front();
    answers.pop_front();
    return answer;
}

} // namespace

Dialogs& Current()
{
    if (Installed())
        return *Installed();
    return Default();
}

void Install(std::unique_ptr<Dialogs> dialogs)
{
    Installed() = std::move(dialogs);
}

void ShowMessage(const QString& text)
{
    Current().ShowMessage(text);
}

void ShowCaptionedMessage(const QString& caption, const QString& text)
{
    Current().ShowCaptionedMessage(caption, text);
}

Answer AskYesNo(const QString& caption, const QString& text)
{
    return Current().AskYesNo(caption, text);
}

std::optional<QString> InputBox(const QString& caption, const QString& prompt,
                                const QString& initial)
{
    return Current().InputBox(caption, prompt, initial);
}

std::optional<QString> OpenFileName(const QString& caption, const QString& dir,
                                    const QString& filter)
{
    return Current().OpenFileName(caption, dir, filter);
}

std::optional<QString> SaveFileName(const QString& caption, const QString& dir,
                                    const QString& filter, const QString& default_suffix)
{
    return Current().SaveFileName(caption, dir, filter, default_suffix);
}

QString& ApplicationTitle()
{
    static QString s_title;
    return s_title;
}

void ScriptedDialogs::ShowMessage(const QString& text)
{
    ShowCaptionedMessage(ApplicationTitle(), text);
}

// A captioned notice is recorded as a "message" like a plain one: only its caption differs.
void ScriptedDialogs::ShowCaptionedMessage(const QString& caption, const QString& text)
{
    Record(QStringLiteral("message"), caption, text);
}

Answer ScriptedDialogs::AskYesNo(const QString& caption, const QString& text)
{
    Record(QStringLiteral("yesno"), caption, text);
    if (yes_no_answers.empty())
        return Answer::No;
    return TakeFirst(yes_no_answers);
}

std::optional<QString> ScriptedDialogs::InputBox(const QString& caption, const QString& prompt,
                                                 const QString& initial)
{
    Q_UNUSED(initial);
    Record(QStringLiteral("input"), caption, prompt);
    if (input_answers.empty())
        return std::nullopt;
    return TakeFirst(input_answers);
}

std::optional<QString> ScriptedDialogs::OpenFileName(const QString& caption, const QString& dir,
                                                     const QString& filter)
{
    Q_UNUSED(filter);
    Record(QStringLiteral("open"), caption, dir);
    if (open_answers.empty())
        return std::nullopt;
    return TakeFirst(open_answers);
}

std::optional<QString> ScriptedDialogs::SaveFileName(const QString& caption, const QString& dir,
                                                     const QString& filter,
                                                     const QString& default_suffix)
{
    Q_UNUSED(filter);
    Q_UNUSED(default_suffix);
    Record(QStringLiteral("save"), caption, dir);
    if (save_answers.empty())
        return std::nullopt;
    return TakeFirst(save_answers);
}

void ScriptedDialogs::Record(const QString& kind, const QString& caption, const QString& text)
{
    shown.push_back({kind, caption, text});
    if (while_shown)
        while_shown(Shown(shown.back())); // a copy: the hook may show another box
}

QStringList ScriptedDialogs::Messages() const
{
    QStringList texts;
    for (const Shown& box : shown)
    {
        if (box.kind == QLatin1String("message"))
            texts.append(box.text);
    }
    return texts;
}

ScriptedDialogsScope::ScriptedDialogsScope()
{
    auto dialogs = std::make_unique<ScriptedDialogs>();
    m_dialogs = dialogs.get();
    Install(std::move(dialogs));
}

ScriptedDialogsScope::~ScriptedDialogsScope()
{
    Install(nullptr);
}

} // namespace platform::dialogs
