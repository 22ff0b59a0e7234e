#pragma once

#include "kit/core/kit_notify.h"
#include "kit/core/kit_persistent.h"

#include <QObject>
#include <QString>

// Base of the kit's option objects (fill, gradient, bevel, caption, alpha, effect and setting
// objects): owned by a control or component (the QObject parent), they tell their owner through
// OnChange that a property changed. The update lock is a flag, not a counter: the first
// EndUpdate unlocks however many BeginUpdate calls came before.
//
// Setters follow one rule, SetProperty below: an equal value does nothing, a different one is
// stored and announced with Change.
class TKitObject : public QObject, public KitPersistent
{
    Q_OBJECT

public:
    // Every option class has this constructor, so the class registry and a QMetaObject can
    // create any of them for an owner.
    Q_INVOKABLE explicit TKitObject(QObject* owner = nullptr);
    ~TKitObject() override;

    QObject* Owner() const { return parent(); }

    TKitNotifyEvent OnChange;

    // Calls OnChange(this) unless locked.
    virtual void Change();
    // Handler an option object gives the option objects it owns, so a change anywhere in the
    // tree reaches the top object's OnChange.
    virtual void SubObjectChanged(QObject* sender);
    // A short description of the settings for property displays; empty in the base.
    virtual QString SummaryText() const;

    void BeginUpdate();
    // Unlocks; notifies only when do_change.
    void EndUpdate(bool do_change);
    bool Locked() const { return m_lock; }

protected:
    template <typename T> bool SetProperty(T& field, const T& value)
    {
        if (field == value)
            return false;
        field = value;
        Change();
        return true;
    }

private:
    bool m_lock = false;
};
