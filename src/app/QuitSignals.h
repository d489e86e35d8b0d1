#pragma once
// The polite ends a running program is asked for from outside: SIGTERM (a
// kill, a system shutdown), SIGHUP (the terminal or the login session gone)
// and SIGINT (Ctrl+C in the terminal that started it). Each reaches the
// event loop as a call of `onSignal`, so the program can quit as its Quit
// does, saving what the session changed.
//
// The handler does the one thing a signal handler may safely do: it writes
// the signal's number to a pipe (no Qt, no allocation). A QSocketNotifier on
// the pipe's other end reads it in the event loop and makes the call. A
// signal the program was started with ignored (nohup) stays ignored.
//
// One holder at a time: a second one made while the first lives takes no
// signal. The previous handlers are put back when the holder goes.
//
// FileSizeSignal, below, keeps a write past the file-size limit from ending
// the program.

#include <QObject>

#include <csignal>
#include <functional>
#include <memory>

class QSocketNotifier;

namespace vx {

class QuitSignals final : public QObject {
public:
    explicit QuitSignals(std::function<void(int signal)> onSignal);
    ~QuitSignals() override;
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;

    // True when this holder took the signals.
    bool isInstalled() const { return m_installed; }

    static constexpr int kSignals[] = {SIGTERM, SIGHUP, SIGINT};
    static constexpr std::size_t kSignalCount = std::size(kSignals);

private:
    void readPipe();

    std::function<void(int)> m_onSignal;
    int m_readEnd = -1;
    int m_writeEnd = -1;
    std::unique_ptr<QSocketNotifier> m_notifier;
    struct sigaction m_previous[kSignalCount] {};
    bool m_taken[kSignalCount] {};
    bool m_installed = false;
};

// A write past the system's limit on a file's size (`ulimit -f`) is sent
// SIGXFSZ, whose own action ends the process on the spot: the save never
// fails, the later saves of a quit never run and nothing is said. While a
// holder lives the signal is ignored, so such a write fails with EFBIG and
// the save fails as on a full disk: the old file kept, the user told why,
// the other saves made. The program holds one from its construction, before
// anything is saved. The action found before the first holder is put back
// when the last one goes.
class FileSizeSignal final {
public:
    FileSizeSignal();
    ~FileSizeSignal();
    FileSizeSignal(const FileSizeSignal&) = delete;
    FileSizeSignal& operator=(const FileSizeSignal&) = delete;
};

} // namespace vx
