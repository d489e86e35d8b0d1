#include "program/OscControls.h"

#include "params/OscTypes.h"
#include "params/ParamTable.h"

namespace vx {

namespace {

struct CtrlBand {
    std::int64_t first; // inclusive
    std::int64_t last;  // inclusive
    std::string_view caption;
    std::int64_t max;
};

// CTRL 1 for types 0-96; 97 up to the model's last type follow in code.
constexpr CtrlBand kCtrl1Bands[] = {
    {0, 0, "CNTR1", 0},
    {1, 1, "WAVEFORM", 127},
    {2, 2, "PULSE WIDTH", 127},
    {3, 4, "WAVEFORM", 127},
    {5, 5, "DECIMATOR FC", 127},
    {6, 6, "LPF CUTOFF", 127},
    {7, 7, "HPF CUTOFF", 127},
    {8, 8, "RESONANCE", 127},
    {9, 12, "DETUNE", 63},
    {13, 16, "DETUNE", 127},
    {17, 20, "MOD PITCH", 127},
    {21, 24, "MOD PITCH", 63},
    {25, 32, "MOD DEPTH", 127},
    {33, 72, "DETUNE", 127},
    {73, 96, "", 127},
};

// CTRL 2 for types 0-96; 97 and above have no meaning (0).
constexpr CtrlBand kCtrl2Bands[] = {
    {0, 4, "", 0},
    {5, 8, "NOISE DECAY", 127},
    {9, 24, "", 0},
    {25, 28, "MOD PITCH", 63},
    {29, 32, "MOD HARM", 32},
    {33, 72, "MOD DEPTH", 127},
    {73, 96, "", 127},
};

constexpr CtrlBand kNoBand{0, 0, "", 0};
constexpr CtrlBand kGainBand{0, 0, "GAIN", 127};

template <std::size_t N>
constexpr CtrlBand findBand(const CtrlBand (&bands)[N], std::int64_t type)
{
    for (const auto& b : bands) {
        if (type >= b.first && type <= b.last)
            return b;
    }
    return kNoBand;
}

constexpr CtrlBand ctrl1Band(std::int64_t type, bool arc)
{
    if (type == oscTypeMax(arc))
        return kGainBand;
    // Types 97 up to the last type - 1 and everything out of range: no meaning.
    return findBand(kCtrl1Bands, type);
}

constexpr CtrlBand ctrl2Band(std::int64_t type)
{
    return findBand(kCtrl2Bands, type);
}

} // namespace

namespace QXR_Zip {

std::int64_t Osc_CNT1_max(std::int64_t type, bool arc)
{
    return ctrl1Band(type, arc).max;
}

std::string_view Osc_CNT1_cap(std::int64_t type, bool arc)
{
    return ctrl1Band(type, arc).caption;
}

std::int64_t Osc_CNT2_max(std::int64_t type)
{
    return ctrl2Band(type).max;
}

std::string_view Osc_CNT2_cap(std::int64_t type)
{
    return ctrl2Band(type).caption;
}

} // namespace QXR_Zip

OscCtrlRange oscCtrlRange(int ctrl, std::int64_t type, bool arc)
{
    CtrlBand band = kNoBand;
    if (ctrl == 1)
        band = ctrl1Band(type, arc);
    else if (ctrl == 2)
        band = ctrl2Band(type);
    else
        return {};
    OscCtrlRange r;
    r.Max = band.max;
    // A control whose maximum is 0 takes only 0: its minimum is 0 as well,
    // whatever range the previous type gave it.
    r.Min = band.max == 63 ? -64 : 0;
    r.Caption = band.caption;
    r.Visible = !band.caption.empty();
    return r;
}

bool oscCtrlIsSigned(int ctrl, std::int64_t type)
{
    // The maximum 63 lies in bands below 97 only, which both models share;
    // asking for either model gives the same answer.
    if (ctrl == 1)
        return ctrl1Band(type, false).max == 63;
    if (ctrl == 2)
        return ctrl2Band(type).max == 63;
    return false;
}

int oscCtrlNumber(int paramIndex)
{
    const int slot = oscSlotOfCtrlParam(paramIndex);
    if (slot < 0)
        return 0;
    return kOscCtrl1Params[static_cast<std::size_t>(slot)] == paramIndex ? 1 : 2;
}

int oscTypeParamOfCtrl(int paramIndex)
{
    const int slot = oscSlotOfCtrlParam(paramIndex);
    return slot < 0 ? -1 : kOscTypeParams[static_cast<std::size_t>(slot)];
}

bool oscCtrlParamIsSigned(int paramIndex, std::span<const std::uint8_t> record)
{
    const int ctrl = oscCtrlNumber(paramIndex);
    if (ctrl == 0)
        return false;
    const auto typeOffset =
        static_cast<std::size_t>(kProgramParams[static_cast<std::size_t>(oscTypeParamOfCtrl(paramIndex))].Offset);
    if (typeOffset >= record.size())
        return false;
    return oscCtrlIsSigned(ctrl, record[typeOffset]);
}

} // namespace vx
