#include "kit/controls/kit_list_box.h"
#include "kit/controls/kit_panel_fill.h"
#include "kit/core/kit_ansi.h"
#include "kit/core/kit_brush.h"
#include "kit/paint/kit_fill_object.h"
#include "tests/kit/controls/kit_controls_fixture.h"
#include "tests/support/ui/widgets.h"

#include <QApplication>
#include <QFontMetrics>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <utility>

using namespace controlstest;

namespace {

constexpr QRgb kWindow = 0xFFFFFF;
constexpr QRgb kHighlight = 0x0A246A;
constexpr QRgb kGrid = 0xC0C0C0;

// The hot-key list as its window builds it: two columns of 85 and 481 pixels, grid lines both
// ways, Tahoma 11 pixels, rows of 16.
void MakeHotkeyList(TKitListBox& list, const QStringList& rows)
{
    list.beginLoading();
    list.resize(600, 200);
    THeaderSections sections(nullptr);
    sections.Add("Hotkey", 85);
    sections.Add("Description", 481);
    list.SetHeaderSections(&sections);
    list.Font()->SetName("Tahoma");
    list.Font()->SetHeight(-11);
    list.HeaderFont()->SetName("Tahoma");
    list.HeaderFont()->SetHeight(-11);
    list.SetItemHeight(16);
    list.SetGridLines(Kit::glBoth);
    list.SetColor(static_cast<KitColor>(0xFF000005));
    list.Items()->SetQStringList(rows);
    list.loaded();
}

bool Dark(QRgb c)
{
    return qGray(c) < 96;
}

bool Light(QRgb c)
{
    return qGray(c) > 200 && qBlue(c) > 200;
}

// The list box's row geometry: a one-pixel themed frame, the 17-pixel header, then rows.
constexpr int kFrame = 1;
constexpr int kRowsTop = kFrame + 17;
int RowTop(int row)
{
    return kRowsTop + 16 * row;
}

} // namespace

TEST(KitListBoxPaint, RowsSelectionHeaderAndGridLinesAtTheirPlaces)
{
    TKitListBox list;
    MakeHotkeyList(list, {" ALT-ENTER; Switch", " CTRL-F1; Start", " CTRL-F9; Kill"});
    list.SetItemIndex(1);
    list.show();
    const QImage image = Grab(&list);
    SaveForLooking(image, "hotkey_list");

    // Rows of 16 pixels under the header; the selected row in the highlight colour.
    EXPECT_EQ(Rgb(image, 560, RowTop(0) + 5), kWindow);
    EXPECT_EQ(Rgb(image, 560, RowTop(1) + 5), kHighlight);
    EXPECT_EQ(Rgb(image, 560, RowTop(2) + 5), kWindow);
    // The horizontal line lies on the text rectangle's last row (the row less one pixel at the
    // bottom); the row's own last pixel row keeps its background.
    for (int row = 0; row < 3; ++row)
    {
        EXPECT_EQ(Rgb(image, 560, RowTop(row) + 14), kGrid) << row;
        EXPECT_EQ(Rgb(image, 560, RowTop(row) + 15), row == 1 ? kHighlight : kWindow) << row;
        EXPECT_EQ(Rgb(image, 560, RowTop(row) + 13), row == 1 ? kHighlight : kWindow) << row;
    }
    // Vertical lines one pixel left of each section's end (counted from the text rectangle's
    // left, one margin in), from the top of the rows to the bottom of the client area.
    const int first = kFrame + 1 + 85 - 1;
    const int second = first + 481;
    for (const int y : {RowTop(0) + 3, RowTop(1) + 3, 150, 198})
    {
        EXPECT_EQ(Rgb(image, first, y), kGrid) << y;
        EXPECT_EQ(Rgb(image, second, y), kGrid) << y;
        EXPECT_NE(Rgb(image, first + 2, y), kGrid) << y;
    }
    EXPECT_EQ(Rgb(image, 300, 150), kWindow);

    // Cell texts: black on white, white on the selection, each inside its cell.
    const QFontMetrics metrics(list.Font()->ToQFont());
    const KitRect hotkey0 = BoundsWhere(image.copy(0, RowTop(0), first, 14), Dark);
    ASSERT_FALSE(hotkey0.IsEmpty());
    EXPECT_GE(hotkey0.left, kFrame + 2);
    EXPECT_NEAR(hotkey0.Width(),
                metrics.horizontalAdvance(" ALT-ENTER") - metrics.horizontalAdvance(' '), 3);
    const KitRect description0 = BoundsWhere(image.copy(first + 1, RowTop(0), 200, 14), Dark);
    ASSERT_FALSE(description0.IsEmpty());
    EXPECT_GE(description0.left, 1);
    EXPECT_NEAR(description0.Width(),
                metrics.horizontalAdvance(" Switch") - metrics.horizontalAdvance(' '), 3);
    const KitRect selected_text = BoundsWhere(image.copy(kFrame, RowTop(1), first - 1, 14), Light);
    ASSERT_FALSE(selected_text.IsEmpty());
    // Vertically centred in the text rectangle (15 pixels).
    const int text_top = (15 - metrics.height()) / 2;
    EXPECT_GE(selected_text.top, text_top - 1);
    EXPECT_LE(selected_text.bottom, text_top + metrics.height() + 1);

    // The header: its section texts over their columns.
    const KitRect header_hotkey = BoundsWhere(image.copy(kFrame, kFrame, 85, 17), Dark);
    const KitRect header_description = BoundsWhere(image.copy(kFrame + 85, kFrame, 481, 17), Dark);
    ASSERT_FALSE(header_hotkey.IsEmpty());
    ASSERT_FALSE(header_description.IsEmpty());
    EXPECT_NEAR(header_hotkey.Width(), metrics.horizontalAdvance("Hotkey"), 3);
    EXPECT_NEAR(header_description.Width(), metrics.horizontalAdvance("Description"), 3);
    EXPECT_LE(header_hotkey.left, 6);
}

