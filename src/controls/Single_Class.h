#pragma once
// One program-parameter control (a knob, slider or LED button of the
// parameter model) on a window by itself, outside the group panels.
//
// It owns its own QvzVirCont, bound to a parameter, paints it, and hands it
// the mouse and the wheel in its own coordinates. After every gesture it
// copies the value the parameter table holds for that parameter back into
// its control (the sender puts every sent value there), so it always shows
// what the editor shows, and raises Changed: after each press, drag and
// release, and after a wheel step only when the control reports it handled.
// Before Set_Parameters there is no control: nothing paints or reacts.

#include <QWidget>

#include <cstdint>
#include <memory>

#include "controls/ParamControlPainter.h"
#include "controls/WheelSteps.h"
#include "params/QvzVirCont.h"

namespace vx {

class VX_Module;

class Single_Class : public QWidget {
    Q_OBJECT
public:
    // `model` holds the parameter table; the painter draws the control. Both
    // must outlive this control.
    Single_Class(VX_Module& model, const ParamControlPainter& painter, QWidget* parent = nullptr);
    ~Single_Class() override;

    // Makes a new wrapped control for parameter `index` (replacing any).
    void Set_Parameters(std::int64_t group, std::int64_t index, const std::string& caption, std::int64_t min,
                        std::int64_t max, std::int64_t offset, std::int64_t mID, std::int64_t sID);
    void Set_Controls(std::int64_t left, std::int64_t top, std::int64_t width, std::int64_t height,
                      std::int64_t kind, std::int64_t param, bool noCap);
    // Shows value (clamped) and, with send, sends it; raises nothing.
    void Par_SetValue(std::int64_t ignored, std::int64_t value, bool send);
    void reDraw(bool erase = false);

    QvzVirCont* XarV() { return m_control.get(); }
    // Off: the control is drawn without the slice of the model background
    // behind it, so a window with a background of its own shows through.
    void setPaintsBackground(bool on) { m_paintsBackground = on; }

    // The steps in canvas pixels; answers as the control does.
    bool MouseDown(std::int64_t x, std::int64_t y);
    void MouseDrag(std::int64_t x, std::int64_t y);
    void MouseUp(std::int64_t x, std::int64_t y);
    bool MouseWheel(std::int64_t deltaY);

signals:
    void Changed();

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void copyBack();

    VX_Module& m_model;
    const ParamControlPainter& m_painter;
    std::unique_ptr<QvzVirCont> m_control;
    WheelSteps m_wheel;
    bool m_pressActive = false;
    bool m_paintsBackground = true;
};

} // namespace vx
