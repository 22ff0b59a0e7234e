/*
 * Draws sample pictures of the painting routines: title bars, border and bevel styles, gradient
 * styles, 3-D and turned captions, fill tile modes and brushes, bitmap effects, and themed
 * elements with their classic fallback. Each test paints a grid of cells onto one fixture canvas.
 * Save then writes the canvas at its own size and three times larger, and checks that the file is
 * not empty. A few pixel checks at known points make a blank or misplaced picture fail.
 */
#include "kit/core/kit_bitmap.h"
#include "kit/core/kit_font.h"
#include "kit/core/kit_theme_rule.h"
#include "kit/paint/kit_3d_caption.h"
#include "kit/paint/kit_bevel.h"
#include "kit/paint/kit_bevel_style.h"
#include "kit/paint/kit_bitmap_effects.h"
#include "kit/paint/kit_border_style.h"
#include "kit/paint/kit_draw_gradient.h"
#include "kit/paint/kit_draw_text.h"
#include "kit/paint/kit_fill_object.h"
#include "kit/paint/kit_fx_text.h"
#include "kit/paint/kit_gradient.h"
#include "kit/paint/kit_theme_services.h"
#include "kit/png/kit_png_object.h"
#include "tests/kit/paint/kit_paint_fixture.h"

#include <QFileInfo>
#include <QPainter>

#include <gtest/gtest.h>

// Pictures of every painter's main modes, written to <build>/tests/kit/paint/gallery for a
// person to look at, with a few fixed points checked so a blank or broken picture fails.

using namespace painttest;

namespace {

// These are KitColor values, so kBlue holds blue in the high byte. kBtnFace is a system colour,
// resolved through the fixed table when it is painted.
constexpr KitColor kBlack = 0x000000;
constexpr KitColor kBlue = 0xFF0000;
constexpr KitColor kBtnFace = static_cast<KitColor>(0xFF00000F);

// The picture written twice: as drawn, and three times larger for looking at.
void Save(const QImage& image, const QString& name)
{
    const QString path = SaveForLooking(image, name);
    // Fast scaling repeats each pixel 3 x 3 with no smoothing, so single-pixel lines stay
    // distinct.
    SaveForLooking(image.scaled(image.size() * 3, Qt::IgnoreAspectRatio, Qt::FastTransformation),
                   name + QStringLiteral("_x3"));
    // Only the first file is checked; a size of 0 means it was not written.
    EXPECT_TRUE(QFileInfo(path).size() > 0);
}

QFont FormFont()
{
    KitFont font;
    font.SetName(QStringLiteral("Tahoma"));
    font.SetHeight(-11);
    return font.ToQFont();
}

// The fill and caption of a title bar, as the panels paint them.
void TitleBar(QPainter& painter, const KitRect& r, const QString& caption)
{
    TKitFillObject fill;
    fill.SetStyle(Kit::sfGradient);
    fill.Gradient()->SetColor(kBlack);
    fill.Gradient()->SetEndColor(kBlue);
    fill.Gradient()->SetColorCount(64);
    fill.Gradient()->SetStyle(Kit::gstHorizontal);
    // The fill goes first. The bevel then draws over the filled rectangle and returns the
    // rectangle inside its border, where the caption is centred.
    fill.FillObjectPaintRect(painter, r, kBtnFace);
    TKitBevel bevel;
    const KitRect inside = bevel.PaintBevel(painter, r, false);
    TKitFxCaption fx;
    painter.setFont(FormFont());
    painter.setPen(QColor(Qt::yellow));
    // A default effect caption is used, so the yellow pen set above gives the text colour.
    DrawFxText(painter, caption, inside, &fx,
               KitText::SingleLine | KitText::VCenter | KitText::Center | KitText::NoPrefix |
                   KitText::ExpandTabs,
               KitFxState::Enabled);
}

} // namespace

