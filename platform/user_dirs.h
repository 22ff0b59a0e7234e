#pragma once

#include <QString>

#include <optional>

// The per-user folders that stand in for the Windows folders the design names. Everything the
// program writes for its own settings lies below UserConfigDir(); nothing is written to a folder
// another user or the system owns.
namespace platform {

// "$XDG_CONFIG_HOME/quorvid" (usually ~/.config/quorvid); native path, no trailing separator.
QString UserConfigDir();
// Tests point the folder at a temporary one; an empty text restores the default.
void SetUserConfigDirOverride(const QString& dir);

// The design's Windows and system directories, mapped to per-user folders below UserConfigDir().
// They need not exist yet.
QString WindowsDirectory();
QString SystemDirectory();

// Whether path (absolute or relative to the current folder) lies inside UserConfigDir(). "..",
// "." and repeated separators are resolved first.
bool IsInsideUserConfigDir(const QString& path);

// The login name of the effective user: the password database, else $USER / $LOGNAME.
std::optional<QString> UserName();

} // namespace platform
