// TKitPNGObject's drawing and its conversions to and from QImage.
#include "kit/png/kit_png_object.h"

#include "kit/png/kit_png_chunk_idat.h"
#include "kit/png/kit_png_chunk_ihdr.h"
#include "kit/png/kit_png_chunk_plte.h"
#include "kit/png/kit_png_chunk_trns.h"
#include "kit/png/kit_png_info_chunks.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPainter>

namespace {

QRgb ToQRgb(KitColor color)
{
    return qRgb(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

// The picture's colours, and its alpha where it has partial transparency.
QImage PictureArgb(const TKitPNGChunkIHDR& header, const TKitPNGChunktRNS* trns, bool with_alpha)
{
    const KitPNGDib& dib = header.Dib();
    QImage image(dib.Width(), dib.Height(),
                 with_alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    for (int y = 0; y < dib.Height(); ++y)
    {
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < dib.Width(); ++x)
        {
            QRgb c = dib.Color(x, y);
            if (with_alpha)
            {
                int a = 255;
                if (dib.HasAlpha())
                    a = dib.AlphaRow(y)[x];
                else if (trns && header.ColorType() == 3)
                    a = trns->AlphaValues()[dib.Index(x, y)];
                c = (c & 0xFFFFFF) | (static_cast<QRgb>(a) << 24);
            }
            out[x] = c;
        }
    }
    return image;
}

// Nearest-neighbour stretch: source coordinate = destination offset x source size / target
// size, truncated.
QImage Stretch(const QImage& source, int width, int height)
{
    if (source.width() == width && source.height() == height)
        return source;
    QImage out(width, height, source.format());
    for (int y = 0; y < height; ++y)
    {
        const int sy = static_cast<int>(static_cast<qint64>(y) * source.height() / height);
        const auto* in = reinterpret_cast<const QRgb*>(source.constScanLine(sy));
        auto* row = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < width; ++x)
            row[x] = in[static_cast<qint64>(x) * source.width() / width];
    }
    return out;
}

} // namespace

void TKitPNGObject::Draw(QPainter& canvas, const KitRect& rect)
{
    if (GetEmpty() || !HasHeader() || HeaderChunk().Dib().IsNull())
        return;
    const KitRect r{std::min(rect.left, rect.right), std::min(rect.top, rect.bottom),
                    std::max(rect.left, rect.right), std::max(rect.top, rect.bottom)};
    if (r.IsEmpty())
        return;
    const TKitPNGChunkIHDR& header = HeaderChunk();
    const auto* trns = m_chunks.FindChunk<TKitPNGChunktRNS>();
    const TKitPNGTransparencyKind kind = TransparencyKind();

    if (kind == TKitPNGTransparencyKind::ptmNone)
    {
        canvas.drawImage(r.left, r.top,
                         Stretch(PictureArgb(header, trns, false), r.Width(), r.Height()));
        return;
    }
    if (kind == TKitPNGTransparencyKind::ptmBit)
    {
        // Pixels of the transparent colour leave the destination as it is.
        const QRgb transparent = ToQRgb(TransparentColor()) & 0xFFFFFF;
        QImage image = Stretch(PictureArgb(header, trns, false), r.Width(), r.Height())
                           .convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < image.height(); ++y)
        {
            auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x)
            {
                if ((row[x] & 0xFFFFFF) == transparent)
                    row[x] = 0;
            }
        }
        canvas.drawImage(r.left, r.top, image);
        return;
    }

    const QImage source = Stretch(PictureArgb(header, trns, true), r.Width(), r.Height());
    auto* device = dynamic_cast<QImage*>(canvas.device());
    const QTransform transform = canvas.deviceTransform();
    if (!device || transform.type() > QTransform::TxTranslate)
    {
        canvas.drawImage(r.left, r.top, source);
        return;
    }
    // Blend against the destination's own pixels: c = (s x A + 255 + (255 - A) x d) >> 8.
    const QPoint origin = transform.map(QPoint(r.left, r.top));
    QImage blended(r.Width(), r.Height(), QImage::Format_RGB32);
    for (int y = 0; y < r.Height(); ++y)
    {
        const auto* in = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        auto* out = reinterpret_cast<QRgb*>(blended.scanLine(y));
        const int dy = origin.y() + y;
        for (int x = 0; x < r.Width(); ++x)
        {
            const int dx = origin.x() + x;
            const QRgb d = device->valid(dx, dy) ? device->pixel(dx, dy) : 0;
            const QRgb s = in[x];
            const int a = qAlpha(s);
            const auto mix = [a](int sc, int dc) { return (sc * a + 255 + (255 - a) * dc) >> 8; };
            out[x] =
                qRgb(mix(qRed(s), qRed(d)), mix(qGreen(s), qGreen(d)), mix(qBlue(s), qBlue(d)));
        }
    }
    canvas.save();
    canvas.setCompositionMode(QPainter::CompositionMode_Source);
    canvas.drawImage(r.left, r.top, blended);
    canvas.restore();
}

