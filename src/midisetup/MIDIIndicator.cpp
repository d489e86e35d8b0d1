#include "midisetup/MIDIIndicator.h"

#include <QPainter>

namespace vx {

MidiLamp::MidiLamp(QColor lit, const QString& helpText, QWidget* parent)
    : QWidget(parent), m_litColor(lit)
{
    setToolTip(helpText);
    setAttribute(Qt::WA_TranslucentBackground);
    setFixedSize(7, 7);
}

void MidiLamp::setLit(bool lit)
{
    if (m_lit == lit)
        return;
    m_lit = lit;
    ++m_repaints;
    update();
}

void MidiLamp::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(m_lit ? m_litColor : QColor(MIDIIndicator::kDark));
    p.drawEllipse(QRectF(0, 0, 7, 7));
}

MIDIIndicator::MIDIIndicator(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setFixedSize(kWidth, kHeight);
    C_IN = new MidiLamp(QColor(kLitIn), QStringLiteral("MIDI In"), this);
    C_IN->move(0, 2);
    C_KBD = new MidiLamp(QColor(kLitIn), QStringLiteral("MIDI IN Controller"), this);
    C_KBD->move(12, 2);
    C_OUT = new MidiLamp(QColor(kLitOut), QStringLiteral("MIDI Out"), this);
    C_OUT->move(24, 2);

    const std::pair<QTimer*, MidiLamp*> lamps[] = {{&Timer_IN, C_IN}, {&Timer_KBD, C_KBD}, {&Timer_OUT, C_OUT}};
    for (const auto& [timer, lamp] : lamps) {
        timer->setSingleShot(true);
        timer->setInterval(kLampMs);
        connect(timer, &QTimer::timeout, lamp, [lamp] { lamp->setLit(false); });
    }
}

// Starting the timer again restarts the 500 ms, so the lamp stays lit until
// half a second after the last message.
void MIDIIndicator::trigger(MidiLamp& lamp, QTimer& timer)
{
    lamp.setLit(true);
    timer.start();
}

} // namespace vx
