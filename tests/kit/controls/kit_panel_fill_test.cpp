#include "kit/controls/kit_panel_fill.h"
#include "kit/core/kit_bitmap.h"
#include "kit/core/kit_font.h"
#include "kit/core/kit_image_list.h"
#include "kit/core/kit_message_event.h"
#include "kit/paint/kit_draw_text.h"
#include "kit/store/kit_bitmap_effect_object.h"
#include "tests/kit/controls/kit_controls_fixture.h"

#include <QFontMetrics>
#include <QPainter>

#include <gtest/gtest.h>

#include <memory>
#include <set>

using namespace controlstest;

namespace {

constexpr KitColor kBlack = 0x000000;
constexpr KitColor kBlue = 0xFF0000;
constexpr KitColor kYellow = 0x00FFFF;

// A title bar as the windows make it: 17 pixels high, a horizontal gradient from black to blue
// in 64 colours, a yellow Tahoma caption centred, no border.
void MakeTitleBar(TKitPanelFill& panel, int width, const QString& caption)
{
    panel.beginLoading();
    panel.resize(width, 17);
    panel.SetCaption(caption);
    panel.Font()->SetName("Tahoma");
    panel.Font()->SetHeight(-11);
    panel.Font()->SetColor(kYellow);
    panel.FillObject()->SetStyle(Kit::sfGradient);
    panel.FillObject()->Gradient()->SetColor(kBlack);
    panel.FillObject()->Gradient()->SetEndColor(kBlue);
    panel.FillObject()->Gradient()->SetColorCount(64);
    panel.FillObject()->Gradient()->SetStyle(Kit::gstHorizontal);
    panel.Bevel()->SetMode(Kit::bmCustom);
    panel.loaded();
}

// Blue of band i of n colours from black to blue: the platform's MulDiv, halves away from zero.
int BandBlue(int i)
{
    return KitMulDiv(i, 255, 63);
}

bool Yellowish(QRgb c)
{
    return qRed(c) > 128 && qGreen(c) > 128 && qBlue(c) < 128;
}

} // namespace

TEST(KitPanelFill, TitleBarRampFollowsTheBandRuleInEveryColumn)
{
    for (const int width : {200, 571, 64, 37})
    {
        TKitPanelFill panel;
        MakeTitleBar(panel, width, "Hall of Fame");
        const QImage image = Grab(&panel);
        ASSERT_EQ(image.size(), QSize(width, 17));
        std::set<QRgb> bands;
        for (int i = 0; i < 64; ++i)
        {
            for (int x = KitMulDiv(i, width, 64); x < KitMulDiv(i + 1, width, 64); ++x)
            {
                // Rows 0 and 16 lie above and below any caption.
                for (const int y : {0, 16})
                    ASSERT_EQ(Rgb(image, x, y), static_cast<QRgb>(BandBlue(i)))
                        << "width " << width << " column " << x << " row " << y;
                bands.insert(Rgb(image, x, 0));
            }
        }
        if (width >= 100) // narrower bars are covered by their caption
        {
            EXPECT_EQ(Rgb(image, 0, 8), 0x000000u) << width;
            EXPECT_EQ(Rgb(image, width - 1, 8), 0x0000FFu) << width;
        }
        // Fewer columns than colours show only the colours whose bands are not empty.
        EXPECT_EQ(static_cast<int>(bands.size()), std::min(width, 64)) << width;
    }
}

TEST(KitPanelFill, CaptionIsCentredInYellowWithTheFontInUse)
{
    TKitPanelFill panel;
    MakeTitleBar(panel, 300, "Additional Information");
    const QImage image = Grab(&panel);
    SaveForLooking(image.scaled(image.size() * 3), "title_bar_x3");

    const QFontMetrics metrics(panel.Font()->ToQFont());
    const int text_width = metrics.horizontalAdvance("Additional Information");
    const int text_height = metrics.height();
    // The formatted-text rule: centred by (width - text) / 2, vertically by (height - line) / 2.
    const KitRect expected{(300 - text_width) / 2, (17 - text_height) / 2,
                           (300 - text_width) / 2 + text_width,
                           (17 - text_height) / 2 + text_height};
    const KitRect ink = BoundsWhere(image, Yellowish);
    ASSERT_FALSE(ink.IsEmpty());
    // The glyphs' ink lies inside the text box (a pixel of smoothing either side allowed) and
    // fills most of its width.
    EXPECT_GE(ink.left, expected.left - 1) << ink.left;
    EXPECT_LE(ink.right, expected.right + 1) << ink.right;
    EXPECT_GE(ink.top, expected.top - 1);
    EXPECT_LE(ink.bottom, expected.bottom + 1);
    EXPECT_GT(ink.Width(), text_width * 8 / 10);
    EXPECT_NEAR((ink.left + ink.right) / 2.0, 150, 3);
    // Outside the text box the bar is pure ramp: no yellow.
    EXPECT_TRUE(BoundsWhere(image.copy(0, 0, expected.left - 1, 17), Yellowish).IsEmpty());
}

