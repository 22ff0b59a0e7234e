/*
 * Checks how state::ShellOpen routes each kind of path. A plain document and an http(s) internet
 * shortcut go to the desktop opener, which OpenedUrls records. A desktop launcher, a shortcut to a
 * non-web address and a missing path come back refused with a message. The script runs as a
 * program instead, and its only trace is the file it touches beside itself.
 */
#include "state/file_routines.h"
#include "tests/support/opened_urls.h"
#include "tests/support/temp_dir.h"

#include <QCoreApplication>
#include <QUrl>

#include <gtest/gtest.h>

TEST(ShellOpen, DocumentsGoToTheOpenerAndProgramsOnlyToTheResolver)
{
    testsupport::TempDir dir;
    dir.Write("docs\\manual.txt", "read me\r\n");
    // The script touches a file named ran in its own folder, which is the only sign that it ran.
    dir.WriteScript("tools\\run.sh", "#!/bin/sh\ntouch \"$(dirname \"$0\")/ran\"\n");
    dir.Write("tools\\start.desktop", "[Desktop Entry]\nType=Application\nExec=true\n");
    dir.Write("links\\site.url", "[InternetShortcut]\r\nURL=https://example.org/\r\n");
    dir.Write("links\\local.url", "[InternetShortcut]\r\nURL=file:///etc/passwd\r\n");

    OpenedUrls opened;
    EXPECT_TRUE(state::ShellOpen(dir.Native("docs/manual.txt")).Ok);
    EXPECT_EQ(state::ShellOpen(dir.Native("tools/start.desktop")).Message,
              "\"" + dir.Native("tools/start.desktop") +
                  "\" is a desktop launcher; the launcher does not open it.");
    EXPECT_TRUE(state::ShellOpen(dir.Native("links/site.url")).Ok);
    EXPECT_EQ(state::ShellOpen(dir.Native("links/local.url")).Message,
              "The address \"file:///etc/passwd\" is no web page (http or https); the launcher "
              "does not open it.");
    EXPECT_TRUE(state::ShellOpen(dir.Native("tools/run.sh")).Ok);
    EXPECT_EQ(state::ShellOpen(dir.Native("docs/missing.pdf")).Message,
              "\"" + dir.Native("docs/missing.pdf") +
                  "\" could not be opened: there is no such file or folder.");

    // Exactly two URLs reach the opener, in call order: the manual's local file first, then the
    // shortcut's page. The launcher, the file: shortcut, the script and the missing PDF add none.
    ASSERT_EQ(opened.urls().size(), 2);
    EXPECT_EQ(opened.urls()[0], QUrl::fromLocalFile(dir.Native("docs/manual.txt")));
    EXPECT_EQ(opened.urls()[1], QUrl("https://example.org/"));
    // The script ran as a program, never through the desktop's opener.
    EXPECT_TRUE(testsupport::WaitForFile(dir.Native("tools/ran")));
}
