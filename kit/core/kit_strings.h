#pragma once

#include "kit/core/kit_notify.h"
#include "kit/core/kit_persistent.h"

#include <QObject>
#include <QStringList>

#include <string>
#include <string_view>
#include <vector>

// The kit's string list: 8-bit strings (Windows-1252), each with an optional object attached, as
// the graphics library's string list holds them. Lookups by text and by "name=value" name ignore
// letter case. OnChange follows every change unless an update is open (updates nest).
// In a form the list is the list property "Strings".
class KitStrings : public QObject, public KitPersistent
{
    Q_OBJECT

public:
    explicit KitStrings(QObject* owner = nullptr);
    ~KitStrings() override;

    TKitNotifyEvent OnChange;

    int Count() const { return static_cast<int>(m_items.size()); }
    // An index outside 0..Count()-1 raises EListError ("List index out of bounds (5)").
    const std::string& Strings(int index) const;
    const std::string& operator[](int index) const { return Strings(index); }
    QObject* Objects(int index) const;
    void Put(int index, const std::string& text);
    void PutObject(int index, QObject* object);

    int Add(const std::string& text);
    // Appends; a list that keeps its items in order puts the item in its place.
    virtual int AddObject(const std::string& text, QObject* object);
    void Insert(int index, const std::string& text);
    void InsertObject(int index, const std::string& text, QObject* object);
    void Delete(int index);
    void Clear();
    void Exchange(int index1, int index2);
    void AddStrings(const KitStrings& other);

    int IndexOf(const std::string& text) const;
    int IndexOfObject(const QObject* object) const;
    // "name=value" lines.
    int IndexOfName(const std::string& name) const;
    std::string Names(int index) const;
    std::string ValueFromIndex(int index) const;
    std::string Values(const std::string& name) const;
    // Sets the value of name's line; an empty value deletes the line, a new name adds one.
    void SetValue(const std::string& name, const std::string& value);

    // The lines, each followed by CR LF; setting splits at CR LF, LF or CR (the lines are
    // counted first, so the list is allocated once, at its size).
    std::string Text() const;
    void SetText(std::string_view text);
    // How many lines SetText makes of text, and the memory they take (each line's item and its
    // characters): what a reader of outside text checks before it sets it.
    static std::size_t LineCount(std::string_view text);
    static qint64 TextCost(std::string_view text);

    QStringList ToQStringList() const;
    void SetQStringList(const QStringList& lines);

    bool Equals(const KitStrings& other) const;

    void BeginUpdate();
    void EndUpdate();
    int UpdateCount() const { return m_update_count; }

    void Assign(const QObject* source) override;
    void DefineProperties(KitFiler& filer) override;

protected:
    virtual void Changed();
    // Told before Changed: an item was inserted at or deleted from index, or every item went
    // (Clear, Assign). Lists that keep a selection over the items follow them here.
    virtual void Inserted(int /*index*/) {}
    virtual void Deleted(int /*index*/) {}
    virtual void Cleared() {}

private:
    struct Item
    {
        std::string text;
        QObject* object = nullptr;
    };

    void CheckIndex(int index) const;

    std::vector<Item> m_items;
    int m_update_count = 0;
};
