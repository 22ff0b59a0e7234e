#pragma once

#include "kit/core/kit_types.h"

#include <vector>

// Rectangle routines on the kit's rectangles (right and bottom exclusive).

// Src's size scaled by the smaller of Dst width / Src width and Dst height / Src height
// (rounded half to even), placed at Dst's top-left corner. A Src without area gives an empty
// rectangle at that corner.
KitRect RectFitInto(const KitRect& src, const KitRect& dst);
// Both the top-left and the bottom-right point of inner lie in outer; a point on outer's right
// or bottom edge is outside, so a rectangle is not inside an equal one.
bool RectInsideRect(const KitRect& inner, const KitRect& outer);
void RectSize(const KitRect& r, int& width, int& height);
// The bounding box of r turned by angle degrees about its centre, moved so that its top-left is
// (0, 0). Angle 0 leaves r as it is.
void RotateRectBounds(KitRect& r, double angle);

// The largest or smallest element; 0 for an empty array.
int MaxIntArray(const std::vector<int>& values);
int MinIntArray(const std::vector<int>& values);
double MinExtArray(const std::vector<double>& values);
