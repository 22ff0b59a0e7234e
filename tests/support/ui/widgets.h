#pragma once

#include <QStringList>

class QComboBox;

namespace testsupport {

// The texts of a list box's items, in their order, to compare a whole list in one assertion.
QStringList Items(const QComboBox* list);

} // namespace testsupport
