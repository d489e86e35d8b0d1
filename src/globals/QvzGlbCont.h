#pragma once
// One entry of the global-parameter table: the descriptor of one global
// setting (or favourite slot) and the state of the control that shows its
// value on a group panel. Data and logic only; the drawing layer paints it
// from these fields.
//
// The controls only show values: they take no mouse input and send nothing.

#include <cstdint>
#include <string>

namespace vx {

class ProgramNameSource;

class QvzGlbCont {
public:
    // Control kinds of the global layout.
    static constexpr std::int64_t kValueBox = 0;
    static constexpr std::int64_t kLedSwitch = 1;
    static constexpr std::int64_t kSmallKnob = 3;
    static constexpr std::int64_t kFavouriteLabel = 91;

    std::int64_t Group = 0;      // group panel 0-8; -1 for an entry that stands for no parameter
    std::string Caption;         // upper case
    std::int64_t Min = 0;
    std::int64_t Max = 0;
    std::int64_t Offset = 0;     // carried, never read by the global parameters
    std::int64_t mID = 0;        // carried, never read
    std::int64_t sID = 0;        // carried, never read
    std::int64_t xIndex = 0;     // entry number 0-175: byte of the global data, number sent with an edit
    std::int64_t xValue = 0;     // current value; a received byte is written here raw, then re-applied
    std::string xCaption;        // the value text shown
    std::int64_t Param = 0;      // value-text kind for GlobalTexts::GlbValDes
    std::int64_t CntType = 0;    // control kind (constants above)
    std::int64_t Left = 0;       // rectangle in pixels on the group panel
    std::int64_t Top = 0;
    std::int64_t Width = 0;
    std::int64_t Height = 0;
    float mWidth = 0.0f;         // Width as a float: texts are centred on it
    bool Visible = false;        // false until laid out
    bool NoCap = false;          // true: the group panel draws the caption
    std::int64_t CapTop = 0;     // caption baseline inside the control, from the kind
    std::int64_t KnobIndex = 0;  // knob frame 0-54 (small knob only)
    std::int64_t Range = 0;      // Max - Min taken at layout (small knob only); 0 when it cannot be taken
    // Counts layouts: each layout asks the drawing layer for a new, blank picture.
    std::uint64_t LayoutGeneration = 0;
    // Program names for the favourite texts; not owned, may be null.
    const ProgramNameSource* Names = nullptr;

    // Stores the descriptor; the caption is kept in upper case.
    void Set_Parameters(std::int64_t group, const std::string& caption, std::int64_t min,
                        std::int64_t max, std::int64_t offset, std::int64_t mid, std::int64_t sid);
    // Lays the control out. Reads Min and Max, so Set_Parameters comes first.
    // Resets the value to 0 and the knob to frame 0; builds no value text.
    void Set_Controls(std::int64_t left, std::int64_t top, std::int64_t width, std::int64_t height,
                      std::int64_t kind, std::int64_t valueTextKind, bool noCaption);
    // The small-knob frame for a value: 0 at Min, 54 at Max; 0 when Range <= 0.
    std::int64_t GetValueK_sm(std::int64_t value) const;
    // Stores the value clamped into Min..Max, moves the knob and sets the value
    // text (of the clamped value). Nothing is ever sent, whatever `send` says.
    void setValue(std::int64_t value, bool send);
    // Re-applies xValue, as after a received global block.
    void ApplyValue();
    // Positions relative to the control; the control ignores them.
    void MouseUp(std::int64_t x, std::int64_t y);
    void MouseDrag(std::int64_t x, std::int64_t y);
};

} // namespace vx
