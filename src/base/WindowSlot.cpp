#include "base/WindowSlot.h"

#include <QCloseEvent>
#include <QDialog>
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

void showInFront(QWidget& window)
{
    window.show();
    window.raise();
    window.activateWindow();
}

WindowSlotBase::WindowSlotBase(OpenFlag flag) : m_flag(std::move(flag)) {}

WindowSlotBase::~WindowSlotBase()
{
    discard();
}

QWidget* WindowSlotBase::current() const
{
    return m_open ? m_window.data() : nullptr;
}

void WindowSlotBase::adopt(QWidget* window)
{
    if (!window)
        return;
    // The slot ends the window: one that deleted itself on close would go
    // before its close handling has returned.
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    m_window = window;
    m_open = true;
    window->installEventFilter(this);
    m_destroyed = connect(window, &QObject::destroyed, this, [this] {
        m_window = nullptr;
        markClosed();
    });
    // A dialog ended before it was ever shown hides nothing: its end is seen here.
    if (auto* dialog = qobject_cast<QDialog*>(window))
        m_finished = connect(dialog, &QDialog::finished, this, [this] { markClosed(); });
    if (m_flag)
        m_flag(true);
    for (const auto& hook : m_opened)
        hook(*window);
}

void WindowSlotBase::markClosed()
{
    if (!m_open)
        return;
    m_open = false;
    disconnect(m_finished);
    if (m_flag)
        m_flag(false);
    for (const auto& hook : m_closedHooks)
        hook();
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
    if (watched != m_window.data())
        return QObject::eventFilter(watched, event);
    if (event->type() == QEvent::Close) {
        // The window handles its close first: it may refuse it.
        const QPointer<QObject> window(watched);
        watched->event(event);
        if (window && event->isAccepted())
            markClosed();
        return true;
    }
    if (event->type() == QEvent::Hide && !event->spontaneous() && !m_hidingKeepsOpen)
        markClosed();
    return QObject::eventFilter(watched, event);
}

} // namespace vx
