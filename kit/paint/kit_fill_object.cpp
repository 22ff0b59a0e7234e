/*
 * Paints a shape fill into a rectangle. FillObjectPaintRect clips to the rectangle, then either
 * has PaintStyle draw straight onto the canvas or, when the alpha level is below 255, draw into a
 * white off-screen image that is then blended on. PaintStyle picks the drawing by Style(): a brush
 * with the back colour behind hatches, a pattern brush made from the bitmap, a placed, centred,
 * stretched or tiled bitmap, a gradient, or a PNG picture. The owned brush reports its edits
 * through SubObjectChanged. The placement setters notify only while a bitmap style with no tiling
 * makes the placement visible.
 */
#include "kit/paint/kit_fill_object.h"

#include "kit/core/kit_color.h"
#include "kit/paint/kit_alpha_blend.h"
#include "kit/paint/kit_bitmap_placement.h"
#include "kit/paint/kit_canvas.h"
#include "kit/paint/kit_draw_gradient.h"
#include "kit/png/kit_png_object.h"

#include <QImage>
#include <QPainter>

#include <algorithm>

TKitFillObject::TKitFillObject(QObject* owner) : TKitShapeFill(owner), m_brush(new KitBrush(this))
{
    // Forwarding the brush's OnChange makes any edit of the brush count as a change of the fill.
    m_brush->OnChange = [this](QObject* sender) { SubObjectChanged(sender); };
    InitStyle(Kit::sfNone);
}

TKitFillObject::~TKitFillObject()
{
    // The handler captures this, so it is cleared before the object goes away.
    m_brush->OnChange = nullptr;
}

void TKitFillObject::SetAlphaLevel(int level)
{
    // Out-of-range levels are clamped before the narrowing cast, so 300 becomes 255 and -5 becomes
    // 0 instead of wrapping.
    m_alpha_level = static_cast<std::uint8_t>(std::clamp(level, 0, 255));
}

bool TKitFillObject::PlacementShows() const
{
    return (Style() == Kit::sfBitmap || Style() == Kit::sfBitmapList) && TileMode() == Kit::tmNone;
}

void TKitFillObject::SetAlignment(Kit::TKitAlignment alignment)
{
    // An unchanged value never notifies; a changed one notifies only when PlacementShows, since
    // otherwise the placement has no visible effect.
    if (alignment == m_alignment)
        return;
    m_alignment = alignment;
    if (PlacementShows())
        Change();
}

void TKitFillObject::SetOffsetX(int x)
{
    if (x == m_offset_x)
        return;
    m_offset_x = x;
    if (PlacementShows())
        Change();
}

void TKitFillObject::SetOffsetY(int y)
{
    if (y == m_offset_y)
        return;
    m_offset_y = y;
    if (PlacementShows())
        Change();
}

void TKitFillObject::SetBrush(KitBrush* brush)
{
    // A null brush is ignored; otherwise its settings are copied into the owned brush, which stays
    // the same object.
    if (brush)
        m_brush->Assign(brush);
}

void TKitFillObject::SetOptions(Kit::TKitFillOptions options)
{
    SetProperty(m_options, options);
}

void TKitFillObject::Assign(const QObject* source)
{
    const auto* other = qobject_cast<const TKitFillObject*>(source);
    // A source of another class is handed to the base class to deal with.
    if (!other)
    {
        TKitShapeFill::Assign(source);
        return;
    }
    if (other == this)
        return;
    // The update bracket gathers the notifications of all the copies below into a single one at
    // EndUpdate.
    BeginUpdate();
    m_brush->Assign(other->m_brush);
    m_options = other->m_options;
    Bitmap()->Assign(other->Bitmap());
    ListBitmap()->Assign(other->ListBitmap());
    Gradient()->Assign(other->Gradient());
    SetStyle(other->Style());
    SetTileMode(other->TileMode());
    EndUpdate(true);
}

void TKitFillObject::FillInner(QPainter& target, const KitRect& r, KitColor back_color) const
{
    // Paints the back colour under an unscaled or centred bitmap so the area it leaves uncovered
    // is filled; skipped without foFillInner or for an empty r.
    if (m_options.testFlag(Kit::foFillInner) && !r.IsEmpty())
        target.fillRect(r.ToQRect(), KitColorToQColor(back_color));
}

namespace {

// Makes strip width x height and stretches source over all of it.
void StretchStrip(const KitBitmap& source, int width, int height, KitBitmap& strip)
{
    strip.SetSize(width, height);
    // A zero width or height leaves the strip empty, and then no painter is opened on it.
    if (strip.Empty())
        return;
    QPainter painter(&strip.Image());
    KitRect covered;
    FillRectByStyle(painter, {0, 0, width, height}, source, covered, 0, KitPlace::Stretch);
}

} // namespace

