/*
 * Ties controllers to change links in both directions: a link records at most one controller, and
 * a controller keeps a vector of its links, each link once. Each destructor cuts the tie from its
 * own end, so neither side keeps a pointer to the other after it is gone. Change passes a
 * notification to the links in the order they were registered.
 */
#include "kit/store/kit_base_controller.h"

#include <QPointer>

#include <algorithm>

TKitChangeLink::~TKitChangeLink()
{
    if (m_controller)
        m_controller->UnregisterChangeLink(this);
}

void TKitChangeLink::Change()
{
    if (OnChange)
        OnChange(m_controller);
}

TKitBaseController::TKitBaseController(QObject* owner) : TKitCustomComponent(owner) {}

TKitBaseController::~TKitBaseController()
{
    // Marked first, so that Change, which checks IsDestroying, stays silent while the links are
    // taken out.
    MarkDestroying();
    while (!m_links.empty())
        UnregisterChangeLink(m_links.back());
}

void TKitBaseController::RegisterChangeLink(TKitChangeLink* link)
{
    if (!link)
        return;
    if (link->m_controller && link->m_controller != this)
        link->m_controller->UnregisterChangeLink(link);
    link->m_controller = this;
    // Registering a link twice keeps one entry, so the link is told once per change.
    if (std::find(m_links.begin(), m_links.end(), link) == m_links.end())
        m_links.push_back(link);
}

void TKitBaseController::UnregisterChangeLink(TKitChangeLink* link)
{
    const auto found = std::find(m_links.begin(), m_links.end(), link);
    if (found == m_links.end())
        return;
    m_links.erase(found);
    link->m_controller = nullptr;
}

void TKitBaseController::Change()
{
    if (IsUpdating() || IsLoading() || IsDestroying())
        return;
    // A handler may unregister or destroy links, or the controller itself: walk a copy, skip
    // links that left and stop when the controller is gone.
    const QPointer<TKitBaseController> self(this);
    TKitCustomComponent::Change();
    const std::vector<TKitChangeLink*> links = m_links;
    for (TKitChangeLink* link : links)
    {
        if (!self || self->IsDestroying())
            return;
        if (std::find(m_links.begin(), m_links.end(), link) != m_links.end())
            link->Change();
    }
}
