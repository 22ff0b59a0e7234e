#pragma once

#include <QtGlobal>

class QProgressBar;
class QWidget;

namespace levels {

class TfrmPrinceColor;
class TfrmRandomness;

// Play's Prince of Persia road for "PoP1" packs: the random tournament with its seed dialog, the
// options window, then the graphics sets, file swaps and the level tweak in the game's folder.

struct PopRunWindows
{
    // nullptr: the program's window (frmRandomness, frmPrinceColor), else one made for the run.
    TfrmRandomness* randomness = nullptr;
    TfrmPrinceColor* prince_color = nullptr;
    QWidget* progress = nullptr;          // "Generating Levels...", shown while generating
    QProgressBar* progress_bar = nullptr; // moved to the level being built (1..13)
};

// Step 8 of Play. Does nothing for packs whose title lacks "PoP1" (true). False when Play must end
// before the launcher hides: a dialog was cancelled, or generation, the level-set copy or the
// tweak failed (the failure is shown here).
bool PreparePrinceOfPersiaRun(const PopRunWindows& windows);

// Step 22 of Play for "PoP1" packs, after the game ended: the run count and playing time of the
// game, and the custom level's save copied back into its slot.
void BookPrinceOfPersiaRun(qint64 played_seconds);

} // namespace levels
