/*
 * Draws captions with three-dimensional effects and measures the room they need. DrawFxText reads
 * the caption's settings, or defaults when there is no caption. It picks the face colour from the
 * pen, the greyed colour or the parent font colour. It then draws one layer per colour, each
 * offset from the face's place, in the order LayersOf gives, so the face is drawn last and sits on
 * top. Unturned text without tracing goes through formatted output, while turned or traced text is
 * drawn line by line under a painter transform. MeasureFxText sizes the rectangle from the same
 * settings and, for an fx caption, stores the turned block's position, which DrawFxText later
 * reads back as pos_x and pos_y.
 */
#include "kit/paint/kit_fx_text.h"

#include "kit/core/kit_color.h"
#include "kit/core/kit_geometry.h"
#include "kit/core/kit_sys_routines.h"
#include "kit/paint/kit_3d_caption.h"
#include "kit/paint/kit_color_ramp.h"
#include "kit/paint/kit_draw_text.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <numbers>
#include <vector>

namespace {

// Used as the face colour of a greyed caption.
constexpr KitColor kGrayText = static_cast<KitColor>(0xFF000011); // clGrayText

// The caption's settings, or the defaults of a new caption when there is none.
struct Settings
{
    Kit::TKitThreeDStyle style = Kit::tdNone;
    KitColor light = TKit3DCaption::kDefaultLightColor;
    KitColor shadow = TKit3DCaption::kDefaultShadowColor;
    int light_depth = 1;
    int shadow_depth = 1;
    Kit::TKitThreeDOrientation orientation = Kit::toTopLeft;
    Kit::TKitDisabledStyle disabled = Kit::dsAuto;
    int tracing = 0;
    int angle = 0;
    int pos_x = 0;
    int pos_y = 0;
};

Settings SettingsOf(const TKit3DCaption* caption)
{
    Settings s;
    if (!caption)
        return s;
    s.style = caption->Style();
    s.light = caption->LightColor();
    s.shadow = caption->ShadowColor();
    s.light_depth = caption->LightDepth();
    s.shadow_depth = caption->ShadowDepth();
    s.orientation = caption->Orientation();
    s.disabled = caption->DisabledStyle();
    s.tracing = caption->Tracing();
    // Only an fx caption carries angle and position; for other captions they stay zero.
    if (const auto* fx = qobject_cast<const TKitFxCaption*>(caption))
    {
        s.angle = fx->Angle();
        s.pos_x = fx->PosX();
        s.pos_y = fx->PosY();
    }
    return s;
}

// How far the layers reach beyond the face; MeasureFxText adds it to the size and
// CaptionStyleExtra reports it. tdRaisedShadow with light depth 1 and shadow depth 2 grows by 3,
// matching its shadow layer at (3,3).
int GrowthOf(const Settings& s)
{
    switch (s.style)
    {
    case Kit::tdSunken:
    case Kit::tdRaised:
        return s.light_depth;
    case Kit::tdSunkenShadow:
    case Kit::tdRaisedShadow:
    case Kit::tdPColorSunken:
    case Kit::tdPColorRaised:
        return s.light_depth + s.shadow_depth;
    case Kit::tdShadow:
    case Kit::tdOutline:
    case Kit::tdExtrude:
    case Kit::tdExtrudeEnh:
        return s.shadow_depth;
    default:
        return 0;
    }
}

// How much the text rectangle is narrowed on the right before the layers are drawn.
int NarrowingOf(const Settings& s)
{
    // Outline and extruded styles draw in the full width; the others narrow the box on the right
    // by their growth to leave room for their offset layers.
    switch (s.style)
    {
    case Kit::tdOutline:
    case Kit::tdExtrude:
    case Kit::tdExtrudeEnh:
        return 0;
    default:
        return GrowthOf(s);
    }
}

QStringList LinesOf(const QString& text)
{
    // CR is dropped and LF splits, so CR LF and LF both end a line, while a lone CR does not:
    // "ab\rcd" becomes the single line "abcd".
    QString plain = text;
    plain.remove(u'\r');
    return plain.split(u'\n');
}

QFont WithTracing(const QFont& font, int tracing)
{
    QFont traced = font;
    // Zero tracing leaves the font untouched; otherwise tracing pixels of absolute spacing are
    // added between letters.
    if (tracing != 0)
        traced.setLetterSpacing(QFont::AbsoluteSpacing, tracing);
    return traced;
}

// One layer of a caption: where it lies relative to the face's place and in which colour.
struct Layer
{
    QPoint offset;
    QColor color;
    bool outline = false;
};

std::vector<Layer> LayersOf(const Settings& s, const QColor& face)
{
    const int l = s.light_depth;
    const int d = s.shadow_depth;
    const QColor light = KitColorToQColor(s.light);
    const QColor shadow = KitColorToQColor(s.shadow);
    switch (s.style)
    {
    case Kit::tdSunken:
        // Each list is painted in order with the face last; tdSunken with light depth 1 puts the
        // light copy one pixel down and right, under the face.
        return {{{l, l}, light}, {{0, 0}, face}};
    case Kit::tdRaised:
        return {{{0, 0}, light}, {{l, l}, face}};
    case Kit::tdSunkenShadow:
    case Kit::tdPColorSunken:
        // With light depth 1 and shadow depth 2, the shadow lies at (0,0), the light at (3,3) and
        // the face at (2,2).
        return {{{0, 0}, shadow}, {{l + d, l + d}, light}, {{d, d}, face}};
    case Kit::tdRaisedShadow:
    case Kit::tdPColorRaised:
        return {{{l + d, l + d}, shadow}, {{0, 0}, light}, {{l, l}, face}};
    case Kit::tdShadow:
        return {{{d, d}, shadow}, {{0, 0}, face}};
    case Kit::tdOutline:
        return {{{0, 0}, face, true}};
    case Kit::tdExtrude:
    case Kit::tdExtrudeEnh: {
        // The face sits in the orientation's corner of a d x d square and the extrusion steps
        // one pixel at a time towards the opposite corner, the farthest step drawn first.
        // tdExtrudeEnh shades from the light colour next to the face to the shadow colour.
        const bool face_left =
            s.orientation == Kit::toTopLeft || s.orientation == Kit::toBottomLeft;
        const bool face_top = s.orientation == Kit::toTopLeft || s.orientation == Kit::toTopRight;
        // toTopLeft with d=3 puts the face at (0,0) and the steps at (3,3), (2,2), (1,1);
        // toBottomRight puts the face at (3,3) and the steps at (0,0), (1,1), (2,2).
        const QPoint face_at(face_left ? 0 : d, face_top ? 0 : d);
        const QPoint step(face_left ? 1 : -1, face_top ? 1 : -1);
        std::vector<Layer> layers;
        for (int k = d; k >= 1; --k)
        {
            // For tdExtrudeEnh the colour of step k comes from ColorBetween over k out of d.
            const QColor color =
                s.style == Kit::tdExtrude
                    ? shadow
                    : QColor::fromRgb(KitColorToRgb(ColorBetween(s.light, s.shadow, k, d)));
            layers.push_back({face_at + step * k, color});
        }
        layers.push_back({face_at, face});
        return layers;
    }
    default:
        return {{{0, 0}, face}};
    }
}

// Draws text line by line from origin: each line's reference point (left, centre or right of a
// block block_width wide) lies line_height further along the turned vertical.
void DrawLines(QPainter& canvas, const QStringList& lines, QPoint origin, double angle,
               int block_width, unsigned flags, const QColor& color, bool outline)
{
    // Metrics come from the font already set, so tracing the caller applied counts in the widths.
    const QFontMetrics metrics(canvas.font());
    canvas.save();
    canvas.translate(origin);
    // Translate comes first, so the rotation turns the block about origin.
    if (angle != 0)
        canvas.rotate(-angle); // the platform turns counter-clockwise
    QPainterPath path;
    for (int k = 0; k < lines.size(); ++k)
    {
        const int width = metrics.horizontalAdvance(lines[k]);
        int x = 0;
        if (flags & KitText::Center)
            x = (block_width - width) / 2;
        else if (flags & KitText::Right)
            x = block_width - width;
        // Lines are one font height apart, and each baseline lies ascent below its line's top.
        const QPoint baseline(x, k * metrics.height() + metrics.ascent());
        // Outline glyphs are gathered into one path and stroked once after the loop.
        if (outline)
            path.addText(baseline, canvas.font(), lines[k]);
        else
        {
            canvas.setPen(color);
            canvas.drawText(baseline, lines[k]);
        }
    }
    if (outline)
        canvas.strokePath(path, QPen(color, 1));
    canvas.restore();
}

int WidestLine(const QFontMetrics& metrics, const QStringList& lines)
{
    // Returns 0 when there are no lines.
    int width = 0;
    for (const QString& line : lines)
        width = qMax(width, metrics.horizontalAdvance(line));
    return width;
}

} // namespace

