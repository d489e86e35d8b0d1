#include "keyboard/GrandPiano_Class.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include "controls/ControlArt.h"
#include "controls/EventPixels.h"
#include "controls/PaintBlit.h"
#include "keyboard/PianoGeometry.h"

namespace vx {

namespace {

// Released and pressed picture of each place in the octave; the five black
// keys share one pair.
struct KeyPictures {
    PictureId up;
    PictureId down;
};
constexpr std::array<KeyPictures, 12> kKeyPictures{{
    {PictureId::key_Cu, PictureId::key_Cd}, {PictureId::key_Su, PictureId::key_Sd},
    {PictureId::key_Du, PictureId::key_Dd}, {PictureId::key_Su, PictureId::key_Sd},
    {PictureId::key_Eu, PictureId::key_Ed}, {PictureId::key_Fu, PictureId::key_Fd},
    {PictureId::key_Su, PictureId::key_Sd}, {PictureId::key_Gu, PictureId::key_Gd},
    {PictureId::key_Su, PictureId::key_Sd}, {PictureId::key_Au, PictureId::key_Ad},
    {PictureId::key_Su, PictureId::key_Sd}, {PictureId::key_Bu, PictureId::key_Bd},
}};

constexpr std::int64_t kLastKey = PianoGeometry::kKeyCount - 1;

QRect keyRect(std::int64_t key, int height)
{
    const int h = PianoGeometry::isBlack(key) ? static_cast<int>(PianoGeometry::kBlackHeight) : height;
    return QRect(static_cast<int>(PianoGeometry::keyLeft(key)), 0, static_cast<int>(PianoGeometry::keyWidth(key)), h);
}

} // namespace

GrandPiano_Class::GrandPiano_Class(ControlArt& art, QWidget* parent) : QWidget(parent), m_art(art)
{
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
}

std::int64_t GrandPiano_Class::PianoZone(std::int64_t x, std::int64_t y)
{
    return PianoGeometry::PianoZone(x, y);
}

bool GrandPiano_Class::isShown(std::int64_t key) const
{
    return key >= 0 && key <= kLastKey && PianoGeometry::keyLeft(key) < width();
}

void GrandPiano_Class::PaintKeyDN(std::int64_t key, bool redraw)
{
    setLit(key, true, redraw);
}

void GrandPiano_Class::PaintKeyUP(std::int64_t key, bool redraw)
{
    setLit(key, false, redraw);
}

void GrandPiano_Class::setLit(std::int64_t key, bool lit, bool redraw)
{
    if (key < 0 || key > kLastKey)
        return;
    KON[static_cast<std::size_t>(key)] = lit;
    LastN = lit ? key : -1;
    if (!isShown(key))
        return;
    const QRect area = keyRect(key, height());
    if (!BUFF.isNull())
        PaintKeyALL(area);
    if (redraw)
        reDrawRect(area.x(), area.y(), area.width(), area.height(), false);
}

void GrandPiano_Class::reDraw(bool)
{
    update();
}

void GrandPiano_Class::reDrawRect(int x, int y, int w, int h, bool)
{
    update(x, y, w, h);
}

void GrandPiano_Class::PaintKeyALL(const QRect& area)
{
    QPainter g(&BUFF);
    const qreal ratio = BUFF.devicePixelRatio();
    g.setClipRect(area);
    g.setCompositionMode(QPainter::CompositionMode_Source);
    g.fillRect(area, Qt::transparent);
    g.setCompositionMode(QPainter::CompositionMode_SourceOver);
    for (std::int64_t n = 0; n <= kLastKey && isShown(n); ++n) {
        if (!keyRect(n, height()).intersects(area))
            continue;
        const KeyPictures& p = kKeyPictures[static_cast<std::size_t>(n % 12)];
        const PictureId id = KON[static_cast<std::size_t>(n)] ? p.down : p.up;
        drawPicture(g, static_cast<qreal>(PianoGeometry::keyLeft(n)), 0.0, m_art.picture(id, ratio));
    }
}

void GrandPiano_Class::ensureBuffer(qreal ratio)
{
    const QSize pixels = size() * ratio;
    if (!BUFF.isNull() && BUFF.size() == pixels && BUFF.devicePixelRatio() == ratio)
        return;
    BUFF = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
    BUFF.setDevicePixelRatio(ratio);
    PaintKeyALL(rect());
}

void GrandPiano_Class::paintEvent(QPaintEvent* event)
{
    if (width() <= 0 || height() <= 0)
        return;
    QPainter g(this);
    ensureBuffer(paintRatio(g));
    const QRect area = event->rect();
    drawPicturePart(g, area.x(), area.y(), BUFF, QRectF(area));
}

bool GrandPiano_Class::insideForPress(std::int64_t x, std::int64_t y) const
{
    return x >= 0 && x <= width() - 1 && y >= 0 && y < kPressRows;
}

void GrandPiano_Class::mousePressEvent(QMouseEvent* event)
{
    // Another button pressed while a key is held changes nothing: the keys
    // played end at the left button's release, whatever came between.
    if (m_pressTaken)
        return;
    // Only the left button plays: another is a contextual click.
    if (event->button() != Qt::LeftButton || (event->buttons() & ~Qt::LeftButton) != 0)
        return;
    const std::int64_t x = wholePixel(event->position().x());
    const std::int64_t y = wholePixel(event->position().y());
    if (!insideForPress(x, y))
        return;
    xqx = x;
    const std::int64_t key = PianoZone(x, y);
    if (key < 0 || key > kLastKey)
        return;
    m_pressTaken = true;
    if (key == LastN)
        return;
    play(key);
}

void GrandPiano_Class::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_pressTaken || !DragMe)
        return;
    const std::int64_t x = wholePixel(event->position().x());
    const std::int64_t y = wholePixel(event->position().y());
    // A move that keeps x changes no key, however far it goes in y.
    if (x == xqx || !insideForPress(x, y))
        return;
    xqx = x;
    const std::int64_t key = PianoZone(x, y);
    if (key == LastN || key < 0 || key > kLastKey)
        return;
    play(key);
}

void GrandPiano_Class::play(std::int64_t key)
{
    m_played[static_cast<std::size_t>(key)] = true;
    emit Key_ON(key);
    PaintKeyDN(key, true);
}

void GrandPiano_Class::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !m_pressTaken)
        return;
    release();
}

void GrandPiano_Class::hideEvent(QHideEvent* event)
{
    // The mouse's release would not come to a hidden canvas.
    if (m_pressTaken)
        release();
    QWidget::hideEvent(event);
}

void GrandPiano_Class::release()
{
    m_pressTaken = false;
    for (std::int64_t n = 0; n <= kLastKey; ++n) {
        const auto i = static_cast<std::size_t>(n);
        // A key this press played ends here even when its light was taken
        // away meanwhile (its note ended elsewhere).
        if (KON[i] || m_played[i]) {
            m_played[i] = false;
            PaintKeyUP(n, false);
            emit Key_OFF(n);
        }
    }
    reDraw(false);
    xqx = -1;
}

} // namespace vx