bool TKitFillObject::PaintStyle(QPainter& target, const KitRect& r, KitColor back_color)
{
    switch (Style())
    {
    case Kit::sfNone:
        return false;
    case Kit::sfBrush: {
        // The pen and background changes below are undone by the restore, so the caller's painter
        // keeps its state.
        target.save();
        target.setPen(KitColorToQColor(back_color));
        if (m_brush->Style() != Kit::bsSolid)
        {
            // Hatches show on the back colour.
            target.setBackground(QColor::fromRgb(KitColorToRgb(back_color)));
            target.setBackgroundMode(Qt::OpaqueMode);
        }
        if (!r.IsEmpty())
            target.fillRect(r.ToQRect(), m_brush->ToQBrush());
        target.restore();
        return true;
    }
    case Kit::sfBrushBitmap: {
        const QBrush brush =
            Bitmap()->Empty() ? target.brush() : QBrush(KitOpaqueImage(Bitmap()->Image()).copy());
        if (!r.IsEmpty())
            target.fillRect(r.ToQRect(), brush);
        return true;
    }
    case Kit::sfBitmap:
    case Kit::sfBitmapList: {
        const KitBitmap& source = Style() == Kit::sfBitmap ? *Bitmap() : *ListBitmap();
        if (source.Empty())
        {
            // An empty bitmap still fills the inner area but reports nothing painted, so no alpha
            // blend follows.
            FillInner(target, r, back_color);
            return false;
        }
        // foQuickDraw drops the KitPlace::Palette flag from every placement below.
        const unsigned flags = m_options.testFlag(Kit::foQuickDraw) ? 0 : KitPlace::Palette;
        KitRect covered;
        switch (TileMode())
        {
        case Kit::tmNone: {
            FillInner(target, r, back_color);
            // The bitmap's own size is aligned inside r, then shifted by the offsets; if the
            // alignment puts a 16x16 bitmap at (10,20), offsets (3,4) move it to (13,24)-(29,40).
            KitRect place =
                AlignRectInRect(m_alignment, {0, 0, source.Width(), source.Height()}, r);
            place = {place.left + m_offset_x, place.top + m_offset_y, place.right + m_offset_x,
                     place.bottom + m_offset_y};
            FillRectByStyle(target, place, source, covered, 0, flags);
            break;
        }
        case Kit::tmCenter:
            FillInner(target, r, back_color);
            FillRectByStyle(target, r, source, covered, 0, flags | KitPlace::Center);
            break;
        // Stretched and tiled modes do not call FillInner.
        case Kit::tmStretch:
            FillRectByStyle(target, r, source, covered, 0, flags | KitPlace::Stretch);
            break;
        case Kit::tmTile:
            FillRectByStyle(target, r, source, covered, 0, flags | KitPlace::Tile);
            break;
        case Kit::tmVerticalTile: {
            KitBitmap strip;
            // The bitmap is stretched to r's width at its own height, and tiling that strip
            // repeats it only downwards; a 32x8 bitmap in a 200-wide r becomes a 200x8 strip.
            StretchStrip(source, r.Width(), source.Height(), strip);
            FillRectByStyle(target, r, strip, covered, 0, flags | KitPlace::Tile);
            break;
        }
        case Kit::tmHorizontalTile: {
            KitBitmap strip;
            // Here the strip keeps the bitmap's width and takes r's height, so tiling repeats it
            // only sideways.
            StretchStrip(source, source.Width(), r.Height(), strip);
            FillRectByStyle(target, r, strip, covered, 0, flags | KitPlace::Tile);
            break;
        }
        }
        return true;
    }
    case Kit::sfGradient: {
        // foGrUseBitmap asks for off-screen gradient drawing; a realized palette adds the palette
        // flag.
        unsigned flags = m_options.testFlag(Kit::foGrUseBitmap) ? KitGradientFlag::OffScreen : 0;
        if (Gradient()->PaletteRealize())
            flags |= KitGradientFlag::Palette;
        DrawGradient(target, r, Gradient()->Style(), 0, flags, Gradient()->GetPalette(),
                     &Gradient()->Colors());
        return true;
    }
    case Kit::sfPng: {
        // Only unscaled or stretched: the picture scales itself to r. Other tile modes paint
        // nothing, so there is nothing to blend either.
        if (Png()->GetEmpty() || r.IsEmpty() ||
            (TileMode() != Kit::tmNone && TileMode() != Kit::tmStretch))
            return false;
        // Png()->Draw may throw KitException; catching it keeps a paint from raising and reports
        // nothing painted, so no blend happens.
        try
        {
            Png()->Draw(target, r);
        }
        catch (const KitException&)
        {
            return false; // a damaged picture draws nothing inside a paint
        }
        return true;
    }
    }
    // Reached only for a style value outside the cases above.
    return false;
}

void TKitFillObject::FillObjectPaintRect(QPainter& canvas, const KitRect& rect, KitColor back_color)
{
    canvas.save();
    // The clip is intersected with any clip already set, so painting stays inside both; the
    // restore at the end removes it.
    canvas.setClipRect(rect.ToQRect(), canvas.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
    if (m_alpha_level < 255 && !rect.IsEmpty())
    {
        // A new picture is white, as the platform makes it.
        QImage off_screen(rect.Width(), rect.Height(), QImage::Format_RGB32);
        off_screen.fill(Qt::white);
        // PaintStyle draws at the image's origin, because the off-screen image stands for rect.
        const KitRect r{0, 0, rect.Width(), rect.Height()};
        bool painted = false;
        {
            // The painter ends with this block, before the image is blended, so all its drawing is
            // in the image.
            QPainter target(&off_screen);
            painted = PaintStyle(target, r, back_color);
        }
        if (painted)
            AlphaBlendRect(canvas, rect, off_screen, true, m_alpha_level, r);
    }
    else
    {
        // At full level, or for an empty rect, the style paints straight onto the canvas.
        PaintStyle(canvas, rect, back_color);
    }
    canvas.restore();
}
