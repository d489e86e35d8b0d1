#pragma once
// Event-loop helpers for tests that drive the simulated synthesizer: one
// application object per test program (a QApplication, so widget tests can
// share it; the offscreen platform is set by the test environment), and
// turning the loop until something has happened.

#include <QApplication>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>

#include <algorithm>
#include <functional>

namespace vx::sim {

inline void ensureApp()
{
    if (QCoreApplication::instance())
        return;
    static int argc = 1;
    static char name[] = "vx-tests";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);
}

// A first member of a fixture whose other members are widgets.
struct AppFirst {
    AppFirst() { ensureApp(); }
};

// Turns the event loop until the condition holds or the deadline passes
// (a safety net, not a measured time). Answers the condition.
inline bool processUntil(const std::function<bool()>& condition, int deadlineMs = 5000)
{
    QDeadlineTimer deadline(deadlineMs);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

// Turns the loop for the given time, so timers due meanwhile fire.
inline void processFor(int ms)
{
    QDeadlineTimer deadline(ms);
    while (!deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents,
                                        static_cast<int>(std::max<qint64>(1, deadline.remainingTime())));
}

// Turns the loop until nothing is waiting any more (posted events only; no timers).
inline void drainEvents()
{
    for (int i = 0; i < 8; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
}

} // namespace vx::sim
