/*
 * Keeps the items of a container or kit image list in order, and writes or reads the count and
 * optional offset table of a container stream. KitItemList owns its items: Append takes an item
 * out of any other list and reparents it to the owner, and Clear deletes them. An item's
 * destructor calls Remove through the friend link, so the vector never keeps a destroyed item.
 * SaveItemsToStream writes the count, then a zeroed table when offsets are wanted, then the items,
 * and seeks back to fill the table. ReadItemsCount checks the count and skips that table, so the
 * caller can read the items next.
 */
#include "kit/store/kit_item_list.h"

#include "kit/core/kit_exception.h"
#include "kit/core/kit_stream.h"
#include "kit/store/kit_list_item.h"

#include <algorithm>
#include <limits>

KitItemList::KitItemList(QObject* owner, Factory factory)
    : m_owner(owner), m_factory(std::move(factory))
{
}

KitItemList::~KitItemList()
{
    // Deleting here means the items go with the list even while the owner lives on.
    Clear();
}

TKitListItem* KitItemList::Item(int index) const
{
    if (index < 0 || index >= Count())
        throw EListError("List index out of bounds (" + std::to_string(index) + ")");
    return m_items[static_cast<std::size_t>(index)];
}

int KitItemList::IndexOf(const TKitListItem* item) const
{
    const auto found = std::find(m_items.begin(), m_items.end(), item);
    return found == m_items.end() ? -1 : static_cast<int>(found - m_items.begin());
}

TKitListItem* KitItemList::Create() const
{
    return m_factory(m_owner);
}

int KitItemList::Append(TKitListItem* item)
{
    // Appending an item that is already here changes nothing and returns its current index, so the
    // list never holds an item twice.
    if (item->m_list == this)
        return IndexOf(item);
    if (item->m_list)
        item->m_list->Remove(item);
    if (item->parent() != m_owner)
        item->setParent(m_owner);
    item->m_list = this;
    m_items.push_back(item);
    return Count() - 1;
}

void KitItemList::Clear()
{
    // Moving the vector out first leaves m_items empty, so Count and Item see no half-deleted
    // items while the loop runs.
    const std::vector<TKitListItem*> items = std::move(m_items);
    m_items.clear();
    for (TKitListItem* item : items)
    {
        // Cleared before the delete, so the item's destructor does not call Remove and search a
        // list that is being emptied.
        item->m_list = nullptr;
        delete item;
    }
}

void KitItemList::Remove(TKitListItem* item)
{
    const auto found = std::find(m_items.begin(), m_items.end(), item);
    if (found != m_items.end())
        m_items.erase(found);
    item->m_list = nullptr;
}

void SaveItemsToStream(KitStream& stream, const std::vector<TKitListItem*>& items,
                       bool with_offsets)
{
    const auto count = static_cast<std::int32_t>(items.size());
    stream.WriteInt32(count);
    if (!with_offsets || count == 0)
    {
        for (TKitListItem* item : items)
            item->SaveToStream(stream);
        return;
    }
    // The table is written as zeros first (never by seeking past the end) and filled in when
    // every item's position is known.
    const qint64 table = stream.Position();
    stream.WriteBytes(QByteArray(4 * static_cast<qsizetype>(count), '\0'));
    std::vector<std::int32_t> offsets;
    offsets.reserve(items.size());
    for (TKitListItem* item : items)
    {
        const qint64 position = stream.Position();
        // Offsets are stored as Int32, so a position past 2^31-1 raises EWriteError rather than
        // being written cut short.
        if (position > std::numeric_limits<std::int32_t>::max())
            throw EWriteError();
        offsets.push_back(static_cast<std::int32_t>(position));
        item->SaveToStream(stream);
    }
    const qint64 end = stream.Position();
    stream.Seek(table);
    for (std::int32_t offset : offsets)
        stream.WriteInt32(offset);
    stream.Seek(end);
}

int ReadItemsCount(KitStream& stream, bool with_offsets)
{
    const std::int32_t count = stream.ReadInt32();
    // Each table entry takes 4 bytes. For example, a count of 10 with offsets gives a 40-byte
    // table, so at least 50 bytes must remain, since each item takes at least one byte. A negative
    // count is caught by the check below before the table is used.
    const qint64 table = with_offsets ? 4LL * count : 0;
    if (count < 0 || count > kKitMaxLoadItems || table + count > stream.Remaining())
        throw EReadError();
    if (count > 0 && table > 0)
        stream.Seek(stream.Position() + table);
    return count;
}
