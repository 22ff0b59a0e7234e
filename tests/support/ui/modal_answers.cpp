/*
 * Finds the visible active modal widget by polling with timers, because the code that opens a
 * modal blocks in its own loop. OnNextModalWidget re-arms a 10 ms single shot and runs one action.
 * ModalAnswers polls every 10 ms while it lives and gives each newly seen dialog the next queued
 * answer or closes it.
 */
#include "tests/support/ui/modal_answers.h"

#include <QApplication>
#include <QDialog>

#include <memory>

namespace testsupport {

namespace {

// The modal window that is up, when there is one and it has the object name (any, when empty).
QWidget* ShownModal(const QString& object_name)
{
    QWidget* modal = QApplication::activeModalWidget();
    if (modal && modal->isVisible() &&
        (object_name.isEmpty() || modal->objectName() == object_name))
        return modal;
    return nullptr;
}

void PollForModal(const std::shared_ptr<std::function<void(QWidget*)>>& action,
                  const QString& object_name, int tries)
{
    QTimer::singleShot(10, [action, object_name, tries] {
        if (QWidget* modal = ShownModal(object_name))
        {
            (*action)(modal);
            return;
        }
        if (tries > 0)
            PollForModal(action, object_name, tries - 1);
        else
            ADD_FAILURE() << "no modal window came up " << object_name.toStdString();
    });
}

} // namespace

void OnNextModalWidget(std::function<void(QWidget*)> action, const QString& object_name)
{
    // The action is shared, so each re-armed timer copies a pointer rather than the function. 1000
    // retries at 10 ms give about ten seconds before the failure.
    PollForModal(std::make_shared<std::function<void(QWidget*)>>(std::move(action)), object_name,
                 1000);
}

ModalAnswers::ModalAnswers()
{
    m_timer.setInterval(10);
    QObject::connect(&m_timer, &QTimer::timeout, [this] { Poll(); });
    m_timer.start();
}

void ModalAnswers::Poll()
{
    QWidget* modal = ShownModal({});
    // m_last keeps one dialog from being handled again on every tick while it stays up. As a
    // QPointer, it empties when that dialog is destroyed.
    if (!modal || modal == m_last)
        return;
    m_last = modal;
    shown << modal->objectName();
    auto* dialog = qobject_cast<QDialog*>(modal);
    if (m_answers.empty() || !dialog)
    {
        modal->close();
        return;
    }
    auto answer = std::move(m_answers.front());
    m_answers.pop_front();
    answer(dialog);
}

} // namespace testsupport
