#include "keyboard/ParameterP.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include "controls/ControlArt.h"
#include "controls/EventPixels.h"
#include "controls/PaintBlit.h"
#include "keyboard/PianoGeometry.h"

namespace vx {

namespace {

QSize logicalSize(const QImage& picture)
{
    const qreal ratio = picture.devicePixelRatio();
    return QSize(qRound(picture.width() / ratio), qRound(picture.height() / ratio));
}

} // namespace

ParameterP::ParameterP(ControlArt& art, int kind, QWidget* parent) : QWidget(parent), CntType(kind), m_art(art)
{
    setFocusPolicy(Qt::NoFocus);
    if (isWheel())
        setFixedSize(logicalSize(m_art.picture(PictureId::SliderVBlue, 1.0)));
    mValue = -99;
    Value = Min;
    SetMinMax(Min, Max);
}

int ParameterP::trackHeight() const
{
    return height();
}

int ParameterP::thumbHeight() const
{
    return logicalSize(m_art.picture(PictureId::ThumbBlue, 1.0)).height();
}

void ParameterP::SetMinMax(std::int64_t min, std::int64_t max)
{
    Min = min;
    Max = max;
    if (CntType == kPitch)
        SetValue(kPitchCentre);
}

void ParameterP::SetValue(std::int64_t v)
{
    Value = v;
    if (v >= 0 && v != mValue && isWheel()) {
        mValue = v;
        reDraw(false);
    }
}

void ParameterP::reDraw(bool)
{
    update();
}

void ParameterP::paintEvent(QPaintEvent*)
{
    if (!isWheel())
        return;
    QPainter g(this);
    const qreal ratio = paintRatio(g);
    drawPicture(g, 0, 0, m_art.picture(PictureId::SliderVBlue, ratio));
    const double top = PianoGeometry::wheelThumbTop(mValue < 0 ? Min : mValue, Min, Max, trackHeight(), thumbHeight());
    drawPicture(g, kThumbLeft, top, m_art.picture(PictureId::ThumbBlue, ratio));
}

void ParameterP::mousePressEvent(QMouseEvent* event)
{
    // Another button pressed during the drag changes nothing: the drag ends
    // at the left button's release.
    if (m_pressTaken)
        return;
    // The press itself changes nothing: the values come from the drag.
    m_pressTaken = isWheel() && event->button() == Qt::LeftButton;
    if (!m_pressTaken)
        event->ignore();
}

void ParameterP::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_pressTaken)
        return;
    const std::int64_t v =
        PianoGeometry::wheelValue(wholePixel(event->position().y()), Min, Max, trackHeight(), thumbHeight());
    if (v == mValue)
        return;
    SetValue(v);
    emit ValueChanged();
}

void ParameterP::mouseReleaseEvent(QMouseEvent* event)
{
    if (!m_pressTaken || event->button() != Qt::LeftButton)
        return;
    m_pressTaken = false;
    emit MouseUp();
}

void ParameterP::hideEvent(QHideEvent* event)
{
    // Its window closed during a drag: the release would not come here, so
    // the drag ends now (the pitch wheel goes back to its centre).
    if (m_pressTaken) {
        m_pressTaken = false;
        emit MouseUp();
    }
    QWidget::hideEvent(event);
}

void ParameterP::wheelEvent(QWheelEvent* event)
{
    event->ignore();
}

} // namespace vx
