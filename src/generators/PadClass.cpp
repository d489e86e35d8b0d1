#include "generators/PadClass.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace vx {

namespace {

constexpr QRgb kPadCrosshair = 0xEEBB51;

std::int64_t padPixel(double v)
{
    return static_cast<std::int64_t>(std::floor(v));
}

} // namespace

PadClass::PadClass(Services services, QImage background, QImage background2x, QWidget* parent)
    : QWidget(parent)
    , m_services(std::move(services))
    , m_background(std::move(background))
    , m_background2x(std::move(background2x))
{
    setFixedSize(static_cast<int>(kSpan), static_cast<int>(kSpan));
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::CrossCursor);
}

std::int64_t PadClass::padValue(std::int64_t position, std::int64_t max)
{
    // The factor is kept in single precision and the product rounded to it
    // before truncation: with every maximum the parameters have this is the
    // floor of position * max / 170 (a double product would give 126.99...
    // for some ends of the scale).
    const float factor = static_cast<float>(static_cast<double>(max) / static_cast<double>(kSpan));
    const float product = static_cast<float>(static_cast<double>(position) * static_cast<double>(factor));
    return static_cast<std::int64_t>(std::trunc(product));
}

void PadClass::SetPadX(std::int64_t param)
{
    Pad_ParX = param;
    if (m_services.assigned)
        m_services.assigned(0, param);
}

void PadClass::SetPadY(std::int64_t param)
{
    Pad_ParY = param;
    if (m_services.assigned)
        m_services.assigned(1, param);
}

void PadClass::Pad_Drag(std::int64_t x, std::int64_t y)
{
    Pad_X = x;
    Pad_Y = y;
    const std::int64_t maxX = m_services.maxOf ? m_services.maxOf(Pad_ParX) : 0;
    const std::int64_t maxY = m_services.maxOf ? m_services.maxOf(Pad_ParY) : 0;
    Pad_ValueX = padValue(x, maxX);
    Pad_ValueY = padValue(kSpan - y, maxY);
    if (m_services.setParam) {
        if (Pad_ValueX != m_Pad_ValueX)
            m_services.setParam(Pad_ParX, Pad_ValueX);
        if (Pad_ValueY != m_Pad_ValueY)
            m_services.setParam(Pad_ParY, Pad_ValueY);
    }
    m_Pad_ValueX = Pad_ValueX;
    m_Pad_ValueY = Pad_ValueY;
    update();
}

void PadClass::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    g.fillRect(rect(), Qt::black);
    const bool sharp = g.device()->devicePixelRatioF() > 1.0 && !m_background2x.isNull();
    const QImage& background = sharp ? m_background2x : m_background;
    g.drawImage(QRectF(0, 0, background.width() / (sharp ? 2.0 : 1.0), background.height() / (sharp ? 2.0 : 1.0)),
                background);
    QPen pen{QColor::fromRgb(kPadCrosshair)};
    pen.setCosmetic(true);
    g.setPen(pen);
    const double x = static_cast<double>(Pad_X) + 0.5;
    const double y = static_cast<double>(Pad_Y) + 0.5;
    g.drawLine(QPointF(x, 0), QPointF(x, static_cast<double>(kSpan)));
    g.drawLine(QPointF(0, y), QPointF(static_cast<double>(kSpan), y));
}

void PadClass::mousePressEvent(QMouseEvent* event)
{
    const std::int64_t x = padPixel(event->position().x());
    const std::int64_t y = padPixel(event->position().y());
    Pad_ON = x > 0 && x < kSpan && y > 0 && y < kSpan;
    event->setAccepted(Pad_ON);
}

void PadClass::mouseMoveEvent(QMouseEvent* event)
{
    if (!Pad_ON || !(event->buttons() & Qt::LeftButton))
        return;
    const std::int64_t x = std::clamp<std::int64_t>(padPixel(event->position().x()), 0, kSpan);
    const std::int64_t y = std::clamp<std::int64_t>(padPixel(event->position().y()), 0, kSpan);
    Pad_Drag(x, y);
}

} // namespace vx
