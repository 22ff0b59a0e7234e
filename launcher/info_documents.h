#pragma once

#include <QString>
#include <QStringList>

namespace launcher {

// The Info page's document lists and the web shortcuts, apart from the window: which files are
// listed, which of them may be opened, and which shortcut the Forum button means.

// The three document groups, in the order of the page's tabs.
enum class InfoGroup
{
    Manual,
    Review,
    Etc
};

// PackDir + "info\" + folder + "\manual\" (or "\review\", "\etc\"), ending in "\".
QString InfoFolder(const QString& pack_dir, const QString& game_folder, InfoGroup group);
// Every ordinary file of the folder, sorted as the list shows them; empty for a missing folder.
QStringList ListInfoDocuments(const QString& folder);

// Files of the lists that are never opened: programs and scripts (by name, or by an ELF, "#!" or
// "MZ" start), ".desktop" launchers and shortcuts to programs. xdg-open on some of these runs them.
bool IsRefusedDocument(const QString& path);

enum class OpenOutcome
{
    Opened,
    Refused, // a program or script, or a shortcut to something other than http(s)
    Failed   // missing, or the desktop has no opener for it
};
// Opens a listed document with the desktop's opener; a ".url" shortcut opens its http(s) address.
// Unless Opened, message (when given) receives the text for the user: what was tried and what is
// missing or refused.
OpenOutcome OpenInfoDocument(const QString& path, QString* message = nullptr);
// Opens the address of a ".url" shortcut when it is http or https.
OpenOutcome OpenWebShortcut(const QString& path, QString* message = nullptr);

// The Forum button's shortcut: "zarvel.url" for "PoP1-" packs, else for "VEZE-" packs
// "veze_polish.url" when the language is Polish (any letter case) or "veze.url"; empty otherwise.
QString ForumShortcut(const QString& pack_title, const QString& language_name,
                      const QString& launcher_dir);

} // namespace launcher
