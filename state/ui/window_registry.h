#pragma once

// The windows of start-up, declared here so that every ui/ library reaches them the same way.
namespace launcher {
class TfrmMain;
class TfrmDOSBoxHotkey;
class TfrmKara;
class TfrmProgress;
class TfrmOMFOption;
class TfrmVEZEOption;
class TfrmVEZEProcess;
class TfrmAmiga;
class TfrmTactics;
class TfrmWait;
} // namespace launcher

namespace levels {
class TfrmPrinceColor;
class TfrmStat;
class TfrmOptionsForLevelMirroring;
class TfrmCustomList;
class TfrmCopyFrom;
class TfrmRandomness;
class TfrmCerti;
} // namespace levels

namespace captures {
class TfrmBrowser;
class TfrmGag;
class TfrmOpenProject;
class TfrmAlbumColor;
} // namespace captures

namespace state {

// The program's windows, one slot each, in the order start-up creates them. A slot is empty
// until its window exists (and stays empty for a window not built yet); the windows live until
// the program ends. app::ProgramWindows, a local of main(), fills and owns them.
struct WindowRegistry
{
    launcher::TfrmMain* frmMain = nullptr;
    captures::TfrmBrowser* frmBrowser = nullptr;
    captures::TfrmGag* frmGag = nullptr;
    captures::TfrmOpenProject* frmOpenProject = nullptr;
    captures::TfrmAlbumColor* frmAlbumColor = nullptr;
    levels::TfrmPrinceColor* frmPrinceColor = nullptr;
    levels::TfrmStat* frmStat = nullptr;
    levels::TfrmOptionsForLevelMirroring* frmOptionsForLevelMirroring = nullptr;
    levels::TfrmCustomList* frmCustomList = nullptr;
    levels::TfrmCopyFrom* frmCopyFrom = nullptr;
    launcher::TfrmDOSBoxHotkey* frmDOSBoxHotkey = nullptr;
    launcher::TfrmKara* frmKara = nullptr;
    levels::TfrmRandomness* frmRandomness = nullptr;
    launcher::TfrmProgress* frmProgress = nullptr;
    levels::TfrmCerti* frmCerti = nullptr;
    launcher::TfrmOMFOption* frmOMFOption = nullptr;
    launcher::TfrmVEZEOption* frmVEZEOption = nullptr;
    launcher::TfrmVEZEProcess* frmVEZEProcess = nullptr;
    launcher::TfrmAmiga* frmAmiga = nullptr;
    launcher::TfrmTactics* frmTactics = nullptr;
    launcher::TfrmWait* frmWait = nullptr;
};

// The registry in use: the one its owner installed, else one whose slots are all empty.
const WindowRegistry& windows();

// For the owner only: installs registry for the owner's lifetime (nullptr when it goes).
void InstallWindowRegistry(const WindowRegistry* registry);

} // namespace state
