#pragma once
// The program's one computer-keyboard note player. Every window's key
// handler hands the text of a key it does not take to playKey (through the
// window registry's playKey hook), so the note keys play, and the octave,
// velocity and silence keys act, wherever the user is typing.
//
// A note key's release is found by the poll of held keys (TimerNote, every
// 10 ms while a note key is held, stopped when none is): a key reported up
// ends its note. Which keys are down is seen here, for the whole
// application, from the key presses and releases on their way to any window
// (key repeats are not presses), so a key released over another window, or
// after the focus moved, still ends its note. While the program is not the
// active application its windows see no releases, so every key counts as up
// and its note ends at the next tick.
//
// Notes played here light the on-screen piano's keys while that window
// exists; the octave and velocity feedback goes to the status flash.

#include <QObject>
#include <QString>
#include <QTimer>

#include <array>
#include <cstdint>
#include <functional>

#include "keyboard/Key_Piano_Module.h"

class QKeyEvent;
class QWidget;

namespace vx {

struct EngineViews;
struct KeyboardState;
struct SynthState;
struct WindowFlags;
class VX_MIDI_Module;

struct KeyboardNotesServices {
    const SynthState* synth = nullptr;      // the program channel
    KeyboardState* keys = nullptr;          // velocity and octave
    const WindowFlags* windows = nullptr;   // VPiano_Win
    EngineViews* views = nullptr;           // the on-screen piano
    VX_MIDI_Module* midi = nullptr;         // where the notes go
    // Shows the octave or velocity feedback for a second; unset: not shown.
    std::function<void(const QString&)> feedback;
};

class KeyboardNotes final : public QObject, private KeyNoteOutlet {
public:
    static constexpr int kTimerNoteMs = 10;

    explicit KeyboardNotes(KeyboardNotesServices services);
    ~KeyboardNotes() override;
    KeyboardNotes(const KeyboardNotes&) = delete;
    KeyboardNotes& operator=(const KeyboardNotes&) = delete;

    // The text a key typed, from any window.
    void playKey(const QString& text);

    // The poll of held keys (TimerNote's action).
    void TimerNote_Action();
    // True while the note key of that code is down, as far as the program saw.
    bool isDown(std::int64_t keyCode) const;

    Key_Piano_Module& module() { return m_module; }
    QTimer TimerNote;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // KeyNoteOutlet
    void Send_CC(std::int64_t status, std::int64_t d1, std::int64_t d2) override;
    void showNoteOn(std::int64_t note) override;
    void showNoteOff(std::int64_t note) override;
    void showFeedback(const std::string& text) override;
    void keysHeld(bool any) override;

    void keyEvent(const QKeyEvent& event, bool down);

    KeyboardNotesServices m_services;
    Key_Piano_Module m_module;
    std::array<bool, 12> m_down{}; // by semitone
};

// Escape, or Ctrl+W, closes the window (true); any other key is left to the caller.
bool WindowKeyAction(const QKeyEvent& key, QWidget& window);

} // namespace vx
