#pragma once
// Event-loop helpers for tests that drive the simulated synthesizer: one
// application object per test program (a QApplication, so widget tests can
// share it; the offscreen platform is set by the test environment), and
// turning the loop until something has happened.

#include <QApplication>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>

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

// Waits for the next event (a message, a posted event, a timer), at most maxMs;
// it sleeps rather than spins, so many tests beside each other leave the
// processors to the program they test.
inline void waitForEvents(int maxMs = 20)
{
    QTimer wake;
    wake.setSingleShot(true);
    wake.start(maxMs);
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

// The deadlines below are safety nets, never a measured time: a condition that
// holds ends the wait at once, so a deadline only bounds a test that already
// fails. None is shorter than two minutes: a sanitized whole-bank receive on
// a machine loaded seven times over took more than one.
inline constexpr int kSafetyNetMs = 120000;

// Turns the event loop until the condition holds or the deadline passes.
// Answers the condition.
inline bool processUntil(const std::function<bool()>& condition, int deadlineMs = kSafetyNetMs)
{
    QDeadlineTimer deadline(std::max(deadlineMs, kSafetyNetMs));
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        waitForEvents();
    }
    return true;
}

// Turns the loop until nothing is waiting any more (posted events only; no timers).
inline void drainEvents()
{
    for (int i = 0; i < 8; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
}

// Turns the loop until nothing is on its way: busy() answers false once the
// posted events are handled. Answers whether it got there before the deadline.
inline bool processUntilIdle(const std::function<bool()>& busy, int deadlineMs = kSafetyNetMs)
{
    QDeadlineTimer deadline(std::max(deadlineMs, kSafetyNetMs));
    for (;;) {
        drainEvents();
        if (!busy())
            return true;
        if (deadline.hasExpired())
            return false;
        waitForEvents();
    }
}

} // namespace vx::sim
