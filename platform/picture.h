#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

class QLabel;

// Picture files of a pack shown in labels: one way to read them and one way to show them.
namespace platform::picture {

// The picture in the file at path (a pack path, resolved as platform::fs does). format names the
// decoder when it must not be guessed; empty lets the reader choose. A missing or undecodable
// file gives a null image.
QImage Read(const QString& path, const QByteArray& format = QByteArray());

// Shows picture in image; a null picture leaves the label empty.
void Show(QLabel* image, const QImage& picture);

// Read and Show together: a file that cannot be shown empties the label, and the caller goes on.
void ShowFile(QLabel* image, const QString& path);

} // namespace platform::picture
