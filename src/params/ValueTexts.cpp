#include "params/ValueTexts.h"

#include "params/Codes.h"
#include "params/OscTypes.h"

#include <array>
#include <string_view>
#include <utility>

namespace vx {

namespace {

// A whole number as sign and magnitude, wide enough for the sum or difference
// of two 64-bit values (magnitudes up to 2^64).
struct Wide {
    bool negative = false;
    std::uint64_t magnitude = 0;
    bool overflow = false; // magnitude is exactly 2^64 (both operands -2^63)
};

Wide toWide(std::int64_t v)
{
    if (v < 0)
        return {true, std::uint64_t{0} - static_cast<std::uint64_t>(v), false};
    return {false, static_cast<std::uint64_t>(v), false};
}

Wide add(Wide a, Wide b)
{
    if (a.negative == b.negative) {
        Wide r{a.negative, a.magnitude + b.magnitude, false};
        r.overflow = r.magnitude < a.magnitude;
        return r;
    }
    if (a.magnitude >= b.magnitude)
        return {a.magnitude == b.magnitude ? false : a.negative, a.magnitude - b.magnitude, false};
    return {b.negative, b.magnitude - a.magnitude, false};
}

std::string text(Wide w)
{
    if (w.overflow)
        return "-18446744073709551616";
    std::string s = std::to_string(w.magnitude);
    if (w.negative && w.magnitude != 0)
        s.insert(s.begin(), '-');
    return s;
}

using ValueTexts::tableText;

constexpr std::array<std::string_view, 5> kLfoWave{"Saw", "Square", "Triangle", "S/H", "Random"};

constexpr std::array<std::string_view, 3> kKeyResponse{"Normal", "Shallow", "Deep"};

// LFO rates: written out because a binary floating-point value such as 1.125
// would round to "1.12" where "1.13" is wanted.
constexpr std::array<std::string_view, 128> kLfoFrequency{
    "0.01", "0.02", "0.03", "0.04", "0.05", "0.06", "0.07", "0.08", "0.09", "0.10", "0.11", "0.12",
    "0.13", "0.14", "0.15", "0.16", "0.17", "0.18", "0.19", "0.20", "0.21", "0.22", "0.23", "0.24",
    "0.25", "0.29", "0.33", "0.42", "0.50", "0.58", "0.67", "0.75", "0.83", "0.92", "1.00", "1.13",
    "1.25", "1.38", "1.50", "1.63", "1.75", "1.88", "2.00", "2.13", "2.25", "2.38", "2.50", "2.63",
    "2.75", "2.88", "3.00", "3.13", "3.25", "3.38", "3.50", "3.63", "3.75", "3.88", "4.00", "4.13",
    "4.25", "4.38", "4.50", "4.63", "4.75", "4.88", "5.00", "5.25", "5.50", "5.75", "6.00", "6.25",
    "6.50", "6.75", "7.00", "7.25", "7.50", "7.75", "8.00", "8.25", "8.50", "8.75", "9.00", "9.25",
    "9.50", "9.75", "10.0", "10.5", "11.0", "11.5", "12.0", "12.5", "13.0", "13.5", "14.0", "14.5",
    "15.0", "16.0", "17.0", "18.0", "19.0", "20.0", "21.5", "23.0", "24.5", "26.0", "27.5", "29.0",
    "31.0", "33.0", "35.0", "37.0", "39.0", "41.0", "44.0", "47.0", "50.0", "53.0", "57.0", "61.0",
    "65.0", "70.0", "75.0", "80.0", "85.0", "90.0", "95.0", "100",
};

constexpr std::array<std::string_view, 18> kFilterType{
    "LPF Vort 1", "LPF Vort 2", "LPF MG",   "LPF P5",    "LPF OB",   "LPF QT-40",
    "LPF Acid",   "HPF Vort",   "HPF P5",   "HPF OB",    "HPF QT-40", "HPF Acid",
    "BPF Vort",   "BPF P5",     "BPF OB",   "BPF QT-40", "BPF Acid",  "BPF Vort",
};

constexpr std::array<std::string_view, 3> kLfoKeySync{"Off", "Timbre", "Voice"};

constexpr std::array<std::string_view, 17> kLfoSyncNote{
    "8/1", "4/1", "2/1", "1/1", "3/4", "1/2", "3/8", "1/3", "1/4",
    "3/16", "1/6", "1/8", "1/12", "1/16", "1/24", "1/32", "1/64",
};

constexpr std::array<std::string_view, 9> kArpResolution{
    "1/32", "1/24", "1/16", "1/12", "1/8", "1/6", "1/4", "1/2", "1/1",
};

constexpr std::array<std::string_view, 12> kVpSource{
    "EG1", "EG2", "LFO1", "LFO2", "Velocity", "Pitch Bend",
    "JS+Y", "JS-Y", "Key Track", "MIDI1", "MIDI2", "MIDI3",
};

// Exact texts: "0ff" is spelt with the digit zero, "Patch1 Int. " ends in a blank.
constexpr std::array<std::string_view, 42> kVpDestination{
    "0ff",          "Pitch",        "Portamento",    "OSC1 Tune",       "OSC2 Tune",
    "OSC3 Tune",    "OSC1 Control1", "OSC2 Control1", "OSC3 Control1",  "OSC1 Control2",
    "OSC2 Control2", "OSC3 Control2", "OSC1 Level",   "OSC2 Level",      "OSC3 Level",
    "Filt Cutoff",  "Filt Reso",    "Filt EG1Int",   "Filt KeyTrack",   "EG1 Attack",
    "EG1 Decay",    "EG1 Sustain",  "EG1 Release",   "EG2 Attack",      "EG2 Decay",
    "EG2 Sustain",  "EG2 Release",  "LFO1 Freq.",    "LFO2 Freq.",      "Amp Level",
    "Panpot",       "Patch1 Int. ", "Patch2 Int.",   "Patch3 Int.",     "Patch4 Int.",
    "Patch5 Int.",  "Patch6 Int.",  "PreFx Drive",   "ModFx Depth",     "ModFx Speed",
    "Rev/Delay Depth", "Rev/Delay Time",
};

constexpr std::array<std::string_view, 3> kVoiceMode{"Single", "Layer", "Split"};

constexpr std::array<std::string_view, 6> kPreFxType{
    "DISTORTION", "DECIMATOR", "RING", "EP.AMP", "GT.AMP", "TONE",
};

constexpr std::array<std::string_view, 6> kModFxType{
    "FLANGER", "CHORUS", "U-VIBE ", "TREMOLO", "PHASER", "ROTARY",
};

constexpr std::array<std::string_view, 6> kRevDlyType{
    "HALL", "ROOM", "PLATE", "TAPE ECHO", "MOD DELAY", "BPM DELAY",
};

constexpr std::array<std::string_view, 4> kFxSwitch{"Off", "Timbre A", "Timbre B", "Timbre A+B "};

constexpr std::array<std::string_view, 6> kArpType{"Up", "Down", "Alt1", "Alt2", "Random", "Trigger"};

constexpr std::array<std::string_view, 3> kVoiceAssign{"Mono 1", "Mono 2", "Poly"};

constexpr std::array<std::string_view, 2> kOffOn{"OFF", "ON"};

constexpr std::array<std::string_view, 12> kNoteNames{
    "C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B",
};

// Cents of the pitch-modulation scale for values 0-63.
constexpr std::int64_t centsOf(std::int64_t v)
{
    if (v <= 5)
        return v;
    if (v <= 10)
        return 5 * (v - 4);
    if (v <= 16) {
        constexpr std::array<std::int64_t, 6> steps{40, 60, 80, 100, 120, 160};
        return steps[static_cast<std::size_t>(v - 11)];
    }
    if (v <= 22)
        return 200 + 60 * (v - 17);
    if (v == 23)
        return 550;
    if (v <= 48)
        return 600 + 25 * (v - 24);
    return 1200 + 80 * (v - 48);
}

std::string withSuffix(std::string s, std::string_view suffix)
{
    s.append(suffix);
    return s;
}

} // namespace

namespace CaptionModule {

std::string KeyListCol(std::int64_t key)
{
    const std::int64_t octave = key / 12; // truncates toward zero
    const std::int64_t rest = key - 12 * octave;
    if (rest < 0)
        return {};
    std::string s(kNoteNames[static_cast<std::size_t>(rest)]);
    s += std::to_string(octave);
    return s;
}

} // namespace CaptionModule

namespace ValueTexts {

std::string Decimal(std::int64_t value)
{
    return std::to_string(value);
}

std::string DecimalSum(std::int64_t a, std::int64_t b)
{
    return text(add(toWide(a), toWide(b)));
}

std::string DecimalDifference(std::int64_t a, std::int64_t b)
{
    Wide nb = toWide(b);
    nb.negative = !nb.negative;
    return text(add(toWide(a), nb));
}

std::string Desc_KbdTrack(std::int64_t value)
{
    if (value < -63 || value > 63)
        return Decimal(value);
    const std::int64_t m = value < 0 ? -value : value;
    // Hundredths, truncated: 48 steps reach 1.00, the last 15 reach 2.00.
    const std::int64_t h = m <= 48 ? (100 * m) / 48 : 100 + (100 * (m - 48)) / 15;
    std::string s;
    s += value < 0 ? '-' : '+';
    s += static_cast<char>('0' + h / 100);
    s += '.';
    s += static_cast<char>('0' + (h % 100) / 10);
    s += static_cast<char>('0' + h % 10);
    return s;
}

std::string Desc_2400cent(std::int64_t value)
{
    if (value < -63 || value > 63)
        return {};
    if (value == 0)
        return "0000 ct";
    const std::int64_t cents = centsOf(value < 0 ? -value : value);
    std::string s;
    s += value < 0 ? '-' : '+';
    s += static_cast<char>('0' + cents / 1000);
    s += static_cast<char>('0' + (cents / 100) % 10);
    s += static_cast<char>('0' + (cents / 10) % 10);
    s += static_cast<char>('0' + cents % 10);
    s += " ct";
    return s;
}

std::string Desc_Panpot(std::int64_t value)
{
    if (value == 64)
        return "CNT";
    // Right of centre counts from R2: 65 is "R2", 127 is "R64"; no value gives "R1".
    std::string s(1, value < 64 ? 'L' : 'R');
    s += value < 64 ? DecimalDifference(64, value) : Decimal(value - 63);
    return s;
}

std::string Desc_LFOwave(std::int64_t value)
{
    return tableText(kLfoWave, value);
}

std::string Desc_LFOfrq(std::int64_t value)
{
    std::string rate = tableText(kLfoFrequency, value);
    return rate.empty() ? rate : withSuffix(std::move(rate), " kHz");
}

std::string Desc_KeyResponse(std::int64_t value)
{
    return tableText(kKeyResponse, value);
}

std::string Desc_CTRL1(std::int64_t value)
{
    return Decimal(value);
}

std::string Desc_CTRL2(std::int64_t value)
{
    return Decimal(value);
}

std::string Desc_FilterType(std::int64_t value)
{
    return tableText(kFilterType, value);
}

std::string Desc_LFOkeysync(std::int64_t value)
{
    return tableText(kLfoKeySync, value);
}

std::string Desc_LFOSyncNote(std::int64_t value)
{
    return tableText(kLfoSyncNote, value);
}

std::string Desc_VPSource(std::int64_t value)
{
    return tableText(kVpSource, value);
}

std::string Desc_VPDestin(std::int64_t value)
{
    return tableText(kVpDestination, value);
}

std::string Desc_Voice_Mode(std::int64_t value)
{
    return tableText(kVoiceMode, value);
}

std::string Desc_PreFXType(std::int64_t value)
{
    return tableText(kPreFxType, value);
}

std::string Desc_PreFXSW(std::int64_t value)
{
    return tableText(kFxSwitch, value);
}

std::string Desc_ModFXType(std::int64_t value)
{
    return tableText(kModFxType, value);
}

std::string Desc_RevDlyType(std::int64_t value)
{
    return tableText(kRevDlyType, value);
}

std::string Desc_FormantoShift(std::int64_t value)
{
    return DecimalDifference(value, 2);
}

std::string Desc_TimbreAssign(std::int64_t value)
{
    return Decimal(value);
}

std::string Desc_ArpType(std::int64_t value)
{
    return tableText(kArpType, value);
}

std::string Desc_ArpResolution(std::int64_t value)
{
    return tableText(kArpResolution, value);
}

std::string SndValDes(std::int64_t kind, std::int64_t value, bool arc)
{
    switch (kind) {
    case ValueKind::kNumber:
    case ValueKind::kNumber3:
    case ValueKind::kNumber8:
    case ValueKind::kNumber9:
    case ValueKind::kNumber11:
    case ValueKind::kNumber24:
        return Decimal(value);
    case ValueKind::kOffOn:
        return tableText(kOffOn, value);
    case ValueKind::kKey:
        return CaptionModule::KeyListCol(value);
    case ValueKind::kBpm:
        return withSuffix(Decimal(value), " bpm");
    case ValueKind::kVoiceAssign:
        return tableText(kVoiceAssign, value);
    case ValueKind::kCents2400:
        return Desc_2400cent(value);
    case ValueKind::kKeyboardTrack:
        return Desc_KbdTrack(value);
    case ValueKind::kPan:
        return Desc_Panpot(value);
    case ValueKind::kCents:
        return withSuffix(Decimal(value), " cent");
    case ValueKind::kLfoWave:
        return Desc_LFOwave(value);
    case ValueKind::kLfoFrequency:
        return Desc_LFOfrq(value);
    case ValueKind::kLfoKeySync:
        return Desc_LFOkeysync(value);
    case ValueKind::kLfoSyncNote:
        return Desc_LFOSyncNote(value);
    case ValueKind::kModSource:
    case ValueKind::kModSource42:
        return Desc_VPSource(value);
    case ValueKind::kModDestination:
        return Desc_VPDestin(value);
    case ValueKind::kVoiceMode:
        return Desc_Voice_Mode(value);
    case ValueKind::kTimbreChannel:
        // Timbre B's MIDI channel 1-16; 16 and above follow the global channel.
        return value < 16 ? DecimalSum(value, 1) : std::string("Glb");
    case ValueKind::kKeyResponse:
        return Desc_KeyResponse(value);
    case ValueKind::kCtrl1:
        return Desc_CTRL1(value);
    case ValueKind::kCtrl2:
        return Desc_CTRL2(value);
    case ValueKind::kFilterType:
        return Desc_FilterType(value);
    case ValueKind::kPreFxType:
        return Desc_PreFXType(value);
    case ValueKind::kEffectSwitch:
    case ValueKind::kEffectSwitch33:
    case ValueKind::kEffectSwitch35:
        return Desc_PreFXSW(value);
    case ValueKind::kModFxType:
        return Desc_ModFXType(value);
    case ValueKind::kRevDelayType:
        return Desc_RevDlyType(value);
    case ValueKind::kCarrierSource:
        return value == 0 ? std::string("Input") : std::string("TimbreB");
    case ValueKind::kFormantShift:
        return Desc_FormantoShift(value);
    case ValueKind::kHold:
        return value < 127 ? Decimal(value) : std::string("Hold");
    case ValueKind::kTimbreAssign:
        return Desc_TimbreAssign(value);
    case ValueKind::kArpType:
        return Desc_ArpType(value);
    case ValueKind::kArpResolution:
        return Desc_ArpResolution(value);
    case ValueKind::kPercent:
        return withSuffix(Decimal(value), "%");
    case ValueKind::kSteps:
        return value == 1 ? std::string("1 Step") : withSuffix(Decimal(value), " Steps");
    case ValueKind::kOctaves:
        return withSuffix(Decimal(value), " Octave");
    case ValueKind::kOscType:
        return std::string(Desc_OSCType(value, arc));
    case ValueKind::kVoices:
        return value == 0 ? std::string("OFF") : withSuffix(DecimalSum(value, 1), " Voice");
    default:
        return {};
    }
}

} // namespace ValueTexts
} // namespace vx
