/*
 * Checks that each hit_test code equals its platform number and maps to the window edges it
 * resizes and the cursor shown over it. A value that is no sizing border, such as the caption's 2,
 * gives no edges and the arrow cursor.
 */
#include "tests/platform/qt_printers.h"

#include "platform/hit_test.h"

#include <gtest/gtest.h>

namespace hit_test = platform::hit_test;

// The platform's non-client codes (HTLEFT 10 ... HTBOTTOMRIGHT 17), the edges each one moves and
// its cursor.
TEST(HitTest, CodesEdgesAndCursors)
{
    // value holds the literal number, so a renumbered constant fails the first check in the loop.
    struct Case
    {
        int code;
        int value;
        Qt::Edges edges;
        Qt::CursorShape cursor;
    };
    // The diagonals pair up: TopLeft and BottomRight share SizeFDiagCursor, while TopRight and
    // BottomLeft share SizeBDiagCursor.
    const Case cases[] = {
        {hit_test::Nowhere, 0, {}, Qt::ArrowCursor},
        {hit_test::Left, 10, Qt::LeftEdge, Qt::SizeHorCursor},
        {hit_test::Right, 11, Qt::RightEdge, Qt::SizeHorCursor},
        {hit_test::Top, 12, Qt::TopEdge, Qt::SizeVerCursor},
        {hit_test::TopLeft, 13, Qt::TopEdge | Qt::LeftEdge, Qt::SizeFDiagCursor},
        {hit_test::TopRight, 14, Qt::TopEdge | Qt::RightEdge, Qt::SizeBDiagCursor},
        {hit_test::Bottom, 15, Qt::BottomEdge, Qt::SizeVerCursor},
        {hit_test::BottomLeft, 16, Qt::BottomEdge | Qt::LeftEdge, Qt::SizeBDiagCursor},
        {hit_test::BottomRight, 17, Qt::BottomEdge | Qt::RightEdge, Qt::SizeFDiagCursor},
        {2, 2, {}, Qt::ArrowCursor}, // the caption: no sizing border
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(c.code, c.value);
        // Edges and Cursor receive the plain int 2 as well, so the fallback path for unlisted
        // codes is covered too.
        EXPECT_EQ(hit_test::Edges(c.code), c.edges) << c.value;
        EXPECT_EQ(hit_test::Cursor(c.code), c.cursor) << c.value;
    }
}
