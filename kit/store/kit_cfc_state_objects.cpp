/*
 * Holds face-controller states, each a control-state pattern plus a KitStrings of setting names
 * whose objects point into the collection's TKitCFCSettingObjects. The collection connects to that
 * list's SettingRemoved and has every state drop lines holding the removed object, so no state
 * keeps a freed pointer. AttachSettings re-links names without deleting lines, while
 * ResolveSettings also deletes names that match nothing. The free functions search a state's lines
 * by setting kind and a collection by pattern.
 */
#include "kit/store/kit_cfc_state_objects.h"

#include "kit/core/kit_ansi.h"
#include "kit/core/kit_filer.h"
#include "kit/core/kit_strings.h"
#include "kit/store/kit_cfc_setting_objects.h"
#include "kit/store/kit_setting_objects.h"

#include <QMetaObject>

// m_settings is a child of this state, so it is freed with it.
TKitCFCStateObject::TKitCFCStateObject(KitCollection* collection)
    : KitCollectionItem(collection), m_settings(new KitStrings(this))
{
}

TKitCFCStateObject::~TKitCFCStateObject() = default;

TKitCFCStateObjects* TKitCFCStateObject::States() const
{
    // nullptr when the item belongs to no TKitCFCStateObjects.
    return qobject_cast<TKitCFCStateObjects*>(Collection());
}

void TKitCFCStateObject::AttachSettings()
{
    const TKitCFCStateObjects* states = States();
    const TKitCFCSettingObjects* own = states ? states->SettingObjects() : nullptr;
    m_settings->BeginUpdate();
    for (int i = 0; i < m_settings->Count(); ++i)
        m_settings->PutObject(i,
                              own ? own->Find(KitAnsiToQString(m_settings->Strings(i))) : nullptr);
    m_settings->EndUpdate();
}

void TKitCFCStateObject::SetSettings(KitStrings* settings)
{
    if (!settings)
        return;
    // Names are copied and then re-linked to this collection's objects, whatever objects settings
    // held.
    m_settings->Assign(settings);
    AttachSettings();
}

void TKitCFCStateObject::SetKind(const TKitControlState& kind)
{
    // An equal pattern changes nothing and calls no Changed.
    if (kind == m_kind)
        return;
    m_kind = kind;
    Changed(false);
}

void TKitCFCStateObject::ResolveSettings()
{
    const TKitCFCStateObjects* states = States();
    const TKitCFCSettingObjects* own = states ? states->SettingObjects() : nullptr;
    m_settings->BeginUpdate();
    // Backwards, so Delete does not shift lines not yet visited.
    for (int i = m_settings->Count() - 1; i >= 0; --i)
    {
        QObject* object = own ? own->Find(KitAnsiToQString(m_settings->Strings(i))) : nullptr;
        if (object)
            m_settings->PutObject(i, object);
        else
            m_settings->Delete(i);
    }
    m_settings->EndUpdate();
}

void TKitCFCStateObject::DropSetting(const QObject* object)
{
    for (int i = m_settings->Count() - 1; i >= 0; --i)
    {
        // Compared by address only; object may already be freed.
        if (m_settings->Objects(i) == object)
            m_settings->Delete(i);
    }
}

void TKitCFCStateObject::Assign(const QObject* source)
{
    const auto* other = qobject_cast<const TKitCFCStateObject*>(source);
    if (!other)
    {
        KitCollectionItem::Assign(source);
        return;
    }
    if (other == this)
        return;
    // Copied lines may hold objects of other's setting list; ResolveSettings replaces them by name
    // with this collection's or deletes the lines.
    m_settings->Assign(other->m_settings);
    m_kind = other->m_kind;
    ResolveSettings();
    Changed(false);
}

QString TKitCFCStateObject::DisplayName() const
{
    // The first table entry with an equal pattern names the state; none falls back to the base
    // name.
    for (const TKitStateEntry& entry : StateTable())
    {
        if (entry.pattern == m_kind)
            return entry.name;
    }
    return KitCollectionItem::DisplayName();
}

