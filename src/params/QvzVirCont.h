#pragma once
// One program parameter: its descriptor (group, caption, range, record offset,
// message ids), its on-screen control (kind, rectangle in its group panel,
// value-text kind, caption placement), its current value and value text, and
// the state of a mouse action in progress.
//
// The object is not a widget. The group panel that shows it paints it and
// forwards mouse events in control-local coordinates:
//
//   list kinds (0, 87, 88, 89)   idle -> armed (DownOn) by a press in the top
//                                hot zone -> on release in the hot zone the
//                                value list is asked for (kind 99 change);
//                                back to idle on every release.
//   knob kinds (3, 34)           idle -> dragging (DragOn; bValue and chValue
//                                = xValue) from the press; every drag event
//                                proposes a value (by the drag-mode preference)
//                                and sends it when it differs; back to idle on
//                                release, which sends nothing.
//   LED (101), switch pair (102), step grid (202): act on the press alone.
//   every kind: the wheel moves the value one step.
//
// A proposed value is clamped into Min..Max and handed to the parameter
// sender; the control's own xValue changes only when the editor puts the
// applied value back with setValue(value, false).

#include <cstdint>
#include <string>

#include "params/ControlServices.h"

namespace vx {

// Knob picture strips, by name; the drawing layer maps them to pictures.
enum class KnobStrip : std::uint8_t {
    None,
    Small,  // Vortalux_Knob_SM: 55 frames of 56 x 56, 56 pixels apart
    Effect, // Vortalux_Knob_FX_Filmstrip: one 120 x 120 frame per effect type, 121 apart
};

class QvzVirCont {
public:
    // Control kinds (CntType).
    static constexpr std::int64_t kLabelBox = 0;
    static constexpr std::int64_t kSlider = 4;
    static constexpr std::int64_t kSmallKnob = 3;
    static constexpr std::int64_t kEffectKnob = 34;
    static constexpr std::int64_t kTinyDisplay = 87;
    static constexpr std::int64_t kSmallDisplay = 88;
    static constexpr std::int64_t kMediumDisplay = 89;
    static constexpr std::int64_t kLedButton = 101;
    static constexpr std::int64_t kSwitchPair = 102;
    static constexpr std::int64_t kStepGrid = 202;

    // Width of one step column of the arpeggiator grid, in pixels.
    static constexpr std::int64_t kStepColumnWidth = 40;


    explicit QvzVirCont(const ControlServices* services = nullptr) : m_services(services) {}

    // Descriptor: stores the seven fields, nothing else.
    void Set_Parameters(std::int64_t group, std::string caption, std::int64_t min, std::int64_t max,
                        std::int64_t offset, std::int64_t mid, std::int64_t sid);
    // Layout: rectangle (pixels in the group panel), kind, value-text kind,
    // caption flag. Needs Min and Max set: a knob's Range is taken here, once.
    void Set_Controls(std::int64_t left, std::int64_t top, std::int64_t width, std::int64_t height,
                      std::int64_t cntType, std::int64_t param, bool noCap);

    // Stores value clamped into Min..Max, renews knob frame and value text;
    // with send true hands (1, xIndex, value) to the parameter sender once.
    void setValue(std::int64_t value, bool send);
    // Renews knob frame and value text from the current value; sends nothing.
    void ApplyValue() { setValue(xValue, false); }
    // Clamps value; when it differs from xValue stores it with `text`.
    void ValueChanged(std::int64_t value, const std::string& text);
    // As ValueChanged, also when the value equals xValue.
    void ValueChanging(std::int64_t value, const std::string& text);
    // Clamps chValue in place and sends it when it differs from xValue.
    void Send_Change();

    // Mouse, in control-local pixels. MouseDown returns true when the control
    // wants the drag and release events of this press.
    bool MouseDown(std::int64_t x, std::int64_t y);
    void MouseDrag(std::int64_t x, std::int64_t y);
    void MouseUp(std::int64_t x, std::int64_t y);
    // Vertical wheel delta, positive for scrolling down: the value goes one
    // wheel step up for a positive delta, down for a negative one. Answers
    // false (the wheel is never the panel's).
    bool MouseWheel(std::int64_t delta);
    void MouseEnter();
    void MouseExit();

