// CTRL 1 / CTRL 2 captions and maxima by oscillator type, the ranges the
// editor gives the controls, and the codec's sign rule.

#include "program/OscControls.h"

#include "params/ParamTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace vx {
namespace {

using QXR_Zip::Osc_CNT1_cap;
using QXR_Zip::Osc_CNT1_max;
using QXR_Zip::Osc_CNT2_cap;
using QXR_Zip::Osc_CNT2_max;

struct Ctrl1Case {
    std::int64_t type;
    std::string_view orgCap;
    std::int64_t orgMax;
    std::string_view arcCap;
    std::int64_t arcMax;
};

// Both ends of every band, on both models.
const Ctrl1Case kCtrl1[] = {
    {0, "CNTR1", 0, "CNTR1", 0},
    {1, "WAVEFORM", 127, "WAVEFORM", 127},
    {2, "PULSE WIDTH", 127, "PULSE WIDTH", 127},
    {3, "WAVEFORM", 127, "WAVEFORM", 127},
    {4, "WAVEFORM", 127, "WAVEFORM", 127},
    {5, "DECIMATOR FC", 127, "DECIMATOR FC", 127},
    {6, "LPF CUTOFF", 127, "LPF CUTOFF", 127},
    {7, "HPF CUTOFF", 127, "HPF CUTOFF", 127},
    {8, "RESONANCE", 127, "RESONANCE", 127},
    {9, "DETUNE", 63, "DETUNE", 63},
    {12, "DETUNE", 63, "DETUNE", 63},
    {13, "DETUNE", 127, "DETUNE", 127},
    {16, "DETUNE", 127, "DETUNE", 127},
    {17, "MOD PITCH", 127, "MOD PITCH", 127},
    {20, "MOD PITCH", 127, "MOD PITCH", 127},
    {21, "MOD PITCH", 63, "MOD PITCH", 63},
    {24, "MOD PITCH", 63, "MOD PITCH", 63},
    {25, "MOD DEPTH", 127, "MOD DEPTH", 127},
    {32, "MOD DEPTH", 127, "MOD DEPTH", 127},
    {33, "DETUNE", 127, "DETUNE", 127},
    {72, "DETUNE", 127, "DETUNE", 127},
    {73, "", 127, "", 127},
    {96, "", 127, "", 127},
    {97, "", 0, "", 0},
    {126, "", 0, "", 0},
    {127, "GAIN", 127, "", 0},
    {128, "", 0, "", 0},
    {137, "", 0, "", 0},
    {138, "", 0, "GAIN", 127},
    {139, "", 0, "", 0},
    {-1, "", 0, "", 0},
    {INT64_MIN, "", 0, "", 0},
    {INT64_MAX, "", 0, "", 0},
};

TEST(OscControls, Ctrl1ByTypeAndModel)
{
    for (const auto& c : kCtrl1) {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(Osc_CNT1_cap(c.type, false), c.orgCap);
        EXPECT_EQ(Osc_CNT1_max(c.type, false), c.orgMax);
        EXPECT_EQ(Osc_CNT1_cap(c.type, true), c.arcCap);
        EXPECT_EQ(Osc_CNT1_max(c.type, true), c.arcMax);
    }
}

struct Ctrl2Case {
    std::int64_t type;
    std::string_view cap;
    std::int64_t max;
};

const Ctrl2Case kCtrl2[] = {
    {-1, "", 0}, {0, "", 0}, {4, "", 0},
    {5, "NOISE DECAY", 127}, {8, "NOISE DECAY", 127},
    {9, "", 0}, {24, "", 0},
    {25, "MOD PITCH", 63}, {28, "MOD PITCH", 63},
    {29, "MOD HARM", 32}, {32, "MOD HARM", 32},
    {33, "MOD DEPTH", 127}, {72, "MOD DEPTH", 127},
    {73, "", 127}, {96, "", 127},
    {97, "", 0}, {127, "", 0}, {138, "", 0}, {1000, "", 0},
    {INT64_MIN, "", 0}, {INT64_MAX, "", 0},
};

TEST(OscControls, Ctrl2ByType)
{
    for (const auto& c : kCtrl2) {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(Osc_CNT2_cap(c.type), c.cap);
        EXPECT_EQ(Osc_CNT2_max(c.type), c.max);
    }
}

// Between the pinned ends: every type inside a band answers like its ends,
// and every maximum is one of the four known values.
TEST(OscControls, BandsAreSolid)
{
    for (const bool arc : {false, true}) {
        for (std::int64_t t = -3; t <= 142; ++t) {
            const auto m1 = Osc_CNT1_max(t, arc);
            const auto m2 = Osc_CNT2_max(t);
            EXPECT_TRUE(m1 == 0 || m1 == 32 || m1 == 63 || m1 == 127) << t;
            EXPECT_TRUE(m2 == 0 || m2 == 32 || m2 == 63 || m2 == 127) << t;
        }
        for (std::int64_t t = 33; t <= 72; ++t) {
            EXPECT_EQ(Osc_CNT1_cap(t, arc), "DETUNE");
            EXPECT_EQ(Osc_CNT2_cap(t), "MOD DEPTH");
        }
        for (std::int64_t t = 97; t < 127; ++t)
            EXPECT_EQ(Osc_CNT1_max(t, arc), 0) << t;
    }
    for (std::int64_t t = 127; t < 138; ++t)
        EXPECT_EQ(Osc_CNT1_max(t, true), 0) << t;
}

// The codec's rule: signed exactly where the maximum is 63, which is the same
// set of types on both models.
TEST(OscControls, SignRuleIsMaximum63OnBothModels)
{
    std::vector<std::int64_t> signed1;
    std::vector<std::int64_t> signed2;
    for (std::int64_t t = -300; t <= 400; ++t) {
        for (const bool arc : {false, true}) {
            EXPECT_EQ(oscCtrlIsSigned(1, t), Osc_CNT1_max(t, arc) == 63) << t;
            EXPECT_EQ(oscCtrlIsSigned(2, t), Osc_CNT2_max(t) == 63) << t;
        }
        if (oscCtrlIsSigned(1, t))
            signed1.push_back(t);
        if (oscCtrlIsSigned(2, t))
            signed2.push_back(t);
        EXPECT_FALSE(oscCtrlIsSigned(0, t));
        EXPECT_FALSE(oscCtrlIsSigned(3, t));
    }
    EXPECT_EQ(signed1, (std::vector<std::int64_t>{9, 10, 11, 12, 21, 22, 23, 24}));
    EXPECT_EQ(signed2, (std::vector<std::int64_t>{25, 26, 27, 28}));
}

TEST(OscControls, RangeForTheEditor)
{
    struct Case {
        int ctrl;
        std::int64_t type;
        bool arc;
        std::int64_t min, max;
        std::string_view caption;
        bool visible;
    };
    const Case cases[] = {
        {1, 9, false, -64, 63, "DETUNE", true},
        {1, 2, true, 0, 127, "PULSE WIDTH", true},
        {1, 0, false, 0, 0, "CNTR1", true},
        {1, 80, false, 0, 127, "", false},
        {1, 127, false, 0, 127, "GAIN", true},
        {1, 127, true, 0, 0, "", false},
        {2, 25, true, -64, 63, "MOD PITCH", true},
        {2, 30, false, 0, 32, "MOD HARM", true},
        {2, 0, false, 0, 0, "", false},
        {2, 97, true, 0, 0, "", false},
        {0, 9, false, 0, 0, "", false},
        {3, 9, true, 0, 0, "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.ctrl << "/" << c.type << "/" << c.arc);
        const auto r = oscCtrlRange(c.ctrl, c.type, c.arc);
        EXPECT_EQ(r.Min, c.min);
        EXPECT_EQ(r.Max, c.max);
        EXPECT_EQ(r.Caption, c.caption);
        EXPECT_EQ(r.Visible, c.visible);
    }
}

TEST(OscControls, ParameterHelpers)
{
    const std::array<int, 6> types{28, 33, 38, 108, 113, 118};
    int ctrls = 0;
    for (int i = -2; i < kProgramParamCount + 2; ++i) {
        const int n = oscCtrlNumber(i);
        if (n == 0) {
            EXPECT_EQ(oscTypeParamOfCtrl(i), -1) << i;
            continue;
        }
        ++ctrls;
        const int type = oscTypeParamOfCtrl(i);
        EXPECT_EQ(i - type, n + 2) << i;
        EXPECT_NE(std::find(types.begin(), types.end(), type), types.end()) << i;
    }
    EXPECT_EQ(ctrls, 12);
}

// The sign of a CTRL byte follows the type byte of its own oscillator in
// the same record, and nothing else.
TEST(OscControls, SignOfAParameterInARecord)
{
    std::vector<std::uint8_t> record(316, 0);
    for (int i = 0; i < kProgramParamCount; ++i)
        EXPECT_FALSE(oscCtrlParamIsSigned(i, record)) << i;

    record[28] = 9;   // timbre A OSC 1: CTRL 1 signed
    record[44] = 26;  // timbre A OSC 3: CTRL 2 signed
    record[144] = 22; // timbre B OSC 2: CTRL 1 signed
    record[152] = 127; // timbre B OSC 3: GAIN, unsigned
    std::vector<int> signedParams;
    for (int i = 0; i < kProgramParamCount; ++i) {
        if (oscCtrlParamIsSigned(i, record))
            signedParams.push_back(i);
    }
    EXPECT_EQ(signedParams, (std::vector<int>{31, 42, 116}));

    // Type bytes above the last type of either model are unsigned controls.
    record[28] = 200;
    EXPECT_FALSE(oscCtrlParamIsSigned(31, record));

    // Too short to hold the type byte: refused, never read past the end.
    const std::vector<std::uint8_t> shortRecord(140, 9);
    EXPECT_TRUE(oscCtrlParamIsSigned(31, shortRecord));
    EXPECT_FALSE(oscCtrlParamIsSigned(116, shortRecord));
    EXPECT_FALSE(oscCtrlParamIsSigned(31, std::span<const std::uint8_t>{}));
    EXPECT_FALSE(oscCtrlParamIsSigned(-1, record));
    EXPECT_FALSE(oscCtrlParamIsSigned(kProgramParamCount, record));
}

} // namespace
} // namespace vx
