#pragma once

#include <Qt>

// The platform's non-client hit-test codes for a window's sizing border, and what they mean to Qt.
namespace platform::hit_test {

constexpr int Nowhere = 0;
constexpr int Left = 10;
constexpr int Right = 11;
constexpr int Top = 12;
constexpr int TopLeft = 13;
constexpr int TopRight = 14;
constexpr int Bottom = 15;
constexpr int BottomLeft = 16;
constexpr int BottomRight = 17;

// The edges a code moves (for QWindow::startSystemResize); none for any other code.
Qt::Edges Edges(int code);
// The cursor over a border with that code; the arrow for any other code.
Qt::CursorShape Cursor(int code);

} // namespace platform::hit_test
