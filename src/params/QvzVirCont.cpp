#include "params/QvzVirCont.h"

#include <cmath>

#include "params/KnobFrame.h"
#include "params/ValueTexts.h"
#include "program/ProgramServices.h"

namespace vx {

namespace {

// Height of the top band of a list control in which a press arms it and a
// release opens the value list; 0 for kinds that have none.
std::int64_t listHotZone(std::int64_t kind)
{
    switch (kind) {
    case QvzVirCont::kLabelBox: return 18;
    case QvzVirCont::kTinyDisplay: return 30;
    case QvzVirCont::kSmallDisplay: return 35;
    case QvzVirCont::kMediumDisplay: return 40;
    default: return 0;
    }
}

} // namespace

void QvzVirCont::Set_Parameters(std::int64_t group, std::string caption, std::int64_t min, std::int64_t max,
                                std::int64_t offset, std::int64_t mid, std::int64_t sid)
{
    Group = group;
    Caption = std::move(caption);
    Min = min;
    Max = max;
    Offset = offset;
    mID = mid;
    sID = sid;
}

void QvzVirCont::Set_Controls(std::int64_t left, std::int64_t top, std::int64_t width, std::int64_t height,
                              std::int64_t cntType, std::int64_t param, bool noCap)
{
    NoCap = noCap;
    xValue = -1;
    Visible = true;
    LedType = 1;

    Width = width;
    Height = height;
    Left = left;
    Top = top;
    CntType = cntType;
    switch (cntType) {
    case kLabelBox: CapTop = 30; break;
    case kSmallKnob:
    case kEffectKnob: CapTop = 61; break;
    case kLedButton: CapTop = 28; break;
    case kTinyDisplay: CapTop = 52; break;
    default: break; // the other kinds keep their CapTop
    }
    Param = param;

    // A zero-size control (the name and category characters) holds a value
    // but has no picture and is never drawn.
    ImageX = false;
    if (width < 1 || height < 1)
        return;

    ImageX = true;
    xValue = 0;
    mLeft = static_cast<float>(left);
    mTop = static_cast<float>(top);
    mWidth = static_cast<float>(width);
    mHeight = static_cast<float>(height);

    if (cntType == kSmallKnob || cntType == kEffectKnob) {
        KnobFilmImage = cntType == kSmallKnob ? KnobStrip::Small : KnobStrip::Effect;
        KnobIndex = 0;
        // Taken once: later range changes (oscillator CTRL controls) keep it.
        Range = saturatingSub(Max, Min);
    }
}

std::int64_t QvzVirCont::clamped(std::int64_t value) const
{
    // Max first, then Min: should Min ever exceed Max, Min wins.
    std::int64_t v = value;
    if (v > Max)
        v = Max;
    if (v < Min)
        v = Min;
    return v;
}

std::string QvzVirCont::valueText(std::int64_t value) const
{
    return ValueTexts::SndValDes(Param, value, m_services != nullptr && m_services->isArc());
}

void QvzVirCont::setValue(std::int64_t value, bool send)
{
    const std::int64_t v = clamped(value);
    ValueChanging(v, valueText(v));
    if (send)
        sendChange(ChangeKind::kApply, v);
}

void QvzVirCont::ValueChanged(std::int64_t value, const std::string& text)
{
    if (clamped(value) == xValue)
        return;
    ValueChanging(value, text);
}

void QvzVirCont::ValueChanging(std::int64_t value, const std::string& text)
{
    const std::int64_t v = clamped(value);
    xValue = v;
    if (isKnob())
        KnobIndex = GetValueK_sm(v);
    xCaption = text;
}

void QvzVirCont::sendChange(std::int64_t kind, std::int64_t value)
{
    if (m_services != nullptr && m_services->paramSink != nullptr)
        m_services->paramSink->SendParamChange(kind, xIndex, value);
}

void QvzVirCont::Send_Change()
{
    chValue = clamped(chValue);
    if (chValue == xValue)
        return;
    CallType = ChangeKind::kApply;
    sendChange(ChangeKind::kApply, chValue);
}

std::int64_t QvzVirCont::GetValueK_sm(std::int64_t value) const
{
    return knobFrame(Range, Min, value);
}

bool QvzVirCont::KnobImg_Turn(std::int64_t x, std::int64_t y, std::int64_t c, std::int64_t& offset) const
{
    const auto turned = knobTurnOffset(x, y, c, Min, Max);
    if (!turned)
        return false;
    offset = *turned;
    return true;
}

std::int64_t QvzVirCont::GetArpStep(std::int64_t k) const
{
    if (k < 0 || k > 7)
        return 0;
    return (xValue / (std::int64_t{1} << (7 - k))) % 2;
}

std::int64_t QvzVirCont::SetArpStep(std::int64_t k, std::int64_t b) const
{
    if (k < 0 || k > 7)
        return 0;
    if (k == 0)
        return (xValue % 128) + 128 * b;
    if (k == 7)
        return (xValue / 2) * 2 + b;
    const std::int64_t high = std::int64_t{1} << (8 - k);
    const std::int64_t bit = std::int64_t{1} << (7 - k);
    return (xValue / high) * high + b * bit + (xValue % bit);
}

bool QvzVirCont::MouseDown(std::int64_t x, std::int64_t y)
{
    X_onMouseDown = x;
    Y_onMouseDown = y;
    if (!Visible)
        return false;

    switch (CntType) {
    case kStepGrid: {
        // A press left of the grid is outside the control: no step.
        if (x < 0)
            return false;
        const std::int64_t step = x / kStepColumnWidth;
        if (step > 7)
            return false;
        const std::int64_t bit = GetArpStep(step) == 0 ? 1 : 0;
        const std::int64_t steps = SetArpStep(step, bit);
        chValue = steps;
        if (m_services != nullptr && m_services->arpSink != nullptr)
            m_services->arpSink->SendArpChange(step, steps, bit);
        return false;
    }
    case kLabelBox:
    case kTinyDisplay:
    case kSmallDisplay:
    case kMediumDisplay:
        if (y < listHotZone(CntType)) {
            DownOn = true;
            return true;
        }
        return false;
    case kSmallKnob:
    case kEffectKnob:
        DragOn = true;
        bValue = xValue;
        // The circular drag guards the ends against the value last proposed;
        // a value shown since (a program, a received change) must count, or
        // a knob that was left at one end ignores drags on the other half.
        chValue = xValue;
        return true;
    case kLedButton: {
        // Only the 20-pixel zone centred on the width toggles.
        const double c = static_cast<double>(Width - 20) / 2.0;
        const auto px = static_cast<double>(x);
        if (c < px && px < c + 20.0) {
            chValue = xValue == 0 ? 1 : 0;
            Send_Change();
        }
        return false;
    }
    case kSwitchPair: {
        // Bit 0 is the left LED (x below 16), bit 1 the right one (x from
        // 27); the gap between them does nothing.
        static constexpr std::int64_t kToggleLeft[4] = {1, 0, 3, 2};
        static constexpr std::int64_t kToggleRight[4] = {2, 3, 0, 1};
        if (x >= 16 && x < 27)
            return false;
        if (xValue >= 0 && xValue <= 3)
            chValue = (x < 16 ? kToggleLeft : kToggleRight)[xValue];
        Send_Change();
        return false;
    }
    default:
        return false;
    }
}

void QvzVirCont::MouseDrag(std::int64_t x, std::int64_t y)
{
    if (!DragOn || !isKnob())
        return;
    dragTo(x, y);
}

void QvzVirCont::dragTo(std::int64_t x, std::int64_t y)
{
    const std::int64_t mode = m_services != nullptr ? m_services->dragMode() : 0;
    if (const auto v = knobDragValue(knobDragOf(*this, mode), x, y)) {
        chValue = *v;
        Send_Change();
    }
}

void QvzVirCont::MouseUp(std::int64_t /*x*/, std::int64_t y)
{
    // A hidden control takes no mouse event at all: its flags stay as they are.
    if (!Visible)
        return;
    if (DownOn) {
        const std::int64_t zone = listHotZone(CntType);
        if (zone > 0 && y < zone) {
            CallType = ChangeKind::kAskTheList;
            // The sender asks the value list for the value; Max is not used.
            sendChange(ChangeKind::kAskTheList, Max);
        }
    }
    // Every release ends the press, armed or not.
    DragOn = false;
    DownOn = false;
}

bool QvzVirCont::MouseWheel(std::int64_t delta)
{
    if (!Visible || delta == 0)
        return false;
    const std::int64_t step = m_services != nullptr ? m_services->wheelStep() : 1;
    chValue = delta < 0 ? saturatingSub(xValue, step) : saturatingAdd(xValue, step);
    Send_Change();
    return false;
}

void QvzVirCont::MouseEnter()
{
    if (Visible)
        CallType = 2;
}

void QvzVirCont::MouseExit()
{
    if (Visible)
        CallType = 3;
}

bool QvzVirCont::is_Me(std::int64_t left, std::int64_t top, std::int64_t width, std::int64_t height) const
{
    return left == Left && top == Top && width == Width && height == Height;
}

void QvzVirCont::ScaleMe()
{
    Left = static_cast<std::int64_t>(mLeft);
    Top = static_cast<std::int64_t>(mTop);
    Width = static_cast<std::int64_t>(mWidth);
    Height = static_cast<std::int64_t>(mHeight);
    ImageX = Width >= 1 && Height >= 1;
}

void QvzVirCont::MoveSlider(std::int64_t value)
{
    if (Range <= 0)
        return;
    const double pos = (static_cast<double>(Max) - static_cast<double>(value)) / static_cast<double>(Range) + 1.0;
    if (!(std::fabs(pos) < 9.0e18))
        return; // no thumb position for a value that far outside the range
    ThumbPosition = static_cast<std::int64_t>(pos);
}

} // namespace vx
