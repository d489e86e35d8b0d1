#pragma once
// The window a quit shows while it waits for the programs still being
// written to the synthesizer: a bar of how many of them are written, the one
// being sent, Cancel (the program stays open, the writes go on) and Exit Now
// (the program quits without waiting). It is shown, never run in a loop of
// its own: the writes go on in the program's event loop, and the quit goes
// on from the event that empties the line. Closing it is Cancel.

#include "base/WindowSlot.h"
#include "midi/TransferWindow.h"

#include <cstdint>
#include <cstddef>
#include <functional>
#include <string>

namespace vx {

class DUMP_Class;

class QuitWaitWindow final : public TransferWindow {
    Q_OBJECT
public:
    static constexpr int kWidth = 425;
    static constexpr int kHeight = 107;

    explicit QuitWaitWindow(QWidget* parent = nullptr);
};

class QuitWaitWindows {
public:
    struct Actions {
        std::function<void()> exitNow;   // Exit Now
        std::function<void()> cancelled; // Cancel, or the window closed
    };

    QuitWaitWindows(DUMP_Class& queue, Actions actions);
    ~QuitWaitWindows();
    QuitWaitWindows(const QuitWaitWindows&) = delete;
    QuitWaitWindows& operator=(const QuitWaitWindows&) = delete;

    // Shows the window, counting from what is in line now.
    void show();
    void close();
    // The open window, or null.
    QuitWaitWindow* window() const { return m_slot.window(); }

private:
    // The bar and the status line after a dump has left.
    void showSent(const std::string& status);

    DUMP_Class& m_queue;
    Actions m_actions;
    WindowSlot<QuitWaitWindow> m_slot;
    std::size_t m_total = 0; // programs in line when the wait began, and those added since
};

} // namespace vx
