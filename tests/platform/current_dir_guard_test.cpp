/*
 * Checks that a current-folder guard restores the folder when its scope ends, even when an
 * exception leaves it. It also checks that a guard given a folder ends there.
 */
#include "platform/current_dir_guard.h"

#include "platform/errors.h"
#include "tests/support/temp_dir.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

TEST(CurrentDirGuard, GoesBackOnEveryWayOut)
{
    testsupport::TempDir dir;
    dir.MakeDir("tool");
    dir.MakeDir("launcher");
    const QString before = QDir::currentPath();
    try
    {
        const platform::fs::CurrentDirGuard back;
        ASSERT_TRUE(platform::fs::SetCurrentDir(dir.Native("tool")));
        throw platform::EInOutError("tool failed");
    }
    catch (const platform::EInOutError&)
    {
    }
    EXPECT_EQ(QDir::currentPath(), before);
    {
        // Given a folder, the guard ends in that folder, not in the one that was current when it
        // was made.
        const platform::fs::CurrentDirGuard back(dir.WithBackslash() + "launcher");
        platform::fs::SetCurrentDir(dir.Native("tool"));
    }
    EXPECT_EQ(QDir::currentPath(), dir.Native("launcher"));
    QDir::setCurrent(before);
}

} // namespace
