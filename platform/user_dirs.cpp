/*
 * Gives the per-user settings folder, or a test override held in a function-local static, and
 * builds the Windows and system folder paths below it. IsInsideUserConfigDir compares cleaned
 * absolute paths, and UserName tries the password database before the environment.
 */
#include "platform/user_dirs.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <pwd.h>
#include <unistd.h>

namespace platform {

namespace {

QString& ConfigDirOverride()
{
    static QString s_dir;
    return s_dir;
}

} // namespace

QString UserConfigDir()
{
    if (!ConfigDirOverride().isEmpty())
        return ConfigDirOverride();
    // The generic location does not depend on the application's name, which a test program or
    // a renamed executable would change.
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return QDir::cleanPath(base + QStringLiteral("/quorvid"));
}

void SetUserConfigDirOverride(const QString& dir)
{
    // The override is stored cleaned and absolute, so a relative dir is taken against the folder
    // that is current at this call.
    ConfigDirOverride() = dir.isEmpty() ? QString() : QDir::cleanPath(QDir(dir).absolutePath());
}

QString WindowsDirectory()
{
    return UserConfigDir() + QStringLiteral("/windows");
}

QString SystemDirectory()
{
    return UserConfigDir() + QStringLiteral("/windows/system32");
}

bool IsInsideUserConfigDir(const QString& path)
{
    if (path.isEmpty())
        return false;
    const QString root = QDir::cleanPath(QDir(UserConfigDir()).absolutePath());
    const QString target = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    // The added separator keeps a sibling such as quorvid2 out and also excludes the root itself:
    // with root /a/quorvid, /a/quorvid/x is inside but /a/quorvid is not.
    return target.startsWith(root + QLatin1Char('/'));
}

std::optional<QString> UserName()
{
    if (const passwd* entry = getpwuid(geteuid()); entry && entry->pw_name && *entry->pw_name)
        return QString::fromLocal8Bit(entry->pw_name);
    for (const char* variable : {"USER", "LOGNAME"})
    {
        const QString value = qEnvironmentVariable(variable);
        if (!value.isEmpty())
            return value;
    }
    return std::nullopt;
}

} // namespace platform
