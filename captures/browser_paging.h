#pragma once

#include <QString>

namespace captures {

// The screenshot browser's paging: nine pictures a page, pages counted from 1.

constexpr int kBrowserCells = 9;

int BrowserPageCount(int screenshots); // ceil(screenshots / 9); 0 for none

// The list index cell (0..8, row by row) shows on page; it holds a picture only when
// BrowserCellLoads says so (0 <= index < screenshots), else the cell stays blank.
int BrowserCellIndex(int page, int cell);
bool BrowserCellLoads(int index, int screenshots);

// Where the paging buttons go from current.
int BrowserBackPage(int current);               // current - 1 when above 0, else 1
int BrowserForwardPage(int current, int pages); // current + 1 when below pages, else pages

// The window caption: title + " (" + page + " of " + pages + ")".
QString BrowserCaption(const QString& title, int page, int pages);

} // namespace captures
