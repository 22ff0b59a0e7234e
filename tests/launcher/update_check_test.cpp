/*
 * Tests the update check in separate pieces: parsing and judging a four-line description, the
 * dialog texts and updater arguments, reading the local version and server files, the redirect
 * rule, and downloading from a loopback HTTP server. The parse and verdict tests work on in-memory
 * lines. The server-file test builds a fresh folder for each row. The download fixture pairs a
 * temporary folder with a loopback server: routes are registered with Serve or Hang before
 * DownloadFile runs, and the result is checked by whether the target file exists and by the paths
 * the server saw.
 */
#include "launcher/update_check.h"

#include "platform/errors.h"
#include "tests/launcher/loopback_http_fixture.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

using testsupport::TempDir;

namespace {

// A valid description in the expected layout: new version, two updater arguments, then info text,
// each line ending in CRLF. The first download test expects the third line back as UpdaterArg2.
const QByteArray kFourLines = "2.5.1\r\n--mode\r\nfull_2.5.1\r\nNew teams and bug fixes\r\n";

// Joins with a forward slash inside the temporary folder; the download tests use this as the
// target path.
QString FileIn(const TempDir& dir, const QString& name)
{
    return dir.Path() + "/" + name;
}

} // namespace

// Each row is parsed on its own and only its validity is compared. The check after the loop
// confirms that trimming reaches the stored fields as well as the verdict.
TEST(UpdateDescription, AcceptsOnlyFourLinesOfShortPlainText)
{
    struct Case
    {
        const char* name;
        QStringList lines;
        bool valid;
    };
    // One character more than the 64 that the "64-character token" row accepts, so the two rows
    // bracket the length limit on the version field.
    const QString long_token(65, 'a');
    const Case cases[] = {
        {"four good lines", {"2.5", "a1", "b_2-x.y", "Fixes"}, true},
        {"extra lines ignored", {"2.5", "a", "b", "info", "junk <html>"}, true},
        {"blanks trimmed", {"  2.5 ", "\ta", "b  ", " info "}, true},
        {"empty info allowed", {"2.5", "a", "b", ""}, true},
        {"64-character token", {QString(64, 'v'), "a", "b", "i"}, true},
        {"three lines", {"2.5", "a", "b"}, false},
        {"no lines", {}, false},
        {"empty new version", {"", "a", "b", "info"}, false},
        {"empty argument", {"2.5", "", "b", "info"}, false},
        {"65-character token", {long_token, "a", "b", "i"}, false},
        {"blank inside version", {"2.5 beta", "a", "b", "i"}, false},
        {"shell characters in argument", {"2.5", "a;rm", "b", "i"}, false},
        {"quote in argument", {"2.5", "a", "\"b\"", "i"}, false},
        {"path in argument", {"2.5", "../x", "b", "i"}, false},
        {"html page", {"<!DOCTYPE html>", "<html>", "<body>", "</html>"}, false},
        {"control character in info", {"2.5", "a", "b", QString("x") + QChar(0x1b) + "[2J"}, false},
        {"overlong info", {"2.5", "a", "b", QString(257, 'i')}, false},
    };
    for (const Case& c : cases)
    {
        const auto info = launcher::ParseUpdateInfo(c.lines);
        EXPECT_EQ(info.has_value(), c.valid) << "row: " << c.name;
    }
    // Blanks around the version and the info are stripped from the stored values, not just ignored
    // during validation.
    const auto info = launcher::ParseUpdateInfo({"  2.5 ", "a", "b", " New teams "});
    ASSERT_TRUE(info);
    EXPECT_EQ(info->NewVersion, "2.5");
    EXPECT_EQ(info->UpdateInfo, "New teams");
}

// The verdict compares version text for any difference, not for order. An older server version is
// still offered, and case counts, so "2.5a" against "2.5A" is offered too. A missing description
// is Failed whatever the local version is.
TEST(UpdateDescription, AnyDifferenceIsOffered)
{
    const launcher::TUpdateInfo newer{"2.6", "a", "b", "i"};
    const launcher::TUpdateInfo older{"2.4", "a", "b", "i"};
    const launcher::TUpdateInfo other_case{"2.5A", "a", "b", "i"};
    EXPECT_EQ(launcher::DecideUpdate("2.5", std::nullopt), launcher::UpdateVerdict::Failed);
    EXPECT_EQ(launcher::DecideUpdate("2.6", newer), launcher::UpdateVerdict::UpToDate);
    EXPECT_EQ(launcher::DecideUpdate("2.5", newer), launcher::UpdateVerdict::Offer);
    EXPECT_EQ(launcher::DecideUpdate("2.5", older), launcher::UpdateVerdict::Offer);
    EXPECT_EQ(launcher::DecideUpdate("2.5a", other_case), launcher::UpdateVerdict::Offer);
}

