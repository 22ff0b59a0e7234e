#include "levels/ui/list_picker.h"

#include "levels/custom_levels.h"
#include "platform/ui/guard.h"
#include "state/shared_state.h"
#include "state/ui/dialog_frame.h"
#include "state/ui/enter_key.h"
#include "state/ui/keyboard_focus.h"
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
    // Select, a double click or Enter on a row picks it.
    list->OnDblClick = [this](QObject*) { platform::Guarded([this] { btnSelectClick(); }); };
    list->OnKeyDown = [this](QObject*, int& key, Qt::KeyboardModifiers) {
        if (!state::IsEnterKey(key))
            return;
        key = 0;
        platform::Guarded([this] { btnSelectClick(); });
    };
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
    m_picked_name.clear();
    m_names = m_setup.names();
    list->Items()->SetQStringList(NumberedItems(m_names));
    const int start = static_cast<int>(m_names.indexOf(m_start_name));
    if (start >= 0)
        list->SetItemIndex(start);
    else if (!m_names.isEmpty())
        list->SetItemIndex(0);
    // On the list, also when the user left the picker from Select the last time: the next key
    // moves among the rows and picks nothing.
    state::GiveKeyboardFocus(list);
}

void TListPicker::btnSelectClick()
{
    // Only a real row names something; an empty list has nothing to select.
    const int row = list->ItemIndex();
    if (row < 0 || row >= m_names.size())
        return;
    state::shared().DialogResult = "SELECT";
    state::shared().DialogIndex = row;
    m_picked_name = m_names[row];
    accept();
}

void TListPicker::btnCancelClick()
{
    reject();
}

void TListPicker::done(int result)
{
    if (result != Accepted)
    {
        state::shared().DialogResult = "CANCEL";
        m_picked_name.clear();
    }
    QDialog::done(result);
}

} // namespace levels
