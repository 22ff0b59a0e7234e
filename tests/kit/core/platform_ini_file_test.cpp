/*
 * Tests the platform settings stores against Windows profile rules. IniFile reads and rewrites a
 * hand-written file in place, MemIniFile holds its changes until UpdateFile, and RegistryIniFile
 * keeps keys in a JSON store under the config directory. The cases cover section and key names in
 * any letter case, duplicates, quote stripping, line breaks inside written values, reading by
 * Python's configparser, a full disk and a damaged store. TempDir and ConfigDirScope give each
 * test its own files, and the Python check is skipped when no interpreter runs.
 */
#include "kit/core/kit_ansi.h"
#include "kit/core/kit_ini_coding.h"
#include "platform/errors.h"
#include "platform/ini_file.h"
#include "platform/registry.h"
#include "tests/kit/core/kit_core_fixture.h"
#include "tests/support/file_size_limit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <functional>

namespace {

// The root key for the registry tests. The second root used below shows that roots do not share
// values.
constexpr std::uint32_t kCurrentUser = 0x80000001u;

// One text with every rule the readers must handle: a comment, a padded key and value, a quoted
// value, a duplicate key, a line with no '=', a hex integer, a second section differing only in
// case, and a section whose lines end in \n, \r and \r\n.
const QByteArray kHandWritten = "; settings written by hand\r\n"
                                "[Main]\r\n"
                                "Key=Value\r\n"
                                "  Spaced Key  =  spaced value  \r\n"
                                "Quoted=\"  keep  \"\r\n"
                                "Dup=first\r\n"
                                "Dup=second\r\n"
                                "no equals sign\r\n"
                                "Hex=$1F\r\n"
                                "\r\n"
                                "[main]\r\n"
                                "Key=duplicate section\r\n"
                                "[Other]\n"
                                "A=1\r"
                                "B=0x10\r\n"
                                "Empty=\r\n";

TEST(PlatformIniFile, ReadsWithWindowsProfileRules)
{
    testsupport::TempDir dir;
    dir.Write(QStringLiteral("t.ini"), kHandWritten);
    const platform::IniFile ini(dir.Native(QStringLiteral("t.ini")));
    struct Case
    {
        const char* section;
        const char* key;
        const char* expected;
    };
    // The first match wins for both sections and keys: Main/Dup reads "first", and Key is never
    // looked up in [main].
    const Case cases[] = {
        {"MAIN", "key", "Value"},
        {"Main", "spaced key", "spaced value"},
        {"Main", "Quoted", "  keep  "}, // a pair of quotes goes
        {"Main", "Dup", "first"},
        {"Main", "no equals sign", "(default)"},
        {"Other", "A", "1"},
        {"other", "b", "0x10"},
        {"Other", "Empty", ""},
        {"Missing", "A", "(default)"},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(ini.ReadString(QString::fromLatin1(c.section), QString::fromLatin1(c.key),
                                 QStringLiteral("(default)")),
                  QString::fromLatin1(c.expected))
            << c.section << "/" << c.key;
    }
    // ReadInteger accepts $ and 0x hex, so $1F gives 31 and 0x10 gives 16. A non-number returns
    // the default.
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("Main"), QStringLiteral("Hex"), 0), 31);
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("Other"), QStringLiteral("B"), 0), 16);
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("Main"), QStringLiteral("Key"), -1), -1);
    // Each section name is listed once, spelled as it first appears.
    EXPECT_EQ(ini.ReadSections(), (QStringList{"Main", "Other"}));
    // Each key name is listed once and trimmed, and the line with no '=' is left out.
    EXPECT_EQ(ini.ReadSection(QStringLiteral("main")),
              (QStringList{"Key", "Spaced Key", "Quoted", "Dup", "Hex"}));
    // ReadSectionValues returns name=value lines, including one with an empty value.
    EXPECT_EQ(ini.ReadSectionValues(QStringLiteral("Other")),
              (QStringList{"A=1", "B=0x10", "Empty="}));
    EXPECT_TRUE(ini.ValueExists(QStringLiteral("MAIN"), QStringLiteral("DUP")));

    // The memory ini keeps values exactly as stored.
    const platform::MemIniFile memory(dir.Native(QStringLiteral("t.ini")));
    // Unlike IniFile, MemIniFile keeps the quotes, though its names still match in any case.
    EXPECT_EQ(memory.ReadString(QStringLiteral("Main"), QStringLiteral("Quoted"), QString()),
              QStringLiteral("\"  keep  \""));
    EXPECT_EQ(memory.ReadString(QStringLiteral("main"), QStringLiteral("KEY"), QString()),
              QStringLiteral("Value"));
}

