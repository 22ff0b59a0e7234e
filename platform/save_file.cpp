#include "platform/save_file.h"

#include "platform/fs.h"
#include "platform/last_error.h"

#include <cerrno>

namespace platform::fs {

bool CommitWhole(QSaveFile& file)
{
    ClearLastError();
    if (!file.isOpen())
        return Failed(file.errorString());
    errno = 0;
    if (!file.flush() || file.error() != QFileDevice::NoError)
    {
        // The reason is the write's that failed: its error number when the flush just made it, else
        // Qt's text of an earlier write's. The removal of the temporary file must not change it.
        const int error = errno;
        const QString reason = error != 0 ? ReasonText(error) : file.errorString();
        file.cancelWriting(); // the temporary file goes with the QSaveFile, the old file stays
        return Failed(reason);
    }
    if (!file.commit())
        return Failed(file.errorString());
    return true;
}

} // namespace platform::fs
