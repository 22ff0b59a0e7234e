/*
 * Implements the component base's nested update counter, which holds OnChange back until the last
 * EndUpdate, and its loading phase, whose end clears the flag and runs the overridable Loaded
 * hook.
 */
#include "kit/core/kit_custom_component.h"

TKitCustomComponent::TKitCustomComponent(QObject* owner) : QObject(owner) {}

TKitCustomComponent::~TKitCustomComponent()
{
    m_destroying = true;
}

void TKitCustomComponent::Change()
{
    // OnChange is a plain handler field, so with none set a change notifies nobody.
    if (!IsUpdating() && OnChange)
        OnChange(this);
}

void TKitCustomComponent::NotifyChange()
{
    Change();
}

void TKitCustomComponent::BeginUpdate()
{
    ++m_update_count; // 16 bits, as the counter has always been: 65536 nested calls wrap
}

void TKitCustomComponent::EndUpdate(bool do_change)
{
    if (m_update_count > 0)
        --m_update_count;
    if (m_update_count == 0 && do_change)
        Change();
}

void TKitCustomComponent::beginLoading()
{
    m_loading = true;
}

void TKitCustomComponent::loaded()
{
    m_loading = false;
    Loaded();
}

void TKitCustomComponent::Loaded() {}
