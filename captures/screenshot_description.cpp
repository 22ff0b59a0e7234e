#include "captures/screenshot_description.h"

#include "captures/screenshot_name.h"

namespace captures {

QString ScreenshotDescriptionPath(const QString& capture_folder, const QString& screenshot)
{
    return capture_folder + ScreenshotBaseName(screenshot) + ".txt";
}

} // namespace captures
