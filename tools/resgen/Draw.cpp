#include "Draw.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <algorithm>

namespace resgen {

std::uint64_t Rng::next()
{
    std::uint64_t z = (m_state += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}

std::int64_t Rng::range(std::int64_t lo, std::int64_t hi)
{
    if (hi <= lo)
        return lo;
    const auto span = static_cast<std::uint64_t>(hi - lo) + 1u;
    return lo + static_cast<std::int64_t>(next() % span);
}

double Rng::unit()
{
    return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0);
}

namespace {
int g_scale = 1;
} // namespace

void setDrawScale(int scale)
{
    g_scale = scale < 1 ? 1 : scale;
}

int drawScale()
{
    return g_scale;
}

QImage canvas(int width, int height)
{
    QImage image(width * g_scale, height * g_scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(g_scale);
    image.fill(Qt::transparent);
    // 72 dpi, written into every PNG: fixed so that builds match byte for byte.
    image.setDotsPerMeterX(2835);
    image.setDotsPerMeterY(2835);
    return image;
}

void prepare(QPainter& p)
{
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
}

QColor mix(const QColor& a, const QColor& b, double t)
{
    const double u = 1.0 - t;
    return QColor::fromRgbF(static_cast<float>(a.redF() * u + b.redF() * t),
                            static_cast<float>(a.greenF() * u + b.greenF() * t),
                            static_cast<float>(a.blueF() * u + b.blueF() * t),
                            static_cast<float>(a.alphaF() * u + b.alphaF() * t));
}

QFont uiFont(int pixelSize, bool bold)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

void fillRounded(QPainter& p, const QRectF& r, double radius, const QColor& top, const QColor& bottom)
{
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0.0, top);
    g.setColorAt(1.0, bottom);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    if (radius > 0)
        p.drawRoundedRect(r, radius, radius);
    else
        p.drawRect(r);
}

void drawLamp(QPainter& p, const QRectF& r, double radius, bool on)
{
    // Bezel: a dark frame with a faint lower highlight.
    fillRounded(p, r, radius, Palette::Bezel, Palette::GraphiteLight.darker(160));
    const QRectF inner = r.adjusted(1.5, 1.5, -1.5, -1.5);
    const double innerRadius = std::max(0.0, radius - 1.5);
    if (on) {
        QRadialGradient glow(inner.center(), std::max(inner.width(), inner.height()) * 0.75);
        glow.setColorAt(0.0, QColor(0xf2, 0xfa, 0xff));
        glow.setColorAt(0.35, Palette::AccentBright);
        glow.setColorAt(1.0, Palette::Accent);
        p.setPen(Qt::NoPen);
        p.setBrush(glow);
        p.drawRoundedRect(inner, innerRadius, innerRadius);
    } else {
        fillRounded(p, inner, innerRadius, Palette::LedOff.darker(130), Palette::LedOff);
    }
    // A glassy top sheen on both states.
    const QRectF sheen(inner.left() + 1, inner.top() + 0.5, inner.width() - 2, inner.height() * 0.42);
    QLinearGradient g(sheen.topLeft(), sheen.bottomLeft());
    g.setColorAt(0.0, QColor(255, 255, 255, on ? 120 : 45));
    g.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.setBrush(g);
    p.drawRoundedRect(sheen, innerRadius * 0.8, innerRadius * 0.8);
}

void drawScreen(QPainter& p, const QRectF& r, double radius)
{
    fillRounded(p, r, radius, QColor(0x05, 0x06, 0x07), QColor(0x3a, 0x3e, 0x44));
    const QRectF inner = r.adjusted(2, 2, -2, -2);
    const double innerRadius = std::max(0.0, radius - 2);
    fillRounded(p, inner, innerRadius, Palette::ScreenTop, Palette::ScreenBottom);
    QLinearGradient sheen(inner.topLeft(), inner.bottomLeft());
    sheen.setColorAt(0.0, QColor(255, 255, 255, 26));
    sheen.setColorAt(0.45, QColor(255, 255, 255, 6));
    sheen.setColorAt(0.46, QColor(255, 255, 255, 0));
    p.setBrush(sheen);
    p.drawRoundedRect(inner, innerRadius, innerRadius);
}

QImage flatten(const QImage& picture, const QColor& background)
{
    QImage out(picture.size(), QImage::Format_RGB32);
    out.setDevicePixelRatio(picture.devicePixelRatio());
    out.setDotsPerMeterX(2835);
    out.setDotsPerMeterY(2835);
    out.fill(background);
    QPainter p(&out);
    p.drawImage(0, 0, picture);
    p.end();
    return out;
}

QImage colourPart(const QImage& picture, const QColor& empty)
{
    const QImage straight = picture.convertToFormat(QImage::Format_ARGB32);
    QImage out(picture.size(), QImage::Format_RGB32);
    out.setDevicePixelRatio(picture.devicePixelRatio());
    out.setDotsPerMeterX(2835);
    out.setDotsPerMeterY(2835);
    for (int y = 0; y < out.height(); ++y) {
        const auto* src = reinterpret_cast<const QRgb*>(straight.constScanLine(y));
        auto* dst = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x)
            dst[x] = qAlpha(src[x]) == 0 ? empty.rgb() : (src[x] | 0xff000000u);
    }
    return out;
}

QImage maskPart(const QImage& picture)
{
    const QImage straight = picture.convertToFormat(QImage::Format_ARGB32);
    QImage out(picture.size(), QImage::Format_Grayscale8);
    out.setDevicePixelRatio(picture.devicePixelRatio());
    out.setDotsPerMeterX(2835);
    out.setDotsPerMeterY(2835);
    for (int y = 0; y < out.height(); ++y) {
        const auto* src = reinterpret_cast<const QRgb*>(straight.constScanLine(y));
        auto* dst = out.scanLine(y);
        for (int x = 0; x < out.width(); ++x)
            dst[x] = static_cast<uchar>(255 - qAlpha(src[x]));
    }
    return out;
}

} // namespace resgen
