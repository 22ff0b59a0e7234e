#pragma once

#include "tests/captures/capture_files_fixture.h"
#include "tests/support/fixture_pack.h"
#include "tests/support/ui/fake_main_window.h"

#include <QList>
#include <QObject>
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

// Records what QDesktopServices would have opened instead of starting the desktop's opener, for
// as long as it lives.
class OpenedUrls : public QObject
{
    Q_OBJECT

public:
    OpenedUrls();
    ~OpenedUrls() override;

    QList<QUrl> urls;

public slots:
    void Open(const QUrl& url);
};