int CaptionStyleExtra(const TKit3DCaption* caption)
{
    return GrowthOf(SettingsOf(caption));
}

void DrawFxText(QPainter& canvas, const QString& text, const KitRect& r,
                const TKit3DCaption* caption, unsigned flags, unsigned state,
                KitColor parent_font_color)
{
    Settings s = SettingsOf(caption);
    QColor face = canvas.pen().color();
    // dsNone keeps a disabled caption in its normal colours.
    const bool greyed = !(state & KitFxState::Enabled) && s.disabled != Kit::dsNone;
    if (greyed)
    {
        face = KitColorToQColor(kGrayText);
        // dsAuto turns a greyed caption sunken only when the state asks for a 3D look; ds3d always
        // does.
        if ((s.disabled == Kit::dsAuto && (state & KitFxState::Look3D)) || s.disabled == Kit::ds3d)
            s.style = Kit::tdSunken;
    }
    else if ((s.style == Kit::tdPColorSunken || s.style == Kit::tdPColorRaised) &&
             parent_font_color != kitClNone)
    {
        // The parent-colour styles take the parent's font colour for the face unless it is
        // kitClNone.
        face = KitColorToQColor(parent_font_color);
    }

    // Paired with the restore at the end, which undoes the clip, font and pen changes.
    canvas.save();
    // Only TrueType fonts are turned; other fonts take the unturned path even with an angle set.
    const bool turned = s.angle != 0 && IsTrueTypeFont(canvas.font());
    // Line by line the text stays inside r as formatted output does, unless asked otherwise.
    if ((turned || s.tracing != 0) && !(flags & KitText::NoClip))
        canvas.setClipRect(r.ToQRect(), canvas.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
    canvas.setFont(WithTracing(canvas.font(), s.tracing));
    const bool by_lines = turned || s.tracing != 0;

    KitRect box = r;
    // With r 100 wide, tdRaised and light depth 2, the box is 98 wide, so the face drawn at (2,2)
    // still ends at r's right edge.
    box.right -= NarrowingOf(s);
    const QFontMetrics metrics(canvas.font());
    const QStringList lines = LinesOf(text);
    QPoint origin(box.left, box.top);
    int block_width = box.Width();
    if (turned)
    {
        // Turned text starts at the stored position relative to r and aligns its lines within its
        // own widest line rather than within r.
        origin = QPoint(r.left + s.pos_x, r.top + s.pos_y);
        block_width = WidestLine(metrics, lines);
    }
    else if (by_lines && (flags & KitText::SingleLine))
    {
        // Vertical placement is done here only for line-by-line single-line text; a box 30 high
        // and a font 14 high move down (30-14)/2 = 8 with VCenter.
        if (flags & KitText::VCenter)
            origin.ry() += (box.Height() - metrics.height()) / 2;
        else if (flags & KitText::Bottom)
            origin.setY(box.bottom - metrics.height());
    }

    for (const Layer& layer : LayersOf(s, face))
    {
        if (by_lines)
        {
            // The whole line list is redrawn for every layer, shifted by the layer's offset.
            DrawLines(canvas, lines, origin + layer.offset, turned ? s.angle : 0, block_width,
                      flags, layer.color, layer.outline);
            continue;
        }
        // Formatted layers draw into the box moved by the layer's offset.
        KitRect moved{box.left + layer.offset.x(), box.top + layer.offset.y(),
                      box.right + layer.offset.x(), box.bottom + layer.offset.y()};
        if (layer.outline)
        {
            QPainterPath path;
            KitDrawTextPath(canvas.font(), text, moved, flags, path);
            canvas.save();
            // The outline is clipped to its own moved box as well as to any clip already set.
            if (!(flags & KitText::NoClip))
                canvas.setClipRect(moved.ToQRect(), Qt::IntersectClip);
            canvas.strokePath(path, QPen(layer.color, 1));
            canvas.restore();
            continue;
        }
        canvas.setPen(layer.color);
        // CalcRect is removed so every layer draws instead of measuring, and moved is not
        // rewritten.
        KitDrawText(canvas, text, moved, flags & ~KitText::CalcRect);
    }
    canvas.restore();
}

KitRect MeasureFxText(const QFont& font, const QString& text, TKit3DCaption* caption, int margin,
                      bool word_break, bool show_prefix, KitRect& r)
{
    const Settings s = SettingsOf(caption);
    auto* fx = qobject_cast<TKitFxCaption*>(caption);
    const QFont traced = WithTracing(font, s.tracing);
    const QFontMetrics metrics(traced);
    const auto measure_lines = [&](int& width, int& height) {
        const QStringList lines = LinesOf(text);
        width = WidestLine(metrics, lines);
        height = metrics.height() * static_cast<int>(lines.size());
    };

    if (s.angle == 0)
    {
        // Unturned captions need no position offset, so any stored one is reset.
        if (fx)
            fx->SetPosition(0, 0);
        if (s.tracing == 0)
        {
            unsigned flags = KitText::CalcRect | KitText::ExpandTabs;
            if (word_break)
                flags |= KitText::WordBreak;
            if (!show_prefix)
                flags |= KitText::NoPrefix;
            // An empty text is measured as one blank, so the result still has one line's height.
            KitDrawTextCalc(traced, text.isEmpty() ? QStringLiteral(" ") : text, r, flags);
        }
        else
        {
            // Traced text is measured the way DrawFxText draws it line by line: the widest line by
            // the line count times the font height.
            int width = 0;
            int height = 0;
            measure_lines(width, height);
            r.right = r.left + width;
            r.bottom = r.top + height;
        }
    }
    else
    {
        int width = 0;
        int height = 0;
        measure_lines(width, height);
        KitRect turned{0, 0, width, height};
        // The turned rectangle becomes the bounds of the block turned by angle.
        RotateRectBounds(turned, s.angle);
        // Where the block's top-left corner lands, by the same steps as the turned box: the
        // corner (-w/2, -h/2) about the centre goes to (-(w/2 cos + h/2 sin), w/2 sin - h/2 cos).
        const double radians = s.angle * std::numbers::pi / 180.0;
        const double sine = std::sin(radians);
        const double cosine = std::cos(radians);
        const int w2 = width / 2;
        const int h2 = height / 2;
        const int a = KitRound(w2 * cosine - h2 * sine);
        const int b = KitRound(w2 * cosine + h2 * sine);
        const int p = KitRound(w2 * sine - h2 * cosine);
        const int q = KitRound(w2 * sine + h2 * cosine);
        const int min_x = std::min({-a, a, -b, b});
        const int min_y = std::min({p, -p, q, -q});
        // At 90 degrees, a block 100 wide and 20 high gives a = -10, b = 10 and p = q = 50, so the
        // position is (0, 100), the bottom-left of the 20x100 bounds.
        if (fx)
            fx->SetPosition(-b - min_x, p - min_y);
        r.right = r.left + turned.Width();
        r.bottom = r.top + turned.Height();
    }
    // Margin 2 and tdShadow with shadow depth 3 add 3 + (2+1)*2 = 9 to both width and height.
    const int grow = GrowthOf(s) + (margin + 1) * 2;
    r.right += grow;
    r.bottom += grow;
    return r;
}
