/*
 * Paints a panel's fill, bevel and caption, and keeps its background in a cached bitmap. The panel
 * has its own caption effect and fill object, used unless the base class's Effective accessors
 * return others; both report changes through SubObjectChanged. PaintBackground fills the cache
 * from the fill, or from a capture of the parent's background in the effects pass, then applies
 * the bitmap effects. Paint draws the background, then the bevel, then the caption inside the
 * bevel.
 */
#include "kit/controls/kit_custom_panel_fill.h"

#include "kit/core/kit_bitmap.h"
#include "kit/core/kit_color.h"
#include "kit/core/kit_font.h"
#include "kit/core/kit_sys_routines.h"
#include "kit/paint/kit_3d_caption.h"
#include "kit/paint/kit_bevel.h"
#include "kit/paint/kit_bitmap_placement.h"
#include "kit/paint/kit_draw_text.h"
#include "kit/paint/kit_fill_object.h"
#include "kit/paint/kit_fx_text.h"
#include "kit/store/kit_bitmap_effect_object.h"
#include "kit/store/kit_custom_image_list.h"

#include <QPainter>

TKitCustomPanelFill::TKitCustomPanelFill(QWidget* parent)
    : TKitCustomParentPanel(parent), m_font_fx(new TKitFxCaption(this)),
      m_fill_object(new TKitFillObject(this))
{
    m_font_fx->OnChange = [this](QObject* sender) { SubObjectChanged(sender); };
    m_fill_object->OnChange = [this](QObject* sender) { SubObjectChanged(sender); };
}

// The callbacks are detached first, so a change during destruction does not call back into a panel
// that is half destroyed.
TKitCustomPanelFill::~TKitCustomPanelFill()
{
    MarkDestroying();
    m_font_fx->OnChange = nullptr;
    m_fill_object->OnChange = nullptr;
}

void TKitCustomPanelFill::SetAlignment(Kit::TKitAlignment alignment)
{
    if (m_alignment == alignment)
        return;
    m_alignment = alignment;
    if (!IsLoading())
        update();
}

void TKitCustomPanelFill::SetTransparentBorder(bool transparent)
{
    if (m_transparent_border == transparent)
        return;
    m_transparent_border = transparent;
    if (!IsLoading())
        update();
}

TKit3DCaption* TKitCustomPanelFill::EffectiveFontFX() const
{
    if (TKit3DCaption* face = TKitCustomParentPanel::EffectiveFontFX())
        return face;
    return m_font_fx;
}

TKitFillObject* TKitCustomPanelFill::EffectiveFillObject() const
{
    if (TKitFillObject* face = TKitCustomParentPanel::EffectiveFillObject())
        return face;
    return m_fill_object;
}

bool TKitCustomPanelFill::NothingToPaint() const
{
    // The panel has nothing beyond its background only when the bevel, image, caption and fill are
    // all empty.
    return EffectiveBevel()->BevelExtend() == 0 && ImageEntryEmpty() && Caption().isEmpty() &&
           EffectiveFillObject()->Style() == Kit::sfNone;
}

// The result combines a vertical flag and a horizontal flag, where top and left are zero:
// agBottomRight gives Bottom | Right. Any value outside the cases gives 0.
unsigned TKitCustomPanelFill::AlignmentFlags(Kit::TKitAlignment alignment)
{
    using namespace KitText;
    switch (alignment)
    {
    case Kit::agTopLeft:
        return 0; // left and top are the zero flags
    case Kit::agTopCenter:
        return Center;
    case Kit::agTopRight:
        return Right;
    case Kit::agCenterLeft:
        return VCenter;
    case Kit::agCenter:
        return VCenter | Center;
    case Kit::agCenterRight:
        return VCenter | Right;
    case Kit::agBottomLeft:
        return Bottom;
    case Kit::agBottomCenter:
        return Bottom | Center;
    case Kit::agBottomRight:
        return Bottom | Right;
    }
    return 0;
}

