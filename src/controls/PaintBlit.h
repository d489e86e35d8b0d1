#pragma once
// Drawing pictures at logical pixel positions, whatever their device pixel
// ratio: a picture drawn for screens of ratio 2 holds twice the pixels in
// each direction and is placed by its logical size, so it lands pixel for
// pixel on such a screen and nothing is scaled up from a coarser picture.

#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QRectF>

namespace vx {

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
    g.drawImage(target, picture,
                QRectF(part.x() * ratio, part.y() * ratio, part.width() * ratio, part.height() * ratio));
}

// The whole picture at (x, y), at its own logical size.
inline void drawPicture(QPainter& g, qreal x, qreal y, const QImage& picture)
{
    if (picture.isNull())
        return;
    const qreal ratio = picture.devicePixelRatio();
    drawPicturePart(g, x, y, picture, QRectF(0.0, 0.0, picture.width() / ratio, picture.height() / ratio));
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
