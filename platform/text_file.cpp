/*
 * Converts between Windows-1252 bytes and QString, and reads and writes whole text files of
 * CR/LF-separated lines, throwing EInOutError on failure. Reading loads the file at once, picks
 * UTF-8 or Windows-1252 by the leading mark, and cuts the text with SplitLines. Writing joins the
 * lines with CR LF, picks the encoding with FitsCp1252 and hands the bytes to
 * fs::WriteFileAtomically. TextFileReader holds every line of a file and one position, which
 * ReadLine, ReadInt and SkipLines all advance.
 */
#include "platform/text_file.h"

#include "platform/fs.h"
#include "platform/text.h"

#include <QFile>
#include <QFileInfo>

#include <limits>

namespace platform {

namespace {

// Windows-1252 bytes 0x80..0x9F; the other bytes are the same code points as in Latin-1. The five
// bytes Windows-1252 leaves undefined map to the C1 controls, as Windows' own conversion does, so
// every byte survives a read and a write.
constexpr char16_t kHighControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Each CR, LF or CR LF ends one line. A final terminator adds no empty line, and empty text gives
// no lines. Example: "a\r\n\nb" gives "a", "", "b", and "a\r\n" gives only "a".
QStringList SplitLines(const QString& text)
{
    QStringList lines;
    qsizetype start = 0;
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i)
    {
        if (text[i] == u'\r' || text[i] == u'\n')
        {
            lines.append(text.mid(start, i - start));
            if (text[i] == u'\r' && i + 1 < size && text[i + 1] == u'\n')
                ++i;
            start = i + 1;
        }
    }
    if (start < size)
        lines.append(text.mid(start));
    return lines;
}

} // namespace

// Every byte becomes exactly one UTF-16 unit, so the string is allocated at the byte count and
// filled in place. Bytes 0x80..0x9F are looked up at kHighControls[byte - 0x80]; the rest keep
// their value.
QString DecodeCp1252(const QByteArray& bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (qsizetype i = 0; i < bytes.size(); ++i)
    {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        out[i] = (byte >= 0x80 && byte < 0xA0) ? QChar(kHighControls[byte - 0x80]) : QChar(byte);
    }
    return text;
}

namespace {

// The byte of one UTF-16 unit in Windows-1252, or nullopt when the code page has none.
std::optional<char> Cp1252Byte(char16_t unit)
{
    if (unit < 0x80 || (unit >= 0xA0 && unit <= 0xFF))
        return static_cast<char>(unit);
    for (int k = 0; k < 32; ++k)
    {
        if (kHighControls[k] == unit)
            return static_cast<char>(0x80 + k);
    }
    return std::nullopt;
}

constexpr char kUtf8Mark[] = "\xEF\xBB\xBF";

} // namespace

QByteArray EncodeCp1252(const QString& text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i)
    {
        const std::optional<char> byte = Cp1252Byte(text[i].unicode());
        // A character outside the BMP is two units, and neither has a byte. Its low surrogate is
        // skipped so it yields one '?', not two. Example: "a" followed by U+1F600 encodes as "a?".
        if (!byte && text[i].isHighSurrogate() && i + 1 < text.size() &&
            text[i + 1].isLowSurrogate())
            ++i;                          // one character, one replacement
        bytes.append(byte.value_or('?')); // Windows' default character
    }
    return bytes;
}

bool FitsCp1252(const QString& text)
{
    // The check goes unit by unit, so any surrogate, and with it any character outside the BMP,
    // makes the text not fit.
    for (const QChar c : text)
    {
        if (!Cp1252Byte(c.unicode()))
            return false;
    }
    return true;
}

std::optional<int> ParseInt(const QString& text)
{
    const QString trimmed = TrimBlanksAndControls(text);
    qsizetype i = 0;
    bool negative = false;
    if (i < trimmed.size() && (trimmed[i] == u'+' || trimmed[i] == u'-'))
    {
        negative = trimmed[i] == u'-';
        ++i;
    }
    if (i == trimmed.size())
        return std::nullopt;
    long long value = 0;
    for (; i < trimmed.size(); ++i)
    {
        const char16_t c = trimmed[i].unicode();
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + (c - u'0');
        // The value grows in a long long and stops once it passes INT_MAX + 1, so it cannot
        // overflow and "-2147483648" still parses. The range check below then rejects
        // "2147483648". Inputs "", "+" and "1 2" give nullopt.
        if (value > static_cast<long long>(std::numeric_limits<int>::max()) + 1)
            return std::nullopt;
    }
    if (negative)
        value = -value;
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(value);
}

