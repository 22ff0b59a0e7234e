/*
 * Hosts one captures page in a margin-free layout and forwards the main window's calls to it; each
 * call does nothing while no page is held.
 */
#include "launcher/ui/capture_page_host.h"

#include "state/capture_page.h"

#include <QVBoxLayout>

namespace launcher {

TCapturePageHost::TCapturePageHost(const char* name, QWidget* parent) : QWidget(parent)
{
    setObjectName(name);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
}

void TCapturePageHost::Place(state::CapturePage* page)
{
    if (m_page)
    {
        // Only the old page's widget is deleted; passing nullptr leaves the host empty, and later
        // calls do nothing.
        QWidget* old = m_page->Widget();
        m_page = nullptr;
        delete old;
    }
    m_page = page;
    if (m_page)
        layout()->addWidget(m_page->Widget());
}

void TCapturePageHost::SetGames(const QStringList& texts)
{
    if (m_page)
        m_page->SetGames(texts);
}

void TCapturePageHost::ResetSelection()
{
    if (m_page)
        m_page->ResetSelection();
}

void TCapturePageHost::Reload()
{
    if (m_page)
        m_page->Reload();
}

void TCapturePageHost::TabShow()
{
    if (m_page)
        m_page->TabShow();
}

} // namespace launcher
