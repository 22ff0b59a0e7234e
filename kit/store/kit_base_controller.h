#pragma once

#include "kit/core/kit_custom_component.h"
#include "kit/core/kit_notify.h"

#include <vector>

class TKitBaseController;

// A registration with a controller: OnChange is called, with the controller as sender, whenever
// the controller changes. Whoever creates the link owns it. Either side may go first: a destroyed
// controller leaves its links without controller, a destroyed link leaves its controller's list.
class TKitChangeLink
{
public:
    TKitChangeLink() = default;
    virtual ~TKitChangeLink();
    TKitChangeLink(const TKitChangeLink&) = delete;
    TKitChangeLink& operator=(const TKitChangeLink&) = delete;

    TKitBaseController* Controller() const { return m_controller; }
    TKitNotifyEvent OnChange;

    virtual void Change();

private:
    friend class TKitBaseController;
    TKitBaseController* m_controller = nullptr;
};

// Base of the kit's non-visual controllers (containers, the global container, the style
// manager): a component whose changes reach OnChange and then every registered link, first
// registered first. Nothing goes out while an update is open, while loading or while the
// controller is being destroyed.
class TKitBaseController : public TKitCustomComponent
{
    Q_OBJECT

public:
    Q_INVOKABLE explicit TKitBaseController(QObject* owner = nullptr);
    ~TKitBaseController() override;

    // A link is in one controller's list at most once: registering it again does nothing, and
    // registering it with another controller first takes it out of the old one's list.
    void RegisterChangeLink(TKitChangeLink* link);
    void UnregisterChangeLink(TKitChangeLink* link);
    int LinkCount() const { return static_cast<int>(m_links.size()); }

    void Change() override;

private:
    std::vector<TKitChangeLink*> m_links;
};
