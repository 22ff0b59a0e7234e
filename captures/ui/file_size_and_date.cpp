/*
 * Both labels come from the same listed-child join, so they describe one file or are both cleared.
 */
#include "captures/ui/file_size_and_date.h"

#include "platform/fs.h"
#include "state/formatting.h"

#include <QLabel>

namespace captures {

void ShowFileSizeAndDate(QLabel* size, QLabel* date, const QString& folder, const QString& name)
{
    const std::optional<QString> path = platform::fs::ListedChild(folder, name);
    size->setText(path ? state::FileSizeText(*path, 1) : QString());
    date->setText(path ? state::FileDateText(*path) : QString());
}

} // namespace captures