TEST(UpdateDescription, TextsAndUpdaterArguments)
{
    // The info carries markup, and the expected offer text shows it passed through unchanged.
    // Lines are separated by carriage returns only.
    const launcher::TUpdateInfo info{"2.6", "--mode", "full", "<b>bold</b> teams"};
    EXPECT_EQ(launcher::UpdateOfferText(info),
              "New update found: 2.6\rUpdate Info: <b>bold</b> teams\r\r"
              "Are you sure to download and install this version?");
    EXPECT_EQ(launcher::UpdateFailedText(),
              "Checking new version failed.\rNo internet connection or update server error.");
    // The two argument fields come first and the launcher folder comes last as one list entry, so
    // the blank in "my pack" does not split it.
    EXPECT_EQ(launcher::UpdaterArguments(info, "/packs/my pack/launcher"),
              (QStringList{"--mode", "full", "/packs/my pack/launcher"}));
    EXPECT_EQ(launcher::UpdateWaitText("updates.example.org"),
              "Checking version via updates.example.org...");
}

TEST(UpdateVersionFile, CurrentVersionIsTrimmedAndAMissingFileRaises)
{
    TempDir dir;
    const QString root = dir.WithBackslash();
    // With no file yet, reading must throw instead of returning an empty version.
    EXPECT_THROW(launcher::ReadCurrentVersion(root), platform::EInOutError);
    dir.Write("updater/current_ver_2.ini", "  2.5.1 \r\nignored\r\n");
    EXPECT_EQ(launcher::ReadCurrentVersion(root), "2.5.1");
    EXPECT_EQ(launcher::UpdateTitle("2.5.1"), "PC VEZE-Zelvatine 2.5.1");
}

TEST(UpdateServerFile, NamesTheServerOrNone)
{
    struct Case
    {
        const char* name;
        const char* content; // nullptr: no file
        bool configured;
        const char* url; // empty: not accepted
    };
    // configured is true whenever the file holds a non-blank line, while url stays empty if that
    // line is rejected. Accepted bases get the fixed update path appended after any path they
    // already have, with no doubled slash. Plain http passes only for the numeric loopback
    // address; localhost by name, other schemes, bare words and user info all leave url empty.
    const Case cases[] = {
        {"no file", nullptr, false, ""},
        {"empty line", "\r\n", false, ""},
        {"https base", "https://updates.example.org\r\n", true,
         "https://updates.example.org/amigazelvatine/pc/update_ver_2.ini"},
        {"https base with slash and path", " https://example.org/pack/ \r\n", true,
         "https://example.org/pack/amigazelvatine/pc/update_ver_2.ini"},
        {"loopback http", "http://127.0.0.1:8080", true,
         "http://127.0.0.1:8080/amigazelvatine/pc/update_ver_2.ini"},
        {"plain http elsewhere", "http://updates.example.org", true, ""},
        {"http to localhost by name", "http://localhost:8080", true, ""},
        {"other scheme", "ftp://updates.example.org", true, ""},
        {"file scheme", "file:///etc", true, ""},
        {"not an address", "updates", true, ""},
        {"credentials", "https://user:pw@example.org", true, ""},
    };
    for (const Case& c : cases)
    {
        // A new folder per row keeps one row's file from leaking into the next.
        TempDir dir;
        if (c.content)
            dir.Write("updater/update_server.ini", c.content);
        const launcher::UpdateServer server = launcher::ReadUpdateServer(dir.WithBackslash());
        EXPECT_EQ(server.configured, c.configured) << "row: " << c.name;
        EXPECT_EQ(server.url.toString(), QString(c.url)) << "row: " << c.name;
    }
}

