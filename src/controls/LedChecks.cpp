#include "controls/LedChecks.h"

#include <QMouseEvent>
#include <QPainter>

#include "app/UiFonts.h"
#include "controls/PaintBlit.h"
#include "params/ModelSelect.h"

namespace vx {

namespace {

const QImage& checkLamp(const ControlArt& art, bool lit, const QPainter& g)
{
    return art.picture(lit ? PictureId::LED_Ch1 : PictureId::LED_Ch0, paintRatio(g));
}

bool leftPress(const QMouseEvent* event)
{
    return event->button() == Qt::LeftButton;
}

} // namespace

LedCheckClassLb::LedCheckClassLb(ControlArt& art, QWidget* parent)
    : QWidget(parent)
    , m_art(art)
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

void LedCheckClassLb::SetValue(bool value)
{
    Value = value;
    reDraw(false);
}

void LedCheckClassLb::reDraw(bool)
{
    update();
}

void LedCheckClassLb::mousePressEvent(QMouseEvent* event)
{
    if (!leftPress(event))
        return;
    SetValue(!Value);
    emit Clicked();
}

void LedCheckClassLb::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    const bool org = m_org != nullptr && *m_org;
    g.fillRect(rect(), QColor::fromRgb(ModelSelect::VX_color_alt(org)));
    const QImage& lamp = checkLamp(m_art, Value, g);
    if (Caption.isEmpty()) {
        drawPicture(g, 0, 0, lamp);
        return;
    }
    const int y0 = (height() - 12) / 2;
    drawPicture(g, 0, y0, lamp);
    if (tSize < 1)
        return;
    g.setFont(systemFont(static_cast<int>(tSize)));
    g.setPen(fcolor);
    g.drawText(QPointF(24, static_cast<qreal>(y0 + tSize)), Caption);
}

LedCheckClass::LedCheckClass(ControlArt& art, QWidget* parent)
    : QWidget(parent)
    , m_art(art)
{
    setFixedSize(30, 12);
}

void LedCheckClass::SetValue(bool value)
{
    Value = value;
    reDraw(false);
}

void LedCheckClass::reDraw(bool)
{
    update();
}

void LedCheckClass::mousePressEvent(QMouseEvent* event)
{
    if (!leftPress(event))
        return;
    SetValue(!Value);
    emit Clicked();
}

void LedCheckClass::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    drawPicture(g, 0, 0, checkLamp(m_art, Value, g));
}

msCheckClass::msCheckClass(ControlArt& art, QWidget* parent)
    : QWidget(parent)
    , m_art(art)
{
    setFixedSize(20, 20);
}

void msCheckClass::SetValue(bool value)
{
    mValue = value;
    update();
}

void msCheckClass::mousePressEvent(QMouseEvent* event)
{
    if (!leftPress(event))
        return;
    SetValue(!mValue);
    emit Clicked();
}

void msCheckClass::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    const QImage& lamp = checkLamp(m_art, mValue, g);
    const qreal r = lamp.devicePixelRatio();
    // Centred, at half pixels when the sizes differ by an odd number.
    drawPicture(g, (width() - lamp.width() / r) / 2.0, (height() - lamp.height() / r) / 2.0, lamp);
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
    if (leftPress(event))
        emit Click();
}

void CatButClass::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    drawPicture(g, 0, 0, m_art.lampV(Value, paintRatio(g)));
}

} // namespace vx
