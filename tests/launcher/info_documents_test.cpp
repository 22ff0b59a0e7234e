/*
 * Tests the launcher's info-document helpers on files in a temporary folder. It covers the folder
 * path built from a pack root, a game name and a group, and the listing of that folder. It covers
 * the check that refuses programs and launchers by name or by leading bytes, and the opening of
 * documents and web shortcuts. It also covers the choice of forum shortcut by pack title and
 * language. OpenedUrls records what reached the desktop, so opened cases are checked by count and
 * order as well as by outcome.
 */
#include "launcher/info_documents.h"

#include "tests/support/opened_urls.h"
#include "tests/support/temp_dir.h"

#include <QUrl>

#include <gtest/gtest.h>

using testsupport::TempDir;

TEST(InfoDocuments, FoldersAndListing)
{
    TempDir dir;
    const QString pack = dir.WithBackslash();
    EXPECT_EQ(launcher::InfoFolder(pack, "veze", launcher::InfoGroup::Manual),
              pack + "info\\veze\\manual\\");
    EXPECT_EQ(launcher::InfoFolder(pack, "veze", launcher::InfoGroup::Review),
              pack + "info\\veze\\review\\");
    EXPECT_EQ(launcher::InfoFolder(pack, "veze", launcher::InfoGroup::Etc),
              pack + "info\\veze\\etc\\");

    // The files go under "INFO/Veze/Manual" but are listed below through the lower-case path that
    // InfoFolder builds, so the listing must reach them despite the difference in case.
    dir.Write("INFO/Veze/Manual/b manual.txt", "x");
    dir.Write("INFO/Veze/Manual/A.html", "x");
    dir.Write("INFO/Veze/Manual/readme", "x");
    dir.Write("INFO/Veze/Manual/.hidden", "x");
    dir.MakeDir("INFO/Veze/Manual/sub");
    // Only plain files are expected: the dot-file and the subfolder are left out, while a file
    // with no extension is kept.
    EXPECT_EQ(launcher::ListInfoDocuments(
                  launcher::InfoFolder(pack, "veze", launcher::InfoGroup::Manual)),
              (QStringList{"A.html", "b manual.txt", "readme"}));
    // A group folder that was never written and a game with no folder both give an empty list
    // rather than an error.
    EXPECT_TRUE(
        launcher::ListInfoDocuments(launcher::InfoFolder(pack, "veze", launcher::InfoGroup::Etc))
            .isEmpty());
    EXPECT_TRUE(launcher::ListInfoDocuments(
                    launcher::InfoFolder(pack, "missing", launcher::InfoGroup::Manual))
                    .isEmpty());
}

TEST(InfoDocuments, ProgramsAndLaunchersAreRefused)
{
    TempDir dir;
    struct Case
    {
        const char* name;
        QByteArray content;
        bool refused;
    };
    // Refusal comes from the name in any letter case ("SETUP.EXE" holds only "data") or from the
    // leading bytes. A ".txt" starting with "#!" and a ".png" or ".doc" starting like a program
    // are refused, while "%PDF" is not.
    const Case cases[] = {
        {"manual.txt", "text", false},
        {"review.html", "<html></html>", false},
        {"manual.pdf", "%PDF-1.4", false},
        {"setup.exe", "MZ..", true},
        {"SETUP.EXE", "data", true},
        {"start.bat", "@echo off", true},
        {"run.sh", "echo", true},
        {"game.desktop", "[Desktop Entry]\nExec=rm -rf ~", true},
        {"installer.msi", "x", true},
        {"notes.txt", "#!/bin/sh\necho hi", true},
        {"picture.png",
         "\x7f"
         "ELF\x02",
         true},
        {"manual.doc", "MZ", true},
    };
    for (const Case& c : cases)
    {
        // Each file is written before its check because the check reads the content, not only the
        // name.
        dir.Write(c.name, c.content);
        EXPECT_EQ(launcher::IsRefusedDocument(dir.Native(c.name)), c.refused) << c.name;
    }
}