TEST(KitPaintGallery, TitleBars)
{
    const QStringList captions = {"DOSBox Hotkey List", "Additional Information", "General Stat",
                                  "Hall of Fame", "Screenshots"};
    // Five bars, each 17 pixels high at a 20-pixel pitch, leave three face-coloured rows between
    // them.
    QImage image = Canvas(320, 5 * 20, kFace);
    {
        QPainter painter(&image);
        for (int i = 0; i < captions.size(); ++i)
            TitleBar(painter, {0, i * 20, 320, i * 20 + 17}, captions[i]);
    }
    Save(image, "title_bars");
    // Black at the left end, blue at the right, the caption in yellow in the middle third.
    EXPECT_EQ(Rgb(image, 0, 8), 0x000000u);
    EXPECT_EQ(Rgb(image, 319, 8), 0x0000FFu);
    // Row 18 lies in the gap under the first bar.
    EXPECT_EQ(Rgb(image, 100, 18), kFace);
    // The caption's pixels, smoothed edges included: much red and green, little blue.
    KitRect caption{320, 17, 0, 0};
    for (int y = 0; y < 17; ++y)
    {
        for (int x = 0; x < 320; ++x)
        {
            const QRgb c = image.pixel(x, y);
            if (qRed(c) > 128 && qGreen(c) > 128 && qBlue(c) < 128)
                caption = {std::min(caption.left, x), std::min(caption.top, y),
                           std::max(caption.right, x + 1), std::max(caption.bottom, y + 1)};
        }
    }
    ASSERT_FALSE(caption.IsEmpty());
    // The centre of the caption's pixels must lie within 3 of the bar's centre, (160, 8.5).
    EXPECT_NEAR((caption.left + caption.right) / 2.0, 160, 3);
    EXPECT_NEAR((caption.top + caption.bottom) / 2.0, 8.5, 3);
}

TEST(KitPaintGallery, BordersBevelsAndFrames)
{
    QImage image = Canvas(8 * 44, 5 * 34, kFace);
    {
        QPainter painter(&image);
        for (int style = 1; style <= Kit::lsDoubleLowered; ++style)
        {
            // Each row has eight cells of 44 x 34, each holding a 40 x 30 rectangle 2 pixels in,
            // and style 1 lands in cell 0.
            KitRect r{(style - 1) % 8 * 44 + 2, (style - 1) / 8 * 34 + 2, 0, 0};
            r.right = r.left + 40;
            r.bottom = r.top + 30;
            DrawBorderStyle(painter, r, style, 0);
        }
        const int bevels[] = {Kit::bvLowered,     Kit::bvRaised, Kit::bvFrameLowered,
                              Kit::bvFrameRaised, Kit::bvNormal, Kit::bvFlat};
        for (int k = 0; k < 6; ++k)
        {
            for (const int width : {1, 3})
            {
                // Width 1 goes in row 2 and width 3 in row 3, with one column per bevel style.
                KitRect r{k * 44 + 2, (width == 1 ? 2 : 3) * 34 + 2, 0, 0};
                r.right = r.left + 40;
                r.bottom = r.top + 30;
                DrawBevelStyle(painter, r, bevels[k], static_cast<KitColor>(0xFF000014),
                               static_cast<KitColor>(0xFF000010), width);
            }
        }
        // The drop-shadow bevel fills the free cell at column 6 of row 2.
        KitRect shadow{6 * 44 + 2, 2 * 34 + 2, 6 * 44 + 42, 2 * 34 + 32};
        DrawShadowBevel(painter, shadow, 0x000000, 0x808080, kBtnFace, 4, 1, false);
        // The bevel object's modes.
        const Kit::TKitBevelMode modes[] = {Kit::bmStandard, Kit::bmEdge, Kit::bmWindows};
        for (int k = 0; k < 3; ++k)
        {
            TKitBevel bevel;
            bevel.SetBorderInnerWidth(1);
            bevel.SetBorderColor(0xFFFFFF);
            bevel.SetMode(modes[k]);
            // Row 4 shows the bevel object's three modes, each with a white one-pixel inner
            // border.
            bevel.PaintBevel(painter, {k * 44 + 2, 4 * 34 + 2, k * 44 + 42, 4 * 34 + 32}, false);
        }
    }
    Save(image, "borders_bevels");
    EXPECT_EQ(Rgb(image, 2, 2), kDark);                       // lsSingle's dark corner
    EXPECT_EQ(Rgb(image, 44 + 2, 2), kDark);                  // lsLowered's soft outer line
    // (304, 96) lies near the bottom-right corner of the shadow cell, where the drop shadow falls.
    EXPECT_EQ(Rgb(image, 6 * 44 + 40, 2 * 34 + 28), kShadow); // the drop shadow
}

