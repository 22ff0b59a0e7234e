/*
 * Helpers shared by the paint tests, which check exact pixels. They make solid canvases and read
 * pixels as bare RGB. They summarise a picture as letter rows, ink bounds, colour counts or an
 * untouched-outside check. SaveForLooking writes a PNG under the build tree for a person to
 * inspect. CrispFont gives the non-anti-aliased font that the text tests compare against.
 */
#include "tests/kit/paint/kit_paint_fixture.h"

#include "kit/core/kit_font.h"

#include <QDir>
#include <QFont>

#include <gtest/gtest.h>

namespace painttest {

QImage Canvas(int width, int height, QRgb fill)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor::fromRgb(fill));
    return image;
}

QRgb Rgb(const QImage& image, int x, int y)
{
    // Masks off the alpha byte so pixels compare equal to plain RGB constants such as kBack.
    return image.pixel(x, y) & 0xFFFFFF;
}

std::vector<std::string> Letters(const QImage& image, const std::map<QRgb, char>& legend,
                                 const KitRect& r)
{
    std::vector<std::string> rows;
    for (int y = r.top; y < r.bottom; ++y)
    {
        std::string row;
        for (int x = r.left; x < r.right; ++x)
        {
            const auto found = legend.find(Rgb(image, x, y));
            // A colour missing from the legend becomes '?', so an unexpected colour shows up in a
            // failing row instead of vanishing.
            row += found == legend.end() ? '?' : found->second;
        }
        rows.push_back(row);
    }
    return rows;
}

std::vector<std::string> Letters(const QImage& image, const std::map<QRgb, char>& legend)
{
    return Letters(image, legend, {0, 0, image.width(), image.height()});
}

KitRect BoundsOf(const QImage& image, QRgb color)
{
    // Starts inverted (left at the width, right at 0) so the first matching pixel sets all four
    // edges through min and max.
    KitRect bounds{image.width(), image.height(), 0, 0};
    for (int y = 0; y < image.height(); ++y)
    {
        for (int x = 0; x < image.width(); ++x)
        {
            if (Rgb(image, x, y) != color)
                continue;
            bounds.left = std::min(bounds.left, x);
            bounds.top = std::min(bounds.top, y);
            bounds.right = std::max(bounds.right, x + 1);
            bounds.bottom = std::max(bounds.bottom, y + 1);
        }
    }
    // When no pixel matched, the box is still inverted and is replaced by a default KitRect.
    return bounds.IsEmpty() ? KitRect{} : bounds;
}

int CountOf(const QImage& image, QRgb color)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += Rgb(image, x, y) == color ? 1 : 0;
    return count;
}

bool UntouchedOutside(const QImage& image, const KitRect& r, QRgb color)
{
    for (int y = 0; y < image.height(); ++y)
    {
        for (int x = 0; x < image.width(); ++x)
        {
            const bool inside = x >= r.left && x < r.right && y >= r.top && y < r.bottom;
            if (!inside && Rgb(image, x, y) != color)
                return false;
        }
    }
    return true;
}

QString SaveForLooking(const QImage& image, const QString& name)
{
    const QString dir = QStringLiteral(QUORVID_BINARY_DIR "/tests/kit/paint/gallery");
    QDir().mkpath(dir);
    const QString path = dir + u'/' + name + QStringLiteral(".png");
    // EXPECT rather than ASSERT, so a failed save marks the test failed but the path is still
    // returned.
    EXPECT_TRUE(image.save(path)) << path.toStdString();
    return path;
}

QFont CrispFont(int pixel_size)
{
    QFont font(KitFont::ResolveFamily(QStringLiteral("Tahoma")));
    font.setPixelSize(pixel_size);
    // Without anti-aliasing, glyph pixels carry the pen's colour exactly, which the whole-image
    // comparisons in the text tests depend on.
    font.setStyleStrategy(QFont::NoAntialias);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

} // namespace painttest
