#include "controls/Single_Class.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <cmath>

#include "controls/EventPixels.h"
#include "params/VX_Module.h"

namespace vx {

Single_Class::Single_Class(VX_Module& model, const ParamControlPainter& painter, QWidget* parent)
    : QWidget(parent)
    , m_model(model)
    , m_painter(painter)
{
}

Single_Class::~Single_Class() = default;

void Single_Class::Set_Parameters(std::int64_t group, std::int64_t index, const std::string& caption,
                                  std::int64_t min, std::int64_t max, std::int64_t offset, std::int64_t mID,
                                  std::int64_t sID)
{
    m_pressActive = false;
    m_control = std::make_unique<QvzVirCont>(m_model.services());
    m_control->Set_Parameters(group, caption, min, max, offset, mID, sID);
    m_control->xIndex = index;
}

void Single_Class::Set_Controls(std::int64_t left, std::int64_t top, std::int64_t width, std::int64_t height,
                                std::int64_t kind, std::int64_t param, bool noCap)
{
    if (m_control)
        m_control->Set_Controls(left, top, width, height, kind, param, noCap);
}

void Single_Class::Par_SetValue(std::int64_t /*ignored*/, std::int64_t value, bool send)
{
    if (!m_control)
        return;
    m_control->setValue(value, send);
    reDraw(false);
}

void Single_Class::reDraw(bool)
{
    update();
}

void Single_Class::copyBack()
{
    // The table's control holds what was sent last for the parameter.
    const QvzVirCont* table = m_model.control(m_control->xIndex);
    if (table != nullptr)
        Par_SetValue(0, table->xValue, false);
}

bool Single_Class::MouseDown(std::int64_t x, std::int64_t y)
{
    if (!m_control)
        return false;
    const bool taken = m_control->MouseDown(x - m_control->Left, y - m_control->Top);
    copyBack();
    emit Changed();
    return taken;
}

void Single_Class::MouseDrag(std::int64_t x, std::int64_t y)
{
    if (!m_control)
        return;
    m_control->MouseDrag(x - m_control->Left, y - m_control->Top);
    copyBack();
    emit Changed();
}

void Single_Class::MouseUp(std::int64_t x, std::int64_t y)
{
    if (!m_control)
        return;
    m_control->MouseUp(x - m_control->Left, y - m_control->Top);
    copyBack();
    emit Changed();
}

bool Single_Class::MouseWheel(std::int64_t deltaY)
{
    if (!m_control)
        return false;
    const bool handled = m_control->MouseWheel(deltaY);
    copyBack();
    if (handled)
        emit Changed();
    return handled;
}

void Single_Class::paintEvent(QPaintEvent*)
{
    if (!m_control)
        return;
    QPainter g(this);
    if (m_paintsBackground) {
        m_painter.GetImage(g, *m_control);
    } else if (m_control->Visible) {
        m_painter.PaintPart(g, *m_control, m_control->Left, m_control->Top);
        m_painter.PaintCap(g, *m_control, m_control->Left, m_control->Top);
    }
}

void Single_Class::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_pressActive = MouseDown(wholePixel(event->position().x()), wholePixel(event->position().y()));
}

void Single_Class::mouseMoveEvent(QMouseEvent* event)
{
    if (m_pressActive && (event->buttons() & Qt::LeftButton) != 0)
        MouseDrag(wholePixel(event->position().x()), wholePixel(event->position().y()));
}

void Single_Class::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !m_pressActive)
        return;
    m_pressActive = false;
    MouseUp(wholePixel(event->position().x()), wholePixel(event->position().y()));
}

void Single_Class::wheelEvent(QWheelEvent* event)
{
    const int steps = m_wheel.add(*event);
    for (int k = 0; k < std::abs(steps); ++k)
        MouseWheel(steps > 0 ? 1 : -1);
    if (m_control)
        event->accept();
    else
        event->ignore();
}

} // namespace vx
