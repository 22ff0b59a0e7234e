#pragma once

#include "kit/core/kit_types.h"

#include <QColor>
#include <QPoint>

#include <initializer_list>

class QImage;
class QPainter;
class QPolygon;

// Drawing steps with the platform's pixel rules, over a QPainter: integer coordinates, no
// anti-aliasing, right and bottom edges left out as the platform leaves them out. The kit's
// painters build on these so their pictures match the platform's pixel for pixel where they can.

// The pixels [left, right) x [top, bottom); nothing for an empty rectangle.
void KitFillRect(QPainter& canvas, const KitRect& r, const QColor& color);
// A one-pixel outline just inside r; nothing for an empty rectangle.
void KitFrameRect(QPainter& canvas, const KitRect& r, const QColor& color);
// A one-pixel pen line from `from` to `to`, the end point left out (nothing when they are equal).
void KitLine(QPainter& canvas, QPoint from, QPoint to, const QColor& color);
// Connected one-pixel pen lines through the points; every segment leaves out its end point, so
// only the last point of all stays undrawn.
void KitPolyline(QPainter& canvas, std::initializer_list<QPoint> points, const QColor& color);
// Shapes drawn without outline: the platform fills them one pixel short of the right and bottom
// corner given. Corners may come in either order.
void KitFillShapeRect(QPainter& canvas, int x1, int y1, int x2, int y2, const QColor& color);
void KitFillShapeEllipse(QPainter& canvas, int x1, int y1, int x2, int y2, const QColor& color);
void KitFillShapePolygon(QPainter& canvas, const QPolygon& points, const QColor& color);

// The platform's 3-D edge (platform::DrawEdge, platform/draw_edge.h) on a kit rectangle, which
// shrinks with platform::edge::flag::Adjust.
bool KitDrawEdge(QPainter& canvas, KitRect& r, unsigned edge, unsigned flags);

// A 32-bit picture whose fourth byte the platform ignores, seen by Qt as opaque (sharing the
// pixels; valid while image lives). Other pictures are returned as they are.
QImage KitOpaqueImage(const QImage& image);
