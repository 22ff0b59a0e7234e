#pragma once

#include "platform/errors.h"

#include <QString>
#include <QStringList>

#include <memory>

// Ini files with Windows' profile-file semantics: section and key names compare without regard to
// letter case; a value is the text after the first "=", blanks trimmed, taken as it stands (no
// escapes, no special group); the first of duplicate sections or keys counts; files are
// Windows-1252 and written with CR LF; lines this code does not touch keep their text.
// A missing or unreadable file reads as empty. A write that fails raises EInOutError.
namespace platform {

class IniDocument;

// What every settings store offers: the ini file, the memory ini and the registry's ini view.
class CustomIniFile
{
public:
    explicit CustomIniFile(const QString& file_name) : m_file_name(file_name) {}
    virtual ~CustomIniFile() = default;
    CustomIniFile(const CustomIniFile&) = delete;
    CustomIniFile& operator=(const CustomIniFile&) = delete;

    const QString& FileName() const { return m_file_name; }

    virtual QString ReadString(const QString& section, const QString& ident,
                               const QString& default_value) const = 0;
    // A value is one line: it is cut at the first CR, LF or NUL, so a value can never add lines
    // (a section or keys) to the file. Section and key names are cut the same way.
    virtual void WriteString(const QString& section, const QString& ident,
                             const QString& value) = 0;
    virtual QStringList ReadSection(const QString& section) const = 0; // key names
    virtual QStringList ReadSections() const = 0;
    // "name=value" for each key of the section, values read as ReadString reads them.
    virtual QStringList ReadSectionValues(const QString& section) const = 0;
    virtual void EraseSection(const QString& section) = 0;
    virtual void DeleteKey(const QString& section, const QString& ident) = 0;
    virtual void UpdateFile() = 0;

    // Decimal, or hexadecimal after "$" or "0x"; anything else gives the default.
    int ReadInteger(const QString& section, const QString& ident, int default_value) const;
    void WriteInteger(const QString& section, const QString& ident, int value);
    bool ReadBool(const QString& section, const QString& ident, bool default_value) const;
    void WriteBool(const QString& section, const QString& ident, bool value);
    // Numbers are written with "C" formatting (a point, never the locale's comma); reading also
    // takes a comma for the point. Text that is no number gives the default.
    double ReadFloat(const QString& section, const QString& ident, double default_value) const;
    void WriteFloat(const QString& section, const QString& ident, double value);
    bool SectionExists(const QString& section) const;
    bool ValueExists(const QString& section, const QString& ident) const;

protected:
    QString m_file_name;
};

// A profile file on disk: every call reads the file; every change rewrites it whole through a
// temporary file and a rename, creating the parent folders it needs. As with Windows' profile
// functions, a value enclosed in a pair of double or single quotes is read without them.
class IniFile : public CustomIniFile
{
public:
    explicit IniFile(const QString& file_name);
    ~IniFile() override;

    QString ReadString(const QString& section, const QString& ident,
                       const QString& default_value) const override;
    void WriteString(const QString& section, const QString& ident, const QString& value) override;
    QStringList ReadSection(const QString& section) const override;
    QStringList ReadSections() const override;
    QStringList ReadSectionValues(const QString& section) const override;
    void EraseSection(const QString& section) override;
    void DeleteKey(const QString& section, const QString& ident) override;
    void UpdateFile() override {}
};

// A profile file held in memory: loaded once when constructed, changed only in memory, written
// only by UpdateFile. Values are returned exactly as stored (no quote removal).
class MemIniFile : public CustomIniFile
{
public:
    explicit MemIniFile(const QString& file_name);
    ~MemIniFile() override;

    QString ReadString(const QString& section, const QString& ident,
                       const QString& default_value) const override;
    void WriteString(const QString& section, const QString& ident, const QString& value) override;
    QStringList ReadSection(const QString& section) const override;
    QStringList ReadSections() const override;
    QStringList ReadSectionValues(const QString& section) const override;
    void EraseSection(const QString& section) override;
    void DeleteKey(const QString& section, const QString& ident) override;
    void UpdateFile() override;

    void Clear();
    // Takes a new file name; with reload the content is read from it, else it is kept.
    void Rename(const QString& file_name, bool reload);
    // The content as the lines of an ini file, and back.
    QStringList GetStrings() const;
    void SetStrings(const QStringList& lines);

private:
    std::unique_ptr<IniDocument> m_document;
};

} // namespace platform
