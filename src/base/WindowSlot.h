#pragma once
// One window that exists at most once: made on first use, discarded when the
// user closes it, made afresh by the next use. The slot answers "the window
// if open" (window()), "the window, created if needed" (get()) and "the
// window in front" (show(): made if needed, shown, raised and activated).
//
// The slot, not the window, keeps the window's open flag in the shared state
// (AppState::windows): set when the window is made, cleared when it closes or
// is destroyed. Refreshing code tests that flag, so a refresh never opens a
// window. Hooks run at the same two moments; the registry uses them to point
// the engine's views at the window and to take them back.
//
// The slot also owns the window's end: a closed window is discarded once its
// own close handling has returned, so no window deletes itself or keeps a
// "closed" mark of its own. Closing is seen in the window's own events,
// whatever way it closed (close box, a Close button, Escape, deletion):
// - an accepted close event closes it;
// - a dialog's done() (accept, reject, done) closes it, shown or not;
// - a hide that the program asked for (not one of the window system's, such
//   as minimising) closes it, unless the slot was told that the window hides
//   without closing (hidingKeepsOpen: the MIDI setup window's OK);
// - destruction closes it.

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <utility>
#include <vector>

namespace vx {

// Sets or clears one open flag of the shared state.
using OpenFlag = std::function<void(bool open)>;

// The flag kinds of WindowFlags: int flags hold 1 while open, 0 after.
OpenFlag openFlag(int& flag);
OpenFlag openFlag(bool& flag);

// Shows a window in front.
void showInFront(QWidget& window);

class WindowSlotBase : public QObject {
public:
    explicit WindowSlotBase(OpenFlag flag);
    ~WindowSlotBase() override;
    WindowSlotBase(const WindowSlotBase&) = delete;
    WindowSlotBase& operator=(const WindowSlotBase&) = delete;

    // True while a window is open.
    bool isOpen() const { return current() != nullptr; }
    // Adds what runs when a window opens (after the flag is set) and when it
    // closes (after the flag is cleared), in the order added.
    void onOpened(std::function<void(QWidget&)> hook) { m_opened.push_back(std::move(hook)); }
    void onClosed(std::function<void()> hook) { m_closedHooks.push_back(std::move(hook)); }
    // The window may be hidden and stays open: only a close ends it.
    void hidingKeepsOpen() { m_hidingKeepsOpen = true; }
    // Closes the open window, if any, and discards it at once.
    void discard();

protected:
    QWidget* current() const;
    // Takes a newly made window as the open one.
    void adopt(QWidget* window);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void markClosed();

    OpenFlag m_flag;
    std::vector<std::function<void(QWidget&)>> m_opened;
    std::vector<std::function<void()>> m_closedHooks;
    QPointer<QWidget> m_window;
    QMetaObject::Connection m_destroyed;
    QMetaObject::Connection m_finished;
    bool m_open = false;
    bool m_hidingKeepsOpen = false;
};

template <class W>
class WindowSlot final : public WindowSlotBase {
public:
    using Make = std::function<W*()>;

    // `make` returns a new window (without a parent, or with one that outlives
    // the slot); `flag` may be empty for a window without an open flag.
    explicit WindowSlot(Make make, OpenFlag flag = {}) : WindowSlotBase(std::move(flag)), m_make(std::move(make)) {}

    // The window if open, else null.
    W* window() const { return static_cast<W*>(current()); }
    // The window, created (not shown) if needed.
    W& get()
    {
        if (QWidget* w = current())
            return *static_cast<W*>(w);
        W* made = m_make();
        adopt(made);
        return *made;
    }
    // The window, created if needed, shown in front.
    W& show()
    {
        W& w = get();
        showInFront(w);
        return w;
    }

private:
    Make m_make;
};

} // namespace vx
