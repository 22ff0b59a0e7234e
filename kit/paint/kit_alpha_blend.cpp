#include "kit/paint/kit_alpha_blend.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>

void AlphaBlendPixels(QImage& dest, const QImage& src, bool constant_alpha, std::uint8_t alpha)
{
    const int w = qMin(dest.width(), src.width());
    const int h = qMin(dest.height(), src.height());
    for (int y = 0; y < h; ++y)
    {
        const uchar* s = src.constScanLine(y);
        uchar* d = dest.scanLine(y);
        for (int x = 0; x < w; ++x, s += 4, d += 4)
        {
            const unsigned a = constant_alpha ? alpha : s[3];
            for (int k = 0; k < 3; ++k)
                d[k] = static_cast<uchar>((s[k] * a + d[k] * (256 - a)) >> 8);
            d[3] = 0xFF;
        }
    }
}

namespace {

// The source region at the destination's size, 32 bits with its fourth byte kept.
QImage SourceAtSize(const QImage& src, const KitRect& src_rect, int w, int h)
{
    QImage region = src.copy(src_rect.ToQRect()).convertToFormat(QImage::Format_ARGB32);
    if (region.width() != w || region.height() != h)
        region = region.scaled(w, h, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    return region;
}

// The picture the painter draws on, readable, or a null image.
QImage DevicePicture(QPainter& painter)
{
    QPaintDevice* device = painter.device();
    if (!device)
        return QImage();
    if (device->devType() == QInternal::Image)
        return *static_cast<QImage*>(device); // shares the pixels; read only
    if (device->devType() == QInternal::Pixmap)
        return static_cast<QPixmap*>(device)->toImage();
    return QImage();
}

} // namespace

void AlphaBlendRect(QPainter& dest, const KitRect& dest_rect, const QImage& src,
                    bool constant_alpha, std::uint8_t alpha, const KitRect& src_rect)
{
    if (dest_rect.IsEmpty() || src_rect.IsEmpty() || src.isNull())
        return;
    const int w = dest_rect.Width();
    const int h = dest_rect.Height();
    const QImage source = SourceAtSize(src, src_rect, w, h);
    const QTransform transform = dest.deviceTransform();
    const QImage device = DevicePicture(dest);
    if (device.isNull() || transform.type() > QTransform::TxTranslate)
    {
        dest.save();
        dest.setOpacity(constant_alpha ? alpha / 255.0 : 1.0);
        dest.drawImage(dest_rect.ToQRect(), source);
        dest.restore();
        return;
    }
    // Read the colour bytes under the rectangle (black where it leaves the picture; the fourth
    // byte is ignored, as the platform ignores it), blend, and put the result back through the
    // painter so its clipping still holds.
    const QRect on_device = transform.mapRect(dest_rect.ToQRect());
    QImage region = device.copy(on_device);
    if (region.format() != QImage::Format_RGB32 && region.format() != QImage::Format_ARGB32)
        region = region.convertToFormat(QImage::Format_RGB32);
    QImage under(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
    {
        const QRgb* from = reinterpret_cast<const QRgb*>(region.constScanLine(y));
        QRgb* to = reinterpret_cast<QRgb*>(under.scanLine(y));
        for (int x = 0; x < w; ++x)
            to[x] = from[x] | 0xFF000000u;
    }
    AlphaBlendPixels(under, source, constant_alpha, alpha);
    dest.save();
    dest.setCompositionMode(QPainter::CompositionMode_Source);
    dest.drawImage(QPoint(dest_rect.left, dest_rect.top), under);
    dest.restore();
}
