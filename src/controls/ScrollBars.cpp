#include "controls/ScrollBars.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

#include "base/UiFonts.h"
#include "controls/EventPixels.h"
#include "controls/PaintBlit.h"

namespace vx {

namespace {

constexpr std::int64_t kEnd = 16; // end zones, and the bar's usual breadth
const QColor kTrack(0x80, 0x80, 0x80);
const QColor kTrackOutline(0x61, 0x61, 0x61);

// The 2 x 15 column of ButtSlvL from x 5, stretched over the rectangle.
void buttonTexture(QPainter& g, const ControlArt& art, const QRectF& target)
{
    const QImage& slice = art.picture(PictureId::ButtSlvL, paintRatio(g));
    if (slice.isNull())
        return;
    const qreal r = slice.devicePixelRatio();
    g.drawImage(target, slice, QRectF(5 * r, 0, 2 * r, 15 * r));
}

} // namespace

ScrollBarBase::ScrollBarBase(ControlArt& art, int thumb, QWidget* parent)
    : QWidget(parent)
    , thumbLength(thumb)
    , m_art(art)
{
}

float ScrollBarBase::ratio() const
{
    const std::int64_t travel = length() - 2 * kEnd - thumbLength;
    if (Max <= 0 || travel <= 0)
        return 0.0f;
    return static_cast<float>(static_cast<double>(travel) / static_cast<double>(Max));
}

std::int64_t ScrollBarBase::thumbOffset() const
{
    const double t = static_cast<double>(Value) * static_cast<double>(ratio());
    // A Value outside the range (an owner may store one) keeps the thumb
    // on its track.
    return std::clamp<std::int64_t>(static_cast<std::int64_t>(t), 0,
                                    std::max<std::int64_t>(0, length() - 2 * kEnd - thumbLength));
}

std::int64_t ScrollBarBase::CalculateTop() const
{
    return kEnd + thumbOffset();
}

void ScrollBarBase::reDraw(bool)
{
    update();
}

bool ScrollBarBase::storePosition(std::int64_t v)
{
    if (v == Value)
        return false;
    if (v < 0)
        v = 0;
    if (v > Max)
        v = Max;
    if (v == Value)
        return false;
    Value = v;
    return true;
}

void ScrollBarBase::followList()
{
    if (LSB != nullptr)
        LSB->setScrollPosition(std::max<std::int64_t>(0, Value));
}

void ScrollBarBase::maxFromList()
{
    if (LSB == nullptr)
        return;
    const std::int64_t n = LSB->ListCount();
    const std::int64_t rowHeight = LSB->DefaultRowHeight();
    const std::int64_t listHeight = LSB->listHeight();
    const std::int64_t rows = rowHeight > 0 ? static_cast<std::int64_t>(static_cast<double>(listHeight) / rowHeight) : 0;
    setVisible(n - 1 >= rows);
    Max = n + 1 - rows;
    resize(width(), static_cast<int>(listHeight));
}

void ScrollBarBase::Increase(std::int64_t d)
{
    const std::int64_t n = Value + d;
    if (n < 0)
        moveTo(0);
    else if (n > Max)
        moveTo(Max);
    else
        moveTo(n);
}

bool ScrollBarBase::Mouse_Down(std::int64_t x, std::int64_t y)
{
    if (LSB != nullptr)
        maxForPress();
    const std::int64_t top = CalculateTop();
    const std::int64_t p = horizontal() ? x : y;
    if (horizontal()) {
        if (x < height()) {
            Increase(-1);
            return false;
        }
        if (x > width() - height()) {
            Increase(1);
            return false;
        }
    } else {
        if (y < width()) {
            Increase(-LargeChange);
            return false;
        }
        if (y > height() - width()) {
            Increase(LargeChange);
            return false;
        }
    }
    if (p < top) {
        Increase(-LargeChange);
        return false;
    }
    if (p > top + thumbLength) {
        Increase(LargeChange);
        return false;
    }
    return true; // on the thumb: drags follow
}

void ScrollBarBase::Mouse_Drag(std::int64_t x, std::int64_t y)
{
    const float r = ratio();
    if (r <= 0.0f)
        return; // the thumb cannot move
    const std::int64_t p = horizontal() ? x : y;
    const float n = static_cast<float>(p - thumbLength / 2 - kEnd);
    const float q = n / r;
    if (!std::isfinite(q))
        return;
    moveTo(static_cast<std::int64_t>(q));
}

bool ScrollBarBase::Mouse_Wheel(std::int64_t /*deltaX*/, std::int64_t deltaY)
{
    if (deltaY < 0)
        Increase(1);
    else if (deltaY > 0)
        Increase(-1);
    return false;
}

void ScrollBarBase::mousePressEvent(QMouseEvent* event)
{
    m_dragging = false;
    if (event->button() != Qt::LeftButton)
        return;
    m_dragging = Mouse_Down(wholePixel(event->position().x()), wholePixel(event->position().y()));
}

void ScrollBarBase::mouseMoveEvent(QMouseEvent* event)
{
    if (m_dragging && (event->buttons() & Qt::LeftButton) != 0)
        Mouse_Drag(wholePixel(event->position().x()), wholePixel(event->position().y()));
}

void ScrollBarBase::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_dragging = false;
}

