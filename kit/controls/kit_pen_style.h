#pragma once

#include "kit/core/kit_color.h"
#include "kit/core/kit_enums.h"

#include <QPoint>
#include <Qt>

class QPainter;

// The graphics library's pen styles as Qt's (an inside-frame pen draws solid).
Qt::PenStyle KitPenStyle(Kit::TPenStyle style);

// A one-pixel grid line from `from` to `to` in a pen style: solid lines leave the end point out as
// the platform's LineTo does; psClear draws nothing.
void KitStyledLine(QPainter& canvas, QPoint from, QPoint to, KitColor color, Kit::TPenStyle style);
