#pragma once
// The virtual piano ("V-Piano"): a small floating window in which the user
// plays the synthesizer with the mouse. It holds the keyboard GrandP, the
// pitch wheel WheelC11 and the modulation wheel ModC11, three labels that
// show and choose the MIDI channel, the note velocity and the octave (a
// click on one shows the slider Slid in that role until the mouse leaves
// it), and the status line Stat telling what was played last.
//
// Everything goes out on the program's one channel (SynthState::MIDI_CH)
// with the program's velocity (KeyboardState::MIDIVolume); the channel and
// velocity chosen here are the program's own, used by every later message.
// A key stands for note key + Transp both ways: keys played here send that
// note, and notes played elsewhere (the computer keyboard, the synthesizer,
// a MIDI keyboard) light the key of note - Transp.
//
// Every note-on sent from the keyboard gets exactly one note-off, with the
// note and channel it was sent with, whatever happened meanwhile (the
// channel or octave changed, the same note ended by the computer keyboard or
// by the synthesizer, a second mouse button, the window closed): a key
// reached again while it still sounds is ended before it starts again, and
// the mouse's release ends every note the press played. A key lit for a note
// heard from the synthesizer or a MIDI keyboard gets its note-off at that
// release too; one lit for the computer keyboard's note does not, since the
// computer keyboard ends its own notes.
//
// Layout (pixels): 966 x 124 at first, width 200 to 1480 by the user, height
// fixed. When the width changes the keyboard takes the width less 146, the
// role labels follow 6 pixels beyond its right end, the slider keeps to the
// window's right edge, and in a window too narrow for the status line beside
// the wheels the line moves under them.
//
// The window exists once: a click on its close button only hides it (it
// goes on showing the notes played elsewhere), and it closes for good only
// when the program quits. VPianoWindows holds it and is the engine's view.

#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>

#include "base/WindowSlot.h"
#include "midi/EngineViews.h"

class QLabel;
class QSlider;

namespace vx {

class ControlArt;
class GrandPiano_Class;
class ParameterP;
class VX_MIDI_Module;
struct KeyboardState;
struct SessionState;
struct SynthState;

struct VPianoServices {
    SynthState* synth = nullptr;          // MIDI_CH
    KeyboardState* keys = nullptr;        // MIDIVolume
    const SessionState* session = nullptr; // QUITED: the program is quitting
    VX_MIDI_Module* midi = nullptr;       // where the messages go
    ControlArt* art = nullptr;
    // The text of a key typed in the window (the computer-keyboard notes).
    std::function<void(const QString&)> playKey;
};

class VPiano : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 966;
    static constexpr int kHeight = 124;
    static constexpr int kMinWidth = 200;
    static constexpr int kMaxWidth = 1480;
    static constexpr QRgb kBackground = 0x292929;
    static constexpr int kKeyboardLeft = 70;
    static constexpr int kKeyboardMargin = 146;  // window width less keyboard width
    static constexpr int kWheelsLeft = 11;
    static constexpr int kStatusTop = 107;
    static constexpr int kStatusWidth = 237;
    static constexpr int kStatusMargin = 4;      // the status line's room ends this far from the right edge
    static constexpr int kOpeningTransp = 36;

    // Slider roles (Adj).
    enum Role { kNone = 0, kChannel = 1, kVelocity = 2, kOctave = 3 };

    explicit VPiano(VPianoServices services, QWidget* parent = nullptr);

    // Note on, when note is below 128.
    void FirePiano(std::int64_t note, std::int64_t velocity);
    void ResizeMe();
    // Notes played elsewhere: light or unlight key note - Transp when it is 0-127.
    void NoteON(std::int64_t note);
    void NoteOFF(std::int64_t note);
    void NoteON_R(std::int64_t note);
    void NoteOFF_R(std::int64_t note);
    // The computer keyboard's notes: shown only, never ended here.
    void playedNoteON(std::int64_t note);
    void playedNoteOFF(std::int64_t note);

    void GrandP_Key_ON(std::int64_t key);
    void GrandP_Key_OFF(std::int64_t key);
    void ModC11_ValueChanged();
    void WheelC11_ValueChanged();
    void WheelC11_MouseUp();
    // The release of a press on a role label: the slider takes that role.
    void chooseRole(Role role);
    void Slid_ValueChanged(int v);
    void Slid_MouseExit();

    std::int64_t Transp = kOpeningTransp;
    Role Adj = kNone;

    GrandPiano_Class* GrandP = nullptr;
    ParameterP* ModC11 = nullptr;
    ParameterP* WheelC11 = nullptr;
    QLabel* MIDIbox = nullptr;
    QLabel* LabVol = nullptr;
    QLabel* LabOct = nullptr;
    QSlider* Slid = nullptr;
    QLabel* Stat = nullptr;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A note sent from a key, for its note-off.
    struct Sent {
        bool sounding = false;
        std::int64_t note = 0;
        std::int64_t channel = 0;
    };

    std::int64_t channel() const;
    void send(std::int64_t status, std::int64_t d1, std::int64_t d2);
    void Event_Activate();
    void showOctave();
    void showChannelAndVelocity();

    VPianoServices m_services;
    // The key's note-on was sent from this keyboard / the key is lit for a
    // note heard from outside.
    std::array<Sent, 128> m_sent{};
    std::array<bool, 128> m_heard{};
};

// The one virtual piano: made and shown by the command "Piano", hidden by
// its close button, closed when the program quits. Its slot keeps
// WindowFlags::VPiano_Win, which stays set while the window is hidden.
class VPianoWindows final : public PianoView {
public:
    VPianoWindows(VPianoServices services, OpenFlag open, QWidget* parent = nullptr);

    // The window, made on first use, shown in front.
    VPiano& show();
    // The window while it exists, shown or hidden; null before the first show.
    VPiano* window() const { return m_slot.window(); }
    WindowSlot<VPiano>& slot() { return m_slot; }

    // PianoView
    void NoteON(std::int64_t note) override;
    void NoteOFF(std::int64_t note) override;
    void NoteON_R(std::int64_t note) override;
    void NoteOFF_R(std::int64_t note) override;
    void playedNoteON(std::int64_t note) override;
    void playedNoteOFF(std::int64_t note) override;

private:
    WindowSlot<VPiano> m_slot;
};

} // namespace vx
