#pragma once

#include "platform/fs.h"

#include <QString>

namespace platform::fs {

// Makes the folder back_to current again when it goes out of scope, on every exit path, a thrown
// run-time error included. Outside programs start in a folder of their own and the launcher goes
// back afterwards: { CurrentDirGuard back; SetCurrentDir(tool_dir); RunAndWait(...); }
class CurrentDirGuard
{
public:
    // back_to defaults to the folder current now.
    explicit CurrentDirGuard(QString back_to = CurrentDir()) : m_back_to(std::move(back_to)) {}
    ~CurrentDirGuard() { SetCurrentDir(m_back_to); }
    CurrentDirGuard(const CurrentDirGuard&) = delete;
    CurrentDirGuard& operator=(const CurrentDirGuard&) = delete;

private:
    QString m_back_to;
};

} // namespace platform::fs
