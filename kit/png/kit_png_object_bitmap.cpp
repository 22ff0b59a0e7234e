// TKitPNGObject's drawing and its conversions to and from QImage.
#include "kit/png/kit_png_object.h"

#include "kit/png/kit_png_chunk_idat.h"
#include "kit/png/kit_png_chunk_ihdr.h"
#include "kit/png/kit_png_chunk_plte.h"
#include "kit/png/kit_png_chunk_trns.h"
#include "kit/png/kit_png_info_chunks.h"
#include "kit/png/kit_png_row_convert.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPainter>

#include <algorithm>
#include <optional>

namespace {

// Pixels one band of a drawing converts at most (a band is at least one row).
constexpr std::int64_t kBandPixels = 1 << 18;

// The picture's pixels as Qt's colours: the colour as ReadPixel shows it, the alpha of partial
// transparency, and for single-colour transparency an alpha of 0 where the pixel's stored value
// (before gamma) is the transparent one: the grey sample, the palette entry, the colour samples as
// they are written.
class PixelSource
{
public:
    PixelSource(const TKitPNGObject& png, TKitPNGTransparencyKind kind)
        : m_header(png.HeaderChunk()), m_dib(m_header.Dib()),
          m_trns(png.Chunks().FindChunk<TKitPNGChunktRNS>()), m_kind(kind),
          m_decode(KitPNGGammaOrNull(png.DecodeGamma())),
          m_encode(KitPNGGammaOrNull(png.EncodeGamma()))
    {
        if (m_kind != TKitPNGTransparencyKind::ptmBit || !m_trns)
            return;
        m_grey = m_trns->TransparentGrey();
        if (const std::optional<std::array<int, 3>> rgb = m_trns->TransparentSamples())
            m_samples = {(*rgb)[2], (*rgb)[1], (*rgb)[0]}; // as the rows keep them
    }

    QRgb Pixel(int x, int y) const
    {
        const QRgb c = m_dib.Color(x, y) & 0xFFFFFF;
        switch (m_kind)
        {
        case TKitPNGTransparencyKind::ptmNone:
            return c | 0xFF000000u;
        case TKitPNGTransparencyKind::ptmBit:
            return Hidden(x, y) ? 0 : c | 0xFF000000u;
        default:
            break;
        }
        int a = 255;
        if (m_dib.HasAlpha())
            a = m_dib.AlphaRow(y)[x];
        else if (m_trns && m_header.ColorType() == 3)
            a = m_trns->AlphaValues()[m_dib.Index(x, y)];
        return c | (static_cast<QRgb>(a) << 24);
    }

private:
    bool Hidden(int x, int y) const
    {
        switch (m_header.ColorType())
        {
        case 0:
            return m_grey >= 0 && m_dib.Index(x, y) == m_grey;
        case 3:
            return m_trns && m_trns->AlphaValues()[m_dib.Index(x, y)] == 0;
        case 2: {
            if (!m_samples)
                return false;
            const std::uint8_t* shown = m_dib.Row(y) + 3 * x;
            const std::uint8_t* kept = m_dib.HasSource() ? m_dib.SourceRow(y) + 3 * x : nullptr;
            for (int k = 0; k < 3; ++k)
            {
                if (KitPNGFileSample(shown[k], kept ? kept + k : nullptr, m_decode, m_encode) !=
                    (*m_samples)[k])
                    return false;
            }
            return true;
        }
        default:
            return false;
        }
    }

    const TKitPNGChunkIHDR& m_header;
    const KitPNGDib& m_dib;
    const TKitPNGChunktRNS* m_trns;
    TKitPNGTransparencyKind m_kind;
    const std::uint8_t* m_decode;
    const std::uint8_t* m_encode;
    int m_grey = -1;
    std::optional<std::array<int, 3>> m_samples;
};

// A whole picture at four bytes a pixel (one of one bit a pixel takes 32 times its own memory)
// is refused beyond the limit of the picture memory.
void CheckFullSize(int width, int height)
{
    if (static_cast<std::int64_t>(width) * height * 4 > KitPNGDib::kMaxBytes)
        throw EKitPNGOutMemory();
}

// The picture's colours, and its alpha where it has partial transparency.
QImage PictureArgb(const TKitPNGObject& png, bool with_alpha)
{
    const KitPNGDib& dib = png.HeaderChunk().Dib();
    const PixelSource source(png, with_alpha ? TKitPNGTransparencyKind::ptmPartial
                                             : TKitPNGTransparencyKind::ptmNone);
    CheckFullSize(dib.Width(), dib.Height());
    QImage image(dib.Width(), dib.Height(),
                 with_alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (image.isNull())
        throw EKitPNGOutMemory();
    for (int y = 0; y < dib.Height(); ++y)
    {
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < dib.Width(); ++x)
            out[x] = source.Pixel(x, y);
    }
    return image;
}

// The part of the target (left, top) - (right, bottom) that can show on the canvas: inside the
// painter's device and clip, in the painter's coordinates.
QRect VisiblePart(QPainter& canvas, std::int64_t left, std::int64_t top, std::int64_t right,
                  std::int64_t bottom)
{
    const auto clamp = [](std::int64_t v) {
        return static_cast<int>(std::clamp<std::int64_t>(v, INT32_MIN / 4, INT32_MAX / 4));
    };
    QRect visible(QPoint(clamp(left), clamp(top)), QPoint(clamp(right - 1), clamp(bottom - 1)));
    const QPaintDevice* device = canvas.device();
    if (device && device->devType() != QInternal::Picture)
    {
        // In device pixels; a device with a pixel ratio may count its size in either.
        const qreal ratio = std::max<qreal>(1, device->devicePixelRatio());
        const QRectF bounds(0, 0, device->width() * ratio, device->height() * ratio);
        bool invertible = false;
        const QTransform inverse = canvas.deviceTransform().inverted(&invertible);
        if (!invertible)
            return {};
        visible &= inverse.mapRect(bounds).toAlignedRect();
    }
    if (canvas.hasClipping())
        visible &= canvas.clipBoundingRect().toAlignedRect();
    return visible;
}

} // namespace