TEST(PlatformIniFile, WritesKeepTheRestOfTheFileAndNeverAddLines)
{
    testsupport::TempDir dir;
    dir.Write(QStringLiteral("t.ini"), kHandWritten);
    platform::IniFile ini(dir.Native(QStringLiteral("t.ini")));
    // An existing key is rewritten in place with the spelling used in the write, KEY.
    ini.WriteString(QStringLiteral("main"), QStringLiteral("KEY"), QStringLiteral("New"));
    // A new key goes after the section's last entry, before its blank line.
    ini.WriteString(QStringLiteral("Main"), QStringLiteral("Added"), QStringLiteral("x"));
    // The value is cut at its first line break, so no [Injected] section appears in the file.
    ini.WriteString(QStringLiteral("Main"), QStringLiteral("Evil"),
                    QStringLiteral("v\r\n[Injected]\r\nk=v"));
    // An unknown section is appended at the end of the file.
    ini.WriteString(QStringLiteral("Fresh"), QStringLiteral("F"), QStringLiteral("1"));
    // Both Dup lines of [Main] go.
    ini.DeleteKey(QStringLiteral("Main"), QStringLiteral("Dup"));
    // EraseSection removes the header and every line under it, so [Other] ends the file no more.
    ini.EraseSection(QStringLiteral("Other"));
    EXPECT_EQ(dir.Read(QStringLiteral("t.ini")), "; settings written by hand\r\n"
                                                 "[Main]\r\n"
                                                 "KEY=New\r\n"
                                                 "  Spaced Key  =  spaced value  \r\n"
                                                 "Quoted=\"  keep  \"\r\n"
                                                 "no equals sign\r\n"
                                                 "Hex=$1F\r\n"
                                                 "Added=x\r\n"
                                                 "Evil=v\r\n"
                                                 "\r\n"
                                                 "[main]\r\n"
                                                 "Key=duplicate section\r\n"
                                                 "[Fresh]\r\n"
                                                 "F=1\r\n");
    EXPECT_EQ(ini.ReadSections(), (QStringList{"Main", "Fresh"}));
    ini.EraseSection(QStringLiteral("MAIN")); // both sections of the name
    EXPECT_EQ(ini.ReadSections(), (QStringList{"Fresh"}));

    // A new file, its folder included; a float in "C" form.
    platform::IniFile fresh(dir.Native(QStringLiteral("sub/dir/new.ini")));
    // WriteFloat writes 2.5 with a '.', and WriteBool writes true as 1.
    fresh.WriteFloat(QStringLiteral("S"), QStringLiteral("F"), 2.5);
    fresh.WriteBool(QStringLiteral("S"), QStringLiteral("B"), true);
    EXPECT_EQ(dir.Read(QStringLiteral("sub/dir/new.ini")), "[S]\r\nF=2.5\r\nB=1\r\n");

    // The memory ini writes only when asked.
    platform::MemIniFile memory(dir.Native(QStringLiteral("sub/dir/new.ini")));
    // The change is held in memory and the file is untouched until UpdateFile.
    memory.WriteString(QStringLiteral("S"), QStringLiteral("M"), QStringLiteral("mem"));
    EXPECT_EQ(dir.Read(QStringLiteral("sub/dir/new.ini")), "[S]\r\nF=2.5\r\nB=1\r\n");
    memory.UpdateFile();
    EXPECT_EQ(dir.Read(QStringLiteral("sub/dir/new.ini")), "[S]\r\nF=2.5\r\nB=1\r\nM=mem\r\n");
}

