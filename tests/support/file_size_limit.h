#pragma once

#include <sys/resource.h>

namespace testsupport {

// While in scope, no file of this process may grow beyond `bytes`: a write that would fails with
// EFBIG, and SIGXFSZ, which would end the process, is ignored. The program sees what it sees on a
// full disk (a write that fails, possibly after a part of it), without root or a small filesystem.
// ctest runs every test in a process of its own; the limit and the signal's handling are restored
// on leaving the scope all the same.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit m_old{};
    void (*m_old_handler)(int) = nullptr;
};

} // namespace testsupport
