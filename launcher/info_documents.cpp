/*
 * Locates and opens a game's information documents. InfoFolder and ListInfoDocuments find the
 * files. OpenInfoDocument checks that the file exists, sends .url files to OpenWebShortcut,
 * refuses programs and scripts by suffix or by their first bytes, and hands the rest to the
 * platform's document opener. Each path returns an OpenOutcome and, when the caller passes a
 * string, sets a message. ForumShortcut picks a .url file in the launcher folder from the pack
 * title and language.
 */
#include "launcher/info_documents.h"

#include "platform/display_path.h"
#include "platform/fs.h"
#include "platform/process.h"

#include <QFile>
#include <QFileInfo>
#include <QUrl>

namespace launcher {

namespace {

// Windows and Linux programs, scripts and desktop launchers.
const QStringList kRefusedSuffixes = {"exe", "com", "bat",     "cmd", "pif",      "scr",
                                      "msi", "sh",  "desktop", "jar", "appimage", "run"};

bool StartsLikeProgram(const QString& native)
{
    QFile file(native);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // At most four bytes are read, and a file that cannot be opened counts as no program. The
    // prefixes are the ELF header, a script's #! and the MZ of DOS and Windows executables.
    const QByteArray head = file.read(4);
    return head.startsWith("\x7f"
                           "ELF") ||
           head.startsWith("#!") || head.startsWith("MZ");
}

void Tell(QString* message, const QString& text)
{
    // A null message pointer simply drops the text.
    if (message)
        *message = text;
}

} // namespace

QString InfoFolder(const QString& pack_dir, const QString& game_folder, InfoGroup group)
{
    // For example, pack "P\\", game "g" and Review give "P\\info\\g\\review\\". Any group other
    // than Manual and Review maps to etc.
    const char* sub = group == InfoGroup::Manual   ? "\\manual\\"
                      : group == InfoGroup::Review ? "\\review\\"
                                                   : "\\etc\\";
    return pack_dir + "info\\" + game_folder + sub;
}

QStringList ListInfoDocuments(const QString& folder)
{
    // A missing folder yields an empty list rather than an error.
    if (!platform::fs::DirExists(folder))
        return {};
    return platform::fs::ListFiles(folder, "*.*");
}

bool IsRefusedDocument(const QString& path)
{
    const QString native = platform::fs::Resolve(path);
    const QString suffix = QFileInfo(native).suffix().toLower();
    // The suffix is compared in lower case, so "SETUP.EXE" is refused too. A file with an allowed
    // suffix is still refused when its content starts like a program.
    if (kRefusedSuffixes.contains(suffix))
        return true;
    return StartsLikeProgram(native);
}

OpenOutcome OpenWebShortcut(const QString& path, QString* message)
{
    const QString native = platform::fs::Resolve(path);
    const auto address = platform::process::ReadWebShortcut(path);
    if (!address)
    {
        Tell(message, platform::fs::FileExists(path)
                          ? "The web shortcut \"" + native + "\" holds no web address."
                          : "The web shortcut \"" + native + "\" does not exist.");
        return OpenOutcome::Failed;
    }
    const platform::Result opened = platform::process::OpenWebAddress(*address);
    Tell(message, opened.Message);
    if (opened.Ok)
        return OpenOutcome::Opened;
    // The opener's failures and a refused scheme both leave a message; only the scheme is
    // refused on purpose.
    const QString scheme = QUrl(*address).scheme().toLower();
    // An http or https address that failed to open counts as a plain failure; any other scheme
    // counts as refused.
    return scheme == "http" || scheme == "https" ? OpenOutcome::Failed : OpenOutcome::Refused;
}

OpenOutcome OpenInfoDocument(const QString& path, QString* message)
{
    if (!platform::fs::FileExists(path))
    {
        Tell(message, "\"" + platform::fs::DisplayPath(path) + "\" does not exist.");
        return OpenOutcome::Failed;
    }
    // Shortcuts are recognised by suffix before the refusal check, so a .url file is judged by the
    // address it holds.
    if (QFileInfo(path).suffix().compare("url", Qt::CaseInsensitive) == 0)
        return OpenWebShortcut(path, message);
    if (IsRefusedDocument(path))
    {
        Tell(message, "\"" + QFileInfo(platform::fs::Resolve(path)).fileName() +
                          "\" is a program or a shortcut to something other than a web page; the "
                          "launcher does not open it.");
        return OpenOutcome::Refused;
    }
    const platform::Result opened = platform::process::OpenDocument(path);
    // The message is set even on success, so the caller gets whatever text the opener returned.
    Tell(message, opened.Message);
    return opened.Ok ? OpenOutcome::Opened : OpenOutcome::Failed;
}

QString ForumShortcut(const QString& pack_title, const QString& language_name,
                      const QString& launcher_dir)
{
    // PoP1 is tested first, so a title with both markers gets zarvel.url. A title with neither
    // gives an empty path, and the language name is compared in lower case.
    if (pack_title.contains("PoP1-"))
        return launcher_dir + "zarvel.url";
    if (pack_title.contains("VEZE-"))
    {
        if (language_name.toLower() == "polish")
            return launcher_dir + "veze_polish.url";
        return launcher_dir + "veze.url";
    }
    return {};
}

} // namespace launcher
