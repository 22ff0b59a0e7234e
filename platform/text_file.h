#pragma once

#include "platform/errors.h"

#include <QString>
#include <QStringList>

#include <optional>

// Text files as the design reads and writes them: Windows-1252, CR LF line ends on write; readers
// accept CR LF, LF and a lone CR. Failures raise EInOutError, like the design's run-time I/O error.
namespace platform {

// What a text file does with text that Windows-1252 has no byte for.
enum class TextCharset
{
    // Written as "?" (Windows' own default character), read byte for byte as Windows-1252: files
    // that other programs read or that hold only what the program itself wrote.
    Cp1252,
    // Files that hold names and text the user typed (album projects, screenshot descriptions):
    // written in Windows-1252 when every character has a byte there, else whole as UTF-8 after
    // the byte-order mark (EF BB BF); read as UTF-8 when they begin with that mark, else as
    // Windows-1252.
    Cp1252OrUtf8,
};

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
QStringList ReadTextLines(const QString& path, TextCharset charset = TextCharset::Cp1252);

// Writes the lines, each followed by CR LF, whole through a temporary file and a rename; throws
// EInOutError on failure.
void WriteTextLines(const QString& path, const QStringList& lines,
                    TextCharset charset = TextCharset::Cp1252);

// Decimal integer from text as the design's StrToInt takes it (blanks trimmed); nullopt otherwise.
std::optional<int> ParseInt(const QString& text);

QString DecodeCp1252(const QByteArray& bytes);
// What the code page cannot hold becomes "?".
QByteArray EncodeCp1252(const QString& text);
// Whether every character of text has a byte in Windows-1252.
bool FitsCp1252(const QString& text);

} // namespace platform
