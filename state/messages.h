#pragma once

#include <QString>
#include <QStringList>

namespace state {

// The entries of the message table by what they say (MessageList() has the texts); callers write
// Msg[kDosBoxNotInstalled]. Entries named as fragments are joined with names by their callers.
enum MessageEntry : int
{
    kAreYouSureToDelete = 1,
    kAreYouSureToOverwrite = 2,
    kProgramName = 3,
    kStartCheatModeQuestion = 4,
    kHallOfFameCannotBeUpdated = 5,
    kCheatModeControl = 6,
    kStopCheatModeQuestion = 7,
    kHallOfFameCanBeUpdated = 8,
    kCheatModePenalty = 9,
    kDeleteSaveFileQuestion = 10,
    kUpdateSaveFileQuestion = 11,
    kCertification = 12,
    kScreenshotBrowser = 13,
    kAll = 14,
    kAlbum = 15,
    kAlbumGenerator = 16,
    kGraphicsMayBeBroken = 17,
    kModGraphicsNotChosen = 18,
    kStartUpOptionFor = 19,
    kSaveFileFound = 20,
    kSaveFileNotFound = 21,
    kCommentaryNotOkCareerOk = 22,
    kCommentaryOkCareerNotOk = 23,
    kCommentaryOkCareerUnknown = 24,
    kEnterNewVideoName = 25,
    kEnterNewAlbumName = 26,
    kNoScreenshot = 27,
    kFileNameTooLong = 28,
    kRenamingFailed = 29,
    kAlbumDataNotFound = 30,
    kAlbumExportedTo = 31,
    kNoScreenshotForAlbum = 32,
    kGameNameMismatch = 33,
    kNotFound = 34,
    kIniNotFound = 35,
    kNoMacConversion = 36,
    kDosBoxNotInstalled = 37,
    kNotAllowedToTweak = 38,
    kFileNameInvalid = 39,
    kAlreadyExists = 40,
    kAlbumNotSaved = 41,
    kInvalidFileName = 42,
    kSaved = 43,
    kCreated = 44,
    kFileNameUnchanged = 45,
    kCopiedTo = 46,
    kRenamedTo = 47,
    kInvalidCustomLevelData = 48,
    kInvalidNumericValue = 49,
    kHasBeenCreated = 50,
    kCustom = 51,
};

// The message table: the user-interface texts all windows take their message boxes from.
// Entry k (1..51) of MessageList() is Msg[k]; entry 0 is empty.
const QStringList& MessageList();

// Copies the table into shared().Msg. Called on every activation of the main window, and once at
// start-up before any window is built, so every window finds its texts.
void LoadMessageTable();

} // namespace state
