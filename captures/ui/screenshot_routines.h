#pragma once

#include <QString>

class QLabel;
class QListWidget;

namespace captures {

// Loads the PNG file at path (a pack path) into image, replacing what it showed. A file that is
// gone or does not decode leaves image blank; false then.
bool LoadPngIntoImage(const QString& path, QLabel* image);

// Selects every row of list when mode is "SELECT"; any other mode ("UNSELECT") unselects them.
void SetAllListItemsSelected(const QString& mode, QListWidget* list);

} // namespace captures
