/*
 * Implements the storage side of the multi-list image list. Lists are container items created by a
 * factory, then added, cleared, copied and streamed in the same way as the custom container's
 * items. This class keeps its own nesting update counter, and Change stays silent while an update
 * is open or the object is being destroyed. Bulk operations run under KitUpdateScope and therefore
 * emit one change at the end. InitNewList is the hook through which a derived list sets up each
 * list it creates.
 */
#include "kit/store/kit_custom_image_list.h"

#include "kit/store/kit_custom_container.h"
#include "kit/store/kit_list_item.h"

TKitCustomImageList::TKitCustomImageList(QObject* owner, KitItemList::Factory item_factory,
                                         int container_kind)
    : KitImageList(owner), m_items(this, std::move(item_factory)), m_container_kind(container_kind)
{
}

TKitCustomImageList::~TKitCustomImageList()
{
    // m_destroying is set before clearing, so Change stays silent for the rest of the teardown.
    MarkDestroying();
    m_items.Clear();
}

int TKitCustomImageList::ListCount() const
{
    return m_items.Count();
}

bool TKitCustomImageList::IsEmpty() const
{
    return m_items.Count() == 0;
}

TKitListItem* TKitCustomImageList::GetList(int index) const
{
    return m_items.Item(index);
}

// Does nothing here. AddList calls it only for lists it creates itself, after DefaultCompressed is
// applied.
void TKitCustomImageList::InitNewList(TKitListItem*) {}

int TKitCustomImageList::AddList(TKitListItem* item)
{
    if (!item)
    {
        item = m_items.Create();
        item->SetCompressed(m_default_compressed);
        InitNewList(item);
    }
    const int index = m_items.Append(item);
    Change();
    return index;
}

void TKitCustomImageList::ClearItems()
{
    m_items.Clear();
    Change();
}

void TKitCustomImageList::AssignItems(const TKitCustomImageList& source)
{
    KitUpdateScope<TKitCustomImageList> update(*this);
    // The pointers are copied first, so assigning from itself appends one copy of each original
    // list instead of looping over lists added along the way.
    const std::vector<TKitListItem*> sources = source.m_items.Items(); // source may be this
    for (TKitListItem* from : sources)
    {
        TKitListItem* item = m_items.Create();
        m_items.Append(item);
        item->Assign(from);
    }
}

void TKitCustomImageList::Assign(const QObject* source)
{
    const auto* other = qobject_cast<const TKitCustomImageList*>(source);
    // The class relation is checked both ways, so a base and a derived image list can take from
    // each other.
    if (!other || !(metaObject()->inherits(other->metaObject()) ||
                    other->metaObject()->inherits(metaObject())))
    {
        KitImageList::Assign(source);
        return;
    }
    // Without this return, ClearItems would delete the lists about to be copied.
    if (other == this)
        return;
    KitUpdateScope<TKitCustomImageList> update(*this);
    ClearItems();
    m_default_compressed = other->m_default_compressed;
    AssignItems(*other);
}

void TKitCustomImageList::BeginUpdate()
{
    ++m_update_count;
}

void TKitCustomImageList::EndUpdate(bool do_change)
{
    // An EndUpdate without a matching BeginUpdate is ignored, so the counter cannot wrap below 0.
    if (m_update_count == 0)
        return;
    // Only the outermost EndUpdate can announce, and only with do_change. For example, after two
    // BeginUpdate calls the first EndUpdate(true) just lowers the count to 1.
    if (--m_update_count == 0 && do_change)
        Change();
}

void TKitCustomImageList::Change()
{
    // Changes made inside an update are dropped, not queued. The single announcement comes from
    // the final EndUpdate(true).
    if (m_update_count > 0 || m_destroying)
        return;
    KitImageList::Change();
}

void TKitCustomImageList::LoadItemsFromStream(KitStream& stream, bool with_offsets)
{
    KitUpdateScope<TKitCustomImageList> update(*this);
    ClearItems();
    const int count = ReadItemsCount(stream, with_offsets);
    for (int i = 0; i < count; ++i)
    {
        // The Change fired by AddList is held back by the update opened above.
        TKitListItem* item = GetList(AddList(nullptr));
        try
        {
            item->LoadFromStream(stream);
        }
        catch (...)
        {
            delete item; // only the lists read whole stay
            throw;
        }
    }
}

void TKitCustomImageList::SaveItemsToStream(KitStream& stream, bool with_offsets)
{
    ::SaveItemsToStream(stream, m_items.Items(), with_offsets);
}
