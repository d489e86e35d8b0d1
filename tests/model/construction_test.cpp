// The parameter model as start-up builds it: descriptors, numbering, layout,
// hidden controls, group names, panel rectangles and captions.

#include <limits>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "state/AppState.h"
#include "params/ControlLayout.h"
#include "params/GroupRects.h"
#include "params/ModelSelect.h"
#include "params/ParCaptions.h"
#include "params/ParamTable.h"
#include "params/VX_Module.h"

#include "ModelFixture.h"

namespace {

using vx::QvzVirCont;
using vxtest::ModelTest;

bool isBand(int i)
{
    return i >= 201 && i <= 216;
}

TEST_F(ModelTest, EveryProgramParameterIsNumberedAndCarriesItsDescriptor)
{
    ASSERT_EQ(vx.ParV.size(), 301u);
    for (int i = 0; i < vx::kProgramParamCount; ++i) {
        SCOPED_TRACE(i);
        const QvzVirCont& c = control(i);
        const vx::ParamDescriptor& d = vx::kProgramParams[static_cast<std::size_t>(i)];
        EXPECT_EQ(c.xIndex, i);
        EXPECT_EQ(c.Group, d.Group);
        EXPECT_EQ(c.Caption, d.Caption);
        EXPECT_EQ(c.Min, d.Min);
        EXPECT_EQ(c.Max, d.Max);
        EXPECT_EQ(c.Offset, d.Offset);
        EXPECT_EQ(c.mID, d.mID);
        EXPECT_EQ(c.sID, d.sID);
    }
}

TEST_F(ModelTest, EntriesBeyondTheProgramParametersKeepTheirDefaults)
{
    const QvzVirCont fresh;
    for (int i = 234; i <= 300; ++i) {
        SCOPED_TRACE(i);
        const QvzVirCont& c = control(i);
        EXPECT_EQ(c.xIndex, fresh.xIndex);
        EXPECT_EQ(c.Caption, "");
        EXPECT_FALSE(c.Visible);
        EXPECT_FALSE(c.ImageX);
        EXPECT_EQ(c.Width, 0);
        EXPECT_EQ(c.Max, 0);
        EXPECT_EQ(vx.ParCaption[static_cast<std::size_t>(i)], "");
    }
}

TEST_F(ModelTest, OnlyTheVocoderBandsAreHidden)
{
    for (int i = 0; i < vx::kProgramParamCount; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(control(i).Visible, !isBand(i));
    }
    // Hidden, but still laid out as two rows of eight knobs 80 pixels apart.
    for (int n = 1; n <= 16; ++n) {
        const QvzVirCont& band = control(200 + n);
        EXPECT_EQ(band.CntType, QvzVirCont::kSmallKnob);
        EXPECT_EQ(band.Left, 10 + 80 * ((n - 1) % 8));
        EXPECT_EQ(band.Top, n <= 8 ? 380 : 470);
        EXPECT_TRUE(band.ImageX);
    }
}

TEST_F(ModelTest, NameAndCategoryHaveValuesButNoDrawnControl)
{
    for (int i = 0; i <= 12; ++i) {
        SCOPED_TRACE(i);
        const QvzVirCont& c = control(i);
        EXPECT_EQ(c.Width, 0);
        EXPECT_EQ(c.Height, 0);
        EXPECT_FALSE(c.ImageX);
        EXPECT_EQ(c.xValue, -1);
        EXPECT_EQ(c.Top, i == 0 ? 0 : 22);
        EXPECT_EQ(c.NoCap, i != 0);
    }
    for (int i = 13; i < vx::kProgramParamCount; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(control(i).ImageX);
        EXPECT_EQ(control(i).xValue, 0);
    }
}

TEST_F(ModelTest, GroupNamesAreExact)
{
    struct Row {
        const char* longName;
        const char* shortName;
    };
    const Row rows[28] = {
        {"COMMON", "COMMON"}, {"AMP", "AMP"}, {"EG 1", "EG 1"}, {"EG 2", "EG 2"},
        {"FILTER", "FILTER"}, {"LFO 1", "LFO 1"}, {"LFO 2", "LFO 2"}, {"OSC 1", "OSC 1"},
        {"OSC 2", "OSC 2"}, {"OSC 3", "OSC 3 "}, {"PITCH", "PITCH"}, {"VOICE", "VOICE"},
        {"VIRTUAL PARAM", "VIR P"}, {"AMP", "AMP"}, {"EG 1", "EG 1"}, {"EG 2", "EG 2"},
        {"FILTER", "FILTER"}, {"LFO 1", "LFO 1"}, {"LFO 2", "LFO 2"}, {"OSC 1", "OSC 1"},
        {"OSC 2", "OSC 2"}, {"OSC 3", "OSC 3 "}, {"PITCH", "PITCH"}, {"VOICE", "VOICE"},
        {"VIRTUAL PARAM", "VIR P"}, {"EFFECT", "FX"}, {"ARPEGGIO", "ARP"}, {"VOCODER", "VOC"},
    };
    for (std::size_t g = 0; g < 28; ++g) {
        SCOPED_TRACE(g);
        EXPECT_EQ(vx.GrpName[g], rows[g].longName);
        EXPECT_EQ(vx.GrpNameS[g], rows[g].shortName);
    }
    EXPECT_EQ(vx.GrpNameS[9].size(), 6u);
    for (std::size_t g = 28; g <= 30; ++g) {
        EXPECT_EQ(vx.GrpName[g], "");
        EXPECT_EQ(vx.GrpNameS[g], "");
    }
}

TEST_F(ModelTest, ShortCaptionsAreFilledForEveryProgramParameter)
{
    for (int i = 0; i < vx::kProgramParamCount; ++i)
        EXPECT_EQ(vx.ParCaption[static_cast<std::size_t>(i)], vx::ParCaptionOf(i)) << i;
    EXPECT_EQ(vx.ParCaption[16], "VOICE ASSIGN ");
}

TEST_F(ModelTest, EveryVisibleControlLiesInsideItsGroupPanel)
{
    for (int i = 13; i < vx::kProgramParamCount; ++i) {
        const QvzVirCont& c = control(i);
        if (!c.Visible)
            continue;
        SCOPED_TRACE(i);
        const auto g = static_cast<std::size_t>(c.Group);
        EXPECT_GE(c.Left, 0);
        EXPECT_GE(c.Top, 0);
        EXPECT_LE(c.Left + c.Width, vx.Grp_W[g]);
        EXPECT_LE(c.Top + c.Height, vx.Grp_H[g]);
    }
    // The oscillator LEVEL knob ends exactly on its panel's right edge.
    EXPECT_EQ(control(43).Left + control(43).Width, vx.Grp_W[7]);
    // Of the hidden bands, the last of each row would reach past the vocoder panel.
    for (int i = 201; i <= 216; ++i) {
        const QvzVirCont& c = control(i);
        const bool outside = c.Left + c.Width > vx.Grp_W[27];
        EXPECT_EQ(outside, i == 208 || i == 216) << i;
    }
}

TEST_F(ModelTest, TimbreBTwinsMatchTheirTimbreAControls)
{
    // The few pixels by which a timbre B panel differs from timbre A.
    const std::map<int, std::string> moved = {
        {107, "Width"}, {135, "Left"}, {147, "Width"}, {154, "Left"},
        {169, "Top"},   {172, "Top"},  {175, "Top"},
    };
    for (int a = 16; a <= 95; ++a) {
        SCOPED_TRACE(a);
        const QvzVirCont& ca = control(a);
        const QvzVirCont& cb = control(a + 80);
        EXPECT_EQ(cb.CntType, ca.CntType);
        EXPECT_EQ(cb.Param, ca.Param);
        EXPECT_EQ(cb.NoCap, ca.NoCap);
        EXPECT_EQ(cb.CapTop, ca.CapTop);
        EXPECT_EQ(cb.Group, ca.Group + 12);
        const auto it = moved.find(a + 80);
        const std::string field = it == moved.end() ? "" : it->second;
        EXPECT_EQ(cb.Left == ca.Left, field != "Left");
        EXPECT_EQ(cb.Top == ca.Top, field != "Top");
        EXPECT_EQ(cb.Width == ca.Width, field != "Width");
        EXPECT_EQ(cb.Height, ca.Height);
    }
    EXPECT_EQ(control(107).Width, 65);
    EXPECT_EQ(control(135).Left, 75);
    EXPECT_EQ(control(147).Width, 65);
    EXPECT_EQ(control(74).Left, 137);
    EXPECT_EQ(control(154).Left, 138);
    EXPECT_EQ(control(169).Top, 176);
}

TEST_F(ModelTest, KindCountsCaptionPlacesAndOwnCaptions)
{
    std::map<std::int64_t, int> counts;
    for (int i = 13; i < vx::kProgramParamCount; ++i)
        ++counts[control(i).CntType];
    const std::map<std::int64_t, int> expected = {
        {0, 43}, {3, 143}, {34, 3}, {87, 4}, {88, 6}, {89, 6}, {101, 12}, {102, 3}, {202, 1},
    };
    EXPECT_EQ(counts, expected);

    const std::map<std::int64_t, std::int64_t> capTop = {
        {0, 30}, {3, 61}, {34, 61}, {87, 52}, {88, 0}, {89, 0}, {101, 28}, {102, 0}, {202, 0},
    };
    // Controls that draw their own caption: the oscillator panels, the filter
    // and LFO wave displays, the effect types and switches, the step grid.
    std::set<int> ownCaption;
    for (int base : {28, 108}) {
        for (int i = base; i <= base + 14; ++i)
            ownCaption.insert(i);
        for (int i = base + 15; i <= base + 18; ++i)
            ownCaption.insert(i);
    }
    for (int i : {68, 73, 148, 153, 176, 177, 179, 180, 183, 184, 232})
        ownCaption.insert(i);
    for (int i = 13; i < vx::kProgramParamCount; ++i) {
        SCOPED_TRACE(i);
        const QvzVirCont& c = control(i);
        EXPECT_EQ(c.CapTop, capTop.at(c.CntType));
        EXPECT_EQ(c.NoCap, ownCaption.count(i) == 0);
    }
    // The thirty oscillator knobs are tall enough to hold their own caption.
    for (int i : {29, 32, 43, 119, 125}) {
        EXPECT_EQ(control(i).Height, 65);
        EXPECT_FALSE(control(i).NoCap);
    }
}

TEST_F(ModelTest, PinnedRowsOfTheLayout)
{
    struct Row {
        int index;
        std::int64_t left, top, width, height, kind, param;
        bool noCap;
    };
    const Row rows[] = {
        {13, 10, 18, 80, 41, 87, 21, true},     {14, 310, 18, 40, 20, 0, 22, true},
        {28, 10, 20, 100, 65, 89, 60, false},   {46, 8, 22, 85, 51, 88, 29, false},
        {55, 74, 22, 65, 52, 3, 13, true},      {62, 570, 40, 70, 52, 3, 9, true},
        {176, 20, 80, 164, 116, 34, 30, false}, {177, 109, 46, 40, 22, 102, 31, false},
        {181, 207, 199, 65, 52, 3, 0, true},    {195, 128, 210, 65, 52, 3, 41, true},
        {221, 136, 70, 65, 52, 3, 6, true},     {225, 310, 32, 65, 20, 101, 50, true},
        {230, 46, 199, 46, 22, 0, 54, true},    {232, 105, 201, 320, 30, 202, 0, false},
        {233, 195, 18, 80, 20, 0, 23, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.index);
        const QvzVirCont& c = control(r.index);
        EXPECT_EQ(c.Left, r.left);
        EXPECT_EQ(c.Top, r.top);
        EXPECT_EQ(c.Width, r.width);
        EXPECT_EQ(c.Height, r.height);
        EXPECT_EQ(c.CntType, r.kind);
        EXPECT_EQ(c.Param, r.param);
        EXPECT_EQ(c.NoCap, r.noCap);
    }
    // Room for eight 40-pixel step columns, the largest LAST STEP.
    EXPECT_EQ(control(232).Width, 8 * QvzVirCont::kStepColumnWidth);
}

TEST_F(ModelTest, KnobsTakeTheirRangeAndStripOnce)
{
    for (int i = 13; i < vx::kProgramParamCount; ++i) {
        const QvzVirCont& c = control(i);
        SCOPED_TRACE(i);
        if (c.CntType == QvzVirCont::kSmallKnob) {
            EXPECT_EQ(c.KnobFilmImage, vx::KnobStrip::Small);
            EXPECT_EQ(c.Range, c.Max - c.Min);
        } else if (c.CntType == QvzVirCont::kEffectKnob) {
            EXPECT_EQ(c.KnobFilmImage, vx::KnobStrip::Effect);
            EXPECT_EQ(c.Range, c.Max - c.Min);
        } else {
            EXPECT_EQ(c.KnobFilmImage, vx::KnobStrip::None);
            EXPECT_EQ(c.Range, 0);
        }
    }
}

// The panel rectangles follow from seven columns of known widths, each one
// pixel right of the previous; computed here from those rules.
TEST_F(ModelTest, GroupRectanglesFollowTheColumnRules)
{
    struct Rect {
        std::int64_t l, t, w, h;
    };
    std::map<int, Rect> expected;
    const std::int64_t widths[7] = {480, 620, 670, 350, 560, 560, 600};
    std::int64_t lefts[7];
    lefts[0] = 311;
    for (int k = 1; k < 7; ++k)
        lefts[k] = lefts[k - 1] + widths[k - 1] + 1;

    const auto stack = [&](int column, std::int64_t height, std::initializer_list<int> groupsA,
                           std::initializer_list<int> groupsB) {
        std::int64_t top = 16;
        for (int g : groupsA) {
            expected[g] = {lefts[column], top, widths[column], height};
            top += height;
        }
        top += 16;
        for (int g : groupsB) {
            expected[g] = {lefts[column], top, widths[column], height};
            top += height;
        }
    };
    stack(0, 90, {7, 8, 9}, {19, 20, 21});
    stack(1, 90, {10, 4, 1}, {22, 16, 13});
    stack(2, 135, {2, 3}, {14, 15});
    stack(3, 135, {5, 6}, {17, 18});
    stack(4, 270, {12}, {24});
    // AMP and VOICE share the third row of the pitch column, halves computed
    // in floating point and truncated.
    const auto ampW = static_cast<std::int64_t>((620 - 1) / 2.0 - 20);
    const auto voiceW = static_cast<std::int64_t>((620 - 1) / 2.0 + 22);
    for (auto [amp, voice] : {std::pair{1, 11}, std::pair{13, 23}}) {
        expected[amp].w = ampW;
        expected[voice] = {lefts[1] + ampW, expected[amp].t, voiceW, 90};
    }
    expected[27] = {lefts[5], 0, 560, 572};
    expected[25] = {lefts[6], 0, 600, 285};
    expected[26] = {lefts[6], 286, 600, 286};
    expected[0] = {311 + 20, 0, 310 + 60, 84};
    ASSERT_EQ(expected.size(), 28u);

    for (const auto& [g, r] : expected) {
        SCOPED_TRACE(g);
        const auto i = static_cast<std::size_t>(g);
        EXPECT_EQ(vx.Grp_L[i], r.l);
        EXPECT_EQ(vx.Grp_T[i], r.t);
        EXPECT_EQ(vx.Grp_W[i], r.w);
        EXPECT_EQ(vx.Grp_H[i], r.h);
    }
    EXPECT_EQ(ampW, 289);
    EXPECT_EQ(voiceW, 331);
    EXPECT_EQ(vx.Grp_W[1] + vx.Grp_W[11], vx.Grp_W[10]);
    EXPECT_EQ(vx.Grp_W[13] + vx.Grp_W[23], vx.Grp_W[22]);
    EXPECT_EQ(vx.Grp_L[25] + vx.Grp_W[25], vx::kGroupStripWidth);
    // One free pixel row between EFFECT and ARPEGGIO.
    EXPECT_EQ(vx.Grp_T[26] - (vx.Grp_T[25] + vx.Grp_H[25]), 1);
    for (std::size_t g = 28; g <= 30; ++g) {
        EXPECT_EQ(vx.Grp_L[g], 0);
        EXPECT_EQ(vx.Grp_T[g], 0);
        EXPECT_EQ(vx.Grp_W[g], 0);
        EXPECT_EQ(vx.Grp_H[g], 0);
    }
}

TEST_F(ModelTest, TimbreBPanelsSitSixteenPixelsBelowTimbreA)
{
    for (int g = 1; g <= 12; ++g) {
        SCOPED_TRACE(g);
        const auto a = static_cast<std::size_t>(g);
        const auto b = static_cast<std::size_t>(g + 12);
        EXPECT_EQ(vx.Grp_L[b], vx.Grp_L[a]);
        EXPECT_EQ(vx.Grp_W[b], vx.Grp_W[a]);
        EXPECT_EQ(vx.Grp_H[b], vx.Grp_H[a]);
        EXPECT_EQ(vx.Grp_T[b], vx.Grp_T[a] + 286);
    }
}

TEST_F(ModelTest, BuildingAgainGivesTheSameModel)
{
    control(47).setValue(99, false);
    vx.Construct_Parameters();
    EXPECT_EQ(control(47).xValue, 0);
    EXPECT_EQ(control(47).xIndex, 47);
    EXPECT_FALSE(control(205).Visible);
    EXPECT_EQ(vx.Grp_W[26], 600);
}

TEST_F(ModelTest, ControlLookupRefusesIndexesOutsideTheProgramParameters)
{
    for (std::int64_t bad : {std::int64_t{-1}, std::int64_t{234}, std::int64_t{300}, std::int64_t{301},
                             std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max()}) {
        EXPECT_EQ(vx.control(bad), nullptr) << bad;
        EXPECT_EQ(std::as_const(vx).control(bad), nullptr) << bad;
    }
    EXPECT_EQ(vx.control(0), &vx.ParV[0]);
    EXPECT_EQ(vx.control(233), &vx.ParV[233]);
}

TEST_F(ModelTest, ModelSwitchChangesOnlyTheOscillatorTypeRange)
{
    const std::int64_t left = control(31).Left;
    vx::ModelSelect::Adjust_for_ARC(vx.ParV, true);
    for (int i : vx::kOscTypeParams)
        EXPECT_EQ(control(i).Max, 138) << i;
    EXPECT_EQ(control(31).Left, left);
    arc = true;
    EXPECT_EQ(vx.SndValDes(60, 138), "Mic In");
    arc = false;
    EXPECT_EQ(vx.SndValDes(60, 127), "Mic In");
    vx::ModelSelect::Adjust_for_ARC(vx.ParV, false);
    EXPECT_EQ(control(28).Max, 127);
}

TEST_F(ModelTest, AMovedModelKeepsItsControlsConnected)
{
    vx::VX_Module moved(std::move(vx));
    senders.applyTo = &moved;
    moved.ParV[47].setValue(12, true);
    ASSERT_EQ(senders.changes.size(), 1u);
    EXPECT_EQ(senders.changes[0], (vxtest::SentChange{1, 47, 12}));
}

TEST(AppStateModel, StartsWithSyncOffOnTheFirstPage)
{
    vx::AppState state;
    EXPECT_FALSE(state.editor.PAR_SYNC);
    EXPECT_EQ(state.editor.DispIndex, 0);
}

TEST(AppStateModel, ControlsFollowTheStatesModelAndPreferences)
{
    auto state = std::make_unique<vx::AppState>();
    state->VX.Construct_Parameters();
    vxtest::RecordingSenders senders;
    state->VX.setParamSink(&senders);

    vx::QvzVirCont& type = state->VX.ParV[28];
    vx::ModelSelect::Adjust_for_ARC(state->VX.ParV, true);
    state->synth.VX_ARC = true;
    type.setValue(130, false);
    EXPECT_EQ(type.xCaption, state->VX.SndValDes(60, 130));
    state->synth.VX_ARC = false;
    EXPECT_NE(state->VX.SndValDes(60, 130), type.xCaption);

    // Wheel step and drag mode are read at each event.
    vx::QvzVirCont& cutoff = state->VX.ParV[47];
    cutoff.setValue(10, false);
    state->prefs.Pref_Control[0] = -1;
    cutoff.MouseWheel(1);
    state->prefs.Pref_Control[0] = 1;
    cutoff.MouseWheel(1);
    state->prefs.Pref_Control[1] = 1;
    ASSERT_TRUE(cutoff.MouseDown(30, 30));
    cutoff.MouseDrag(30, 25);
    EXPECT_EQ(senders.changes, (std::vector<vxtest::SentChange>{{1, 47, 9}, {1, 47, 11}, {1, 47, 15}}));
}

} // namespace
