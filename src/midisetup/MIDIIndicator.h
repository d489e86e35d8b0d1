#pragma once
// The three MIDI activity lamps of the editor window, in one row from the
// left: MIDI in (messages from the synthesizer), controller in (the keyboard
// port) and MIDI out. A lamp lights at the first message and goes dark
// 500 ms after the last one; a trigger while it is lit only restarts its
// timer and paints nothing, so callers may trigger once per message, also
// during a dump of hundreds of messages.
//
// The container is transparent, 44 x 10; the editor places it at 8, 4.

#include "midi/EngineViews.h"

#include <QColor>
#include <QTimer>
#include <QWidget>

namespace vx {

// One lamp: a 7 x 7 oval, lit or dark, over whatever lies behind it.
class MidiLamp : public QWidget {
    Q_OBJECT
public:
    MidiLamp(QColor lit, const QString& helpText, QWidget* parent);

    bool isLit() const { return m_lit; }
    void setLit(bool lit);
    // Repaints asked for since creation (a lit lamp triggered again asks none).
    int repaintRequests() const { return m_repaints; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_litColor;
    bool m_lit = false;
    int m_repaints = 0;
};

class MIDIIndicator : public QWidget, public ActivityLamps {
    Q_OBJECT
public:
    static constexpr int kWidth = 44;
    static constexpr int kHeight = 10;
    static constexpr int kLampMs = 500;
    static constexpr QRgb kDark = 0x46350F;
    static constexpr QRgb kLitIn = 0xD9AD48;
    static constexpr QRgb kLitOut = 0xBADC45;

    explicit MIDIIndicator(QWidget* parent = nullptr);

    // ActivityLamps
    void Trigger_IN() override { trigger(*C_IN, Timer_IN); }
    void Trigger_OUT() override { trigger(*C_OUT, Timer_OUT); }
    void Trigger_KBD() override { trigger(*C_KBD, Timer_KBD); }

    bool M_IN() const { return C_IN->isLit(); }
    bool M_OUT() const { return C_OUT->isLit(); }
    bool M_KBD() const { return C_KBD->isLit(); }

    MidiLamp* C_IN = nullptr;
    MidiLamp* C_KBD = nullptr;
    MidiLamp* C_OUT = nullptr;
    QTimer Timer_IN;
    QTimer Timer_OUT;
    QTimer Timer_KBD;

private:
    void trigger(MidiLamp& lamp, QTimer& timer);
};

} // namespace vx