QStringList ReadTextLines(const QString& path, TextCharset charset)
{
    const QString native = fs::Resolve(path);
    // A missing path and a directory both count as not found, before any open is tried.
    if (!QFileInfo(native).isFile())
        throw EInOutError(QStringLiteral("File not found: \"%1\".").arg(native));
    QFile file(native);
    if (!file.open(QIODevice::ReadOnly))
    {
        throw EInOutError(
            QStringLiteral("Cannot read \"%1\": %2.").arg(native, file.errorString()));
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
    {
        throw EInOutError(
            QStringLiteral("Cannot read \"%1\": %2.").arg(native, file.errorString()));
    }
    // Only Cp1252OrUtf8 honours the mark, and sliced(3) drops it. Under Cp1252 the mark's three
    // bytes decode as characters at the start of the first line.
    if (charset == TextCharset::Cp1252OrUtf8 && bytes.startsWith(kUtf8Mark))
        return SplitLines(QString::fromUtf8(bytes.sliced(3)));
    return SplitLines(DecodeCp1252(bytes));
}

void WriteTextLines(const QString& path, const QStringList& lines, TextCharset charset)
{
    QString text;
    // Every line, the last included, ends with CR LF, and an empty list gives empty text.
    // SplitLines adds no line for the final terminator, so reading the file back gives the same
    // lines.
    for (const QString& line : lines)
    {
        text += line;
        text += QLatin1String("\r\n");
    }
    // Text that begins with the mark's own three characters in Windows-1252 ("\u00EF\u00BB\u00BF")
    // would be read back as UTF-8: it is written as UTF-8 as well.
    const bool utf8 = charset == TextCharset::Cp1252OrUtf8 &&
                      (!FitsCp1252(text) || EncodeCp1252(text).startsWith(kUtf8Mark));
    const QByteArray bytes = utf8 ? kUtf8Mark + text.toUtf8() : EncodeCp1252(text);
    if (!fs::WriteFileAtomically(path, bytes))
        throw EInOutError(
            fs::WithReason(QStringLiteral("Cannot write \"%1\".").arg(fs::Resolve(path))));
}

// The whole file is read here with the default Cp1252 charset, so a file that begins with the
// UTF-8 mark keeps it as characters. m_path is the resolved path that messages name.
TextFileReader::TextFileReader(const QString& path)
    : m_path(fs::Resolve(path)), m_lines(ReadTextLines(path))
{
}

QString TextFileReader::ReadLine()
{
    // m_next grows even past the end, so AtEnd stays true and ReadInt can tell a missing line from
    // an empty one.
    const int index = m_next++;
    return index < m_lines.size() ? m_lines[index] : QString();
}

int TextFileReader::ReadInt()
{
    const QString line = ReadLine();
    if (m_next > m_lines.size())
    {
        throw EInOutError(
            QStringLiteral("\"%1\" ends after line %2, but line %3 must hold a number.")
                .arg(m_path)
                .arg(m_lines.size())
                .arg(m_next));
    }
    const std::optional<int> value = ParseInt(line);
    if (!value)
    {
        throw EInOutError(QStringLiteral("Line %1 of \"%2\" must hold a number, not \"%3\".")
                              .arg(m_next)
                              .arg(m_path, ExcerptForMessage(line)));
    }
    return *value;
}

void TextFileReader::SkipLines(int count)
{
    // A count of zero or less reads nothing. Skipping past the end still moves the position.
    for (int i = 0; i < count; ++i)
        ReadLine();
}

bool TextFileReader::AtEnd() const
{
    return m_next >= m_lines.size();
}

int TextFileReader::LineNumber() const
{
    return m_next;
}

} // namespace platform