TEST(KitPanelFill, CaptionAlignmentsPlaceTheTextAsTheFlagsSay)
{
    struct Case
    {
        Kit::TKitAlignment alignment;
        unsigned flags;
    } cases[] = {
        {Kit::agTopLeft, 0},
        {Kit::agTopCenter, KitText::Center},
        {Kit::agTopRight, KitText::Right},
        {Kit::agCenterLeft, KitText::VCenter},
        {Kit::agCenter, KitText::VCenter | KitText::Center},
        {Kit::agCenterRight, KitText::VCenter | KitText::Right},
        {Kit::agBottomLeft, KitText::Bottom},
        {Kit::agBottomCenter, KitText::Bottom | KitText::Center},
        {Kit::agBottomRight, KitText::Bottom | KitText::Right},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(TKitCustomPanelFill::AlignmentFlags(c.alignment), c.flags) << c.alignment;
        TKitPanelFill panel;
        panel.resize(120, 40);
        panel.SetColor(0xFFFFFF);
        panel.Font()->SetColor(0x000000);
        panel.SetCaption("Xy");
        panel.SetAlignment(c.alignment);
        const QImage image = Grab(&panel);
        const KitRect ink = BoundsWhere(image, [](QRgb p) { return qGray(p) < 128; });
        ASSERT_FALSE(ink.IsEmpty()) << c.alignment;
        if (c.flags & KitText::Center)
            EXPECT_NEAR((ink.left + ink.right) / 2.0, 60, 2) << c.alignment;
        else if (c.flags & KitText::Right)
            EXPECT_GE(ink.right, 117) << c.alignment;
        else
            EXPECT_LE(ink.left, 2) << c.alignment;
        if (c.flags & KitText::VCenter)
            EXPECT_NEAR((ink.top + ink.bottom) / 2.0, 20, 3) << c.alignment;
        else if (c.flags & KitText::Bottom)
            EXPECT_GE(ink.bottom, 35) << c.alignment;
        else
            EXPECT_LE(ink.top, 5) << c.alignment;
    }
}

TEST(KitPanelFill, GradientIsRepaintedAtEveryRequestOtherFillsOnlyOnANewSize)
{
    TKitPanelFill gradient;
    MakeTitleBar(gradient, 100, "x");
    TKitPanelFill brush;
    brush.resize(100, 17);
    brush.FillObject()->SetStyle(Kit::sfBrush);
    // Shown: grabbing a widget that was never shown sends it its resize again each time.
    gradient.show();
    brush.show();
    const int gradient_before = gradient.CachePaintCount();
    const int brush_before = brush.CachePaintCount();

    for (TKitPanelFill* panel : {&gradient, &brush})
    {
        Grab(panel);
        Grab(panel);
        Grab(panel);
    }
    EXPECT_EQ(gradient.CachePaintCount() - gradient_before, 3);
    EXPECT_LE(brush.CachePaintCount() - brush_before, 1);
    const int brush_sized = brush.CachePaintCount();
    brush.resize(120, 17);
    Grab(&brush);
    EXPECT_EQ(brush.CachePaintCount(), brush_sized + 1);
    // A full rebuild is asked for explicitly.
    brush.PaintBackground(true);
    EXPECT_EQ(brush.CachePaintCount(), brush_sized + 2);
}

TEST(KitPanelFill, PanelWithNothingToPaintShowsItsColourOnly)
{
    TKitPanelFill panel;
    panel.resize(30, 20);
    panel.SetColor(0x00FF00);
    EXPECT_TRUE(panel.NothingToPaint());
    const QImage image = Grab(&panel);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 30; ++x)
            ASSERT_EQ(Rgb(image, x, y), 0x00FF00u) << x << "," << y;
    EXPECT_EQ(panel.Cache(), nullptr);
    // A border, a caption or a fill gives it something to paint.
    panel.SetCaption("a");
    EXPECT_FALSE(panel.NothingToPaint());
}

