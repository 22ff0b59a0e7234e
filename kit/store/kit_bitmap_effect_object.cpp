/*
 * Runs a fixed chain of bitmap effects, either in place or while copying a region, and can keep
 * the result in a buffer. The six flags, the brightness and an owned alpha object set up the
 * chain. Changes, including those the alpha object reports through its OnChange, go through
 * Change, which clears m_prepared. With Buffered, the first ApplyTo or DrawToCanvas after a change
 * stores its result through Prepare; later calls copy that buffer onto the target without looking
 * at the source.
 */
#include "kit/store/kit_bitmap_effect_object.h"

#include "kit/core/kit_bitmap.h"
#include "kit/paint/kit_bitmap_effects.h"
#include "kit/paint/kit_canvas.h"

#include <QPainter>

#include <algorithm>
#include <cstring>

namespace {

constexpr KitColor kWhite = 0xFFFFFF;

// Formats with a colour table. The byte copy in CopyOnto also skips these, since depth / 8 gives 0
// bytes per pixel for a 1-bit picture.
bool IsPalettePicture(const QImage& image)
{
    return image.format() == QImage::Format_Mono || image.format() == QImage::Format_MonoLSB ||
           image.format() == QImage::Format_Indexed8;
}

// The platform's colour-to-monochrome rule with a white background: white pixels become white
// (bit 1), all others black (bit 0).
void MakeMonochrome(KitBitmap& bitmap)
{
    // An empty bitmap only changes its format; there are no pixels to convert.
    if (bitmap.Empty())
    {
        bitmap.SetPixelFormat(Kit::pf1bit);
        return;
    }
    const QImage& source = bitmap.Image();
    QImage mono(source.size(), QImage::Format_Mono);
    // Index 0 is black and index 1 is white, so setPixel's value 1 means white.
    mono.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    for (int y = 0; y < source.height(); ++y)
    {
        for (int x = 0; x < source.width(); ++x)
            mono.setPixel(x, y, (source.pixel(x, y) & 0xFFFFFF) == 0xFFFFFF ? 1 : 0);
    }
    bitmap.SetPixelFormat(Kit::pf1bit);
    bitmap.SetImage(mono);
}

// Copies image onto target at (0, 0), stretched from source_rect into a w x h area when given.
// Pictures of one format are copied byte for byte (a 32-bit picture's fourth byte included);
// other pairs go through QPainter, which cannot draw onto palette pictures, so those turn 24-bit.
void CopyOnto(KitBitmap& target, const QImage& image, const QRect& source_rect, const QSize& area)
{
    // With nothing to copy, or nowhere to copy to, target keeps its pixels and no change is
    // announced.
    if (image.isNull() || target.Empty() || area.isEmpty())
        return;
    QImage& out = target.Image();
    // Bytes are copied only when there is no stretching, the rectangle lies wholly inside the
    // image and the formats match. For example, a 10x5 source_rect at (2, 3) in 32-bit copies 5
    // rows of 40 bytes, each read from 8 bytes into row 3 + y.
    if (image.format() == out.format() && source_rect.size() == area &&
        source_rect == source_rect.intersected(image.rect()) && !IsPalettePicture(out))
    {
        // Clipped to the target's size, so memcpy never writes past the end of a row or past the
        // last row.
        const int rows = std::min(area.height(), out.height());
        const int columns = std::min(area.width(), out.width());
        const int bytes_per_pixel = out.depth() / 8;
        for (int y = 0; y < rows; ++y)
            std::memcpy(out.scanLine(y),
                        image.constScanLine(source_rect.top() + y) +
                            source_rect.left() * bytes_per_pixel,
                        static_cast<std::size_t>(columns * bytes_per_pixel));
        target.Changed();
        return;
    }
    if (IsPalettePicture(out))
        target.SetPixelFormat(Kit::pf24bit);
    {
        QPainter painter(&target.Image());
        // Source mode replaces target pixels, alpha included, instead of blending over them.
        // Smooth transform is off, so stretched pixels keep hard edges.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        painter.drawImage(QRect(QPoint(0, 0), area), KitOpaqueImage(image), source_rect);
    }
    target.Changed();
}

} // namespace

