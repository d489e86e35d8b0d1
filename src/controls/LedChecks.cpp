#include "controls/LedChecks.h"

#include <QMouseEvent>
#include <QPainter>

#include "base/UiFonts.h"
#include "controls/PaintBlit.h"
#include "params/ModelSelect.h"

namespace vx {

LedToggle::LedToggle(ControlArt& art, QWidget* parent)
    : QWidget(parent)
    , m_art(art)
{
}

void LedToggle::SetValue(bool value)
{
    Value = value;
    reDraw(false);
}

void LedToggle::reDraw(bool)
{
    update();
}

void LedToggle::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    SetValue(!Value);
    emit Clicked();
}

const QImage& LedToggle::lamp(const QPainter& g) const
{
    return m_art.picture(Value ? PictureId::LED_Ch1 : PictureId::LED_Ch0, paintRatio(g));
}

LedCheckClassLb::LedCheckClassLb(ControlArt& art, QWidget* parent)
    : LedToggle(art, parent)
{
}

void LedCheckClassLb::showEvent(QShowEvent* event)
{
    if (!m_opened) {
        m_opened = true;
        emit OpenMe();
    }
    QWidget::showEvent(event);
}

void LedCheckClassLb::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    const bool org = m_org != nullptr && *m_org;
    g.fillRect(rect(), QColor::fromRgb(ModelSelect::VX_color_alt(org)));
    if (Caption.isEmpty()) {
        drawPicture(g, 0, 0, lamp(g));
        return;
    }
    const int y0 = (height() - 12) / 2;
    drawPicture(g, 0, y0, lamp(g));
    if (tSize < 1)
        return;
    g.setFont(systemFont(static_cast<int>(tSize)));
    g.setPen(fcolor);
    g.drawText(QPointF(24, static_cast<qreal>(y0 + tSize)), Caption);
}

LedCheckClass::LedCheckClass(ControlArt& art, QWidget* parent)
    : LedToggle(art, parent)
{
    setFixedSize(30, 12);
}

void LedCheckClass::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    drawPicture(g, 0, 0, lamp(g));
}

msCheckClass::msCheckClass(ControlArt& art, QWidget* parent)
    : LedToggle(art, parent)
{
    setFixedSize(20, 20);
}

void msCheckClass::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    const QImage& picture = lamp(g);
    const qreal r = picture.devicePixelRatio();
    // Centred, at half pixels when the sizes differ by an odd number.
    drawPicture(g, (width() - picture.width() / r) / 2.0, (height() - picture.height() / r) / 2.0, picture);
}

CatButClass::CatButClass(ControlArt& art, QWidget* parent)
    : QWidget(parent)
    , m_art(art)
{
}

void CatButClass::Set(bool value)
{
    Value = value;
    reDraw(false);
}

void CatButClass::reDraw(bool)
{
    update();
}

void CatButClass::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit Click();
}

void CatButClass::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    drawPicture(g, 0, 0, m_art.lampV(Value, paintRatio(g)));
}

} // namespace vx
