#pragma once

#include "tests/support/fixture_pack.h"
#include "tests/support/temp_dir.h"

#include <QByteArray>
#include <QString>

#include <memory>

namespace poptest {

// A "PoP1" fixture pack entered as the current folder and loaded into shared(): four level sets
// and the custom slot last ("pxx_custom"), the option folders, the launcher's and the custom
// folder's "levels.default", and a level file per game. GameIndex is the game under test.
class PopPack
{
public:
    explicit PopPack(std::vector<testsupport::FixtureGame> games = DefaultGames());
    static std::vector<testsupport::FixtureGame> DefaultGames();

    const testsupport::TempDir& Dir() const { return m_pack.Dir(); }
    QString Native(const QString& rel) const { return m_pack.Native(rel); }
    void Write(const QString& rel, const QByteArray& bytes) const
    {
        m_pack.Dir().Write(rel, bytes);
    }
    QByteArray Read(const QString& rel) const { return m_pack.Dir().Read(rel); }
    bool Exists(const QString& rel) const { return m_pack.Dir().Exists(rel); }
    int CustomSlot() const; // the last game's index

    // A custom level file of the given size in "custom\".
    void WriteCustomLevel(const QString& name, qint64 size = 37031) const;

private:
    testsupport::FixturePack m_pack;
    std::unique_ptr<testsupport::CurrentDirGuard> m_cwd;
};

// A level file (our own demo set), 37031 bytes or 37039 with is_4d.
QByteArray DemoLevelFile(bool is_4d = false);

// The Prince of Persia demo pack as the build lays it out (target pop_demo_pack): whether it is
// built, and a copy of it into the folder to, keeping the file permissions (false on a failure).
bool PopDemoIsBuilt();
bool CopyBuiltPopDemo(const QString& to);

} // namespace poptest
