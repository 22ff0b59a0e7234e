/*
 * KitCollection keeps its items in a vector and owns them as their QObject parent. Items join and
 * leave only through InsertItem and RemoveItem; the item's constructor, destructor and
 * SetCollection call these, and they keep the item's collection pointer, parent and ID in step.
 * Each change reports through Update, unless BeginUpdate has opened an update. EndUpdate sends one
 * whole-collection Update when the outermost update closes. Insert, Clear and Assign work inside
 * such an update, so each gives a single notification.
 */
#include "kit/core/kit_collection.h"

#include "kit/core/kit_exception.h"

#include <algorithm>

KitCollectionItem::KitCollectionItem(KitCollection* collection)
{
    // Joining through the constructor appends the item at the end.
    SetCollection(collection);
}

KitCollectionItem::~KitCollectionItem()
{
    // Removes the item from the vector and drops the parent before the QObject part is destroyed.
    SetCollection(nullptr);
}

void KitCollectionItem::SetCollection(KitCollection* collection)
{
    // Covers null to null as well, so a free item is left alone.
    if (collection == m_collection)
        return;
    // RemoveItem clears m_collection, so InsertItem below starts from a free item.
    if (m_collection)
        m_collection->RemoveItem(this);
    if (collection)
        collection->InsertItem(this, collection->Count());
}

int KitCollectionItem::Index() const
{
    if (!m_collection)
        return -1;
    const auto& items = m_collection->m_items;
    // Linear search of the owner's vector.
    return static_cast<int>(std::find(items.begin(), items.end(), this) - items.begin());
}

void KitCollectionItem::SetIndex(int index)
{
    const int current = Index();
    // A free item, or a move to the current place, does nothing.
    if (current < 0 || index == current)
        return;
    auto& items = m_collection->m_items;
    // The target is clamped: index 10 in three items becomes 2, so in [A,B,C] moving A gives
    // [B,C,A] after erase and insert.
    index = std::clamp(index, 0, m_collection->Count() - 1);
    items.erase(items.begin() + current);
    items.insert(items.begin() + index, this);
    // Other items' indexes shifted too, so the whole collection is reported.
    Changed(true);
}

QString KitCollectionItem::DisplayName() const
{
    return QString::fromLatin1(metaObject()->className());
}

void KitCollectionItem::Changed(bool all_items)
{
    // While an update is open nothing is sent; EndUpdate later reports the whole collection.
    if (m_collection && m_collection->m_update_count == 0)
        m_collection->Update(all_items ? nullptr : this);
}

KitCollection::KitCollection(QObject* owner, ItemFactory factory)
    : QObject(owner), m_factory(std::move(factory))
{
}

KitCollection::~KitCollection()
{
    // Deleting the last item runs its destructor, which erases it from m_items, so the loop ends
    // once the vector is empty.
    m_update_count = 1; // no Update calls while the items go
    while (!m_items.empty())
        delete m_items.back();
}

void KitCollection::InsertItem(KitCollectionItem* item, int index)
{
    // IDs come from a counter that only grows, so an item moved in from another collection gets a
    // new ID.
    item->m_collection = this;
    item->setParent(this);
    item->m_id = m_next_id++;
    m_items.insert(m_items.begin() + index, item);
    Changed();
}

void KitCollection::RemoveItem(KitCollectionItem* item)
{
    std::erase(m_items, item);
    item->m_collection = nullptr;
    item->setParent(nullptr);
    Changed();
}

void KitCollection::Changed()
{
    if (m_update_count == 0)
        Update(nullptr);
}

KitCollectionItem* KitCollection::Items(int index) const
{
    if (index < 0 || index >= Count())
        throw EListError("List index out of bounds (" + std::to_string(index) + ")");
    return m_items[static_cast<std::size_t>(index)];
}

KitCollectionItem* KitCollection::Add()
{
    return Insert(Count());
}

KitCollectionItem* KitCollection::Insert(int index)
{
    // index may equal Count(), which appends.
    if (index < 0 || index > Count())
        throw EListError("List index out of bounds (" + std::to_string(index) + ")");
    KitCollectionUpdate update(*this);
    // The factory may already add the item (an item built with this collection appends itself);
    // otherwise it is appended here, then moved into place.
    KitCollectionItem* item = m_factory(this);
    if (item->Collection() != this)
        item->SetCollection(this);
    item->SetIndex(index);
    return item;
}

void KitCollection::Delete(int index)
{
    // Items throws EListError for a bad index before anything is deleted; the item's destructor
    // takes it out of the vector.
    delete Items(index);
}

void KitCollection::Clear()
{
    if (m_items.empty())
        return;
    // The update turns per-item removals into one whole-collection notification.
    BeginUpdate();
    while (!m_items.empty())
        delete m_items.back();
    EndUpdate();
}

KitCollectionItem* KitCollection::FindItemID(int id) const
{
    for (KitCollectionItem* item : m_items)
    {
        if (item->ID() == id)
            return item;
    }
    return nullptr;
}

void KitCollection::BeginUpdate()
{
    ++m_update_count;
}

void KitCollection::EndUpdate()
{
    // An EndUpdate without a matching BeginUpdate leaves the count at zero; only the outermost one
    // sends a notification.
    if (m_update_count > 0 && --m_update_count == 0)
        Changed();
}

void KitCollection::Update(KitCollectionItem* item)
{
    if (OnUpdate)
        OnUpdate(item);
}

void KitCollection::Assign(const QObject* source)
{
    const auto* other = qobject_cast<const KitCollection*>(source);
    if (!other)
    {
        KitPersistent::Assign(source);
        return;
    }
    if (other == this)
        return;
    // The whole rebuild happens inside one update, so Clear and the Adds give a single
    // notification at the end.
    KitCollectionUpdate update(*this);
    Clear();
    for (const KitCollectionItem* item : other->m_items)
        Add()->Assign(item);
}
