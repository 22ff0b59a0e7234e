/*
 * Implements the item store shared by the wave and string lists. Items live in a KitItemList that
 * creates them through a factory for the item class, and each add or clear calls Change. Assign,
 * AssignItems and LoadItemsFromStream each open a KitUpdateScope, so their many changes close into
 * one announcement at the end. Saving hands the item pointers to the free SaveItemsToStream.
 */
#include "kit/store/kit_custom_container.h"

#include "kit/store/kit_list_item.h"

namespace {

// Whether either object's class derives from the other's.
bool RelatedClasses(const QObject& a, const QObject& b)
{
    // Either direction counts, so a derived container can take from its base class and the other
    // way round.
    return a.metaObject()->inherits(b.metaObject()) || b.metaObject()->inherits(a.metaObject());
}

} // namespace

TKitCustomContainer::TKitCustomContainer(QObject* owner, KitItemList::Factory item_factory)
    : TKitBaseController(owner), m_items(this, std::move(item_factory))
{
}

TKitCustomContainer::~TKitCustomContainer()
{
    MarkDestroying();
    m_items.Clear();
}

int TKitCustomContainer::Count() const
{
    return m_items.Count();
}

bool TKitCustomContainer::IsEmpty() const
{
    return m_items.Count() == 0;
}

TKitListItem* TKitCustomContainer::GetItem(int index) const
{
    return m_items.Item(index);
}

int TKitCustomContainer::AddItem(TKitListItem* item)
{
    // A supplied item keeps its own compression setting; only an item created here takes the
    // default.
    if (!item)
    {
        item = m_items.Create();
        item->SetCompressed(m_default_compressed);
    }
    const int index = m_items.Append(item);
    Change();
    return index;
}

void TKitCustomContainer::ClearItems()
{
    m_items.Clear();
    Change();
}

void TKitCustomContainer::AssignItems(const TKitCustomContainer& source)
{
    KitUpdateScope<TKitCustomContainer> update(*this);
    // The pointer list is copied first, so assigning from this appends copies of the original
    // items only, instead of walking a list that grows as it is read.
    const std::vector<TKitListItem*> sources = source.m_items.Items(); // source may be this
    for (TKitListItem* from : sources)
    {
        TKitListItem* item = m_items.Create();
        m_items.Append(item);
        item->Assign(from);
    }
}

void TKitCustomContainer::Assign(const QObject* source)
{
    const auto* other = qobject_cast<const TKitCustomContainer*>(source);
    // Sources that are not containers, or are of unrelated classes, fall back to the base
    // controller's Assign.
    if (!other || !RelatedClasses(*this, *other))
    {
        TKitBaseController::Assign(source);
        return;
    }
    // Without this return, ClearItems would delete the very items about to be copied.
    if (other == this)
        return;
    KitUpdateScope<TKitCustomContainer> update(*this);
    ClearItems();
    m_default_compressed = other->m_default_compressed;
    AssignItems(*other);
}

void TKitCustomContainer::LoadItemsFromStream(KitStream& stream, bool with_offsets)
{
    KitUpdateScope<TKitCustomContainer> update(*this);
    ClearItems();
    // with_offsets must match how the stream was written, since it is passed on to ReadItemsCount.
    const int count = ReadItemsCount(stream, with_offsets);
    for (int i = 0; i < count; ++i)
    {
        TKitListItem* item = GetItem(AddItem(nullptr));
        try
        {
            item->LoadFromStream(stream);
        }
        catch (...)
        {
            delete item; // only the items read whole stay
            throw;
        }
    }
}

void TKitCustomContainer::SaveItemsToStream(KitStream& stream, bool with_offsets)
{
    ::SaveItemsToStream(stream, m_items.Items(), with_offsets);
}
