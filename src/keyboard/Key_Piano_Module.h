#pragma once
// Notes from the computer keyboard. Twelve letter keys of the bottom rows of
// a US keyboard play one octave ("z" is the octave's C, "s" its C#, up to
// "m", its B), "o" and "p" move the octave down and up, "u" and "i" the note
// velocity, and the space bar sends All Notes Off on all sixteen channels.
//
// The typed character decides the note; the key's code (the key-slot table
// below) decides which held flag belongs to it. Each press of a note key
// sends exactly one note-on however long the key is held and however often
// it repeats; the release is found by the poll of held keys (every 10 ms
// while a key is held), which sends the note-off. A note-off carries the
// note and channel its note-on was sent with, whatever the octave or the
// channel became meanwhile, so nothing is left sounding. A note that would
// lie above 127 (the top octave's last four keys) is not sent at all.
//
// Pure: what is sent and shown goes through KeyNoteOutlet.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace vx {

struct KeyboardState;
struct SynthState;

// The channel messages the keyboards send: status bytes, the channel 0-15
// added; and the highest MIDI note number.
namespace KeyMessages {
inline constexpr std::int64_t kNoteOff = 0x80;
inline constexpr std::int64_t kNoteOn = 0x90;
inline constexpr std::int64_t kControlChange = 0xB0;
inline constexpr std::int64_t kPitchBend = 0xE0;
inline constexpr std::int64_t kAllNotesOff = 123; // the controller, value 0
inline constexpr std::int64_t kHighestNote = 127;
} // namespace KeyMessages

// Where the note player's messages and feedback go.
class KeyNoteOutlet {
public:
    virtual ~KeyNoteOutlet() = default;
    // One channel message: status 0x80-0xEF, two data bytes 0-127.
    virtual void Send_CC(std::int64_t status, std::int64_t d1, std::int64_t d2) = 0;
    // A note begun or ended here, for the on-screen piano to light or unlight.
    virtual void showNoteOn(std::int64_t note) = 0;
    virtual void showNoteOff(std::int64_t note) = 0;
    // The octave or velocity feedback ("Octave 1", "Note Velocity: 105").
    virtual void showFeedback(const std::string& text) = 0;
    // Whether a note key is held: the poll of held keys runs while one is.
    virtual void keysHeld(bool any) = 0;
};

// One note key: the lower-case letter that plays it, its semitone above the
// octave, and its key code (the Qt key code of the key carrying the letter,
// which for a letter is its upper-case ASCII code).
struct NoteKey {
    char letter;
    std::int64_t semitone;
    std::int64_t keyCode;
};

// The key-slot table, in semitone order: the bottom letter row plays the
// white keys, the row above it the black ones, as on a piano.
inline constexpr std::array<NoteKey, 12> kNoteKeys{{
    {'z', 0, 'Z'}, {'s', 1, 'S'}, {'x', 2, 'X'}, {'d', 3, 'D'}, {'c', 4, 'C'}, {'v', 5, 'V'},
    {'g', 6, 'G'}, {'b', 7, 'B'}, {'h', 8, 'H'}, {'n', 9, 'N'}, {'j', 10, 'J'}, {'m', 11, 'M'},
}};

class Key_Piano_Module {
public:
    static constexpr std::int64_t kNoKey = 100;        // getKeyCode / getKeyNumb: not a note key
    static constexpr std::int64_t kOctaveStep = 12;
    static constexpr std::int64_t kTopOctave = 120;    // "p" stops here (shown as octave 8)
    static constexpr std::int64_t kVelocityStep = 5;
    static constexpr std::int64_t kLowestVelocity = 5; // "u" stops here: velocity 0 would be a note-off
    static constexpr std::int64_t kHighestVelocity = 126; // "i" goes no higher

    // `synth` gives the channel (MIDI_CH), `keys` the velocity and octave;
    // all three must outlive the module.
    Key_Piano_Module(const SynthState& synth, KeyboardState& keys, KeyNoteOutlet& outlet);

    // The shared key handler: the text a key typed (its first byte decides).
    void PlayNoteON(std::string_view key);
    // Semitone 0-11 of the current octave, once per key press.
    void Trigger_Note_ON(std::int64_t semitone);
    // Releases one key code: its note-off, when its note-on was sent.
    void Trigger_Note_OFF(std::int64_t keyCode);
    // The poll of held keys: every held key that `isDown` reports up is
    // released, lowest semitone first.
    void releaseKeysUp(const std::function<bool(std::int64_t keyCode)>& isDown);
    // All Notes Off (control change 123) on channels 1 to 16, whatever the
    // program channel; held keys stay held and still end at their release.
    void Set_Silence();

    // The key code of semitone 0-11; kNoKey for anything else.
    static std::int64_t getKeyCode(std::int64_t semitone);
    // The semitone of a note key's code; kNoKey for any other code.
    static std::int64_t getKeyNumb(std::int64_t keyCode);

    // True while the key of that code is held (from its note-on to its release).
    bool notes_key(std::int64_t keyCode) const;
    bool anyHeld() const;

private:
    // A held key and the note-on it sent (note -1: none, it lay above 127).
    struct Held {
        bool held = false;
        std::int64_t note = -1;
        std::int64_t channel = 0;
    };

    void changeOctave(std::int64_t step);
    void changeVelocity(std::int64_t step);

    const SynthState& m_synth;
    KeyboardState& m_keys;
    KeyNoteOutlet& m_outlet;
    std::array<Held, 12> m_held{};
};

} // namespace vx