TEST(KitPaintGallery, Gradients)
{
    KitColorList colors;
    // Red to yellow in 16 steps, then yellow to blue appended without repeating yellow: 31 colours
    // in all.
    BuildColorRamp(0x0000FF, 0x00FFFF, 16, true, &colors);
    BuildColorRamp(0x00FFFF, 0xFF0000, 16, false, &colors);
    QImage image = Canvas(5 * 84, 2 * 64, kFace);
    {
        QPainter painter(&image);
        for (int style = 0; style <= Kit::gstTopRightDiagonal; ++style)
        {
            // Each row has five 84 x 64 cells, each with an 80 x 60 rectangle, and style numbers
            // run row by row.
            const KitRect r{style % 5 * 84 + 2, style / 5 * 64 + 2, style % 5 * 84 + 82,
                            style / 5 * 64 + 62};
            DrawGradient(painter, r, static_cast<Kit::TKitGradientStyle>(style), 0,
                         KitGradientFlag::OffScreen, nullptr, &colors);
        }
    }
    Save(image, "gradients");
    EXPECT_EQ(Rgb(image, 2, 30), 0xFF0000u);  // horizontal: red on the left
    EXPECT_EQ(Rgb(image, 81, 30), 0x0000FFu); // blue on the right
    // The next cell is vertical: red at the top and blue at the bottom.
    EXPECT_EQ(Rgb(image, 84 + 40, 2), 0xFF0000u);
    EXPECT_EQ(Rgb(image, 84 + 40, 61), 0x0000FFu);
    EXPECT_EQ(Rgb(image, 2 * 84 + 42, 32), 0xFF0000u); // square: red in the middle
}

TEST(KitPaintGallery, Captions)
{
    QImage image = Canvas(4 * 110, 3 * 40 + 80, kFace);
    {
        QPainter painter(&image);
        QFont font = FormFont();
        font.setPixelSize(16);
        font.setBold(true);
        painter.setFont(font);
        painter.setPen(QColor(0x0A246A));
        const unsigned centred = KitText::SingleLine | KitText::VCenter | KitText::Center;
        // One cell for each 3-D style, plus one more for the disabled caption.
        for (int style = 0; style <= Kit::tdExtrudeEnh + 1; ++style)
        {
            const KitRect r{style % 4 * 110 + 2, style / 4 * 40 + 2, style % 4 * 110 + 108,
                            style / 4 * 40 + 38};
            TKitFxCaption caption;
            caption.SetLightColor(0xFFFFFF);
            caption.SetShadowColor(0x404040);
            caption.SetShadowDepth(3);
            if (style <= Kit::tdExtrudeEnh)
            {
                caption.SetStyle(static_cast<Kit::TKitThreeDStyle>(style));
                DrawFxText(painter, "Caption", r, &caption, centred, KitFxState::Enabled);
            }
            else
            {
                // Disabled with the 3-D look: grey and sunken.
                DrawFxText(painter, "Disabled", r, &caption, centred, KitFxState::Look3D);
            }
        }
        // Turned captions in the boxes they measure, with a frame round each box.
        int left = 2;
        for (const int angle : {15, 90, 180, 270, 45})
        {
            TKitFxCaption caption;
            caption.SetAngle(angle);
            caption.SetStyle(Kit::tdShadow);
            caption.SetShadowColor(0x808080);
            // The box starts empty at the current left edge. MeasureFxText grows it to fit the
            // turned text, and the next box starts 6 pixels to its right.
            KitRect box{left, 3 * 40 + 2, left, 3 * 40 + 2};
            MeasureFxText(painter.font(), "Turned", &caption, 0, false, false, box);
            // The box is filled before the text, so its measured size shows against the face
            // colour.
            painter.fillRect(box.ToQRect(), QColor(0xFFFFE1));
            DrawFxText(painter, "Turned", box, &caption, KitText::SingleLine, KitFxState::Enabled);
            left = box.right + 6;
        }
    }
    Save(image, "captions");
    // QColor(0x0A246A) is RGB, so the pen's pixels read back as 0x0A246A.
    EXPECT_GT(CountOf(image, 0x0A246A), 100);
    EXPECT_GT(CountOf(image, 0x808080), 10); // the disabled caption's grey
}

