#include "controls/ControlParts.h"

#include <algorithm>

#include "base/Resources.h"
#include "controls/PaintBlit.h"

namespace vx::ControlParts {

void centredText(QPainter& g, KeptTexts& font, const QString& text, float width, std::int64_t x,
                 std::int64_t baseline)
{
    const auto offset = static_cast<std::int64_t>((width - static_cast<float>(font.advance(text))) / 2.0f);
    font.draw(g, QPointF(paintPx(x + offset), paintPx(baseline)), text);
}

void smallKnob(QPainter& g, const ControlArt& art, std::int64_t x, std::int64_t y, std::int64_t width,
               std::int64_t frame)
{
    const KnobStripLayout& strip = Basicrez::kSmallStrip;
    const std::int64_t shown = std::clamp<std::int64_t>(frame, 0, Basicrez::kKnobFrames - 1);
    const auto knobX = x + static_cast<std::int64_t>(static_cast<double>(width - 36) * 0.5);
    drawPicturePart(g, paintPx(knobX), paintPx(y), art.knobSmall(paintRatio(g)),
                    QRectF(paintPx(strip.pitch * shown), 0, strip.frameWidth, strip.frameHeight));
}

void valueStrip(QPainter& g, const ControlArt& art, std::int64_t x, std::int64_t y, std::int64_t width)
{
    const qreal ratio = paintRatio(g);
    drawPicturePart(g, paintPx(x), paintPx(y), art.picture(PictureId::LabelBoxL, ratio),
                    QRectF(0, 0, paintPx(width - 1), kValueStripHeight));
    drawPicturePart(g, paintPx(x + width - 1), paintPx(y), art.picture(PictureId::LabelBoxR, ratio),
                    QRectF(0, 0, 1, kValueStripHeight));
}

} // namespace vx::ControlParts
