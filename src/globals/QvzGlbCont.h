#pragma once
// One entry of the global-parameter table: the descriptor of one global
// setting (or favourite slot) and the state of the control that shows its
// value on a group panel. Data and logic only; the drawing layer paints it
// from these fields.
//
// What a mouse action on the control would propose, in control-local
// coordinates. The global window takes no mouse input (the synthesizer's
// identifiers for a global change are not confirmed), so nothing on screen
// calls these; they stay with the global sender they feed, ready and tested:
//   value box (0), favourite slot (91)  a press in the label strip (the whole
//                      slot) arms; a release there asks the value pop-up
//                      (kind 99 change); every release disarms.
//   small knob (3)     dragging from the press, as the program knobs drag
//                      (the drag-mode preference); each new value is sent.
//   LED (1)            a press toggles 0 and 1.
//   every kind         the wheel moves the value one step.
// A proposed value is clamped into Min..Max and handed to the global sender
// only when it differs from the value shown; the control's own xValue changes
// when the window puts the applied value back with setValue(value, false).

#include <cstdint>
#include <string>

namespace vx {

struct ControlServices;

class QvzGlbCont {
public:
    // Control kinds of the global layout.
    static constexpr std::int64_t kValueBox = 0;
    static constexpr std::int64_t kLedSwitch = 1;
    static constexpr std::int64_t kSmallKnob = 3;
    static constexpr std::int64_t kFavouriteLabel = 91;

    // Height of a value box's label strip, in which a press opens the pop-up.
    static constexpr std::int64_t kLabelStripHeight = 19;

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
    // Mouse action in progress (control-local pixels).
    bool DragOn = false;         // knob drag
    bool DownOn = false;         // press in a value box's strip or on a favourite slot
    std::int64_t X_onMouseDown = 0;
    std::int64_t Y_onMouseDown = 0;
    std::int64_t bValue = 0;     // value when the knob drag began
    std::int64_t chValue = 0;    // value proposed by the last mouse action
    // The global sender, the program names of the favourite texts and the
    // mouse preferences; not owned, may be null (edits then go nowhere and
    // favourites show no names).
    const ControlServices* Services = nullptr;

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
    // text (of the clamped value). Nothing is ever sent, whatever `send` says:
    // edits leave through the global sender, which puts the value back here.
    void setValue(std::int64_t value, bool send);
    // Re-applies xValue, as after a received global block.
    void ApplyValue();
    // The value text of a value under this control's value-text kind.
    std::string valueText(std::int64_t value) const;

    // Mouse, in control-local pixels. MouseDown returns true when the control
    // wants the drag and release events of this press.
    bool MouseDown(std::int64_t x, std::int64_t y);
    void MouseUp(std::int64_t x, std::int64_t y);
    void MouseDrag(std::int64_t x, std::int64_t y);
    // Vertical wheel delta, positive for scrolling down: one step (the wheel
    // preference) up or down.
    void MouseWheel(std::int64_t delta);

private:
    // Clamps chValue and sends it when it differs from the value shown.
    void Send_Change();
    void sendChange(std::int64_t kind, std::int64_t value);
};

} // namespace vx
