/*
 * Checks the screenshot browser's paging helpers. A page holds kBrowserCells cells; cell c on page
 * p maps to index (p-1)*9+c and loads only when that index falls within the list. Back and forward
 * stop at the first and last page, and the caption appends the page and the page count.
 */
#include "captures/browser_paging.h"
#include "tests/platform/qt_printers.h"

#include <gtest/gtest.h>

namespace {

// For each list size: the page count, and for each page the cells that hold a picture.
TEST(BrowserPaging, PagesOfNineAndTheCellsThatLoad)
{
    struct Case
    {
        int screenshots;
        int pages;
        std::vector<int> filled_per_page; // pages 1..pages
    };
    const Case cases[] = {
        {0, 0, {}}, {1, 1, {1}}, {9, 1, {9}}, {10, 2, {9, 1}}, {23, 3, {9, 9, 5}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.screenshots);
        EXPECT_EQ(captures::BrowserPageCount(c.screenshots), c.pages);
        for (int page = 1; page <= c.pages; ++page)
        {
            int filled = 0;
            for (int cell = 0; cell < captures::kBrowserCells; ++cell)
            {
                const int index = captures::BrowserCellIndex(page, cell);
                if (captures::BrowserCellLoads(index, c.screenshots))
                {
                    ++filled;
                    // Only loading cells are checked against the formula: for example, page 3 cell
                    // 4 gives 18+4 = 22, the last of 23.
                    EXPECT_EQ(index, (page - 1) * 9 + cell);
                }
            }
            EXPECT_EQ(filled, c.filled_per_page[std::size_t(page - 1)]) << "page " << page;
        }
    }
    // Page 0 (no screenshots) reaches indexes -9..-1: none of them loads.
    for (int cell = 0; cell < captures::kBrowserCells; ++cell)
        EXPECT_FALSE(captures::BrowserCellLoads(captures::BrowserCellIndex(0, cell), 0));
}

TEST(BrowserPaging, BackAndForwardStopAtTheEnds)
{
    struct Case
    {
        int current;
        int pages;
        int back;
        int forward;
    };
    const Case cases[] = {
        {1, 1, 1, 1}, {2, 2, 1, 2}, {1, 2, 1, 2}, {2, 3, 1, 3}, {3, 3, 2, 3}, {0, 0, 1, 0},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(captures::BrowserBackPage(c.current), c.back) << c.current << "/" << c.pages;
        EXPECT_EQ(captures::BrowserForwardPage(c.current, c.pages), c.forward)
            << c.current << "/" << c.pages;
    }
}

TEST(BrowserPaging, CaptionNamesThePage)
{
    EXPECT_EQ(captures::BrowserCaption("Screenshot Browser", 2, 3),
              QString("Screenshot Browser (2 of 3)"));
}

} // namespace
