#include "tests/support/ui/widgets.h"

#include <QComboBox>

namespace testsupport {

QStringList Items(const QComboBox* list)
{
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items << list->itemText(i);
    return items;
}

} // namespace testsupport
