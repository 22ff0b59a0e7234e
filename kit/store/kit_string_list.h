#pragma once

#include "kit/core/kit_strings.h"
#include "kit/store/kit_custom_container.h"
#include "kit/store/kit_list_item.h"

// A string list in a string-list container. Its payload (header bit 3) is there only when the
// list has lines.
class TKitStringListItem : public TKitListItem
{
    Q_OBJECT
    Q_PROPERTY(KitStrings* Items READ Items)

public:
    Q_INVOKABLE explicit TKitStringListItem(QObject* owner = nullptr);
    ~TKitStringListItem() override;

    KitStrings* Items() const { return m_items; }

    bool IsEmpty() const override;
    void LoadFromStream(KitStream& stream) override;
    void SaveToStream(KitStream& stream) override;
    std::uint8_t StoredFields() const override;
    void ClearData() override;
    // From a plain string list (its lines) or another string item (Description, Ident,
    // Compressed and lines).
    void Assign(const QObject* source) override;

private:
    KitStrings* m_items;
};

// A container of string lists, kind 3 ("KITSLL30").
class TKitStringList : public TKitCustomContainer
{
    Q_OBJECT
    Q_PROPERTY(bool DefaultCompressed READ DefaultCompressed WRITE SetDefaultCompressed)

public:
    Q_INVOKABLE explicit TKitStringList(QObject* owner = nullptr);
    ~TKitStringList() override;

    TKitStringListItem* Item(int index) const;
};
