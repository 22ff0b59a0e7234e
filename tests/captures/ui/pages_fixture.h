#pragma once

#include "tests/captures/capture_files_fixture.h"
#include "tests/support/dosbox_runner.h"
#include "tests/support/fixture_pack.h"
#include "tests/support/ui/fake_main_window.h"

#include <QList>
#include <QUrl>

#include <gtest/gtest.h>

#include <optional>

namespace capturetest {

// A fixture pack (games "alpha", "beta", "gamma") entered as the current folder and read into the
// shared state as start-up reads it, with the stand-in main window the pages are built beside.
class PagesTest : public ::testing::Test
{
protected:
    explicit PagesTest(const QString& version = "Test 1.0");

    // The native path of a file in a game's capture folder ("alpha", "shot.png").
    QString Capture(const QString& game, const QString& name = {}) const;
    // The native path of a file in a game's replay folder.
    QString Run(const QString& game, const QString& name = {}) const;

    testsupport::FixturePack pack;
    std::optional<testsupport::CurrentDirGuard> cwd;
    testsupport::FakeMainWindow main_window;
};

} // namespace capturetest

namespace capturetest {

// Records what the desktop's opener would have opened instead of starting a program, for as long
// as it lives: a stand-in "xdg-open" first on the PATH notes each argument and ends at once.
class OpenedUrls
{
public:
    OpenedUrls();

    // What was opened, in order, as file URLs.
    QList<QUrl> urls() const;

private:
    testsupport::TempDir m_dir;
    testsupport::ScopedEnv m_path;
};

} // namespace capturetest
