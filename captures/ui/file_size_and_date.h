#pragma once

#include <QString>

class QLabel;

namespace captures {

// Shows the size and date of the file listed as name in folder (a file of the folder, never a
// path); both labels are emptied when the name can be no file there.
void ShowFileSizeAndDate(QLabel* size, QLabel* date, const QString& folder, const QString& name);

} // namespace captures
