/*
 * Holds the fixed list of user-interface texts and copies it into the shared state. MessageList
 * builds the list once, as a function-local static. LoadMessageTable copies entries 1 through 51
 * into shared().Msg, so the MessageEntry constants index both the list and Msg.
 */
#include "state/messages.h"

#include "state/shared_state.h"

namespace state {

const QStringList& MessageList()
{
    // Entry 0 is empty so that entry k is Msg[k]. Several entries are fragments that callers join
    // with names (1, 2, 19, 31, 34, 40, 43, 44, 46, 47, 50).
    static const QStringList s_messages = {
        QString(),
        "Are you sure to delete",
        "Are you sure to overwrite",
        "Quorvid",
        "Are you REALLY sure to START Cheat Mode?",
        "Hall of Fame CANNOT be updated.",
        "Cheat Mode Control",
        "Are you REALLY sure to STOP Cheat Mode?",
        "Hall of Fame CAN be updated.",
        "As a penalty of starting cheat mode, your save file will be deleted.",
        "Are you sure to delete save file?",
        "Are you sure to update save file?",
        "Certification",
        "Screenshot Browser",
        "All",
        "Album",
        "Album Generator",
        "Some graphics may be broken. Automatically select now?",
        "You did not choose mod-specific dungeon/palace/character graphics. Automatically select "
        "now?",
        "Start-up Option for",
        "Save file (Prince.sav) found.",
        "Save file (Prince.sav) NOT found.",
        "Commentary Sound: NOT OK, Career Mode: OK",
        "Commentary Sound: OK, Career Mode: NOT OK",
        "Commentary Sound: OK, Career Mode: ???",
        "Enter new video name.",
        "Enter new album name.",
        "Currently no screenshot.",
        "Length of filename should be less than 12 characters.",
        "Renaming is fail.",
        "Album data not found. You must run ''Generate && View'' before exporting.",
        "This album has been exported to",
        "There is no screenshot for album generation.",
        "Game name is mismatch.",
        "not found.",
        "INI Not Found.",
        "Sorry. This mod does not support PC-to-Mac level conversion.",
        "DOSBox NOT installed.",
        "not allowed to tweaking.",
        "Filename is invalid.",
        "is already exist.",
        "Warning! Filename unchanged. Album NOT saved.",
        "Invalid filename.",
        "saved.",
        "created.",
        "Filename unchanged.",
        "has been copied to",
        "has been renamed to",
        "Invalid custom level data.",
        "Invalid Numeric Value.",
        "has been created.",
        "Custom",
    };
    // The list is static, so the returned reference stays valid for the rest of the program.
    return s_messages;
}

void LoadMessageTable()
{
    const QStringList& list = MessageList();
    SharedState& state = shared();
    // The bound 51 ties the copy to the list's last index: at() needs at least 52 entries, entry 0
    // is never copied, and entries past 51 would not reach Msg. Each call writes the same texts
    // again, so repeated activations leave Msg unchanged.
    for (int k = 1; k <= 51; ++k)
        state.Msg[k] = list.at(k);
}

} // namespace state