TEST(KitListBoxPaint, FieldsGoToTheirColumns)
{
    struct Case
    {
        const char* name;
        int sections;
        const char* row;
        std::vector<bool> inked; // per column
    } cases[] = {
        {"two fields, two sections", 2, "AAA;BBB", {true, true}},
        {"three fields, one section", 1, "AAA;BBB;CCC", {true}},
        {"no delimiter, three sections", 3, "AAA", {true, false, false}},
        {"adjacent delimiters", 3, "AAA;;CCC", {true, false, true}},
        {"final delimiter adds no field", 2, "AAA;", {true, false}},
    };
    for (const Case& c : cases)
    {
        TKitListBox list;
        list.beginLoading();
        list.resize(400, 80);
        for (int i = 0; i < c.sections; ++i)
            list.HeaderSections()->Add(QString("S%1").arg(i), 100);
        list.SetItemHeight(16);
        list.Items()->Add(c.row);
        list.loaded();
        list.show();
        const QImage image = Grab(&list);
        for (int column = 0; column < 3; ++column)
        {
            const KitRect cell{kFrame + 2 + 100 * column, RowTop(0),
                               kFrame + 1 + 100 * (column + 1), RowTop(0) + 15};
            const bool inked = !BoundsWhere(image.copy(cell.ToQRect()), Dark).IsEmpty();
            const bool expected =
                column < static_cast<int>(c.inked.size()) && c.inked[static_cast<size_t>(column)];
            EXPECT_EQ(inked, expected) << c.name << ", column " << column;
        }
    }
}

TEST(KitListBoxPaint, BlankRowShowsItsBackgroundOnly)
{
    TKitListBox list;
    MakeHotkeyList(list, {"A;a", "   "});
    list.show();
    const QImage image = Grab(&list);
    // The blank last row: no grid line at its bottom, no vertical line across it.
    EXPECT_EQ(Rgb(image, 300, RowTop(1) + 14), kWindow);
    EXPECT_EQ(Rgb(image, kFrame + 85, RowTop(1) + 5), kWindow);
    // The row above drew its lines.
    EXPECT_EQ(Rgb(image, 300, RowTop(0) + 14), kGrid);
}

