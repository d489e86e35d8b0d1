#include "controls/KeyPicker.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

#include "base/UiFonts.h"
#include "controls/EventPixels.h"
#include "controls/PaintBlit.h"
#include "params/VX_Module.h"
#include "params/ValueTexts.h"

namespace vx {

namespace {

struct KeyZone {
    int semitone;
    int from, to;   // hit zone of d = x - 63 octave
    bool black;     // only in the top 29 rows
    int left;       // left edge within the octave
    int shape;      // CurK
};

// Black keys first: white zones apply where no black key is found.
constexpr KeyZone kZones[] = {
    {1, 6, 13, true, 6, 1},    {3, 15, 22, true, 15, 1},  {6, 33, 40, true, 33, 1},
    {8, 42, 49, true, 42, 1},  {10, 51, 58, true, 51, 1}, {0, 0, 9, false, 0, 0},
    {2, 10, 18, false, 9, 2},  {4, 19, 27, false, 18, 3}, {5, 28, 36, false, 27, 0},
    {7, 37, 45, false, 36, 2}, {9, 46, 54, false, 45, 2}, {11, 55, 62, false, 54, 3},
};

PictureId shapePicture(std::int64_t shape)
{
    switch (shape) {
    case 1: return PictureId::keyGS;
    case 2: return PictureId::keyGD;
    case 3: return PictureId::keyGB;
    default: return PictureId::keyGC;
    }
}

} // namespace

GrandPiano_Cl::GrandPiano_Cl(ControlArt& art, QWidget* parent)
    : QWidget(parent)
    , m_art(art)
{
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true);
}

std::int64_t GrandPiano_Cl::PianoZone(std::int64_t x, std::int64_t y)
{
    if (x < 0 || x > kWidth)
        return -1;
    const std::int64_t octave = x / kOctave;
    const std::int64_t d = x - kOctave * octave;
    for (const KeyZone& z : kZones) {
        if (d < z.from || d > z.to || (z.black && y > kBlackKeyHeight - 1))
            continue;
        CurK = z.shape;
        CurX = kOctave * octave + z.left;
        return 12 * octave + z.semitone;
    }
    return -1;
}

void GrandPiano_Cl::mouseMoveEvent(QMouseEvent* event)
{
    if ((event->buttons() & Qt::LeftButton) != 0)
        return;
    const std::int64_t k = PianoZone(wholePixel(event->position().x()), wholePixel(event->position().y()));
    if (k >= 0 && k <= 127 && k != mmValue) {
        mmValue = k;
        emit ShowKey(k);
    }
}

void GrandPiano_Cl::mousePressEvent(QMouseEvent* event)
{
    // Another button pressed while a key is held changes nothing: the key
    // is released, and drawn up again, at the left button's release.
    if (m_pressTaken)
        return;
    if (event->button() != Qt::LeftButton)
        return;
    const std::int64_t x = wholePixel(event->position().x());
    if (x == xqx)
        return;
    const std::int64_t k = PianoZone(x, wholePixel(event->position().y()));
    if (k < 0 || k > 127)
        return; // no key: nothing set, the next press is taken
    xqx = x;
    KON[static_cast<std::size_t>(k)] = true;
    m_litKey = k;
    m_litShape = CurK;
    m_litX = CurX;
    update();
    m_pressTaken = true;
    emit KeyON(k);
}

void GrandPiano_Cl::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !m_pressTaken)
        return;
    m_pressTaken = false;
    for (std::size_t k = 0; k < KON.size(); ++k) {
        if (KON[k]) {
            emit KeyOFF(static_cast<std::int64_t>(k));
            KON[k] = false;
        }
    }
    m_litKey = -1;
    reDraw(false);
    xqx = -1;
}

void GrandPiano_Cl::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    const qreal ratio = paintRatio(g);
    drawPicture(g, 0, 0, m_art.picture(PictureId::OctaveLG127, ratio));
    if (m_litKey >= 0)
        drawPicture(g, static_cast<qreal>(m_litX), 0, m_art.picture(shapePicture(m_litShape), ratio));
}

SplitW::SplitW(ControlArt& art, VX_Module& model, QWidget* parent)
    : QWidget(parent, Qt::FramelessWindowHint | Qt::Tool)
    , m_model(model)
{
    setWindowTitle(QStringLiteral("Split Point"));
    resize(GrandPiano_Cl::kWidth, GrandPiano_Cl::kHeight + kNameHeight);
    QPalette dark = palette();
    dark.setColor(QPalette::Window, QColor(QRgb(kNameBackground)));
    setPalette(dark);
    setAutoFillBackground(true);
    GrandPiano_Cl1 = new GrandPiano_Cl(art, this);
    GrandPiano_Cl1->setGeometry(0, 0, GrandPiano_Cl::kWidth, GrandPiano_Cl::kHeight);
    STAT = new QLabel(this);
    STAT->setGeometry(0, GrandPiano_Cl::kHeight, GrandPiano_Cl::kWidth, kNameHeight);
    STAT->setAlignment(Qt::AlignCenter);
    STAT->setFont(systemFont(12, true));
    QPalette grey = STAT->palette();
    grey.setColor(QPalette::WindowText, QColor(0xC0, 0xC0, 0xC0));
    STAT->setPalette(grey);
    connect(GrandPiano_Cl1, &GrandPiano_Cl::KeyON, this, &SplitW::keyPressed);
    connect(GrandPiano_Cl1, &GrandPiano_Cl::KeyOFF, this, &SplitW::keyReleased);
    connect(GrandPiano_Cl1, &GrandPiano_Cl::ShowKey, this, &SplitW::showKey);
}

void SplitW::ShowMe(std::int64_t param)
{
    ParamX = param;
    setFixedWidth(GrandPiano_Cl::kWidth);
    show();
}

void SplitW::showKey(std::int64_t key)
{
    STAT->setText(QString::fromStdString(CaptionModule::KeyListCol(key)));
}

void SplitW::keyPressed(std::int64_t key)
{
    QvzVirCont* control = m_model.control(ParamX);
    if (control == nullptr)
        return;
    control->chValue = key;
    control->Send_Change();
}

void SplitW::keyReleased(std::int64_t key)
{
    const bool again = key == mValue && isVisible();
    mValue = key;
    if (again)
        close();
}

KeyPickerWindows::KeyPickerWindows(ControlArt& art, VX_Module& model, OpenFlag open)
    : m_slot([&art, &model] { return new SplitW(art, model); }, std::move(open))
{
}

void KeyPickerWindows::open(std::int64_t param, QPoint at)
{
    SplitW& picker = m_slot.get();
    picker.move(at);
    picker.ShowMe(param);
}

void KeyPickerWindows::close()
{
    if (SplitW* picker = m_slot.window())
        picker->close();
}

} // namespace vx
