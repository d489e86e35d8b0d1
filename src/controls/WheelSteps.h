#pragma once
// Turns Qt wheel events into the whole wheel steps the controls count.
//
// The controls take a vertical delta that is positive for scrolling down;
// Qt's angleDelta().y() is positive for scrolling up, so the sign is turned.
// A notched wheel sends 120 eighths of a degree a notch; a high-resolution
// wheel or a touchpad sends smaller amounts, which add up here until they
// make a whole notch. A change of direction drops what was left over, so a
// reversal answers at once.

#include <QWheelEvent>

#include <cstdint>

namespace vx {

class WheelSteps {
public:
    static constexpr int kNotch = 120;

    // Whole steps in the controls' sign (positive = down) for a vertical
    // amount in Qt's sign; the rest is kept for the next event.
    int add(int qtDeltaY)
    {
        const int delta = -qtDeltaY;
        if ((delta > 0 && m_rest < 0) || (delta < 0 && m_rest > 0))
            m_rest = 0;
        m_rest += delta;
        const int steps = m_rest / kNotch;
        m_rest -= steps * kNotch;
        return steps;
    }
    int add(const QWheelEvent& event) { return add(event.angleDelta().y()); }
    // Forgets a part step (the pointer went to another control).
    void reset() { m_rest = 0; }
    int rest() const { return m_rest; }

private:
    int m_rest = 0;
};

} // namespace vx
