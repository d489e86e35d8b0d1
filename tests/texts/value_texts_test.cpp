#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "params/ControlLayout.h"
#include "params/ParamTable.h"
#include "params/ValueTexts.h"

namespace vx {
namespace {

using ValueTexts::SndValDes;

constexpr std::int64_t kI64Min = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kI64Max = std::numeric_limits<std::int64_t>::max();

struct TextCase {
    std::int64_t kind;
    std::int64_t value;
    const char* text;
};

// Kinds whose texts do not depend on the model: checked for both.
const std::vector<TextCase> kModelFreeCases = {
    // plain decimal kinds
    {0, 0, "0"}, {0, 127, "127"}, {0, -5, "-5"}, {0, 32767, "32767"},
    {3, -50, "-50"}, {3, 0, "0"}, {8, -48, "-48"}, {8, 48, "48"},
    {9, -63, "-63"}, {9, 63, "63"}, {11, -12, "-12"}, {11, 12, "12"},
    {24, -24, "-24"}, {24, 24, "24"},
    // OFF / ON
    {1, 0, "OFF"}, {1, 1, "ON"}, {1, 2, ""}, {1, -1, ""},
    // note names
    {2, 0, "C0"}, {2, 11, "B0"}, {2, 12, "C1"}, {2, 13, "C#1"}, {2, 60, "C5"}, {2, 127, "G10"},
    {2, -12, "C-1"}, {2, -1, ""},
    // units
    {6, 20, "20 bpm"}, {6, 300, "300 bpm"}, {14, 0, "0 cent"}, {14, 99, "99 cent"},
    {53, -100, "-100%"}, {53, 77, "77%"},
    {54, 0, "0 Steps"}, {54, 1, "1 Step"}, {54, 2, "2 Steps"}, {54, 8, "8 Steps"},
    {55, 0, "0 Octave"}, {55, 2, "2 Octave"},
    // voice assign
    {7, 0, "Mono 1"}, {7, 1, "Mono 2"}, {7, 2, "Poly"}, {7, 3, ""}, {7, -1, ""},
    // timbre B channel
    {22, 0, "1"}, {22, 15, "16"}, {22, 16, "Glb"}, {22, 17, "Glb"}, {22, 200, "Glb"}, {22, -1, "0"},
    // audio source
    {40, 0, "Input"}, {40, 1, "TimbreB"}, {40, 2, "TimbreB"}, {40, -1, "TimbreB"},
    // E.F. sens
    {43, 0, "0"}, {43, 126, "126"}, {43, 127, "Hold"}, {43, 128, "Hold"},
    // unison
    {71, 0, "OFF"}, {71, 1, "2 Voice"}, {71, 3, "4 Voice"},
    // dispatch to the named tables
    {10, 0, "0000 ct"}, {10, 5, "+0005 ct"}, {10, -5, "-0005 ct"}, {10, 14, "+0100 ct"},
    {10, 63, "+2400 ct"}, {10, -63, "-2400 ct"}, {10, 64, ""}, {10, -64, ""},
    {12, 16, "+0.33"}, {12, -63, "-2.00"}, {12, 64, "64"}, {12, -64, "-64"},
    {13, 0, "L64"}, {13, 63, "L1"}, {13, 64, "CNT"}, {13, 65, "R2"}, {13, 127, "R64"},
    {15, 0, "Saw"}, {15, 4, "Random"}, {15, 5, ""},
    {16, 0, "0.01 kHz"}, {16, 35, "1.13 kHz"}, {16, 85, "9.75 kHz"}, {16, 86, "10.0 kHz"},
    {16, 127, "100 kHz"}, {16, -1, ""}, {16, 128, ""},
    {17, 0, "Off"}, {17, 1, "Timbre"}, {17, 2, "Voice"}, {17, 3, ""},
    {18, 0, "8/1"}, {18, 16, "1/64"}, {18, 17, ""},
    {19, 0, "EG1"}, {19, 11, "MIDI3"}, {19, 12, ""}, {42, 5, "Pitch Bend"}, {42, 12, ""},
    {20, 0, "0ff"}, {20, 41, "Rev/Delay Time"}, {20, 42, ""},
    {21, 0, "Single"}, {21, 1, "Layer"}, {21, 2, "Split"}, {21, 3, ""},
    {23, 0, "Normal"}, {23, 1, "Shallow"}, {23, 2, "Deep"}, {23, 3, ""},
    {25, -64, "-64"}, {25, 63, "63"}, {26, 127, "127"}, {26, -64, "-64"},
    {29, 0, "LPF Vort 1"}, {29, 12, "BPF Vort"}, {29, 17, "BPF Vort"}, {29, 18, ""},
    {30, 0, "DISTORTION"}, {30, 5, "TONE"}, {30, 6, ""},
    {31, 3, "Timbre A+B "}, {33, 0, "Off"}, {35, 2, "Timbre B"}, {35, 4, ""},
    {32, 2, "U-VIBE "}, {32, 5, "ROTARY"}, {32, 6, ""},
    {34, 3, "TAPE ECHO"}, {34, 5, "BPM DELAY"}, {34, 6, ""},
    {41, 0, "-2"}, {41, 2, "0"}, {41, 4, "2"},
    {50, 0, "0"}, {50, 1, "1"},
    {51, 0, "Up"}, {51, 5, "Trigger"}, {51, 6, ""},
    {52, 0, "1/32"}, {52, 8, "1/1"}, {52, 9, ""},
};

class ModelFreeTexts : public ::testing::TestWithParam<bool> {};

TEST_P(ModelFreeTexts, EveryKindGivesItsText)
{
    const bool arc = GetParam();
    for (const TextCase& c : kModelFreeCases)
        EXPECT_EQ(SndValDes(c.kind, c.value, arc), c.text) << "kind " << c.kind << " value " << c.value;
}

TEST_P(ModelFreeTexts, UnknownKindsHaveNoText)
{
    const bool arc = GetParam();
    for (std::int64_t kind : {-1, 4, 5, 27, 28, 36, 39, 44, 49, 56, 59, 61, 70, 72, 99, 1000})
        for (std::int64_t v = -70; v <= 140; ++v)
            EXPECT_EQ(SndValDes(kind, v, arc), "") << "kind " << kind << " value " << v;
}

TEST_P(ModelFreeTexts, ExtremeValuesNeverOverflow)
{
    const bool arc = GetParam();
    for (std::int64_t kind = -2; kind <= 80; ++kind)
        for (std::int64_t v : {kI64Min, kI64Min + 1, kI64Max - 1, kI64Max}) {
            const std::string text = SndValDes(kind, v, arc);
            EXPECT_LT(text.size(), 40u);
        }
    EXPECT_EQ(SndValDes(71, kI64Max, arc), "9223372036854775808 Voice");
    EXPECT_EQ(SndValDes(13, kI64Min, arc), "L9223372036854775872");
    EXPECT_EQ(SndValDes(41, kI64Min, arc), "-9223372036854775810");
    EXPECT_EQ(SndValDes(22, kI64Min, arc), "-9223372036854775807");
    EXPECT_EQ(SndValDes(0, kI64Min, arc), "-9223372036854775808");
    EXPECT_EQ(SndValDes(2, kI64Min, arc), "");
}

INSTANTIATE_TEST_SUITE_P(BothModels, ModelFreeTexts, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Arc" : "Vortalux"; });

TEST(OscillatorTypeTexts, FollowTheModelPassedIn)
{
    EXPECT_EQ(SndValDes(60, 0, false), "OFF");
    EXPECT_EQ(SndValDes(60, 0, true), "OFF");
    EXPECT_EQ(SndValDes(60, 127, false), "Mic In");
    EXPECT_NE(SndValDes(60, 127, true), "");
    EXPECT_NE(SndValDes(60, 127, true), "Mic In");
    EXPECT_EQ(SndValDes(60, 138, true), "Mic In");
    for (std::int64_t v = 128; v <= 138; ++v)
        EXPECT_EQ(SndValDes(60, v, false), "") << v;
    EXPECT_EQ(SndValDes(60, 139, true), "");
    EXPECT_EQ(SndValDes(60, -1, false), "");
    EXPECT_EQ(SndValDes(60, -1, true), "");
}

// Keyboard tracking: the pinned values, and the negative side mirrors the positive.
TEST(KeyboardTracking, PinnedValuesAndSymmetry)
{
    const std::vector<std::pair<std::int64_t, const char*>> pinned = {
        {0, "+0.00"}, {1, "+0.02"}, {6, "+0.12"}, {11, "+0.22"}, {12, "+0.25"}, {16, "+0.33"},
        {32, "+0.66"}, {47, "+0.97"}, {48, "+1.00"}, {49, "+1.06"}, {52, "+1.26"}, {62, "+1.93"},
        {63, "+2.00"}, {-1, "-0.02"}, {-48, "-1.00"}, {-63, "-2.00"},
    };
    for (const auto& [v, text] : pinned)
        EXPECT_EQ(ValueTexts::Desc_KbdTrack(v), text) << v;
    for (std::int64_t v = 1; v <= 63; ++v) {
        std::string positive = ValueTexts::Desc_KbdTrack(v);
        std::string negative = ValueTexts::Desc_KbdTrack(-v);
        ASSERT_EQ(positive.size(), 5u);
        EXPECT_EQ(positive[0], '+');
        EXPECT_EQ(negative, std::string("-").append(positive, 1)) << v;
    }
    EXPECT_EQ(ValueTexts::Desc_KbdTrack(64), "64");
    EXPECT_EQ(ValueTexts::Desc_KbdTrack(-64), "-64");
}

// The cent scale, every value, against the list of cents written out.
TEST(CentScale, EveryValue)
{
    const std::array<int, 64> cents = {
        0,    1,    2,    3,    4,    5,    10,   15,   20,   25,   30,   40,   60,   80,   100,  120,
        160,  200,  260,  320,  380,  440,  500,  550,  600,  625,  650,  675,  700,  725,  750,  775,
        800,  825,  850,  875,  900,  925,  950,  975,  1000, 1025, 1050, 1075, 1100, 1125, 1150, 1175,
        1200, 1280, 1360, 1440, 1520, 1600, 1680, 1760, 1840, 1920, 2000, 2080, 2160, 2240, 2320, 2400,
    };
    EXPECT_EQ(ValueTexts::Desc_2400cent(0), "0000 ct");
    for (int v = 1; v <= 63; ++v) {
        char buf[16];
        std::snprintf(buf, sizeof buf, "%04d ct", cents[static_cast<std::size_t>(v)]);
        EXPECT_EQ(ValueTexts::Desc_2400cent(v), std::string("+") + buf) << v;
        EXPECT_EQ(ValueTexts::Desc_2400cent(-v), std::string("-") + buf) << v;
    }
}

TEST(PanPosition, NoValueGivesR1)
{
    for (std::int64_t v = -200; v <= 300; ++v)
        EXPECT_NE(ValueTexts::Desc_Panpot(v), "R1") << v;
    EXPECT_EQ(ValueTexts::Desc_Panpot(-1), "L65");
    EXPECT_EQ(ValueTexts::Desc_Panpot(128), "R65");
}

// LFO frequency in hundredths of a kHz, computed here with integer arithmetic
// from the rules of each stretch of values, then formatted.
std::string lfoExpected(int v)
{
    int h = 0; // hundredths
    if (v <= 24)
        h = v + 1;
    else if (v == 25)
        h = 29;
    else if (v <= 34)
        h = (200 * (v - 22) + 12) / 24;     // twelfths, rounded half up
    else if (v <= 66)
        h = 100 + (200 * (v - 34) + 8) / 16; // eighths, rounded half up
    else if (v <= 85)
        h = 525 + 25 * (v - 67);
    else if (v <= 96)
        h = 1000 + 50 * (v - 86);
    else if (v <= 101)
        h = 1600 + 100 * (v - 97);
    else if (v <= 107)
        h = 2150 + 150 * (v - 102);
    else if (v <= 113)
        h = 3100 + 200 * (v - 108);
    else if (v <= 117)
        h = 4400 + 300 * (v - 114);
    else if (v <= 120)
        h = 5700 + 400 * (v - 118);
    else if (v <= 126)
        h = 7000 + 500 * (v - 121);
    else
        h = 10000;
    char buf[32];
    if (h < 1000)
        std::snprintf(buf, sizeof buf, "%d.%02d kHz", h / 100, h % 100);
    else if (h < 10000)
        std::snprintf(buf, sizeof buf, "%d.%d kHz", h / 100, (h / 10) % 10);
    else
        std::snprintf(buf, sizeof buf, "%d kHz", h / 100);
    return buf;
}

TEST(LfoFrequency, EveryValueAgainstIndependentList)
{
    for (int v = 0; v <= 127; ++v)
        EXPECT_EQ(ValueTexts::Desc_LFOfrq(v), lfoExpected(v)) << v;
    EXPECT_EQ(lfoExpected(35), "1.13 kHz");
    EXPECT_EQ(lfoExpected(37), "1.38 kHz");
    EXPECT_EQ(lfoExpected(26), "0.33 kHz");
    EXPECT_EQ(lfoExpected(107), "29.0 kHz");
    EXPECT_EQ(ValueTexts::Desc_LFOfrq(-1), "");
    EXPECT_EQ(ValueTexts::Desc_LFOfrq(128), "");
}

TEST(NameTables, EveryTextExactly)
{
    using F = std::string (*)(std::int64_t);
    const std::vector<std::pair<F, std::vector<const char*>>> tables = {
        {ValueTexts::Desc_LFOwave, {"Saw", "Square", "Triangle", "S/H", "Random"}},
        {ValueTexts::Desc_KeyResponse, {"Normal", "Shallow", "Deep"}},
        {ValueTexts::Desc_FilterType,
         {"LPF Vort 1", "LPF Vort 2", "LPF MG", "LPF P5", "LPF OB", "LPF QT-40", "LPF Acid", "HPF Vort",
          "HPF P5", "HPF OB", "HPF QT-40", "HPF Acid", "BPF Vort", "BPF P5", "BPF OB", "BPF QT-40",
          "BPF Acid", "BPF Vort"}},
        {ValueTexts::Desc_LFOkeysync, {"Off", "Timbre", "Voice"}},
        {ValueTexts::Desc_LFOSyncNote,
         {"8/1", "4/1", "2/1", "1/1", "3/4", "1/2", "3/8", "1/3", "1/4", "3/16", "1/6", "1/8", "1/12",
          "1/16", "1/24", "1/32", "1/64"}},
        {ValueTexts::Desc_ArpResolution, {"1/32", "1/24", "1/16", "1/12", "1/8", "1/6", "1/4", "1/2", "1/1"}},
        {ValueTexts::Desc_VPSource,
         {"EG1", "EG2", "LFO1", "LFO2", "Velocity", "Pitch Bend", "JS+Y", "JS-Y", "Key Track", "MIDI1",
          "MIDI2", "MIDI3"}},
        {ValueTexts::Desc_VPDestin,
         {"0ff",          "Pitch",         "Portamento",    "OSC1 Tune",     "OSC2 Tune",
          "OSC3 Tune",    "OSC1 Control1", "OSC2 Control1", "OSC3 Control1", "OSC1 Control2",
          "OSC2 Control2", "OSC3 Control2", "OSC1 Level",   "OSC2 Level",    "OSC3 Level",
          "Filt Cutoff",  "Filt Reso",     "Filt EG1Int",   "Filt KeyTrack", "EG1 Attack",
          "EG1 Decay",    "EG1 Sustain",   "EG1 Release",   "EG2 Attack",    "EG2 Decay",
          "EG2 Sustain",  "EG2 Release",   "LFO1 Freq.",    "LFO2 Freq.",    "Amp Level",
          "Panpot",       "Patch1 Int. ",  "Patch2 Int.",   "Patch3 Int.",   "Patch4 Int.",
          "Patch5 Int.",  "Patch6 Int.",   "PreFx Drive",   "ModFx Depth",   "ModFx Speed",
          "Rev/Delay Depth", "Rev/Delay Time"}},
        {ValueTexts::Desc_Voice_Mode, {"Single", "Layer", "Split"}},
        {ValueTexts::Desc_PreFXType, {"DISTORTION", "DECIMATOR", "RING", "EP.AMP", "GT.AMP", "TONE"}},
        {ValueTexts::Desc_ModFXType, {"FLANGER", "CHORUS", "U-VIBE ", "TREMOLO", "PHASER", "ROTARY"}},
        {ValueTexts::Desc_RevDlyType, {"HALL", "ROOM", "PLATE", "TAPE ECHO", "MOD DELAY", "BPM DELAY"}},
        {ValueTexts::Desc_PreFXSW, {"Off", "Timbre A", "Timbre B", "Timbre A+B "}},
        {ValueTexts::Desc_ArpType, {"Up", "Down", "Alt1", "Alt2", "Random", "Trigger"}},
    };
    for (const auto& [fn, texts] : tables) {
        for (std::size_t v = 0; v < texts.size(); ++v)
            EXPECT_EQ(fn(static_cast<std::int64_t>(v)), texts[v]) << texts[0] << " value " << v;
        EXPECT_EQ(fn(static_cast<std::int64_t>(texts.size())), "") << texts[0];
        EXPECT_EQ(fn(-1), "") << texts[0];
        EXPECT_EQ(fn(kI64Min), "") << texts[0];
        EXPECT_EQ(fn(kI64Max), "") << texts[0];
    }
    EXPECT_EQ(ValueTexts::Desc_ModFXType(2).size(), 7u);
    EXPECT_EQ(ValueTexts::Desc_PreFXSW(3).size(), 11u);
}

TEST(NumericTables, FormantoShiftCtrlAndTimbreAssign)
{
    EXPECT_EQ(ValueTexts::Desc_FormantoShift(0), "-2");
    EXPECT_EQ(ValueTexts::Desc_FormantoShift(2), "0");
    EXPECT_EQ(ValueTexts::Desc_FormantoShift(4), "2");
    EXPECT_EQ(ValueTexts::Desc_CTRL1(-64), "-64");
    EXPECT_EQ(ValueTexts::Desc_CTRL2(127), "127");
    EXPECT_EQ(ValueTexts::Desc_TimbreAssign(1), "1");
}

TEST(DecimalArithmetic, SumsAndDifferencesAtTheEnds)
{
    EXPECT_EQ(ValueTexts::DecimalSum(kI64Max, kI64Max), "18446744073709551614");
    EXPECT_EQ(ValueTexts::DecimalSum(kI64Min, kI64Min), "-18446744073709551616");
    EXPECT_EQ(ValueTexts::DecimalSum(kI64Min, kI64Max), "-1");
    EXPECT_EQ(ValueTexts::DecimalSum(5, -5), "0");
    EXPECT_EQ(ValueTexts::DecimalDifference(0, kI64Min), "9223372036854775808");
    EXPECT_EQ(ValueTexts::DecimalDifference(kI64Min, 1), "-9223372036854775809");
    EXPECT_EQ(ValueTexts::DecimalDifference(-3, -3), "0");
}

// The kind each program parameter's value box, knob or display carries, as
// the value-text dispatch lists it, written out here by parameter index.
std::array<std::int64_t, kProgramParamCount> expectedKinds()
{
    std::array<std::int64_t, kProgramParamCount> k{};
    k.fill(0);
    k[13] = 21;
    k[14] = 22;
    k[15] = 2;
    k[233] = 23;
    for (int b : {0, 80}) {
        k[16 + b] = 7;
        k[17 + b] = 71;
        k[18 + b] = 14;
        k[20 + b] = 8;
        k[21 + b] = 3;
        k[22 + b] = 9;
        k[23 + b] = 10;
        k[24 + b] = 11;
        k[25 + b] = 1;
        for (int o : {28, 33, 38}) {
            k[o + b] = 60;
            k[o + 1 + b] = 24;
            k[o + 2 + b] = 9;
            k[o + 3 + b] = 25;
            k[o + 4 + b] = 26;
        }
        k[46 + b] = 29;
        k[49 + b] = 9;
        k[50 + b] = 9;
        k[51 + b] = 9;
        k[52 + b] = 12;
        k[53 + b] = 9;
        k[55 + b] = 13;
        k[57 + b] = 9;
        k[62 + b] = 9;
        k[67 + b] = 9;
        for (int l : {68, 73}) {
            k[l + b] = 15;
            k[l + 1 + b] = 16;
            k[l + 2 + b] = 17;
            k[l + 3 + b] = 1;
            k[l + 4 + b] = 18;
        }
        for (int p = 78; p <= 93; p += 3) {
            k[p + b] = 19;
            k[p + 1 + b] = 20;
            k[p + 2 + b] = 9;
        }
    }
    k[176] = 30;
    k[177] = 31;
    k[179] = 32;
    k[180] = 33;
    k[183] = 34;
    k[184] = 35;
    k[187] = 1;
    k[190] = 40;
    k[194] = 1;
    k[195] = 41;
    k[196] = 9;
    k[198] = 42;
    k[199] = 9;
    k[200] = 43;
    k[221] = 6;
    k[222] = 1;
    k[223] = 1;
    k[224] = 1;
    k[225] = 50;
    k[226] = 51;
    k[227] = 52;
    k[228] = 53;
    k[229] = 53;
    k[230] = 54;
    k[231] = 55;
    return k;
}

TEST(ParameterTexts, LayoutCarriesTheKindsOfTheDispatch)
{
    const auto kinds = expectedKinds();
    for (int i = 0; i < kProgramParamCount; ++i)
        EXPECT_EQ(kControlLayout[static_cast<std::size_t>(i)].Param, kinds[static_cast<std::size_t>(i)])
            << "parameter " << i;
}

// Every value inside a parameter's range has a text, for the model whose range it is.
TEST(ParameterTexts, EveryValueInRangeHasAText)
{
    const auto kinds = expectedKinds();
    for (int i = 0; i < kProgramParamCount; ++i) {
        const ParamDescriptor& d = kProgramParams[static_cast<std::size_t>(i)];
        const std::int64_t kind = kinds[static_cast<std::size_t>(i)];
        for (bool arc : {false, true}) {
            const std::int64_t max = kind == 60 ? (arc ? 138 : 127) : d.Max;
            for (std::int64_t v = d.Min; v <= max; ++v)
                ASSERT_NE(SndValDes(kind, v, arc), "") << "parameter " << i << " value " << v << " arc " << arc;
        }
    }
}

} // namespace
} // namespace vx
