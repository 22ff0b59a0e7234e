#pragma once

#include "kit/controls/kit_list_box.h"
#include "kit/controls/kit_panel_fill.h"
#include "state/ui/activated_dialog.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace launcher {

// "DOSBox Hotkeys": DOSBox's default keys as a two-column table under the title bar "DOSBox Hotkey
// List", with notes under "Additional Information". Opened from the Setup page's "See all DOSBox
// Hotkeys". It opens with the focus drawn on the first key: the next key moves among the keys.
class TfrmDOSBoxHotkey : public state::ActivatedDialog
{
    Q_OBJECT

public:
    explicit TfrmDOSBoxHotkey(QWidget* parent = nullptr);

    QLabel* lblSource;
    TKitPanelFill* panHotkeys;
    TKitListBox* lstList; // columns "Hotkey" and "Description"
    TKitPanelFill* panInformation;
    QPlainTextEdit* Memo1;
    QPushButton* btnRun;

    // The rows as the list stores them: " HOTKEY; Description".
    static const QStringList& ListItems();
    static const QStringList& MemoLines();

    void FormActivate() override;

protected:
    void BuildControls() override;

private:
    void btnRunClick();
};

} // namespace launcher