TEST(KitPaintGallery, FillsAndEffects)
{
    KitBitmap tile;
    // An 8 x 8 tile whose top-left and bottom-right 4 x 4 quarters differ from the base colour and
    // from each other, so placement, flips and scaling can be seen.
    tile.SetSize(8, 8);
    {
        QPainter painter(&tile.Image());
        painter.fillRect(0, 0, 8, 8, QColor(0x3A6EA5));
        painter.fillRect(0, 0, 4, 4, QColor(0xFFFFE1));
        painter.fillRect(4, 4, 4, 4, QColor(0xA6CAF0));
    }
    QImage image = Canvas(6 * 64, 3 * 64, kFace);
    {
        QPainter painter(&image);
        const auto cell = [](int column, int row) {
            // Each 60 x 60 rectangle sits 2 pixels inside a 64 x 64 cell.
            return KitRect{column * 64 + 2, row * 64 + 2, column * 64 + 62, row * 64 + 62};
        };
        // Row 0 shows each tile mode, centred, on a white back colour.
        for (int mode = 0; mode <= Kit::tmHorizontalTile; ++mode)
        {
            TKitFillObject fill;
            fill.SetStyle(Kit::sfBitmap);
            fill.SetAlignment(Kit::agCenter);
            fill.SetTileMode(static_cast<Kit::TKitTileMode>(mode));
            fill.SetBitmap(&tile);
            fill.FillObjectPaintRect(painter, cell(mode, 0), 0xFFFFFF);
        }
        const Kit::TBrushStyle brushes[] = {Kit::bsSolid, Kit::bsHorizontal, Kit::bsCross,
                                            Kit::bsDiagCross};
        for (int k = 0; k < 4; ++k)
        {
            TKitFillObject fill;
            fill.SetStyle(Kit::sfBrush);
            // 0x6A240A as a KitColor is the same colour as 0x0A246A in QRgb order, as the check at
            // the end shows.
            fill.Brush()->SetColor(0x6A240A);
            fill.Brush()->SetStyle(brushes[k]);
            fill.FillObjectPaintRect(painter, cell(k, 1), 0xFFFFFF);
        }
        // A gradient at half strength over the tiles, and a PNG picture.
        TKitFillObject tiles;
        tiles.SetStyle(Kit::sfBitmap);
        tiles.SetBitmap(&tile);
        // The tiles are painted first, and the half-strength gradient then blends over them in the
        // same cell.
        tiles.FillObjectPaintRect(painter, cell(4, 1), 0);
        TKitFillObject half;
        half.SetStyle(Kit::sfGradient);
        half.Gradient()->SetColor(0x0000FF);
        half.Gradient()->SetEndColor(0x00FF00);
        half.SetAlphaLevel(128);
        half.FillObjectPaintRect(painter, cell(4, 1), 0);
        TKitFillObject png;
        png.SetStyle(Kit::sfPng);
        png.SetTileMode(Kit::tmStretch);
        png.Png()->AssignFromBitmap(tile.Image(), false, 0);
        png.FillObjectPaintRect(painter, cell(5, 1), 0);

        // Bitmap effects on the tile picture, blown up.
        KitBitmap source;
        source.SetPixelFormat(Kit::pf24bit);
        source.SetImage(tile.Image());
        // A single red pixel in the bottom-left corner makes the flips visible.
        source.Image().setPixel(0, 7, 0xFFFF0000);
        KitBitmap result;
        result.SetPixelFormat(Kit::pf24bit);
        result.SetSize(8, 8);
        // result is reused for every effect, and case 0 copies the source unchanged for
        // comparison.
        for (int k = 0; k < 6; ++k)
        {
            switch (k)
            {
            case 0:
                result.Assign(&source);
                break;
            case 1:
                BmpGrayscale(source, {0, 0, 8, 8}, result, {0, 0});
                break;
            case 2:
                BmpFlipVertical(source, {0, 0, 8, 8}, result, {0, 0});
                break;
            case 3:
                BmpFlipHorizontal(source, {0, 0, 8, 8}, result, {0, 0});
                break;
            case 4:
                BmpInvert(source, {0, 0, 8, 8}, result, {0, 0});
                break;
            case 5:
                BmpBrightness(source, {0, 0, 8, 8}, result, {0, 0}, -80);
                break;
            }
            // Each 8 x 8 result is drawn scaled into a 60 x 60 cell, about 7.5 canvas pixels per
            // source pixel.
            painter.drawImage(cell(k, 2).ToQRect(), result.Image());
        }
    }
    Save(image, "fills_effects");
    EXPECT_EQ(Rgb(image, 2, 2), 0xFFFFFFu);      // tmNone centred: the back colour round it
    // The 60-pixel cell centres the 8 x 8 tile at offset (60 - 8) / 2 = 26, so (28, 28) is the
    // tile's top-left pixel.
    EXPECT_EQ(Rgb(image, 28, 28), 0xFFFFE1u);    // and the picture in the middle
    EXPECT_EQ(Rgb(image, 2, 64 + 2), 0x0A246Au); // the solid brush
    // (138, 178) is (8, 48) within the cell, which is source pixel (1, 6) after scaling. The
    // vertical flip takes that pixel from row 1, which lies in the 0xFFFFE1 quarter.
    EXPECT_EQ(Rgb(image, 2 * 64 + 10, 2 * 64 + 50), 0xFFFFE1u); // flipped vertically
}

