#include "keyboard/Key_Piano_Module.h"

#include "state/KeyboardState.h"
#include "state/SynthState.h"

namespace vx {

using namespace KeyMessages;

Key_Piano_Module::Key_Piano_Module(const SynthState& synth, KeyboardState& keys, KeyNoteOutlet& outlet)
    : m_synth(synth), m_keys(keys), m_outlet(outlet)
{
}

std::int64_t Key_Piano_Module::getKeyCode(std::int64_t semitone)
{
    if (semitone < 0 || semitone >= static_cast<std::int64_t>(kNoteKeys.size()))
        return kNoKey;
    return kNoteKeys[static_cast<std::size_t>(semitone)].keyCode;
}

std::int64_t Key_Piano_Module::getKeyNumb(std::int64_t keyCode)
{
    for (const NoteKey& k : kNoteKeys) {
        if (k.keyCode == keyCode)
            return k.semitone;
    }
    return kNoKey;
}

bool Key_Piano_Module::notes_key(std::int64_t keyCode) const
{
    const std::int64_t s = getKeyNumb(keyCode);
    return s != kNoKey && m_held[static_cast<std::size_t>(s)].held;
}

bool Key_Piano_Module::anyHeld() const
{
    for (const Held& h : m_held) {
        if (h.held)
            return true;
    }
    return false;
}

void Key_Piano_Module::PlayNoteON(std::string_view key)
{
    const unsigned char c = key.empty() ? 0 : static_cast<unsigned char>(key.front());
    if (c == ' ') {
        Set_Silence();
        return;
    }
    for (const NoteKey& k : kNoteKeys) {
        if (c == static_cast<unsigned char>(k.letter)) {
            Trigger_Note_ON(k.semitone);
            return;
        }
    }
    switch (c) {
    case 'o': changeOctave(-kOctaveStep); break;
    case 'p': changeOctave(kOctaveStep); break;
    case 'u': changeVelocity(-kVelocityStep); break;
    case 'i': changeVelocity(kVelocityStep); break;
    default: break;
    }
}

// The feedback shows the value whether or not it changed, so a key at the
// end of the range still tells the user where it stands.
void Key_Piano_Module::changeOctave(std::int64_t step)
{
    const std::int64_t moved = m_keys.octave + step;
    if (moved >= 0 && moved <= kTopOctave)
        m_keys.octave = moved;
    // Shown as the octave of "z": 36 (C3 in the program's note names) is octave 1.
    m_outlet.showFeedback("Octave " + std::to_string(m_keys.octave / kOctaveStep - 2));
}

void Key_Piano_Module::changeVelocity(std::int64_t step)
{
    const std::int64_t moved = m_keys.MIDIVolume + step;
    if (moved >= kLowestVelocity && moved <= kHighestVelocity)
        m_keys.MIDIVolume = moved;
    m_outlet.showFeedback("Note Velocity: " + std::to_string(m_keys.MIDIVolume));
}

void Key_Piano_Module::Trigger_Note_ON(std::int64_t semitone)
{
    if (semitone < 0 || semitone >= static_cast<std::int64_t>(m_held.size()))
        return;
    Held& h = m_held[static_cast<std::size_t>(semitone)];
    if (h.held)
        return; // the key repeats while held
    h.held = true;
    h.note = -1;
    const std::int64_t note = m_keys.octave + semitone;
    if (note >= 0 && note <= kHighestNote) {
        h.note = note;
        h.channel = m_synth.MIDI_CH & 0x0F;
        m_outlet.Send_CC(kNoteOn + h.channel, note, m_keys.MIDIVolume);
        m_outlet.showNoteOn(note);
    }
    m_outlet.keysHeld(true);
}

void Key_Piano_Module::Trigger_Note_OFF(std::int64_t keyCode)
{
    const std::int64_t s = getKeyNumb(keyCode);
    if (s == kNoKey)
        return;
    Held& h = m_held[static_cast<std::size_t>(s)];
    const bool sounding = h.held && h.note >= 0;
    const Held ended = h;
    h = Held{};
    if (sounding) {
        // The release velocity is the velocity current now.
        m_outlet.Send_CC(kNoteOff + ended.channel, ended.note, m_keys.MIDIVolume);
        m_outlet.showNoteOff(ended.note);
    }
    m_outlet.keysHeld(anyHeld());
}

void Key_Piano_Module::releaseKeysUp(const std::function<bool(std::int64_t keyCode)>& isDown)
{
    for (const NoteKey& k : kNoteKeys) {
        if (m_held[static_cast<std::size_t>(k.semitone)].held && !(isDown && isDown(k.keyCode)))
            Trigger_Note_OFF(k.keyCode);
    }
}

void Key_Piano_Module::Set_Silence()
{
    for (std::int64_t channel = 0; channel < 16; ++channel)
        m_outlet.Send_CC(kControlChange + channel, kAllNotesOff, 0);
}

} // namespace vx
