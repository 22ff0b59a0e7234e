/*
 * Forms the base of every list item: the shared Description, Ident and Compressed settings, change
 * notification that also reaches the owning container, and the item header that begins each item
 * in a container stream. Derived items call WriteItemHeader and ReadItemHeader from their
 * SaveToStream and LoadFromStream. The reader returns the flag byte so the derived reader can test
 * its own bits, such as the pixel-format nibble decoded by SavePixelFormatOfFlags. Each setter
 * calls Change only when the value actually differs.
 */
#include "kit/store/kit_list_item.h"

#include "kit/core/kit_ansi.h"
#include "kit/core/kit_filer.h"
#include "kit/core/kit_stream.h"
#include "kit/store/kit_custom_container.h"
#include "kit/store/kit_item_list.h"

int SavePixelFormatColours(Kit::TKitSavePixelFormat format)
{
    switch (format)
    {
    case Kit::spfMono:
        return 2;
    case Kit::spf4bit:
        return 16;
    case Kit::spf8bit:
        return 256;
    case Kit::spf16bit:
        return 65536;
    case Kit::spfDefault:
        break;
    }
    return -1;
}

// Each format sets one bit of the upper nibble (kItemPixelFormatMask). SavePixelFormatOfFlags
// tests those bits lowest first, so flags 0x30 would read back as spfMono.
std::uint8_t SavePixelFormatFlag(Kit::TKitSavePixelFormat format)
{
    switch (format)
    {
    case Kit::spfMono:
        return 0x10;
    case Kit::spf4bit:
        return 0x20;
    case Kit::spf8bit:
        return 0x40;
    case Kit::spf16bit:
        return 0x80;
    case Kit::spfDefault:
        break;
    }
    return 0;
}

Kit::TKitSavePixelFormat SavePixelFormatOfFlags(std::uint8_t flags)
{
    if (flags & 0x10)
        return Kit::spfMono;
    if (flags & 0x20)
        return Kit::spf4bit;
    if (flags & 0x40)
        return Kit::spf8bit;
    if (flags & 0x80)
        return Kit::spf16bit;
    return Kit::spfDefault;
}

TKitListItem::TKitListItem(QObject* owner) : TKitCustomComponent(owner) {}

TKitListItem::~TKitListItem()
{
    // Marked first, so any Change raised while the item is torn down is ignored, because Change
    // checks IsDestroying.
    MarkDestroying();
    // KitItemList::Clear resets m_list before deleting, so this Remove only runs for an item
    // destroyed elsewhere.
    if (m_list)
        m_list->Remove(this);
}

void TKitListItem::SetDescription(const QString& description)
{
    if (description == m_description)
        return;
    m_description = description;
    Change();
}

void TKitListItem::SetIdent(int ident)
{
    // The value is cut to 16 bits before it is compared. For example, 65537 stores 1, and it
    // raises no change when the ident is already 1.
    const auto value = static_cast<std::uint16_t>(ident);
    if (value == m_ident)
        return;
    m_ident = value;
    Change();
}

void TKitListItem::SetCompressed(bool compressed)
{
    if (compressed == m_compressed)
        return;
    m_compressed = compressed;
    Change();
}

bool TKitListItem::IsEmpty() const
{
    return false;
}

void TKitListItem::LoadFromStream(KitStream&) {}

void TKitListItem::SaveToStream(KitStream&) {}

std::uint8_t TKitListItem::StoredFields() const
{
    std::uint8_t flags = 0;
    if (m_compressed)
        flags |= kItemCompressed;
    if (!m_description.isEmpty())
        flags |= kItemDescription;
    if (m_ident != 0)
        flags |= kItemIdent;
    return flags;
}

void TKitListItem::ClearData() {}

void TKitListItem::Change()
{
    // A container only hears about items that are in its list (m_list is set), and only while the
    // container itself is not updating, loading or being destroyed. So loading a container does
    // not fire OnChange once for each item.
    if (IsUpdating() || IsDestroying())
        return;
    TKitCustomComponent::Change();
    auto* container = qobject_cast<TKitCustomContainer*>(parent());
    if (container && m_list && container->OnChange && !container->IsUpdating() &&
        !container->IsLoading() && !container->IsDestroying())
        container->OnChange(this);
}

void TKitListItem::AssignListItem(const TKitListItem& source)
{
    // Fields are copied directly rather than through the setters, so assigning raises no Change;
    // the caller decides when to announce it.
    m_description = source.m_description;
    m_ident = source.m_ident;
    m_compressed = source.m_compressed;
}

void TKitListItem::DefineProperties(KitFiler& filer)
{
    // The load and save lambdas call the virtual stream methods, so each derived item streams its
    // own payload under the same property name.
    filer.DefineBinaryProperty(
        QStringLiteral("Internal"), [this](KitStream& stream) { LoadFromStream(stream); },
        [this](KitStream& stream) { SaveToStream(stream); }, true);
}

void WriteItemHeader(KitStream& stream, const TKitListItem& item)
{
    const std::uint8_t flags = item.StoredFields();
    stream.WriteByte(flags);
    if (flags & kItemDescription)
    {
        // One length byte: longer descriptions are cut, so the stream stays readable.
        std::string text = KitQStringToAnsi(item.Description());
        if (text.size() > 255)
            text.resize(255);
        stream.WriteByte(static_cast<std::uint8_t>(text.size()));
        stream.WriteRaw(text.data(), static_cast<qint64>(text.size()));
    }
    if (flags & kItemIdent)
        stream.WriteInt32(item.Ident());
}

std::uint8_t ReadItemHeader(KitStream& stream, TKitListItem& item)
{
    const std::uint8_t flags = stream.ReadByte();
    // Each setter raises Change only when the value read differs from the current one.
    item.SetCompressed(flags & kItemCompressed);
    QString description;
    if (flags & kItemDescription)
    {
        // The single length byte limits this read to at most 255 bytes.
        const QByteArray text = stream.ReadBytes(stream.ReadByte());
        description = KitAnsiToQString(text.toStdString());
    }
    // Set even when the bit is clear, so reading into an existing item drops its old description
    // instead of keeping it.
    item.SetDescription(description);
    // For example, a stored Int32 of 0x00012345 gives Ident 0x2345.
    item.SetIdent(flags & kItemIdent ? stream.ReadInt32() & 0xFFFF : 0);
    return flags;
}
