#pragma once
// The two synthesizer models, the Vortalux and the Vortalux ARC, and the
// switch between them. The flags themselves are SynthState::VX_ORG and
// SynthState::VX_ARC (always each other's negation once a model is chosen);
// this module holds what follows from them: the oscillator-type range, the
// accent colours, the background picture and its tiling, and the order of
// the steps of a switch.

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string_view>
#include <vector>

#include "params/OscTypes.h"
#include "params/ParamTable.h"

namespace vx {

struct SynthState;

namespace ModelSelect {

// Accent colours as 0xRRGGBB, keyed on VX_ORG as the painters read it.
constexpr std::uint32_t VX_color(bool org)
{
    return org ? 0xB4ACA4u : 0xEAEBE5u;
}
constexpr std::uint32_t VX_color_alt(bool org)
{
    return org ? 0xAAAAAAu : 0xEAEAEAu;
}

// The picture resource the model's background is made from.
constexpr std::string_view backgroundPictureName(bool org)
{
    return org ? "vxBack" : "arcBack";
}

// Sets the Max of the six oscillator-type parameters to the model's last type
// (127, or 138 on the ARC). Nothing else changes: a value above the new
// maximum is kept, not clamped. parV is indexed by parameter number and holds
// objects with a Max field, or pointers to them; entries it does not have are
// skipped.
template <class ParArray>
void Adjust_for_ARC(ParArray& parV, bool arc)
{
    const std::int64_t max = oscTypeMax(arc);
    const std::size_t count = std::size(parV);
    for (const int index : kOscTypeParams) {
        const auto i = static_cast<std::size_t>(index);
        if (i >= count)
            continue;
        auto& entry = parV[i];
        if constexpr (requires { entry->Max; }) {
            if (entry)
                entry->Max = max;
        } else {
            entry.Max = max;
        }
    }
}

// One piece of the background tiling: the rectangle (srcX, srcY, width,
// height) of the background picture drawn unscaled at (dstX, dstY). Pieces may
// reach past the picture or the target; the painter clips.
struct BackgroundTile {
    int srcX = 0;
    int srcY = 0;
    int width = 0;
    int height = 0;
    int dstX = 0;
    int dstY = 0;
    friend bool operator==(const BackgroundTile&, const BackgroundTile&) = default;
};

// The pieces that cover (0, 0)-(width, height) of a target whose top edge lies
// at `top` within the window, from a background picture of picW x picH, so
// the target lines up with the window's background. First a row of picW-wide
// strips from (0, top); then, only when height >= picH, rows of 300 x 300
// squares from (0, 700) at y = picH, picH + 300, ... Each loop includes its
// last start position even when the piece runs past the edge. An empty
// picture (picW or picH below 1) or a negative height gives no pieces.
std::vector<BackgroundTile> backgroundTiles(int picW, int picH, int top, int width, int height);

// What a model switch needs from the rest of the program. The editor window
// implements it; tests give a recording fake.
class ModelSwitchHost {
public:
    virtual ~ModelSwitchHost() = default;
    // Saves the bank mirror to the data file of the model the flags name at
    // the call. False when the save failed (the host has told the user).
    virtual bool saveBankMirror() = 0;
    // Reloads the bank mirror from the data file of the model the flags name
    // at the call, and refills the editor's bank pane.
    virtual void loadBankMirror() = 0;
    // Ticks the model menu items "Vortalux" and "Vortalux ARC".
    virtual void setModelTicks(bool vortalux, bool arc) = 0;
    // Applies the oscillator-type range to the parameter controls
    // (Adjust_for_ARC over VX_Module's ParV).
    virtual void adjustForArc(bool arc) = 0;
    // Makes the background picture of the model (backgroundPictureName(org)).
    virtual void makeBackground(bool org) = 0;
    // The program follows the model now selected: the edit program is held
    // to what that model can hold and shown so, and the open windows show
    // the model at once.
    virtual void followModel() = 0;
};

enum class ModelChoice {
    WindowOpened, // the editor window opens: load the selected model's bank
    MenuChoice,   // the user picked a model from the menu
};

enum class ModelSwitchResult {
    Loaded,     // window opened: flags set, bank mirror loaded
    Switched,   // left model's bank saved, the other model's loaded
    Unchanged,  // the model already selected was chosen: nothing reloaded
    SaveFailed, // the left model's bank could not be saved: nothing changed
};

// Selects the ARC (selectArc) or the first model. Steps, in order:
// - a menu choice of the model already selected reloads and saves nothing;
// - a menu choice of the other model first saves the bank mirror of the model
//   being left (while the flags still name it); if that save fails the switch
//   is abandoned and nothing changes, so the unsaved bank is not replaced;
// - the flags are set, then (window opened, or a real switch) the bank mirror
//   of the model now selected is loaded;
// - the menu ticks, the oscillator-type range and the background follow the
//   selected model (also when it was unchanged, so they always agree with it);
// - then, unless the model was unchanged, the edit program and the open
//   windows follow it.
// The menu handlers repaint the editor and go to the first page afterwards.
ModelSwitchResult SetModel(SynthState& synth, bool selectArc, ModelChoice why, ModelSwitchHost& host);

} // namespace ModelSelect

} // namespace vx
