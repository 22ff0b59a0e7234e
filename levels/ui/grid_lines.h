#pragma once

class QAbstractItemView;

namespace levels {

// Draws a thin line below and right of every cell of view: the grid of the statistics window's
// game list.
void ShowGridLines(QAbstractItemView* view);

} // namespace levels
