// Model backgrounds, the splash picture, the logo, screens and list rows.

#include "Art.h"
#include "Draw.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QRadialGradient>

#include <cmath>
#include <numbers>

namespace resgen {

using vx::PictureId;

namespace {

// A brushed panel whose shade varies from row to row only: every slice
// taken at the same height matches, wherever it lands across the window,
// and the picture tiles side by side without a seam.
QImage modelBackground(const QColor& base, std::uint64_t seed)
{
    constexpr int w = 1300, h = 1000;
    // One shade per logical row, on every pixel row of it at any scale.
    const int s = drawScale();
    QImage img(w * s, h * s, QImage::Format_RGB32);
    img.setDevicePixelRatio(s);
    img.setDotsPerMeterX(2835);
    img.setDotsPerMeterY(2835);
    Rng rng(seed);
    for (int y = 0; y < h; ++y) {
        double shade = (rng.unit() - 0.5) * 4.0;
        if (rng.chance(0.06))
            shade += (rng.unit() - 0.5) * 7.0;
        const QColor c = base.lighter(100 + static_cast<int>(std::lround(shade * 1.2)));
        const QRgb value = c.rgb();
        for (int k = 0; k < s; ++k) {
            auto* row = reinterpret_cast<QRgb*>(img.scanLine(y * s + k));
            for (int x = 0; x < w * s; ++x)
                row[x] = value;
        }
    }
    return img;
}

void drawScanlines(QPainter& p, const QRectF& r, int alpha)
{
    p.setPen(QPen(QColor(0, 0, 0, alpha), 1.0));
    for (double y = r.top() + 1.5; y < r.bottom(); y += 2.0)
        p.drawLine(QPointF(r.left(), y), QPointF(r.right(), y));
}

QImage programDisplay()
{
    QImage img = canvas(180, 76);
    QPainter p(&img);
    prepare(p);
    drawScreen(p, QRectF(0, 0, 180, 76), 4.5);
    drawScanlines(p, QRectF(3, 3, 174, 70), 18);
    // A faint accent rule between the number and the name lines.
    QLinearGradient rule(20, 0, 160, 0);
    rule.setColorAt(0.0, QColor(61, 168, 255, 0));
    rule.setColorAt(0.5, QColor(61, 168, 255, 90));
    rule.setColorAt(1.0, QColor(61, 168, 255, 0));
    p.setPen(QPen(QBrush(rule), 1.0));
    p.drawLine(QPointF(20, 37.5), QPointF(160, 37.5));
    return img;
}

void drawGrid(QPainter& p, const QRectF& r, int columns, int rows, const QColor& colour)
{
    p.setPen(QPen(colour, 1.0));
    for (int k = 1; k < columns; ++k) {
        const double x = std::floor(r.left() + r.width() * k / columns) + 0.5;
        p.drawLine(QPointF(x, r.top()), QPointF(x, r.bottom()));
    }
    for (int k = 1; k < rows; ++k) {
        const double y = std::floor(r.top() + r.height() * k / rows) + 0.5;
        p.drawLine(QPointF(r.left(), y), QPointF(r.right(), y));
    }
}

QImage envelopeBackground()
{
    QImage img = canvas(218, 80);
    QPainter p(&img);
    prepare(p);
    fillRounded(p, QRectF(0, 0, 218, 80), 0.0, Palette::ScreenTop, Palette::ScreenBottom);
    p.setRenderHint(QPainter::Antialiasing, false);
    drawGrid(p, QRectF(0, 0, 218, 80), 8, 4, Palette::ScreenGrid);
    // Level 0 lies three rows above the bottom edge.
    p.setPen(QPen(Palette::ScreenGrid.lighter(150), 1.0));
    p.drawLine(0, 77, 217, 77);
    return img;
}

QImage envelopeFrame()
{
    QImage img = canvas(240, 96);
    QPainter p(&img);
    prepare(p);
    fillRounded(p, QRectF(0, 0, 240, 96), 4.5, Palette::GraphiteLight, Palette::GraphiteDark);
    // The recess the 218 x 80 graph sits in, at (11, 8).
    fillRounded(p, QRectF(9, 6, 222, 84), 2.0, Palette::Bezel, QColor(0x30, 0x34, 0x39));
    fillRounded(p, QRectF(11, 8, 218, 80), 0.0, Palette::ScreenTop, Palette::ScreenBottom);
    return img;
}

QImage listRow(int height)
{
    QImage img = canvas(240, height);
    QPainter p(&img);
    prepare(p);
    fillRounded(p, QRectF(0, 0, 240, height), 0.0, QColor(0x13, 0x1f, 0x2b), QColor(0x08, 0x0e, 0x15));
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QColor(255, 255, 255, 24));
    p.drawLine(0, 0, 239, 0);
    p.setPen(QColor(0, 0, 0, 26));
    for (int y = 2; y < height; y += 2)
        p.drawLine(0, y, 239, y);
    p.end();
    return flatten(img, Palette::ScreenBottom);
}

QImage morphPad()
{
    QImage img = canvas(170, 170);
    QPainter p(&img);
    prepare(p);
    drawScreen(p, QRectF(0, 0, 170, 170), 3.0);
    p.setRenderHint(QPainter::Antialiasing, false);
    drawGrid(p, QRectF(2, 2, 166, 166), 10, 10, Palette::ScreenGrid);
    p.setPen(QPen(Palette::ScreenGrid.lighter(160), 1.0));
    p.drawLine(85, 2, 85, 167);
    p.drawLine(2, 85, 167, 85);
    return img;
}

// An opaque bar in a vertical gradient with a faint highlight along its top
// row and a shadow along its bottom row (the templates window's pieces).
QImage shadedBar(int w, int h, const QColor& top, const QColor& bottom, int highlight, int shadow)
{
    QImage img = canvas(w, h);
    QPainter p(&img);
    fillRounded(p, QRectF(0, 0, w, h), 0.0, top, bottom);
    p.setPen(QColor(255, 255, 255, highlight));
    p.drawLine(0, 0, w - 1, 0);
    p.setPen(QColor(0, 0, 0, shadow));
    p.drawLine(0, h - 1, w - 1, h - 1);
    p.end();
    return flatten(img, Palette::Graphite);
}

// Text as a path, spread so that it spans exactly `width` pixels.
QPainterPath spreadText(const QString& text, const QFont& font, double width, const QPointF& baseline)
{
    QPainterPath path;
    const QFontMetricsF fm(font);
    double natural = 0.0;
    for (const QChar c : text)
        natural += fm.horizontalAdvance(c);
    const double gap = text.size() > 1 ? (width - natural) / (text.size() - 1) : 0.0;
    double x = baseline.x();
    for (const QChar c : text) {
        path.addText(QPointF(x, baseline.y()), font, QString(c));
        x += fm.horizontalAdvance(c) + gap;
    }
    return path;
}

void drawKnobScale(QPainter& p, const QPointF& c, double radius, double fraction)
{
    // Ticks over a 290-degree turn, 0 at the top, clockwise positive.
    for (int k = 0; k <= 20; ++k) {
        const double a = (-145.0 + 290.0 * k / 20.0) * std::numbers::pi / 180.0;
        const QPointF dir(std::sin(a), -std::cos(a));
        const bool lit = k <= std::lround(fraction * 20.0);
        p.setPen(QPen(lit ? Palette::Accent : QColor(0x44, 0x49, 0x50), k % 5 == 0 ? 2.2 : 1.4,
                      Qt::SolidLine, Qt::RoundCap));
        p.drawLine(c + dir * (radius + 6.0), c + dir * (radius + (k % 5 == 0 ? 13.0 : 10.0)));
    }
    QRadialGradient body(c - QPointF(radius * 0.35, radius * 0.45), radius * 1.5);
    body.setColorAt(0.0, QColor(0x55, 0x5a, 0x62));
    body.setColorAt(1.0, QColor(0x14, 0x16, 0x19));
    p.setPen(QPen(QColor(0x06, 0x07, 0x08), 1.5));
    p.setBrush(body);
    p.drawEllipse(c, radius, radius);
    const double a = (-145.0 + 290.0 * fraction) * std::numbers::pi / 180.0;
    const QPointF dir(std::sin(a), -std::cos(a));
    p.setPen(QPen(Palette::AccentBright, 3.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c + dir * (radius * 0.3), c + dir * (radius * 0.85));
}

QImage splash()
{
    constexpr int w = 760, h = 280, band = 238;
    QImage img = canvas(w, h);
    QPainter p(&img);
    prepare(p);

    // Dark field behind the white texts: version at (200, 32), credits in
    // x 590-720 / y 20-81, copyright at (466, 230).
    QLinearGradient field(0, 0, w, band);
    field.setColorAt(0.0, QColor(0x24, 0x28, 0x2e));
    field.setColorAt(1.0, QColor(0x0d, 0x0f, 0x12));
    p.setPen(Qt::NoPen);
    p.setBrush(field);
    p.drawRect(QRectF(0, 0, w, band));
    QRadialGradient halo(QPointF(250, 120), 300);
    halo.setColorAt(0.0, QColor(61, 168, 255, 34));
    halo.setColorAt(1.0, QColor(61, 168, 255, 0));
    p.setBrush(halo);
    p.drawRect(QRectF(0, 0, w, band));

    // Word mark.
    const QPainterPath word = spreadText(QStringLiteral("VORTALUX"), uiFont(64, true), 500.0, QPointF(40, 130));
    QLinearGradient metal(0, 80, 0, 132);
    metal.setColorAt(0.0, QColor(0xf6, 0xf8, 0xfa));
    metal.setColorAt(1.0, QColor(0xa9, 0xb1, 0xba));
    p.setBrush(QColor(0, 0, 0, 120));
    p.drawPath(word.translated(2, 3));
    p.setBrush(metal);
    p.drawPath(word);

    QLinearGradient rule(40, 0, 560, 0);
    rule.setColorAt(0.0, Palette::Accent);
    rule.setColorAt(1.0, QColor(61, 168, 255, 0));
    p.setBrush(rule);
    p.drawRect(QRectF(42, 146, 520, 2.5));

    p.setBrush(Palette::Accent);
    p.drawPath(spreadText(QStringLiteral("EDITOR  &  LIBRARIAN"), uiFont(15, true), 270.0, QPointF(42, 176)));

    // A waveform turning from saw to sine, under the title.
    QPainterPath wave;
    for (int x = 0; x <= 400; ++x) {
        const double t = x / 400.0;
        const double phase = std::fmod(x / 50.0, 1.0);
        const double saw = 1.0 - 2.0 * phase;
        const double sine = std::sin(2.0 * std::numbers::pi * x / 50.0);
        const double y = 204.0 + 9.0 * ((1.0 - t) * saw + t * sine);
        if (x == 0)
            wave.moveTo(42 + x, y);
        else
            wave.lineTo(42 + x, y);
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(61, 168, 255, 150), 1.6));
    p.drawPath(wave);

    drawKnobScale(p, QPointF(655, 160), 38.0, 0.72);

    // Light band behind the black trademark line at (336, 250).
    QLinearGradient light(0, band, 0, h);
    light.setColorAt(0.0, QColor(0xe6, 0xe8, 0xeb));
    light.setColorAt(1.0, QColor(0xc4, 0xc9, 0xce));
    p.setPen(Qt::NoPen);
    p.setBrush(light);
    p.drawRect(QRectF(0, band, w, h - band));
    p.setBrush(Palette::Accent);
    p.drawRect(QRectF(0, band - 2, w, 2));
    return img;
}

QImage logo()
{
    QImage img = canvas(200, 56);
    QPainter p(&img);
    prepare(p);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x1b, 0x1e, 0x22));
    p.drawPath(spreadText(QStringLiteral("VORTALUX"), uiFont(30, true), 194.0, QPointF(2, 32)));
    p.setBrush(Palette::Accent);
    p.drawRect(QRectF(3, 38, 194, 3));
    p.setBrush(QColor(0x2f, 0x34, 0x3a));
    p.drawPath(spreadText(QStringLiteral("EDITOR & LIBRARIAN"), uiFont(10, true), 140.0, QPointF(3, 53)));
    return img;
}

} // namespace

QImage drawPanelPicture(PictureId id)
{
    switch (id) {
    case PictureId::vxBack: return modelBackground(Palette::PanelVx, 0x7658a1u);
    case PictureId::arcBack: return modelBackground(Palette::PanelArc, 0xa2c0b3u);
    case PictureId::Vortalux_Splashscreen_TS: return splash();
    case PictureId::Vortalux_Logo_200: return logo();
    case PictureId::LCD_Back: return programDisplay();
    case PictureId::EnvBkNew: return envelopeBackground();
    case PictureId::ENV_Back: return envelopeFrame();
    case PictureId::MoLCD: return listRow(48);
    case PictureId::MoLCD_sm: return listRow(20);
    case PictureId::morphpic: return morphPad();
    case PictureId::grayBack: return shadedBar(1600, 74, QColor(0x3a, 0x3e, 0x43), QColor(0x2d, 0x30, 0x34), 16, 60);
    case PictureId::Plistrow: return shadedBar(208, 45, QColor(0x33, 0x37, 0x3c), QColor(0x24, 0x27, 0x2b), 20, 90);
    default: return {};
    }
}

} // namespace resgen