void ScrollBarBase::wheelEvent(QWheelEvent* event)
{
    const int steps = m_wheel.add(*event);
    for (int k = 0; k < std::abs(steps); ++k)
        Mouse_Wheel(0, steps > 0 ? 1 : -1);
    event->ignore(); // reported as not handled
}

void ScrollBarBase::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    const qreal ratio = paintRatio(g);
    const std::int64_t track = trackDrawn();
    const qreal t = static_cast<qreal>(thumbOffset());
    if (!horizontal()) {
        drawPicture(g, 0, 0, m_art.picture(PictureId::Top_Ver, ratio));
        drawPicture(g, 0, height() - kEnd, m_art.picture(PictureId::Bottom_Ver, ratio));
        if (track < 1)
            return;
        g.save();
        g.setClipRect(QRectF(0, kEnd, kEnd, track));
        g.fillRect(QRectF(0, kEnd, kEnd, track), kTrack);
        drawPicture(g, 0, kEnd + t, m_art.picture(PictureId::Thumb_Ver, ratio));
        g.restore();
        return;
    }
    paintHorizontalEnds(g);
    if (track < 1)
        return;
    g.save();
    const QRectF area(kEnd, 0, track, 16);
    g.setClipRect(area);
    g.fillRect(area, kTrack);
    g.setPen(kTrackOutline);
    g.drawRect(QRectF(kEnd + 0.5, 0.5, track - 1, 15));
    paintHorizontalThumb(g, kEnd + t);
    const QString caption = GetCaption ? GetCaption() : QString();
    if (!caption.isEmpty()) {
        const QFont font = systemFont(11);
        g.setFont(font);
        g.setPen(Qt::white);
        const std::int64_t w = QFontMetrics(font).horizontalAdvance(caption);
        g.drawText(QPointF(kEnd + t + static_cast<qreal>((thumbLength - w) / 2), 12), caption);
    }
    g.restore();
}

HorScrollClass::HorScrollClass(ControlArt& art, QWidget* parent)
    : ScrollBarBase(art, kThumb, parent)
{
}

void HorScrollClass::SetPosition(std::int64_t value)
{
    if (!storePosition(value))
        return;
    reDraw(false);
    emit Changed();
    if (LSB != nullptr) {
        SetMax();
        followList();
    }
}

void HorScrollClass::SetMax()
{
    maxFromList();
    reDraw(false);
}

std::int64_t HorScrollClass::trackDrawn() const
{
    return std::max<std::int64_t>(1, length() - 32);
}

void HorScrollClass::paintHorizontalEnds(QPainter& g)
{
    // No end pictures: the button texture shows in the end zones.
    buttonTexture(g, m_art, QRectF(0, 0, width(), 15));
}

void HorScrollClass::paintHorizontalThumb(QPainter& g, qreal x)
{
    buttonTexture(g, m_art, QRectF(x, 0, kThumb, 15));
    g.setPen(kTrack);
    g.drawLine(QPointF(x + 0.5, 0), QPointF(x + 0.5, 15));
}

LscrollClass::LscrollClass(ControlArt& art, QWidget* parent)
    : ScrollBarBase(art, kThumb, parent)
{
}

void LscrollClass::SetPosition(std::int64_t value, bool redraw)
{
    if (!storePosition(value))
        return;
    emit Changed();
    if (LSB != nullptr) {
        SetMax(false);
        followList();
    }
    if (redraw)
        reDraw(false);
}

void LscrollClass::SetMax(bool redraw)
{
    maxFromList();
    if (redraw)
        reDraw(false);
}

std::int64_t LscrollClass::trackDrawn() const
{
    const std::int64_t track = length() - 32;
    if (!horizontal() && track < 0)
        return 10;
    return track;
}

void LscrollClass::paintHorizontalEnds(QPainter& g)
{
    const qreal ratio = paintRatio(g);
    drawPicture(g, 0, 0, m_art.picture(PictureId::Left_Hor, ratio));
    drawPicture(g, width() - kEnd, 0, m_art.picture(PictureId::right_Hor, ratio));
}

void LscrollClass::paintHorizontalThumb(QPainter& g, qreal x)
{
    drawPicture(g, x, 0, m_art.picture(PictureId::Thumb_Hor, paintRatio(g)));
}

} // namespace vx