QImage TKitPNGObject::AssignTo() const
{
    if (!HasHeader() || HeaderChunk().Dib().IsNull())
        return {};
    return PictureArgb(HeaderChunk(), m_chunks.FindChunk<TKitPNGChunktRNS>(),
                       TransparencyKind() == TKitPNGTransparencyKind::ptmPartial);
}

void TKitPNGObject::AssignFromBitmap(const QImage& bitmap, bool transparent,
                                     KitColor transparent_color)
{
    ClearChunks();
    if (bitmap.isNull())
        return;
    int color_type = 2;
    int bit_depth = 8;
    QImage image;
    if (bitmap.depth() < 16)
    {
        color_type = 3;
        bit_depth = bitmap.depth() == 1 ? 1 : 8;
        image =
            bitmap.convertToFormat(bit_depth == 1 ? QImage::Format_Mono : QImage::Format_Indexed8);
    }
    else if (bitmap.depth() == 32)
    {
        color_type = 6;
        image = bitmap.convertToFormat(QImage::Format_ARGB32);
    }
    else
        image = bitmap.convertToFormat(QImage::Format_RGB32);

    auto* header =
        static_cast<TKitPNGChunkIHDR*>(m_chunks.Add(std::make_unique<TKitPNGChunkIHDR>(this)));
    header->SetHeader(image.width(), image.height(), bit_depth, color_type, 0);
    m_interlacing = 0;
    KitPNGDib& dib = header->Dib();
    const int width = image.width();
    if (color_type == 3)
    {
        QList<QRgb> palette = image.colorTable();
        palette.resize(1 << bit_depth, qRgb(0, 0, 0));
        for (QRgb& c : palette)
            c |= 0xFF000000u;
        SetPalette(palette);
        const int bytes = std::min<int>(dib.Stride(), static_cast<int>(image.bytesPerLine()));
        for (int y = 0; y < image.height(); ++y)
            std::memcpy(dib.Row(y), image.constScanLine(y), static_cast<std::size_t>(bytes));
    }
    else
    {
        bool any_alpha = false;
        for (int y = 0; y < image.height(); ++y)
        {
            const auto* in = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            std::uint8_t* out = dib.Row(y);
            for (int x = 0; x < width; ++x)
            {
                out[3 * x] = static_cast<std::uint8_t>(qBlue(in[x]));
                out[3 * x + 1] = static_cast<std::uint8_t>(qGreen(in[x]));
                out[3 * x + 2] = static_cast<std::uint8_t>(qRed(in[x]));
                if (color_type == 6)
                {
                    dib.AlphaRow(y)[x] = static_cast<std::uint8_t>(qAlpha(in[x]));
                    any_alpha = any_alpha || qAlpha(in[x]) != 0;
                }
            }
        }
        // A bitmap whose fourth bytes are all zero never carried alpha: it is opaque.
        if (color_type == 6 && !any_alpha)
        {
            for (int y = 0; y < image.height(); ++y)
                std::fill_n(dib.AlphaRow(y), width, std::uint8_t{255});
        }
    }

    if (color_type == 3)
    {
        auto* plte =
            static_cast<TKitPNGChunkPLTE*>(m_chunks.Add(std::make_unique<TKitPNGChunkPLTE>(this)));
        plte->SetCount(1 << bit_depth);
    }
    // Colour with alpha carries its own transparency; the format allows no tRNS there.
    if (transparent && color_type != 6)
    {
        auto trns = std::make_unique<TKitPNGChunktRNS>(this);
        trns->SetTransparentColor(transparent_color);
        if (color_type != 3 || trns->DataSize() > 0)
            m_chunks.Add(std::move(trns));
    }
    m_chunks.Add(std::make_unique<TKitPNGChunkIDAT>(this));
    m_chunks.Add(std::make_unique<TKitPNGChunkIEND>(this));
    Changed();
}

void TKitPNGObject::LoadFromClipboardFormat()
{
    AssignFromBitmap(QGuiApplication::clipboard()->image(), false, 0);
}

void TKitPNGObject::SaveToClipboardFormat()
{
    QImage bitmap(GetWidth(), GetHeight(), QImage::Format_RGB32);
    bitmap.fill(0);
    {
        QPainter painter(&bitmap);
        Draw(painter, {0, 0, GetWidth(), GetHeight()});
    }
    QGuiApplication::clipboard()->setImage(bitmap);
}
