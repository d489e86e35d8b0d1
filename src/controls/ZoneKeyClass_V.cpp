#include "controls/ZoneKeyClass_V.h"

#include "controls/PaintBlit.h"

namespace vx {

namespace {

// Pixels within an octave: where each note's key starts, and where a range
// that stops on it ends.
constexpr std::int64_t kNoteLeft[12] = {0, 3, 5, 8, 9, 10, 13, 15, 19, 21, 22, 25};
constexpr std::int64_t kNoteRight[12] = {0, 4, 6, 9, 10, 11, 14, 16, 20, 22, 23, 26};
constexpr std::int64_t kOctavePixels = 25;

std::int64_t octaveX(std::int64_t n, const std::int64_t (&table)[12])
{
    // Keys outside 0..127 are kept to the strip's ends.
    if (n < 0)
        return 0;
    if (n > 127)
        n = 127;
    return kOctavePixels * (n / 12) + table[n % 12];
}

} // namespace

std::int64_t ZoneKeyClass_V::keyLeft(std::int64_t n)
{
    return octaveX(n, kNoteLeft);
}

std::int64_t ZoneKeyClass_V::keyRight(std::int64_t n)
{
    return octaveX(n, kNoteRight);
}

void ZoneKeyClass_V::Constructor(std::int64_t left, std::int64_t top, std::int64_t /*width*/,
                                 std::int64_t /*height*/, bool visible)
{
    Left = left;
    Top = top;
    Width = kWidth;
    Height = kHeight;
    Visible = visible;
    ImageX = QImage();
}

void ZoneKeyClass_V::MakeZones(const ControlArt& art, qreal ratio)
{
    const QImage& dark = art.picture(PictureId::uOct127drk, ratio);
    const QImage& bright = art.picture(PictureId::uOct127, ratio);
    const qreal r = dark.isNull() ? 1.0 : dark.devicePixelRatio();
    if (ImageX.isNull() || ImageX.devicePixelRatio() != r) {
        ImageX = QImage(static_cast<int>(kWidth * r), static_cast<int>(kHeight * r), QImage::Format_ARGB32_Premultiplied);
        ImageX.setDevicePixelRatio(r);
    }
    ImageX.fill(Qt::transparent);
    QPainter p(&ImageX);
    drawPicture(p, 0, 0, dark);
    const std::int64_t left = keyLeft(KeyL);
    const std::int64_t right = keyRight(KeyR);
    const std::int64_t width = right - left;
    if (KeyR < KeyL || width < 1)
        return; // all dark
    drawPicturePart(p, static_cast<qreal>(left), 0, bright,
                    QRectF(static_cast<qreal>(left), 0, static_cast<qreal>(width), kHeight));
}

void ZoneKeyClass_V::Set_KeyZone(std::int64_t keyL, std::int64_t keyR, QPainter& g, float scale,
                                 const ControlArt& art)
{
    KeyL = keyL;
    KeyR = keyR;
    mValueL = keyL;
    mValueR = keyR;
    if (!Visible)
        return;
    MakeZones(art, paintRatio(g));
    const qreal s = static_cast<qreal>(scale);
    if (scale == 1.0f) {
        drawPicture(g, static_cast<qreal>(Left), static_cast<qreal>(Top), ImageX);
        return;
    }
    const QRectF target(Left * s, Top * s, static_cast<std::int64_t>(kWidth * s), static_cast<std::int64_t>(kHeight * s));
    g.save();
    g.setRenderHint(QPainter::SmoothPixmapTransform);
    g.drawImage(target, ImageX);
    g.restore();
}

void ZoneKeyClass_V::Paint(QPainter& g, float scale, const ControlArt& art)
{
    if (Visible)
        Set_KeyZone(KeyL, KeyR, g, scale, art);
}

bool ZoneKeyClass_V::IsMe(std::int64_t x, std::int64_t y) const
{
    return Visible && Left < x && x < Left + Width && Top < y && y < Top + Height;
}

} // namespace vx