TEST(KitPanelFill, BevelFrameNarrowsTheCaptionAndTheChildren)
{
    TKitPanelFill panel;
    panel.resize(60, 30);
    panel.Bevel()->SetStyleOuter(Kit::bvRaised);
    panel.Bevel()->SetWidthOuter(3);
    EXPECT_EQ(panel.contentsMargins(), QMargins(3, 3, 3, 3));
    const QImage image = Grab(&panel);
    // The raised bevel: highlight at the top-left, shadow at the bottom-right.
    EXPECT_EQ(Rgb(image, 0, 0), 0xFFFFFFu);
    EXPECT_EQ(Rgb(image, 59, 29), 0x808080u);
    EXPECT_EQ(Rgb(image, 30, 15), 0xD4D0C8u);
}

TEST(KitPanelFill, ColourChangeTellsTransparentChildrenOfAGradientPanel)
{
    QWidget form;
    auto& panel = *new TKitPanelFill(&form);
    MakeTitleBar(panel, 100, "");
    TKitPanelFill child(&panel);
    child.setGeometry(10, 2, 20, 10);
    child.SetTransparent(true);
    form.show();
    // The child shows the panel's gradient under itself.
    QImage image = Grab(&panel);
    EXPECT_EQ(Rgb(image, 12, 5), Rgb(image, 12, 0));
    EXPECT_EQ(Rgb(image, 28, 5), Rgb(image, 28, 0));

    struct Counter : QObject
    {
        int colour_messages = 0;
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == KitMessageEvent::EventType())
                colour_messages += 1;
            return false;
        }
    } counter;
    child.installEventFilter(&counter);
    panel.SetColor(0x123456);
    EXPECT_EQ(counter.colour_messages, 1);
}

TEST(KitPanelFill, PictureOfTheImageListEntryBecomesTheFillBitmap)
{
    KitImageList images;
    images.SetWidth(4);
    images.SetHeight(4);
    QImage strip(8, 4, QImage::Format_RGB32);
    strip.fill(Qt::red);
    images.Add(strip);
    TKitPanelFill panel;
    panel.SetImageList(&images);
    panel.SetImageIndex(1);
    EXPECT_FALSE(panel.FillObject()->Bitmap()->Empty());
    // Negative indexes are ignored.
    panel.SetImageIndex(-1);
    panel.SetListIndex(-3);
    EXPECT_EQ(panel.ImageIndex(), 1);
    EXPECT_EQ(panel.ListIndex(), 0);
    // An entry that does not exist clears the picture.
    panel.SetImageIndex(5);
    EXPECT_TRUE(panel.FillObject()->Bitmap()->Empty());
}

TEST(KitPanelFill, PictureGoesWithItsImageList)
{
    // A panel filled with its image-list picture: when the list is destroyed, the panel forgets
    // the picture and shows its colour again.
    auto images = std::make_unique<KitImageList>();
    images->SetWidth(4);
    images->SetHeight(4);
    QImage cell(4, 4, QImage::Format_RGB32);
    cell.fill(Qt::red);
    images->Add(cell);
    QWidget form;
    auto& panel = *new TKitPanelFill(&form);
    panel.beginLoading();
    panel.resize(40, 20);
    panel.FillObject()->SetStyle(Kit::sfBitmap);
    panel.Bevel()->SetMode(Kit::bmCustom);
    panel.SetImageList(images.get());
    panel.loaded();
    form.show();
    EXPECT_EQ(Rgb(Grab(&panel), 1, 1), 0xFF0000u);

    images.reset();
    EXPECT_EQ(panel.ImageList(), nullptr);
    EXPECT_TRUE(panel.FillObject()->Bitmap()->Empty());
    EXPECT_EQ(panel.Cache(), nullptr);
    EXPECT_EQ(Rgb(Grab(&panel), 1, 1), 0xD4D0C8u); // clBtnFace

    // A list the panel owns goes after the panel.
    auto* owner = new TKitPanelFill(&form);
    auto* owned = new KitImageList(owner);
    owned->Add(cell);
    owner->SetImageList(owned);
    delete owner;
}

TEST(KitPanelFill, BackFXWorksOnTheCachedFill)
{
    TKitPanelFill panel;
    MakeTitleBar(panel, 64, "");
    panel.BackFX()->SetInvert(true);
    const QImage image = Grab(&panel);
    // Inverted: white at the left, yellow (inverse of blue) at the right.
    EXPECT_EQ(Rgb(image, 0, 0), 0xFFFFFFu);
    EXPECT_EQ(Rgb(image, 63, 0), 0xFFFF00u);
}
