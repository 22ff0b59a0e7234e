#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

// Picture files of a pack: one way to read them (platform/ui/picture_view.h shows them).
namespace platform::picture {

// The picture in the file at path (a pack path, resolved as platform::fs does). format names the
// decoder when it must not be guessed; empty lets the reader choose. A missing or undecodable
// file gives a null image.
QImage Read(const QString& path, const QByteArray& format = QByteArray());

} // namespace platform::picture
