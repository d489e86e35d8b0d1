// Buttons, lamps, value displays, value boxes, scroll bars and small icons.

#include "Art.h"
#include "Draw.h"

#include <QLinearGradient>
#include <QPolygonF>
#include <QRadialGradient>

#include <cmath>

namespace resgen {

using vx::PictureId;

namespace {

// One end of a metal push button: the left end carries the rounded left
// cap and runs on to its right edge, the right end (10 wide) the rounded
// right cap. Shading is vertical only, so any column of the body matches.
QImage buttonEnd(int width, int height, bool left)
{
    QImage img = canvas(width, height);
    QPainter p(&img);
    prepare(p);
    const double radius = 3.0;
    const QRectF face = left ? QRectF(0.5, 0.5, width + radius + 2, height - 1.0)
                             : QRectF(-radius - 2, 0.5, width + radius + 1.5, height - 1.0);
    QLinearGradient g(face.topLeft(), face.bottomLeft());
    g.setColorAt(0.0, Palette::MetalTop);
    g.setColorAt(0.5, mix(Palette::MetalTop, Palette::MetalBottom, 0.45));
    g.setColorAt(1.0, Palette::MetalBottom);
    p.setPen(QPen(Palette::MetalEdge, 1.0));
    p.setBrush(g);
    p.drawRoundedRect(face, radius, radius);
    // Highlight under the top edge.
    p.setPen(QPen(QColor(255, 255, 255, 150), 1.0));
    const double x0 = left ? 3.0 : -1.0;
    const double x1 = left ? width + 1.0 : width - 3.0;
    p.drawLine(QPointF(x0, 1.5), QPointF(x1, 1.5));
    return img;
}

QImage arrow(bool leftward)
{
    QImage img = canvas(28, 31);
    QPainter p(&img);
    prepare(p);
    const double cx = 14.0, cy = 15.5;
    // The chevron's tip points the way the button moves.
    const double dx = leftward ? -4.5 : 4.5;
    QPolygonF chevron;
    chevron << QPointF(cx - dx, cy - 8.5) << QPointF(cx + dx, cy) << QPointF(cx - dx, cy + 8.5);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0, 0, 0, 110), 4.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(chevron.translated(0.0, 1.0));
    p.setPen(QPen(Palette::Glyph, 3.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(chevron);
    return img;
}

// Dark rounded square with a light triangle: the ends of scroll bars.
// direction: 0 up, 1 down, 2 left, 3 right.
QImage scrollEnd(int direction)
{
    QImage img = canvas(16, 16);
    QPainter p(&img);
    prepare(p);
    p.setPen(QPen(Palette::Bezel, 1.0));
    QLinearGradient g(0, 0, 0, 16);
    g.setColorAt(0.0, Palette::GraphiteLight);
    g.setColorAt(1.0, Palette::Graphite);
    p.setBrush(g);
    p.drawRoundedRect(QRectF(0.5, 0.5, 15.0, 15.0), 3.0, 3.0);
    QPolygonF tri;
    switch (direction) {
    case 0: tri << QPointF(8, 4.5) << QPointF(12, 10.5) << QPointF(4, 10.5); break;
    case 1: tri << QPointF(4, 5.5) << QPointF(12, 5.5) << QPointF(8, 11.5); break;
    case 2: tri << QPointF(4.5, 8) << QPointF(10.5, 4) << QPointF(10.5, 12); break;
    default: tri << QPointF(5.5, 4) << QPointF(11.5, 8) << QPointF(5.5, 12); break;
    }
    p.setPen(Qt::NoPen);
    p.setBrush(Palette::Glyph);
    p.drawPolygon(tri);
    return img;
}

// A scroll-bar thumb with three grip lines across its length.
QImage scrollThumb(int width, int height)
{
    QImage img = canvas(width, height);
    QPainter p(&img);
    prepare(p);
    const bool vertical = height > width;
    QLinearGradient g(0, 0, vertical ? width : 0, vertical ? 0 : height);
    g.setColorAt(0.0, Palette::GraphiteLight);
    g.setColorAt(1.0, Palette::Graphite.darker(115));
    p.setPen(QPen(Palette::Bezel, 1.0));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(0.5, 0.5, width - 1.0, height - 1.0), 3.0, 3.0);
    p.setPen(QPen(Palette::Accent, 1.0));
    const double c = (vertical ? height : width) / 2.0;
    for (int k = -1; k <= 1; ++k) {
        const double at = std::floor(c) + 3.0 * k + 0.5;
        if (vertical)
            p.drawLine(QPointF(4.0, at), QPointF(width - 4.0, at));
        else
            p.drawLine(QPointF(at, 4.0), QPointF(at, height - 4.0));
    }
    p.end();
    // Drawn over the track's metal: stored opaque.
    return flatten(img, mix(Palette::MetalTop, Palette::MetalBottom, 0.5));
}

// An LCD-style value display end: a dark recessed screen. The left end
// continues to its right edge, the right end (20 wide) closes it.
QImage displayEnd(int width, int height, bool left)
{
    QImage img = canvas(width, height);
    QPainter p(&img);
    prepare(p);
    const double radius = 4.5;
    const QRectF r = left ? QRectF(0, 0, width + 12.0, height) : QRectF(-12.0, 0, width + 12.0, height);
    drawScreen(p, r, radius);
    return img;
}

// The value box: a dark strip for light blue value texts.
QImage labelBox(int width, int height, bool left)
{
    QImage img = canvas(width, height);
    QPainter p(&img);
    prepare(p);
    const QRectF r = left ? QRectF(0.5, 0.5, width + 6.0, height - 1.0)
                          : QRectF(-6.5, 0.5, width + 6.0, height - 1.0);
    p.setPen(QPen(Palette::Bezel, 1.0));
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0.0, QColor(0x20, 0x24, 0x29));
    g.setColorAt(1.0, QColor(0x12, 0x15, 0x18));
    p.setBrush(g);
    p.drawRoundedRect(r, 3.0, 3.0);
    p.setPen(QPen(QColor(255, 255, 255, 28), 1.0));
    if (left)
        p.drawLine(QPointF(3.0, 1.5), QPointF(width + 1.0, 1.5));
    return img;
}

QImage roundLed(int state)
{
    QImage img = canvas(12, 12);
    QPainter p(&img);
    prepare(p);
    drawLamp(p, QRectF(0.5, 0.5, 11.0, 11.0), 5.5, state != 0);
    if (state == 2) {
        // Pressed: lit but dimmed.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 90));
        p.drawEllipse(QRectF(0.5, 0.5, 11.0, 11.0));
    }
    return img;
}

QImage rectLed(int width, int height, bool on)
{
    QImage img = canvas(width, height);
    QPainter p(&img);
    prepare(p);
    drawLamp(p, QRectF(0.5, 0.5, width - 1.0, height - 1.0), 2.5, on);
    return img;
}

QImage favouriteLabel()
{
    QImage img = canvas(96, 32);
    QPainter p(&img);
    prepare(p);
    p.setPen(QPen(Palette::Bezel, 1.0));
    QLinearGradient g(0, 0, 0, 32);
    g.setColorAt(0.0, Palette::GraphiteLight.darker(115));
    g.setColorAt(1.0, Palette::GraphiteDark);
    p.setBrush(g);
    p.drawRoundedRect(QRectF(0.5, 0.5, 95.0, 31.0), 4.0, 4.0);
    p.setPen(QPen(Palette::Accent, 2.0, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(6.0, 2.0), QPointF(90.0, 2.0));
    return img;
}

QImage smallArrow()
{
    QImage img = canvas(12, 12);
    QPainter p(&img);
    prepare(p);
    QPolygonF tri;
    tri << QPointF(1.5, 3.5) << QPointF(10.5, 3.5) << QPointF(6.0, 9.0);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x16, 0x18, 0x1b));
    p.drawPolygon(tri);
    return img;
}