TKitBitmapEffectObject::TKitBitmapEffectObject(QObject* owner)
    : TKitObject(owner), m_alpha(new TKitAlphaObject(this))
{
    m_alpha->OnChange = [this](QObject* sender) { SubObjectChanged(sender); };
}

TKitBitmapEffectObject::~TKitBitmapEffectObject()
{
    // Cleared because the alpha object is a child, destroyed after this body has run; it must not
    // call back into a half-destroyed object.
    m_alpha->OnChange = nullptr;
}

void TKitBitmapEffectObject::SetAlphaBlend(TKitAlphaObject* alpha)
{
    if (alpha)
        m_alpha->Assign(alpha);
}

void TKitBitmapEffectObject::SetFlag(int index, bool value)
{
    // Out-of-range indexes and unchanged values return before Change, so setting a flag to its
    // current value keeps a prepared result.
    if (index < 0 || index > kMonochrome || m_flags[index] == value)
        return;
    m_flags[index] = value;
    if (index == kBuffered)
    {
        // The buffer exists only while Buffered is set. Turning it off frees the kept pixels, and
        // the Change below clears m_prepared.
        if (value)
            m_buffer = std::make_unique<KitBitmap>();
        else
            m_buffer.reset();
    }
    Change();
}

void TKitBitmapEffectObject::SetBrightness(int brightness)
{
    // For example, 300 becomes 255 and -400 becomes -255.
    SetProperty(m_brightness, std::clamp(brightness, -255, 255));
}

void TKitBitmapEffectObject::Change()
{
    m_prepared = false;
    TKitObject::Change();
}

bool TKitBitmapEffectObject::HasEffects() const
{
    return FlipVertical() || FlipHorizontal() || GrayScale() || Invert() || m_alpha->IsActive() ||
           m_brightness != 0;
}

QString TKitBitmapEffectObject::SummaryText() const
{
    QStringList items;
    if (m_alpha->FillObject()->Style() != Kit::sfNone)
        items << QStringLiteral("alpha");
    if (FlipVertical())
        items << QStringLiteral("FV");
    if (FlipHorizontal())
        items << QStringLiteral("FH");
    if (GrayScale())
        items << QStringLiteral("GS");
    if (Invert())
        items << QStringLiteral("INV");
    if (m_brightness != 0)
        items << QStringLiteral("B");
    if (items.isEmpty())
        return QStringLiteral("{Disabled}");
    // For example, a vertical flip with a brightness gives "{FV,B}".
    return u'{' + items.join(u',') + u'}';
}

void TKitBitmapEffectObject::Prepare(const KitBitmap& bitmap)
{
    // Without Buffered there is no buffer, and m_prepared stays false.
    if (!m_buffer)
        return;
    m_buffer->Assign(&bitmap);
    m_prepared = true;
}

void TKitBitmapEffectObject::DrawBuffer(KitBitmap& bitmap) const
{
    // The whole kept picture is drawn at its own size from (0, 0).
    const QImage& image = m_buffer->Image();
    CopyOnto(bitmap, image, image.rect(), image.size());
}

void TKitBitmapEffectObject::ApplyTo(KitBitmap& bitmap)
{
    // A kept result replaces all the work: the bitmap's current pixels are overwritten by it.
    if (Buffered() && m_prepared)
    {
        DrawBuffer(bitmap);
        return;
    }
    // The whole bitmap: the routines count right and bottom exclusively.
    const KitRect whole{0, 0, bitmap.Width(), bitmap.Height()};
    // Each routine reads and writes the same bitmap at offset (0, 0). The order below fixes the
    // result, for example grey scale before inversion and brightness after both.
    if (FlipVertical())
        BmpFlipVertical(bitmap, whole, bitmap, {0, 0});
    if (FlipHorizontal())
        BmpFlipHorizontal(bitmap, whole, bitmap, {0, 0});
    if (GrayScale())
        BmpGrayscale(bitmap, whole, bitmap, {0, 0});
    if (Invert())
        BmpInvert(bitmap, whole, bitmap, {0, 0});
    if (Monochrome())
        MakeMonochrome(bitmap);
    if (m_brightness != 0)
        BmpBrightness(bitmap, whole, bitmap, {0, 0}, m_brightness);
    m_alpha->BlendInto(bitmap);
    // The buffer takes the bitmap's size first: a buffer left at its first, empty size would
    // keep nothing and show the next bitmap without any effect.
    if (Buffered() && !m_prepared)
        Prepare(bitmap);
}

