#pragma once

#include "captures/floyd_steinberg.h"
#include "captures/octree_quantizer.h"

#include <QByteArray>
#include <QImage>

#include <optional>

namespace captures {

// A GIF file (one image, one global 256-entry colour map) of indexed pixels, LZW-coded by giflib;
// nullopt when giflib fails.
std::optional<QByteArray> EncodeGif(const IndexedPicture& picture, const Palette& palette);

// The album's GIF of a picture: the Windows-optimal palette and Floyd-Steinberg dithering.
std::optional<QByteArray> EncodeAlbumGif(const QImage& picture);

} // namespace captures
