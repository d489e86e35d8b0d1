// Keys of the on-screen piano and of the key picker, the key-zone strips
// and the wheel pictures.

#include "Art.h"
#include "Draw.h"

#include <QLinearGradient>

#include <algorithm>
#include <array>

namespace resgen {

using vx::PictureId;

namespace {

const QColor kIvoryTop{0xfb, 0xfb, 0xf8};
const QColor kIvoryBottom{0xe2, 0xe2, 0xdd};
const QColor kIvoryLip{0xc9, 0xc9, 0xc3};
const QColor kPressedTop{0xd4, 0xea, 0xff};
const QColor kPressedBottom{0x9c, 0xcf, 0xff};
const QColor kKeyGap{0x6e, 0x72, 0x78};
const QColor kEbonyTop{0x36, 0x39, 0x3e};
const QColor kEbonyBottom{0x0d, 0x0e, 0x10};

// The piano's white keys are 18 wide and 94 high. Where a black key lies
// over a white key (the top 63 rows) the white key's picture is clear, so
// a white key drawn after a black key, or lit on its own, never covers the
// black key. Clear columns: [0, left) and [right, 18).
struct WhiteKeyShape {
    int left;
    int right;
};

WhiteKeyShape whiteShape(char letter)
{
    switch (letter) {
    case 'C': return {0, 11};
    case 'D': return {4, 14};
    case 'E': return {7, 18};
    case 'F': return {0, 11};
    case 'G': return {4, 12};
    case 'A': return {5, 14};
    default: return {7, 18}; // B
    }
}

QImage pianoWhiteKey(char letter, bool down)
{
    constexpr int w = 18, h = 94, blackHeight = 63;
    QImage img = canvas(w, h);
    QPainter p(&img);
    prepare(p);
    // The key's face; one pixel at the right is the gap to the next key.
    const QRectF face(0.0, -4.0, 17.0, h + 4.0 - 0.5);
    QLinearGradient g(0, 0, 0, h);
    g.setColorAt(0.0, down ? kPressedTop : kIvoryTop);
    g.setColorAt(0.93, down ? kPressedBottom : kIvoryBottom);
    g.setColorAt(1.0, down ? kPressedBottom.darker(115) : kIvoryLip);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRoundedRect(face, 2.5, 2.5);
    if (!down) {
        // The key's front lip.
        p.setBrush(QColor(0, 0, 0, 22));
        p.drawRect(QRectF(0.0, h - 6.0, 17.0, 4.5));
    } else {
        // A pressed key sinks: a shadow under the black keys' edge.
        QLinearGradient s(0, 0, 0, 10);
        s.setColorAt(0.0, QColor(0, 0, 0, 60));
        s.setColorAt(1.0, QColor(0, 0, 0, 0));
        p.setBrush(s);
        p.drawRect(QRectF(0.0, 0.0, 17.0, 10.0));
    }
    p.setPen(QPen(kKeyGap, 1.0));
    p.drawLine(QPointF(17.5, 0.0), QPointF(17.5, h - 1.0));

    const WhiteKeyShape shape = whiteShape(letter);
    p.setCompositionMode(QPainter::CompositionMode_Clear);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    if (shape.left > 0)
        p.drawRect(0, 0, shape.left, blackHeight);
    if (shape.right < w)
        p.drawRect(shape.right, 0, w - shape.right, blackHeight);
    return img;
}

void paintBlackKey(QPainter& p, const QRectF& r, bool down)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x05, 0x05, 0x06));
    p.drawRect(r);
    const QRectF top = r.adjusted(1.0, 0.0, -1.0, down ? -2.0 : -r.height() * 0.12);
    QLinearGradient g(top.topLeft(), top.bottomLeft());
    if (down) {
        g.setColorAt(0.0, Palette::AccentDeep);
        g.setColorAt(1.0, Palette::Accent.darker(140));
    } else {
        g.setColorAt(0.0, kEbonyBottom);
        g.setColorAt(0.85, kEbonyTop);
        g.setColorAt(1.0, kEbonyTop.lighter(130));
    }
    p.setBrush(g);
    p.drawRoundedRect(top, 1.0, 1.0);
}

