#pragma once

#include "platform/errors.h"

#include <QString>
#include <QStringList>

#include <optional>

// Text files as the design reads and writes them: Windows-1252, CR LF line ends on write; readers
// accept CR LF, LF and a lone CR. Failures raise EInOutError, like the design's run-time I/O error.
namespace platform {

// Reads a text file line by line. A read past the end gives an empty line, as the design's text
// input does; a line that must hold a number and does not raises EInOutError.
class TextFileReader
{
public:
    // Throws EInOutError naming the file when it cannot be opened.
    explicit TextFileReader(const QString& path);

    QString ReadLine();
    int ReadInt(); // the line trimmed, as a decimal integer
    void SkipLines(int count);
    bool AtEnd() const;
    int LineNumber() const; // 1-based number of the line read last
    const QString& Path() const { return m_path; }

private:
    QString m_path;
    QStringList m_lines;
    int m_next = 0;
};

// All lines of a text file; throws EInOutError when it cannot be opened.
QStringList ReadTextLines(const QString& path);

// Writes the lines, each followed by CR LF, whole through a temporary file and a rename; throws
// EInOutError on failure.
void WriteTextLines(const QString& path, const QStringList& lines);

// Decimal integer from text as the design's StrToInt takes it (blanks trimmed); nullopt otherwise.
std::optional<int> ParseInt(const QString& text);

QString DecodeCp1252(const QByteArray& bytes);
QByteArray EncodeCp1252(const QString& text);

} // namespace platform
