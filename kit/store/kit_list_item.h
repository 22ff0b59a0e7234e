#pragma once

#include "kit/core/kit_custom_component.h"
#include "kit/core/kit_enums.h"

#include <QString>

#include <cstdint>

class KitItemList;
class KitStream;

// Flags of the item header: the first byte of every item in a container stream.
constexpr std::uint8_t kItemCompressed = 0x01;
constexpr std::uint8_t kItemDescription = 0x02;
constexpr std::uint8_t kItemIdent = 0x04;
constexpr std::uint8_t kItemPayload = 0x08;
// Bits 4-7: the saved pixel format of bitmap and image-list items (none: spfDefault).
constexpr std::uint8_t kItemPixelFormatMask = 0xF0;

// Colour count a pixel format saves with (-1: the bitmap's own format), and its header bit.
int SavePixelFormatColours(Kit::TKitSavePixelFormat format);
std::uint8_t SavePixelFormatFlag(Kit::TKitSavePixelFormat format);
// The format of the lowest pixel-format bit set in flags.
Kit::TKitSavePixelFormat SavePixelFormatOfFlags(std::uint8_t flags);

// One resource of a container or a kit image list: a description, a 16-bit number and whether
// its payload is compressed, then whatever the derived item holds. The list that holds it owns
// it (as QObject parent too); an item that is destroyed leaves its list.
class TKitListItem : public TKitCustomComponent
{
    Q_OBJECT
    Q_PROPERTY(QString Description READ Description WRITE SetDescription)
    Q_PROPERTY(int Ident READ Ident WRITE SetIdent)
    Q_PROPERTY(bool Compressed READ Compressed WRITE SetCompressed)

public:
    explicit TKitListItem(QObject* owner = nullptr);
    ~TKitListItem() override;

    QString Description() const { return m_description; }
    void SetDescription(const QString& description);
    int Ident() const { return m_ident; }
    // Kept in 16 bits, as the stream keeps it.
    void SetIdent(int ident);
    bool Compressed() const { return m_compressed; }
    void SetCompressed(bool compressed);

    virtual bool IsEmpty() const;
    virtual void LoadFromStream(KitStream& stream);
    virtual void SaveToStream(KitStream& stream);
    // The header's flags: Compressed, a Description, an Ident (and what derived items add).
    virtual std::uint8_t StoredFields() const;
    virtual void ClearData();

    // OnChange, then the owning container's OnChange with this item as sender (unless the
    // container is updating).
    void Change() override;

    KitItemList* List() const { return m_list; }

    // The item's payload as the form property "Internal" (always stored).
    void DefineProperties(KitFiler& filer) override;

protected:
    // Description, Ident and Compressed from another item.
    void AssignListItem(const TKitListItem& source);

private:
    friend class KitItemList;
    KitItemList* m_list = nullptr;
    QString m_description;
    std::uint16_t m_ident = 0;
    bool m_compressed = false;
};

// The header: flags, then the Description (a length byte and up to 255 bytes of Windows-1252
// text; longer ones are cut) when bit 1 is set, then the Ident as Int32 when bit 2 is set.
void WriteItemHeader(KitStream& stream, const TKitListItem& item);
// Sets Compressed, Description and Ident (empty and 0 when their bits are clear; the low 16 bits
// of the Ident) and returns the flags for the derived reader.
std::uint8_t ReadItemHeader(KitStream& stream, TKitListItem& item);
