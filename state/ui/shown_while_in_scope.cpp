/*
 * Shows progress and wait windows and paints them while the caller blocks. ShownWhileInScope shows
 * its window when constructed and hides it when destroyed. A null window does neither.
 */
#include "state/ui/shown_while_in_scope.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QWidget>

namespace state {

void ShowModeless(QWidget* window)
{
    window->show();
    window->raise();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    window->repaint();
}

void RepaintNow(QWidget* window)
{
    if (window->isVisible())
        window->repaint();
}

ShownWhileInScope::ShownWhileInScope(QWidget* window) : m_window(window)
{
    if (m_window)
        ShowModeless(m_window);
}

ShownWhileInScope::~ShownWhileInScope()
{
    if (m_window)
        m_window->hide();
}

} // namespace state