TEST(KitListBoxPaint, AlternateRowsAndSelectionColours)
{
    TKitListBox list;
    MakeHotkeyList(list, {"0;a", "1;b", "2;c", "3;d"});
    list.SetGridLines(Kit::glNone);
    list.SetAlternateColors(true);
    list.SetAltLineColor(0x00FFFF); // yellow
    list.SetItemIndex(3);
    list.show();
    const QImage image = Grab(&list);
    EXPECT_EQ(Rgb(image, 500, RowTop(0) + 5), kWindow);
    EXPECT_EQ(Rgb(image, 500, RowTop(1) + 5), 0xFFFF00u);
    EXPECT_EQ(Rgb(image, 500, RowTop(2) + 5), kWindow);
    EXPECT_EQ(Rgb(image, 500, RowTop(3) + 5), kHighlight); // selected wins over alternate
}

TEST(KitListBoxPaint, OwnerDrawHandlerDrawsAlone)
{
    TKitListBox list;
    MakeHotkeyList(list, {"A;a", "B;b"});
    int calls = 0;
    list.SetStyle(Kit::lbOwnerDrawFixed);
    list.OnDrawItem = [&](QObject*, int, const KitRect&, Kit::TOwnerDrawState) { ++calls; };
    list.show();
    const QImage image = Grab(&list);
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(BoundsWhere(image.copy(kFrame, RowTop(0), 590, 32), Dark).IsEmpty());
    EXPECT_EQ(Rgb(image, kFrame + 85, RowTop(0) + 5), kWindow); // no grid lines
}

TEST(KitListBoxPaint, OwnerDrawnListDisabledAndFocused)
{
    QWidget form;
    auto* list = new TKitExtListBox(&form);
    list->resize(200, 100);
    list->Items()->SetQStringList({"A", "B"});
    list->SetDisabledColor(0x00FF00);
    list->SetItemIndex(0);
    form.show();
    QApplication::setActiveWindow(&form);
    list->setFocus();
    QImage image = Grab(list);
    const int frame = 1; // the themed one-pixel border
    // The focused selected row has the dotted frame: its left column alternates.
    EXPECT_NE(Rgb(image, frame, frame + 2), Rgb(image, frame, frame + 3));
    EXPECT_EQ(Rgb(image, 150, frame + 5), kHighlight);
    list->setEnabled(false);
    image = Grab(list);
    // Disabled: every row on the disabled colour, no selection colour, no focus frame.
    EXPECT_EQ(Rgb(image, 150, frame + 5), 0x00FF00u);
    EXPECT_EQ(Rgb(image, 150, frame + 16 + 5), 0x00FF00u);
    EXPECT_EQ(Rgb(image, frame, frame + 2), Rgb(image, frame, frame + 3));
    // An empty focused list still shows its focus frame at the top, one row high.
    list->setEnabled(true);
    list->Items()->Clear();
    list->setFocus();
    image = Grab(list);
    EXPECT_NE(Rgb(image, frame + 4, frame), Rgb(image, frame + 5, frame));
    EXPECT_EQ(Rgb(image, frame + 4, frame + 16), Rgb(image, frame + 5, frame + 16));
}

TEST(KitListBoxPaint, TransparentListBoxShowsThePanelUnderItsRows)
{
    // A list box on a red panel: switched transparent, its rows show the panel, not clWindow.
    QWidget form;
    form.resize(300, 200);
    TKitPanelFill& panel = *new TKitPanelFill(&form);
    panel.beginLoading();
    panel.resize(300, 200);
    panel.SetColor(0x0000FF);
    panel.FillObject()->SetStyle(Kit::sfBrush);
    panel.FillObject()->Brush()->SetColor(0x0000FF);
    panel.loaded();
    auto* list = new TKitListBox(&panel);
    MakeHotkeyList(*list, {" ALT-ENTER; Switch"});
    list->setGeometry(10, 10, 280, 180);
    form.show();
    const QPoint below_the_rows(200, RowTop(3));
    EXPECT_EQ(Rgb(Grab(list), below_the_rows.x(), below_the_rows.y()), kWindow);

    list->SetTransparent(true);
    EXPECT_TRUE(list->List()->Transparent());
    const QImage image = Grab(list);
    SaveForLooking(image, "transparent_list_on_red");
    EXPECT_EQ(Rgb(image, below_the_rows.x(), below_the_rows.y()), 0xFF0000u);

    list->SetTransparent(false);
    EXPECT_FALSE(list->List()->Transparent());
    EXPECT_EQ(Rgb(Grab(list), below_the_rows.x(), below_the_rows.y()), kWindow);
}

