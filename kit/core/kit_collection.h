#pragma once

#include "kit/core/kit_persistent.h"

#include <QObject>
#include <QString>

#include <functional>
#include <vector>

class KitCollection;

// One item of a KitCollection. An item belongs to at most one collection, which owns it; it
// leaves the collection when destroyed.
class KitCollectionItem : public QObject, public KitPersistent
{
    Q_OBJECT

public:
    // Adds itself to collection when one is given.
    explicit KitCollectionItem(KitCollection* collection = nullptr);
    ~KitCollectionItem() override;

    KitCollection* Collection() const { return m_collection; }
    // Moves the item to another collection (or out of any, with nullptr).
    void SetCollection(KitCollection* collection);
    int Index() const;
    void SetIndex(int index);
    // A number unique in the collection, kept when items move.
    int ID() const { return m_id; }
    virtual QString DisplayName() const;

protected:
    // Tells the collection that this item (or, with all_items, every item) changed.
    void Changed(bool all_items);

private:
    friend class KitCollection;
    KitCollection* m_collection = nullptr;
    int m_id = 0;
};

// An owned, ordered collection of items of one class, the non-template counterpart of the
// graphics library's collection: the class is given as a factory, so the collection can be a
// QObject and can create items itself (Add, Insert, reading a form).
class KitCollection : public QObject, public KitPersistent
{
    Q_OBJECT

public:
    using ItemFactory = std::function<KitCollectionItem*(KitCollection*)>;

    KitCollection(QObject* owner, ItemFactory factory);
    template <typename T> static KitCollection* Of(QObject* owner)
    {
        return new KitCollection(owner, [](KitCollection* c) { return new T(c); });
    }
    ~KitCollection() override;

    QObject* Owner() const { return parent(); }

    int Count() const { return static_cast<int>(m_items.size()); }
    // An index outside 0..Count()-1 raises EListError.
    KitCollectionItem* Items(int index) const;
    KitCollectionItem* Add();
    KitCollectionItem* Insert(int index);
    void Delete(int index);
    void Clear();
    KitCollectionItem* FindItemID(int id) const;

    void BeginUpdate();
    void EndUpdate();
    int UpdateCount() const { return m_update_count; }

    // Called after a change when no update is open: item is the changed item, or nullptr when
    // the whole collection changed. The base calls OnUpdate.
    virtual void Update(KitCollectionItem* item);
    std::function<void(KitCollectionItem*)> OnUpdate;

    // From another collection: the same number of items, each assigned from its counterpart.
    void Assign(const QObject* source) override;

private:
    friend class KitCollectionItem;
    void InsertItem(KitCollectionItem* item, int index);
    void RemoveItem(KitCollectionItem* item);
    void Changed();

    ItemFactory m_factory;
    std::vector<KitCollectionItem*> m_items;
    int m_update_count = 0;
    int m_next_id = 0;
};

// Holds an update of a collection open for a scope, also when an exception leaves it.
class KitCollectionUpdate
{
public:
    explicit KitCollectionUpdate(KitCollection& collection) : m_collection(collection)
    {
        m_collection.BeginUpdate();
    }
    ~KitCollectionUpdate() { m_collection.EndUpdate(); }
    KitCollectionUpdate(const KitCollectionUpdate&) = delete;
    KitCollectionUpdate& operator=(const KitCollectionUpdate&) = delete;

private:
    KitCollection& m_collection;
};
