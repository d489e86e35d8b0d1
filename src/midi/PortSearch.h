#pragma once
// The search for the synthesizer's own ports that both back ends run over the
// shared port lists (AppState::MIDIPORT_*_NAME, rows 1 .. MIDIPORT_*_COUNT).

#include <QString>

#include <functional>

namespace vx {

struct AppState;

// Every input row whose name, in lower case, is inName becomes MIDI_IN_NUMBER
// and is opened in turn (so the last one found stays open); then the first
// output row named outName becomes MIDI_OUT_NUMBER and is opened. True when an
// output was opened (the caller then asks the synthesizer to identify itself).
bool openSynthPorts(AppState& app, const QString& inName, const QString& outName,
                    const std::function<void()>& openInput, const std::function<void()>& openOutput);

} // namespace vx
