/*
 * Builds the "PoP1" test pack and the level files the level tests share. The PopPack constructor
 * creates the fixture pack and makes its root the current folder. It then loads the pack into
 * shared state, resets the Prince options, and writes a demo level file for each game and for both
 * "levels.default" files. DemoLevelFile saves the demo set through its own Save path and reads the
 * bytes back. The helpers at the end look for the built demo pack under QUORVID_BINARY_DIR and
 * copy it file by file.
 */
#include "tests/levels/pop_pack_fixture.h"

#include "levels/demo_levels.h"
#include "levels/prince_options.h"
#include "state/shared_state.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

#include <gtest/gtest.h>

namespace poptest {

namespace {

testsupport::FixturePackOptions PopOptions(std::vector<testsupport::FixtureGame> games)
{
    testsupport::FixturePackOptions options;
    options.version = "PoP1 Test";
    options.games = std::move(games);
    return options;
}

} // namespace

std::vector<testsupport::FixtureGame> PopPack::DefaultGames()
{
    return {{"First Set", "p01_first"},
            {"Tournament", "p06_tourna"},
            {"Arabian Nights", "p07_ara"},
            {"Random Tournament", "p40_rand"},
            {"Custom Levels", "pxx_custom"}};
}

// games is copied into PopOptions, which moves only its own copy, so the loop below still sees
// every game. The current-folder guard is set up before the pack is loaded, so relative paths
// resolve inside the pack.
PopPack::PopPack(std::vector<testsupport::FixtureGame> games) : m_pack(PopOptions(games))
{
    m_cwd = std::make_unique<testsupport::CurrentDirGuard>(m_pack.Root());
    m_pack.LoadIntoSharedState();
    levels::ResetPrinceOptions();
    const QByteArray level_file = DemoLevelFile();
    for (const testsupport::FixtureGame& game : games)
        Write("run\\" + game.folder + "\\levels.dat", level_file);
    Write("launcher\\levels.default", level_file);
    Write("custom\\levels.default", level_file);
    Dir().MakeDir("launcher\\dpc");
    Dir().MakeDir("launcher\\cmodec");
}

int PopPack::CustomSlot() const
{
    return state::shared().LIni.GameCount - 1;
}

void PopPack::WriteCustomLevel(const QString& name, qint64 size) const
{
    // 37039 is the size of the is_4d variant, so that size alone selects it. Any other size starts
    // from the 37031-byte file and is padded with zeros or truncated to fit.
    QByteArray bytes = DemoLevelFile(size == 37039);
    bytes.resize(size, '\0');
    Write("custom\\" + name, bytes);
}

QByteArray DemoLevelFile(bool is_4d)
{
    testsupport::TempDir dir;
    const QString path = dir.Native("levels.dat");
    QString error;
    EXPECT_TRUE(levels::MakeDemoLevelSet(is_4d).Save(path, &error)) << error.toStdString();
    return dir.Read("levels.dat");
}

namespace {

QString BuiltPopDemo()
{
    return QString(QUORVID_BINARY_DIR) + "/packs/pop_demo";
}

} // namespace

bool PopDemoIsBuilt()
{
    return QFile::exists(BuiltPopDemo() + "/launcher/rand_tourna_new/levelset.template");
}

// Walks every file, hidden ones included, through all subfolders, and recreates the relative path
// under to. The walk stops at the first copy that fails, and each copy takes the source file's
// permissions.
bool CopyBuiltPopDemo(const QString& to)
{
    const QString from = BuiltPopDemo();
    QDirIterator it(from, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
    {
        const QString source = it.next();
        const QString target = to + "/" + QDir(from).relativeFilePath(source);
        QDir().mkpath(QFileInfo(target).absolutePath());
        if (!QFile::copy(source, target))
            return false;
        QFile::setPermissions(target, QFile::permissions(source));
    }
    return true;
}

} // namespace poptest
