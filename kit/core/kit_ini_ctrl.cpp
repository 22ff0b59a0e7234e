/*
 * Routes a component's section, ident and value reads and writes to one of three stores, chosen by
 * the effective target: an ini file on disk, the registry, or an ini file that the control holds
 * in memory. Each public call first turns the given section into a stored name with SectionName,
 * which also remembers that name for later blank-section calls. It then opens a store through Open
 * for that one call. When Encoded is set, string values pass through EncodeString and an escaping
 * step on the way in and through the reverse on the way out; integer reads and writes skip coding.
 * Changing the target creates or drops the in-memory file, so its values do not survive a switch
 * away.
 */
#include "kit/core/kit_ini_ctrl.h"

#include "kit/core/kit_ansi.h"
#include "kit/core/kit_application.h"
#include "kit/core/kit_ini_coding.h"
#include "kit/core/kit_string_routines.h"
#include "kit/core/kit_strings.h"
#include "kit/core/kit_sys_routines.h"
#include "platform/display_path.h"
#include "platform/errors.h"
#include "platform/ini_file.h"
#include "platform/registry.h"
#include "platform/user_dirs.h"

const char* const kKitIniDefaultSection = "Common";
const char* const kKitIniRootSection = "#ROOT";

namespace {

// Only spaces count as blank, so a tab makes text non-blank; an empty string is blank because the
// loop never runs.
bool IsBlankText(const QString& text)
{
    for (QChar c : text)
    {
        if (c != u' ')
            return false;
    }
    return true;
}

} // namespace

// Holds the store for one call. Disk and registry files are created per call and owned here. The
// in-memory file stays owned by the control and is only pointed to, so destroying a Store never
// frees it.
struct TKitIniCtrl::Store
{
    std::unique_ptr<platform::CustomIniFile> owned;
    platform::CustomIniFile* file = nullptr;

    platform::CustomIniFile* operator->() const { return file; }
};

TKitIniCtrl::TKitIniCtrl(QObject* owner) : TKitCustomComponent(owner) {}

TKitIniCtrl::~TKitIniCtrl()
{
    MarkDestroying();
}

// A value outside the listed cases falls back to the same number as rpCurrentUser.
std::uint32_t TKitIniCtrl::RootKeyValue(Kit::TKitRegRootKey root)
{
    switch (root)
    {
    case Kit::rpClassesRoot:
        return 0x80000000u;
    case Kit::rpCurrentUser:
        return 0x80000001u;
    case Kit::rpLocalMachine:
        return 0x80000002u;
    case Kit::rpUsers:
        return 0x80000003u;
    case Kit::rpCurrentConfig:
        return 0x80000005u;
    case Kit::rpDynData:
        return 0x80000006u;
    }
    return 0x80000001u;
}

void TKitIniCtrl::SetTarget(Kit::TKitIniTarget target)
{
    if (target == m_target)
        return;
    m_target = target;
    // m_target keeps what was asked for, while m_effective is what Open and SectionName act on;
    // itAuto always resolves to the registry.
    m_effective = target == Kit::itAuto ? Kit::itRegistry : target;
    // Leaving the in-memory target clears and releases the file, so a later switch back starts
    // from a new one built from the current file name.
    if (m_effective == Kit::itMemIniFile && !m_mem_ini)
    {
        m_mem_ini = std::make_unique<platform::MemIniFile>(GetIniFileName());
    }
    else if (m_effective != Kit::itMemIniFile && m_mem_ini)
    {
        m_mem_ini->Clear();
        m_mem_ini.reset();
    }
}

// Example: "app" becomes "app.INI", while a name that already has an extension is kept as given.
void TKitIniCtrl::SetIniFile(const QString& file)
{
    // An empty name stays empty, so the executable's name is used again.
    m_ini_file = file.isEmpty() || KitHasExtension(file) ? file : file + QStringLiteral(".INI");
    if (m_effective == Kit::itMemIniFile && m_mem_ini)
        m_mem_ini->Rename(m_ini_file, false);
}

void TKitIniCtrl::SetNetUser(bool net_user)
{
    if (net_user == m_net_user)
        return;
    m_net_user = net_user;
    // User is copied only when switching on; switching off leaves the copied name in place. While
    // NetUser is on, SectionName asks the platform each time and does not read User.
    if (net_user)
        m_user = GetUserName();
}

