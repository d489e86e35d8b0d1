#include "globals/QvzGlbCont.h"

#include <cctype>
#include <limits>

#include "globals/GlbValueTexts.h"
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

std::string upper(const std::string& text)
{
    std::string s = text;
    for (char& c : s)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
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
    xCaption = GlobalTexts::GlbValDes(Param, v, Names);
}

void QvzGlbCont::ApplyValue()
{
    setValue(xValue, false);
}

void QvzGlbCont::MouseUp(std::int64_t, std::int64_t)
{
}

void QvzGlbCont::MouseDrag(std::int64_t, std::int64_t)
{
}

} // namespace vx
