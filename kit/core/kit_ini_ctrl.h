#pragma once

#include "kit/core/kit_custom_component.h"
#include "kit/core/kit_enums.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class KitStrings;

namespace platform {
class CustomIniFile;
class MemIniFile;
} // namespace platform

using TKitIniCryptEvent = std::function<void(QObject* sender, std::string& data)>;

// The default section, and the section that means "the registry key itself".
extern const char* const kKitIniDefaultSection; // "Common"
extern const char* const kKitIniRootSection;    // "#ROOT"

// The kit's settings storage: components hand it a section, an ident and a value; it decides
// where the value goes (an ini file, the registry stand-in, or an ini file held in memory), how
// sections are named per user, and whether values are coded. Nothing is ever written outside
// the user's config folder: the "Windows directory" of the ini prefix is a per-user folder
// there, and a write to an ini file elsewhere (ppProgram, ppFixed) raises EInOutError.
//
// Coded values (Encoded) read back equal to what was written: the coded bytes are stored in an
// escaped form (EscapeStoredValue) wherever a NUL, CR, LF, a blank or a quote would not survive
// the file. The coding is obfuscation, not protection.
class TKitIniCtrl : public TKitCustomComponent
{
    Q_OBJECT
    Q_PROPERTY(Kit::TKitIniTarget Target READ Target WRITE SetTarget)
    Q_PROPERTY(QString IniFile READ IniFile WRITE SetIniFile)
    Q_PROPERTY(Kit::TKitPathPrefix IniPrefix READ IniPrefix WRITE SetIniPrefix)
    Q_PROPERTY(Kit::TKitRegRootKey RegRoot READ RegRoot WRITE SetRegRoot)
    Q_PROPERTY(QString RegPath READ RegPath WRITE SetRegPath)
    Q_PROPERTY(bool Common READ Common WRITE SetCommon)
    Q_PROPERTY(QString User READ User WRITE SetUser)
    Q_PROPERTY(bool NetUser READ NetUser WRITE SetNetUser)
    Q_PROPERTY(int MaxEntries READ MaxEntries WRITE SetMaxEntries)
    Q_PROPERTY(bool AlphaCounter READ AlphaCounter WRITE SetAlphaCounter)
    Q_PROPERTY(bool Encoded READ Encoded WRITE SetEncoded)
    Q_PROPERTY(Kit::TKitIniCryptMode CryptMode READ CryptMode WRITE SetCryptMode)
    Q_PROPERTY(int EncKey READ EncKey WRITE SetEncKey)

public:
    Q_INVOKABLE explicit TKitIniCtrl(QObject* owner = nullptr);
    ~TKitIniCtrl() override;

    TKitIniCryptEvent OnEncodeString;
    TKitIniCryptEvent OnDecodeString;

    Kit::TKitIniTarget Target() const { return m_target; }
    void SetTarget(Kit::TKitIniTarget target);
    // The target values go to: Target, with itAuto meaning itRegistry.
    Kit::TKitIniTarget EffectiveTarget() const { return m_effective; }
    QString IniFile() const { return m_ini_file; }
    // A name without extension gets ".INI".
    void SetIniFile(const QString& file);
    Kit::TKitPathPrefix IniPrefix() const { return m_ini_prefix; }
    void SetIniPrefix(Kit::TKitPathPrefix prefix) { m_ini_prefix = prefix; }
    Kit::TKitRegRootKey RegRoot() const { return m_reg_root; }
    void SetRegRoot(Kit::TKitRegRootKey root) { m_reg_root = root; }
    QString RegPath() const { return m_reg_path; }
    void SetRegPath(const QString& path) { m_reg_path = path; }
    bool Common() const { return m_common; }
    void SetCommon(bool common) { m_common = common; }
    QString User() const { return m_user; }
    void SetUser(const QString& user) { m_user = user; }
    bool NetUser() const { return m_net_user; }
    // Turning it on takes User from the platform's user name.
    void SetNetUser(bool net_user);
    int MaxEntries() const { return m_max_entries; }
    // 0..255; above 26 refused while AlphaCounter is set.
    void SetMaxEntries(int max_entries);
    bool AlphaCounter() const { return m_alpha_counter; }
    // Turning it on caps MaxEntries at 26.
    void SetAlphaCounter(bool alpha_counter);
    bool Encoded() const { return m_encoded; }
    void SetEncoded(bool encoded) { m_encoded = encoded; }
    Kit::TKitIniCryptMode CryptMode() const { return m_crypt_mode; }
    void SetCryptMode(Kit::TKitIniCryptMode mode) { m_crypt_mode = mode; }
    int EncKey() const { return m_enc_key; }
    void SetEncKey(int key) { m_enc_key = static_cast<std::uint16_t>(key); }

    // A blank section means the last section used (or "Common" when none was).
    QString ReadString(const QString& section, const QString& ident, const QString& default_value);
    void WriteString(const QString& section, const QString& ident, const QString& value);
    // Never coded, whatever Encoded says.
    int ReadInteger(const QString& section, const QString& ident, int default_value);
    void WriteInteger(const QString& section, const QString& ident, int value);
    // Through ReadString (so coded when Encoded); numbers in "C" form, garbled text gives the
    // default.
    double ReadFloat(const QString& section, const QString& ident, double default_value);
    void WriteFloat(const QString& section, const QString& ident, double value);
    // "ident=value" lines, as stored.
    void ReadSectionValues(const QString& section, KitStrings& strings);
    void EraseSection(const QString& section);
    void DeleteKey(const QString& section, const QString& ident);
    void ClearMemIni();

    // The ini file the values go to; a blank IniFile becomes the executable's path with ".INI"
    // (the property itself is set), and unless IniPrefix is ppFixed the file lies in the prefix
    // folder under its file-name part.
    QString GetIniFileName();
    // The section name a call uses (and the last section name it remembers).
    QString SectionName(const QString& section);
    // The registry key below the root: RegPath, or the application's default path.
    QString RegistryPath() const;
    platform::MemIniFile* MemIni() const { return m_mem_ini.get(); }

    virtual QString GetUserName() const;
    virtual std::string EncodeString(const std::string& s);
    virtual std::string DecodeString(const std::string& s);

    // The platform's root key of a registry root.
    static std::uint32_t RootKeyValue(Kit::TKitRegRootKey root);

private:
    struct Store;
    Store Open(bool for_writing);

    Kit::TKitIniTarget m_target = Kit::itAuto;
    Kit::TKitIniTarget m_effective = Kit::itRegistry;
    QString m_ini_file;
    Kit::TKitPathPrefix m_ini_prefix = Kit::ppWindows;
    Kit::TKitRegRootKey m_reg_root = Kit::rpCurrentUser;
    QString m_reg_path;
    bool m_common = true;
    QString m_user;
    bool m_net_user = false;
    int m_max_entries = 16;
    bool m_alpha_counter = false;
    bool m_encoded = false;
    Kit::TKitIniCryptMode m_crypt_mode = Kit::icmKey;
    std::uint16_t m_enc_key = 31590;
    QString m_last_section;
    std::unique_ptr<platform::MemIniFile> m_mem_ini;
};
