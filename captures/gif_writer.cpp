/*
 * Writes indexed pictures as GIF bytes with giflib, collecting the output in a QByteArray through
 * a write callback. EncodeGif puts the screen descriptor with a 256-entry global map, one image
 * descriptor and then each row, and closes the handle whatever happened. EncodeAlbumGif chains the
 * octree palette and the dithering in front of it.
 */
#include "captures/gif_writer.h"

#include <gif_lib.h>

#include <memory>

namespace captures {

namespace {

int AppendToBuffer(GifFileType* gif, const GifByteType* bytes, int count)
{
    // UserData is the QByteArray given to EGifOpen; returning count tells giflib that every byte
    // was taken.
    static_cast<QByteArray*>(gif->UserData)->append(reinterpret_cast<const char*>(bytes), count);
    return count;
}

struct ColorMapDeleter
{
    void operator()(ColorMapObject* map) const { GifFreeMapObject(map); }
};

} // namespace

std::optional<QByteArray> EncodeGif(const IndexedPicture& picture, const Palette& palette)
{
    // An empty picture fails before giflib is opened, so no handle is left to close.
    if (picture.width <= 0 || picture.height <= 0)
        return std::nullopt;
    QByteArray bytes;
    int error = 0;
    GifFileType* gif = EGifOpen(&bytes, AppendToBuffer, &error);
    if (!gif)
        return std::nullopt;

    // The unique_ptr frees the map with GifFreeMapObject on every path out of this function.
    std::unique_ptr<ColorMapObject, ColorMapDeleter> map(GifMakeMapObject(256, nullptr));
    bool ok = map != nullptr;
    if (ok)
    {
        for (int i = 0; i < 256; ++i)
        {
            map->Colors[i].Red = static_cast<GifByteType>((palette[i] >> 16) & 0xFF);
            map->Colors[i].Green = static_cast<GifByteType>((palette[i] >> 8) & 0xFF);
            map->Colors[i].Blue = static_cast<GifByteType>(palette[i] & 0xFF);
        }
        // Colour resolution 8 and background index 0; the image sits at 0,0 and is not interlaced,
        // and nullptr gives it no local map, so the global one applies.
        ok = EGifPutScreenDesc(gif, picture.width, picture.height, 8, 0, map.get()) == GIF_OK &&
             EGifPutImageDesc(gif, 0, 0, picture.width, picture.height, false, nullptr) == GIF_OK;
    }
    // Stops at the first row giflib rejects; the close below still runs.
    for (int y = 0; ok && y < picture.height; ++y)
    {
        auto* row = const_cast<GifPixelType*>(picture.indexes.data() +
                                              static_cast<size_t>(y) * picture.width);
        ok = EGifPutLine(gif, row, picture.width) == GIF_OK;
    }
    // Closing writes the trailer and frees the handle whatever happened before.
    if (EGifCloseFile(gif, &error) != GIF_OK)
        ok = false;
    if (!ok)
        return std::nullopt;
    return bytes;
}

std::optional<QByteArray> EncodeAlbumGif(const QImage& picture)
{
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    const Palette palette = WindowsOptimalPalette(rgb);
    return EncodeGif(DitherFloydSteinberg(rgb, palette), palette);
}

} // namespace captures
