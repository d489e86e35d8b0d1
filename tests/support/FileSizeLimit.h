#pragma once
// A full disk as the program sees it, without root: for the scope's
// lifetime this process may not write a file past `bytes` (RLIMIT_FSIZE),
// and SIGXFSZ is ignored, so a write past the limit fails with EFBIG (or
// writes the part below the limit) instead of ending the process. Holds for
// root too. Both are put back when the scope ends. A program built by the
// test ignores SIGXFSZ itself (app/QuitSignals.h); the parts tested without
// it need the signal ignored here.

#include <csignal>
#include <sys/prctl.h>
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

// In a forked child about to save: a write past `bytes` kills it at once
// (SIGXFSZ's own action), as a save cut short by a crash or a kill, and no
// core file is left, whatever the system does with them.
inline void dieWritingPast(rlim_t bytes)
{
    std::signal(SIGXFSZ, SIG_DFL);
    prctl(PR_SET_DUMPABLE, 0);
    const rlimit noCore{0, 0};
    setrlimit(RLIMIT_CORE, &noCore);
    rlimit small{};
    getrlimit(RLIMIT_FSIZE, &small);
    small.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &small);
}

} // namespace vx::fakes
