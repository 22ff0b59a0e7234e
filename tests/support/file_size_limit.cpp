/*
 * Applies a soft RLIMIT_FSIZE and ignores SIGXFSZ, saving the old limit and handler first so the
 * destructor can put both back.
 */
#include "tests/support/file_size_limit.h"

#include <csignal>
#include <stdexcept>

namespace testsupport {

FileSizeLimit::FileSizeLimit(rlim_t bytes)
{
    if (::getrlimit(RLIMIT_FSIZE, &m_old) != 0)
        throw std::runtime_error("getrlimit(RLIMIT_FSIZE) failed");
    m_old_handler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = m_old;
    // Only the soft limit changes; the hard limit stays as it was.
    limited.rlim_cur = bytes;
    if (::setrlimit(RLIMIT_FSIZE, &limited) != 0)
        throw std::runtime_error("setrlimit(RLIMIT_FSIZE) failed");
}

FileSizeLimit::~FileSizeLimit()
{
    ::setrlimit(RLIMIT_FSIZE, &m_old);
    std::signal(SIGXFSZ, m_old_handler);
}

} // namespace testsupport
