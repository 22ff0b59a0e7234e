/*
 * Stores a string list as a container item and registers that item class once for the string-list
 * container. The item owns a KitStrings object and turns its edits into the item's own change
 * notice. The lines are written as a payload only when there are any, and the header's payload bit
 * tells a reader whether to load the lines or clear them.
 */
#include "kit/store/kit_string_list.h"

#include "kit/core/kit_class_registry.h"
#include "kit/core/kit_stream.h"
#include "kit/store/kit_stream_payload.h"

TKitStringListItem::TKitStringListItem(QObject* owner)
    : TKitListItem(owner), m_items(new KitStrings(this))
{
    // Any edit of the lines marks the item as changed.
    m_items->OnChange = [this](QObject*) { Change(); };
}

TKitStringListItem::~TKitStringListItem()
{
    MarkDestroying();
}

bool TKitStringListItem::IsEmpty() const
{
    return m_items->Count() == 0;
}

std::uint8_t TKitStringListItem::StoredFields() const
{
    // The payload bit is set only for a non-empty list, matching what SaveToStream writes.
    return TKitListItem::StoredFields() | (m_items->Count() == 0 ? 0 : kItemPayload);
}

void TKitStringListItem::SaveToStream(KitStream& stream)
{
    WriteItemHeader(stream, *this);
    if (m_items->Count() > 0)
        StreamWriteStringsPayload(stream, *m_items, Compressed());
}

void TKitStringListItem::LoadFromStream(KitStream& stream)
{
    // Without the payload bit the list is cleared, so no old lines survive a load.
    if (ReadItemHeader(stream, *this) & kItemPayload)
        StreamReadStringsPayload(stream, *m_items, Compressed());
    else
        m_items->Clear();
}

void TKitStringListItem::ClearData()
{
    m_items->Clear();
}

void TKitStringListItem::Assign(const QObject* source)
{
    if (const auto* strings = qobject_cast<const KitStrings*>(source))
    {
        m_items->Assign(strings);
        return;
    }
    const auto* other = qobject_cast<const TKitStringListItem*>(source);
    if (!other)
    {
        TKitListItem::Assign(source);
        return;
    }
    // Assigning to itself returns before the item's fields or lines are touched.
    if (other == this)
        return;
    AssignListItem(*other);
    m_items->Assign(other->m_items);
}

TKitStringList::TKitStringList(QObject* owner)
    : TKitCustomContainer(owner, [](QObject* o) { return new TKitStringListItem(o); })
{
    // The static initialiser registers the item class only once per process, when the first
    // container is built.
    static const bool s_registered = [] {
        RegisterClass<TKitStringListItem>();
        return true;
    }();
    Q_UNUSED(s_registered);
}

TKitStringList::~TKitStringList()
{
    MarkDestroying();
}

TKitStringListItem* TKitStringList::Item(int index) const
{
    return static_cast<TKitStringListItem*>(GetItem(index));
}
