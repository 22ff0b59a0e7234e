#pragma once

#include "kit/core/kit_types.h"
#include "tests/support/run_tool.h"

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>

#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace painttest {

// The fixed system colours the kit's edges use, as plain RGB.
constexpr QRgb kHighlight = 0xFFFFFF; // button highlight
constexpr QRgb kLight = 0xD4D0C8;     // 3-D light (the same as the button face)
constexpr QRgb kShadow = 0x808080;    // button shadow
constexpr QRgb kDark = 0x404040;      // 3-D dark shadow
constexpr QRgb kFace = 0xD4D0C8;      // button face
// A background no system colour has, so undrawn pixels show.
constexpr QRgb kBack = 0x00FF00;

// A 32-bit picture filled with one colour.
QImage Canvas(int width, int height, QRgb fill = kBack);
// The RGB of a pixel (the fourth byte left out).
QRgb Rgb(const QImage& image, int x, int y);
// The picture as rows of letters, one per pixel, by legend; '?' for a colour it does not name.
std::vector<std::string> Letters(const QImage& image, const std::map<QRgb, char>& legend);
// The same for the part r.
std::vector<std::string> Letters(const QImage& image, const std::map<QRgb, char>& legend,
                                 const KitRect& r);
// The smallest rectangle holding every pixel of colour; empty when there is none.
KitRect BoundsOf(const QImage& image, QRgb color);
// The number of pixels of colour.
int CountOf(const QImage& image, QRgb color);
// Whether every pixel outside r still has colour.
bool UntouchedOutside(const QImage& image, const KitRect& r, QRgb color);

// Saves a picture for a person to look at, as <build>/tests/kit/paint/gallery/<name>.png.
QString SaveForLooking(const QImage& image, const QString& name);

using testsupport::RunPython;

// A font for pixel checks: the forms' Tahoma stand-in at 11 pixels, without anti-aliasing, so
// text pixels have exactly the pen's colour.
QFont CrispFont(int pixel_size = 11);

} // namespace painttest

// Rectangles in test failures as (left, top, right, bottom).
inline void PrintTo(const KitRect& r, std::ostream* out)
{
    *out << "(" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << ")";
}
