#include "launcher/info_documents.h"

#include "platform/fs.h"
#include "platform/process.h"

#include <QFile>
#include <QFileInfo>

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
    const QByteArray head = file.read(4);
    return head.startsWith("\x7f"
                           "ELF") ||
           head.startsWith("#!") || head.startsWith("MZ");
}

} // namespace

QString InfoFolder(const QString& pack_dir, const QString& game_folder, InfoGroup group)
{
    const char* sub = group == InfoGroup::Manual   ? "\\manual\\"
                      : group == InfoGroup::Review ? "\\review\\"
                                                   : "\\etc\\";
    return pack_dir + "info\\" + game_folder + sub;
}

QStringList ListInfoDocuments(const QString& folder)
{
    if (!platform::fs::DirExists(folder))
        return {};
    return platform::fs::ListFiles(folder, "*.*");
}

bool IsRefusedDocument(const QString& path)
{
    const QString native = platform::fs::Resolve(path);
    const QString suffix = QFileInfo(native).suffix().toLower();
    if (kRefusedSuffixes.contains(suffix))
        return true;
    return StartsLikeProgram(native);
}

OpenOutcome OpenWebShortcut(const QString& path)
{
    const auto address = platform::process::ReadWebShortcut(path);
    if (!address)
        return OpenOutcome::Failed;
    return platform::process::OpenWebAddress(*address) ? OpenOutcome::Opened : OpenOutcome::Refused;
}

OpenOutcome OpenInfoDocument(const QString& path)
{
    if (!platform::fs::FileExists(path))
        return OpenOutcome::Failed;
    if (QFileInfo(path).suffix().compare("url", Qt::CaseInsensitive) == 0)
        return OpenWebShortcut(path);
    if (IsRefusedDocument(path))
        return OpenOutcome::Refused;
    return platform::process::OpenDocument(path) ? OpenOutcome::Opened : OpenOutcome::Failed;
}

QString ForumShortcut(const QString& pack_title, const QString& language_name,
                      const QString& launcher_dir)
{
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
