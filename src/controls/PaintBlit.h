#pragma once
// Drawing pictures at logical pixel positions, whatever their device pixel
// ratio: a picture drawn for screens of ratio 2 holds twice the pixels in
// each direction and is placed by its logical size, so it lands pixel for
// pixel on such a screen and nothing is scaled up from a coarser picture.

#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QRectF>
#include <QRegion>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace vx {

// A model coordinate (whole logical pixels) as a painter coordinate.
inline qreal paintPx(std::int64_t v)
{
    return static_cast<qreal>(v);
}

// A model coordinate as a widget coordinate, held where int arithmetic on it
// cannot overflow.
inline int widgetPx(std::int64_t v)
{
    return static_cast<int>(std::clamp<std::int64_t>(v, -1'000'000, 1'000'000));
}

// True when the point lies on a whole pixel.
inline bool onWholePixel(const QPointF& point)
{
    return point.x() == std::floor(point.x()) && point.y() == std::floor(point.y());
}

// Draws the `pixels` of the picture into `target` (painter coordinates). A
// copy that the painter maps onto whole device pixels, unscaled, has nothing
// to smooth; but with smooth picture scaling on (item views turn it on), the
// raster engine sends even such a copy down its slow general path. The hint
// is off for that copy only.
inline void drawImageUnscaled(QPainter& g, const QRectF& target, const QImage& picture, const QRectF& pixels)
{
    if (g.testRenderHint(QPainter::SmoothPixmapTransform)) {
        const QTransform device = g.deviceTransform();
        if (device.type() <= QTransform::TxTranslate && target.size() == pixels.size() &&
            onWholePixel(device.map(target.topLeft())) && onWholePixel(pixels.topLeft()) &&
            onWholePixel(QPointF(pixels.width(), pixels.height()))) {
            g.setRenderHint(QPainter::SmoothPixmapTransform, false);
            g.drawImage(target, picture, pixels);
            g.setRenderHint(QPainter::SmoothPixmapTransform, true);
            return;
        }
    }
    g.drawImage(target, picture, pixels);
}

// Draws the part `source` (logical pixels of the picture) at (x, y) of the
// painter, unscaled. The part is cut to the picture first, so a part that
// reaches past the picture draws only what the picture has; a null picture
// draws nothing.
inline void drawPicturePart(QPainter& g, qreal x, qreal y, const QImage& picture, const QRectF& source)
{
    if (picture.isNull())
        return;
    const qreal ratio = picture.devicePixelRatio();
    const QRectF bounds(0.0, 0.0, picture.width() / ratio, picture.height() / ratio);
    const QRectF part = source.intersected(bounds);
    if (part.isEmpty())
        return;
    const QRectF target(x + (part.x() - source.x()), y + (part.y() - source.y()), part.width(), part.height());
    const QRectF pixels(part.x() * ratio, part.y() * ratio, part.width() * ratio, part.height() * ratio);
    const QTransform device = g.deviceTransform();
    if (ratio != 1.0 && device.type() <= QTransform::TxScale && device.m11() == ratio && device.m22() == ratio) {
        // The painter maps logical pixels onto the picture's own density:
        // draw pixel for pixel in device space, where the copy is a plain
        // blend rather than a scaled one (a scale of exactly 1 all the same).
        const QPointF onDevice = device.map(target.topLeft());
        const QTransform world = g.worldTransform();
        g.setWorldTransform(QTransform::fromScale(1.0 / ratio, 1.0 / ratio));
        // What remains between the painter and its device is a shift (a
        // widget drawn into a larger picture): undo it for the point.
        const QTransform shift = g.deviceTransform();
        if (shift.type() <= QTransform::TxTranslate) {
            drawImageUnscaled(g, QRectF(onDevice - QPointF(shift.dx(), shift.dy()), pixels.size()), picture, pixels);
            g.setWorldTransform(world);
            return;
        }
        g.setWorldTransform(world);
    }
    drawImageUnscaled(g, target, picture, pixels);
}

// The whole picture at (x, y), at its own logical size.
inline void drawPicture(QPainter& g, qreal x, qreal y, const QImage& picture)
{
    if (picture.isNull())
        return;
    const qreal ratio = picture.devicePixelRatio();
    drawPicturePart(g, x, y, picture, QRectF(0.0, 0.0, picture.width() / ratio, picture.height() / ratio));
}

// Runs `paint` once for each rectangle of `region` (the paint event's region),
// the painter clipped to that rectangle. A widget with opaque children is
// painted through a clip of several rectangles (itself minus the children),
// and under such a clip the raster engine copies every picture and fills
// every area span by span, handing large ones to worker threads; under one
// rectangle it copies directly. Meant for opaque copies and fills, which give
// the same pixels either way: what blends (text, masked pictures) is better
// drawn once under the widget's own clip.
template <typename Paint>
void paintPerRect(QPainter& g, const QRegion& region, Paint&& paint)
{
    if (region.rectCount() <= 1) {
        paint();
        return;
    }
    for (const QRect& rect : region) {
        g.save();
        g.setClipRect(rect, Qt::IntersectClip);
        paint();
        g.restore();
    }
}

// The device pixel ratio of what the painter really draws on: the engine's
// device, which is the backing store of a widget on its screen, or the
// picture a widget is rendered into (1 without a device).
inline qreal paintRatio(const QPainter& g)
{
    if (const QPaintEngine* engine = g.paintEngine(); engine != nullptr && engine->paintDevice() != nullptr)
        return engine->paintDevice()->devicePixelRatio();
    return g.device() != nullptr ? g.device()->devicePixelRatio() : 1.0;
}

} // namespace vx
