#pragma once
// Hands the mouse of one panel canvas to the parameter controls painted on it
// (QvzVirCont objects: not widgets, each with a rectangle in the panel).
//
//   press    the corner (x < 80, y < 25) opens the panel's menu, when the
//            panel has one, before anything else; otherwise the point is hit
//            tested (the panel's own hit first, e.g. the key-zone strip, then
//            the controls in the order given: the first whose rectangle holds
//            the point strictly). The control takes the press in its own
//            coordinates; only when it answers true do the drags and the
//            release of this press follow, to that same control, wherever the
//            pointer goes (coordinates may be negative or beyond it).
//   move     with no button held: the last pointer position, and enter/exit
//            of the control under it.
//   wheel    goes to the control under the last pointer position (not the
//            wheel event's), one MouseWheel call per whole step (WheelSteps).
//
// After every event that reached a control the control's rectangle is
// repainted on the canvas. The Qt handlers of the panel widget call the Qt
// forms; the Int64 forms are the same steps in panel pixels.

#include <QRect>

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "controls/WheelSteps.h"
#include "params/QvzVirCont.h"

class QEnterEvent;
class QMouseEvent;
class QWheelEvent;
class QWidget;

namespace vx {

class ParamMouseRouter {
public:
    // Corner that opens the panel's menu: x < 80 and y < 25.
    static constexpr std::int64_t kCornerWidth = 80;
    static constexpr std::int64_t kCornerHeight = 25;

    // The canvas gets mouse tracking (moves without a button). May be null
    // for routing without a widget; nothing is repainted then.
    explicit ParamMouseRouter(QWidget* canvas = nullptr);

    // The controls of the panel, in hit-test order (ascending parameter
    // number). The controls must outlive their use here.
    void setControls(std::vector<QvzVirCont*> controls);
    const std::vector<QvzVirCont*>& controls() const { return m_controls; }

    // The panel's menu, opened by a press in the corner (panel coordinates
    // of the press). Unset: the corner is an ordinary place.
    void setCornerMenu(std::function<void(std::int64_t x, std::int64_t y)> menu) { m_corner = std::move(menu); }
    // The panel's own hit, asked before the controls by presses and wheel
    // steps (not by moves): true when it took the point itself (the key-zone
    // strip opens the key picker), and no control gets the event.
    void setPanelHit(std::function<bool(std::int64_t x, std::int64_t y)> hit) { m_panelHit = std::move(hit); }
    // Called with a control's rectangle after an event reached it; the
    // default repaints that rectangle of the canvas.
    void setRepaint(std::function<void(const QRect&)> repaint) { m_repaint = std::move(repaint); }

    // Qt forms. Only the left button presses and drags. Each answers
    // whether the event reached a control (press: the control took it).
    bool mousePress(QMouseEvent& event);
    void mouseMove(QMouseEvent& event);
    void mouseRelease(QMouseEvent& event);
    // Accepts the event when a control was under the pointer, so the wheel
    // does not also scroll what holds the panel.
    bool wheel(QWheelEvent& event);
    void enter(QEnterEvent& event);
    void leave();

    // The steps, in panel pixels.
    bool MouseDown(std::int64_t x, std::int64_t y);
    void MouseDrag(std::int64_t x, std::int64_t y);
    void MouseUp(std::int64_t x, std::int64_t y);
    void MouseMove(std::int64_t x, std::int64_t y);
    // deltaY in the controls' sign: positive for scrolling down; one step.
    bool MouseWheel(std::int64_t deltaY);
    // The panel's hit, then the controls: the control under the point, or
    // null (also when the panel took the point).
    QvzVirCont* FindControl(std::int64_t x, std::int64_t y);
    // The controls alone, no side effects.
    QvzVirCont* controlAt(std::int64_t x, std::int64_t y) const;

    // The control that took the last press (kept after its release).
    QvzVirCont* CurControl() const { return m_current; }
    // True between a press a control took and its release.
    bool pressActive() const { return m_pressActive; }
    std::int64_t msX() const { return m_msX; }
    std::int64_t msY() const { return m_msY; }

private:
    void touched(const QvzVirCont* c);
    void hoverTo(QvzVirCont* c);

    QWidget* m_canvas;
    std::vector<QvzVirCont*> m_controls;
    std::function<void(std::int64_t, std::int64_t)> m_corner;
    std::function<bool(std::int64_t, std::int64_t)> m_panelHit;
    std::function<void(const QRect&)> m_repaint;
    QvzVirCont* m_current = nullptr;
    QvzVirCont* m_hovered = nullptr;
    QvzVirCont* m_wheelTarget = nullptr;
    bool m_pressActive = false;
    bool m_buttonHeld = false;
    bool m_panelTook = false; // the panel's own hit took the last hit test
    std::int64_t m_msX = 0;
    std::int64_t m_msY = 0;
    WheelSteps m_wheel;
};

} // namespace vx
