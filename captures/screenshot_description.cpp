/*
 * Checks that the screenshot name joins the capture folder as a listed child, then joins its base
 * name plus ".txt" the same way; either join can give nullopt.
 */
#include "captures/screenshot_description.h"

#include "captures/screenshot_name.h"
#include "platform/fs.h"

namespace captures {

std::optional<QString> ScreenshotDescriptionPath(const QString& capture_folder,
                                                 const QString& screenshot)
{
    if (!platform::fs::ListedChild(capture_folder, screenshot))
        return std::nullopt;
    return platform::fs::ListedChild(capture_folder, ScreenshotBaseName(screenshot) + ".txt");
}

} // namespace captures
