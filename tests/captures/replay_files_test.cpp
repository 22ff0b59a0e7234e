#include "captures/replay_files.h"
#include "captures/typed_file_name.h"
#include "tests/captures/capture_files_fixture.h"
#include "tests/support/temp_dir.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

using captures::ReplayCopyStep;

TEST(ListReplays, UpperCasedRowsSplitIntoAutomaticAndCustom)
{
    testsupport::TempDir dir;
    // In this set, every name holding LAST or OMF lands in Automatic, whether at the start, in the
    // middle or before a second .rec; the rest are custom. notes.txt and the folder.rec directory
    // are dropped.
    for (const char* name : {"last.rec", "omf1.rec", "Mine.rec", "zeta.REC", "xomfx.rec",
                             "notes.txt", "été.rec", "mylast.rec.rec"})
        dir.Write(QString("run\\omf\\") + name, "replay");
    dir.MakeDir("run\\omf\\folder.rec");

    // The folder is asked for in upper case, although it was created in lower case.
    const captures::TReplayLists lists = captures::ListReplays(dir.WithBackslash() + "RUN\\OMF\\");
    // Upper-casing is ASCII only: "été" keeps its accented letters.
    EXPECT_EQ(lists.Automatic,
              QStringList({"LAST.REC", "MYLAST.REC.REC", "OMF1.REC", "XOMFX.REC"}));
    EXPECT_EQ(lists.Custom, QStringList({"MINE.REC", "ZETA.REC", "éTé.REC"}));

    // A game folder that does not exist and an empty path both give empty lists.
    EXPECT_TRUE(captures::ListReplays(dir.WithBackslash() + "run\\none\\").Automatic.isEmpty());
    EXPECT_TRUE(captures::ListReplays("").Custom.isEmpty());
}

TEST(PlanReplayCopy, DecidesFromTheTypedName)
{
    struct Case
    {
        const char* old_name;
        const char* answer;
        ReplayCopyStep step;
        const char* target;
    };
    // A typed name without an extension gets .REC appended; an empty answer still forms the target
    // .REC and is InvalidName. omf9 gives Nothing, although it differs from LAST.REC.
    const Case cases[] = {
        {"LAST.REC", "mine", ReplayCopyStep::Copy, "mine.REC"},
        {"LAST.REC", "mine.rec", ReplayCopyStep::Copy, "mine.rec"},          // no second extension
        {"LAST.REC", "ABCDEFGH", ReplayCopyStep::Copy, "ABCDEFGH.REC"},      // 12 characters
        {"LAST.REC", "ABCDEFGHI", ReplayCopyStep::TooLong, "ABCDEFGHI.REC"}, // 13
        {"LAST.REC", "LAST.REC", ReplayCopyStep::Nothing, "LAST.REC"},       // a cancelled box
        {"", "mine", ReplayCopyStep::Nothing, "mine.REC"},
        {"LAST.REC", "omf9", ReplayCopyStep::Nothing, "omf9.REC"},
        {"LAST.REC", "..\\x", ReplayCopyStep::InvalidName, "..\\x.REC"},
        {"LAST.REC", "a/b", ReplayCopyStep::InvalidName, "a/b.REC"},
        {"LAST.REC", "c:x", ReplayCopyStep::InvalidName, "c:x.REC"},
        {"LAST.REC", "", ReplayCopyStep::InvalidName, ".REC"},
        {"LAST.REC", "a\tb", ReplayCopyStep::InvalidName, "a\tb.REC"},
        // The same file under another case, or with Windows' ignored trailing dot.
        {"LAST.REC", "last.rec", ReplayCopyStep::SameFile, "last.rec"},
        {"LAST.REC", "Last.Rec.", ReplayCopyStep::SameFile, "Last.Rec."},
        // Another replay of that name, in any case.
        {"LAST.REC", "KEEP.REC", ReplayCopyStep::AskOverwrite, "KEEP.REC"},
        {"LAST.REC", "keep", ReplayCopyStep::AskOverwrite, "keep.REC"},
    };
    // The plans run against a folder holding last.rec and Keep.rec, so the SameFile and
    // AskOverwrite cases have real files to hit.
    testsupport::TempDir dir;
    dir.Write("run\\omf\\last.rec", "replay");
    dir.Write("run\\omf\\Keep.rec", "mine");
    for (const Case& c : cases)
    {
        const captures::ReplayCopyPlan plan =
            captures::PlanReplayCopy(dir.WithBackslash() + "run\\omf\\", c.old_name, c.answer);
        // Each failure is labelled with the answer, since the old names repeat.
        EXPECT_EQ(plan.Step, c.step) << c.answer;
        EXPECT_EQ(plan.Target, QString(c.target)) << c.answer;
    }
}

