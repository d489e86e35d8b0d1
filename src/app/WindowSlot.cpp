#include "app/WindowSlot.h"

#include <QEvent>

namespace vx {

OpenFlag openFlag(int& flag)
{
    return [&flag](bool open) { flag = open ? 1 : 0; };
}

OpenFlag openFlag(bool& flag)
{
    return [&flag](bool open) { flag = open; };
}

WindowSlotBase::WindowSlotBase(OpenFlag flag) : m_flag(std::move(flag)) {}

WindowSlotBase::~WindowSlotBase()
{
    discard();
}

bool WindowSlotBase::reportsClosed() const
{
    return m_window && m_closedTest && m_closedTest(*m_window);
}

QWidget* WindowSlotBase::current() const
{
    if (!m_open || !m_window || reportsClosed())
        return nullptr;
    return m_window.data();
}

QWidget* WindowSlotBase::settle()
{
    if (m_open && !current())
        markClosed();
    return current();
}

void WindowSlotBase::adopt(QWidget* window)
{
    if (!window)
        return;
    m_window = window;
    m_open = true;
    window->installEventFilter(this);
    m_destroyed = connect(window, &QObject::destroyed, this, [this] {
        m_window = nullptr;
        markClosed();
    });
    if (m_flag)
        m_flag(true);
    if (m_opened)
        m_opened(*window);
}

void WindowSlotBase::markClosed()
{
    if (!m_open)
        return;
    m_open = false;
    if (m_flag)
        m_flag(false);
    if (m_closedHook)
        m_closedHook();
    if (m_window) {
        disconnect(m_destroyed);
        m_window->removeEventFilter(this);
        // Discarded once its own close handling has returned.
        m_window->deleteLater();
        m_window = nullptr;
    }
}

void WindowSlotBase::discard()
{
    QWidget* window = m_window.data();
    markClosed();
    delete window;
}

bool WindowSlotBase::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_window.data() && event->type() == QEvent::Close && m_closedTest) {
        // A window that says itself whether it closed is asked once it has
        // handled the close (it may be hidden already, and no hide follows).
        const QPointer<QObject> window(watched);
        watched->event(event);
        if (window && reportsClosed())
            markClosed();
        return true;
    }
    if (watched == m_window.data() && event->type() == QEvent::Hide && !event->spontaneous()
        && (!m_closedTest || reportsClosed()))
        markClosed();
    return QObject::eventFilter(watched, event);
}

} // namespace vx
