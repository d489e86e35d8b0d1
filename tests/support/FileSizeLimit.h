#pragma once
// A full disk as the program sees it, without root: for the scope's
// lifetime this process may not write a file past `bytes` (RLIMIT_FSIZE),
// and SIGXFSZ is ignored, so a write past the limit fails with EFBIG (or
// writes the part below the limit) instead of ending the process. Holds for
// root too. Both are put back when the scope ends.

#include <csignal>
#include <sys/resource.h>

namespace vx::fakes {

class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_old);
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit lower = m_old;
        lower.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &lower);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit m_old{};
    void (*m_oldHandler)(int) = nullptr;
};

} // namespace vx::fakes
