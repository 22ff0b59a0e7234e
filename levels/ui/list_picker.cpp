#include "levels/ui/list_picker.h"

#include "platform/ui/guard.h"
#include "state/shared_state.h"
#include "state/ui/dialog_frame.h"
#include "state/ui/widget_factory.h"

#include <QPushButton>

namespace levels {

TListPicker::TListPicker(Setup setup, QWidget* parent)
    : state::ActivatedDialog(parent), m_setup(std::move(setup))
{
    setObjectName(m_setup.object_name);
    setWindowTitle(m_setup.caption);
}

void TListPicker::BuildControls()
{
    list = state::MakeKitListBox(this, m_setup.list_name, {{"No", 40}, {m_setup.name_column, 480}});
    // Select or a double click on a row picks.
    list->OnDblClick = [this](QObject*) { platform::Guarded([this] { btnSelectClick(); }); };
    list->loaded();
    btnSelect = state::MakeButton(this, "btnSelect", "Select");
    btnCancel = state::MakeButton(this, "btnCancel", "Cancel");
    state::LayOutAboveButtons(this, list, {btnSelect, btnCancel});
    state::SetFixedCentred(this, 571, 645);

    connect(btnSelect, &QPushButton::clicked, this,
            platform::GuardedSlot(this, &TListPicker::btnSelectClick));
    connect(btnCancel, &QPushButton::clicked, this,
            platform::GuardedSlot(this, &TListPicker::btnCancelClick));
}

void TListPicker::FormActivate()
{
    list->Items()->SetQStringList(m_setup.rows());
    if (m_setup.rule == Rule::SelectionOnEveryClose)
        list->SetItemIndex(state::shared().DialogIndex);
    else if (list->Items()->Count() > 0)
        list->SetItemIndex(0);
}

void TListPicker::btnSelectClick()
{
    if (m_setup.rule == Rule::SelectOrCancel)
    {
        // Only a real row names a game; an empty list has nothing to select.
        const int row = list->ItemIndex();
        if (row < 0 || row >= list->Items()->Count())
            return;
        state::shared().DialogResult = "SELECT";
        state::shared().DialogIndex = row;
    }
    accept();
}

void TListPicker::btnCancelClick()
{
    reject();
}

void TListPicker::done(int result)
{
    if (m_setup.rule == Rule::SelectionOnEveryClose)
        state::shared().DialogIndex = list->ItemIndex();
    else if (result != Accepted)
        state::shared().DialogResult = "CANCEL";
    QDialog::done(result);
}

} // namespace levels
