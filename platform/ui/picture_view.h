#pragma once

#include <QImage>
#include <QString>

class QLabel;

// Pack pictures shown in labels.
namespace platform::picture {

// Shows picture in image; a null picture leaves the label empty.
void Show(QLabel* image, const QImage& picture);

// Reads the file (platform::picture::Read) and shows it: a file that cannot be shown empties the
// label, and the caller goes on.
void ShowFile(QLabel* image, const QString& path);

} // namespace platform::picture
