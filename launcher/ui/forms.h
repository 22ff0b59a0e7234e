#pragma once

class QWidget;

namespace levels {
class TfrmPrinceColor;
class TfrmOptionsForLevelMirroring;
class TfrmCustomList;
class TfrmCopyFrom;
class TfrmRandomness;
} // namespace levels

namespace launcher {

class TfrmMain;
class TfrmBrowser;
class TfrmGag;
class TfrmOpenProject;
class TfrmAlbumColor;
class TfrmStat;
class TfrmDOSBoxHotkey;
class TfrmKara;
class TfrmProgress;
class TfrmCerti;
class TfrmOMFOption;
class TfrmVEZEOption;
class TfrmVEZEProcess;
class TfrmAmiga;
class TfrmTactics;
class TfrmWait;

// The program's windows, one pointer each, in the order main() creates them. A pointer is nullptr
// until its window exists; the windows live until the program ends.
struct Forms
{
    TfrmMain* frmMain = nullptr;
    TfrmBrowser* frmBrowser = nullptr;
    TfrmGag* frmGag = nullptr;
    TfrmOpenProject* frmOpenProject = nullptr;
    TfrmAlbumColor* frmAlbumColor = nullptr;
    levels::TfrmPrinceColor* frmPrinceColor = nullptr;
    TfrmStat* frmStat = nullptr;
    levels::TfrmOptionsForLevelMirroring* frmOptionsForLevelMirroring = nullptr;
    levels::TfrmCustomList* frmCustomList = nullptr;
    levels::TfrmCopyFrom* frmCopyFrom = nullptr;
    TfrmDOSBoxHotkey* frmDOSBoxHotkey = nullptr;
    TfrmKara* frmKara = nullptr;
    levels::TfrmRandomness* frmRandomness = nullptr;
    TfrmProgress* frmProgress = nullptr;
    TfrmCerti* frmCerti = nullptr;
    TfrmOMFOption* frmOMFOption = nullptr;
    TfrmVEZEOption* frmVEZEOption = nullptr;
    TfrmVEZEProcess* frmVEZEProcess = nullptr;
    TfrmAmiga* frmAmiga = nullptr;
    TfrmTactics* frmTactics = nullptr;
    TfrmWait* frmWait = nullptr;
};

Forms& forms();

} // namespace launcher
