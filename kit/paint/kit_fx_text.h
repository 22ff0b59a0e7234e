#pragma once

#include "kit/core/kit_types.h"

#include <QString>

class QFont;
class QPainter;
class TKit3DCaption;

// State flags of a caption drawn with effects.
namespace KitFxState {
// The control is enabled; without it the caption takes its disabled look.
constexpr unsigned Enabled = 0x0002;
// The control has the 3-D look: a disabled caption with DisabledStyle dsAuto is drawn sunken.
constexpr unsigned Look3D = 0x0004;
} // namespace KitFxState

// Draws text into r with the caption's 3-D style in layers, each moved by its offset and drawn
// in its colour (the face colour is the painter's pen colour; tdPColorSunken and tdPColorRaised
// take parent_font_color for their face when one is given). flags are the formatted-text flags
// (KitText); r is first narrowed on the right by the style's extra width. A TKitFxCaption with
// an angle turns the text about its start point (R's top-left plus PosX, PosY) when the font is
// an outline font, and with Tracing the characters stand further apart; both draw line by line
// (lines end at LF) with each line's offset turned by the angle. caption may be null (plain
// text).
void DrawFxText(QPainter& canvas, const QString& text, const KitRect& r,
                const TKit3DCaption* caption, unsigned flags, unsigned state,
                KitColor parent_font_color = kitClNone);

// The size a caption needs, measured with font: r keeps its left and top and gets its right and
// bottom (r's width is the limit for word_break). Unturned captions are measured as formatted
// text (an empty text as one blank), line by line with Tracing; a turned FX caption line by
// line, then the box of the turned text, and its PosX and PosY become where the text starts in
// that box (an unturned FX caption gets 0, 0). The size then grows by the style's depths and by
// (margin + 1) * 2 on the right and at the bottom. Returns r.
KitRect MeasureFxText(const QFont& font, const QString& text, TKit3DCaption* caption, int margin,
                      bool word_break, bool show_prefix, KitRect& r);

// The extra width and height a 3-D style takes: LightDepth for sunken and raised, both depths
// for the shadowed and parent-colour styles, ShadowDepth for shadow, outline and extrusions.
int CaptionStyleExtra(const TKit3DCaption* caption);