void TKitIniCtrl::SetMaxEntries(int max_entries)
{
    // Equal values and values outside 0..255 are ignored silently rather than clamped.
    if (max_entries == m_max_entries || max_entries < 0 || max_entries > 255)
        return;
    // Keeps the cap of 26 that SetAlphaCounter sets, by also refusing 27..255 while the counter is
    // on.
    if (m_alpha_counter && max_entries > 26)
        return;
    m_max_entries = max_entries;
}

void TKitIniCtrl::SetAlphaCounter(bool alpha_counter)
{
    if (alpha_counter == m_alpha_counter)
        return;
    m_alpha_counter = alpha_counter;
    // Lowers an existing larger limit to 26 instead of refusing the switch.
    if (alpha_counter && m_max_entries > 26)
        m_max_entries = 26;
}

QString TKitIniCtrl::GetUserName() const
{
    return GetWindowsUserName();
}

QString TKitIniCtrl::GetIniFileName()
{
    // The property itself is replaced, so IniFile reads back the derived path afterwards.
    if (IsBlankText(m_ini_file))
        m_ini_file = KitChangeFileExt(KitExecutablePath(), QStringLiteral(".INI"));
    if (m_ini_prefix == Kit::ppFixed)
        return m_ini_file;
    // Example: with a non-fixed prefix and IniFile "C:/x/app.INI", only "app.INI" is kept and
    // placed in the prefix folder.
    return PathPrefixDirectory(m_ini_prefix, true) + KitExtractFileName(m_ini_file);
}

QString TKitIniCtrl::SectionName(const QString& section)
{
    // A blank section reuses the last stored name as is, so no user prefix is added twice. The
    // default "Common" is returned without a prefix and is not remembered.
    if (IsBlankText(section))
        return m_last_section.isEmpty() ? QString::fromLatin1(kKitIniDefaultSection)
                                        : m_last_section;
    QString name;
    // Registry names stay as given, except the root section, which becomes the key itself. For
    // files with Common off, each user gets their own section: user "user1" and section "Grid"
    // give "user1.Grid".
    if (m_effective == Kit::itRegistry)
        name = section == QLatin1String(kKitIniRootSection) ? QString() : section;
    else if (m_common)
        name = section;
    else
        name = (m_net_user ? GetUserName() : m_user) + u'.' + section;
    m_last_section = name;
    return name;
}

QString TKitIniCtrl::RegistryPath() const
{
    // RegPath gets a trailing backslash, with the conversion going through the ANSI form.
    if (!IsBlankText(m_reg_path))
        return KitAnsiToQString(AddTrailingBackslash(KitQStringToAnsi(m_reg_path)));
    return KitApplication()->DefaultRegistryPath();
}

TKitIniCtrl::Store TKitIniCtrl::Open(bool for_writing)
{
    Store store;
    switch (m_effective)
    {
    case Kit::itMemIniFile:
        // Created here if absent. The control keeps it, so values stay across calls until cleared
        // or the target changes.
        if (!m_mem_ini)
            m_mem_ini = std::make_unique<platform::MemIniFile>(GetIniFileName());
        store.file = m_mem_ini.get();
        return store;
    case Kit::itIniFile: {
        const QString path = GetIniFileName();
        // Only writes are checked: reading an ini file from any path is allowed, but writing
        // raises unless the path lies in the user's config folder.
        if (for_writing && !platform::IsInsideUserConfigDir(path))
            throw platform::EInOutError(
                QStringLiteral("Unable to write to %1: settings are kept only in %2")
                    .arg(platform::fs::DisplayPath(path),
                         platform::fs::DisplayPath(platform::UserConfigDir())));
        store.owned = std::make_unique<platform::IniFile>(path);
        break;
    }
    case Kit::itRegistry:
    case Kit::itAuto:
        store.owned = std::make_unique<platform::RegistryIniFile>(RootKeyValue(m_reg_root),
                                                                  RegistryPath(), !for_writing);
        break;
    }
    // Not reached for the in-memory case, which returned early with file pointing at the control's
    // object.
    store.file = store.owned.get();
    return store;
}

