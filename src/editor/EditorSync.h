#pragma once
// Keeps the editor's controls in step with the edit program, in two ways:
//
//   Display_Sound   a whole program: every control takes its decoded value
//                   (a plain store), the six oscillators get the CTRL
//                   captions and ranges of their types, the display shows
//                   name, category and the current program number, and the
//                   common panel, the shown panels and the envelope graphs of
//                   shown envelope panels are refreshed. Panels not shown
//                   renew their controls when they are shown.
//   SetParamChange  one value: what depends on it first (oscillator CTRL
//                   controls for a type, one envelope handle for an envelope
//                   stage), then the control, repainted alone on its panel
//                   (and the key-zone strip for SPLIT KEY).
//
// Neither sends anything, and neither writes the edit program's record: the
// parameter sender keeps the record in step before it asks for the display.
//
// The oscillator CTRL controls take range and caption from oscCtrlRange for
// the type: a signed type gives -64..63, so a value such as -6 is shown and
// kept as it is; a type without a meaning for a control hides it with the
// range 0..0. Knob spans (Range) stay as laid out.

#include <cstdint>
#include <functional>
#include <string>

#include "editor/EditorParts.h"

namespace vx {

class EditACon;
class Group_Class;
class VX_Program;

class EditorSync {
public:
    // The display's three texts: trimmed name, category name, "001".."300".
    using DisplaySetter = std::function<void(const std::string& name, const std::string& category,
                                             const std::string& number)>;

    EditorSync(EditorParts state, Group_Class& common, EditACon& pages, DisplaySetter display);

    void Display_Sound(const VX_Program& program);
    void Set_Controls(const VX_Program& program);
    void SetParamChange(std::int64_t index, std::int64_t value);
    // Fits the controls of the oscillator whose type parameter is typeIndex
    // (28, 33, 38, 108, 113, 118) to the type, with the given CTRL values.
    void Osc_Set_CNT(std::int64_t typeIndex, std::int64_t type, std::int64_t ctrl1, std::int64_t ctrl2);

    // The panel of a group (0: the common panel); null outside 0-27.
    Group_Class* panelOf(std::int64_t group) const;

private:
    EditorParts m_state;
    Group_Class& m_common;
    EditACon& m_pages;
    DisplaySetter m_display;
};

} // namespace vx
