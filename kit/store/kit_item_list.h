#pragma once

#include <QString>

#include <functional>
#include <vector>

class KitStream;
class QObject;
class TKitListItem;

// What containers and kit image lists share: their items in a container stream.
class KitItemStore
{
public:
    virtual ~KitItemStore() = default;
    virtual void LoadItemsFromStream(KitStream& stream, bool with_offsets) = 0;
    virtual void SaveItemsToStream(KitStream& stream, bool with_offsets) = 0;
};

// The ordered items of a container or kit image list. The items are owned here and are QObject
// children of the owner; an item destroyed elsewhere takes itself out.
class KitItemList
{
public:
    using Factory = std::function<TKitListItem*(QObject* owner)>;

    KitItemList(QObject* owner, Factory factory);
    ~KitItemList();
    KitItemList(const KitItemList&) = delete;
    KitItemList& operator=(const KitItemList&) = delete;

    QObject* Owner() const { return m_owner; }
    int Count() const { return static_cast<int>(m_items.size()); }
    // An index outside the list raises EListError ("List index out of bounds (5)").
    TKitListItem* Item(int index) const;
    const std::vector<TKitListItem*>& Items() const { return m_items; }
    int IndexOf(const TKitListItem* item) const;

    // A new item of the list's class, owned by the owner but not yet in the list.
    TKitListItem* Create() const;
    // Appends item (taking it from any other list); returns its index.
    int Append(TKitListItem* item);
    // Destroys every item.
    void Clear();

private:
    friend class TKitListItem;
    void Remove(TKitListItem* item);

    QObject* m_owner;
    Factory m_factory;
    std::vector<TKitListItem*> m_items;
};

// The container stream: Int32 count; with offsets and at least one item, a table of each item's
// absolute stream position; then the items one after the other.
void SaveItemsToStream(KitStream& stream, const std::vector<TKitListItem*>& items,
                       bool with_offsets);
// The items one load reads at most (a container stream, the offset table of a container file):
// as many as 16-bit item numbers address. Every item is an object of its own, so a few bytes an
// item would otherwise make a few MB of input a GB of items.
constexpr int kKitMaxLoadItems = 65536;

// Reads the count and skips the table. A count that is negative, larger than the stream can hold
// (every item takes a byte at least) or than kKitMaxLoadItems raises EReadError before anything
// is read further.
int ReadItemsCount(KitStream& stream, bool with_offsets);
