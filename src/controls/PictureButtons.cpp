#include "controls/PictureButtons.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

#include "base/UiFonts.h"
#include "controls/EventPixels.h"
#include "controls/PaintBlit.h"
#include "controls/QvzBut.h"

namespace vx {

MSButton::MSButton(ControlArt& art, QWidget* parent)
    : QWidget(parent)
    , m_art(art)
{
}

void MSButton::showEvent(QShowEvent* event)
{
    if (!m_opened) {
        m_opened = true;
        ForeColor = Qt::black;
        topOffset = 0;
        Down = false;
        emit OpenMe();
    }
    QWidget::showEvent(event);
}

void MSButton::SetCaption(const QString& text)
{
    Caption = text;
    repaint();
}

void MSButton::Clicked()
{
    emit Changed();
}

void MSButton::mousePressEvent(QMouseEvent* event)
{
    m_pressTaken = event->button() == Qt::LeftButton;
    if (!m_pressTaken)
        return;
    Down = true;
    repaint();
}

void MSButton::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !m_pressTaken)
        return;
    m_pressTaken = false;
    Down = false;
    repaint();
    if (releaseInside(wholePixel(event->position().x()), wholePixel(event->position().y()), width(), height()))
        Clicked();
}

void MSButton::paintEvent(QPaintEvent*)
{
    if (Style != 16 && Style != 18)
        return;
    QPainter g(this);
    const qreal ratio = paintRatio(g);
    const bool tall = Style == 18;
    const QImage& left = m_art.picture(tall ? PictureId::msButtSlvL18 : PictureId::msButtSlvL, ratio);
    const QImage& right = m_art.picture(tall ? PictureId::msButtSlvR18 : PictureId::msButtSlvR, ratio);
    drawPicture(g, 0, 0, m_faces.face(left, right, width(), height(), Down));
    const QFont font = systemFont(11);
    const std::int64_t x0 = (width() - QFontMetrics(font).horizontalAdvance(Caption)) / 2;
    g.setFont(font);
    g.setPen(ForeColor);
    g.drawText(QPointF(static_cast<qreal>(x0), static_cast<qreal>(topOffset + FontSize)), Caption);
}

ArrowButton::ArrowButton(ControlArt& art, QWidget* parent)
    : QWidget(parent)
    , m_art(art)
{
}

void ArrowButton::reDraw(bool /*erase*/)
{
    update();
}

void ArrowButton::mousePressEvent(QMouseEvent* event)
{
    m_pressTaken = event->button() == Qt::LeftButton;
    if (!m_pressTaken)
        return;
    Arbdowm = true;
    reDraw(false);
}

void ArrowButton::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !m_pressTaken)
        return;
    m_pressTaken = false;
    Arbdowm = false;
    const std::int64_t x = wholePixel(event->position().x());
    const std::int64_t y = wholePixel(event->position().y());
    if (x > 0 && x < width() && y > 0 && y < height())
        emit Action();
    reDraw(false);
}

void ArrowButton::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    const int w = width();
    const int h = height();
    g.fillRect(QRect(0, 0, w, h), Arbdowm ? QColor(0x49, 0x49, 0x49) : QColor(0x38, 0x38, 0x38));
    g.setPen(Arbdowm ? QColor(0x88, 0x88, 0x88) : QColor(0x6A, 0x6A, 0x6A));
    g.drawRect(QRect(0, 0, w - 1, h - 1));
    if (Facing != 0 && Facing != 1)
        return;
    // Placed for a 28 x 31 arrow, whatever the picture's size.
    const qreal ratio = paintRatio(g);
    drawPicture(g, (w - 28) / 2.0, (h - 31) / 2.0,
                m_art.picture(Facing == 0 ? PictureId::Arrowleft : PictureId::Arrowright, ratio));
}

} // namespace vx
