#pragma once
// The deadlines of numbered messages sent to the synthesizer, in the order
// they left, run by one timer for them all, set for the nearest. When a
// deadline passes, so do those of every message sent before it: the
// synthesizer answers in order, so an earlier message still unanswered when
// a later one's time has come waited at least as long (the answer grace may
// have been shortened in between, and a timer fires late on a busy machine).

#include <QDeadlineTimer>
#include <QTimer>

#include <cstdint>
#include <deque>
#include <functional>

namespace vx {

class DeadlineLine {
public:
    // passed(n): the deadline of message n has passed, and with it those of
    // every message sent before it.
    explicit DeadlineLine(std::function<void(std::uint64_t)> passed);

    void add(std::uint64_t number, int ms);
    void clear();
    // The timer's action (a test may call it in its place): the first
    // deadline passes, whether its time has come or not, with every one up
    // to the last whose time has come.
    void passFirst();
    const QTimer& timer() const { return m_timer; }

private:
    struct Deadline {
        std::uint64_t number = 0;
        QDeadlineTimer due;
    };
    std::function<void(std::uint64_t)> m_passed;
    std::deque<Deadline> m_line;
    QTimer m_timer;
};

} // namespace vx
