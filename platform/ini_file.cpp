/*
 * Reads and writes profile-style ini files by loading a file as Windows-1252 lines into an
 * IniDocument. IniDocument finds sections and keys by scanning those lines, with names compared
 * without regard to case, and edits the list in place. IniFile loads a fresh document on every
 * call, and for a change it saves the whole list back through a save file. MemIniFile keeps one
 * document from its construction on and writes it only in UpdateFile. The typed readers and
 * writers of CustomIniFile go through the virtual ReadString and WriteString, so both stores parse
 * values the same way.
 */
#include "platform/ini_file.h"

#include "platform/display_path.h"
#include "platform/save_file.h"
#include "platform/text_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <optional>
#include <vector>

namespace platform {

namespace {

// Windows trims blanks and tabs around names and values; Delphi's Trim takes every control
// character too. Both agree on what a hand-written file holds.
QString TrimIni(const QString& text)
{
    // Every code unit at or below U+0020 counts as blank, so CR, LF and NUL are cut as well as
    // blanks and tabs; an all-blank text gives an empty string.
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin].unicode() <= 0x20)
        ++begin;
    while (end > begin && text[end - 1].unicode() <= 0x20)
        --end;
    return text.mid(begin, end - begin);
}

// One line of text may not carry a line end or a NUL into the file.
QString OneLine(const QString& text)
{
    // Only the text before the first CR, LF or NUL is kept: "a\nb" becomes "a", and a text that
    // starts with one of them becomes empty.
    for (qsizetype i = 0; i < text.size(); ++i)
    {
        const char16_t c = text[i].unicode();
        if (c == u'\r' || c == u'\n' || c == u'\0')
            return text.left(i);
    }
    return text;
}

bool SameName(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

QString WithoutQuotes(const QString& value)
{
    // One pair is stripped only when the first and last characters are the same quote; "'x\""
    // stays as it is, and so does a single quote character.
    if (value.size() >= 2 && value.front() == value.back() &&
        (value.front() == u'"' || value.front() == u'\''))
        return value.mid(1, value.size() - 2);
    return value;
}

QStringList SplitIniLines(const QString& text)
{
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i)
    {
        // CR LF, a lone CR and a lone LF each end one line, so "a\r\nb\rc" gives a, b and c.
        if (text[i] == u'\r' || text[i] == u'\n')
        {
            lines.append(text.mid(start, i - start));
            if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
            start = i + 1;
        }
    }
    // A last line without a line end is kept, but a trailing line end adds no empty line, so
    // saving with CR LF after every line reproduces the same lines.
    if (start < text.size())
        lines.append(text.mid(start));
    return lines;
}

QStringList LoadLines(const QString& path)
{
    QFile file(path);
    // An empty path, or a file that will not open, reads as no lines, and callers treat that as an
    // empty file.
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return {};
    return SplitIniLines(DecodeCp1252(file.readAll()));
}

void SaveLines(const QString& path, const QStringList& lines)
{
    const QFileInfo info(path);
    if (path.isEmpty() || !QDir().mkpath(info.absolutePath()))
        throw EInOutError(QStringLiteral("Unable to write to %1").arg(fs::DisplayPath(path)));
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += EncodeCp1252(line) + "\r\n";
    // QSaveFile writes into a temporary file, so the old file is left untouched unless the commit
    // is reached; a short write or a failed commit throws.
    QSaveFile file(info.absoluteFilePath());
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() ||
        !fs::CommitWhole(file))
        throw EInOutError(QStringLiteral("Unable to write to %1").arg(fs::DisplayPath(path)));
}

} // namespace

// The lines of one ini file, classified as they are looked at. Lines the code does not change
// keep their text, comments and blank lines included.
class IniDocument
{
public:
    // The file's lines without their line ends, in file order. Every Range indexes this list, so
    // an insert or a removal makes earlier Ranges stale.
    QStringList lines;

