#pragma once

#include "kit/core/kit_notify.h"
#include "kit/core/kit_persistent.h"

#include <QObject>

#include <cstdint>

// Base of the kit's non-visual components (settings storage, timer pool, controllers,
// containers, face controller). The owner is the QObject parent. Updates nest: a component counts
// BeginUpdate calls and needs as many EndUpdate calls before it notifies again, unlike an option
// object's single lock.
//
// A component built in code has a loading phase like one read from a form: call beginLoading(),
// set properties and handlers, then loaded(); what the component does at Loaded happens there.
class TKitCustomComponent : public QObject, public KitPersistent
{
    Q_OBJECT

public:
    Q_INVOKABLE explicit TKitCustomComponent(QObject* owner = nullptr);
    ~TKitCustomComponent() override;

    QObject* Owner() const { return parent(); }

    TKitNotifyEvent OnChange;

    // Calls OnChange(this) unless updating.
    virtual void Change();
    // Lets a caller outside the class make the component announce a change.
    void NotifyChange();

    void BeginUpdate();
    // Counts down when above 0; notifies when the count is then 0 and do_change is set, also
    // when it already was 0.
    void EndUpdate(bool do_change);
    bool IsUpdating() const { return m_update_count > 0; }
    std::uint16_t UpdateCount() const { return m_update_count; }

    void beginLoading();
    void loaded();
    bool IsLoading() const { return m_loading; }
    bool IsDestroying() const { return m_destroying; }

protected:
    // Runs at the end of loaded(), after the loading flag is cleared.
    virtual void Loaded();
    // Derived destructors call this first, so handlers and Change see the component going.
    void MarkDestroying() { m_destroying = true; }

private:
    std::uint16_t m_update_count = 0;
    bool m_loading = false;
    bool m_destroying = false;
};
