#pragma once

#include "state/ui/activated_dialog.h"
#include "state/ui/kit_controls.h"

#include <QString>
#include <QStringList>

#include <functional>

class QPushButton;

namespace levels {

// The level tools' pickers ("Browse Custom Games", "Copy from ..."): a list above a Select /
// Cancel row at a fixed size centred on the screen, filled afresh each time it is shown. Select
// or a double click on a row picks; what the picker answers through the dialog protocol is its
// rule.
class TListPicker : public state::ActivatedDialog
{
    Q_OBJECT

public:
    enum class Rule
    {
        // Starts on the row DialogIndex names and returns the selected row in DialogIndex however
        // it is closed; DialogResult stays as the caller preset it.
        SelectionOnEveryClose,
        // Starts on the first row. Select on a row answers "SELECT" with the row in DialogIndex;
        // every other way of closing answers "CANCEL".
        SelectOrCancel,
    };

    struct Setup
    {
        const char* object_name;
        QString caption;
        const char* list_name;
        Rule rule;
        std::function<QStringList()> rows; // "n; name", read each time the picker is shown
        QString name_column;               // the title of the names' column
    };

    TListPicker(Setup setup, QWidget* parent);

    TKitListBox* list = nullptr; // columns "No" and the names
    QPushButton* btnSelect = nullptr;
    QPushButton* btnCancel = nullptr;

    void FormActivate() override;
    void btnSelectClick();
    void btnCancelClick();

    void done(int result) override;

protected:
    void BuildControls() override;

private:
    Setup m_setup;
};

} // namespace levels
