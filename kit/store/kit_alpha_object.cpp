/*
 * Holds a fill and a strength that BlendInto uses to blend the fill into a bitmap, for a fill that
 * can come from an image list. The object follows the list through a change link and its destroyed
 * signal, and each change of the list, its contents or the indices refetches the list bitmap into
 * the fill and calls Change. Changes made in the fill reach SubObjectChanged. stored and
 * DefineProperties decide what is written out.
 */
#include "kit/store/kit_alpha_object.h"

#include "kit/core/kit_bitmap.h"
#include "kit/paint/kit_bitmap_effects.h"
#include "kit/store/kit_container.h"

#include <QPainter>

#include <cmath>

namespace {

constexpr KitColor kWhite = 0xFFFFFF;

// The fill's kind in the summary text.
QString FillKind(Kit::TKitFillStyle style)
{
    switch (style)
    {
    case Kit::sfBrush:
        return QStringLiteral("brush");
    case Kit::sfBitmap:
    case Kit::sfBitmapList:
        return QStringLiteral("bmp");
    case Kit::sfGradient:
        return QStringLiteral("grad");
    default:
        return QString();
    }
}

// A number in fixed notation with 3 decimals after rounding to 5 significant digits, always with
// a point ("0.600").
QString FixedText(double value)
{
    // Rounding to 5 significant digits first removes float noise: 0.6f (0.60000002) gives 0.6,
    // then "0.600".
    const double rounded = QString::number(value, 'g', 5).toDouble();
    return QString::number(rounded, 'f', 3);
}

} // namespace

TKitAlphaObject::TKitAlphaObject(QObject* owner)
    : TKitObject(owner), m_fill(new TKitFillObject(this))
{
    // Any change in the image list refetches the picture.
    m_link.OnChange = [this](QObject*) { UpdateFill(); };
    m_fill->OnChange = [this](QObject* sender) { SubObjectChanged(sender); };
}

TKitAlphaObject::~TKitAlphaObject()
{
    // Unhooks from the list and clears both callbacks, so neither the list nor the fill calls back
    // into this object while it is being destroyed.
    QObject::disconnect(m_list_destroyed);
    if (m_image_list)
        m_image_list->UnRegisterChanges(&m_link);
    m_link.OnChange = nullptr;
    m_fill->OnChange = nullptr;
}

void TKitAlphaObject::SetImageList(KitImageList* list)
{
    // Drops the old list's link and signal first, so only the current list notifies.
    QObject::disconnect(m_list_destroyed);
    if (m_image_list)
        m_image_list->UnRegisterChanges(&m_link);
    m_image_list = list;
    if (list)
    {
        list->RegisterChanges(&m_link);
        m_list_destroyed =
            connect(list, &QObject::destroyed, this, &TKitAlphaObject::ListDestroyed);
    }
    UpdateFill();
}

void TKitAlphaObject::ListDestroyed()
{
    // The list has cleared the link already; the picture it gave goes with it.
    m_image_list = nullptr;
    UpdateFill();
}

void TKitAlphaObject::SetStrength(double strength)
{
    const auto value = static_cast<float>(strength);
    // Not a number has no strength to blend by.
    if (std::isnan(value) || value == m_strength)
        return;
    m_strength = value;
    Change();
}

void TKitAlphaObject::SetImageIndex(int index)
{
    m_image_index = index;
    UpdateFill();
}

void TKitAlphaObject::SetListIndex(int index)
{
    m_list_index = index;
    UpdateFill();
}

void TKitAlphaObject::SetFillObject(TKitFillObject* fill)
{
    if (fill)
        m_fill->Assign(fill);
}

void TKitAlphaObject::UpdateFill()
{
    KitImageList* list = m_image_list;
    // A missing list or an invalid index pair clears the list bitmap rather than keeping a stale
    // one.
    if (!list || !ImageListValidIndex(list, m_list_index, m_image_index))
        m_fill->SetListBitmap(nullptr);
    else
        ImageListGetBitmap(list, m_list_index, m_image_index, m_fill->ListBitmap());
    Change();
}

bool TKitAlphaObject::IsActive() const
{
    // Active only with a fill and a strength other than exactly 1.
    return m_fill->Style() != Kit::sfNone && m_strength != 1.0f;
}

void TKitAlphaObject::BlendInto(KitBitmap& bitmap)
{
    if (m_fill->Style() == Kit::sfNone || bitmap.Empty())
        return;
    const KitRect whole{0, 0, bitmap.Width(), bitmap.Height()};
    KitBitmap fill;
    fill.SetPixelFormat(Kit::pf24bit);
    fill.SetSize(whole.Width(), whole.Height());
    fill.Image().fill(Qt::white); // a new picture is white, as the platform makes it
    {
        QPainter painter(&fill.Image());
        m_fill->FillObjectPaintRect(painter, whole, kWhite);
    }
    const KitBitmap* source =
        m_fill->Style() == Kit::sfBitmapList ? m_fill->ListBitmap() : m_fill->Bitmap();
    fill.SetTransparentColor(source->TransparentColor());
    bitmap.SetPixelFormat(Kit::pf24bit);
    // bitmap is both the blend's input and its output, over its whole area.
    BlendBitmaps(bitmap, fill, whole, {0, 0}, bitmap, m_strength, {0, 0});
}

void TKitAlphaObject::Assign(const QObject* source)
{
    const auto* other = qobject_cast<const TKitAlphaObject*>(source);
    if (!other)
    {
        TKitObject::Assign(source);
        return;
    }
    if (other == this)
        return;
    // The fields are copied between BeginUpdate and EndUpdate.
    BeginUpdate();
    m_fill->Assign(other->m_fill);
    m_flags = other->m_flags;
    m_strength = other->m_strength;
    // The indices are set before SetImageList, whose UpdateFill then fetches with the new values.
    m_image_index = other->m_image_index;
    m_list_index = other->m_list_index;
    // Through the setter, so the change link follows the list.
    SetImageList(other->ImageList());
    EndUpdate(true);
}

QString TKitAlphaObject::SummaryText() const
{
    if (m_fill->Style() == Kit::sfNone)
        return QStringLiteral("{Disabled}");
    return QStringLiteral("{Enabled (%1), strength: %2}")
        .arg(FillKind(m_fill->Style()), FixedText(m_strength));
}

bool TKitAlphaObject::stored(const char* property_name) const
{
    const QLatin1String name(property_name);
    if (name == QLatin1String("ImageList"))
        return m_image_list && !ContainerIsDefaultList(m_image_list);
    if (name == QLatin1String("Strength"))
        return std::llround(static_cast<double>(m_strength) * 1000000.0) != 600000;
    return true;
}

void TKitAlphaObject::DefineProperties(KitFiler& filer)
{
    // Reads the reference through SetImageList so the change link and destroyed hook follow the
    // list.
    DefineImageListReference(filer, QStringLiteral("Internal"), m_image_list,
                             [this](KitImageList* list) { SetImageList(list); });
}
