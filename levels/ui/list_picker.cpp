#include "levels/ui/list_picker.h"

#include "state/ui/dialog_frame.h"

#include <QDialog>
#include <QListWidget>
#include <QPushButton>

namespace levels {

ListPicker BuildListPicker(QDialog* dialog, const char* list_name,
                           const std::function<void()>& on_select)
{
    ListPicker picker;
    picker.list = new QListWidget(dialog);
    picker.list->setObjectName(list_name);
    picker.select = new QPushButton("Select", dialog);
    picker.select->setObjectName("btnSelect");
    picker.cancel = new QPushButton("Cancel", dialog);
    picker.cancel->setObjectName("btnCancel");
    state::LayOutAboveButtons(dialog, picker.list, {picker.select, picker.cancel});

    state::DisableAutoDefault(dialog);
    state::SetFixedCentred(dialog, 571, 645);

    QObject::connect(picker.select, &QPushButton::clicked, dialog, on_select);
    QObject::connect(picker.list, &QListWidget::itemDoubleClicked, dialog, on_select);
    return picker;
}

} // namespace levels
