#pragma once

#include "platform/ini_file.h"

#include <QString>

#include <cstdint>

// A stand-in for the Windows registry: a tree of keys holding named string values, kept per user
// in one file below UserConfigDir() ("registry.json"). Key and value names compare without regard
// to letter case and keep the spelling they were created with. Key paths are "\"-separated; empty
// segments are skipped. Every root key (current user, local machine, ...) lives in the same
// per-user file, so nothing is ever written outside the user's folder.
namespace platform {

enum class RegistryRoot : std::uint32_t
{
    ClassesRoot = 0x80000000u,
    CurrentUser = 0x80000001u,
    LocalMachine = 0x80000002u,
    Users = 0x80000003u,
    PerformanceData = 0x80000004u,
    CurrentConfig = 0x80000005u,
    DynData = 0x80000006u,
};

// "HKEY_CURRENT_USER", ...; an unknown root key gives "HKEY_<hex>".
QString RegistryRootName(std::uint32_t root);
// The file the tree is kept in.
QString RegistryFilePath();

// A registry key seen as an ini file, as the registry-backed ini class of the design: a section
// is a sub-key of the opened key (the empty section is the key itself), an ident is a value name.
// Opened read-only, the key is only looked at: a missing key reads as empty and nothing is
// created. Opened for writing, the key is created when missing, and every change rewrites the
// store whole through a temporary file and a rename. A damaged store reads as empty and is never
// overwritten: changes to it raise EInOutError, as does any change through a read-only key.
class RegistryIniFile : public CustomIniFile
{
public:
    RegistryIniFile(std::uint32_t root, const QString& path, bool read_only);

    std::uint32_t Root() const { return m_root; }
    bool ReadOnly() const { return m_read_only; }
    // Whether the key existed (or, opened for writing, could be created).
    bool IsOpen() const { return m_open; }

    QString ReadString(const QString& section, const QString& ident,
                       const QString& default_value) const override;
    void WriteString(const QString& section, const QString& ident, const QString& value) override;
    QStringList ReadSection(const QString& section) const override; // value names
    QStringList ReadSections() const override;                      // sub-key names
    QStringList ReadSectionValues(const QString& section) const override;
    // Deletes the sub-key with everything below it. The empty section (the key itself) loses
    // its own values only: its sub-keys are other sections and stay.
    void EraseSection(const QString& section) override;
    void DeleteKey(const QString& section, const QString& ident) override;
    void UpdateFile() override {}

    // Whether the key path exists below the root, without creating anything.
    static bool KeyExists(std::uint32_t root, const QString& path);

private:
    std::uint32_t m_root;
    bool m_read_only;
    bool m_open = false;
};

} // namespace platform
