#include "editor/EnvClass.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>

#include <algorithm>
#include <cmath>

#include "base/UiFonts.h"
#include "params/ControlServices.h"

namespace vx {

namespace {

constexpr QRgb kLineColour = 0x73C0FF;
constexpr int kFillAlpha = 255 - 0xAA; // transparency 170 of 255
constexpr QRgb kLabelColour = 0xCDCDCD;

// A pixel position from a double, truncated toward zero; out-of-range values
// (a huge time from a damaged record) stop at the int64 limits.
std::int64_t truncated(double v)
{
    if (!(v < 9.0e18))
        return std::int64_t(9'000'000'000'000'000'000);
    if (!(v > -9.0e18))
        return -std::int64_t(9'000'000'000'000'000'000);
    return static_cast<std::int64_t>(v);
}

int clampInt(std::int64_t v)
{
    return static_cast<int>(std::clamp<std::int64_t>(v, -1'000'000, 1'000'000));
}

} // namespace

EnvClass::EnvClass(const QImage& background, ParamChangeSink* sink, QWidget* parent)
    : QWidget(parent), m_background(background), m_sink(sink)
{
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    setAttribute(Qt::WA_NoSystemBackground);
    hide();
    resize(24, 14);
    Initialize(10, 10, 200, 58, 3, true, true);
    PaintMeP();
}

QImage EnvClass::newPicture() const
{
    const int w = std::max(1, clampInt(EWidth));
    const int h = std::max(1, clampInt(EHeight));
    QImage image(static_cast<int>(std::ceil(w * m_ratio)), static_cast<int>(std::ceil(h * m_ratio)),
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(m_ratio);
    image.fill(Qt::transparent);
    return image;
}

void EnvClass::Initialize(std::int64_t left, std::int64_t top, std::int64_t width, std::int64_t height,
                          std::int64_t /*lines*/, bool /*hasBk*/, bool /*hasGrid*/)
{
    ScaleWN = 1.0f;
    Eleft = left;
    ETop = top;
    EWidth = width;
    EHeight = height;
    NumberOfLines = 3;

    m_ratio = devicePixelRatioF();
    SLFbk = newPicture();
    {
        QPainter p(&SLFbk);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        if (!m_background.isNull()) {
            const qreal r = m_background.devicePixelRatio();
            p.drawImage(QRectF(0, 0, m_background.width() / r, m_background.height() / r), m_background);
        }
    }
    SkipY[1] = SkipY[3] = SkipY[4] = true;
    Box[1] = Box[2] = Box[4] = true;
    MaxX = 127;
    MinY = 0;
    MaxY = 127;
    Scale = static_cast<float>(static_cast<double>(EHeight - 6) / 127.0);
    SLF = newPicture();
    SetValueY(1, 127);
    SetValueX(3, kSustainLength);
}

void EnvClass::InitializePar(std::int64_t attack, std::int64_t decay, std::int64_t sustain, std::int64_t release)
{
    Par1 = attack;
    Par2 = decay;
    Par3 = sustain;
    Par4 = release;
}

void EnvClass::recomputeX()
{
    const double scale = static_cast<double>(Scale);
    for (int k = 1; k <= 10; ++k)
        XX[static_cast<std::size_t>(k)] =
            truncated(static_cast<double>(XX[static_cast<std::size_t>(k - 1)]) +
                      static_cast<double>(ValueX[static_cast<std::size_t>(k)]) * scale);
}

void EnvClass::recomputeY()
{
    const double scale = static_cast<double>(Scale);
    for (int k = 0; k <= 10; ++k)
        YY[static_cast<std::size_t>(k)] =
            truncated(static_cast<double>(EHeight - 3) - static_cast<double>(ValueY[static_cast<std::size_t>(k)]) * scale);
}

void EnvClass::SetValueX(std::int64_t index, std::int64_t value)
{
    if (index <= 0 || index >= kPoints)
        return;
    ValueX[static_cast<std::size_t>(index)] = value;
    recomputeX();
}

void EnvClass::SetValueY(std::int64_t index, std::int64_t value)
{
    if (value < MinY || value > MaxY || index < 0 || index >= kPoints)
        return;
    ValueY[static_cast<std::size_t>(index)] = value - offset;
    ValueY[3] = ValueY[2];
    recomputeY();
}

void EnvClass::SetValue(std::int64_t stage, std::int64_t value)
{
    switch (stage) {
    case 0: SetValueX(1, value); break;
    case 1: SetValueX(2, value); break;
    case 2: SetValueY(2, value); break;
    case 3: SetValueX(4, value); break;
    default: break;
    }
    PaintMeP();
    reDraw(false);
}

std::int64_t EnvClass::stageValue(std::int64_t stage) const
{
    switch (stage) {
    case 0: return ValueX[1];
    case 1: return ValueX[2];
    case 2: return ValueY[2] + offset;
    case 3: return ValueX[4];
    default: return 0;
    }
}

void EnvClass::PaintMeP()
{
    if (SLF.isNull() || !qFuzzyCompare(m_ratio, devicePixelRatioF())) {
        Initialize(Eleft, ETop, EWidth, EHeight, NumberOfLines, true, true);
        recomputeX();
        recomputeY();
    }
    SLF.fill(Qt::transparent);
    QPainter g(&SLF);
    g.drawImage(QPointF(0, 0), SLFbk);
    g.setRenderHint(QPainter::Antialiasing);

    const int last = static_cast<int>(NumberOfLines + 1);
    QPolygon shape;
    for (int i = 0; i <= last; ++i)
        shape << QPoint(clampInt(XX[static_cast<std::size_t>(i)]), clampInt(YY[static_cast<std::size_t>(i)]));
    QColor fill(kLineColour);
    fill.setAlpha(kFillAlpha);
    g.setPen(Qt::NoPen);
    g.setBrush(fill);
    g.drawPolygon(shape);

    g.setPen(QPen(QColor(kLineColour), 1));
    g.setBrush(Qt::NoBrush);
    for (int i = 0; i < last; ++i)
        g.drawLine(shape[i], shape[i + 1]);
    g.setPen(Qt::NoPen);
    g.setBrush(QColor(kLineColour));
    for (int j = 0; j <= last; ++j) {
        if (j < kBoxes && Box[static_cast<std::size_t>(j)])
            g.drawEllipse(QRect(shape[j].x() - 2, shape[j].y() - 2, 4, 4));
    }

    if (Down && DownIndex >= 0 && DownIndex < kPoints) {
        const auto d = static_cast<std::size_t>(DownIndex);
        g.setPen(QColor(kLabelColour));
        g.setFont(systemFont(9));
        const QString text = QString::number(ValueX[d]) + QStringLiteral(" , ") + QString::number(ValueY[d] + offset);
        const int baseline = std::max<int>(15, clampInt(YY[d]));
        g.drawText(QPoint(clampInt(XX[d] + 5), baseline), text);
    }
}

void EnvClass::reDraw(bool /*eraseBackground*/)
{
    update();
}

void EnvClass::setBounds(std::int64_t left, std::int64_t top, std::int64_t width, std::int64_t height)
{
    setGeometry(clampInt(left), clampInt(top), clampInt(width), clampInt(height));
}

void EnvClass::ParEnvel(QPainter& g)
{
    const double z = ScaleWN;
    g.drawImage(QRectF(static_cast<double>(Eleft) * z, static_cast<double>(ETop) * z,
                       static_cast<double>(EWidth) * z, static_cast<double>(EHeight) * z),
                SLF);
}

void EnvClass::paintEvent(QPaintEvent*)
{
    if (!qFuzzyCompare(m_ratio, devicePixelRatioF()))
        PaintMeP();
    QPainter g(this);
    ParEnvel(g);
}

bool EnvClass::MouseDown(std::int64_t x, std::int64_t y)
{
    DragOn = false;
    const double z = ScaleWN;
    const auto dx = static_cast<double>(x);
    const auto dy = static_cast<double>(y);
    for (int i = 0; i <= NumberOfLines + 1; ++i) {
        const auto k = static_cast<std::size_t>(i);
        const double px = static_cast<double>(XX[k] + Eleft);
        const double py = static_cast<double>(YY[k] + ETop);
        if ((px - 6) * z < dx && dx < (px + 6) * z && (py - 6) * z < dy && dy < (py + 6) * z && i < kBoxes &&
            Box[k]) {
            DownIndex = i;
            Down = true;
            CurrentY = y;
            CurrentX = x;
            DragOn = true;
            DValX = ValueX[k];
            DvalY = ValueY[k];
            return true;
        }
    }
    return false;
}

void EnvClass::MouseDrag(std::int64_t x, std::int64_t y)
{
    if (!DragOn)
        return;
    const auto d = static_cast<std::size_t>(DownIndex);
    if (x != xxx) {
        xxx = x;
        std::int64_t n = DValX + (x - CurrentX);
        n = std::max<std::int64_t>(std::min(n, MaxX), 0);
        if (n == ValueX[d])
            return;
        SetValueX(DownIndex, n);
        ValueChangedX(DownIndex, ValueX[d]);
    }
    if (y != yyy && !SkipY[d]) {
        yyy = y;
        std::int64_t n = DvalY + (CurrentY - y) + offset;
        n = std::max(std::min(n, MaxY), MinY);
        if (n != ValueY[d]) {
            SetValueY(DownIndex, n);
            ValueChangedY(DownIndex, ValueY[d] + offset);
        }
    }
}

void EnvClass::MouseUp()
{
    DragOn = false;
    Down = false;
    PaintMeP();
    reDraw(false);
}

void EnvClass::ValueChangedX(std::int64_t index, std::int64_t value)
{
    if (!m_sink)
        return;
    switch (index) {
    case 1: m_sink->SendParamChange(ChangeKind::kApply, Par1, value); break;
    case 2: m_sink->SendParamChange(ChangeKind::kApply, Par2, value); break;
    case 4: m_sink->SendParamChange(ChangeKind::kApply, Par4, value); break;
    default: break;
    }
}

void EnvClass::ValueChangedY(std::int64_t index, std::int64_t value)
{
    if (m_sink && index == 2)
        m_sink->SendParamChange(ChangeKind::kApply, Par3, value);
}

void EnvClass::mousePressEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    if (event->button() != Qt::LeftButton || !MouseDown(p.x(), p.y()))
        event->ignore();
}

void EnvClass::mouseMoveEvent(QMouseEvent* event)
{
    if (!(event->buttons() & Qt::LeftButton))
        return;
    const QPoint p = event->position().toPoint();
    MouseDrag(p.x(), p.y());
}

void EnvClass::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && DragOn)
        MouseUp();
}

} // namespace vx