void TKitBitmapEffectObject::DrawToCanvas(const KitBitmap& source, const KitRect& target_rect,
                                          const KitRect& source_rect, KitBitmap& target)
{
    if (Buffered() && m_prepared)
    {
        DrawBuffer(target);
        return;
    }
    // Effects work on a rectangle at (0, 0) of target_rect's size, not at target_rect's position,
    // because CopyOnto puts the copy at (0, 0).
    const KitRect area{0, 0, target_rect.Width(), target_rect.Height()};
    // A target rectangle with zero width or height leaves target untouched, and nothing is kept.
    if (area.IsEmpty())
        return;
    CopyOnto(target, source.Image(), source_rect.ToQRect(), area.ToQRect().size());
    if (FlipVertical())
        BmpFlipVertical(target, area, target, {0, 0});
    if (FlipHorizontal())
        BmpFlipHorizontal(target, area, target, {0, 0});
    if (GrayScale())
        BmpGrayscale(target, area, target, {0, 0});
    if (Invert())
        BmpInvert(target, area, target, {0, 0});
    if (m_brightness != 0)
        BmpBrightness(target, area, target, {0, 0}, m_brightness);
    TKitFillObject* fill = m_alpha->FillObject();
    // Here the blend covers only the area and tests just the fill style, not BlendInto's checks.
    if (fill->Style() != Kit::sfNone && !target.Empty())
    {
        // The fill is painted one pixel beyond the area on every side; the area takes its
        // middle.
        KitBitmap temp;
        temp.SetPixelFormat(Kit::pf24bit);
        temp.SetSize(area.Width() + 2, area.Height() + 2);
        // White goes under the fill, so any part the fill does not paint is white.
        temp.Image().fill(Qt::white);
        {
            QPainter painter(&temp.Image());
            fill->FillObjectPaintRect(painter, {0, 0, temp.Width(), temp.Height()}, kWhite);
        }
        // BlendBitmaps only ever gets 24- or 32-bit pictures; other formats are converted first.
        if (target.PixelFormat() != Kit::pf24bit && target.PixelFormat() != Kit::pf32bit)
            target.SetPixelFormat(Kit::pf24bit);
        // temp is read from (1, 1), past its one-pixel margin, so pixel (x, y) of the area pairs
        // with pixel (x + 1, y + 1) of temp.
        BlendBitmaps(target, temp, area, {1, 1}, target, static_cast<float>(m_alpha->Strength()),
                     {0, 0});
    }
    if (Buffered() && !m_prepared)
        Prepare(target);
}

void TKitBitmapEffectObject::Assign(const QObject* source)
{
    const auto* other = qobject_cast<const TKitBitmapEffectObject*>(source);
    if (!other)
    {
        TKitObject::Assign(source);
        return;
    }
    if (other == this)
        return;
    // One update surrounds all the writes, so listeners hear a single change. The flags are
    // written directly, except Buffered, which goes through SetFlag so that the buffer is made or
    // freed.
    BeginUpdate();
    m_flags[kFlipVertical] = other->FlipVertical();
    m_flags[kFlipHorizontal] = other->FlipHorizontal();
    m_flags[kGrayScale] = other->GrayScale();
    m_flags[kInvert] = other->Invert();
    m_brightness = other->m_brightness;
    SetFlag(kBuffered, other->Buffered());
    m_alpha->Assign(other->m_alpha);
    EndUpdate(true);
}