    // A section runs from its header up to the next header of any name; header -1 stands for a
    // section that was not found.
    struct Range
    {
        qsizetype header = -1; // index of the "[section]" line
        qsizetype end = -1;    // index of the next header, or the line count
    };

    static bool IsHeader(const QString& line, QString* name = nullptr)
    {
        const QString trimmed = TrimIni(line);
        // Any line whose trimmed text begins with "[" is a header, whatever follows it.
        if (!trimmed.startsWith(u'['))
            return false;
        if (name)
        {
            // Up to the last "]", so a name may hold one; a header without it runs to the end.
            const qsizetype close = trimmed.lastIndexOf(u']');
            *name = TrimIni(close > 0 ? trimmed.mid(1, close - 1) : trimmed.mid(1));
        }
        return true;
    }

    static bool IsKey(const QString& line, QString* key, QString* value)
    {
        const QString trimmed = TrimIni(line);
        if (trimmed.isEmpty() || trimmed.startsWith(u';') || trimmed.startsWith(u'['))
            return false;
        // Only the first "=" splits the line, so "a=b=c" gives key a and value b=c; a line such as
        // "=x" has an empty key and is no key line.
        const qsizetype equals = trimmed.indexOf(u'=');
        if (equals < 0)
            return false;
        *key = TrimIni(trimmed.left(equals));
        if (value)
            *value = TrimIni(trimmed.mid(equals + 1));
        return !key->isEmpty();
    }

    // Every section with this name, in file order. Example: headers A at 0, B at 3 and A at 5
    // give, for A, {0,3} and {5, line count}. The header at 3 closes the open range, and the range
    // still open at the end runs to the line count.
    std::vector<Range> Sections(const QString& section) const
    {
        std::vector<Range> found;
        QString name;
        for (qsizetype i = 0; i < lines.size(); ++i)
        {
            if (!IsHeader(lines[i], &name))
                continue;
            if (!found.empty() && found.back().end < 0)
                found.back().end = i;
            if (SameName(name, section))
                found.push_back({i, -1});
        }
        if (!found.empty() && found.back().end < 0)
            found.back().end = lines.size();
        return found;
    }

    // Reads and writes use only the first section of a name, which keeps the rule that the first
    // duplicate counts.
    Range First(const QString& section) const
    {
        const std::vector<Range> found = Sections(section);
        return found.empty() ? Range{} : found.front();
    }

    // Index of the first line of the first section holding ident, -1 when none.
    qsizetype FindKey(const QString& section, const QString& ident, QString* value) const
    {
        const Range range = First(section);
        QString key;
        // The header >= 0 test makes the loop run zero times when the section is missing.
        for (qsizetype i = range.header + 1; range.header >= 0 && i < range.end; ++i)
        {
            if (IsKey(lines[i], &key, value) && SameName(key, ident))
                return i;
        }
        return -1;
    }

    std::optional<QString> Read(const QString& section, const QString& ident) const
    {
        QString value;
        if (FindKey(section, ident, &value) < 0)
            return std::nullopt;
        return value;
    }

    void Write(const QString& section_in, const QString& ident_in, const QString& value_in)
    {
        const QString section = OneLine(section_in);
        const QString ident = OneLine(ident_in);
        const QString line = ident + u'=' + OneLine(value_in);
        if (const qsizetype at = FindKey(section, ident, nullptr); at >= 0)
        {
            // An existing key is replaced where it stands as "ident=value"; its old spelling and
            // spacing go.
            lines[at] = line;
            return;
        }
        const Range range = First(section);
        // With no such section, a header and the key are appended at the end of the file.
        if (range.header < 0)
        {
            lines.append(u'[' + section + u']');
            lines.append(line);
            return;
        }
        // After the section's last non-blank line, so blank lines before the next header stay
        // between the sections.
        qsizetype at = range.end;
        while (at > range.header + 1 && TrimIni(lines[at - 1]).isEmpty())
            --at;
        lines.insert(at, line);
    }

