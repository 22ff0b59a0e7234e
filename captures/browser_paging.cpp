/*
 * Page arithmetic for a screenshot browser whose pages are numbered from 1 and hold kBrowserCells
 * cells each.
 */
#include "captures/browser_paging.h"

namespace captures {

int BrowserPageCount(int screenshots)
{
    return screenshots <= 0 ? 0 : (screenshots + kBrowserCells - 1) / kBrowserCells;
}

int BrowserCellIndex(int page, int cell)
{
    return (page - 1) * kBrowserCells + cell;
}

bool BrowserCellLoads(int index, int screenshots)
{
    return index >= 0 && index < screenshots;
}

int BrowserBackPage(int current)
{
    return current - 1 > 0 ? current - 1 : 1;
}

int BrowserForwardPage(int current, int pages)
{
    // Forward stops at the last page. With 0 pages it returns 0, and back never goes below 1.
    return current < pages ? current + 1 : pages;
}

QString BrowserCaption(const QString& title, int page, int pages)
{
    return title + " (" + QString::number(page) + " of " + QString::number(pages) + ")";
}

} // namespace captures
