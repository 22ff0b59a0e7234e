#pragma once

class QWidget;

namespace launcher {

class TfrmVEZEProcess;
class TfrmWait;

// The VEZE steps of Play with their forms. Both forms may be null: a private one is made then.

// Copies the chosen team, graphics and sound sets into the game folder (after the VEZE dialog
// answered "OK"), under the hourglass cursor and, unless a Light Edition, the progress form.
// Remembers the folder pair for CopyBackTeamSet.
void CopyVezeCustomSets(QWidget* main_window, TfrmVEZEProcess* progress);

// After the game: copies the game folder back into the team set's program folder under the wait
// form.
void CopyBackTeamSet(TfrmWait* wait);

} // namespace launcher