QImage sendIcon()
{
    QImage img = canvas(42, 15);
    QPainter p(&img);
    prepare(p);
    p.setPen(QPen(Palette::Accent, 1.0));
    QLinearGradient g(0, 0, 0, 15);
    g.setColorAt(0.0, Palette::GraphiteLight);
    g.setColorAt(1.0, Palette::GraphiteDark);
    p.setBrush(g);
    p.drawRoundedRect(QRectF(0.5, 0.5, 41.0, 14.0), 7.0, 7.0);
    p.setFont(uiFont(9, true));
    p.setPen(Palette::AccentBright);
    p.drawText(QRectF(4.0, 0.0, 27.0, 15.0), Qt::AlignCenter, QStringLiteral("SEND"));
    QPolygonF tri;
    tri << QPointF(32.0, 4.5) << QPointF(37.0, 7.5) << QPointF(32.0, 10.5);
    p.setPen(Qt::NoPen);
    p.setBrush(Palette::Accent);
    p.drawPolygon(tri);
    return img;
}

void drawLock(QPainter& p, double x, bool closed)
{
    const QColor body = closed ? Palette::Accent : Palette::Glyph.darker(120);
    // The shackle: raised, with its right leg out of the body, when open.
    const double lift = closed ? 0.0 : 1.5;
    QPainterPath shackle;
    shackle.moveTo(x + 3.5, 6.0);
    shackle.lineTo(x + 3.5, 4.0 - lift);
    shackle.arcTo(QRectF(x + 3.5, 1.0 - lift, 5.0, 5.5), 180.0, -180.0);
    shackle.lineTo(x + 8.5, closed ? 6.0 : 3.5);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(body, 1.6, Qt::SolidLine, Qt::FlatCap));
    p.drawPath(shackle);
    p.setPen(Qt::NoPen);
    QLinearGradient g(0, 5, 0, 12);
    g.setColorAt(0.0, body.lighter(120));
    g.setColorAt(1.0, body.darker(130));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(x + 2.0, 5.5, 8.0, 6.0), 1.2, 1.2);
    p.setBrush(Palette::GraphiteDark);
    p.drawRect(QRectF(x + 5.5, 7.5, 1.0, 2.0));
}

