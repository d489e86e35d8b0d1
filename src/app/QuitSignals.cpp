#include "app/QuitSignals.h"

#include <QSocketNotifier>

#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace vx {

namespace {

// The pipe end the handler writes to; -1 while no holder has the signals.
std::atomic<int> s_writeEnd{-1};
static_assert(std::atomic<int>::is_always_lock_free, "read inside a signal handler");

void onQuitSignal(int signal)
{
    const int savedErrno = errno;
    const int fd = s_writeEnd.load(std::memory_order_relaxed);
    if (fd >= 0) {
        const auto number = static_cast<unsigned char>(signal);
        // A full pipe already holds an unread signal: nothing is lost.
        [[maybe_unused]] const ssize_t written = ::write(fd, &number, 1);
    }
    errno = savedErrno;
}

} // namespace

QuitSignals::QuitSignals(std::function<void(int)> onSignal) : m_onSignal(std::move(onSignal))
{
    if (s_writeEnd.load() >= 0)
        return;
    int ends[2] = {-1, -1};
    if (::pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    m_readEnd = ends[0];
    m_writeEnd = ends[1];
    m_notifier = std::make_unique<QSocketNotifier>(m_readEnd, QSocketNotifier::Read);
    connect(m_notifier.get(), &QSocketNotifier::activated, this, [this] { readPipe(); });
    s_writeEnd.store(m_writeEnd);

    struct sigaction action {};
    action.sa_handler = onQuitSignal;
    sigemptyset(&action.sa_mask);
    // System calls the signal interrupts go on; the event loop sees the pipe.
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < kSignalCount; ++i) {
        struct sigaction current {};
        if (sigaction(kSignals[i], nullptr, &current) != 0 || current.sa_handler == SIG_IGN)
            continue;
        m_taken[i] = sigaction(kSignals[i], &action, &m_previous[i]) == 0;
    }
    m_installed = true;
}

QuitSignals::~QuitSignals()
{
    if (!m_installed)
        return;
    // The handlers go first, so no signal finds the pipe closed.
    for (std::size_t i = 0; i < kSignalCount; ++i) {
        if (m_taken[i])
            sigaction(kSignals[i], &m_previous[i], nullptr);
    }
    s_writeEnd.store(-1);
    m_notifier.reset();
    ::close(m_readEnd);
    ::close(m_writeEnd);
}

void QuitSignals::readPipe()
{
    // Every signal waiting is read; the call is made once, with the last.
    unsigned char numbers[16];
    int last = 0;
    for (ssize_t n; (n = ::read(m_readEnd, numbers, sizeof numbers)) > 0;)
        last = numbers[n - 1];
    if (last != 0 && m_onSignal)
        m_onSignal(last);
}

namespace {

// Holders of FileSizeSignal alive now, and the action found before the first.
int s_fileSizeHolders = 0;
struct sigaction s_fileSizeBefore {};

} // namespace

FileSizeSignal::FileSizeSignal()
{
    if (s_fileSizeHolders++ > 0)
        return;
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGXFSZ, &ignore, &s_fileSizeBefore);
}

FileSizeSignal::~FileSizeSignal()
{
    if (--s_fileSizeHolders == 0)
        sigaction(SIGXFSZ, &s_fileSizeBefore, nullptr);
}

} // namespace vx
