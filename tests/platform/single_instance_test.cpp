#include "platform/single_instance.h"

#include "tests/support/file_size_limit.h"
#include "tests/support/temp_dir.h"

#include <QByteArray>

#include <gtest/gtest.h>

namespace {

// Points the user's runtime folder, where the lock and the window file lie, at a private one.
class RuntimeDirScope
{
public:
    RuntimeDirScope()
        : m_had_old(qEnvironmentVariableIsSet("XDG_RUNTIME_DIR")), m_old(qgetenv("XDG_RUNTIME_DIR"))
    {
        qputenv("XDG_RUNTIME_DIR", m_dir.Path().toLocal8Bit());
    }
    ~RuntimeDirScope()
    {
        if (m_had_old)
            qputenv("XDG_RUNTIME_DIR", m_old);
        else
            qunsetenv("XDG_RUNTIME_DIR");
    }

private:
    testsupport::TempDir m_dir;
    bool m_had_old;
    QByteArray m_old;
};

// A window id that cannot be written leaves the one recorded before, never an empty file that a
// later start would read as no window.
TEST(SingleInstance, AWindowIdThatDoesNotFitOnTheDiskLeavesTheOneBefore)
{
    const RuntimeDirScope runtime;
    platform::SingleInstance first(QStringLiteral("probe"));
    ASSERT_FALSE(first.AlreadyRunning());
    first.SetWindow(42);
    {
        const testsupport::FileSizeLimit full_disk(0);
        first.SetWindow(4242);
    }
    const platform::SingleInstance second(QStringLiteral("probe"));
    ASSERT_TRUE(second.AlreadyRunning());
    EXPECT_EQ(second.PreviousWindow(), 42u);
}

} // namespace