QImage lockStrip()
{
    QImage img = canvas(24, 12);
    QPainter p(&img);
    prepare(p);
    drawLock(p, 0.0, false);
    drawLock(p, 12.0, true);
    return img;
}

QImage timbreBadge(bool timbreA)
{
    QImage img = canvas(64, 21);
    QPainter p(&img);
    prepare(p);
    const QRectF r(0.5, 0.5, 63.0, 20.0);
    if (timbreA) {
        p.setPen(QPen(Palette::AccentDeep, 1.0));
        QLinearGradient g(0, 0, 0, 21);
        g.setColorAt(0.0, Palette::AccentBright);
        g.setColorAt(1.0, Palette::Accent);
        p.setBrush(g);
    } else {
        p.setPen(QPen(Palette::Accent, 1.0));
        QLinearGradient g(0, 0, 0, 21);
        g.setColorAt(0.0, Palette::GraphiteLight);
        g.setColorAt(1.0, Palette::GraphiteDark);
        p.setBrush(g);
    }
    p.drawRoundedRect(r, 4.0, 4.0);
    p.setFont(uiFont(11, true));
    p.setPen(timbreA ? QColor(0x0a, 0x1a, 0x2a) : Palette::AccentBright);
    p.drawText(r, Qt::AlignCenter, timbreA ? QStringLiteral("TIMBRE A") : QStringLiteral("TIMBRE B"));
    return img;
}

// Lamp pictures stored as BMP with a separate mask: the same shape for the
// lit and the dark state, so one mask serves both.
enum class LampSet { Vertical, Horizontal, Selector };

QImage lampSetPicture(LampSet set, int litState)
{
    switch (set) {
    case LampSet::Vertical: {
        QImage img = canvas(28, 50);
        QPainter p(&img);
        prepare(p);
        drawLamp(p, QRectF(5.0, 2.0, 18.0, 46.0), 4.0, litState != 0);
        return img;
    }
    case LampSet::Horizontal: {
        QImage img = canvas(36, 15);
        QPainter p(&img);
        prepare(p);
        drawLamp(p, QRectF(1.0, 1.0, 34.0, 13.0), 3.5, litState != 0);
        return img;
    }
    case LampSet::Selector: {
        // Four frames of 40 x 13 at y 0, 14, 28, 42: both off, left on,
        // right on, both on. The rows between frames stay transparent.
        QImage img = canvas(40, 55);
        QPainter p(&img);
        prepare(p);
        for (int frame = 0; frame < 4; ++frame) {
            const double y = 14.0 * frame;
            const bool leftOn = litState != 0 && (frame & 1) != 0;
            const bool rightOn = litState != 0 && (frame & 2) != 0;
            drawLamp(p, QRectF(1.0, y + 1.5, 17.0, 10.0), 2.5, leftOn);
            drawLamp(p, QRectF(22.0, y + 1.5, 17.0, 10.0), 2.5, rightOn);
        }
        return img;
    }
    }
    return {};
}

} // namespace

