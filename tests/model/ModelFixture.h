#pragma once
// A built parameter model with recording senders. The recorder can play the
// editor's part: put an applied value back into its control without sending,
// as the real sender does, so a sequence of mouse events sees its own effect.

#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "params/VX_Module.h"
#include "params/ControlServices.h"
#include "program/ProgramServices.h"

namespace vxtest {

// Parameters the control tests drive, one of each kind of control.
constexpr int kCutoff = 47;      // knob 0-127, width 65
constexpr int kLfo2ModInt = 22;  // knob -63..63
constexpr int kUnisonSw = 17;    // value box 0-3
constexpr int kOscType = 28;     // medium display, value-text kind 60

struct SentChange {
    std::int64_t kind;
    std::int64_t index;
    std::int64_t value;
    friend bool operator==(const SentChange&, const SentChange&) = default;
};

struct SentStep {
    std::int64_t step;
    std::int64_t mask;
    std::int64_t state;
    friend bool operator==(const SentStep&, const SentStep&) = default;
};

class RecordingSenders : public vx::ParamChangeSink, public vx::ArpChangeSink {
public:
    void SendParamChange(std::int64_t kind, std::int64_t index, std::int64_t value) override
    {
        changes.push_back({kind, index, value});
        if (applyTo != nullptr && kind == 1) {
            if (vx::QvzVirCont* c = applyTo->control(index))
                c->setValue(value, false);
        }
    }
    void SendArpChange(std::int64_t step, std::int64_t mask, std::int64_t state) override
    {
        steps.push_back({step, mask, state});
        if (applyTo != nullptr) {
            if (vx::QvzVirCont* c = applyTo->control(vx::kStepsParam))
                c->setValue(mask, false);
        }
    }

    std::vector<SentChange> changes;
    std::vector<SentStep> steps;
    vx::VX_Module* applyTo = nullptr; // echo kind-1 changes into this model, like the editor
};

class ModelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        vx.Construct_Parameters();
        vx.setParamSink(&senders);
        vx.setArpSink(&senders);
        vx.bindState(&arc, prefs);
        senders.applyTo = &vx;
    }

    vx::QvzVirCont& control(int index) { return vx.ParV.at(static_cast<std::size_t>(index)); }

    vx::VX_Module vx;
    RecordingSenders senders;
    bool arc = false;
    std::array<std::int64_t, 21> prefs{1, 0}; // wheel step 1, circular drag
};

} // namespace vxtest
