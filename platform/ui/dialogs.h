#pragma once

#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QWidget;

// Message, Yes/No and input boxes, and the file dialog, behind one interface so tests can answer
// them by script. Texts are plain text, never rich text; a CR in a design text is a line break.
namespace platform::dialogs {

enum class Answer
{
    Ok,
    Yes,
    No,
    Cancel
};

class Dialogs
{
public:
    virtual ~Dialogs() = default;
    // A plain notice with an OK button (the design's ShowMessage).
    virtual void ShowMessage(const QString& text) = 0;
    // The same notice captioned with caption instead of ApplicationTitle().
    virtual void ShowCaptionedMessage(const QString& caption, const QString& text) = 0;
    // A Yes/No question captioned with caption; Yes or No.
    virtual Answer AskYesNo(const QString& caption, const QString& text) = 0;
    // An input box; nullopt when cancelled.
    virtual std::optional<QString> InputBox(const QString& caption, const QString& prompt,
                                            const QString& initial) = 0;
    // A file-open dialog; nullopt when cancelled.
    virtual std::optional<QString> OpenFileName(const QString& caption, const QString& dir,
                                                const QString& filter) = 0;
    // A file-save dialog that adds default_suffix to a name typed without one and does not ask
    // about an existing file (the callers ask themselves); nullopt when cancelled. dir may end in
    // a file name, which the dialog proposes.
    virtual std::optional<QString> SaveFileName(const QString& caption, const QString& dir,
                                                const QString& filter,
                                                const QString& default_suffix) = 0;
};

// The dialogs in use: the real Qt boxes unless a test installed others. With the environment
// variable QUORVID_DIALOGS=stderr (a program started by a test, or run without anyone at the
// screen) every box is written to stderr instead, one line "<kind>: <caption>: <text>", and
// answered at once: OK, No, cancelled.
Dialogs& Current();
// Installs dialogs (tests); nullptr goes back to the real Qt boxes.
void Install(std::unique_ptr<Dialogs> dialogs);

// Shortcuts through Current().
void ShowMessage(const QString& text);
void ShowCaptionedMessage(const QString& caption, const QString& text);
Answer AskYesNo(const QString& caption, const QString& text);
std::optional<QString> InputBox(const QString& caption, const QString& prompt,
                                const QString& initial);
std::optional<QString> OpenFileName(const QString& caption, const QString& dir,
                                    const QString& filter);
std::optional<QString> SaveFileName(const QString& caption, const QString& dir,
                                    const QString& filter, const QString& default_suffix);

// The caption of Yes/No boxes: the application title (the pack title once it is read). We keep
// our own global instead of QGuiApplication::applicationDisplayName, which Qt would append to
// every window title.
QString& ApplicationTitle();

// A scripted answerer for tests: records every box shown and answers from queues. An unqueued
// Yes/No answers No, an unqueued input box is cancelled.
class ScriptedDialogs : public Dialogs
{
public:
    struct Shown
    {
        QString kind;    // "message", "yesno", "input", "open", "save"
        QString caption; // a plain message's caption is ApplicationTitle() at the time
        QString text;    // as the code passed it (a CR stays a CR); the prompt of an input box,
                         // the folder of a file dialog
    };

    void ShowMessage(const QString& text) override;
    void ShowCaptionedMessage(const QString& caption, const QString& text) override;
    Answer AskYesNo(const QString& caption, const QString& text) override;
    std::optional<QString> InputBox(const QString& caption, const QString& prompt,
                                    const QString& initial) override;
    std::optional<QString> OpenFileName(const QString& caption, const QString& dir,
                                        const QString& filter) override;
    std::optional<QString> SaveFileName(const QString& caption, const QString& dir,
                                        const QString& filter,
                                        const QString& default_suffix) override;

    std::deque<Answer> yes_no_answers;
    std::deque<std::optional<QString>> input_answers;
    std::deque<std::optional<QString>> open_answers;
    std::deque<std::optional<QString>> save_answers;
    std::vector<Shown> shown;
    // Runs while each box is up, before it is answered, as the event loop of a real box would:
    // a test looks at the window behind the box, or lets another window come and go meanwhile.
    std::function<void(const Shown&)> while_shown;

    QStringList Messages() const; // texts of the notices, captioned or not, in order

private:
    void Record(const QString& kind, const QString& caption, const QString& text);
};

// Installs a ScriptedDialogs for the lifetime of the guard and gives access to it.
class ScriptedDialogsScope
{
public:
    ScriptedDialogsScope();
    ~ScriptedDialogsScope();
    ScriptedDialogs& operator*() { return *m_dialogs; }
    ScriptedDialogs* operator->() { return m_dialogs; }

private:
    ScriptedDialogs* m_dialogs;
};

} // namespace platform::dialogs
