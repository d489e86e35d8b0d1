#pragma once
// The parameter model: the 301 parameter controls (entries 0-233 are the
// program parameters, index = parameter number; 234-300 keep their defaults),
// their short captions, the group names, the group panel rectangles and the
// global-parameter controls. Built once at start-up by Construct_Parameters.
//
// The controls reach the parameter sender, the arpeggiator step sender, the
// selected model and the control preferences through one ControlServices
// object owned here; the senders are attached when the MIDI engine exists.
// The object can be moved but not copied: the controls point at its services.
//
// The timbre A/B link PAR_SYNC and the editor page DispIndex live in AppState
// next to the other shared editor state.

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "globals/GlobalParams.h"
#include "params/ControlServices.h"
#include "params/ParCaptions.h"
#include "params/ParamTable.h"
#include "params/QvzVirCont.h"
#include "program/ProgramServices.h"

namespace vx {

class VX_Module final : public ParamValuePush {
public:
    static constexpr int kParSlots = 301;

    VX_Module();
    VX_Module(const VX_Module&) = delete;
    VX_Module& operator=(const VX_Module&) = delete;
    VX_Module(VX_Module&&) noexcept = default;
    VX_Module& operator=(VX_Module&&) noexcept = default;
    ~VX_Module() override = default;

    // Builds the whole model, in this order: fresh controls 0-300, group
    // names, descriptors (Construct_Par_Property), xIndex of 0-233, layout
    // (Construct_Controls), vocoder bands 201-216 hidden, group rectangles
    // (SetGroup_LTWH), short captions (GetParameterCaptions), the global
    // parameters (Construct_GlbParam). Each step relies on the ones before.
    // Building again starts from fresh controls: every value is reset.
    void Construct_Parameters();

    void Construct_Par_Property();
    void Construct_Controls();
    void SetGroup_LTWH();
    void GetParameterCaptions();
    void Construct_GlbParam();

    // Display text of a program-parameter value under a value-text kind, for
    // the selected model.
    std::string SndValDes(std::int64_t kind, std::int64_t value) const;

    // The control of program parameter `index` (0-233); null for any other
    // index, so callers holding a number from outside cannot reach past the table.
    QvzVirCont* control(std::int64_t index);
    const QvzVirCont* control(std::int64_t index) const;
    // Control `index` takes the value and sends it (nothing for another index).
    void pushParam(std::int64_t index, std::int64_t value) override;
    // The values controls 0-233 show, in parameter order.
    std::vector<std::int64_t> shownValues() const;

    // What every control here reaches outside itself; a control made
    // elsewhere for one of these parameters is given the same.
    const ControlServices* services() const { return m_services.get(); }

    // Attaching what the controls call out to.
    void setParamSink(ParamChangeSink* sink) { m_services->paramSink = sink; }
    void setArpSink(ArpChangeSink* sink) { m_services->arpSink = sink; }
    void setGlobalSink(GlobalChangeSink* sink) { m_services->globalSink = sink; }
    // The selected-model flag and the control preferences the controls read
    // at every event; both must outlive this object.
    void bindState(const bool* arc, std::span<const std::int64_t> prefControl);
    // The bank-mirror names the favourite slots of the global controls show;
    // may be null. The global controls read it through the services at every
    // text, so it may be attached before or after the table is built.
    void setProgramNameSource(const ProgramNameSource* names);

    // Entries 0-300; 0-233 are program parameters.
    std::vector<QvzVirCont> ParV;
    // Short captions, entries 0-300 (0-233 filled).
    std::array<std::string, kParCaptionSlots> ParCaption{};
    // Group panel rectangles by group number, entries 0-30 (0-27 filled).
    std::array<std::int64_t, kGroupNameSlots> Grp_L{};
    std::array<std::int64_t, kGroupNameSlots> Grp_T{};
    std::array<std::int64_t, kGroupNameSlots> Grp_W{};
    std::array<std::int64_t, kGroupNameSlots> Grp_H{};
    // Long and short group names, entries 0-30 (0-27 filled; "OSC 3 " keeps its blank).
    std::array<std::string, kGroupNameSlots> GrpName{};
    std::array<std::string, kGroupNameSlots> GrpNameS{};
    // Global-parameter controls, entries 0-300 (0-175 stand for bytes of the
    // global data), and the global group names, entries 0-30 (0-8 filled).
    GlobalTable GlbV{};
    GlobalGroupNames GrpGlbName{};

private:
    // Heap-held so that moving the module keeps the controls' pointer valid.
    std::unique_ptr<ControlServices> m_services;
};

} // namespace vx
