/*
 * Does rectangle arithmetic on the kit's integer rectangles, with right and bottom exclusive.
 * Results come back either as a new rectangle or through reference arguments.
 */
#include "kit/core/kit_geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

KitRect RectFitInto(const KitRect& src, const KitRect& dst)
{
    if (src.Width() <= 0 || src.Height() <= 0)
        return {dst.left, dst.top, dst.left, dst.top};
    // Example: src 200 x 100 into dst (10, 20, 60, 70) gives factors 0.25 and 0.5. The smaller,
    // 0.25, makes the size 50 x 25, so the result is (10, 20, 60, 45).
    const double factor = std::min(static_cast<double>(dst.Width()) / src.Width(),
                                   static_cast<double>(dst.Height()) / src.Height());
    return {dst.left, dst.top, dst.left + KitRound(src.Width() * factor),
            dst.top + KitRound(src.Height() * factor)};
}

namespace {

bool PointInRect(const KitRect& r, int x, int y)
{
    return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}

} // namespace

bool RectInsideRect(const KitRect& inner, const KitRect& outer)
{
    // Example: an inner rectangle equal to (0, 0, 10, 10) tests the point (10, 10) against that
    // same outer rectangle, and 10 < 10 fails, so the answer is false.
    return PointInRect(outer, inner.left, inner.top) &&
           PointInRect(outer, inner.right, inner.bottom);
}

void RectSize(const KitRect& r, int& width, int& height)
{
    width = r.Width();
    height = r.Height();
}

void RotateRectBounds(KitRect& r, double angle)
{
    if (angle == 0)
        return;
    const double radians = angle * std::numbers::pi / 180.0;
    const double s = std::sin(radians);
    const double c = std::cos(radians);
    const int w = r.Width() / 2; // truncated, as the integer division of the design
    const int h = r.Height() / 2;
    const int cx = r.left + w;
    const int cy = r.top + h;
    // a and b are the x offsets of the turned corners, and p and q the y offsets. For a 10 x 6
    // rectangle at 90 degrees, w = 5 and h = 3 give a = -3, b = 3, p = 5 and q = 5, so the result
    // is 6 wide and 10 high.
    const int a = KitRound(w * c - h * s);
    const int b = KitRound(w * c + h * s);
    const int p = KitRound(w * s - h * c);
    const int q = KitRound(w * s + h * c);
    const int xs[] = {cx - a, cx + a, cx - b, cx + b};
    const int ys[] = {cy + p, cy - p, cy + q, cy - q};
    const auto [min_x, max_x] = std::minmax_element(std::begin(xs), std::end(xs));
    const auto [min_y, max_y] = std::minmax_element(std::begin(ys), std::end(ys));
    // Only the size is kept and the position is dropped, whereas the early return for angle 0
    // keeps the position.
    r = {0, 0, *max_x - *min_x, *max_y - *min_y};
}

int MaxIntArray(const std::vector<int>& values)
{
    return values.empty() ? 0 : *std::max_element(values.begin(), values.end());
}

int MinIntArray(const std::vector<int>& values)
{
    return values.empty() ? 0 : *std::min_element(values.begin(), values.end());
}

double MinExtArray(const std::vector<double>& values)
{
    return values.empty() ? 0 : *std::min_element(values.begin(), values.end());
}
