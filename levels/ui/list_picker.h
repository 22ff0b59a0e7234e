#pragma once

#include "state/ui/activated_dialog.h"
#include "state/ui/kit_controls.h"

#include <QString>
#include <QStringList>

#include <functional>

class QPushButton;

namespace levels {

// The level tools' pickers ("Browse Custom Games", "Copy from ..."): a list of numbered names above
// a Select / Cancel row at a fixed size centred on the screen, filled afresh each time it is shown.
// Select, a double click or Enter on a row answers "SELECT" with the row in DialogIndex and its
// name in PickedName(); Cancel, Esc and the close box answer "CANCEL".
class TListPicker : public state::ActivatedDialog
{
    Q_OBJECT

public:
    struct Setup
    {
        const char* object_name;
        QString caption;
        const char* list_name;
        std::function<QStringList()> names; // read each time the picker is shown
        QString name_column;                // the title of the names' column
    };

    TListPicker(Setup setup, QWidget* parent);

    TKitListBox* list = nullptr; // columns "No" and the names: "n; name", n counting from 1
    QPushButton* btnSelect = nullptr;
    QPushButton* btnCancel = nullptr;

    // The row the next showing starts on: the row of this name, else the first row.
    void SetStartName(const QString& name) { m_start_name = name; }
    // The name of the row picked by the last "SELECT"; empty after any other answer.
    QString PickedName() const { return m_picked_name; }

    void FormActivate() override;
    void btnSelectClick();
    void btnCancelClick();

    void done(int result) override;

protected:
    void BuildControls() override;

private:
    Setup m_setup;
    // The names as listed when the picker was shown: the list the row numbers belong to.
    QStringList m_names;
    QString m_start_name;
    QString m_picked_name;
};

} // namespace levels
