#pragma once

#include <QString>

#include <optional>

namespace captures {

// The description file of a screenshot: its base name + ".txt" in the capture folder, joined as
// listed (platform::fs::ListedChild). nullopt when the screenshot's name cannot be a file there.
std::optional<QString> ScreenshotDescriptionPath(const QString& capture_folder,
                                                 const QString& screenshot);

} // namespace captures
