/*
 * Inline helpers for the kit PNG tests. LoadPng and SavePng run the object's stream methods over
 * an in-memory QBuffer, and Red, Green and Blue split a KitColor, which keeps red in the low byte
 * and blue in the third, unlike QRgb.
 */
#pragma once

#include "kit/png/kit_png_object.h"

#include <QBuffer>

// Loading and saving the kit's PNG picture through in-memory streams.
inline void LoadPng(TKitPNGObject& png, const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    KitStream stream(buffer);
    png.LoadFromStream(stream);
}

inline QByteArray SavePng(TKitPNGObject& png)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    KitStream stream(buffer);
    png.SaveToStream(stream);
    return buffer.data();
}

inline int Red(KitColor c)
{
    return c & 0xFF;
}
inline int Green(KitColor c)
{
    return (c >> 8) & 0xFF;
}
inline int Blue(KitColor c)
{
    return (c >> 16) & 0xFF;
}
