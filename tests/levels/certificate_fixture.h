#pragma once

#include <QString>
#include <QStringList>

namespace poptest {

class PopPack;

// The statistics files and halls of fame of the five games of PopPack's default pack: a champion
// and a playing time; a champion without playing time; over 100 days of play; a hall of fame with
// no entry; the custom slot with the champion first in Z-to-A order.
void WriteCertificateGames(const PopPack& pack);

// The lines pdftotext -layout reads from the PDF file at path, without trailing blanks and page
// breaks (a test failure when pdftotext fails).
QStringList PdfTextLines(const QString& path);
// The page without the trailing blanks pdftotext does not give back.
QStringList WithoutTrailingBlanks(const QStringList& lines);

// Compares two texts line by line, naming the first lines that differ.
void ExpectSameLines(const QStringList& actual, const QStringList& expected);

} // namespace poptest
