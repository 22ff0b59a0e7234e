#include "state/file_routines.h"
#include "tests/launcher/url_recorder_fixture.h"
#include "tests/support/temp_dir.h"

#include <QCoreApplication>
#include <QUrl>

#include <gtest/gtest.h>

TEST(ShellOpen, DocumentsGoToTheOpenerAndProgramsOnlyToTheResolver)
{
    testsupport::TempDir dir;
    dir.Write("docs\\manual.txt", "read me\r\n");
    dir.WriteScript("tools\\run.sh", "#!/bin/sh\ntouch \"$(dirname \"$0\")/ran\"\n");
    dir.Write("tools\\start.desktop", "[Desktop Entry]\nType=Application\nExec=true\n");
    dir.Write("links\\site.url", "[InternetShortcut]\r\nURL=https://example.org/\r\n");
    dir.Write("links\\local.url", "[InternetShortcut]\r\nURL=file:///etc/passwd\r\n");

    OpenedUrls opened;
    state::ShellOpen(dir.Native("docs/manual.txt"));
    state::ShellOpen(dir.Native("tools/start.desktop"));
    state::ShellOpen(dir.Native("links/site.url"));
    state::ShellOpen(dir.Native("links/local.url"));
    state::ShellOpen(dir.Native("tools/run.sh"));

    ASSERT_EQ(opened.urls().size(), 2);
    EXPECT_EQ(opened.urls()[0], QUrl::fromLocalFile(dir.Native("docs/manual.txt")));
    EXPECT_EQ(opened.urls()[1], QUrl("https://example.org/"));
    // The script ran as a program, never through the desktop's opener.
    EXPECT_TRUE(testsupport::WaitForFile(dir.Native("tools/ran")));
}
