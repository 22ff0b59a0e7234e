#include "platform/save_file.h"

namespace platform::fs {

bool CommitWhole(QSaveFile& file)
{
    if (!file.isOpen())
        return false;
    if (!file.flush() || file.error() != QFileDevice::NoError)
    {
        file.cancelWriting(); // the temporary file goes with the QSaveFile, the old file stays
        return false;
    }
    return file.commit();
}

} // namespace platform::fs
