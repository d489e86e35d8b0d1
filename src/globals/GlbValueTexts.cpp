#include "globals/GlbValueTexts.h"

#include <array>
#include <string_view>

#include "params/Codes.h"
#include "params/ValueTexts.h"
#include "program/VX_Program.h"

namespace vx::GlobalTexts {

namespace {

using ValueTexts::Decimal;
using ValueTexts::tableText;

// A table whose last text stands for every value past its end (negative values too).
template <std::size_t N>
std::string pickOrLast(const std::array<std::string_view, N>& table, std::int64_t value)
{
    if (value < 0 || static_cast<std::uint64_t>(value) >= N)
        return std::string(table[N - 1]);
    return std::string(table[static_cast<std::size_t>(value)]);
}

constexpr std::array<std::string_view, 2> kOffOn{"OFF", "ON"};
constexpr std::array<std::string_view, 2> kAutoPowerOff{"Disable", "4 hours"};
constexpr std::array<std::string_view, 4> kClock{"Auto", "Int", "Ext USB", "Ext MIDI"};
constexpr std::array<std::string_view, 3> kCvMode{"Solotrend", "QT-40", "Custom"};
constexpr std::array<std::string_view, 2> kGatePolarity{"-", "+"};
constexpr std::array<std::string_view, 3> kCvRange{"Full", "Limit 8V", "Limit 5V"};
constexpr std::array<std::string_view, 3> kCvType{"Octave / V", "Hz / V", " 2 Octaves / V"};
constexpr std::array<std::string_view, 3> kKnobMode{"Jump", "Catch", "ValueScale"};
constexpr std::array<std::string_view, 3> kMidiRouting{"MIDI+USB", "USB", "MIDI"};
constexpr std::array<std::string_view, 2> kPosition{"PostKBD", "PreTG"};
constexpr std::array<std::string_view, 2> kSwMode{"Momentary", "Latch"};
constexpr std::array<std::string_view, 2> kPolarity{"+", "- / Varn"};
constexpr std::array<std::string_view, 2> kAssignableType{"Pedal", "Switch"};

constexpr std::array<std::string_view, 10> kScale{
    "Equal Temp", "Pure Major", "Pure Minor", "Arabic", "Pythagorea",
    "Werckmeist", "Kirnberger", "Slendoro", "Pelog", " UserKeyTune",
};

constexpr std::array<std::string_view, 12> kScaleKey{
    "C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B",
};

constexpr std::array<std::string_view, 3> kPowerSaveMode{"DisLow", "DispOff", "Disp&LEDOff"};

constexpr std::array<std::string_view, 4> kPowerSaveTime{"30 sec", "1 min", "5 min", "15 min "};

constexpr std::array<std::string_view, 9> kIlluminateMode{
    "Off", " White", "Red", "Pink", " Blue", "Green", "Purple", "Gold", " Fickle",
};

constexpr std::array<std::string_view, 5> kMidiCtrlSpecial{
    " #CC16+/-", "  #CC17+/-", "  #CC19+/-", " #CC20+/-", " #CC21+/-",
};

constexpr std::array<std::string_view, 7> kSwPedalFunc{
    "Volume", "Exp.Pedal", "Panpot", "AfterTouch", "JS +Y", " JS -Y", "Foot Pedal ",
};

constexpr std::array<std::string_view, 11> kSwSwFunc{
    "Program Up", "Program Down", "Octave Up", "Octave Down", "Portamento SW", " Arp SW",
    "Arp Stop ", "Foot SW", " JS Lock X", " JS Lock Y", " JS Lock XY",
};

// EQ corner frequencies, no unit; values 14-19 read "10" to "18" (two digits).
constexpr std::array<std::string_view, 34> kLowFreq{
    "20",  "22",  "25",  "28",  "32",  "36",  "40",  "45",  "50",  "56",  "63",  "71",
    "80",  "90",  "10",  "11",  "12",  "14",  "16",  "18",  "200", "224", "250", "280",
    "315", "400", "450", "500", "560", "630", "710", "800", "900", "1000",
};

// The same list with a leading blank at values 9 and 27.
constexpr std::array<std::string_view, 34> kHiFreq{
    "20",  "22",  "25",  "28",  "32",  "36",  "40",  "45",  "50",  " 56", "63",  "71",
    "80",  "90",  "10",  "11",  "12",  "14",  "16",  "18",  "200", "224", "250", "280",
    "315", "400", "450", " 500", "560", "630", "710", "800", "900", "1000",
};

std::string favourite(std::int64_t value, const ProgramNameSource* names)
{
    if (value < 0 || value >= kBankProgramCount)
        return {};
    std::string s = std::to_string(value);
    if (s.size() < 3)
        s.insert(0, 3 - s.size(), '0');
    s += ' ';
    if (names)
        s += names->programName(value);
    return s;
}

} // namespace

std::string Desc_MasterTune(std::int64_t value)
{
    if (value == 0)
        return "440.0 Hz";
    // 440 Hz + value tenths, in whole tenths so no binary fraction shows
    // through; one decimal, none when the tenth is zero.
    bool negative = false;
    std::uint64_t tenths = 0;
    if (value >= 0) {
        tenths = static_cast<std::uint64_t>(value) + 4400u;
    } else if (value >= -4400) {
        tenths = static_cast<std::uint64_t>(value + 4400);
    } else {
        negative = true;
        tenths = (std::uint64_t{0} - static_cast<std::uint64_t>(value)) - 4400u;
    }
    std::string s = negative ? "-" : "";
    s += std::to_string(tenths / 10);
    if (tenths % 10 != 0) {
        s += '.';
        s += static_cast<char>('0' + tenths % 10);
    }
    s += " Hz";
    return s;
}

std::string Desc_Scale(std::int64_t value)
{
    return tableText(kScale, value);
}

std::string Desc_ScaleKey(std::int64_t value)
{
    return tableText(kScaleKey, value);
}

std::string Desc_PowerSaveMode(std::int64_t value)
{
    return tableText(kPowerSaveMode, value);
}

std::string Desc_PowerSaveTime(std::int64_t value)
{
    return pickOrLast(kPowerSaveTime, value);
}

std::string Desc_IlluminateMode(std::int64_t value)
{
    return pickOrLast(kIlluminateMode, value);
}

std::string Desc_MIDICtrl(std::int64_t value)
{
    if (value == 0)
        return "P.Bend";
    if (value == 1)
        return "A.Touch";
    // The list skips controller numbers 96 to 102: after "CC#95" comes "CC#103".
    if (value >= 2 && value <= 97)
        return "CC#" + Decimal(value - 2);
    if (value >= 98 && value <= 115)
        return "CC#" + Decimal(value + 5);
    if (value >= 116 && value <= 120)
        return std::string(kMidiCtrlSpecial[static_cast<std::size_t>(value - 116)]);
    return {};
}

std::string Desc_CtrlChangeType(std::int64_t value)
{
    if (value == -1)
        return "Off";
    return "CC# " + Decimal(value);
}

std::string Desc_SwPedalFunc(std::int64_t value)
{
    return tableText(kSwPedalFunc, value);
}

std::string Desc_SwSWFunc(std::int64_t value)
{
    return tableText(kSwSwFunc, value);
}

std::string Desc_LowFreq(std::int64_t value)
{
    return tableText(kLowFreq, value);
}

std::string Desc_HiFreq(std::int64_t value)
{
    return tableText(kHiFreq, value);
}

std::string GlbValDes(std::int64_t kind, std::int64_t value, const ProgramNameSource* names)
{
    switch (kind) {
    case GlobalValueKind::kNumber:
    case GlobalValueKind::kNumber10:
    case GlobalValueKind::kNumber16:
    case GlobalValueKind::kNumber20:
        return Decimal(value);
    case GlobalValueKind::kOffOn:
        return tableText(kOffOn, value);
    case GlobalValueKind::kAutoPowerOff:
        return tableText(kAutoPowerOff, value);
    case GlobalValueKind::kClock:
        return tableText(kClock, value);
    case GlobalValueKind::kCtrlChangeType:
        return Desc_CtrlChangeType(value);
    case GlobalValueKind::kCvMode:
        return pickOrLast(kCvMode, value);
    case GlobalValueKind::kGatePolarity:
        return pickOrLast(kGatePolarity, value);
    case GlobalValueKind::kCvRange:
        return pickOrLast(kCvRange, value);
    case GlobalValueKind::kCvType:
        return pickOrLast(kCvType, value);
    case GlobalValueKind::kPlusOne:
        return ValueTexts::DecimalSum(value, 1);
    case GlobalValueKind::kHiFreq:
        return Desc_HiFreq(value);
    case GlobalValueKind::kIlluminateMode:
        return Desc_IlluminateMode(value);
    case GlobalValueKind::kKnobMode:
        return tableText(kKnobMode, value);
    case GlobalValueKind::kLowFreq:
        return Desc_LowFreq(value);
    case GlobalValueKind::kMasterTune:
        return Desc_MasterTune(value);
    case GlobalValueKind::kMidiCtrl:
        return Desc_MIDICtrl(value);
    case GlobalValueKind::kMidiRouting:
        return tableText(kMidiRouting, value);
    case GlobalValueKind::kPosition:
        return tableText(kPosition, value);
    case GlobalValueKind::kPowerSaveMode:
        return Desc_PowerSaveMode(value);
    case GlobalValueKind::kPowerSaveTime:
        return Desc_PowerSaveTime(value);
    case GlobalValueKind::kFavourite:
        return favourite(value, names);
    case GlobalValueKind::kScale:
        return Desc_Scale(value);
    case GlobalValueKind::kScaleKey:
        return Desc_ScaleKey(value);
    case GlobalValueKind::kSwMode:
        return pickOrLast(kSwMode, value);
    case GlobalValueKind::kSwPedalFunc:
        return Desc_SwPedalFunc(value);
    case GlobalValueKind::kPolarity:
        return pickOrLast(kPolarity, value);
    case GlobalValueKind::kSwSwFunc:
        return Desc_SwSWFunc(value);
    case GlobalValueKind::kAssignableType:
        return pickOrLast(kAssignableType, value);
    case GlobalValueKind::kCents:
        return Decimal(value) + " c";
    case GlobalValueKind::kChannelOrConst:
        return value < 8 ? ValueTexts::DecimalSum(value, 1) : std::string("const64");
    default:
        return {};
    }
}

} // namespace vx::GlobalTexts
