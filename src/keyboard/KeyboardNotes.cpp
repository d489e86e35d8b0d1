#include "keyboard/KeyboardNotes.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QWidget>

#include "midi/EngineViews.h"
#include "midi/VX_MIDI_Module.h"
#include "state/WindowFlags.h"

namespace vx {

KeyboardNotes::KeyboardNotes(KeyboardNotesServices services)
    : m_services(std::move(services)), m_module(*m_services.synth, *m_services.keys, *this)
{
    TimerNote.setInterval(kTimerNoteMs);
    connect(&TimerNote, &QTimer::timeout, this, [this] { TimerNote_Action(); });
    if (QCoreApplication* app = QCoreApplication::instance())
        app->installEventFilter(this);
}

KeyboardNotes::~KeyboardNotes()
{
    if (QCoreApplication* app = QCoreApplication::instance())
        app->removeEventFilter(this);
}

void KeyboardNotes::playKey(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    m_module.PlayNoteON(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

void KeyboardNotes::TimerNote_Action()
{
    m_module.releaseKeysUp([this](std::int64_t keyCode) { return isDown(keyCode); });
}

bool KeyboardNotes::isDown(std::int64_t keyCode) const
{
    const std::int64_t s = Key_Piano_Module::getKeyNumb(keyCode);
    return s != Key_Piano_Module::kNoKey && m_down[static_cast<std::size_t>(s)];
}

bool KeyboardNotes::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
        keyEvent(*static_cast<QKeyEvent*>(event), true);
        break;
    case QEvent::KeyRelease:
        keyEvent(*static_cast<QKeyEvent*>(event), false);
        break;
    case QEvent::ApplicationStateChange:
        if (static_cast<QApplicationStateChangeEvent*>(event)->applicationState() != Qt::ApplicationActive)
            m_down.fill(false);
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void KeyboardNotes::keyEvent(const QKeyEvent& event, bool down)
{
    // A held key repeats as release-press pairs marked as repeats.
    if (event.isAutoRepeat())
        return;
    const std::int64_t s = Key_Piano_Module::getKeyNumb(event.key());
    if (s != Key_Piano_Module::kNoKey)
        m_down[static_cast<std::size_t>(s)] = down;
}

void KeyboardNotes::Send_CC(std::int64_t status, std::int64_t d1, std::int64_t d2)
{
    if (m_services.midi)
        m_services.midi->Send_CC(status, d1, d2);
}

void KeyboardNotes::showNoteOn(std::int64_t note)
{
    if (m_services.windows && m_services.windows->VPiano_Win && m_services.views && m_services.views->piano)
        m_services.views->piano->playedNoteON(note);
}

void KeyboardNotes::showNoteOff(std::int64_t note)
{
    if (m_services.windows && m_services.windows->VPiano_Win && m_services.views && m_services.views->piano)
        m_services.views->piano->playedNoteOFF(note);
}

void KeyboardNotes::showFeedback(const std::string& text)
{
    if (m_services.feedback)
        m_services.feedback(QString::fromStdString(text));
}

void KeyboardNotes::keysHeld(bool any)
{
    if (!any)
        TimerNote.stop();
    else if (!TimerNote.isActive())
        TimerNote.start();
}

bool WindowKeyAction(const QKeyEvent& key, QWidget& window)
{
    const bool close = key.key() == Qt::Key_Escape
                       || (key.key() == Qt::Key_W && (key.modifiers() & Qt::ControlModifier) != 0);
    if (close)
        window.close();
    return close;
}

} // namespace vx
