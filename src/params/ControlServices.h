#pragma once
// What a parameter control reaches outside itself: the sender that applies and
// sends an edit, the sender of single arpeggiator steps, the selected model
// (for value texts) and the mouse preferences. One instance, owned by the
// parameter model; every control holds a pointer to it, so the senders can be
// attached after the controls are built (the MIDI engine starts later).

#include <cstdint>
#include <span>

#include "params/Codes.h"

namespace vx {

class ProgramNameSource;

// The program-parameter sender: kind ChangeKind::kApply (1) applies and sends
// (index, value); ChangeKind::kAskTheList (99) asks the value pop-up first.
class ParamChangeSink {
public:
    virtual ~ParamChangeSink() = default;
    virtual void SendParamChange(std::int64_t kind, std::int64_t index, std::int64_t value) = 0;
};

// The global-parameter sender: kind 1 applies and sends (entry, value); kind
// 99 asks the entry's value pop-up for the value first.
class GlobalChangeSink {
public:
    virtual ~GlobalChangeSink() = default;
    virtual void SendGlobalChange(std::int64_t kind, std::int64_t index, std::int64_t value) = 0;
};

// Sends one step of the arpeggiator step grid: `mask` is the new value of
// STEPS (0-255), `state` the new state (0 or 1) of step `step` (0-7, leftmost
// first). The receiver shows the mask and sends only that one step.
class ArpChangeSink {
public:
    virtual ~ArpChangeSink() = default;
    virtual void SendArpChange(std::int64_t step, std::int64_t mask, std::int64_t state) = 0;
};

struct ControlServices {
    // Edits leave through here (kind 1: apply and send, kind 99: ask the value
    // list first). Null: edits go nowhere.
    ParamChangeSink* paramSink = nullptr;
    // Single arpeggiator steps. Null: step clicks go nowhere.
    ArpChangeSink* arpSink = nullptr;
    // Global-parameter edits. Null: they go nowhere.
    GlobalChangeSink* globalSink = nullptr;
    // Program names of the bank mirror for the favourite slots. Null: the
    // favourites show their numbers without names.
    const ProgramNameSource* programNames = nullptr;
    // The selected model (true: Vortalux ARC); null reads as the first model.
    const bool* arc = nullptr;
    // The control preferences: [0] wheel step (1 or -1), [1] knob drag mode
    // (0 circular, 1 vertical, 2 vertical and horizontal). Missing entries
    // read as a wheel step of 1 and circular dragging.
    std::span<const std::int64_t> prefControl;

    bool isArc() const { return arc != nullptr && *arc; }
    std::int64_t wheelStep() const { return prefControl.size() > 0 ? prefControl[0] : 1; }
    std::int64_t dragMode() const { return prefControl.size() > 1 ? prefControl[1] : 0; }
};

} // namespace vx