QImage pianoBlackKey(bool down)
{
    QImage img = canvas(11, 63);
    QPainter p(&img);
    prepare(p);
    paintBlackKey(p, QRectF(0, 0, 11, 63), down);
    p.end();
    return flatten(img, Qt::black);
}

// Key picker: 63 pixels an octave, white keys 9 apart (8 of key, 1 of gap),
// black keys 7 wide and 29 high starting at these offsets in the octave.
constexpr std::array<int, 5> kPickerBlackLeft{6, 15, 33, 42, 51};
constexpr std::array<int, 5> kPickerBlackSemitone{1, 3, 6, 8, 10};
constexpr int kPickerHeight = 48;
constexpr int kPickerBlackHeight = 29;
constexpr int kPickerBlackWidth = 7;

void paintPickerWhite(QPainter& p, int x, bool down)
{
    QLinearGradient g(0, 0, 0, kPickerHeight);
    g.setColorAt(0.0, down ? kPressedTop : kIvoryTop);
    g.setColorAt(1.0, down ? kPressedBottom : kIvoryBottom);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRect(QRectF(x, 0, 8, kPickerHeight));
    p.setBrush(kKeyGap);
    p.drawRect(QRectF(x + 8, 0, 1, kPickerHeight));
}

QImage keyPickerStrip()
{
    QImage img = canvas(676, kPickerHeight);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, false);
    constexpr std::array<int, 7> whiteSemitone{0, 2, 4, 5, 7, 9, 11};
    for (int octave = 0; octave <= 10; ++octave) {
        for (int k = 0; k < 7; ++k) {
            if (12 * octave + whiteSemitone[static_cast<std::size_t>(k)] > 127)
                break;
            paintPickerWhite(p, 63 * octave + 9 * k, false);
        }
    }
    for (int octave = 0; octave <= 10; ++octave) {
        for (std::size_t k = 0; k < kPickerBlackLeft.size(); ++k) {
            if (12 * octave + kPickerBlackSemitone[k] > 127)
                break;
            paintBlackKey(p, QRectF(63 * octave + kPickerBlackLeft[k], 0, kPickerBlackWidth, kPickerBlackHeight),
                          false);
        }
    }
    p.end();
    return flatten(img, kKeyGap);
}

// A pressed white key of the picker with the unpressed black keys beside it
// (the picture is drawn over the strip as an opaque rectangle). Black-key
// columns: [0, leftBlack) and [rightBlack, 9) in the top 29 rows.
QImage keyPickerWhite(int leftBlack, int rightBlack)
{
    QImage img = canvas(9, kPickerHeight);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, false);
    paintPickerWhite(p, 0, true);
    if (leftBlack > 0)
        paintBlackKey(p, QRectF(leftBlack - kPickerBlackWidth, 0, kPickerBlackWidth, kPickerBlackHeight), false);
    if (rightBlack < 9)
        paintBlackKey(p, QRectF(rightBlack, 0, kPickerBlackWidth, kPickerBlackHeight), false);
    p.end();
    return flatten(img, kKeyGap);
}

QImage keyPickerBlack()
{
    QImage img = canvas(kPickerBlackWidth, kPickerBlackHeight);
    QPainter p(&img);
    paintBlackKey(p, QRectF(0, 0, kPickerBlackWidth, kPickerBlackHeight), true);
    p.end();
    return flatten(img, Qt::black);
}

// The key-zone strip: all 128 keys at 25 pixels an octave, 18 high; the
// bright picture marks the chosen range, the dark one the rest.
QImage keyZoneStrip(bool bright)
{
    constexpr int w = 269, h = 18;
    QImage img = canvas(w, h);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, false);
    const QColor white = bright ? QColor(0xe6, 0xf3, 0xff) : QColor(0x5d, 0x61, 0x66);
    const QColor gap = bright ? QColor(0x6d, 0x86, 0x9c) : QColor(0x38, 0x3b, 0x3f);
    const QColor black = bright ? QColor(0x16, 0x2a, 0x3c) : QColor(0x1c, 0x1e, 0x21);
    p.fillRect(0, 0, w, h, gap);
    constexpr std::array<int, 8> whiteEdge{0, 4, 7, 11, 14, 18, 21, 25};
    for (int octave = 0; octave <= 10; ++octave) {
        for (std::size_t k = 0; k + 1 < whiteEdge.size(); ++k) {
            const int x0 = 25 * octave + whiteEdge[k];
            const int x1 = 25 * octave + whiteEdge[k + 1] - 1;
            if (x0 >= w - 1)
                break;
            p.fillRect(QRect(QPoint(x0, 1), QPoint(std::min(x1 - 1, w - 2), h - 2)), white);
        }
        constexpr std::array<int, 5> blackLeft{3, 6, 13, 17, 20};
        for (int left : blackLeft) {
            const int x = 25 * octave + left;
            if (x + 2 < w - 1)
                p.fillRect(QRect(x, 1, 2, 10), black);
        }
    }
    p.end();
    return flatten(img, gap);
}

