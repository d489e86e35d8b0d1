// The knob strips of `basicrez` and the dispatch of the picture catalogue.

#include "Art.h"
#include "Draw.h"

#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace resgen {

namespace {

// The knobs turn through 290 degrees: frame 0 points at -145 degrees (0 is
// straight up, clockwise positive), the last frame at +145.
constexpr double kStartDegrees = -145.0;
constexpr double kTurnDegrees = 290.0;

QPointF direction(double degrees)
{
    const double a = degrees * std::numbers::pi / 180.0;
    return {std::sin(a), -std::cos(a)};
}

// QPainter arcs count counter-clockwise from three o'clock in 1/16 degree.
int qtAngle(double degrees)
{
    return static_cast<int>(std::lround((90.0 - degrees) * 16.0));
}

void drawBody(QPainter& p, const QPointF& c, double radius)
{
    QRadialGradient shadow(c + QPointF(0.8, 1.6), radius + 3.0);
    shadow.setColorAt(0.75, QColor(0, 0, 0, 110));
    shadow.setColorAt(1.0, QColor(0, 0, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(shadow);
    p.drawEllipse(c + QPointF(0.8, 1.6), radius + 3.0, radius + 3.0);

    QRadialGradient body(c - QPointF(radius * 0.4, radius * 0.5), radius * 1.6);
    body.setColorAt(0.0, QColor(0x63, 0x68, 0x70));
    body.setColorAt(0.55, QColor(0x2c, 0x2f, 0x34));
    body.setColorAt(1.0, QColor(0x15, 0x17, 0x1a));
    p.setPen(QPen(QColor(0x07, 0x08, 0x09), 1.0));
    p.setBrush(body);
    p.drawEllipse(c, radius, radius);
    // Bevel: a faint light ring just inside the edge.
    p.setPen(QPen(QColor(255, 255, 255, 34), 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, radius - 1.6, radius - 1.6);
}

void drawPointer(QPainter& p, const QPointF& c, double radius, double degrees, double width)
{
    const QPointF dir = direction(degrees);
    p.setPen(QPen(QColor(0, 0, 0, 120), width + 1.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c + dir * (radius * 0.28), c + dir * (radius * 0.86));
    p.setPen(QPen(QColor(0xee, 0xf7, 0xff), width, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c + dir * (radius * 0.28), c + dir * (radius * 0.86));
}

// A continuous knob: a track ring over the whole turn, lit in the accent
// from the minimum to the value, around a graphite body with a white pointer.
void drawRotary(QPainter& p, const QPointF& c, double ringRadius, double ringWidth, double bodyRadius,
                double pointerWidth, double fraction)
{
    const QRectF ring(c.x() - ringRadius, c.y() - ringRadius, 2 * ringRadius, 2 * ringRadius);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x22, 0x25, 0x29), ringWidth, Qt::SolidLine, Qt::FlatCap));
    p.drawArc(ring, qtAngle(kStartDegrees), -static_cast<int>(kTurnDegrees * 16.0));
    const double sweep = kTurnDegrees * fraction;
    if (sweep > 0.0) {
        p.setPen(QPen(Palette::Accent, ringWidth - 0.6, Qt::SolidLine, Qt::FlatCap));
        p.drawArc(ring, qtAngle(kStartDegrees), -static_cast<int>(std::lround(sweep * 16.0)));
    }
    drawBody(p, c, bodyRadius);
    drawPointer(p, c, bodyRadius, kStartDegrees + sweep, pointerWidth);
}

// The effect-type selector: six marked positions, the chosen one lit. The
// panel writes the six type names around the frame's centre, two of them
// level with it only 26 pixels to either side and the others above and
// below: cap and marks keep inside that, so every name stays readable.
void drawSelector(QPainter& p, const QPointF& c, int position)
{
    // Clockwise from the top: lower left, middle left, upper left, upper
    // right, middle right, lower right (effect types 0-5).
    constexpr double kMarkDegrees[6] = {-140.0, -72.0, -22.0, 22.0, 72.0, 140.0};
    constexpr double kMarkRadius = 35.0;
    for (int k = 0; k < 6; ++k) {
        const QPointF at = c + direction(kMarkDegrees[k]) * kMarkRadius;
        p.setPen(QPen(QColor(0x0a, 0x0b, 0x0c), 1.0));
        if (k == position) {
            QRadialGradient glow(at, 5.0);
            glow.setColorAt(0.0, QColor(0xf2, 0xfa, 0xff));
            glow.setColorAt(0.5, Palette::AccentBright);
            glow.setColorAt(1.0, Palette::Accent);
            p.setBrush(glow);
        } else {
            p.setBrush(Palette::LedOff);
        }
        p.drawEllipse(at, 3.5, 3.5);
    }
    const double bodyRadius = 23.0;
    // A ridged skirt under the cap.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x10, 0x11, 0x13));
    p.drawEllipse(c, bodyRadius + 3.0, bodyRadius + 3.0);
    p.setPen(QPen(QColor(0x3a, 0x3e, 0x44), 1.0));
    for (int k = 0; k < 36; ++k) {
        const QPointF dir = direction(10.0 * k);
        p.drawLine(c + dir * (bodyRadius + 0.5), c + dir * (bodyRadius + 2.4));
    }
    drawBody(p, c, bodyRadius - 1.0);
    drawPointer(p, c, bodyRadius - 1.0, kMarkDegrees[std::clamp(position, 0, 5)], 3.6);
}

} // namespace

QImage drawKnobStripPicture(KnobKind kind, const vx::KnobStripLayout& layout)
{
    QImage strip = canvas(layout.width(), layout.height());
    QPainter p(&strip);
    prepare(p);
    for (int frame = 0; frame < layout.frames; ++frame) {
        p.save();
        p.translate(layout.pitch * frame, 0);
        p.setClipRect(QRect(0, 0, layout.frameWidth, layout.frameHeight));
        const double fraction = static_cast<double>(frame) / (vx::Basicrez::kKnobFrames - 1);
        switch (kind) {
        case KnobKind::Small:
            // The control centres a 36-pixel knob and writes its value
            // below it (baseline 50): the knob keeps to the top left.
            drawRotary(p, QPointF(18.0, 18.5), 15.4, 2.6, 11.8, 2.0, fraction);
            break;
        case KnobKind::Large:
            drawRotary(p, QPointF(40.5, 40.5), 35.5, 4.0, 27.5, 3.4, fraction);
            break;
        case KnobKind::Effect:
            // Frames 0-5 are the six effect types; the spare frames repeat the last.
            drawSelector(p, QPointF(60.0, 60.0), std::min(frame, 5));
            break;
        }
        p.restore();
    }
    p.end();
    return strip;
}

StripImages drawKnobStrip(KnobKind kind, const vx::KnobStripLayout& layout)
{
    const QImage strip = drawKnobStripPicture(kind, layout);
    return {colourPart(strip, Qt::black), maskPart(strip)};
}

QImage drawPicture(vx::PictureId id)
{
    QImage image = drawControlPicture(id);
    if (image.isNull())
        image = drawKeyboardPicture(id);
    if (image.isNull())
        image = drawPanelPicture(id);
    return image;
}

} // namespace resgen
