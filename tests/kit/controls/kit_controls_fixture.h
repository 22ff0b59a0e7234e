#pragma once

#include "kit/core/kit_types.h"

#include <QImage>
#include <QString>

#include <algorithm>
#include <iosfwd>

class QWidget;

namespace controlstest {

// What the widget shows, as a 32-bit picture (grabbed offscreen).
QImage Grab(QWidget* widget);
// The RGB of a pixel, the fourth byte left out.
QRgb Rgb(const QImage& image, int x, int y);
// The smallest rectangle holding the pixels for which pick answers true; empty when none does.
template <typename Pick> KitRect BoundsWhere(const QImage& image, Pick pick)
{
    KitRect box{image.width(), image.height(), 0, 0};
    for (int y = 0; y < image.height(); ++y)
    {
        for (int x = 0; x < image.width(); ++x)
        {
            if (!pick(image.pixel(x, y)))
                continue;
            box.left = std::min(box.left, x);
            box.top = std::min(box.top, y);
            box.right = std::max(box.right, x + 1);
            box.bottom = std::max(box.bottom, y + 1);
        }
    }
    return box.IsEmpty() ? KitRect{} : box;
}
// Saves a picture for a person to look at, as <build>/tests/kit/controls/gallery/<name>.png.
QString SaveForLooking(const QImage& image, const QString& name);

} // namespace controlstest

// Rectangles in test failures as (left, top, right, bottom).
void PrintTo(const KitRect& r, std::ostream* out);