    QStringList Keys(const QString& section) const
    {
        QStringList keys;
        const Range range = First(section);
        QString key;
        for (qsizetype i = range.header + 1; range.header >= 0 && i < range.end; ++i)
        {
            // The keys of the first section only, each once, in the spelling of their first
            // appearance.
            if (IsKey(lines[i], &key, nullptr) && !keys.contains(key, Qt::CaseInsensitive))
                keys.append(key);
        }
        return keys;
    }

    QStringList SectionNames() const
    {
        QStringList names;
        QString name;
        for (const QString& line : lines)
        {
            // Names from every header, each once regardless of case, in the spelling seen first.
            if (IsHeader(line, &name) && !names.contains(name, Qt::CaseInsensitive))
                names.append(name);
        }
        return names;
    }

    void Erase(const QString& section)
    {
        // Every section of the name goes, so no duplicate surfaces in its place.
        const std::vector<Range> found = Sections(section);
        // Removing from the last range backwards keeps the indices of the earlier ranges valid.
        for (auto it = found.rbegin(); it != found.rend(); ++it)
            lines.remove(it->header, it->end - it->header);
    }

    void Delete(const QString& section, const QString& ident)
    {
        // FindKey runs again after each removal, so every duplicate of the key in the first
        // section goes; later sections of the same name keep theirs.
        for (qsizetype at = FindKey(section, ident, nullptr); at >= 0;
             at = FindKey(section, ident, nullptr))
            lines.removeAt(at);
    }
};

