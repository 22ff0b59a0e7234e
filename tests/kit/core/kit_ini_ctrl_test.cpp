/*
 * Drives the INI control against each of its targets inside the per-test folder of ConfigDirScope:
 * the registry under a path built from the executable, INI files placed by path prefix and user,
 * and an in-memory copy of a file. The tests check how key paths and section names are formed.
 * They check that writes are refused outside the user's config folder while reads are not, and
 * that coded values come back unchanged on every target and in every crypt mode. They also cover
 * how numbers are parsed and how the entry limit reacts to the alphabetic counter. Each test
 * builds fresh controls, so only what lands in the files or the registry store carries from one
 * step to the next.
 */
#include "kit/core/kit_ansi.h"
#include "kit/core/kit_application.h"
#include "kit/core/kit_ini_coding.h"
#include "kit/core/kit_ini_ctrl.h"
#include "kit/core/kit_strings.h"
#include "platform/errors.h"
#include "platform/ini_file.h"
#include "platform/registry.h"
#include "platform/user_dirs.h"
#include "tests/kit/core/kit_core_fixture.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <random>

namespace {

constexpr std::uint32_t kCurrentUser = 0x80000001u;

// Takes only the file name part of the running executable, from which the default INI file name is
// built.
QString ExeName()
{
    return QFileInfo(QCoreApplication::applicationFilePath()).fileName();
}

TEST(KitIniCtrl, ByDefaultWritesBelowTheApplicationsRegistryPathInTheSectionsSubkey)
{
    kittest::ConfigDirScope config;
    TKitIniCtrl ini;
    EXPECT_EQ(ini.Target(), Kit::itAuto);
    // The automatic target resolves to the registry.
    EXPECT_EQ(ini.EffectiveTarget(), Kit::itRegistry);
    ini.WriteString(QStringLiteral("Grid"), QStringLiteral("Width"), QStringLiteral("120"));

    // The title is blank, so the key path is the executable's full path as key segments.
    const QString path = KitApplication()->DefaultRegistryPath();
    QString exe = QCoreApplication::applicationFilePath();
    exe.replace(u'/', u'\\');
    // For an executable at "/opt/t/app", the path becomes "\opt\t\app", mid(1) drops the leading
    // separator, and the key is "Software\opt\t\app\".
    EXPECT_EQ(path, QStringLiteral("Software\\") + exe.mid(1) + u'\\');
    const platform::RegistryIniFile key(kCurrentUser, path, true);
    EXPECT_EQ(key.ReadString(QStringLiteral("Grid"), QStringLiteral("Width"), QString()),
              QStringLiteral("120"));
    // The section and ident differ in case from the write, so lookups ignore case.
    EXPECT_EQ(ini.ReadString(QStringLiteral("GRID"), QStringLiteral("width"), QString()),
              QStringLiteral("120"));
    // The registry write is kept in registry.json below the scope's folder.
    EXPECT_TRUE(QFile::exists(config.Path() + QStringLiteral("/config/registry.json")));

    // "#ROOT" is the key itself.
    ini.WriteString(QStringLiteral("#ROOT"), QStringLiteral("Top"), QStringLiteral("yes"));
    EXPECT_EQ(key.ReadString(QString(), QStringLiteral("Top"), QString()), QStringLiteral("yes"));
    EXPECT_EQ(ini.ReadString(QStringLiteral("#ROOT"), QStringLiteral("Top"), QString()),
              QStringLiteral("yes"));

    // A path of our own, with vendor and sub-key segments.
    ini.SetRegPath(QStringLiteral("Software\\Quorvid\\Kit"));
    ini.WriteString(QStringLiteral("Grid"), QStringLiteral("Width"), QStringLiteral("7"));
    EXPECT_EQ(
        platform::RegistryIniFile(kCurrentUser, QStringLiteral("Software\\Quorvid\\Kit\\"), true)
            .ReadString(QStringLiteral("Grid"), QStringLiteral("Width"), QString()),
        QStringLiteral("7"));
    // After switching the root to local machine, the value written under the current user is not
    // found, so the default comes back.
    ini.SetRegRoot(Kit::rpLocalMachine);
    EXPECT_EQ(ini.ReadString(QStringLiteral("Grid"), QStringLiteral("Width"), QStringLiteral("-")),
              QStringLiteral("-"));
}

TEST(KitIniCtrl, IniFilesLieInThePerUserWindowsFolderAndSectionsArePerUser)
{
    kittest::ConfigDirScope config;
    TKitIniCtrl ini;
    ini.SetTarget(Kit::itIniFile);
    const QString file = ini.GetIniFileName();
    // The default prefix places the file, by bare file name, in the Windows directory, while
    // IniFile() keeps the executable's full path plus ".INI".
    EXPECT_EQ(file, platform::WindowsDirectory() + u'/' + ExeName() + QStringLiteral(".INI"));
    EXPECT_EQ(ini.IniFile(), QCoreApplication::applicationFilePath() + QStringLiteral(".INI"));

    // A blank section before any other: "Common".
    ini.WriteString(QString(), QStringLiteral("A"), QStringLiteral("1"));
    // With common off and a user set, every section name gets the user name and a dot as a prefix.
    ini.SetCommon(false);
    ini.SetUser(QStringLiteral("ann"));
    ini.WriteString(QStringLiteral("Grid"), QStringLiteral("B"), QStringLiteral("2"));
    // A blank or whitespace-only section reuses the last named section, which is why C lands in
    // "ann.Grid".
    EXPECT_EQ(ini.SectionName(QStringLiteral("  ")), QStringLiteral("ann.Grid"));
    ini.WriteString(QString(), QStringLiteral("C"), QStringLiteral("3"));
    const platform::IniFile on_disk(file);
    EXPECT_EQ(on_disk.ReadString(QStringLiteral("Common"), QStringLiteral("A"), QString()), "1");
    EXPECT_EQ(on_disk.ReadString(QStringLiteral("ann.Grid"), QStringLiteral("B"), QString()), "2");
    EXPECT_EQ(on_disk.ReadString(QStringLiteral("ann.Grid"), QStringLiteral("C"), QString()), "3");

    KitStrings values;
    // The section is named without the user prefix because the control adds it; lines come back as
    // name=value, each ended by CRLF.
    ini.ReadSectionValues(QStringLiteral("Grid"), values);
    EXPECT_EQ(values.Text(), "B=2\r\nC=3\r\n");
    ini.DeleteKey(QStringLiteral("Grid"), QStringLiteral("B"));
    EXPECT_EQ(ini.ReadString(QStringLiteral("Grid"), QStringLiteral("B"), QStringLiteral("-")),
              "-");
    ini.EraseSection(QStringLiteral("Grid"));
    EXPECT_FALSE(on_disk.SectionExists(QStringLiteral("ann.Grid")));

    // The net user setting takes the login name, which replaces the name set by hand.
    ini.SetNetUser(true);
    EXPECT_FALSE(ini.User().isEmpty());
    EXPECT_NE(ini.User(), QStringLiteral("ann"));

    // A name without an extension gets ".INI", and a name with one keeps it.
    ini.SetIniFile(QStringLiteral("settings"));
    EXPECT_EQ(ini.IniFile(), QStringLiteral("settings.INI"));
    ini.SetIniFile(QStringLiteral("settings.cfg"));
    EXPECT_EQ(ini.IniFile(), QStringLiteral("settings.cfg"));
    // The system prefix moves the same file name into the system directory.
    ini.SetIniPrefix(Kit::ppSystem);
    EXPECT_EQ(ini.GetIniFileName(), platform::SystemDirectory() + QStringLiteral("/settings.cfg"));
}

TEST(KitIniCtrl, NeverWritesOutsideTheUsersConfigFolder)
{
    kittest::ConfigDirScope config;
    testsupport::TempDir elsewhere;
    const QString outside = elsewhere.Native(QStringLiteral("outside.ini"));
    elsewhere.Write(QStringLiteral("outside.ini"), "[S]\r\nK=old\r\n");
    TKitIniCtrl ini;
    ini.SetTarget(Kit::itIniFile);
    // The fixed prefix uses the name as given, so the file can lie anywhere.
    ini.SetIniPrefix(Kit::ppFixed);
    ini.SetIniFile(outside);
    EXPECT_EQ(ini.GetIniFileName(), outside);
    // Reading from outside the config folder is allowed.
    EXPECT_EQ(ini.ReadString(QStringLiteral("S"), QStringLiteral("K"), QString()), "old");
    EXPECT_THROW(ini.WriteString(QStringLiteral("S"), QStringLiteral("K"), QStringLiteral("new")),
                 platform::EInOutError);
    EXPECT_THROW(ini.EraseSection(QStringLiteral("S")), platform::EInOutError);
    // Both refused calls leave the file byte for byte as it was.
    EXPECT_EQ(elsewhere.Read(QStringLiteral("outside.ini")), "[S]\r\nK=old\r\n");
    // Climbing out with ".." is outside too.
    ini.SetIniFile(config.Path() + QStringLiteral("/config/../escaped.ini"));
    // The path is judged after ".." is resolved, so this file would lie beside the config folder
    // and is refused.
    EXPECT_THROW(ini.WriteString(QStringLiteral("S"), QStringLiteral("K"), QStringLiteral("v")),
                 platform::EInOutError);
    ini.SetIniFile(config.Path() + QStringLiteral("/config/inside.ini"));
    ini.WriteString(QStringLiteral("S"), QStringLiteral("K"), QStringLiteral("v"));
    EXPECT_EQ(ini.ReadString(QStringLiteral("S"), QStringLiteral("K"), QString()), "v");
}

// A text the key stream turns into NUL, CR and LF bytes (with the default key).
std::string TextCodedIntoLineBreaks()
{
    // The fixed seed makes the search reach the same text on every run; the loop returns the first
    // candidate whose coded form holds all three bytes.
    std::mt19937 random(1);
    for (;;)
    {
        std::string text(60, ' ');
        for (char& c : text)
            c = static_cast<char>('a' + random() % 26);
        // 31590 is the key the control codes with by default.
        const std::string coded = EncodeKeyString(text, 31590);
        if (coded.find('\0') != std::string::npos && coded.find('\r') != std::string::npos &&
            coded.find('\n') != std::string::npos)
            return text;
    }
}

TEST(KitIniCtrl, CodedValuesReadBackEqualOnEveryTargetAndInEveryMode)
{
    kittest::ConfigDirScope config;
    const QString awkward = KitAnsiToQString(TextCodedIntoLineBreaks());
    // The values cover empty, padded, quoted, multi-line and Latin-1 text with é and a
    // non-breaking space, plus text whose coded bytes hold NUL, CR and LF.
    const QString values[] = {
        QString(),
        QStringLiteral("abc"),
        QStringLiteral("  padded  "),
        QStringLiteral("\"quoted\""),
        QStringLiteral("line1\r\nline2"),
        QString::fromLatin1("caf\xe9 \xa0 end"),
        awkward,
    };
    // Each pair of target and crypt mode gets a fresh control.
    for (Kit::TKitIniTarget target : {Kit::itIniFile, Kit::itRegistry, Kit::itMemIniFile})
    {
        for (Kit::TKitIniCryptMode mode : {Kit::icmKey, Kit::icmTextKey, Kit::icmCustom})
        {
            TKitIniCtrl ini;
            ini.SetTarget(target);
            ini.SetEncoded(true);
            ini.SetCryptMode(mode);
            // A custom coding that reverses the bytes.
            ini.OnEncodeString = [](QObject*, std::string& data) {
                // Reversing the bytes is its own inverse, so the same function serves as the
                // decoder.
                data.assign(data.rbegin(), data.rend());
            };
            ini.OnDecodeString = ini.OnEncodeString;
            int index = 0;
            for (const QString& value : values)
            {
                const QString ident = QStringLiteral("V%1").arg(index++);
                ini.WriteString(QStringLiteral("Coded"), ident, value);
                // Each value is read back right after it is written, under a new ident.
                EXPECT_EQ(ini.ReadString(QStringLiteral("Coded"), ident, QStringLiteral("-")),
                          value)
                    << "target " << target << " mode " << mode << " value " << index;
            }
            // A missing value gives the default unchanged.
            EXPECT_EQ(ini.ReadString(QStringLiteral("Coded"), QStringLiteral("Missing"),
                                     QStringLiteral("fallback")),
                      QStringLiteral("fallback"));
        }
    }
    // The awkward value is stored without breaking the file into more lines.
    TKitIniCtrl ini;
    ini.SetTarget(Kit::itIniFile);
    ini.SetEncoded(true);
    ini.WriteString(QStringLiteral("One"), QStringLiteral("V"), awkward);
    QFile file(ini.GetIniFileName());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray content = file.readAll();
    // Equal counts of CR and LF mean every line break in the file is a CRLF pair, none of them
    // coming from the value.
    EXPECT_EQ(content.count('\n'), content.count('\r'));
    EXPECT_FALSE(content.contains('\0'));
    ini.SetEncoded(false);
    // With decoding off, the raw stored form comes back, and it differs from the text.
    EXPECT_NE(ini.ReadString(QStringLiteral("One"), QStringLiteral("V"), QString()), awkward);
}

TEST(KitIniCtrl, NumbersReadAsTheyAreWrittenAndIntegersAreNeverCoded)
{
    kittest::ConfigDirScope config;
    TKitIniCtrl ini;
    ini.SetTarget(Kit::itIniFile);
    ini.WriteFloat(QStringLiteral("N"), QStringLiteral("F"), 1.25);
    // A float is written as plain decimal text with a dot.
    EXPECT_EQ(platform::IniFile(ini.GetIniFileName())
                  .ReadString(QStringLiteral("N"), QStringLiteral("F"), QString()),
              QStringLiteral("1.25"));
    struct Case
    {
        const char* stored;
        double expected;
    };
    // A comma is accepted as the decimal separator, and exponents are parsed; unparsable or empty
    // text gives the default 9.5.
    const Case cases[] = {{"1.25", 1.25}, {"1,5", 1.5}, {"-3", -3},
                          {"1e3", 1000},  {"abc", 9.5}, {"", 9.5}};
    for (const Case& c : cases)
    {
        // Each case overwrites the same ident as a string and then reads it back as a float.
        ini.WriteString(QStringLiteral("N"), QStringLiteral("F"), QString::fromLatin1(c.stored));
        EXPECT_DOUBLE_EQ(ini.ReadFloat(QStringLiteral("N"), QStringLiteral("F"), 9.5), c.expected)
            << c.stored;
    }
    EXPECT_DOUBLE_EQ(ini.ReadFloat(QStringLiteral("N"), QStringLiteral("Missing"), 0.1), 0.1);

    ini.SetEncoded(true);
    ini.WriteFloat(QStringLiteral("N"), QStringLiteral("G"), 0.1);
    EXPECT_DOUBLE_EQ(ini.ReadFloat(QStringLiteral("N"), QStringLiteral("G"), 0), 0.1);
    // With encoding on, the stored form of the float is coded, yet ReadFloat decodes it back to
    // 0.1.
    EXPECT_NE(platform::IniFile(ini.GetIniFileName())
                  .ReadString(QStringLiteral("N"), QStringLiteral("G"), QString()),
              QStringLiteral("0.1"));
    ini.WriteInteger(QStringLiteral("N"), QStringLiteral("I"), 42);
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("N"), QStringLiteral("I"), 0), 42);
    // Integers are stored as plain digits even with encoding on.
    EXPECT_EQ(platform::IniFile(ini.GetIniFileName())
                  .ReadString(QStringLiteral("N"), QStringLiteral("I"), QString()),
              QStringLiteral("42"));
}

