#include "kit/core/kit_bitmap.h"
#include "kit/core/kit_brush.h"
#include "kit/core/kit_filer.h"
#include "kit/core/kit_image_list.h"
#include "kit/paint/kit_fill_object.h"
#include "kit/paint/kit_gradient.h"
#include "kit/store/kit_alpha_object.h"
#include "kit/store/kit_bitmap_effect_object.h"
#include "kit/store/kit_container.h"
#include "kit/store/kit_image_list.h"
#include "tests/kit/store/kit_store_fixture.h"

#include <QPainter>
#include <QPointer>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

namespace {

// Per-pixel models written from the effects' formulas, independent of the kit's routines.
int RoundHalfEven(double value)
{
    return static_cast<int>(std::nearbyint(value));
}

QRgb Grey(QRgb p)
{
    // Byte 0 (blue) weighs 30, byte 1 (green) 11, byte 2 (red) 59, each rounded on its own.
    const int g =
        std::min(255, RoundHalfEven(qBlue(p) * 30 / 100.0) + RoundHalfEven(qGreen(p) * 11 / 100.0) +
                          RoundHalfEven(qRed(p) * 59 / 100.0));
    return qRgb(g, g, g);
}

QRgb Inverted(QRgb p)
{
    return qRgb(255 - qRed(p), 255 - qGreen(p), 255 - qBlue(p));
}

QRgb Brighter(QRgb p, int delta)
{
    const auto c = [delta](int v) { return std::clamp(v + delta, 0, 255); };
    return qRgb(c(qRed(p)), c(qGreen(p)), c(qBlue(p)));
}

// fill + round((bitmap - fill) * strength) per colour byte.
QRgb Blended(QRgb bitmap, QRgb fill, float strength)
{
    const auto c = [strength](int b, int f) {
        return std::clamp(f + RoundHalfEven((b - f) * static_cast<double>(strength)), 0, 255);
    };
    return qRgb(c(qRed(bitmap), qRed(fill)), c(qGreen(bitmap), qGreen(fill)),
                c(qBlue(bitmap), qBlue(fill)));
}

QImage Expected(const QImage& source, const std::function<QRgb(const QImage&, int, int)>& pixel)
{
    QImage image(source.size(), QImage::Format_RGB32);
    for (int y = 0; y < source.height(); ++y)
    {
        for (int x = 0; x < source.width(); ++x)
            image.setPixel(x, y, pixel(source, x, y) | 0xFF000000u);
    }
    return image;
}

std::unique_ptr<KitBitmap> Bitmap24(const QImage& image)
{
    auto bitmap = std::make_unique<KitBitmap>();
    bitmap->SetPixelFormat(Kit::pf24bit);
    bitmap->SetImage(image);
    return bitmap;
}

void SolidFill(TKitAlphaObject& alpha, QRgb color)
{
    alpha.FillObject()->Brush()->SetColor(
        static_cast<KitColor>(qRed(color) | qGreen(color) << 8 | qBlue(color) << 16));
    alpha.FillObject()->SetStyle(Kit::sfBrush);
}

} // namespace

