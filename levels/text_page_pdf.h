#pragma once

#include <QString>
#include <QStringList>

namespace levels {

// Writes lines of text to a PDF file as the certificate converter lays them out: a monospaced font
// (DejaVu Sans Mono) of 8 points in black, margins of 48 points on the left and 32 on the other
// sides, US Letter portrait (a 110-character line needs about 530 of the 612 points), as many pages
// as the lines need. The file is written whole or not at all; false when it cannot be written.
bool WriteTextPagePdf(const QStringList& lines, const QString& pdf_path);

} // namespace levels
