#pragma once
// The user's hands, for every widget test: mouse presses, releases, drags
// and clicks, keys and shortcuts, delivered as the window system delivers
// them (sent to the widget, with its global position), so the widget's own
// handlers run and nothing is called behind its back.

#include <QApplication>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QString>
#include <QWidget>

#include <string>

#include "lists/DragCarrier.h"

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

// A drag of the program's own carrying the payload, as its lists start one.
inline void putPayload(QMimeData& mime, const DragPayload& payload)
{
    const std::string bytes = payload.encode();
    mime.setData(QString::fromLatin1(kProgramDragMime), QByteArray(bytes.data(), qsizetype(bytes.size())));
}

// What the target made of a drag: whether it took the drag as it entered,
// and whether it took the drop.
struct Dropped {
    bool entered = false;
    bool taken = false;
};

// A drag as the platform delivers it: it enters the target at the point,
// moves over it, and is dropped there.
inline Dropped dragAndDrop(QWidget& target, const QMimeData& mime, QPoint at,
                           Qt::DropActions actions = Qt::CopyAction)
{
    QDragEnterEvent enter(at, actions, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&target, &enter);
    QDragMoveEvent move(at, actions, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&target, &move);
    QDropEvent drop(QPointF(at), actions, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&target, &drop);
    return {enter.isAccepted(), drop.isAccepted()};
}

} // namespace vx::hands