std::string TKitIniCtrl::EncodeString(const std::string& s)
{
    // icmTextKey applies the key coding first and the text form second, so DecodeString must undo
    // them in reverse order. icmCustom hands a copy to the handler. With no handler, or in any
    // mode not listed, the value passes unchanged.
    switch (m_crypt_mode)
    {
    case Kit::icmKey:
        return EncodeKeyString(s, m_enc_key);
    case Kit::icmTextKey:
        return EncodeText6(EncodeKeyString(s, m_enc_key));
    case Kit::icmCustom: {
        std::string data = s;
        if (OnEncodeString)
            OnEncodeString(this, data);
        return data;
    }
    }
    return s;
}

std::string TKitIniCtrl::DecodeString(const std::string& s)
{
    switch (m_crypt_mode)
    {
    case Kit::icmKey:
        return DecodeKeyString(s, m_enc_key);
    case Kit::icmTextKey:
        return DecodeKeyString(DecodeText6(s), m_enc_key);
    case Kit::icmCustom: {
        std::string data = s;
        if (OnDecodeString)
            OnDecodeString(this, data);
        return data;
    }
    }
    return s;
}

QString TKitIniCtrl::ReadString(const QString& section, const QString& ident,
                                const QString& default_value)
{
    const QString name = SectionName(section);
    const Store store = Open(false);
    if (!m_encoded)
        return store->ReadString(name, ident, default_value);
    // The default is coded and escaped like a stored value, so a missing entry decodes back to
    // default_value instead of being decoded as if it were stored text.
    const QString coded_default =
        KitAnsiToQString(EscapeStoredValue(EncodeString(KitQStringToAnsi(default_value))));
    const QString stored = store->ReadString(name, ident, coded_default);
    // Unescape comes before decode, the reverse of WriteString's order.
    return KitAnsiToQString(DecodeString(UnescapeStoredValue(KitQStringToAnsi(stored))));
}

void TKitIniCtrl::WriteString(const QString& section, const QString& ident, const QString& value)
{
    const QString name = SectionName(section);
    const Store store = Open(true);
    if (!m_encoded)
    {
        store->WriteString(name, ident, value);
        return;
    }
    store->WriteString(name, ident,
                       KitAnsiToQString(EscapeStoredValue(EncodeString(KitQStringToAnsi(value)))));
}

int TKitIniCtrl::ReadInteger(const QString& section, const QString& ident, int default_value)
{
    const QString name = SectionName(section);
    // The temporary Store lives until the end of the full expression, so the file stays open for
    // the call.
    return Open(false)->ReadInteger(name, ident, default_value);
}

void TKitIniCtrl::WriteInteger(const QString& section, const QString& ident, int value)
{
    const QString name = SectionName(section);
    Open(true)->WriteInteger(name, ident, value);
}

double TKitIniCtrl::ReadFloat(const QString& section, const QString& ident, double default_value)
{
    // The default goes in as text with 15 significant digits, so an absent entry reads back close
    // to it. A comma with no dot, as in "3,5", is read as 3.5.
    QString text = ReadString(section, ident, QString::number(default_value, 'g', 15)).trimmed();
    if (!text.contains(u'.'))
        text.replace(u',', u'.');
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok ? value : default_value;
}

void TKitIniCtrl::WriteFloat(const QString& section, const QString& ident, double value)
{
    WriteString(section, ident, QString::number(value, 'g', 15));
}

void TKitIniCtrl::ReadSectionValues(const QString& section, KitStrings& strings)
{
    const QString name = SectionName(section);
    strings.SetQStringList(Open(false)->ReadSectionValues(name));
}

void TKitIniCtrl::EraseSection(const QString& section)
{
    const QString name = SectionName(section);
    // Opens for writing, so an ini file outside the config folder raises here as it does for any
    // write.
    Open(true)->EraseSection(name);
}

void TKitIniCtrl::DeleteKey(const QString& section, const QString& ident)
{
    const QString name = SectionName(section);
    Open(true)->DeleteKey(name, ident);
}

void TKitIniCtrl::ClearMemIni()
{
    // The in-memory file object stays in place; only its contents go.
    if (m_mem_ini)
        m_mem_ini->Clear();
}
