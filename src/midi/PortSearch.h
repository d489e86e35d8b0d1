#pragma once
// What both back ends look up in the shared port lists (PortLists::
// MIDIPORT_*_NAME, rows 1 .. MIDIPORT_*_COUNT): the ports saved by the last
// run, and the synthesizer's own ports.

#include <QString>

#include <functional>

namespace vx {

struct MidiSettings;
struct PortLists;

// Start-up: the rows named as the saved names MIDI_IN_STRING, MIDI_KBD_STRING
// and MIDI_OUT_STRING (without regard to letter case) become MIDI_IN_NUMBER,
// MIDI_KBD_NUMBER and MIDI_OUT_NUMBER (row - 1); of several equal names the
// last one in list order wins, one row may be both inputs, an empty name
// matches nothing, and a name found nowhere leaves -1. Opens nothing.
void findSavedPorts(MidiSettings& ports, const PortLists& lists);

// Every input row whose name, in lower case, is inName becomes MIDI_IN_NUMBER
// and is opened in turn (so the last one found stays open); then the first
// output row named outName becomes MIDI_OUT_NUMBER and is opened. True when an
// output was opened (the caller then asks the synthesizer to identify itself).
bool openSynthPorts(MidiSettings& ports, const PortLists& lists, const QString& inName, const QString& outName,
                    const std::function<void()>& openInput, const std::function<void()>& openOutput);

} // namespace vx
