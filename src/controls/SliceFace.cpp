#include "controls/SliceFace.h"

#include <QPainter>

#include <algorithm>

#include "controls/PaintBlit.h"

namespace vx {

QImage brightnessShifted(const QImage& picture, int delta)
{
    QImage out = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < out.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            const QRgb p = line[x];
            if (qAlpha(p) == 0)
                continue;
            line[x] = qRgba(std::clamp(qRed(p) + delta, 0, 255), std::clamp(qGreen(p) + delta, 0, 255),
                            std::clamp(qBlue(p) + delta, 0, 255), qAlpha(p));
        }
    }
    out = out.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    out.setDevicePixelRatio(picture.devicePixelRatio());
    return out;
}

const QImage& SliceFaceCache::face(const QImage& left, const QImage& right, int width, int height, bool pressed)
{
    const qreal ratio = left.isNull() ? 1.0 : left.devicePixelRatio();
    const Key key{width, height, static_cast<int>(ratio * 100), pressed, left.cacheKey(), right.cacheKey()};
    const auto found = m_faces.find(key);
    if (found != m_faces.end())
        return found->second;

    QImage composed(std::max(1, static_cast<int>(width * ratio)), std::max(1, static_cast<int>(height * ratio)),
                    QImage::Format_ARGB32_Premultiplied);
    composed.setDevicePixelRatio(ratio);
    composed.fill(Qt::transparent);
    composed = brightnessShifted(composed, 15);
    {
        QPainter p(&composed);
        drawPicture(p, 0, 0, left);
        drawPicture(p, width - kRightSliceWidth, 0, right);
    }
    if (pressed)
        composed = brightnessShifted(composed, -30);
    // A handful of sizes per button kind; a cache that somehow grows is
    // simply started again.
    if (m_faces.size() > 64)
        m_faces.clear();
    return m_faces.emplace(key, std::move(composed)).first->second;
}

} // namespace vx