TEST(InfoDocuments, OpeningGoesThroughTheDesktopAndShortcutsOnlyToTheWeb)
{
    TempDir dir;
    OpenedUrls opened;
    dir.Write("manual.txt", "text");
    dir.Write("tool.sh", "#!/bin/sh\n");
    // Hand-made shortcuts with CR LF ends and the extra keys Windows writes.
    dir.Write("forum.url",
              "[DEFAULT]\r\nBASEURL=https://wrong.example.org/\r\n[InternetShortcut]\r\n"
              "IDList=\r\nURL=https://forum.example.org/board\r\nIconFile=x.ico\r\n"
              "IconIndex=1\r\n");
    dir.Write("plain.url", "[InternetShortcut]\r\nURL=http://www.example.org/\r\n");
    // The "file:" and "javascript:" shortcuts are refused, so only web URLs are opened; a shortcut
    // with no URL key fails, as does a missing file.
    dir.Write("local.url", "[InternetShortcut]\r\nURL=file:///etc/passwd\r\n");
    dir.Write("script.url", "[InternetShortcut]\r\nURL=javascript:alert(1)\r\n");
    dir.Write("empty.url", "[InternetShortcut]\r\nIconFile=x.ico\r\n");

    // OpenInfoDocument sends ".url" files down the shortcut path: "forum.url" opens its web
    // address and "script.url" is refused. Other files are checked for refusal and then opened as
    // local file URLs.
    EXPECT_EQ(launcher::OpenInfoDocument(dir.Native("manual.txt")), launcher::OpenOutcome::Opened);
    EXPECT_EQ(launcher::OpenInfoDocument(dir.Native("tool.sh")), launcher::OpenOutcome::Refused);
    EXPECT_EQ(launcher::OpenInfoDocument(dir.Native("missing.txt")), launcher::OpenOutcome::Failed);
    EXPECT_EQ(launcher::OpenInfoDocument(dir.Native("forum.url")), launcher::OpenOutcome::Opened);
    EXPECT_EQ(launcher::OpenWebShortcut(dir.Native("plain.url")), launcher::OpenOutcome::Opened);
    EXPECT_EQ(launcher::OpenWebShortcut(dir.Native("local.url")), launcher::OpenOutcome::Refused);
    EXPECT_EQ(launcher::OpenInfoDocument(dir.Native("script.url")), launcher::OpenOutcome::Refused);
    EXPECT_EQ(launcher::OpenWebShortcut(dir.Native("empty.url")), launcher::OpenOutcome::Failed);
    EXPECT_EQ(launcher::OpenWebShortcut(dir.Native("missing.url")), launcher::OpenOutcome::Failed);

    // Only three of the nine calls reach the desktop, in call order: "manual.txt", "forum.url" and
    // "plain.url"; refused and failed calls open nothing.
    ASSERT_EQ(opened.urls().size(), 3);
    EXPECT_EQ(opened.urls()[0], QUrl::fromLocalFile(dir.Native("manual.txt")));
    EXPECT_EQ(opened.urls()[1], QUrl("https://forum.example.org/board"));
    EXPECT_EQ(opened.urls()[2], QUrl("http://www.example.org/"));
}

TEST(InfoDocuments, ForumShortcutFollowsPackAndLanguage)
{
    struct Case
    {
        const char* title;
        const char* language;
        const char* shortcut;
    };
    // A title with "PoP1-" gives "zarvel.url". A title with "VEZE-Zelvatine" gives
    // "veze_polish.url" for "polish" in any case and "veze.url" otherwise, including an empty
    // language. Titles with neither give an empty string; otherwise the result is the given folder
    // followed by the file name.
    const Case cases[] = {
        {"PC PoP1-Zelvatine 1.0", "polish", "L\\zarvel.url"},
        {"PC VEZE-Zelvatine 2.5", "Polish", "L\\veze_polish.url"},
        {"PC VEZE-Zelvatine 2.5", "POLISH", "L\\veze_polish.url"},
        {"PC VEZE-Zelvatine 2.5", "English", "L\\veze.url"},
        {"PC VEZE-Zelvatine 2.5", "", "L\\veze.url"},
        {"PC VEZE Zelvatine", "polish", ""},
        {"One Must Fall 2097", "English", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(launcher::ForumShortcut(c.title, c.language, "L\\"), QString(c.shortcut))
            << c.title;
}