TEST(KitIniCtrl, EntryLimitsAndTheMemoryTarget)
{
    kittest::ConfigDirScope config;
    TKitIniCtrl ini;
    struct Case
    {
        bool alpha_before;
        int set;
        bool alpha_after;
        int expected;
    };
    // As the cases show, 40 is kept without the alphabetic counter, and a value above 26 set while
    // the counter is on falls to 16. Switching the counter on afterwards clamps 40 to 26. 300
    // falls to 16 either way, and switching the counter off keeps 20.
    const Case cases[] = {
        {false, 40, false, 40}, {true, 40, true, 16},    {false, 40, true, 26},
        {true, 26, true, 26},   {false, 300, false, 16}, {true, 20, false, 20},
    };
    for (const Case& c : cases)
    {
        // Each case uses a fresh control, so earlier limits do not carry over.
        TKitIniCtrl limits;
        limits.SetAlphaCounter(c.alpha_before);
        limits.SetMaxEntries(c.set);
        limits.SetAlphaCounter(c.alpha_after);
        EXPECT_EQ(limits.MaxEntries(), c.expected) << c.set;
    }

    // The memory target loads the file once and never writes it back.
    ini.SetTarget(Kit::itIniFile);
    ini.WriteString(QStringLiteral("M"), QStringLiteral("K"), QStringLiteral("on disk"));
    const QString file = ini.GetIniFileName();
    // Snapshot of the file's bytes, compared at the end.
    const QByteArray before = [&] {
        QFile f(file);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    // Switching to the memory target loads the file's current contents.
    ini.SetTarget(Kit::itMemIniFile);
    ASSERT_NE(ini.MemIni(), nullptr);
    EXPECT_EQ(ini.ReadString(QStringLiteral("M"), QStringLiteral("K"), QString()), "on disk");
    // This write changes only the copy in memory.
    ini.WriteString(QStringLiteral("M"), QStringLiteral("K"), QStringLiteral("in memory"));
    EXPECT_EQ(ini.ReadString(QStringLiteral("M"), QStringLiteral("K"), QString()), "in memory");
    // Clearing empties the memory copy without reloading the file.
    ini.ClearMemIni();
    EXPECT_EQ(ini.ReadString(QStringLiteral("M"), QStringLiteral("K"), QStringLiteral("-")), "-");
    ini.SetIniFile(QStringLiteral("renamed"));
    // The renamed file name follows the ".INI" rule and is applied to the memory copy too.
    EXPECT_EQ(ini.MemIni()->FileName(), QStringLiteral("renamed.INI"));
    // Leaving the memory target drops the copy, and the automatic target resolves to the registry
    // again.
    ini.SetTarget(Kit::itAuto);
    EXPECT_EQ(ini.MemIni(), nullptr);
    EXPECT_EQ(ini.EffectiveTarget(), Kit::itRegistry);
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The file is unchanged because the memory target never wrote it back.
    EXPECT_EQ(f.readAll(), before);
}

} // namespace
