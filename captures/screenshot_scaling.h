#pragma once

#include "platform/result.h"

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

#include <optional>

namespace captures {

// The album's picture formats, as the settings dialog numbers them.
enum class AlbumPictureFormat
{
    Png = 0,
    Gif = 1,
};

// The size of an album picture: width x height when scale is -1, else trunc(320 scale) x
// trunc(200 scale) (the screenshots are of 320 x 200 games).
QSize AlbumPictureSize(float scale, int width, int height);

// Reads a screenshot through Qt's reader with an allocation limit, so a huge or hostile file
// fails instead of exhausting memory. Error: what the user is told when it does not decode.
std::optional<QImage> LoadScreenshot(const QString& path, QString* error);

// The picture file bytes: a truecolour PNG without alpha, or the album's dithered GIF.
std::optional<QByteArray> EncodeAlbumPicture(const QImage& picture, AlbumPictureFormat format);

// Reads the screenshot src_path, stretches the whole of it onto the album size (see
// AlbumPictureSize) with kernel k (an invalid k is taken as the default kernel) and writes it to
// dst_path, whole or not at all. Nothing else is written: the work stays in memory. Both paths are
// pack paths or files joined as listed (platform::fs::ListedChild): a screenshot's name, and the
// pictures named after it, are never read as a path.
platform::Result ScaleScreenshot(const QString& src_path, const QString& dst_path, int k,
                                 float scale, int width, int height, AlbumPictureFormat format);

} // namespace captures
