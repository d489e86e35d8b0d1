#pragma once
// Drawing helpers and the one palette every generated picture is drawn in:
// mid panel greys that carry black captions, dark graphite controls, dark
// screens, light metal buttons and a single blue accent for everything lit.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cstdint>

namespace resgen {

namespace Palette {
inline const QColor Accent{0x3d, 0xa8, 0xff};
inline const QColor AccentBright{0xa6, 0xda, 0xff};
inline const QColor AccentDeep{0x12, 0x4a, 0x7a};
inline const QColor LedOff{0x1f, 0x2a, 0x35};
inline const QColor Graphite{0x2a, 0x2d, 0x31};
inline const QColor GraphiteDark{0x16, 0x18, 0x1b};
inline const QColor GraphiteLight{0x4b, 0x50, 0x57};
inline const QColor Bezel{0x0c, 0x0d, 0x0f};
inline const QColor ScreenTop{0x14, 0x22, 0x30};
inline const QColor ScreenBottom{0x07, 0x0d, 0x14};
inline const QColor ScreenGrid{0x1b, 0x2e, 0x40};
inline const QColor MetalTop{0xea, 0xec, 0xee};
inline const QColor MetalBottom{0xb3, 0xb8, 0xbe};
inline const QColor MetalEdge{0x5f, 0x65, 0x6c};
inline const QColor PanelVx{0x8b, 0x8e, 0x92};
inline const QColor PanelArc{0xa4, 0xa7, 0xaa};
inline const QColor Glyph{0xdc, 0xe2, 0xe8};
} // namespace Palette

// Deterministic generator (SplitMix64): the same seed gives the same
// sequence on every platform and compiler.
class Rng {
public:
    explicit Rng(std::uint64_t seed) : m_state(seed) {}
    std::uint64_t next();
    // Uniform in [lo, hi] (inclusive); lo when hi < lo.
    std::int64_t range(std::int64_t lo, std::int64_t hi);
    // Uniform in [0, 1).
    double unit();
    bool chance(double p) { return unit() < p; }

private:
    std::uint64_t m_state;
};

// Pictures are drawn at a scale: 1 for the ordinary files, 2 for the
// twice-size files of screens with a device pixel ratio above 1. Drawing
// code keeps to logical pixels; the canvas carries the scale as its device
// pixel ratio, so the same strokes land on twice as many pixels.
void setDrawScale(int scale);
int drawScale();

// A transparent ARGB32-premultiplied picture of width x height logical
// pixels at the drawing scale, with the fixed resolution that keeps encoded
// files identical from build to build.
QImage canvas(int width, int height);
// A painter with antialiasing on for a canvas.
void prepare(QPainter& p);

QColor mix(const QColor& a, const QColor& b, double t);

// "Liberation Sans" at a pixel size.
QFont uiFont(int pixelSize, bool bold = false);

// A rounded rectangle filled with a vertical gradient.
void fillRounded(QPainter& p, const QRectF& r, double radius, const QColor& top, const QColor& bottom);

// A lamp in its own dark bezel, filling r; lit lamps glow in the accent.
void drawLamp(QPainter& p, const QRectF& r, double radius, bool on);

// A recessed dark screen with a bezel, filling r (rounded by radius).
void drawScreen(QPainter& p, const QRectF& r, double radius);

// The picture composited over a colour, fully opaque (RGB32).
QImage flatten(const QImage& picture, const QColor& background);
// The picture's colours without opacity (RGB32; fully transparent pixels
// take `empty`), and its mask: a grey picture with black opaque, white
// transparent (255 - alpha).
QImage colourPart(const QImage& picture, const QColor& empty);
QImage maskPart(const QImage& picture);

} // namespace resgen
