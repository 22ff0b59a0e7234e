/*
 * Checks that each message about a file in the launcher folder that is missing or cannot be
 * written shows its path in one native spelling, although the folder is passed in as the root, a
 * backslash and launcher\. Each case is a lambda that drives one operation into a known failure
 * and returns the messages it produced. The operations are building a self-extracting album,
 * generating an album, reading or writing a project, and scaling a screenshot. The loop joins the
 * messages and compares them with the whole expected text.
 */
#include "captures/album_export.h"
#include "captures/album_generator.h"
#include "captures/album_project.h"
#include "captures/screenshot_scaling.h"
#include "platform/errors.h"

#include "tests/captures/album_fixture.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <functional>

namespace {

// The album's messages name files in the launcher folder as the program spells that folder (the
// root, a "\" and "launcher\"); each shows one spelling, the native one, whatever the path was
// joined from.
TEST(MessagePaths, AlbumMessagesShowTheNativeSpelling)
{
    testsupport::TempDir dir;
    // Every path below is joined from this backslash form, while the expected texts use
    // dir.Native.
    const QString launcher = dir.WithBackslash() + "launcher\\";
    dir.MakeDir("launcher");
    // An empty trip.album is what the "empty project" case reads.
    dir.Write("launcher/trip.album", "");
    // The album case needs a real shot_1.png, so that its style sheet is the only file that is
    // absent.
    albumtest::WriteScreenshot(dir.Native("capture/shot_1.png"), 1);

    // what names the case in failure output, messages runs the operation, and expected is the
    // whole joined text.
    const struct
    {
        const char* what;
        std::function<QStringList()> messages;
        QString expected;
    } cases[] = {
        {"export without its stub",
         [&] {
             // No TEMP_sfx.dat is written to the launcher folder, so the export stops at that
             // file.
             return QStringList{captures::BuildSelfExtractingAlbum(
                                    {launcher, "7zz", dir.Native("out.exe"), "not found."})
                                    .Message};
         },
         dir.Native("launcher") + "/TEMP_sfx.dat not found."},
        {"album without its style sheet",
         [&] {
             captures::AlbumRun run;
             run.work_dir = launcher;
             run.capture_folder = dir.WithBackslash() + "capture\\";
             run.files = {"shot_1.png"};
             run.not_found = "not found."; // the default style: TEMP_main_4.css
             captures::AlbumGenerator generator(run);
             // The three steps run in this order and their problems are collected. Since the
             // expected text has no '|', exactly one message may appear across all three: the
             // absent style sheet.
             QStringList problems = generator.ClearTemp();
             problems << generator.MakeThumbnails() << generator.WriteIndexPages();
             return problems;
         },
         dir.Native("launcher") + "/TEMP_main_4.css not found."},
        {"empty project",
         [&] {
             return QStringList{
                 captures::ReadAlbumProject(launcher + "trip.album", "alpha").message};
         },
         "The album project " + dir.Native("launcher") +
             "/trip.album cannot be read: it is empty."},
        {"project that cannot be written",
         [&] {
             dir.MakeDir("launcher/folder.album"); // no file can take a folder's place
             try
             {
                 // The write is expected to throw; if it returns instead, the empty list fails the
                 // comparison.
                 captures::WriteAlbumProject(launcher + "folder.album", {"alpha", {}, {}, {}});
             }
             catch (const platform::EInOutError& error)
             {
                 return QStringList{error.Message()};
             }
             return QStringList{};
         },
         "The album project " + dir.Native("launcher") +
             "/folder.album cannot be written: " + std::strerror(EISDIR) + "."},
        {"picture into a missing folder",
         [&] {
             // The gone folder is never made, so writing the picture fails with ENOENT.
             return QStringList{captures::ScaleScreenshot(dir.Native("capture/shot_1.png"),
                                                          launcher + "gone\\shot.png", 6, 1.0f, 320,
                                                          200, captures::AlbumPictureFormat::Png)
                                    .Message};
         },
         "The picture " + dir.Native("launcher") +
             "/gone/shot.png cannot be written: " + std::strerror(ENOENT) + "."},
    };
    for (const auto& c : cases)
    {
        // Joining with '|' turns an extra or absent message into a visible mismatch.
        const QString said = c.messages().join('|');
        // Comparing as std::string lets gtest print both texts on failure.
        EXPECT_EQ(said.toStdString(), c.expected.toStdString()) << c.what;
    }
}

} // namespace