// Every effect over the whole bitmap, the last row and column included, against its formula;
// combined in the fixed order flips, grey, inversion, brightness, alpha.
TEST(KitBitmapEffectObject, ApplyToFollowsTheFormulasOnEveryPixel)
{
    const QImage pattern = storetest::Pattern(5, 3);
    const int w = pattern.width();
    const int h = pattern.height();
    const QRgb fill = qRgb(200, 10, 90);
    struct Case
    {
        const char* name;
        std::function<void(TKitBitmapEffectObject&)> set;
        std::function<QRgb(const QImage&, int, int)> pixel;
    };
    const Case cases[] = {
        {"flip vertical", [](auto& fx) { fx.SetFlipVertical(true); },
         [h](const QImage& s, int x, int y) { return s.pixel(x, h - 1 - y); }},
        {"flip horizontal", [](auto& fx) { fx.SetFlipHorizontal(true); },
         [w](const QImage& s, int x, int y) { return s.pixel(w - 1 - x, y); }},
        {"grey scale", [](auto& fx) { fx.SetGrayScale(true); },
         [](const QImage& s, int x, int y) { return Grey(s.pixel(x, y)); }},
        {"invert", [](auto& fx) { fx.SetInvert(true); },
         [](const QImage& s, int x, int y) { return Inverted(s.pixel(x, y)); }},
        {"brightness up", [](auto& fx) { fx.SetBrightness(100); },
         [](const QImage& s, int x, int y) { return Brighter(s.pixel(x, y), 100); }},
        {"brightness down", [](auto& fx) { fx.SetBrightness(-60); },
         [](const QImage& s, int x, int y) { return Brighter(s.pixel(x, y), -60); }},
        {"alpha", [fill](auto& fx) { SolidFill(*fx.AlphaBlend(), fill); },
         [fill](const QImage& s, int x, int y) { return Blended(s.pixel(x, y), fill, 0.6f); }},
        {"all in order",
         [fill](auto& fx) {
             fx.SetFlipVertical(true);
             fx.SetFlipHorizontal(true);
             fx.SetGrayScale(true);
             fx.SetInvert(true);
             fx.SetBrightness(40);
             SolidFill(*fx.AlphaBlend(), fill);
             fx.AlphaBlend()->SetStrength(0.25);
         },
         [w, h, fill](const QImage& s, int x, int y) {
             const QRgb flipped = s.pixel(w - 1 - x, h - 1 - y);
             return Blended(Brighter(Inverted(Grey(flipped)), 40), fill, 0.25f);
         }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        TKitBitmapEffectObject fx;
        c.set(fx);
        const auto bitmap = Bitmap24(pattern);
        fx.ApplyTo(*bitmap);
        EXPECT_EQ(bitmap->PixelFormat(), Kit::pf24bit);
        EXPECT_TRUE(storetest::SamePixels(bitmap->Image(), Expected(pattern, c.pixel)));
    }
}

// The effects count the bitmap's right and bottom edge out: a 1 x 2 flip swaps its two rows, a
// 2 x 1 flip its two pixels.
TEST(KitBitmapEffectObject, TheSmallestFlipsSwapBothPixels)
{
    const QRgb a = qRgb(1, 2, 3);
    const QRgb b = qRgb(250, 128, 7);
    for (const bool vertical : {true, false})
    {
        QImage image(vertical ? 1 : 2, vertical ? 2 : 1, QImage::Format_RGB32);
        image.setPixel(0, 0, a);
        image.setPixel(vertical ? 0 : 1, vertical ? 1 : 0, b);
        TKitBitmapEffectObject fx;
        fx.SetFlag(vertical ? TKitBitmapEffectObject::kFlipVertical
                            : TKitBitmapEffectObject::kFlipHorizontal,
                   true);
        const auto bitmap = Bitmap24(image);
        fx.ApplyTo(*bitmap);
        EXPECT_EQ(bitmap->Image().pixel(0, 0), b | 0xFF000000u) << vertical;
        EXPECT_EQ(bitmap->Image().pixel(vertical ? 0 : 1, vertical ? 1 : 0), a | 0xFF000000u);
    }
}

// A 32-bit bitmap keeps its fourth byte through the byte effects; a bitmap of another format is
// left alone by them, and the alpha fill makes it 24-bit.
TEST(KitBitmapEffectObject, PixelFormats)
{
    QImage image(2, 2, QImage::Format_ARGB32);
    image.fill(qRgba(10, 20, 30, 0x5A));
    KitBitmap bitmap;
    bitmap.SetPixelFormat(Kit::pf32bit);
    bitmap.SetImage(image);
    TKitBitmapEffectObject fx;
    fx.SetInvert(true);
    fx.ApplyTo(bitmap);
    EXPECT_EQ(bitmap.Image().pixel(1, 1), qRgba(245, 235, 225, 0x5A));

    KitBitmap device; // pfDevice
    device.SetImage(storetest::Pattern(3, 2));
    fx.ApplyTo(device);
    EXPECT_EQ(device.PixelFormat(), Kit::pfDevice);
    EXPECT_TRUE(storetest::SamePixels(device.Image(), storetest::Pattern(3, 2)));
    SolidFill(*fx.AlphaBlend(), qRgb(0, 0, 0));
    fx.AlphaBlend()->SetStrength(0.5);
    fx.ApplyTo(device);
    EXPECT_EQ(device.PixelFormat(), Kit::pf24bit);
    const QRgb p = storetest::Pattern(3, 2).pixel(2, 1);
    EXPECT_EQ(device.Image().pixel(2, 1), Blended(p, qRgb(0, 0, 0), 0.5f) | 0xFF000000u);
}

// Monochrome (not published): white stays white, everything else turns black, in a 1-bit bitmap.
TEST(KitBitmapEffectObject, MonochromeKeepsOnlyWhite)
{
    QImage image(3, 1, QImage::Format_RGB32);
    image.setPixel(0, 0, qRgb(255, 255, 255));
    image.setPixel(1, 0, qRgb(254, 255, 255));
    image.setPixel(2, 0, qRgb(0, 0, 0));
    TKitBitmapEffectObject fx;
    fx.SetMonochrome(true);
    EXPECT_FALSE(fx.HasEffects());
    const auto bitmap = Bitmap24(image);
    fx.ApplyTo(*bitmap);
    EXPECT_EQ(bitmap->PixelFormat(), Kit::pf1bit);
    EXPECT_EQ(bitmap->Image().pixel(0, 0), qRgb(255, 255, 255));
    EXPECT_EQ(bitmap->Image().pixel(1, 0), qRgb(0, 0, 0));
    EXPECT_EQ(bitmap->Image().pixel(2, 0), qRgb(0, 0, 0));
}

// A gradient fill covers the bitmap up to its last column: the blend there takes the gradient's
// last colour.
TEST(KitAlphaObject, BlendIntoCoversTheWholeBitmap)
{
    TKitAlphaObject alpha;
    TKitGradient* gradient = alpha.FillObject()->Gradient();
    gradient->SetStyle(Kit::gstHorizontal);
    gradient->SetColor(0x000000);
    gradient->SetEndColor(0xFF0000); // blue
    gradient->SetColorCount(8);
    alpha.FillObject()->SetStyle(Kit::sfGradient);
    alpha.SetStrength(0.0); // the fill alone
    KitBitmap bitmap;
    bitmap.SetImage(storetest::Pattern(16, 4));
    alpha.BlendInto(bitmap);
    // What the fill paints, on white, over the bitmap's rectangle.
    QImage painted(16, 4, QImage::Format_RGB32);
    painted.fill(Qt::white);
    {
        QPainter painter(&painted);
        alpha.FillObject()->FillObjectPaintRect(painter, {0, 0, 16, 4}, 0xFFFFFF);
    }
    EXPECT_TRUE(storetest::SamePixels(bitmap.Image(), painted));
    EXPECT_EQ(bitmap.Image().pixel(15, 3), qRgb(0, 0, 255));
    EXPECT_EQ(bitmap.Image().pixel(0, 3), qRgb(0, 0, 0));

    // sfNone blends nothing and leaves the format as it was.
    alpha.FillObject()->SetStyle(Kit::sfNone);
    KitBitmap untouched;
    untouched.SetImage(storetest::Pattern(2, 2));
    alpha.BlendInto(untouched);
    EXPECT_EQ(untouched.PixelFormat(), Kit::pfDevice);
    EXPECT_TRUE(storetest::SamePixels(untouched.Image(), storetest::Pattern(2, 2)));
}

TEST(KitAlphaObject, ActivitySummaryAndStoredValues)
{
    TKitAlphaObject alpha;
    EXPECT_FLOAT_EQ(alpha.Strength(), 0.6);
    EXPECT_FALSE(alpha.IsActive());
    EXPECT_EQ(alpha.SummaryText(), "{Disabled}");
    EXPECT_FALSE(alpha.stored("Strength"));
    EXPECT_FALSE(alpha.stored("ImageList"));
    struct Case
    {
        Kit::TKitFillStyle style;
        double strength;
        const char* summary;
        bool active;
    };
    const Case cases[] = {
        {Kit::sfGradient, 0.6, "{Enabled (grad), strength: 0.600}", true},
        {Kit::sfBrush, 0.25, "{Enabled (brush), strength: 0.250}", true},
        {Kit::sfBitmap, 1.0, "{Enabled (bmp), strength: 1.000}", false},
        {Kit::sfBitmapList, 0.12345, "{Enabled (bmp), strength: 0.123}", true},
        {Kit::sfBrushBitmap, 0.5, "{Enabled (), strength: 0.500}", true},
        {Kit::sfPng, 0.9996, "{Enabled (), strength: 1.000}", true},
    };
    for (const Case& c : cases)
    {
        alpha.FillObject()->SetStyle(c.style);
        alpha.SetStrength(c.strength);
        EXPECT_EQ(alpha.SummaryText(), c.summary);
        EXPECT_EQ(alpha.IsActive(), c.active) << c.summary;
        EXPECT_EQ(alpha.stored("Strength"), c.strength != 0.6) << c.summary;
    }
    alpha.SetStrength(0.6000001);
    EXPECT_FALSE(alpha.stored("Strength"));
    alpha.SetStrength(NAN); // no strength: the old one stays
    EXPECT_FLOAT_EQ(alpha.Strength(), 0.6);

    // The filer writes Strength only when it is not 0.6.
    KitFilerValues values;
    KitWriter writer(values);
    writer.WriteProperties(&alpha);
    for (const KitFilerValue& value : values)
        EXPECT_NE(value.text, "Strength");
}

namespace {

// An image list with three 2 x 2 pictures of different colours.
std::unique_ptr<KitImageList> ThreeImages()
{
    auto list = std::make_unique<KitImageList>();
    list->SetWidth(2);
    list->SetHeight(2);
    list->SetMasked(false);
    QImage strip(6, 2, QImage::Format_RGB32);
    for (int i = 0; i < 3; ++i)
    {
        for (int y = 0; y < 2; ++y)
        {
            for (int x = 0; x < 2; ++x)
                strip.setPixel(i * 2 + x, y, qRgb(40 * (i + 1), x * 100, y * 100));
        }
    }
    list->Add(strip);
    return list;
}

} // namespace

// The fill's list picture follows the list and the indexes; a destroyed list leaves no
// reference and an empty picture behind, and the owner hears of it.
TEST(KitAlphaObject, ImageListReferenceNeverDangles)
{
    auto list = ThreeImages();
    TKitAlphaObject alpha;
    int changes = 0;
    alpha.OnChange = [&](QObject*) { ++changes; };
    alpha.SetImageList(list.get());
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(alpha.FillObject()->ListBitmap()->Image().pixel(0, 0), qRgb(40, 0, 0));
    alpha.SetImageIndex(2);
    EXPECT_EQ(alpha.FillObject()->ListBitmap()->Image().pixel(1, 1), qRgb(120, 100, 100));
    alpha.SetImageIndex(3); // no such image
    EXPECT_TRUE(alpha.FillObject()->ListBitmap()->Empty());
    alpha.SetImageIndex(1);

    // A change of the list reaches the object through its link.
    const int before = changes;
    QImage more(2, 2, QImage::Format_RGB32);
    more.fill(qRgb(7, 7, 7));
    list->Replace(1, more);
    EXPECT_GT(changes, before);
    EXPECT_EQ(alpha.FillObject()->ListBitmap()->Image().pixel(0, 0), qRgb(7, 7, 7));

    // Assign moves the link with the list: the copy follows the list too.
    TKitAlphaObject copy;
    int copy_changes = 0;
    copy.OnChange = [&](QObject*) { ++copy_changes; };
    copy.Assign(&alpha);
    EXPECT_EQ(copy_changes, 1);
    EXPECT_EQ(copy.ImageList(), list.get());
    EXPECT_EQ(copy.ImageIndex(), 1);
    list->Replace(1, storetest::Pattern(2, 2));
    EXPECT_EQ(copy_changes, 2);

    const int alpha_changes = changes;
    list.reset();
    EXPECT_EQ(alpha.ImageList(), nullptr);
    EXPECT_EQ(copy.ImageList(), nullptr);
    EXPECT_TRUE(alpha.FillObject()->ListBitmap()->Empty());
    EXPECT_TRUE(copy.FillObject()->ListBitmap()->Empty());
    EXPECT_EQ(changes, alpha_changes + 1);
    alpha.SetImageIndex(0); // nothing left to read
    alpha.SetImageList(nullptr);

    // The object going first leaves the list's links alone.
    auto second = ThreeImages();
    {
        TKitAlphaObject short_lived;
        short_lived.SetImageList(second.get());
    }
    second->Replace(0, storetest::Pattern(2, 2));
}

// A global list is kept as the "Internal" marker and never as the published property.
TEST(KitAlphaObject, GlobalListsAreStoredAsTheInternalMarker)
{
    TKitAlphaObject alpha;
    alpha.SetImageList(KitGlobalContainer()->BitmapList());
    EXPECT_FALSE(alpha.stored("ImageList"));
    KitFilerValues values;
    KitWriter writer(values);
    writer.WriteObject(&alpha);
    const auto internal = std::find_if(values.begin(), values.end(), [](const KitFilerValue& v) {
        return v.type == KitValueType::Name && v.text == "Internal";
    });
    ASSERT_NE(internal, values.end());
    EXPECT_EQ((internal + 1)->text, "KITBML30");
    for (const KitFilerValue& value : values)
        EXPECT_EQ(value.text.rfind("ImageList", 0), std::string::npos) << value.text;

    TKitAlphaObject read;
    KitReader reader(values);
    reader.ReadObject(&read);
    EXPECT_EQ(read.ImageList(), KitGlobalContainer()->BitmapList());

    auto own = ThreeImages();
    alpha.SetImageList(own.get());
    EXPECT_TRUE(alpha.stored("ImageList"));
    alpha.SetImageList(nullptr);
    read.SetImageList(nullptr);
}

TEST(KitBitmapEffectObject, FlagsSummaryAndNotifications)
{
    TKitBitmapEffectObject fx;
    int changes = 0;
    fx.OnChange = [&](QObject*) { ++changes; };
    EXPECT_FALSE(fx.HasEffects());
    EXPECT_EQ(fx.SummaryText(), "{Disabled}");

    fx.SetFlag(TKitBitmapEffectObject::kFlipVertical, false); // unchanged: nothing
    fx.SetFlag(6, true);                                      // no such flag
    EXPECT_EQ(changes, 0);
    fx.SetBuffered(true);
    EXPECT_NE(fx.Buffer(), nullptr);
    EXPECT_FALSE(fx.HasEffects()); // buffering alone changes no pixel
    fx.SetBuffered(false);
    EXPECT_EQ(fx.Buffer(), nullptr);
    EXPECT_EQ(changes, 2);

    fx.SetBrightness(300);
    EXPECT_EQ(fx.Brightness(), 255);
    fx.SetBrightness(-999);
    EXPECT_EQ(fx.Brightness(), -255);
    EXPECT_EQ(fx.SummaryText(), "{B}");
    fx.SetInvert(true);
    fx.SetGrayScale(true);
    fx.SetFlipHorizontal(true);
    fx.SetFlipVertical(true);
    fx.AlphaBlend()->FillObject()->SetStyle(Kit::sfGradient);
    EXPECT_EQ(fx.SummaryText(), "{alpha,FV,FH,GS,INV,B}");
    EXPECT_TRUE(fx.HasEffects());
    const int before = changes;
    fx.AlphaBlend()->SetStrength(0.3); // a change of the alpha object is the effect's change
    EXPECT_EQ(changes, before + 1);

    // An alpha fill at strength 1 changes nothing: it counts as no effect.
    TKitBitmapEffectObject alpha_only;
    alpha_only.AlphaBlend()->FillObject()->SetStyle(Kit::sfBrush);
    EXPECT_TRUE(alpha_only.HasEffects());
    alpha_only.AlphaBlend()->SetStrength(1.0);
    EXPECT_FALSE(alpha_only.HasEffects());
    EXPECT_EQ(alpha_only.SummaryText(), "{alpha}");

    TKitBitmapEffectObject copy;
    int copy_changes = 0;
    copy.OnChange = [&](QObject*) { ++copy_changes; };
    fx.SetBuffered(true);
    copy.Assign(&fx);
    EXPECT_EQ(copy_changes, 1);
    EXPECT_EQ(copy.SummaryText(), fx.SummaryText());
    EXPECT_TRUE(copy.Buffered());
    EXPECT_NE(copy.Buffer(), nullptr);
    EXPECT_EQ(copy.Brightness(), -255);
    EXPECT_FLOAT_EQ(copy.AlphaBlend()->Strength(), 0.3);
}

// A buffered effect keeps its first result and draws it again, until a setting changes.
TEST(KitBitmapEffectObject, BufferedResultsAreKeptUntilASettingChanges)
{
    TKitBitmapEffectObject fx;
    fx.SetBuffered(true);
    fx.SetInvert(true);
    const QImage first = storetest::Pattern(4, 3);
    auto bitmap = Bitmap24(first);
    fx.ApplyTo(*bitmap);
    EXPECT_TRUE(fx.Prepared());
    const QImage inverted = bitmap->Image().copy();
    EXPECT_EQ(fx.Buffer()->Width(), 4);

    // Another picture: the kept result is drawn, not recomputed.
    QImage other(4, 3, QImage::Format_RGB32);
    other.fill(qRgb(1, 1, 1));
    auto second = Bitmap24(other);
    fx.ApplyTo(*second);
    EXPECT_TRUE(storetest::SamePixels(second->Image(), inverted));

    fx.SetBrightness(10);
    EXPECT_FALSE(fx.Prepared());
    second = Bitmap24(other);
    fx.ApplyTo(*second);
    EXPECT_EQ(second->Image().pixel(3, 2), qRgb(255, 255, 255)); // 254 + 10, kept within a byte
    EXPECT_TRUE(fx.Prepared());
    fx.AlphaBlend()->SetStrength(0.5); // a change deep down drops the result too
    EXPECT_FALSE(fx.Prepared());
}

// DrawToCanvas copies the source rectangle to the target's top-left, applies the effects there
// and blends the alpha fill from the middle of a picture one pixel larger on every side.
TEST(KitBitmapEffectObject, DrawToCanvas)
{
    const QImage pattern = storetest::Pattern(6, 5);
    const auto source = Bitmap24(pattern);
    KitBitmap target;
    target.SetPixelFormat(Kit::pf24bit);
    target.SetSize(4, 3);
    target.Image().fill(Qt::black);

    TKitBitmapEffectObject fx;
    fx.SetFlipHorizontal(true);
    fx.DrawToCanvas(*source, {10, 10, 13, 12}, {1, 2, 4, 4}, target);
    for (int y = 0; y < 2; ++y)
    {
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(target.Image().pixel(x, y), pattern.pixel(1 + 2 - x, 2 + y)) << x << y;
    }
    EXPECT_EQ(target.Image().pixel(3, 0), qRgb(0, 0, 0)); // outside the area
    EXPECT_EQ(target.Image().pixel(0, 2), qRgb(0, 0, 0));

    // A horizontal gradient over the area plus a pixel each side: column x of the area blends
    // with column x + 1 of that picture.
    TKitBitmapEffectObject alpha_fx;
    TKitAlphaObject* alpha = alpha_fx.AlphaBlend();
    alpha->FillObject()->Gradient()->SetStyle(Kit::gstHorizontal);
    alpha->FillObject()->Gradient()->SetColor(0x000000);
    alpha->FillObject()->Gradient()->SetEndColor(0xFFFFFF);
    alpha->FillObject()->Gradient()->SetColorCount(6);
    alpha->FillObject()->SetStyle(Kit::sfGradient);
    alpha->SetStrength(0.5);
    QImage fill(6, 4, QImage::Format_RGB32);
    fill.fill(Qt::white);
    {
        QPainter painter(&fill);
        alpha->FillObject()->FillObjectPaintRect(painter, {0, 0, 6, 4}, 0xFFFFFF);
    }
    KitBitmap drawn;
    drawn.SetPixelFormat(Kit::pf24bit);
    drawn.SetSize(4, 2);
    alpha_fx.DrawToCanvas(*source, {0, 0, 4, 2}, {0, 0, 4, 2}, drawn);
    for (int x = 0; x < 4; ++x)
        EXPECT_EQ(drawn.Image().pixel(x, 1) | 0xFF000000u,
                  Blended(pattern.pixel(x, 1), fill.pixel(x + 1, 2), 0.5f) | 0xFF000000u)
            << x;

    // Buffered: the first drawing is kept and drawn again.
    fx.SetBuffered(true);
    fx.DrawToCanvas(*source, {0, 0, 4, 3}, {0, 0, 4, 3}, target);
    EXPECT_TRUE(fx.Prepared());
    const QImage kept = target.Image().copy();
    KitBitmap again;
    again.SetPixelFormat(Kit::pf24bit);
    again.SetSize(4, 3);
    QImage blank(6, 5, QImage::Format_RGB32);
    blank.fill(Qt::white);
    fx.DrawToCanvas(*Bitmap24(blank), {0, 0, 4, 3}, {0, 0, 4, 3}, again);
    EXPECT_TRUE(storetest::SamePixels(again.Image(), kept));
}
