#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>

namespace launcher {

// The update check's logic apart from its windows: the version files, the pack's update server,
// the download of the version description and the decision what to offer. CheckForUpdate
// (update_flow.h) shows the outcome.

// The downloaded description "updater\update_ver_2.ini": four trimmed lines.
struct TUpdateInfo
{
    QString NewVersion;
    QString UpdaterArg1;
    QString UpdaterArg2;
    QString UpdateInfo;
};

inline constexpr int kUpdateTimeoutMs = 15000;
// Appended to the server's base address.
inline constexpr char kUpdatePath[] = "/amigazelvatine/pc/update_ver_2.ini";

// Line 1 of RootDir + "updater\current_ver_2.ini", trimmed. Throws EInOutError when the file
// cannot be read, as the start-up expects of a missing version file.
QString ReadCurrentVersion(const QString& root_dir);
// "PC VEZE-Zelvatine " + version.
QString UpdateTitle(const QString& current_version);

// The pack's update server, line 1 of RootDir + "updater\update_server.ini".
struct UpdateServer
{
    bool configured = false; // false: no file or an empty line 1; the check is skipped silently
    QUrl url;                // the version file's address; invalid when the base is not accepted
    QString host;            // for the wait window
};
UpdateServer ReadUpdateServer(const QString& root_dir);

// https, or plain http only to a loopback address; a host is required.
bool IsAcceptedUpdateUrl(const QUrl& url);
// A redirect the download follows: to an accepted address, never from https down to http.
bool IsSafeRedirect(const QUrl& from, const QUrl& to);

// Fetches url into file. The file is written (whole, through a temporary file) only for a 2xx
// answer that arrived within timeout_ms; every other outcome leaves no file behind and gives false.
bool DownloadFile(const QUrl& url, const QString& file, int timeout_ms = kUpdateTimeoutMs);

// Versions and updater arguments: letters, digits, ".", "_", "-", 1 to 64 characters.
bool IsUpdateToken(const QString& text);
// The four lines of a description, or nullopt when it has fewer than four lines or a line that is
// not short plain text (the version and the two arguments must be tokens; the info a line of at
// most 256 printable characters).
std::optional<TUpdateInfo> ParseUpdateInfo(const QStringList& lines);
// Reads and checks the downloaded file; nullopt when it is missing or not a valid description.
std::optional<TUpdateInfo> ReadUpdateInfo(const QString& file);

enum class UpdateVerdict
{
    Failed,   // no usable description: "Checking new version failed."
    UpToDate, // the same version (exact): nothing to say
    Offer     // any other version: offer the updater
};
UpdateVerdict DecideUpdate(const QString& current_version, const std::optional<TUpdateInfo>& info);

// The texts of the check's boxes.
QString UpdateCaption();    // "Check new version"
QString UpdateFailedText(); // the two lines of the failure box
QString UpdateOfferText(const TUpdateInfo& info);
QString UpdateWaitCaption(); // "Checking version of PC VEZE-Zelvatine..."
QString UpdateWaitText(const QString& host);

// The updater's arguments: its two arguments and the launcher folder, each a separate item.
QStringList UpdaterArguments(const TUpdateInfo& info, const QString& launcher_dir);

} // namespace launcher
