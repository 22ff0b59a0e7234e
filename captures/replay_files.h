#pragma once

#include <QString>
#include <QStringList>

namespace captures {

// The replay lists of a game's replay folder (a pack folder ending in "\"), rows in upper case.
struct TReplayLists
{
    QStringList Automatic; // replays the game saves itself: names holding "LAST.REC" or "OMF"
    QStringList Custom;    // copies the user saved under names of their own
};

// The longest replay name (with its ".REC") the game still shows.
constexpr int kMaxReplayNameLength = 12;

// Whether an upper-cased replay name is one the game saves itself.
bool IsAutomaticReplay(const QString& upper_name);

// The files matching "*.rec" (ignoring case), sorted ignoring case, upper-cased (ASCII) and split
// into the two lists. An empty folder path or a missing folder gives empty lists.
TReplayLists ListReplays(const QString& folder);

// What the Copy button does with the name typed for an automatic replay.
enum class ReplayCopyStep
{
    Nothing,      // the old name again, no old name, or a name holding "OMF": nothing happens
    TooLong,      // longer than kMaxReplayNameLength: Msg[28]
    InvalidName,  // not a plain file name: Msg[39]
    SameFile,     // names the replay itself (differing only in case): Msg[29], nothing copied
    AskOverwrite, // another replay has that name: ask Msg[2] + " " + Target + "?" first
    Copy,         // copy to Target
};

struct ReplayCopyPlan
{
    ReplayCopyStep Step = ReplayCopyStep::Nothing;
    QString Target; // the answer, with ".REC" appended when its upper case lacks it
};

// Decides the copy of folder + old_name (a row of the Automatic list) to the typed answer.
ReplayCopyPlan PlanReplayCopy(const QString& folder, const QString& old_name,
                              const QString& answer);

// Copies the replay listed as old_name in folder over folder + target (an existing target is
// replaced, whole or not at all); false when the copy failed.
bool CopyReplay(const QString& folder, const QString& old_name, const QString& target);

} // namespace captures
