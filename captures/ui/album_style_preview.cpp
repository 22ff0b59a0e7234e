/*
 * Draws a 160 x 120 sketch of an album page from five colours per style. The rows of kStyles
 * follow the order of AlbumStyleNames, so index i in both names the same style.
 */
#include "captures/ui/album_style_preview.h"

#include <QPainter>

namespace captures {

namespace {

struct StyleColours
{
    QRgb page;
    QRgb header;
    QRgb text;
    QRgb accent;
    QRgb cell;
};

// The colours of the demo pack's style sheets (body, header, text, links, thumbnail cells).
constexpr StyleColours kStyles[9] = {
    {0x5a5650, 0x3b3732, 0xf0e8d8, 0xc8a060, 0x77716a}, // Castle Wall
    {0xfff6dc, 0xe8c070, 0x5a3c1e, 0xc0602a, 0xfbe7b0}, // Cheesecake
    {0xffffff, 0xd8dde6, 0x202020, 0x3060a0, 0xeef0f4}, // Default
    {0x0c1020, 0x1c2848, 0xd8e0ff, 0x7090ff, 0x1a2238}, // Midnight
    {0x0b4f6c, 0x01304a, 0xe0f4ff, 0x40c0e0, 0x12668a}, // Ocean
    {0xe0f5ef, 0x9ed8c6, 0x1e4a40, 0x2a9d80, 0xc4ebdf}, // Sea Foam
    {0xf2f2ee, 0x2c3e50, 0x1c1c1c, 0x8b0000, 0xdcdcd4}, // State
    {0x000000, 0x002200, 0x33ff33, 0x66ff66, 0x0a1a0a}, // Terminal
    {0x3a0d17, 0x5c1425, 0xf5e1c8, 0xd4a24c, 0x4d1420}, // Winery
};

} // namespace

const QStringList& AlbumStyleNames()
{
    static const QStringList names = {"Castle Wall", "Cheesecake", "Default",  "Midnight", "Ocean",
                                      "Sea Foam",    "State",      "Terminal", "Winery"};
    return names;
}

QPixmap AlbumStylePreview(int index)
{
    // Nine matches the length of kStyles.
    if (index < 0 || index >= 9)
        return {};
    const StyleColours& style = kStyles[index];
    constexpr int kWidth = 160;
    constexpr int kHeight = 120;
    QPixmap picture(kWidth, kHeight);
    picture.fill(QColor(style.page));
    QPainter painter(&picture);
    painter.fillRect(0, 0, kWidth, 22, QColor(style.header));
    painter.fillRect(40, 8, 80, 6, QColor(style.text)); // the album title
    for (int line = 0; line < 2; ++line)                // its description
        painter.fillRect(30 + line * 10, 28 + line * 6, 100 - line * 20, 3, QColor(style.text));
    for (int row = 0; row < 2; ++row)
    {
        for (int column = 0; column < 4; ++column)
        {
            // Four cells 35 apart and 31 wide span x 12 to 148, and two rows 28 apart and 24 tall
            // span y 44 to 96. The strips below are left for the links and the footnote.
            const QRect cell(12 + column * 35, 44 + row * 28, 31, 24);
            painter.fillRect(cell, QColor(style.cell));
            painter.setPen(QColor(style.accent));
            // With a one-pixel pen, drawRect covers one pixel more than the rect, so -4 on the far
            // edges gives a 3-pixel inset on every side.
            painter.drawRect(cell.adjusted(3, 3, -4, -4));
        }
    }
    painter.fillRect(58, 104, 44, 3, QColor(style.accent)); // the page links
    painter.fillRect(35, 112, 90, 2, QColor(style.text));   // the footnote
    return picture;
}

} // namespace captures