void TKitCFCStateObject::DefineProperties(KitFiler& filer)
{
    filer.DefineProperty(
        QStringLiteral("Kind"),
        [this](KitReader& reader) {
            TKitControlState kind;
            reader.ReadListBegin();
            // Values past kFlagCount are read past; missing ones keep kind's defaults.
            for (int i = 0; !reader.EndOfList(); ++i)
            {
                if (i >= TKitControlState::kFlagCount)
                {
                    reader.SkipValue();
                    continue;
                }
                const std::int64_t value = reader.ReadInteger();
                // A value outside a byte can match no pattern.
                kind.bytes[static_cast<std::size_t>(i)] =
                    value >= 0 && value <= 255 ? static_cast<std::uint8_t>(value) : 255;
            }
            reader.ReadListEnd();
            SetKind(NormalizeState(kind));
        },
        [this](KitWriter& writer) {
            writer.WriteListBegin();
            for (std::uint8_t byte : m_kind.bytes)
                writer.WriteInteger(byte);
            writer.WriteListEnd();
        },
        true);
}

// The factory makes every item a TKitCFCStateObject, which the static_casts in State and AddState
// rely on.
TKitCFCStateObjects::TKitCFCStateObjects(QObject* owner, TKitCFCSettingObjects* settings)
    : KitCollection(owner, [](KitCollection* c) { return new TKitCFCStateObject(c); })
{
    SetSettingObjects(settings);
}

TKitCFCStateObjects::~TKitCFCStateObjects()
{
    disconnect(m_removed);
}

void TKitCFCStateObjects::SetSettingObjects(TKitCFCSettingObjects* settings)
{
    // The old list's connection is dropped before the new one is made, so removals are followed
    // from one list only.
    disconnect(m_removed);
    m_setting_objects = settings;
    if (settings)
        m_removed = connect(settings, &TKitCFCSettingObjects::SettingRemoved, this,
                            &TKitCFCStateObjects::SettingRemoved);
    // Objects of the former setting objects are not followed any more: take the new ones.
    for (int i = 0; i < Count(); ++i)
        State(i)->AttachSettings();
}

TKitCFCStateObject* TKitCFCStateObjects::State(int index) const
{
    return static_cast<TKitCFCStateObject*>(Items(index));
}

TKitCFCStateObject* TKitCFCStateObjects::AddState()
{
    return static_cast<TKitCFCStateObject*>(Add());
}

void TKitCFCStateObjects::ResolveAll()
{
    for (int i = 0; i < Count(); ++i)
        State(i)->ResolveSettings();
}

void TKitCFCStateObjects::SettingRemoved(QObject* object)
{
    // Each state deletes its lines holding object; the object is only compared.
    for (int i = 0; i < Count(); ++i)
        State(i)->DropSetting(object);
}

int FindSettingOfClass(const TKitCFCStateObject* state, int kind)
{
    // A kind without a class yields no meta-object; that or a null state gives -1.
    const QMetaObject* meta = SettingKindClass(kind);
    if (!state || !meta)
        return -1;
    const KitStrings* settings = state->Settings();
    for (int i = 0; i < settings->Count(); ++i)
    {
        const QObject* object = settings->Objects(i);
        // inherits also accepts derived classes; the null objects of unmatched lines are skipped.
        if (object && object->metaObject()->inherits(meta))
            return i;
    }
    return -1;
}

QObject* SettingOfClass(const TKitCFCStateObject* state, int kind)
{
    const int index = FindSettingOfClass(state, kind);
    return index < 0 ? nullptr : state->Settings()->Objects(index);
}

int FindStateByPattern(const TKitCFCStateObjects* states, const TKitControlState& pattern)
{
    if (!states)
        return -1;
    for (int i = 0; i < states->Count(); ++i)
    {
        // Exact pattern equality; the first match wins.
        if (states->State(i)->Kind() == pattern)
            return i;
    }
    return -1;
}
