#pragma once
// One window that exists at most once: made on first use, discarded when the
// user closes it, made afresh by the next use. The slot answers "the window
// if open" (window()) and "the window, created if needed" (get()).
//
// The slot, not the window, keeps the window's open flag in the shared state
// (AppState::windows): set when the window is made, cleared when it closes or
// is destroyed. Refreshing code tests that flag, so a refresh never opens a
// window. Hooks run at the same two moments; the registry uses them to point
// the engine's views at the window and to take them back.
//
// Closing is seen in the window's own events, whatever way it closed (close
// box, a Close button, Escape, QDialog::done, deletion):
// - a hide that the program asked for (not one of the window system's, such as
//   minimising) closes the window, unless the window says it is still open:
//   a window that can be hidden without closing (the MIDI setup window's OK)
//   gives a closed test, and only a hide or a close event after which the
//   test is true closes it;
// - a window whose closed test is true is not answered as open even before
//   its hide arrives (a dialog closed before it was ever shown hides nothing);
// - destruction closes it.

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <utility>

namespace vx {

// Sets or clears one open flag of the shared state.
using OpenFlag = std::function<void(bool open)>;

// The flag kinds of WindowFlags: int flags hold 1 while open, 0 after.
OpenFlag openFlag(int& flag);
OpenFlag openFlag(bool& flag);

class WindowSlotBase : public QObject {
public:
    explicit WindowSlotBase(OpenFlag flag);
    ~WindowSlotBase() override;
    WindowSlotBase(const WindowSlotBase&) = delete;
    WindowSlotBase& operator=(const WindowSlotBase&) = delete;

    // True while a window is open.
    bool isOpen() const { return current() != nullptr; }
    // What runs when a window opens (after the flag is set) and when it
    // closes (after the flag is cleared).
    void onOpened(std::function<void(QWidget&)> hook) { m_opened = std::move(hook); }
    void onClosed(std::function<void()> hook) { m_closedHook = std::move(hook); }
    // Closes the open window, if any, and discards it at once.
    void discard();

protected:
    QWidget* current() const;
    // Takes a newly made window as the open one.
    void adopt(QWidget* window);
    // The open window when there is one; a window that reports itself closed
    // is marked closed first.
    QWidget* settle();
    void setClosedTest(std::function<bool(const QWidget&)> test) { m_closedTest = std::move(test); }

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void markClosed();
    bool reportsClosed() const;

    OpenFlag m_flag;
    std::function<void(QWidget&)> m_opened;
    std::function<void()> m_closedHook;
    std::function<bool(const QWidget&)> m_closedTest;
    QPointer<QWidget> m_window;
    QMetaObject::Connection m_destroyed;
    bool m_open = false;
};

template <class W>
class WindowSlot final : public WindowSlotBase {
public:
    using Make = std::function<W*()>;

    // `make` returns a new window (without a parent, or with one that outlives
    // the slot); `flag` may be empty for a window without an open flag.
    explicit WindowSlot(Make make, OpenFlag flag = {}) : WindowSlotBase(std::move(flag)), m_make(std::move(make)) {}

    // Windows that stay open while hidden say when they are closed.
    void closedWhen(std::function<bool(const W&)> test)
    {
        setClosedTest([test = std::move(test)](const QWidget& w) { return test(static_cast<const W&>(w)); });
    }

    // The window if open, else null.
    W* window() const { return static_cast<W*>(current()); }
    // The window, created if needed.
    W& get()
    {
        if (QWidget* w = settle())
            return *static_cast<W*>(w);
        W* made = m_make();
        adopt(made);
        return *made;
    }

private:
    Make m_make;
};

} // namespace vx
