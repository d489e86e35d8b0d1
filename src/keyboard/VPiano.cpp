#include "keyboard/VPiano.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QResizeEvent>
#include <QSlider>

#include <algorithm>
#include <utility>

#include "base/UiFonts.h"
#include "controls/FixedLayout.h"
#include "keyboard/GrandPiano_Class.h"
#include "keyboard/Key_Piano_Module.h"
#include "keyboard/ParameterP.h"
#include "midi/VX_MIDI_Module.h"
#include "params/ValueTexts.h"
#include "state/SessionState.h"
#include "state/KeyboardState.h"
#include "state/SynthState.h"

namespace vx {

namespace {

using namespace KeyMessages;

constexpr std::int64_t kModulationController = 1;
constexpr std::int64_t kHighestOctave = 6;   // transpose 72: key 55 plays note 127
constexpr QRgb kRoleColour = 0xA6A6FF;
constexpr QRgb kStatusColour = 0xFF9D3C;
constexpr int kRoleGap = 6;                  // role labels beyond the keyboard's right end

QLabel* roleLabel(QWidget* parent, const QRect& place, const char* help)
{
    auto* label = new QLabel(QStringLiteral("Ch"), parent);
    label->setTextFormat(Qt::PlainText);
    label->setGeometry(place);
    label->setFont(systemFont(12));
    setTextColor(*label, kRoleColour);
    label->setToolTip(QString::fromLatin1(help));
    label->installEventFilter(parent);
    return label;
}

} // namespace

VPiano::VPiano(VPianoServices services, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                          | Qt::WindowMinimizeButtonHint)
    , m_services(std::move(services))
{
    setWindowTitle(QStringLiteral("V-Piano"));
    setMinimumSize(kMinWidth, kHeight);
    setMaximumSize(kMaxWidth, kHeight);
    resize(kWidth, kHeight);
    setFocusPolicy(Qt::StrongFocus);

    ControlArt& art = *m_services.art;
    GrandP = new GrandPiano_Class(art, this);
    GrandP->setGeometry(kKeyboardLeft, 11, 810, 94);
    GrandP->DragMe = true;
    connect(GrandP, &GrandPiano_Class::Key_ON, this, &VPiano::GrandP_Key_ON);
    connect(GrandP, &GrandPiano_Class::Key_OFF, this, &VPiano::GrandP_Key_OFF);

    ModC11 = new ParameterP(art, ParameterP::kModulation, this);
    ModC11->move(39, 13);
    ModC11->SetMinMax(0, 127);
    ModC11->setToolTip(QStringLiteral("Modulation"));
    connect(ModC11, &ParameterP::ValueChanged, this, &VPiano::ModC11_ValueChanged);

    WheelC11 = new ParameterP(art, ParameterP::kPitch, this);
    WheelC11->move(11, 13);
    WheelC11->SetMinMax(0, 127);
    WheelC11->setToolTip(QStringLiteral("Pitch Bend"));
    connect(WheelC11, &ParameterP::ValueChanged, this, &VPiano::WheelC11_ValueChanged);
    connect(WheelC11, &ParameterP::MouseUp, this, &VPiano::WheelC11_MouseUp);

    MIDIbox = roleLabel(this, QRect(887, 40, 51, 15), "MIDI Channel");
    LabVol = roleLabel(this, QRect(887, 64, 53, 15), "Piano Note Velocity");
    LabOct = roleLabel(this, QRect(887, 85, 53, 15), "Piano Octave");

    Slid = new QSlider(Qt::Vertical, this);
    Slid->setGeometry(935, 30, 30, 82);
    Slid->setRange(0, 100);
    Slid->setValue(0);
    Slid->setSingleStep(1);
    Slid->setPageStep(20);
    Slid->setTracking(true);
    Slid->setTickPosition(QSlider::NoTicks);
    Slid->hide();
    Slid->installEventFilter(this);
    connect(Slid, &QSlider::valueChanged, this, &VPiano::Slid_ValueChanged);

    Stat = new QLabel(QStringLiteral("-"), this);
    Stat->setTextFormat(Qt::PlainText);
    Stat->setGeometry(kKeyboardLeft, kStatusTop, kStatusWidth, 15);
    Stat->setFont(systemFont(10));
    setTextColor(*Stat, kStatusColour);

    Transp = kOpeningTransp;
    showOctave();
    // Filled now as well as at each activation, so the window never shows
    // the labels' stored text, however it was shown.
    showChannelAndVelocity();
}

std::int64_t VPiano::channel() const
{
    return m_services.synth->MIDI_CH & 0x0F;
}

void VPiano::send(std::int64_t status, std::int64_t d1, std::int64_t d2)
{
    if (m_services.midi)
        m_services.midi->Send_CC(status, d1, d2);
}

void VPiano::FirePiano(std::int64_t note, std::int64_t velocity)
{
    if (note >= 0 && note <= kHighestNote)
        send(kNoteOn + channel(), note, velocity);
}

void VPiano::GrandP_Key_ON(std::int64_t key)
{
    const std::int64_t note = key + Transp;
    if (key < 0 || key > kHighestNote || note > kHighestNote)
        return;
    Sent& sent = m_sent[static_cast<std::size_t>(key)];
    // Reached again by a drag while it sounds: ended first, so that every
    // note-on has its own note-off.
    if (sent.sounding)
        send(kNoteOff + sent.channel, sent.note, 0);
    const std::int64_t velocity = m_services.keys->MIDIVolume;
    FirePiano(note, velocity);
    sent = {true, note, channel()};
    Stat->setText(QStringLiteral("Play Chn: %1 Key: %2 Vel: %3")
                      .arg(channel() + 1)
                      .arg(QString::fromStdString(CaptionModule::KeyListCol(note)))
                      .arg(velocity));
}

void VPiano::GrandP_Key_OFF(std::int64_t key)
{
    if (key < 0 || key > kHighestNote)
        return;
    const auto i = static_cast<std::size_t>(key);
    Sent& sent = m_sent[i];
    const bool heard = std::exchange(m_heard[i], false);
    if (sent.sounding) {
        send(kNoteOff + sent.channel, sent.note, 0);
        sent = {};
        return;
    }
    // A key lit for a note heard from outside: its note at the present transpose.
    const std::int64_t note = key + Transp;
    if (heard && note <= kHighestNote)
        send(kNoteOff + channel(), note, 0);
}

void VPiano::ModC11_ValueChanged()
{
    const std::int64_t v = ModC11->Value;
    Stat->setText(QStringLiteral("Modul: %1").arg(v));
    send(kControlChange + channel(), kModulationController, v);
}

void VPiano::WheelC11_ValueChanged()
{
    // The wheel's value is the bend's top seven bits; the lower seven stay 0.
    const std::int64_t v = WheelC11->Value;
    Stat->setText(QStringLiteral("Pitch: %1").arg(v));
    send(kPitchBend + channel(), 0, v);
}

void VPiano::WheelC11_MouseUp()
{
    WheelC11->SetValue(ParameterP::kPitchCentre);
    send(kPitchBend + channel(), 0, ParameterP::kPitchCentre);
}

void VPiano::chooseRole(Role role)
{
    // No role while the range and value are set: those changes change nothing.
    Adj = kNone;
    switch (role) {
    case kChannel:
        Slid->setRange(0, 15);
        Slid->setValue(static_cast<int>(channel()));
        break;
    case kVelocity:
        // Velocity 0 would make every note-on a note-off.
        Slid->setRange(1, 127);
        Slid->setValue(static_cast<int>(m_services.keys->MIDIVolume));
        break;
    case kOctave:
        Slid->setRange(0, static_cast<int>(kHighestOctave));
        Slid->setValue(static_cast<int>(Transp / 12));
        break;
    case kNone:
        return;
    }
    Adj = role;
    Slid->show();
    Slid->raise();
}

void VPiano::Slid_ValueChanged(int v)
{
    switch (Adj) {
    case kChannel:
        m_services.synth->MIDI_CH = v;
        MIDIbox->setText(QStringLiteral("Chn. %1").arg(v + 1));
        break;
    case kVelocity:
        m_services.keys->MIDIVolume = v;
        LabVol->setText(QStringLiteral("Vel.%1").arg(v));
        break;
    case kOctave:
        Transp = 12 * static_cast<std::int64_t>(v);
        showOctave();
        break;
    case kNone:
        break;
    }
}

void VPiano::Slid_MouseExit()
{
    Slid->hide();
    setFocus(Qt::OtherFocusReason);
}

void VPiano::showOctave()
{
    LabOct->setText(QStringLiteral(" Oct + %1").arg(Transp / 12));
}

void VPiano::NoteON(std::int64_t note)
{
    const std::int64_t key = note - Transp;
    if (key < 0 || key > kHighestNote)
        return;
    m_heard[static_cast<std::size_t>(key)] = true;
    GrandP->PaintKeyDN(key, true);
}

void VPiano::NoteOFF(std::int64_t note)
{
    playedNoteOFF(note);
}

void VPiano::playedNoteON(std::int64_t note)
{
    const std::int64_t key = note - Transp;
    if (key >= 0 && key <= kHighestNote)
        GrandP->PaintKeyDN(key, true);
}

void VPiano::playedNoteOFF(std::int64_t note)
{
    const std::int64_t key = note - Transp;
    if (key < 0 || key > kHighestNote)
        return;
    // Unlit, the key has nothing left for the release to end but a note the
    // mouse itself sent.
    m_heard[static_cast<std::size_t>(key)] = false;
    GrandP->PaintKeyUP(key, true);
}

void VPiano::NoteON_R(std::int64_t note)
{
    NoteON(note);
}

void VPiano::NoteOFF_R(std::int64_t note)
{
    NoteOFF(note);
}

void VPiano::ResizeMe()
{
    GrandP->resize(std::max(0, width() - kKeyboardMargin), GrandP->height());
    const int x = GrandP->x() + GrandP->width() + kRoleGap;
    for (QLabel* label : {MIDIbox, LabOct, LabVol})
        label->move(x, label->y());
    // Kept whole inside the window's right edge, where the first layout has it.
    Slid->move(width() - Slid->width() - 1, Slid->y());
    // The status line moves left, under the wheels, when the window is too
    // narrow for it beside them.
    const int room = width() - kStatusMargin;
    const int left = kKeyboardLeft + kStatusWidth <= room ? kKeyboardLeft : std::max(kWheelsLeft, room - kStatusWidth);
    Stat->setGeometry(left, kStatusTop, std::min(kStatusWidth, room - left), Stat->height());
}

void VPiano::showChannelAndVelocity()
{
    LabVol->setText(QStringLiteral("Vel.%1").arg(m_services.keys->MIDIVolume));
    MIDIbox->setText(QStringLiteral("Chn. %1").arg(channel() + 1));
}

void VPiano::Event_Activate()
{
    // A channel or velocity changed elsewhere meanwhile shows now.
    showChannelAndVelocity();
    setFocus(Qt::ActiveWindowFocusReason);
}

void VPiano::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    g.fillRect(rect(), QColor(kBackground));
}