TEST(KitPaintGallery, ThemedElements)
{
    QImage image = Canvas(6 * 64, 2 * 28, kFace);
    const TThemedElementDetails elements[] = {
        {teHeader, 1, 1}, {teHeader, 1, 2}, {teHeader, 1, 3},
        {teButton, 1, 1}, {teEdit, 1, 5},   {teListView, 1, 3},
    };
    {
        QPainter painter(&image);
        for (const bool themed : {true, false})
        {
            // Forces the theme services on or off for each pass. The override is cleared with
            // std::nullopt once both rows are drawn.
            SetKitThemesAvailableForTests(themed);
            for (int k = 0; k < 6; ++k)
            {
                const KitRect r{k * 64 + 2, (themed ? 0 : 28) + 2, k * 64 + 62,
                                (themed ? 0 : 28) + 22};
                // A false result means the element was not drawn, so the classic raised edge is
                // drawn instead. The themed pass can take this branch too.
                if (!KitThemeServices()->ThemeDrawElement(Kit::ttmPlatform, painter, elements[k],
                                                          r))
                {
                    KitRect edge = r;
                    DrawBorderStyle(painter, edge, Kit::lsRaised, 0); // the classic fallback
                }
            }
        }
        SetKitThemesAvailableForTests(std::nullopt);
    }
    Save(image, "themed_elements");
    // (2, 30) is the top-left corner of the first classic cell.
    EXPECT_EQ(Rgb(image, 2, 30), kHighlight); // classic: the soft raised edge's outer line
    // The themed row must differ from plain face colour somewhere.
    EXPECT_NE(CountOf(image.copy(0, 0, 6 * 64, 28), kFace), 6 * 64 * 28);
}
