#pragma once

#include <QString>
#include <QStringList>

namespace state {

// The message table: the user-interface texts all windows take their message boxes from.
// Entry k (1..51) of MessageList() is Msg[k]; entry 0 is empty.
const QStringList& MessageList();

// Copies the table into shared().Msg. Called on every activation of the main window, and once at
// start-up before any window is built, so every window finds its texts.
void LoadMessageTable();

} // namespace state
