#pragma once

#include "kit/core/kit_enums.h"
#include "kit/core/kit_types.h"

class QPainter;

// Bevels of the kit's own drawing.

// Draws a bevel of style and width and shrinks r by it: the light colour on the top and left of
// a raised bevel, on the bottom and right of a lowered one; bvNormal is black on all sides. False
// when nothing was drawn (width 0, bvNone, bvShadow, bvSpace; bvFlat fills r with the shadow
// colour and leaves r as it was, also answering false).
bool DrawBevelStyle(QPainter& canvas, KitRect& r, int style, KitColor light_color,
                    KitColor shadow_color, int width);

// A drop shadow of depth pixels to the right and below, the two corners it leaves open filled
// with back_color unless transparent, then frame_width one-pixel frames of frame_color round
// what is left. r becomes the rectangle inside the frames. reserved has no effect. Always true.
bool DrawShadowBevel(QPainter& canvas, KitRect& r, KitColor frame_color, KitColor shadow_color,
                     KitColor back_color, int depth, int frame_width, bool transparent,
                     int reserved = 0);
