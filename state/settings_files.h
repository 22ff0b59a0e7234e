#pragma once

#include "platform/result.h"

#include <QString>

#include <vector>

namespace state {

// The settings, option, statistics and save files in the launcher folder, read into and written
// from shared(). Text files are one decimal value a line, CR LF; readers throw EInOutError.

// "launcher_p.dat": GameIndex and Settings (12 lines). ReadLauncherSettingsFile returns false when
// the file is missing, or was damaged and has been kept aside (KeepDamagedFileAside): the caller
// then uses the defaults and writes them.
bool ReadLauncherSettingsFile();
void WriteLauncherSettingsFile();
void SetDefaultSettings();
// Writes the settings just set to their defaults. A file that cannot be written (a full disk) is
// told as a notice and the launcher goes on with the defaults; false then.
bool WriteDefaultSettingsFile();

// Whether writing an option file's defaults first makes the folders on its path.
enum class OptionFolder
{
    MustExist,
    MadeWhenMissing,
};

// An option file of one value a line: a missing file gets defaults written first, then as many
// values as defaults are read from it. The values come back only when the whole file read well; a
// file that does not read well is kept aside (KeepDamagedFileAside) and the defaults are written
// and returned in its place. Defaults that cannot be written (a full disk) are told as a notice
// and returned all the same.
std::vector<int> ReadOptionFile(const QString& path, const std::vector<int>& defaults,
                                OptionFolder folder);

// Option files: a missing file gets its defaults written first, then it is read.
void LoadMirrorOptions();
void SaveMirrorOptions();
void LoadOmfOptions();
void SaveOmfOptions();
void LoadVezeOptions();
void SaveVezeOptions();
void LoadRandomOptions();
void SaveRandomOptions();

// "os.ini" item texts and "oe.ini" language name (stores shared().LanguageName).
QStringList ReadOperatingEnvironments();
QString LoadLanguageNameFile();

// Run statistics in PackDir + "launcher\stat\": a missing file gives 0 and is created with 0. A
// count outside 0..int's largest value, or a time outside 0..qint64's, raises EInOutError.
void LoadRunCount(int game_index);
void SaveRunCount(int game_index);
void LoadPlayTime(int game_index);
void SavePlayTime(int game_index);

// The custom slot is the pack's last game.
bool IsCustomSlot(int game_index);
QString CustomSlotSavePath(); // PackDir + "run\pxx_custom\prince.sav", the file the game uses

// The 8-byte save at shared().SaveFilePath. A file shorter than 8 bytes is no save.
void LoadSaveRecord();
void StoreSaveRecord();
// After a run of the custom slot, the game's save into the custom level's own save file; then
// LoadSaveRecord. A copy that fails comes back with its message (the file, where to and why).
platform::Result CopyCustomLevelSave();

} // namespace state