void TKitCustomPanelFill::PaintBackground(bool rebuild)
{
    TKitFillObject* fill = EffectiveFillObject();
    TKitBitmapEffectObject* effects = EffectiveBackFX();
    const bool has_effects = effects->HasEffects();
    // Nothing to keep: an empty fill without effects, or effects with nothing under them.
    if ((fill->IsFillEmpty() && !has_effects) ||
        (has_effects && fill->IsFillEmpty() && !BackFXPass()))
    {
        FreeCache();
        return;
    }
    // Whether a cache existed is read before EnsureCache creates one.
    const bool existed = Cache() != nullptr;
    KitBitmap& cache = EnsureCache();
    const bool fits = cache.Width() == width() && cache.Height() == height();
    // A cache of the right size is reused unless a rebuild is asked for; a gradient is redrawn
    // every time.
    if (!rebuild && existed && fits && fill->Style() != Kit::sfGradient)
        return;
    CountCachePaint();
    if (BackFXPass())
    {
        CaptureParentBackground(cache);
    }
    else
    {
        cache.SetSize(width(), height());
        QPainter painter(&cache.Image());
        fill->FillObjectPaintRect(painter, ClientRect(), EffectiveColor());
    }
    // The pixel format is set to 32 bits before effects are applied to the cache.
    cache.SetPixelFormat(Kit::pf32bit);
    if (has_effects)
        effects->ApplyTo(cache);
}

void TKitCustomPanelFill::Paint(QPainter& canvas)
{
    // A panel on a form that is not showing paints nothing.
    if (parentWidget() && parentWidget()->isWindow() && !isVisible())
        return;
    PaintControlBackground(canvas, ClientRect());
    if (NothingToPaint())
        return;
    // PaintBevel returns the area inside the bevel, and the caption is laid out there.
    const KitRect inner = EffectiveBevel()->PaintBevel(canvas, ClientRect(), m_transparent_border);
    PaintCaption(canvas, inner, m_alignment);
}

void TKitCustomPanelFill::PaintCaption(QPainter& canvas, const KitRect& rect,
                                       Kit::TKitAlignment alignment)
{
    KitFont* font = EffectiveFont();
    const QFont qfont = font->ToQFont();
    canvas.setBrush(Qt::NoBrush);
    canvas.setFont(qfont);
    canvas.setPen(KitColorToQColor(font->Color()));
    const unsigned flags =
        AlignmentFlags(alignment) | KitText::ExpandTabs | KitText::NoPrefix | KitText::SingleLine;
    TKit3DCaption* caption = EffectiveFontFX();
    KitRect r = rect;
    auto* turned = qobject_cast<TKitFxCaption*>(caption);
    // Text turned by a positive angle is measured first, and that box is aligned in rect. At
    // top-left, rect is used as it is.
    if (turned && turned->Angle() > 0 && alignment != Kit::agTopLeft)
    {
        // The box of the turned text, placed in rect as the alignment says.
        KitRect box{0, 0, rect.Width(), rect.Height()};
        MeasureFxText(qfont, Caption(), turned, 0, false, false, box);
        r = AlignRectInRect(alignment, box, rect);
    }
    unsigned state = 0;
    if (isEnabled())
        state |= KitFxState::Enabled;
    if (Effective3D())
        state |= KitFxState::Look3D;
    DrawFxText(canvas, Caption(), r, caption, flags, state);
}

void TKitCustomPanelFill::SubObjectChanged(QObject* sender)
{
    // Turned text needs a TrueType font, so a turned caption effect replaces any other font with
    // Arial.
    if (sender == m_font_fx && m_font_fx->Angle() != 0 && !IsTrueTypeFont(Font()->ToQFont()))
        Font()->SetName(QStringLiteral("Arial"));
    TKitCustomParentPanel::SubObjectChanged(sender);
}

void TKitCustomPanelFill::ImageListChanged()
{
    KitBitmap picture;
    // An empty image entry passes an empty bitmap, which clears the fill's picture. A
    // TKitCustomImageList also takes ListIndex.
    if (!ImageEntryEmpty())
    {
        if (auto* lists = qobject_cast<TKitCustomImageList*>(ImageList()))
            lists->GetBitmap(ListIndex(), ImageIndex(), picture);
        else
            ImageList()->GetBitmap(ImageIndex(), picture);
    }
    m_fill_object->SetBitmap(&picture);
}

void TKitCustomPanelFill::Loaded()
{
    TKitCustomParentPanel::Loaded();
    // Once loading ends, the effects pass rebuilds the cache from the parent's background.
    if (BackFXPass())
        PaintBackground(true);
}
