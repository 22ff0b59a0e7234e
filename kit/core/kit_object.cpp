/*
 * Implements option-object notification: Change calls OnChange unless BeginUpdate set the lock,
 * and EndUpdate clears the lock and can notify once.
 */
#include "kit/core/kit_object.h"

TKitObject::TKitObject(QObject* owner) : QObject(owner) {}

TKitObject::~TKitObject() = default;

void TKitObject::Change()
{
    if (!m_lock && OnChange)
        OnChange(this);
}

void TKitObject::SubObjectChanged(QObject*)
{
    Change();
}

QString TKitObject::SummaryText() const
{
    return QString();
}

void TKitObject::BeginUpdate()
{
    m_lock = true;
}

void TKitObject::EndUpdate(bool do_change)
{
    m_lock = false;
    if (do_change)
        Change();
}
