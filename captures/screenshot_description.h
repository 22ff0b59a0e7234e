#pragma once

#include <QString>

namespace captures {

// The description file of a screenshot: capture folder + its base name + ".txt".
QString ScreenshotDescriptionPath(const QString& capture_folder, const QString& screenshot);

} // namespace captures
