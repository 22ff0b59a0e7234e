/*
 * Translates the platform's sizing-border hit-test codes into the Qt edges that a system resize
 * moves and the cursor shown over that border. Nowhere, and any code outside Left through
 * BottomRight, gives no edges and the arrow.
 */
#include "platform/hit_test.h"

namespace platform::hit_test {

Qt::Edges Edges(int code)
{
    switch (code)
    {
    case Left:
        return Qt::LeftEdge;
    case Right:
        return Qt::RightEdge;
    case Top:
        return Qt::TopEdge;
    case TopLeft:
        // A corner code moves both edges that meet there, so the two flags are combined.
        return Qt::TopEdge | Qt::LeftEdge;
    case TopRight:
        return Qt::TopEdge | Qt::RightEdge;
    case Bottom:
        return Qt::BottomEdge;
    case BottomLeft:
        return Qt::BottomEdge | Qt::LeftEdge;
    case BottomRight:
        return Qt::BottomEdge | Qt::RightEdge;
    default:
        return {};
    }
}

Qt::CursorShape Cursor(int code)
{
    switch (code)
    {
    case Left:
    case Right:
        return Qt::SizeHorCursor;
    case Top:
    case Bottom:
        return Qt::SizeVerCursor;
    case TopLeft:
    case BottomRight:
        // The top-left and bottom-right corners share the forward-diagonal cursor; the other two
        // corners take the backward one.
        return Qt::SizeFDiagCursor;
    case TopRight:
    case BottomLeft:
        return Qt::SizeBDiagCursor;
    default:
        return Qt::ArrowCursor;
    }
}

} // namespace platform::hit_test