TEST(UpdateRedirects, OnlySafeOnesAreFollowed)
{
    struct Case
    {
        const char* from;
        const char* to;
        bool safe;
    };
    // Rule shown by the rows: from an https address only https or a relative target is followed.
    // From numeric loopback, http may stay on loopback on any port or move to https. No other
    // scheme is followed.
    const Case cases[] = {
        {"https://a.example.org/x", "https://b.example.org/y", true},
        {"https://a.example.org/x", "/y", true},
        {"https://a.example.org/x", "http://a.example.org/y", false},
        {"https://a.example.org/x", "http://127.0.0.1/y", false},
        {"http://127.0.0.1:1/x", "http://127.0.0.1:2/y", true},
        {"http://127.0.0.1:1/x", "https://a.example.org/y", true},
        {"http://127.0.0.1:1/x", "http://a.example.org/y", false},
        {"http://127.0.0.1:1/x", "ftp://127.0.0.1/y", false},
        {"http://127.0.0.1:1/x", "file:///etc/passwd", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(launcher::IsSafeRedirect(QUrl(c.from), QUrl(c.to)), c.safe)
            << c.from << " -> " << c.to;
}

// Each test gets its own temporary folder and loopback server. At prefixes the server's base
// address, so tests name only the path.
class UpdateDownload : public ::testing::Test
{
protected:
    QUrl At(const QString& path) const { return QUrl(server.BaseUrl() + path); }
    QString Target() const { return FileIn(dir, "update_ver_2.ini"); }

    TempDir dir;
    LoopbackHttpServer server;
};

TEST_F(UpdateDownload, WritesTheFileForASuccessfulAnswer)
{
    server.Serve("/amigazelvatine/pc/update_ver_2.ini", 200, kFourLines);
    ASSERT_TRUE(launcher::DownloadFile(At("/amigazelvatine/pc/update_ver_2.ini"), Target(), 5000));
    EXPECT_EQ(dir.Read("update_ver_2.ini"), kFourLines);
    // ReadUpdateInfo parses the saved file, so the download must keep the bytes unchanged for the
    // third line to come back.
    const auto info = launcher::ReadUpdateInfo(Target());
    ASSERT_TRUE(info);
    EXPECT_EQ(info->UpdaterArg2, "full_2.5.1");
}

TEST_F(UpdateDownload, FollowsARedirectOnTheSameServer)
{
    // A relative Location stays on the loopback server, which the redirect rule allows.
    server.Serve("/old", 302, "", {"Location: /new"});
    server.Serve("/new", 200, kFourLines);
    ASSERT_TRUE(launcher::DownloadFile(At("/old"), Target(), 5000));
    EXPECT_EQ(dir.Read("update_ver_2.ini"), kFourLines);
}

TEST_F(UpdateDownload, WritesNothingForFailedOrRefusedAnswers)
{
    struct Case
    {
        const char* name;
        int status;
        QStringList headers;
    };
    // Error statuses and redirects the rule refuses, including one to localhost by name on the
    // same port, must all leave the target absent.
    const Case cases[] = {
        {"not found", 404, {}},
        {"server error", 500, {}},
        {"redirect to ftp", 302, {"Location: ftp://127.0.0.1/update_ver_2.ini"}},
        {"redirect to file", 301, {"Location: file:///etc/hostname"}},
        {"redirect to a host name",
         302,
         {QString("Location: http://localhost:%1/followed").arg(server.Port())}},
        {"redirect without target", 302, {}},
    };
    // Registered so the localhost redirect has a real page to land on. The final check proves it
    // was never requested.
    server.Serve("/followed", 200, kFourLines);
    for (const Case& c : cases)
    {
        server.Serve("/x", c.status, "2.6\r\na\r\nb\r\ninfo\r\n", c.headers);
        EXPECT_FALSE(launcher::DownloadFile(At("/x"), Target(), 5000)) << "row: " << c.name;
        EXPECT_FALSE(dir.Exists("update_ver_2.ini")) << "row: " << c.name;
    }
    EXPECT_FALSE(server.RequestedPaths().contains("/followed"));
}

TEST_F(UpdateDownload, GivesUpAfterTheTimeout)
{
    // Hang takes the request but never answers. The limit of 300 must end the call, and
    // RequestedPaths shows exactly one attempt and no retry.
    server.Hang("/slow");
    EXPECT_FALSE(launcher::DownloadFile(At("/slow"), Target(), 300));
    EXPECT_FALSE(dir.Exists("update_ver_2.ini"));
    EXPECT_EQ(server.RequestedPaths(), QStringList{"/slow"});
}

TEST_F(UpdateDownload, AClosedPortFails)
{
    // No server listens on this port, so the connection itself fails.
    const QUrl url(QString("http://127.0.0.1:%1/x").arg(ClosedLoopbackPort()));
    EXPECT_FALSE(launcher::DownloadFile(url, Target(), 5000));
    EXPECT_FALSE(dir.Exists("update_ver_2.ini"));
}

TEST_F(UpdateDownload, RefusesPlainHttpBeyondLoopbackWithoutConnecting)
{
    // Rejected before any request is made, so this never reaches the network.
    EXPECT_FALSE(launcher::DownloadFile(QUrl("http://updates.example.org/x"), Target(), 5000));
    EXPECT_FALSE(dir.Exists("update_ver_2.ini"));
}

// A 200 answer is saved whatever its content. Rejecting a login-style HTML page is left to
// parsing, which yields no description and therefore a Failed verdict.
TEST_F(UpdateDownload, AnHtmlPageIsSavedButIsNoDescription)
{
    server.Serve("/portal", 200,
                 "<!DOCTYPE html>\n<html>\n<head><title>Login</title></head>\n<body>x</body>\n"
                 "</html>\n");
    ASSERT_TRUE(launcher::DownloadFile(At("/portal"), Target(), 5000));
    EXPECT_FALSE(launcher::ReadUpdateInfo(Target()));
    EXPECT_EQ(launcher::DecideUpdate("2.5", launcher::ReadUpdateInfo(Target())),
              launcher::UpdateVerdict::Failed);
}
