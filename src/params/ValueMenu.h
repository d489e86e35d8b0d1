#pragma once
// The value pop-up of a parameter shown as a value box or a display: one item
// per value from the parameter's minimum up, titled with the value's text, the
// list ending at the first value without a text. The menu itself is shown
// through PopupMenus (base/Dialogs.h: a QMenu at the mouse in the program, a
// scripted answer in tests), so nothing here blocks or needs a screen.

#include <cstdint>
#include <string>
#include <vector>

#include "base/Dialogs.h"
#include "globals/GlobalParams.h"
#include "params/Codes.h"

namespace vx {

class ProgramNameSource;

// Results of a value pop-up: a chosen value is greater than kMenuNoChoice
// (params/Codes.h); callers change nothing for kMenuNoChoice or lower.
// Guard against a malformed range: no list grows past this many items (the
// longest real lists have 128 items, the hidden vocoder bands 32768).
inline constexpr std::size_t kMaxValueMenuItems = 65536;

// An item of a value list: caption the value's display text, tag the value
// itself (what a choice returns).
using ValueMenuItem = MenuEntry;

// The oscillator-type chooser: shows the modal chooser for oscillator-type
// parameter `paramIndex` (28, 33, 38, 108, 113 or 118) and returns when it has
// closed; every choice made in it has been applied and sent already.
class OscTypeChooser {
public:
    virtual ~OscTypeChooser() = default;
    virtual void ShowMe(std::int64_t paramIndex) = 0;
};

// What the pop-up reads of a program parameter's control.
struct ValueMenuParam {
    std::int64_t Min = 0;
    std::int64_t Max = 0;
    std::int64_t Param = 0; // value-text kind
};

// The items of a program parameter: texts of ValueTexts::SndValDes under
// `kind` for the selected model.
std::vector<ValueMenuItem> BuildValueMenuItems(std::int64_t min, std::int64_t max, std::int64_t kind, bool arc);

// The items of a global parameter: texts of GlobalTexts::GlbValDes.
std::vector<ValueMenuItem> BuildGlobalValueMenuItems(std::int64_t min, std::int64_t max, std::int64_t kind,
                                                     const ProgramNameSource* names);

namespace Ult5Module {

// The value pop-up of program parameter `index` (0-233), described by
// `param`. Returns the chosen value, kMenuNoChoice when nothing was chosen or
// the index is not a program parameter, or kMenuChooserShown after the
// oscillator-type chooser was shown instead (value-text kind 60).
// `spare` has no effect.
std::int64_t Menu_Parameter(std::int64_t index, std::int64_t xOffset, std::int64_t spare,
                            const ValueMenuParam& param, bool arc, PopupMenus& presenter,
                            OscTypeChooser& chooser);

// The value pop-up of global entry `index` (0-175) over its own descriptor in
// GlbV: its range and value-text kind. Returns the chosen value, or
// kMenuNoChoice when nothing was chosen or the index is not a global entry.
std::int64_t Menu_Global(std::int64_t index, std::int64_t xOffset, const GlobalTable& GlbV,
                         PopupMenus& presenter);

} // namespace Ult5Module
} // namespace vx
