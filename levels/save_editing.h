#pragma once

#include "state/settings_files.h"
#include "state/shared_state.h"

#include <QString>

#include <optional>

namespace levels {

// The save file of a Prince of Persia game, apart from the options window: which file belongs to
// the current game (the custom slot keeps one save per custom level file), how the fields show a
// record, and how the edited fields become one.

// Which game is the custom slot and the save file its game uses (IsCustomSlot, CustomSlotSavePath)
// are in state/settings_files.h: the launcher's own save copy needs the same rule.

// "my level" for "My Level.DAT": the name in lower case up to its first ".dat".
QString CustomSaveBase(const QString& custom_file_name);

// PackDir + "run\pxx_custom\" + base + ".sav".
QString CustomLevelSavePath(const QString& custom_file_name);

// Sets shared().SaveFilePath (and, for normal games, HallOfFamePath) for the current game. In the
// custom slot with no custom file chosen there is no save: SaveFilePath is cleared (false).
bool SetSaveFilePaths(const QString& custom_file_name);

// Whole seconds for the game's ticks (12 a second), halves to the even number.
int TicksToSeconds(quint16 ticks);

// The four edit fields as shown.
struct SaveFields
{
    QString minutes;
    QString seconds;
    QString level;
    QString energy;
};
SaveFields FieldsForRecord(const state::TSaveRecord& record);
SaveFields DefaultSaveFields(); // "60", "0", "1", "3"

// The record the fields describe; nullopt when a field is empty, holds anything but digits or does
// not fit the file's 16-bit value (seconds are stored as ticks, seconds x 12).
std::optional<state::TSaveRecord> RecordFromFields(const SaveFields& fields);

// Before a custom-slot run: the chosen level's own save becomes the game's prince.sav; a level
// without a save of its own starts from none. Sets SaveFilePath and reads the record. False when a
// copy or delete failed (the game would otherwise start from another level's save).
bool PrepareCustomSaveFile(const QString& custom_file_name);

} // namespace levels
