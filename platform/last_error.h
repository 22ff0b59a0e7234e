#pragma once

#include "platform/fs.h"

#include <QString>

// The record behind platform::fs::LastError() (fs.h), for the file helpers of platform/ that set
// it. A change clears it when it starts (ClearLastError) and records the system's reason where it
// fails.
namespace platform::fs {

// The change failed for error (errno, 0 when there is no system reason); always false, so that a
// helper can end with `return Failed(errno);`. Read errno before any other call can change it.
bool Failed(int error);
// The same with the reason as Qt tells it, where the error number is gone.
bool Failed(const QString& reason);

} // namespace platform::fs