TEST(CopyReplay, CopiesWholeAndNeverOntoItself)
{
    testsupport::TempDir dir;
    dir.Write("run\\omf\\last.rec", "the last fight");
    dir.Write("run\\omf\\keep.rec", "older");
    const QString folder = dir.WithBackslash() + "run\\omf\\";

    // LAST.REC finds last.rec regardless of case; the new copy takes the typed case, New.REC.
    EXPECT_TRUE(captures::CopyReplay(folder, "LAST.REC", "New.REC"));
    EXPECT_EQ(dir.Read("run/omf/New.REC"), QByteArray("the last fight"));
    // Overwriting keeps the existing name keep.rec rather than creating KEEP.REC, as the listing
    // at the end shows.
    EXPECT_TRUE(captures::CopyReplay(folder, "LAST.REC", "KEEP.REC")); // replaces keep.rec
    EXPECT_EQ(dir.Read("run/omf/keep.rec"), QByteArray("the last fight"));

    // Copying a file onto itself under another case returns false and leaves its contents intact.
    EXPECT_FALSE(captures::CopyReplay(folder, "LAST.REC", "last.rec"));
    EXPECT_EQ(dir.Read("run/omf/last.rec"), QByteArray("the last fight"));
    // QDir::Name sorts case-sensitively, so New.REC comes before the lower-case names.
    EXPECT_EQ(QDir(dir.Native("run/omf")).entryList(QDir::Files, QDir::Name),
              QStringList({"New.REC", "keep.rec", "last.rec"}));
}

TEST(CopyReplay, AFailedCopyLeavesTheFolderAsItWas)
{
    testsupport::TempDir dir;
    dir.Write("run\\omf\\last.rec", "the last fight");
    capturetest::ReadOnlyFolder read_only(dir.Path(), dir.Native("run/omf"));
    // Holds() reports whether the folder really refuses changes; without that, a failed copy
    // cannot be observed, so the test skips.
    if (!read_only.Holds())
        GTEST_SKIP() << "this file system lets the folder be changed";
    EXPECT_FALSE(captures::CopyReplay(dir.WithBackslash() + "run\\omf\\", "LAST.REC", "MINE.REC"));
    // No partial MINE.REC may remain after the failure.
    EXPECT_FALSE(QFileInfo::exists(dir.Native("run/omf/MINE.REC")));
}

TEST(IsPlainFileName, OnlyNamesThatStayInTheirFolder)
{
    // Spaces, inner double dots, non-ASCII letters and a trailing dot are all accepted.
    for (const char* name : {"clip.avi", "a b.rec", "x..y", "Ü.avi", "clip.avi."})
        EXPECT_TRUE(captures::IsPlainFileName(QString::fromUtf8(name))) << name;
    // Rejected names: the empty name, . and .., a leading dot, a separator of either kind, a drive
    // colon, and control characters including tab and DEL.
    for (const char* name :
         {"", ".", "..", ".hidden", "..\\x", "a/b", "c:x", "a\x01z", "tab\there", "del\x7f"})
        EXPECT_FALSE(captures::IsPlainFileName(QString::fromUtf8(name))) << name;
}

} // namespace
