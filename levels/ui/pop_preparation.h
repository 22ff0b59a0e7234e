#pragma once

class QProgressBar;
class QWidget;

namespace levels {

// Play's Prince of Persia road for "PoP1" packs: the random tournament with its seed dialog
// (frmRandomness), the options window (frmPrinceColor), then the graphics sets, file swaps and the
// level tweak in the game's folder.

// The progress window Play shows while the random level set is generated.
struct GenerationProgress
{
    QWidget* window = nullptr;   // "Generating Levels...", shown while generating
    QProgressBar* bar = nullptr; // moved to the level being built (1..13)
};

// Before the configuration is written. Does nothing for packs whose title lacks "PoP1" (true).
// False when Play must end before the launcher hides: a dialog was cancelled, or generation, the
// level-set copy or the tweak failed (the failure is shown here).
bool PreparePrinceOfPersiaRun(const GenerationProgress& progress);

} // namespace levels