int CustomIniFile::ReadInteger(const QString& section, const QString& ident,
                               int default_value) const
{
    const QString text = ReadString(section, ident, QString());
    bool ok = false;
    int value = 0;
    // Example: "$1F" and "0x1F" both give 31 and "12" gives 12. A missing value, an empty one, or
    // "12abc" fails toInt and gives the default.
    if (text.startsWith(u'$'))
        value = text.mid(1).toInt(&ok, 16);
    else if (text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        value = text.mid(2).toInt(&ok, 16);
    else
        value = text.toInt(&ok, 10);
    return ok ? value : default_value;
}

void CustomIniFile::WriteInteger(const QString& section, const QString& ident, int value)
{
    WriteString(section, ident, QString::number(value));
}

bool CustomIniFile::ReadBool(const QString& section, const QString& ident, bool default_value) const
{
    // Any nonzero integer reads as true; a value that is no integer gives the default back, passed
    // through as 1 or 0.
    return ReadInteger(section, ident, default_value ? 1 : 0) != 0;
}

void CustomIniFile::WriteBool(const QString& section, const QString& ident, bool value)
{
    WriteString(section, ident, value ? QStringLiteral("1") : QStringLiteral("0"));
}

double CustomIniFile::ReadFloat(const QString& section, const QString& ident,
                                double default_value) const
{
    QString text = ReadString(section, ident, QString());
    // A comma becomes a point only when the text has no point already, so "1,5" reads as 1.5 while
    // "1,000.5" is parsed as it stands.
    if (!text.contains(u'.'))
        text.replace(u',', u'.');
    bool ok = false;
    const double value = text.toDouble(&ok); // QString::toDouble always reads the "C" form
    return ok ? value : default_value;
}

void CustomIniFile::WriteFloat(const QString& section, const QString& ident, double value)
{
    // Fifteen significant digits in 'g' form, so 0.1 is written as "0.1" and not as its longer
    // binary expansion.
    WriteString(section, ident, QString::number(value, 'g', 15));
}

bool CustomIniFile::SectionExists(const QString& section) const
{
    return ReadSections().contains(section, Qt::CaseInsensitive);
}

bool CustomIniFile::ValueExists(const QString& section, const QString& ident) const
{
    // A key counts as present even when its value is empty.
    return ReadSection(section).contains(ident, Qt::CaseInsensitive);
}

IniFile::IniFile(const QString& file_name) : CustomIniFile(file_name) {}

IniFile::~IniFile() = default;

namespace {

IniDocument Load(const QString& path)
{
    IniDocument document;
    document.lines = LoadLines(path);
    return document;
}

} // namespace

QString IniFile::ReadString(const QString& section, const QString& ident,
                            const QString& default_value) const
{
    // Each read loads the whole file anew, so changes made on disk between calls are seen.
    const std::optional<QString> value = Load(m_file_name).Read(section, ident);
    return value ? WithoutQuotes(*value) : default_value;
}

void IniFile::WriteString(const QString& section, const QString& ident, const QString& value)
{
    IniDocument document = Load(m_file_name);
    document.Write(section, ident, value);
    // The whole document is saved, untouched lines included, even when the value was already
    // there.
    SaveLines(m_file_name, document.lines);
}

QStringList IniFile::ReadSection(const QString& section) const
{
    return Load(m_file_name).Keys(section);
}

QStringList IniFile::ReadSections() const
{
    return Load(m_file_name).SectionNames();
}

QStringList IniFile::ReadSectionValues(const QString& section) const
{
    const IniDocument document = Load(m_file_name);
    QStringList values;
    for (const QString& key : document.Keys(section))
        values.append(key + u'=' + WithoutQuotes(document.Read(section, key).value_or(QString())));
    return values;
}

void IniFile::EraseSection(const QString& section)
{
    IniDocument document = Load(m_file_name);
    const qsizetype before = document.lines.size();
    document.Erase(section);
    // Comparing line counts saves only when something was removed; a missing section leaves the
    // file, or its absence, as it is.
    if (document.lines.size() != before)
        SaveLines(m_file_name, document.lines);
}

void IniFile::DeleteKey(const QString& section, const QString& ident)
{
    IniDocument document = Load(m_file_name);
    const qsizetype before = document.lines.size();
    document.Delete(section, ident);
    if (document.lines.size() != before)
        SaveLines(m_file_name, document.lines);
}

// The file is read once here; a missing or unreadable file gives an empty document.
MemIniFile::MemIniFile(const QString& file_name)
    : CustomIniFile(file_name), m_document(std::make_unique<IniDocument>(Load(file_name)))
{
}

MemIniFile::~MemIniFile() = default;

QString MemIniFile::ReadString(const QString& section, const QString& ident,
                               const QString& default_value) const
{
    return m_document->Read(section, ident).value_or(default_value);
}

void MemIniFile::WriteString(const QString& section, const QString& ident, const QString& value)
{
    m_document->Write(section, ident, value);
}

QStringList MemIniFile::ReadSection(const QString& section) const
{
    return m_document->Keys(section);
}

QStringList MemIniFile::ReadSections() const
{
    return m_document->SectionNames();
}

QStringList MemIniFile::ReadSectionValues(const QString& section) const
{
    QStringList values;
    for (const QString& key : m_document->Keys(section))
        values.append(key + u'=' + m_document->Read(section, key).value_or(QString()));
    return values;
}

void MemIniFile::EraseSection(const QString& section)
{
    m_document->Erase(section);
}

void MemIniFile::DeleteKey(const QString& section, const QString& ident)
{
    m_document->Delete(section, ident);
}

void MemIniFile::UpdateFile()
{
    // Writes even when nothing changed; a failure throws EInOutError from SaveLines.
    SaveLines(m_file_name, m_document->lines);
}

void MemIniFile::Clear()
{
    // Only the lines in memory go; the file keeps its content until UpdateFile writes the empty
    // list.
    m_document->lines.clear();
}

void MemIniFile::Rename(const QString& file_name, bool reload)
{
    m_file_name = file_name;
    // Without reload the lines stay, so the next UpdateFile writes them under the new name.
    if (reload)
        *m_document = Load(file_name);
}

QStringList MemIniFile::GetStrings() const
{
    return m_document->lines;
}

void MemIniFile::SetStrings(const QStringList& lines)
{
    m_document->lines.clear();
    for (const QString& line : lines)
        m_document->lines.append(SplitIniLines(line).value(0));
}

} // namespace platform
