#pragma once
// The one road by which an edit made on screen reaches the synthesizer, and
// the numeric button commands.
//
// A control hands (parameter, value) here; the value is first shown in the
// editor and kept in the edit program's record, then sent as one
// parameter-change message unless the echo guard GONOT is set (the program is
// applying data of its own, and a send would echo it back). With the timbre
// link (PAR_SYNC) the twin parameter of the other timbre (index +/- 80) is
// shown and sent the same way; while the guard is set the twin is neither
// shown nor sent. Nothing on this road converts a value, and only an
// oscillator type the selected model does not have is clamped, to its last
// type (program/ModelHold.h), before it is shown, kept and sent; a change
// received from the synthesizer is shown and kept through the same hold.

#include <cstdint>

#include "params/ControlServices.h"
#include "program/ProgramServices.h"

namespace vx {

struct AppState;
struct EngineViews;
class VX_MIDI_Module;
class Dump_req_Module;

class ModuleNew : public ParamChangeSink, public ArpChangeSink, public GlobalChangeSink {
public:
    ModuleNew(AppState& state, EngineViews& views, VX_MIDI_Module& midi, Dump_req_Module& requests);

    // Runs a button command (only `command` is used); unknown commands do nothing.
    void SendCommandMessage(std::int64_t control, std::int64_t command, std::int64_t a = 0,
                            std::int64_t b = 0);
    // ChangeKind::kAskTheList: the value comes from the parameter's pop-up (kMenuNoChoice or less: nothing).
    void SendParamChange(std::int64_t kind, std::int64_t index, std::int64_t value) override;
    void Execute_Param_Send(std::int64_t index, std::int64_t value);
    // The same without the other timbre's twin, whatever the timbre link:
    // shown, kept in the edit record and sent unless the echo guard is set.
    void sendWithoutTwin(std::int64_t index, std::int64_t value);
    // Step 0-7 of the arpeggiator grid: the mask is shown, only the step is sent.
    void SendArpChange(std::int64_t step, std::int64_t mask, std::int64_t state) override;
    // A global entry (0-175): kind 99 asks its value pop-up first. The
    // global-settings block keeps the value, the window shows it while open,
    // then one global parameter change is sent unless the echo guard is set.
    void SendGlobalChange(std::int64_t kind, std::int64_t index, std::int64_t value) override;

    // The twin of a timbre parameter (16-95 <-> 96-175), -1 for any other index.
    static std::int64_t twinOf(std::int64_t index);

    // The group number of the parameter shown last.
    std::int64_t CurParNo = 0;

    // Shows one value of the edit program, held to the model selected, and
    // keeps it in its record; sends nothing. The value shown and kept.
    std::int64_t showParam(std::int64_t index, std::int64_t value);

private:
    // Held, shown and kept as showParam does, counted as the user's edit and
    // sent unless the echo guard is set. The value shown, kept and sent.
    std::int64_t showAndSend(std::int64_t index, std::int64_t value);

    AppState& m_state;
    EngineViews& m_views;
    VX_MIDI_Module& m_midi;
    Dump_req_Module& m_requests;
};

} // namespace vx