    // True when the rectangle is exactly this control's rectangle.
    bool is_Me(std::int64_t left, std::int64_t top, std::int64_t width, std::int64_t height) const;
    // Rectangle from the single-precision copies, truncated.
    void ScaleMe();
    // Slider thumb (kind 4 only, which no program parameter has).
    void MoveSlider(std::int64_t value);

    // Knob frame 0-54 of a value over the fixed Range (knobFrame); 0 when Range <= 0.
    std::int64_t GetValueK_sm(std::int64_t value) const;
    std::int64_t GetValueK_lg(std::int64_t value) const { return GetValueK_sm(value); }
    // Circular drag: pointer (x, y) around the centre (c, c) as an offset
    // 0..Max-Min from Min. Empty when the pointer is on the centre point,
    // where no angle exists.
    bool KnobImg_Turn(std::int64_t x, std::int64_t y, std::int64_t c, std::int64_t& offset) const;
    // Step k (0-7, leftmost = bit 7) of the current value; 0 for other k.
    std::int64_t GetArpStep(std::int64_t k) const;
    // The current value with step k set to b; 0 for other k. xValue unchanged.
    std::int64_t SetArpStep(std::int64_t k, std::int64_t b) const;

    // The display text of a value under this control's value-text kind.
    std::string valueText(std::int64_t value) const;
    // True while the Vortalux ARC is the selected model (the painters pick
    // the oscillator families and the background by it).
    bool isArc() const { return m_services != nullptr && m_services->isArc(); }

    // Fields, in the order the class declares them (pixels relative to the
    // group panel; Int64 unless noted).
    std::int64_t KnobIndex = 0;      // knob strip frame shown for the value (0-54)
    std::int64_t Y_onMouseDown = 0;  // control-local y of the last press
    std::int64_t X_onMouseDown = 0;  // control-local x of the last press
    std::int64_t Range = 0;          // Max - Min when Set_Controls ran for a knob; never recomputed
    bool DragOn = false;             // knob drag in progress
    bool DownOn = false;             // press in a list control's hot zone pending
    std::int64_t CntType = 0;        // control kind
    std::string xCaption;            // value text shown by the control
    KnobStrip KnobFilmImage = KnobStrip::None;
    std::string Caption;             // descriptor caption
    std::int64_t Param = 0;          // value-text kind; ValueKind::kOscType = oscillator type
    std::int64_t xValue = 0;         // current value
    std::int64_t CallType = 0;       // last interaction: 1 sent, 99 list, 2 entered, 3 left
    std::int64_t xIndex = 0;         // parameter number 0-233
    std::int64_t chValue = 0;        // value proposed by the last mouse action
    std::int64_t Min = 0;
    std::int64_t Max = 0;
    float mLeft = 0, mTop = 0, mWidth = 0, mHeight = 0; // single-precision rectangle
    std::int64_t bValue = 0;         // value when the knob drag began
    std::int64_t Left = 0, Top = 0, Width = 0, Height = 0;
    bool ImageX = false;             // has its own Width x Height picture (drawable)
    bool Visible = false;
    std::int64_t Group = 0;          // descriptor group 0-27
    std::int64_t ParentTop = 0;      // added to Top for the background slice: the top of the
                                     // panel or window part that holds the control (0 until set)
    std::int64_t ParentLeft = 0;     // the left of that part (kept; no painting reads it)
    std::int64_t mID = 0;            // section id in parameter-change messages
    std::int64_t sID = 0;            // sub id in parameter-change messages
    std::int64_t Offset = 0;         // byte in the 316-byte record
    bool NoCap = false;              // true: the group panel prints the short caption
    std::int64_t CapTop = 0;         // caption baseline below Top
    std::int64_t LedType = 0;        // 1 once laid out; read by nothing
    std::int64_t ThumbPosition = 0;  // slider thumb (kind 4)

private:
    void sendChange(std::int64_t kind, std::int64_t value);
    void dragTo(std::int64_t x, std::int64_t y);
    bool isKnob() const { return CntType == kSmallKnob || CntType == kEffectKnob; }
    std::int64_t clamped(std::int64_t value) const;

    const ControlServices* m_services = nullptr;
};

} // namespace vx
