#pragma once
// The user's hands, for every widget test: mouse presses, releases, drags
// and clicks, keys and shortcuts, delivered as the window system delivers
// them (sent to the widget, with its global position), so the widget's own
// handlers run and nothing is called behind its back.

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QString>
#include <QWidget>

namespace vx::hands {

// One mouse event at a point of the widget. `button` is the button that
// changed (none for a move); `held` the buttons down after the event.
inline void mouse(QWidget& widget, QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons held,
                  Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QMouseEvent event(type, at, widget.mapToGlobal(at), button, held, modifiers);
    QApplication::sendEvent(&widget, &event);
}

inline void press(QWidget& widget, QPointF at, Qt::MouseButton button = Qt::LeftButton,
                  Qt::MouseButtons alsoHeld = Qt::NoButton)
{
    mouse(widget, QEvent::MouseButtonPress, at, button, alsoHeld | button);
}

inline void release(QWidget& widget, QPointF at, Qt::MouseButton button = Qt::LeftButton,
                    Qt::MouseButtons stillHeld = Qt::NoButton)
{
    mouse(widget, QEvent::MouseButtonRelease, at, button, stillHeld);
}

// The mouse moved to a point with the buttons held (a drag with the left
// button by default).
inline void moveTo(QWidget& widget, QPointF at, Qt::MouseButtons held = Qt::LeftButton)
{
    mouse(widget, QEvent::MouseMove, at, Qt::NoButton, held);
}

// A press and release of the button at a point of the widget.
inline void click(QWidget& widget, QPointF at, Qt::MouseButton button = Qt::LeftButton)
{
    press(widget, at, button);
    release(widget, at, button);
}

// A click in the middle of the widget.
inline void clickMiddle(QWidget& widget, Qt::MouseButton button = Qt::LeftButton)
{
    click(widget, QPointF(widget.width() / 2.0, widget.height() / 2.0), button);
}

// A double click as the window system delivers it: press, release, double
// click, release.
inline void doubleClick(QWidget& widget, QPointF at)
{
    click(widget, at);
    mouse(widget, QEvent::MouseButtonDblClick, at, Qt::LeftButton, Qt::LeftButton);
    release(widget, at);
}

// A key pressed and released in the widget, with the text it types.
inline void key(QWidget& widget, Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                const QString& text = QString())
{
    for (const auto type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent event(type, k, modifiers, text);
        QApplication::sendEvent(&widget, &event);
    }
}

// A key pressed in the window made active first: the application offers the
// press to the shortcuts first, as it does with the user's keys.
inline void shortcut(QWidget& window, Qt::Key k, Qt::KeyboardModifiers modifiers)
{
    QApplication::setActiveWindow(&window);
    key(window, k, modifiers);
}

} // namespace vx::hands
