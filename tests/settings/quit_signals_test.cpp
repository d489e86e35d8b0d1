// The polite-end signals reach the event loop as one call, leave a signal
// the program was started with ignored alone, and are given back when their
// holder goes. (The test program's global environment holds the
// QCoreApplication the socket notifier needs.)

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <csignal>
#include <functional>
#include <vector>

#include "app/QuitSignals.h"

namespace vx {
namespace {

using Handler = void (*)(int);

Handler handlerOf(int signal)
{
    struct sigaction now {};
    sigaction(signal, nullptr, &now);
    return now.sa_handler;
}

void turnLoopUntil(const std::function<bool()>& done)
{
    QDeadlineTimer deadline(5000);
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

TEST(QuitSignals, EachSignalReachesTheLoopAsOneCall)
{
    for (const int signal : QuitSignals::kSignals) {
        SCOPED_TRACE(signal);
        // As a program started from a desktop or a terminal finds it (a test
        // run in the background may be started with SIGINT ignored).
        const Handler started = std::signal(signal, SIG_DFL);
        std::vector<int> calls;
        {
            QuitSignals held([&](int s) { calls.push_back(s); });
            ASSERT_TRUE(held.isInstalled());
            // Nothing runs inside the handler: the call waits for the loop.
            std::raise(signal);
            std::raise(signal);
            EXPECT_TRUE(calls.empty());
            turnLoopUntil([&] { return !calls.empty(); });
            QCoreApplication::processEvents();
        }
        EXPECT_EQ(calls, std::vector<int>{signal});
        EXPECT_EQ(handlerOf(signal), SIG_DFL);
        std::signal(signal, started);
    }
}

TEST(QuitSignals, ASignalIgnoredAtStartStaysIgnored)
{
    const Handler before = std::signal(SIGHUP, SIG_IGN);
    const Handler terminate = std::signal(SIGTERM, SIG_DFL);
    {
        QuitSignals held([](int) {});
        EXPECT_EQ(handlerOf(SIGHUP), SIG_IGN) << "started under nohup";
        EXPECT_NE(handlerOf(SIGTERM), SIG_DFL);
    }
    EXPECT_EQ(handlerOf(SIGHUP), SIG_IGN);
    EXPECT_EQ(handlerOf(SIGTERM), SIG_DFL);
    std::signal(SIGHUP, before);
    std::signal(SIGTERM, terminate);
}

TEST(QuitSignals, OneHolderAtATime)
{
    int firstCalls = 0;
    int secondCalls = 0;
    QuitSignals first([&](int) { ++firstCalls; });
    {
        QuitSignals second([&](int) { ++secondCalls; });
        EXPECT_FALSE(second.isInstalled());
    }
    // The second's going gave nothing back: the first still holds them.
    ASSERT_NE(handlerOf(SIGTERM), SIG_DFL);
    std::raise(SIGTERM);
    turnLoopUntil([&] { return firstCalls > 0; });
    EXPECT_EQ(firstCalls, 1);
    EXPECT_EQ(secondCalls, 0);
}

} // namespace
} // namespace vx
