#pragma once

#include <QString>
#include <QStringList>

// Notices for the user that logic posts while it goes on (a damaged file was set aside and the
// defaults are used). Logic never shows a message box: the guard around every slot shows what was
// posted when its handler ends (platform/ui/guard.h).
namespace platform::notices {

void Post(const QString& text);
// The notices posted since the last call, oldest first; the list is empty afterwards.
QStringList Take();

} // namespace platform::notices
