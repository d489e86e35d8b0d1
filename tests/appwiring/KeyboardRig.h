#pragma once
// The program over the simulated synthesizer, past its splash, for the tests
// of the computer-keyboard notes and the virtual piano: keys typed and mouse
// used as the user does, and the notes the synthesizer hears.

#include "support/WindowRig.h"

#include "editor/EditX.h"
#include "keyboard/KeyboardNotes.h"
#include "keyboard/VPiano.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QWindow>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace vx::keystest {

using Message = std::vector<std::uint8_t>;

struct KeyboardRig : sim::WindowRig {
    KeyboardRig()
    {
        if (!app->editor())
            return;
        app->editor()->Intro_Panel().HideMe();
        sim::processUntil([this] { return !editor().EdBufRequest.isActive(); });
        sim::processUntil([this] { return !outside.service.hasPendingInput(); });
        settle();
        synth().heardChannelMessages.clear();
    }

    // The notes, All Notes Off and every other channel message the
    // synthesizer heard since the last clear.
    std::vector<Message>& heard() { return synth().heardChannelMessages; }
    // Waits until the synthesizer has heard n channel messages (a safety net).
    bool hears(std::size_t n)
    {
        return sim::processUntil([&] { return heard().size() >= n; }, 3000) && heard().size() == n;
    }

    // Waits until the held-keys poll (the keyboard's repeating note timer) has
    // run n more times.
    bool pollsPass(int n)
    {
        struct PollCounter : QObject {
            int ticks = 0;
            bool eventFilter(QObject* watched, QEvent* event) override
            {
                if (event->type() == QEvent::Timer)
                    if (auto* t = qobject_cast<QTimer*>(watched);
                        t && !t->isSingleShot() && t->interval() == KeyboardNotes::kTimerNoteMs)
                        ++ticks;
                return false;
            }
        } counter;
        qApp->installEventFilter(&counter);
        const bool passed = sim::processUntil([&] { return counter.ticks >= n; });
        qApp->removeEventFilter(&counter);
        return passed;
    }

    // A key going down at `target` (the focused widget): what it leaves goes
    // on up to its window; and the key coming up again.
    static void keyDown(QWidget& target, Qt::Key key, const QString& text, bool repeat = false)
    {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, text, repeat);
        QApplication::sendEvent(&target, &event);
    }
    static void keyUp(QWidget& target, Qt::Key key, const QString& text, bool repeat = false)
    {
        QKeyEvent event(QEvent::KeyRelease, key, Qt::NoModifier, text, repeat);
        QApplication::sendEvent(&target, &event);
    }
    static void type(QWidget& target, Qt::Key key, const QString& text)
    {
        keyDown(target, key, text);
        keyUp(target, key, text);
        sim::drainEvents();
    }

    // A press, a drag (a move with the button down) or a release.
    static void mouse(QWidget& target, QEvent::Type type, QPoint at, Qt::MouseButton button = Qt::LeftButton)
    {
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
        QMouseEvent event(type, QPointF(at), target.mapToGlobal(QPointF(at)), type == QEvent::MouseMove ? Qt::NoButton : button,
                          held, Qt::NoModifier);
        QApplication::sendEvent(&target, &event);
    }
    // The mouse moving over the target with no button down.
    static void hover(QWidget& target, QPoint at)
    {
        QMouseEvent event(QEvent::MouseMove, QPointF(at), target.mapToGlobal(QPointF(at)), Qt::NoButton, Qt::NoButton,
                          Qt::NoModifier);
        QApplication::sendEvent(&target, &event);
    }
    static void click(QWidget& target, QPoint at)
    {
        mouse(target, QEvent::MouseButtonPress, at);
        mouse(target, QEvent::MouseButtonRelease, at);
    }

    // The virtual piano as Options > V-Piano shows it.
    VPiano* openPiano()
    {
        if (!choose("OptionsVPiano"))
            return nullptr;
        return openWindow<VPiano>();
    }
};

// The mouse as the window system hands it on: each event goes to the
// widget's window, which gives a press to the widget under the pointer and,
// while any button is held, everything after it to the widget that took the
// first press (so a release outside that widget still reaches it). Points
// are in `widget`'s pixels; the hand remembers which buttons are down.
class MouseHand {
public:
    explicit MouseHand(QWidget& widget) : m_widget(widget) {}
    void press(Qt::MouseButton button, QPoint at)
    {
        m_held |= button;
        send(QEvent::MouseButtonPress, button, at);
    }
    void release(Qt::MouseButton button, QPoint at)
    {
        m_held &= ~Qt::MouseButtons(button);
        send(QEvent::MouseButtonRelease, button, at);
    }
    void move(QPoint at) { send(QEvent::MouseMove, Qt::NoButton, at); }

private:
    void send(QEvent::Type type, Qt::MouseButton button, QPoint at)
    {
        QWidget& top = *m_widget.window();
        const QPointF inWindow = m_widget.mapTo(&top, QPointF(at));
        QMouseEvent event(type, inWindow, inWindow, m_widget.mapToGlobal(QPointF(at)), button, m_held, Qt::NoModifier);
        QApplication::sendEvent(top.windowHandle(), &event);
    }

    QWidget& m_widget;
    Qt::MouseButtons m_held;
};

inline Message msg(std::uint8_t a, std::uint8_t b, std::uint8_t c)
{
    return Message{a, b, c};
}

} // namespace vx::keystest
