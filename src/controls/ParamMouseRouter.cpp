#include "controls/ParamMouseRouter.h"

#include <QEnterEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QWidget>

#include <cmath>

#include "controls/ParamControlPainter.h"

namespace vx {

namespace {

// Event positions in whole panel pixels (truncated, as the controls count).
std::int64_t whole(qreal v)
{
    return static_cast<std::int64_t>(std::floor(v));
}

} // namespace

ParamMouseRouter::ParamMouseRouter(QWidget* canvas)
    : m_canvas(canvas)
{
    if (m_canvas != nullptr)
        m_canvas->setMouseTracking(true);
}

void ParamMouseRouter::setControls(std::vector<QvzVirCont*> controls)
{
    m_controls = std::move(controls);
    m_current = nullptr;
    m_hovered = nullptr;
    m_wheelTarget = nullptr;
    m_pressActive = false;
}

QvzVirCont* ParamMouseRouter::controlAt(std::int64_t x, std::int64_t y) const
{
    // Strictly inside: the border lines belong to no control. A hidden
    // control still covers its rectangle and refuses presses itself.
    for (QvzVirCont* c : m_controls) {
        if (c != nullptr && c->Left < x && x < c->Left + c->Width && c->Top < y && y < c->Top + c->Height)
            return c;
    }
    return nullptr;
}

QvzVirCont* ParamMouseRouter::FindControl(std::int64_t x, std::int64_t y)
{
    m_panelTook = m_panelHit && m_panelHit(x, y);
    if (m_panelTook)
        return nullptr;
    return controlAt(x, y);
}

void ParamMouseRouter::touched(const QvzVirCont* c)
{
    if (c == nullptr)
        return;
    const QRect rect = ParamControlPainter::controlRect(*c);
    if (m_repaint)
        m_repaint(rect);
    else if (m_canvas != nullptr)
        m_canvas->update(rect);
}

bool ParamMouseRouter::MouseDown(std::int64_t x, std::int64_t y)
{
    m_pressActive = false;
    if (m_corner && x < kCornerWidth && y < kCornerHeight) {
        m_corner(x, y);
        return false;
    }
    QvzVirCont* c = FindControl(x, y);
    if (c == nullptr)
        return false; // the last press's control stays current
    m_current = c;
    m_pressActive = c->MouseDown(x - c->Left, y - c->Top);
    touched(c);
    return m_pressActive;
}

void ParamMouseRouter::MouseDrag(std::int64_t x, std::int64_t y)
{
    if (!m_pressActive || m_current == nullptr)
        return;
    m_current->MouseDrag(x - m_current->Left, y - m_current->Top);
    touched(m_current);
}

void ParamMouseRouter::MouseUp(std::int64_t x, std::int64_t y)
{
    if (!m_pressActive || m_current == nullptr)
        return;
    m_pressActive = false;
    m_current->MouseUp(x - m_current->Left, y - m_current->Top);
    touched(m_current);
}

void ParamMouseRouter::hoverTo(QvzVirCont* c)
{
    if (c == m_hovered)
        return;
    if (m_hovered != nullptr)
        m_hovered->MouseExit();
    m_hovered = c;
    if (m_hovered != nullptr)
        m_hovered->MouseEnter();
}

void ParamMouseRouter::MouseMove(std::int64_t x, std::int64_t y)
{
    m_msX = x;
    m_msY = y;
    hoverTo(controlAt(x, y));
}

bool ParamMouseRouter::MouseWheel(std::int64_t deltaY)
{
    QvzVirCont* c = FindControl(m_msX, m_msY);
    if (c == nullptr)
        return false;
    const bool answer = c->MouseWheel(deltaY);
    touched(c);
    return answer;
}

bool ParamMouseRouter::mousePress(QMouseEvent& event)
{
    if (event.button() != Qt::LeftButton)
        return false;
    m_buttonHeld = true;
    const QPointF at = event.position();
    return MouseDown(whole(at.x()), whole(at.y()));
}

void ParamMouseRouter::mouseMove(QMouseEvent& event)
{
    const QPointF at = event.position();
    if ((event.buttons() & Qt::LeftButton) != 0) {
        MouseDrag(whole(at.x()), whole(at.y()));
        return;
    }
    m_buttonHeld = false;
    MouseMove(whole(at.x()), whole(at.y()));
}

void ParamMouseRouter::mouseRelease(QMouseEvent& event)
{
    if (event.button() != Qt::LeftButton)
        return;
    m_buttonHeld = false;
    const QPointF at = event.position();
    MouseUp(whole(at.x()), whole(at.y()));
}

bool ParamMouseRouter::wheel(QWheelEvent& event)
{
    // The wheel target is the control under the last reported position; a
    // part step left from another control does not count here.
    QvzVirCont* target = controlAt(m_msX, m_msY);
    if (target != m_wheelTarget) {
        m_wheel.reset();
        m_wheelTarget = target;
    }
    const int steps = m_wheel.add(event);
    bool panelTook = false;
    for (int k = 0; k < std::abs(steps); ++k) {
        MouseWheel(steps > 0 ? 1 : -1);
        panelTook = panelTook || m_panelTook;
    }
    if (target != nullptr || panelTook)
        event.accept();
    else
        event.ignore();
    return steps != 0 && target != nullptr;
}

void ParamMouseRouter::enter(QEnterEvent& event)
{
    if (m_buttonHeld)
        return;
    const QPointF at = event.position();
    MouseMove(whole(at.x()), whole(at.y()));
}

void ParamMouseRouter::leave()
{
    hoverTo(nullptr);
}

} // namespace vx
