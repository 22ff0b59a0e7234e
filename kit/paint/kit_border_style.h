#pragma once

#include "kit/core/kit_enums.h"
#include "kit/core/kit_types.h"

class QPainter;

// Border styles drawn with the platform's edges.

// 0 for lsNone; 1 for lsSingle, lsSingleRaised and lsSingleLowered; 2 for every other style.
int BorderStyleWidth(Kit::TKitBorderStyle style);

// Draws the border and shrinks r by it. flags are extra edge flags added to the first edge of
// the style. lsNone and values outside the style list draw nothing. Always true.
bool DrawBorderStyle(QPainter& canvas, KitRect& r, int style, unsigned flags);
// The same on a canvas (the kit draws on a QPainter in both cases).
bool DrawBorderStyleCanvas(QPainter& canvas, KitRect& r, int style, unsigned flags);
