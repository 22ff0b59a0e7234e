/*
 * Describes how an area is filled and notifies its owner when the fill changes. It owns a PNG
 * picture, a bitmap, a list bitmap and a gradient. Only the bitmap and the gradient are hooked to
 * SubObjectChanged, so only their changes reach the owner. Style selects which source IsFillEmpty
 * and GetFillPalette look at. Assign copies the sources through their own Assign inside one update
 * bracket, and the PNG picture is saved as a binary property.
 */
#include "kit/paint/kit_shape_fill.h"

#include "kit/core/kit_filer.h"
#include "kit/png/kit_png_object.h"

#include <QMetaEnum>

TKitShapeFill::TKitShapeFill(QObject* owner)
    : TKitObject(owner), m_png(std::make_unique<TKitPNGObject>()), m_bitmap(new KitBitmap(this)),
      m_list_bitmap(new KitBitmap(this)), m_gradient(new TKitGradient(this))
{
    // These hooks pass changes of the sub-objects on as a change of this fill. The list bitmap is
    // not hooked.
    m_bitmap->OnChange = [this](QObject* sender) { SubObjectChanged(sender); };
    m_gradient->OnChange = [this](QObject* sender) { SubObjectChanged(sender); };
}

TKitShapeFill::~TKitShapeFill()
{
    // Unhooks the callbacks before the bitmap and gradient go away, so neither can call back into
    // this fill once its destruction has begun.
    m_bitmap->OnChange = nullptr;
    m_gradient->OnChange = nullptr;
}

void TKitShapeFill::SetBitmap(KitBitmap* bitmap)
{
    if (bitmap)
        m_bitmap->Assign(bitmap);
    else
        m_bitmap->Clear();
}

void TKitShapeFill::SetPng(const TKitPNGObject* png)
{
    m_png->Assign(png);
}

void TKitShapeFill::SetGradient(TKitGradient* gradient)
{
    // Unlike SetBitmap, a null gradient leaves the current gradient unchanged.
    if (gradient)
        m_gradient->Assign(gradient);
}

void TKitShapeFill::SetStyle(Kit::TKitFillStyle style)
{
    SetProperty(m_style, style);
}

void TKitShapeFill::SetTileMode(Kit::TKitTileMode mode)
{
    SetProperty(m_tile_mode, mode);
}

void TKitShapeFill::SetListBitmap(const KitBitmap* bitmap)
{
    if (bitmap)
        m_list_bitmap->Assign(bitmap);
    else
        m_list_bitmap->Clear();
}

bool TKitShapeFill::IsFillEmpty() const
{
    switch (m_style)
    {
    case Kit::sfNone:
        return true;
    case Kit::sfBitmap:
        return m_bitmap->Empty();
    case Kit::sfBitmapList:
        return m_list_bitmap->Empty();
    // This covers the brush, brush-bitmap, gradient and PNG styles. They count as filled even when
    // their source is empty.
    default:
        return false;
    }
}

namespace {

KitPalette PaletteOf(const KitBitmap& bitmap)
{
    // True-colour images have no colour table, so they give no palette. Each table entry becomes
    // an RGB entry with zero flags.
    const QList<QRgb> table = bitmap.Image().colorTable();
    if (table.isEmpty())
        return nullptr;
    auto palette = std::make_shared<KitLogPalette>();
    for (QRgb color : table)
    {
        palette->entries.push_back({static_cast<std::uint8_t>(qRed(color)),
                                    static_cast<std::uint8_t>(qGreen(color)),
                                    static_cast<std::uint8_t>(qBlue(color)), 0});
    }
    return palette;
}

} // namespace

KitPalette TKitShapeFill::GetFillPalette() const
{
    switch (m_style)
    {
    case Kit::sfBrushBitmap:
    case Kit::sfBitmap:
        return PaletteOf(*m_bitmap);
    case Kit::sfBitmapList:
        return PaletteOf(*m_list_bitmap);
    case Kit::sfGradient:
        return m_gradient->GetPalette();
    default:
        return nullptr;
    }
}

void TKitShapeFill::Assign(const QObject* source)
{
    const auto* other = qobject_cast<const TKitShapeFill*>(source);
    if (!other)
    {
        TKitObject::Assign(source);
        return;
    }
    if (other == this)
        return;
    BeginUpdate();
    // Each sub-object's Assign runs inside the update lock. Style and tile mode are stored
    // directly, without SetProperty.
    m_bitmap->Assign(other->m_bitmap);
    m_list_bitmap->Assign(other->m_list_bitmap);
    m_gradient->Assign(other->m_gradient);
    m_style = other->m_style;
    m_tile_mode = other->m_tile_mode;
    EndUpdate(true);
}

QString TKitShapeFill::SummaryText() const
{
    const char* key = QMetaEnum::fromType<Kit::TKitFillStyle>().valueToKey(m_style);
    // The first two characters of the enum key are dropped, so sfGradient gives "{Gradient}".
    return u'{' + QString::fromLatin1(key).mid(2) + u'}';
}

void TKitShapeFill::DefineProperties(KitFiler& filer)
{
    TKitObject::DefineProperties(filer);
    // The picture is written only when it is not empty.
    filer.DefineBinaryProperty(
        QStringLiteral("Png"), [this](KitStream& stream) { m_png->LoadFromStream(stream); },
        [this](KitStream& stream) { m_png->SaveToStream(stream); }, !m_png->GetEmpty());
}
