/*
 * Turns a screenshot file into an album picture. LoadScreenshot decodes it under a memory cap,
 * AlbumPictureSize picks the target size, Resample stretches it, and EncodeAlbumPicture makes the
 * PNG or GIF bytes. ScaleScreenshot runs these steps in that order, writes the bytes atomically,
 * and stops at the first failure with a message for the user.
 */
#include "captures/screenshot_scaling.h"

#include "captures/gif_writer.h"
#include "captures/resample_kernels.h"
#include "captures/resampler.h"
#include "platform/display_path.h"
#include "platform/fs.h"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>

namespace captures {

namespace {

// Far above any screenshot; a file that claims more is refused before it is decoded.
constexpr int kDecodeLimitMegabytes = 64;

} // namespace

QSize AlbumPictureSize(float scale, int width, int height)
{
    // -1 means the given width and height are used; otherwise the picture is 320 x 200 scaled, so
    // 1.75 gives 560 x 350.
    if (scale == -1.0f)
        return {width, height};
    // Every size the settings offer (1.00 to 3.00 in quarters) is exact in binary.
    return {static_cast<int>(320.0f * scale), static_cast<int>(200.0f * scale)};
}

std::optional<QImage> LoadScreenshot(const QString& path, QString* error)
{
    QImageReader reader(path);
    // The limit is in megabytes; a picture that would need more fails in read(), and errorString
    // says why.
    reader.setAllocationLimit(kDecodeLimitMegabytes);
    QImage picture = reader.read();
    if (picture.isNull())
    {
        if (error)
            *error = "The picture " + path + " cannot be read: " + reader.errorString() + ".";
        return std::nullopt;
    }
    return picture;
}

std::optional<QByteArray> EncodeAlbumPicture(const QImage& picture, AlbumPictureFormat format)
{
    if (format == AlbumPictureFormat::Gif)
        return EncodeAlbumGif(picture);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    // RGB888 drops the alpha channel before encoding.
    if (!writer.write(picture.convertToFormat(QImage::Format_RGB888)))
        return std::nullopt;
    return bytes;
}

platform::Result ScaleScreenshot(const QString& src_path, const QString& dst_path, int k,
                                 float scale, int width, int height, AlbumPictureFormat format)
{
    QString error;
    // The source is resolved to a native path for reading, while the destination is handed to
    // WriteFileAtomically as given.
    const std::optional<QImage> source = LoadScreenshot(platform::fs::Resolve(src_path), &error);
    if (!source)
        return platform::Result::Failure(error);
    const QSize size = AlbumPictureSize(scale, width, height);
    // A scale, width or height of zero or below leaves Resample nothing to produce, so it is
    // reported here with the size.
    if (size.width() <= 0 || size.height() <= 0)
        return platform::Result::Failure("The picture size " + QString::number(size.width()) +
                                         " x " + QString::number(size.height()) +
                                         " cannot be made.");
    const QImage scaled = Resample(*source, size.width(), size.height(), ValidKernelIndex(k));
    const std::optional<QByteArray> bytes = EncodeAlbumPicture(scaled, format);
    if (!bytes)
        return platform::Result::Failure("The picture " + platform::fs::DisplayPath(dst_path) +
                                         " cannot be encoded.");
    if (!platform::fs::WriteFileAtomically(dst_path, *bytes))
        return platform::Result::Failure(platform::fs::WithReason(
            "The picture " + platform::fs::DisplayPath(dst_path) + " cannot be written."));
    return {};
}

} // namespace captures
