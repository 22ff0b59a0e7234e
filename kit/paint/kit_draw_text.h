#pragma once

#include "kit/core/kit_types.h"

#include <QSize>
#include <QString>

class QFont;
class QPainter;
class QPainterPath;

// The platform's formatted-text flags.
namespace KitText {
constexpr unsigned Center = 0x0001;
constexpr unsigned Right = 0x0002;
constexpr unsigned VCenter = 0x0004;
constexpr unsigned Bottom = 0x0008;
constexpr unsigned WordBreak = 0x0010;
constexpr unsigned SingleLine = 0x0020;
constexpr unsigned ExpandTabs = 0x0040;
constexpr unsigned NoClip = 0x0100;
constexpr unsigned CalcRect = 0x0400;
constexpr unsigned NoPrefix = 0x0800;
constexpr unsigned PathEllipsis = 0x4000;
constexpr unsigned EndEllipsis = 0x8000;
constexpr unsigned WordEllipsis = 0x40000;
} // namespace KitText

// Formatted text output with the platform's rules, measured with the painter's font (letter
// spacing included): lines end at CR, LF or CR LF unless SingleLine; WordBreak wraps at blanks
// within r's width; tabs stop every eight average character widths with ExpandTabs; "&x"
// underlines x unless NoPrefix ("&&" shows "&"); vertical centre and bottom apply to a single
// line only; the ellipsis flags shorten a line that does not fit with "..."; drawing is clipped
// to r unless NoClip. Text is drawn in the painter's pen colour. With CalcRect nothing is drawn
// and r's right and bottom become the size the text needs. Returns the height of the text.
int KitDrawText(QPainter& canvas, const QString& text, KitRect& r, unsigned flags);
// The same measurement without a painter.
int KitDrawTextCalc(const QFont& font, const QString& text, KitRect& r, unsigned flags);

// The outlines of the glyphs KitDrawText would draw, added to path (for outlined captions).
void KitDrawTextPath(const QFont& font, const QString& text, const KitRect& r, unsigned flags,
                     QPainterPath& path);

// The size of a one-line text: the sum of its advances and the font's cell height.
QSize TextExtentW(const QPainter& canvas, const QString& text);
int TextWidthW(const QPainter& canvas, const QString& text);
int TextHeightW(const QPainter& canvas, const QString& text);