QImage drawControlPicture(PictureId id)
{
    switch (id) {
    case PictureId::Arrowleft: return arrow(true);
    case PictureId::Arrowright: return arrow(false);
    case PictureId::ButtSlvL: return buttonEnd(400, 15, true);
    case PictureId::ButtSlvR: return buttonEnd(10, 15, false);
    case PictureId::ButtSlvL18: return buttonEnd(400, 18, true);
    case PictureId::ButtSlvR18: return buttonEnd(10, 18, false);
    case PictureId::msButtSlvL: return buttonEnd(300, 16, true);
    case PictureId::msButtSlvR: return buttonEnd(10, 16, false);
    case PictureId::msButtSlvL18: return buttonEnd(300, 18, true);
    case PictureId::msButtSlvR18: return buttonEnd(10, 18, false);
    case PictureId::LED_Ch0:
    case PictureId::LED_Ch1:
        return flatten(rectLed(20, 12, id == PictureId::LED_Ch1), Palette::Graphite);
    case PictureId::Top_Ver: return scrollEnd(0);
    case PictureId::Bottom_Ver: return scrollEnd(1);
    case PictureId::Left_Hor: return scrollEnd(2);
    case PictureId::right_Hor: return scrollEnd(3);
    case PictureId::Thumb_Ver: return scrollThumb(16, 42);
    case PictureId::Thumb_Hor: return scrollThumb(42, 16);
    case PictureId::Display_sm_L: return displayEnd(300, 51, true);
    case PictureId::Display_sm_R: return displayEnd(20, 51, false);
    case PictureId::Display_md_L: return displayEnd(300, 65, true);
    case PictureId::Display_md_R: return displayEnd(20, 65, false);
    case PictureId::Display_tn_L: return displayEnd(300, 41, true);
    case PictureId::Display_tn_R: return displayEnd(20, 41, false);
    case PictureId::LabelBoxL: return labelBox(300, 19, true);
    case PictureId::LabelBoxR: return labelBox(1, 19, false);
    case PictureId::IledR0: return roundLed(0);
    case PictureId::IledR1: return roundLed(1);
    case PictureId::IledR2: return roundLed(2);
    case PictureId::LED_Rect0: return rectLed(20, 12, false);
    case PictureId::LED_Rect1: return rectLed(20, 12, true);
    case PictureId::LabelGFav: return favouriteLabel();
    case PictureId::SmallArr: return smallArrow();
    case PictureId::SendPh_up: return sendIcon();
    case PictureId::lockBut: return lockStrip();
    case PictureId::TimbAbut: return timbreBadge(true);
    case PictureId::TimbBbut: return timbreBadge(false);
    case PictureId::LED_vx_v_ON: return colourPart(lampSetPicture(LampSet::Vertical, 1), Palette::Bezel);
    case PictureId::LED_vx_v_OFF: return colourPart(lampSetPicture(LampSet::Vertical, 0), Palette::Bezel);
    case PictureId::LED_vx_v_Mask: return maskPart(lampSetPicture(LampSet::Vertical, 0));
    case PictureId::LED_vx_h_ON: return colourPart(lampSetPicture(LampSet::Horizontal, 1), Palette::Bezel);
    case PictureId::LED_vx_h_OFF: return colourPart(lampSetPicture(LampSet::Horizontal, 0), Palette::Bezel);
    case PictureId::LED_vx_h_Mask: return maskPart(lampSetPicture(LampSet::Horizontal, 0));
    case PictureId::FXselImg: return colourPart(lampSetPicture(LampSet::Selector, 1), Palette::Bezel);
    case PictureId::FXselImg_mask: return maskPart(lampSetPicture(LampSet::Selector, 0));
    default: return {};
    }
}

} // namespace resgen