namespace {

constexpr QRgb kButtonFace = 0xD4D0C8;

} // namespace

// The Dungeon list of the Prince of Persia options: 17 sets, about 12 of them in view. The thumb
// sits at the top of its track while the first rows show and at the bottom at the end, and
// dragging it moves the rows the same way; so in every kit list box (each list and header of
// the kit takes its scroll bars from the same place).
TEST(KitListBoxPaint, ScrollBarThumbSitsAndMovesWithTheRows)
{
    QWidget form;
    form.resize(300, 240);
    TKitListBox list(&form);
    QStringList rows;
    for (int i = 0; i < 17; ++i)
        rows << QString("set %1").arg(i);
    MakeHotkeyList(list, rows);
    list.setGeometry(0, 0, 220, 2 + 17 + 12 * 16 + 8);
    form.show();
    QApplication::processEvents();
    TKitMyListBox* inner = list.List();
    QScrollBar* bar = inner->verticalScrollBar();
    ASSERT_TRUE(bar->isVisible());
    SaveForLooking(Grab(&form), "scroll_bar_at_the_top");

    const int track_top = bar->width();                    // below the up arrow
    const int track_bottom = bar->height() - bar->width(); // above the down arrow
    const auto [top_first, top_last] = testsupport::ScrollBarThumb(bar);
    ASSERT_GE(top_first, 0) << "a raised thumb in the button face";
    EXPECT_LE(top_first, track_top + 2) << "the first rows show: the thumb at the top";
    EXPECT_LT(top_last, track_bottom - 8) << "the track's rest lies below it";

    // Dragged down to the end of its track, the thumb takes the rows to the last one.
    const QPoint grip(bar->width() / 2, (top_first + top_last) / 2);
    QTest::mousePress(bar, Qt::LeftButton, {}, grip);
    QTest::mouseMove(bar, grip + QPoint(0, track_bottom - top_last));
    QTest::mouseRelease(bar, Qt::LeftButton, {}, grip + QPoint(0, track_bottom - top_last));
    EXPECT_GT(bar->maximum(), 0);
    EXPECT_EQ(inner->TopIndex(), bar->maximum());
    EXPECT_LE(inner->ItemRect(16).bottom, inner->viewport()->height()) << "the last row in view";
    const auto [end_first, end_last] = testsupport::ScrollBarThumb(bar);
    SaveForLooking(Grab(&form), "scroll_bar_at_the_end");
    EXPECT_GE(end_last, track_bottom - 3) << "the last rows show: the thumb at the bottom";
    EXPECT_GT(end_first, track_top + 8) << "the track's rest lies above it";

    // Dragged up, back to the first row.
    const QPoint end_grip(bar->width() / 2, (end_first + end_last) / 2);
    QTest::mousePress(bar, Qt::LeftButton, {}, end_grip);
    QTest::mouseMove(bar, end_grip - QPoint(0, end_first - track_top));
    QTest::mouseRelease(bar, Qt::LeftButton, {}, end_grip - QPoint(0, end_first - track_top));
    EXPECT_EQ(inner->TopIndex(), 0);
    EXPECT_EQ(testsupport::ScrollBarThumb(bar).first, top_first);

    // The list box's own horizontal bar (a scroll box wider than its rows) looks the same.
    list.SetVirtualWidth(400);
    QApplication::processEvents();
    QScrollBar* horizontal = list.horizontalScrollBar();
    ASSERT_TRUE(horizontal->isVisible());
    const QImage across = Grab(horizontal);
    EXPECT_EQ(Rgb(across, horizontal->height() + 4, horizontal->height() / 2), kButtonFace)
        << "the thumb starts right of the left arrow";
}
