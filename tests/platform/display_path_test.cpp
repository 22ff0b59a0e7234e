#include "platform/display_path.h"

#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

// One spelling for a path in a message: native separators only, existing components as on disk,
// relative paths from the current folder.
TEST(DisplayPath, OneNativeSpellingWhateverThePathWasJoinedFrom)
{
    testsupport::TempDir dir;
    dir.Write("Launcher/Temp/index.html", "x");
    const QString root = dir.Path();
    const struct
    {
        QString given;
        QString shown;
    } cases[] = {
        {root + "\\launcher\\temp\\index.html", root + "/Launcher/Temp/index.html"},
        {root + "/launcher\\temp\\", root + "/Launcher/Temp"},
        {root + "\\launcher\\TEMP_sfx.dat", root + "/Launcher/TEMP_sfx.dat"},
        {root + "\\gone\\away\\file.txt", root + "/gone/away/file.txt"},
        {"launcher\\temp", root + "/Launcher/Temp"},
    };
    testsupport::CurrentDirGuard cwd(root);
    for (const auto& c : cases)
    {
        EXPECT_EQ(platform::fs::DisplayPath(c.given), c.shown) << c.given.toStdString();
        EXPECT_FALSE(platform::fs::DisplayPath(c.given).contains('\\')) << c.given.toStdString();
    }
}
