#pragma once

class QAbstractItemView;

namespace levels {

// Draws a thin line below and right of every cell of view, as the statistics window's lists show
// their grid.
void ShowGridLines(QAbstractItemView* view);

} // namespace levels