void TKitPNGObject::Draw(QPainter& canvas, const KitRect& rect)
{
    if (GetEmpty() || !HasHeader() || HeaderChunk().Dib().IsNull())
        return;
    // The target, normalised. It may reach far beyond the canvas (a stretch), so only the part
    // that shows is converted, in bands of rows: a drawing costs what the canvas shows.
    const std::int64_t left = std::min(rect.left, rect.right);
    const std::int64_t right = std::max(rect.left, rect.right);
    const std::int64_t top = std::min(rect.top, rect.bottom);
    const std::int64_t bottom = std::max(rect.top, rect.bottom);
    if (right <= left || bottom <= top)
        return;
    const QRect visible = VisiblePart(canvas, left, top, right, bottom);
    if (visible.isEmpty())
        return;

    const KitPNGDib& dib = HeaderChunk().Dib();
    const TKitPNGTransparencyKind kind = TransparencyKind();
    const PixelSource source(*this, kind);
    auto* device = dynamic_cast<QImage*>(canvas.device());
    const bool one_to_one = canvas.deviceTransform().type() <= QTransform::TxTranslate;
    // Partial transparency blends against the destination's own pixels where it can read them.
    const bool blend = kind == TKitPNGTransparencyKind::ptmPartial && device && one_to_one;
    // A painter that scales draws the part in one piece, so that no seam shows between bands.
    const int band = one_to_one ? static_cast<int>(std::clamp<std::int64_t>(
                                      kBandPixels / visible.width(), 1, visible.height()))
                                : visible.height();
    // A band's pixels and the column table; only a canvas without bounds (a recording) can ask
    // for more.
    if (static_cast<std::int64_t>(visible.width()) * (band + 1) * 4 > KitPNGDib::kMaxBytes)
        throw EKitPNGOutMemory();

    // Nearest neighbour: picture coordinate = target offset x picture size / target size.
    std::vector<int> columns(static_cast<std::size_t>(visible.width()));
    for (int i = 0; i < visible.width(); ++i)
        columns[i] = static_cast<int>((visible.left() + i - left) * dib.Width() / (right - left));
    const QPoint origin = canvas.deviceTransform().map(QPoint(0, 0));
    for (int y0 = visible.top(); y0 <= visible.bottom(); y0 += band)
    {
        const int rows = std::min(band, visible.bottom() + 1 - y0);
        QImage part(visible.width(), rows,
                    kind == TKitPNGTransparencyKind::ptmNone || blend ? QImage::Format_RGB32
                                                                      : QImage::Format_ARGB32);
        if (part.isNull())
            throw EKitPNGOutMemory();
        for (int j = 0; j < rows; ++j)
        {
            const int sy = static_cast<int>((y0 + j - top) * dib.Height() / (bottom - top));
            auto* out = reinterpret_cast<QRgb*>(part.scanLine(j));
            const int dy = origin.y() + y0 + j;
            for (int i = 0; i < visible.width(); ++i)
            {
                const QRgb s = source.Pixel(columns[i], sy);
                if (!blend)
                {
                    out[i] = s;
                    continue;
                }
                // c = (s x A + 255 + (255 - A) x d) >> 8.
                const int dx = origin.x() + visible.left() + i;
                const QRgb d = device->valid(dx, dy) ? device->pixel(dx, dy) : 0;
                const int a = qAlpha(s);
                const auto mix = [a](int sc, int dc) {
                    return (sc * a + 255 + (255 - a) * dc) >> 8;
                };
                out[i] =
                    qRgb(mix(qRed(s), qRed(d)), mix(qGreen(s), qGreen(d)), mix(qBlue(s), qBlue(d)));
            }
        }
        if (blend)
        {
            canvas.save();
            canvas.setCompositionMode(QPainter::CompositionMode_Source);
            canvas.drawImage(visible.left(), y0, part);
            canvas.restore();
        }
        else
            canvas.drawImage(visible.left(), y0, part);
    }
}

QImage TKitPNGObject::AssignTo() const
{
    if (!HasHeader() || HeaderChunk().Dib().IsNull())
        return {};
    return PictureArgb(*this, TransparencyKind() == TKitPNGTransparencyKind::ptmPartial);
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
    CheckFullSize(GetWidth(), GetHeight());
    QImage bitmap(GetWidth(), GetHeight(), QImage::Format_RGB32);
    bitmap.fill(0);
    {
        QPainter painter(&bitmap);
        Draw(painter, {0, 0, GetWidth(), GetHeight()});
    }
    QGuiApplication::clipboard()->setImage(bitmap);
}