void VPiano::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The first layout stands until the user resizes the window.
    if (event->oldSize().isValid() && event->oldSize() != event->size())
        ResizeMe();
}

void VPiano::closeEvent(QCloseEvent* event)
{
    if (m_services.session && m_services.session->QUITED) {
        QWidget::closeEvent(event);
        return;
    }
    event->ignore();
    hide();
}

void VPiano::keyPressEvent(QKeyEvent* event)
{
    if (m_services.playKey && !event->text().isEmpty())
        m_services.playKey(event->text());
    event->accept();
}

bool VPiano::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate)
        Event_Activate();
    return QWidget::event(event);
}

bool VPiano::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Slid) {
        if (event->type() == QEvent::Leave)
            Slid_MouseExit();
        return false;
    }
    const Role role = watched == MIDIbox ? kChannel : watched == LabVol ? kVelocity : watched == LabOct ? kOctave : kNone;
    if (role == kNone)
        return QWidget::eventFilter(watched, event);
    // A role label takes the press, so that its release comes back to it.
    if (event->type() == QEvent::MouseButtonPress)
        return true;
    if (event->type() == QEvent::MouseButtonRelease) {
        chooseRole(role);
        return true;
    }
    return false;
}

VPianoWindows::VPianoWindows(VPianoServices services, OpenFlag open, QWidget* parent)
    : m_slot([services, parent] { return new VPiano(services, parent); }, std::move(open))
{
    // Hidden by its close button, the window stays: it only closes at quit.
    m_slot.hidingKeepsOpen();
}

VPiano& VPianoWindows::show()
{
    return m_slot.show();
}

void VPianoWindows::NoteON(std::int64_t note)
{
    if (VPiano* w = m_slot.window())
        w->NoteON(note);
}

void VPianoWindows::NoteOFF(std::int64_t note)
{
    if (VPiano* w = m_slot.window())
        w->NoteOFF(note);
}

void VPianoWindows::NoteON_R(std::int64_t note)
{
    if (VPiano* w = m_slot.window())
        w->NoteON_R(note);
}

void VPianoWindows::NoteOFF_R(std::int64_t note)
{
    if (VPiano* w = m_slot.window())
        w->NoteOFF_R(note);
}

void VPianoWindows::playedNoteON(std::int64_t note)
{
    if (VPiano* w = m_slot.window())
        w->playedNoteON(note);
}

void VPianoWindows::playedNoteOFF(std::int64_t note)
{
    if (VPiano* w = m_slot.window())
        w->playedNoteOFF(note);
}

} // namespace vx
