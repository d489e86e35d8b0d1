#include "globals/QvzGlbCont.h"

#include <limits>

#include "globals/GlbValueTexts.h"
#include "params/ControlServices.h"
#include "params/KnobFrame.h"

namespace vx {

namespace {

// max - min, or 0 when the difference does not fit (a knob then stays at frame 0).
std::int64_t rangeOf(std::int64_t min, std::int64_t max)
{
    if (min < 0 && max > std::numeric_limits<std::int64_t>::max() + min)
        return 0;
    if (min > 0 && max < std::numeric_limits<std::int64_t>::min() + min)
        return 0;
    return max - min;
}

// Upper case in ASCII only: the captions are ASCII, and the user's locale
// must not turn an "i" into a dotted capital or touch bytes above 0x7F.
std::string upper(const std::string& text)
{
    std::string s = text;
    for (char& c : s)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return s;
}

} // namespace

void QvzGlbCont::Set_Parameters(std::int64_t group, const std::string& caption, std::int64_t min,
                                std::int64_t max, std::int64_t offset, std::int64_t mid,
                                std::int64_t sid)
{
    Group = group;
    Caption = upper(caption);
    Min = min;
    Max = max;
    Offset = offset;
    mID = mid;
    sID = sid;
}

void QvzGlbCont::Set_Controls(std::int64_t left, std::int64_t top, std::int64_t width,
                              std::int64_t height, std::int64_t kind, std::int64_t valueTextKind,
                              bool noCaption)
{
    NoCap = noCaption;
    Visible = true;
    Left = left;
    Top = top;
    Width = width;
    Height = height;
    CntType = kind;
    switch (kind) {
    case kValueBox:
        CapTop = 30;
        break;
    case kFavouriteLabel:
        CapTop = 50;
        break;
    case kSmallKnob:
        CapTop = 61;
        break;
    case kLedSwitch:
        CapTop = 12;
        break;
    default:
        break;
    }
    Param = valueTextKind;
    ++LayoutGeneration;
    xValue = 0;
    mWidth = static_cast<float>(width);
    if (kind == kSmallKnob) {
        KnobIndex = 0;
        Range = rangeOf(Min, Max);
    }
}

std::int64_t QvzGlbCont::GetValueK_sm(std::int64_t value) const
{
    return knobFrame(Range, Min, value);
}

void QvzGlbCont::setValue(std::int64_t value, bool send)
{
    (void)send; // global controls only show values
    std::int64_t v = value;
    if (Max < v)
        v = Max;
    if (v < Min)
        v = Min;
    xValue = v;
    if (CntType == kSmallKnob)
        KnobIndex = GetValueK_sm(v);
    xCaption = valueText(v);
}

std::string QvzGlbCont::valueText(std::int64_t value) const
{
    return GlobalTexts::GlbValDes(Param, value, Services != nullptr ? Services->programNames : nullptr);
}

void QvzGlbCont::ApplyValue()
{
    setValue(xValue, false);
}

void QvzGlbCont::sendChange(std::int64_t kind, std::int64_t value)
{
    if (Services != nullptr && Services->globalSink != nullptr)
        Services->globalSink->SendGlobalChange(kind, xIndex, value);
}

void QvzGlbCont::Send_Change()
{
    if (chValue > Max)
        chValue = Max;
    if (chValue < Min)
        chValue = Min;
    if (chValue != xValue)
        sendChange(ChangeKind::kApply, chValue);
}

bool QvzGlbCont::MouseDown(std::int64_t x, std::int64_t y)
{
    X_onMouseDown = x;
    Y_onMouseDown = y;
    if (!Visible)
        return false;
    switch (CntType) {
    case kSmallKnob:
        DragOn = true;
        bValue = xValue;
        chValue = xValue;
        return true;
    case kValueBox:
        if (y >= 0 && y < kLabelStripHeight) {
            DownOn = true;
            return true;
        }
        return false;
    case kFavouriteLabel:
        DownOn = true;
        return true;
    case kLedSwitch:
        chValue = xValue == 0 ? 1 : 0;
        Send_Change();
        return false;
    default:
        return false;
    }
}

void QvzGlbCont::MouseDrag(std::int64_t x, std::int64_t y)
{
    if (!DragOn || CntType != kSmallKnob)
        return;
    const std::int64_t mode = Services != nullptr ? Services->dragMode() : 0;
    if (const auto v = knobDragValue(knobDragOf(*this, mode), x, y)) {
        chValue = *v;
        Send_Change();
    }
}

void QvzGlbCont::MouseUp(std::int64_t x, std::int64_t y)
{
    // A hidden control takes no mouse event at all: its flags stay as they are.
    if (!Visible)
        return;
    if (DownOn) {
        const std::int64_t zone = CntType == kValueBox ? kLabelStripHeight : Height;
        // Released where it was pressed: the value pop-up decides the value.
        if (x >= 0 && x < Width && y >= 0 && y < zone)
            sendChange(ChangeKind::kAskTheList, xValue);
    }
    DragOn = false;
    DownOn = false;
}

void QvzGlbCont::MouseWheel(std::int64_t delta)
{
    if (!Visible || delta == 0)
        return;
    const std::int64_t step = Services != nullptr ? Services->wheelStep() : 1;
    chValue = delta < 0 ? saturatingSub(xValue, step) : saturatingAdd(xValue, step);
    Send_Change();
}

} // namespace vx