QImage wheelTrack()
{
    QImage img = canvas(18, 90);
    QPainter p(&img);
    prepare(p);
    fillRounded(p, QRectF(0, 0, 18, 90), 3.0, Palette::Graphite, Palette::GraphiteDark);
    fillRounded(p, QRectF(6.5, 3.0, 5.0, 84.0), 2.5, Palette::Bezel, QColor(0x22, 0x25, 0x29));
    p.setPen(QPen(QColor(0x6a, 0x70, 0x78), 1.0));
    for (int y = 6; y <= 84; y += 13) {
        p.drawLine(QPointF(1.5, y + 0.5), QPointF(3.5, y + 0.5));
        p.drawLine(QPointF(14.5, y + 0.5), QPointF(16.5, y + 0.5));
    }
    p.end();
    return flatten(img, Palette::GraphiteDark);
}

QImage wheelThumb()
{
    QImage img = canvas(10, 12);
    QPainter p(&img);
    prepare(p);
    p.setPen(QPen(Palette::AccentDeep, 1.0));
    QLinearGradient g(0, 0, 0, 12);
    g.setColorAt(0.0, Palette::AccentBright);
    g.setColorAt(1.0, Palette::Accent.darker(120));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(0.5, 0.5, 9.0, 11.0), 2.0, 2.0);
    p.setPen(QPen(Palette::AccentDeep, 1.0));
    p.drawLine(QPointF(2.0, 6.0), QPointF(8.0, 6.0));
    p.end();
    return flatten(img, Palette::GraphiteDark);
}

} // namespace

QImage drawKeyboardPicture(PictureId id)
{
    switch (id) {
    case PictureId::key_Cu: return pianoWhiteKey('C', false);
    case PictureId::key_Du: return pianoWhiteKey('D', false);
    case PictureId::key_Eu: return pianoWhiteKey('E', false);
    case PictureId::key_Fu: return pianoWhiteKey('F', false);
    case PictureId::key_Gu: return pianoWhiteKey('G', false);
    case PictureId::key_Au: return pianoWhiteKey('A', false);
    case PictureId::key_Bu: return pianoWhiteKey('B', false);
    case PictureId::key_Cd: return pianoWhiteKey('C', true);
    case PictureId::key_Dd: return pianoWhiteKey('D', true);
    case PictureId::key_Ed: return pianoWhiteKey('E', true);
    case PictureId::key_Fd: return pianoWhiteKey('F', true);
    case PictureId::key_Gd: return pianoWhiteKey('G', true);
    case PictureId::key_Ad: return pianoWhiteKey('A', true);
    case PictureId::key_Bd: return pianoWhiteKey('B', true);
    case PictureId::key_Su: return pianoBlackKey(false);
    case PictureId::key_Sd: return pianoBlackKey(true);
    case PictureId::OctaveLG127: return keyPickerStrip();
    // C and F: a black key on the right; D, G and A: on both sides; E and B: on the left.
    case PictureId::keyGC: return keyPickerWhite(0, 6);
    case PictureId::keyGD: return keyPickerWhite(4, 6);
    case PictureId::keyGB: return keyPickerWhite(4, 9);
    case PictureId::keyGS: return keyPickerBlack();
    case PictureId::uOct127: return keyZoneStrip(true);
    case PictureId::uOct127drk: return keyZoneStrip(false);
    case PictureId::SliderVBlue: return wheelTrack();
    case PictureId::ThumbBlue: return wheelThumb();
    default: return {};
    }
}

} // namespace resgen