// Python's configparser reads what we write where its rules and Windows' agree (names as
// written, values trimmed, no interpolation); coded values, in their stored form, included.
TEST(PlatformIniFile, PythonsConfigparserReadsOurFiles)
{
    testsupport::TempDir dir;
    const QString path = dir.Native(QStringLiteral("py.ini"));
    platform::IniFile ini(path);
    // A coded value built from bytes that would break a line or a quote (NUL, CR, LF, quotes and a
    // trailing space), then escaped for storage.
    const std::string coded =
        EscapeStoredValue(EncodeKeyString(std::string("\0\r\n\"x\" ", 7), 31590));
    const QList<std::pair<QString, QString>> values = {
        {QStringLiteral("Width"), QStringLiteral("120")},
        {QStringLiteral("Path"), QStringLiteral("C:\\Games\\pop")},
        {QStringLiteral("Text"), QString::fromLatin1("caf\xe9 = 100%")},
        {QStringLiteral("Euro"), QString(QChar(0x20AC)) + QStringLiteral("5")},
        {QStringLiteral("Coded"), KitAnsiToQString(coded)},
        {QStringLiteral("Sixes"), QString::fromStdString(EncodeText6("abc"))},
    };
    for (const auto& [key, value] : values)
        ini.WriteString(QStringLiteral("Kit Section"), key, value);
    ini.WriteString(QStringLiteral("Second"), QStringLiteral("Other"), QStringLiteral("2"));
    // The script reads the file as cp1252 and prints each value's bytes as hex, so the comparison
    // is by bytes, not by decoded text.
    const std::optional<QByteArray> output = kittest::RunPython(QStringLiteral(R"(
import configparser, json, sys
parser = configparser.ConfigParser(interpolation=None)
parser.optionxform = str
with open(sys.argv[1], encoding='cp1252', errors='surrogateescape', newline='') as f:
    parser.read_file(f)
print(json.dumps({s: {k: v.encode('cp1252', 'surrogateescape').hex() for k, v in parser[s].items()}
                  for s in parser.sections()}))
)"),
                                                                QStringList{path});
    if (!output)
        GTEST_SKIP() << "python3 is not installed";
    const QJsonObject sections = QJsonDocument::fromJson(*output).object();
    ASSERT_EQ(sections.keys(), (QStringList{"Kit Section", "Second"}));
    const QJsonObject read = sections.value(QStringLiteral("Kit Section")).toObject();
    ASSERT_EQ(read.size(), values.size());
    for (const auto& [key, value] : values)
    {
        // Each value must come back as the exact bytes KitQStringToAnsi makes of the value that
        // was written.
        EXPECT_EQ(QByteArray::fromHex(read.value(key).toString().toLatin1()),
                  QByteArray::fromStdString(KitQStringToAnsi(value)))
            << key.toStdString();
    }
}

