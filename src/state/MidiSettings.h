#pragma once
// One part of the shared state (state/AppState.h holds them all); a unit
// takes this part alone when it reads nothing else.

#include <cstdint>
#include <string>

namespace vx {

// MIDI ports chosen last, as the MIDI settings file keeps them. Numbers are
// 0-based rows of the port lists, -1 for none; names are the ports' display
// names. Held once, in AppState::ports; the settings file reads into and
// writes from this same struct.
struct MidiSettings {
    std::int64_t MIDI_IN_NUMBER = 0;
    std::int64_t MIDI_OUT_NUMBER = 0;
    std::int64_t MIDI_KBD_NUMBER = 0;
    std::string MIDI_IN_STRING;
    std::string MIDI_KBD_STRING;
    std::string MIDI_OUT_STRING;
    bool ClockOn = false;       // keyboard port passes clock and other system messages to the output
    bool RealTmCnt = false;     // kept in the MIDI settings file only
    bool XP_ON = false;         // kept in the MIDI settings file only
};

} // namespace vx
