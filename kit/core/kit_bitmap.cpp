/*
 * KitBitmap keeps one QImage whose Qt format always follows the kit pixel format. SetImage and
 * SetPixelFormat convert pictures into that format, and SetSize builds a new image in it. Every
 * setter that really changes something ends in Changed, which calls OnChange, so listeners hear of
 * each edit once. Drawing through Image() gives no event by itself; the caller calls Changed
 * afterwards. Assign copies picture and settings from another KitBitmap and passes any other
 * source to KitPersistent::Assign.
 */
#include "kit/core/kit_bitmap.h"

#include "kit/core/kit_color.h"

#include <QPainter>

KitBitmap::KitBitmap(QObject* owner) : QObject(owner) {}

// pf4bit shares the 8-bit indexed layout with pf8bit, so a 4-bit bitmap holds one byte per pixel.
QImage::Format KitBitmap::QtFormat(Kit::TPixelFormat format)
{
    switch (format)
    {
    case Kit::pf1bit:
        return QImage::Format_Mono;
    case Kit::pf4bit:
    case Kit::pf8bit:
        return QImage::Format_Indexed8;
    case Kit::pf15bit:
        return QImage::Format_RGB555;
    case Kit::pf16bit:
        return QImage::Format_RGB16;
    case Kit::pf24bit:
        return QImage::Format_BGR888;
    case Kit::pf32bit:
        return QImage::Format_ARGB32;
    case Kit::pfDevice:
    case Kit::pfCustom:
        break;
    }
    // pfDevice, pfCustom and any value not named in the switch all end up as 32-bit RGB.
    return QImage::Format_RGB32;
}

void KitBitmap::Changed()
{
    if (OnChange)
        OnChange(this);
}

void KitBitmap::SetSize(int width, int height)
{
    // Negative sizes count as zero, so SetSize(-5, 10) empties the bitmap.
    width = qMax(0, width);
    height = qMax(0, height);
    // A null image reports 0 by 0, so emptying an already empty bitmap returns here without an
    // event.
    if (width == Width() && height == Height())
        return;
    // One zero side is enough to drop the picture; 10 by 0 gives an empty bitmap, not a
    // 10-pixel-wide one.
    if (width == 0 || height == 0)
    {
        m_image = QImage();
        Changed();
        return;
    }
    QImage image(width, height, QtFormat(m_format));
    // Indexed images need a colour table: the old one is kept, or a two-entry black and white
    // table is used.
    if (image.format() == QImage::Format_Indexed8 || image.format() == QImage::Format_Mono)
    {
        image.setColorTable(m_image.isNull() || m_image.colorTable().isEmpty()
                                ? QList<QRgb>{qRgb(0, 0, 0), qRgb(255, 255, 255)}
                                : m_image.colorTable());
    }
    // Zero bytes are black in every RGB format and index 0, black in the default table, in indexed
    // ones.
    image.fill(0);
    if (!m_image.isNull())
    {
        const int rows = qMin(height, m_image.height());
        const qsizetype bytes = qMin(image.bytesPerLine(), m_image.bytesPerLine());
        const int copy_width = qMin(width, m_image.width());
        // Whole bytes of the common width, row by row; formats are the same.
        const qsizetype row_bytes =
            qMin(bytes, static_cast<qsizetype>((copy_width * image.depth() + 7) / 8));
        // Copies only the overlapping rows and bytes: a mono bitmap shrunk to 10 pixels copies
        // (10*1+7)/8 = 2 bytes per row, a 24-bit one 5 pixels wide copies 15.
        for (int y = 0; y < rows; ++y)
            memcpy(image.scanLine(y), m_image.constScanLine(y), static_cast<size_t>(row_bytes));
    }
    m_image = image;
    Changed();
}

void KitBitmap::SetPixelFormat(Kit::TPixelFormat format)
{
    if (format == m_format)
        return;
    m_format = format;
    if (!m_image.isNull())
        m_image = m_image.convertToFormat(QtFormat(format));
    Changed();
}

void KitBitmap::SetTransparent(bool transparent)
{
    if (transparent == m_transparent)
        return;
    m_transparent = transparent;
    Changed();
}

KitColor KitBitmap::TransparentColor() const
{
    // A colour set explicitly wins; only kitClDefault asks the picture.
    if (m_transparent_color != kitClDefault)
        return m_transparent_color;
    if (m_image.isNull())
        return 0;
    // Bottom-left pixel (row Height()-1); its alpha is dropped by KitColorFromQColor.
    return KitColorFromQColor(m_image.pixelColor(0, m_image.height() - 1));
}

void KitBitmap::SetTransparentColor(KitColor color)
{
    if (color == m_transparent_color)
        return;
    m_transparent_color = color;
    Changed();
}

void KitBitmap::SetImage(const QImage& image)
{
    // A null image stays null instead of being converted.
    m_image = image.isNull() ? QImage() : image.convertToFormat(QtFormat(m_format));
    Changed();
}

void KitBitmap::Clear()
{
    // Clearing an empty bitmap raises no event.
    if (m_image.isNull())
        return;
    m_image = QImage();
    Changed();
}

void KitBitmap::Assign(const QObject* source)
{
    const auto* other = qobject_cast<const KitBitmap*>(source);
    if (!other)
    {
        KitPersistent::Assign(source);
        return;
    }
    if (other == this)
        return;
    m_image = other->m_image;
    m_format = other->m_format;
    m_transparent = other->m_transparent;
    m_transparent_color = other->m_transparent_color;
    // Changed fires after every copy from another bitmap, even when the values were already equal.
    Changed();
}
