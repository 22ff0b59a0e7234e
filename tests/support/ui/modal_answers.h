#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <type_traits>

class QDialog;

namespace testsupport {

// Runs action on the next modal window once it is shown; with a name, on the next modal window
// of that object name. The event loop is polled, so call it before the code that opens the
// window (which runs its own loop). The test fails when no such window comes up.
void OnNextModalWidget(std::function<void(QWidget*)> action, const QString& object_name = {});

// The same, for a window of class Window: the test fails when the window is of another class.
// Give the class when it is not QWidget: OnNextModal<TfrmAmiga>([](TfrmAmiga* dialog) { ... }).
template <class Window = QWidget>
void OnNextModal(std::function<void(std::type_identity_t<Window>*)> action,
                 const QString& object_name = {})
{
    OnNextModalWidget(
        [action = std::move(action)](QWidget* modal) {
            auto* window = qobject_cast<Window*>(modal);
            ASSERT_NE(window, nullptr)
                << "the modal window is a " << modal->metaObject()->className();
            action(window);
        },
        object_name);
}

// Answers the modal dialogs that come up while it lives, in order. A dialog for which no answer
// is left is closed, so a test never hangs on an unexpected window.
class ModalAnswers
{
public:
    ModalAnswers();
    void Add(std::function<void(QDialog*)> answer) { m_answers.push_back(std::move(answer)); }
    QStringList shown; // object names of the dialogs, in order

private:
    void Poll();

    QTimer m_timer;
    QPointer<QWidget> m_last;
    std::deque<std::function<void(QDialog*)>> m_answers;
};

} // namespace testsupport