// On a full disk a change is reported and its file stays as it was, every writer alike: the
// profile file, the memory ini on UpdateFile and the registry's store.
TEST(PlatformIniFile, AChangeThatDoesNotFitOnTheDiskThrowsAndKeepsTheOldFile)
{
    struct Case
    {
        const char* name;
        bool registry; // the change goes to the registry's store, else to "t.ini"
        // Writes one value to Main/Key through the case's writer. ini_path is ignored by the
        // registry case.
        std::function<void(const QString& ini_path, const QString& value)> write;
    };
    const Case cases[] = {
        {"profile file", false,
         [](const QString& ini_path, const QString& value) {
             platform::IniFile(ini_path).WriteString(QStringLiteral("Main"), QStringLiteral("Key"),
                                                     value);
         }},
        {"memory ini", false,
         [](const QString& ini_path, const QString& value) {
             platform::MemIniFile memory(ini_path);
             memory.WriteString(QStringLiteral("Main"), QStringLiteral("Key"), value);
             memory.UpdateFile();
         }},
        {"registry", true,
         [](const QString&, const QString& value) {
             platform::RegistryIniFile(kCurrentUser, QStringLiteral("Software\\Quorvid"), false)
                 .WriteString(QStringLiteral("Main"), QStringLiteral("Key"), value);
         }},
    };
    for (const Case& c : cases)
    {
        kittest::ConfigDirScope config;
        const QString ini_path = config.Dir().Native(QStringLiteral("t.ini"));
        // The registry case checks its JSON store, and the others check t.ini.
        const QString path = c.registry ? platform::RegistryFilePath() : ini_path;
        // A small first write leaves an old file for the failing change to keep.
        c.write(ini_path, QStringLiteral("old"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << c.name;
        const QByteArray before = file.readAll();
        file.close();
        // The old file must be under the 1000-byte limit, so that only the 2000-character change
        // can fail.
        ASSERT_LT(before.size(), 1000) << c.name;
        {
            // Files may not grow past 1000 bytes within this scope.
            const testsupport::FileSizeLimit full_disk(1000);
            EXPECT_THROW(c.write(ini_path, QString(2000, u'x')), platform::EInOutError) << c.name;
        }
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << c.name;
        EXPECT_EQ(file.readAll(), before) << c.name;
        file.close();
        // Only the target file may remain in its folder, hidden files included.
        EXPECT_EQ(QDir(QFileInfo(path).absolutePath()).entryList(QDir::Files | QDir::Hidden),
                  QStringList{QFileInfo(path).fileName()})
            << c.name << ": no temporary file is left behind";
    }
}

TEST(PlatformRegistry, KeysAreCreatedOnlyForWritingAndErasedAsSections)
{
    kittest::ConfigDirScope config;
    const QString key = QStringLiteral("Software\\Quorvid\\Test\\");
    {
        // Opening read-only neither creates the key nor creates the store file.
        const platform::RegistryIniFile reader(kCurrentUser, key, true);
        EXPECT_FALSE(reader.IsOpen());
        EXPECT_EQ(reader.ReadString(QStringLiteral("S"), QStringLiteral("V"), QStringLiteral("d")),
                  QStringLiteral("d"));
        EXPECT_FALSE(QFile::exists(platform::RegistryFilePath()));
        platform::RegistryIniFile read_only(kCurrentUser, key, true);
        // Writing through a read-only handle throws EInOutError.
        EXPECT_THROW(read_only.WriteString(QStringLiteral("S"), QStringLiteral("V"), "x"),
                     platform::EInOutError);
    }
    // Opening for writing creates the key, and KeyExists then finds it in any letter case.
    platform::RegistryIniFile writer(kCurrentUser, key, false);
    EXPECT_TRUE(writer.IsOpen());
    EXPECT_TRUE(platform::RegistryIniFile::KeyExists(kCurrentUser,
                                                     QStringLiteral("software\\QUORVID\\test")));
    // A backslash in a section makes a sub-key path. Values keep their line breaks here, unlike in
    // the ini file.
    writer.WriteString(QStringLiteral("Grid\\Columns"), QStringLiteral("Width"),
                       QStringLiteral("two\r\nlines"));
    writer.WriteString(QStringLiteral("Grid"), QStringLiteral("Name"), QStringLiteral("a"));
    // The same name in another case overwrites, so Grid holds only Name=b.
    writer.WriteString(QStringLiteral("GRID"), QStringLiteral("NAME"), QStringLiteral("b"));
    // An empty section writes to the key itself.
    writer.WriteString(QString(), QStringLiteral("Top"), QStringLiteral("t"));

    const platform::RegistryIniFile reader(kCurrentUser, QStringLiteral("SOFTWARE\\quorvid\\test"),
                                           true);
    EXPECT_EQ(
        reader.ReadString(QStringLiteral("grid\\columns"), QStringLiteral("width"), QString()),
        QStringLiteral("two\r\nlines"));
    EXPECT_EQ(reader.ReadSectionValues(QStringLiteral("Grid")), (QStringList{"Name=b"}));
    // Only direct sub-keys are listed: Grid, not Grid\Columns.
    EXPECT_EQ(reader.ReadSections(), (QStringList{"Grid"}));
    // The same path under another root does not see these values.
    EXPECT_EQ(platform::RegistryIniFile(0x80000002u, key, true)
                  .ReadString(QString(), QStringLiteral("Top"), QStringLiteral("none")),
              QStringLiteral("none"));

    // The key itself loses only its own values; a sub-key goes with everything below it.
    writer.EraseSection(QString());
    // Erasing the empty section removed Top but left Grid's values.
    EXPECT_EQ(reader.ReadString(QString(), QStringLiteral("Top"), QStringLiteral("-")), "-");
    EXPECT_EQ(reader.ReadString(QStringLiteral("Grid"), QStringLiteral("Name"), QString()), "b");
    writer.DeleteKey(QStringLiteral("Grid"), QStringLiteral("name"));
    // With its one value deleted, Grid still exists but lists no keys.
    EXPECT_TRUE(reader.ReadSection(QStringLiteral("Grid")).isEmpty());
    // Erasing a sub-key takes Grid\Columns with it.
    writer.EraseSection(QStringLiteral("grid"));
    EXPECT_TRUE(reader.ReadSections().isEmpty());
    EXPECT_EQ(reader.ReadString(QStringLiteral("Grid\\Columns"), QStringLiteral("Width"), "-"),
              "-");
}

TEST(PlatformRegistry, ADamagedStoreIsReadAsEmptyAndNeverOverwritten)
{
    kittest::ConfigDirScope config;
    // The store holds text that is not valid JSON.
    config.Dir().Write(QStringLiteral("config/registry.json"), "{ not json");
    const platform::RegistryIniFile reader(kCurrentUser, QStringLiteral("Software\\X"), true);
    EXPECT_EQ(reader.ReadString(QStringLiteral("S"), QStringLiteral("V"), QStringLiteral("d")),
              "d");
    // Opening for writing refuses the damaged store rather than replacing it.
    EXPECT_THROW(platform::RegistryIniFile(kCurrentUser, QStringLiteral("Software\\X"), false),
                 platform::EInOutError);
    EXPECT_EQ(config.Dir().Read(QStringLiteral("config/registry.json")), "{ not json");
}

} // namespace
