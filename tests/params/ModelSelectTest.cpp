// Model selection: colours, oscillator-type range, background tiling and the
// order of the steps of a model switch.

#include "params/ModelSelect.h"

#include "state/AppState.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace vx {
namespace {

TEST(ModelSelect, ColoursAndPicture)
{
    EXPECT_EQ(ModelSelect::VX_color(true), 0xB4ACA4u);
    EXPECT_EQ(ModelSelect::VX_color(false), 0xEAEBE5u);
    EXPECT_EQ(ModelSelect::VX_color_alt(true), 0xAAAAAAu);
    EXPECT_EQ(ModelSelect::VX_color_alt(false), 0xEAEAEAu);
    EXPECT_EQ(ModelSelect::backgroundPictureName(true), "vxBack");
    EXPECT_EQ(ModelSelect::backgroundPictureName(false), "arcBack");
}

struct FakeControl {
    std::int64_t Max = 127;
    std::int64_t xValue = 0;
};

TEST(ModelSelect, AdjustForArcSetsOnlyTheOscillatorTypeMaxima)
{
    std::vector<FakeControl> parV(301);
    parV[28].xValue = 135;
    ModelSelect::Adjust_for_ARC(parV, true);
    for (std::size_t i = 0; i < parV.size(); ++i) {
        const bool oscType = i == 28 || i == 33 || i == 38 || i == 108 || i == 113 || i == 118;
        EXPECT_EQ(parV[i].Max, oscType ? 138 : 127) << i;
    }
    ModelSelect::Adjust_for_ARC(parV, false);
    for (const auto& c : parV)
        EXPECT_EQ(c.Max, 127);
    // A value above the new maximum is kept, not clamped.
    EXPECT_EQ(parV[28].xValue, 135);
}

TEST(ModelSelect, AdjustForArcOverPointersAndShortArrays)
{
    std::vector<std::unique_ptr<FakeControl>> parV(120);
    for (auto& p : parV)
        p = std::make_unique<FakeControl>();
    parV[113].reset(); // an entry not created yet is skipped
    ModelSelect::Adjust_for_ARC(parV, true);
    EXPECT_EQ(parV[28]->Max, 138);
    EXPECT_EQ(parV[108]->Max, 138);
    EXPECT_EQ(parV[118]->Max, 138);
    EXPECT_EQ(parV[29]->Max, 127);

    std::vector<FakeControl> shortV(40); // 108-118 lie past its end
    ModelSelect::Adjust_for_ARC(shortV, true);
    EXPECT_EQ(shortV[38].Max, 138);

    FakeControl plain[30];
    ModelSelect::Adjust_for_ARC(plain, true);
    EXPECT_EQ(plain[28].Max, 138);
}

using Tile = ModelSelect::BackgroundTile;

TEST(ModelSelect, TilingBelowThePictureHeightDrawsOneRow)
{
    const auto tiles = ModelSelect::backgroundTiles(500, 900, 120, 1000, 120);
    const std::vector<Tile> expected{
        {0, 120, 500, 120, 0, 0}, {0, 120, 500, 120, 500, 0}, {0, 120, 500, 120, 1000, 0}};
    EXPECT_EQ(tiles, expected); // x = 1000 equals the width and is still drawn
}

TEST(ModelSelect, TilingAtThePictureHeightAddsSquares)
{
    const auto tiles = ModelSelect::backgroundTiles(500, 900, 0, 650, 900);
    const std::vector<Tile> expected{
        {0, 0, 500, 900, 0, 0},       {0, 0, 500, 900, 500, 0},
        {0, 700, 300, 300, 0, 900},   {0, 700, 300, 300, 300, 900},
        {0, 700, 300, 300, 600, 900},
    };
    EXPECT_EQ(tiles, expected);
}

TEST(ModelSelect, TilingRowsOfSquares)
{
    const auto tiles = ModelSelect::backgroundTiles(1300, 900, 0, 100, 1499);
    // one strip, then squares at y = 900 and 1200, x = 0 only
    ASSERT_EQ(tiles.size(), 3u);
    EXPECT_EQ(tiles[1], (Tile{0, 700, 300, 300, 0, 900}));
    EXPECT_EQ(tiles[2], (Tile{0, 700, 300, 300, 0, 1200}));
    // a row starting exactly at the height is still drawn
    const auto taller = ModelSelect::backgroundTiles(1300, 900, 0, 100, 1500);
    ASSERT_EQ(taller.size(), 4u);
    EXPECT_EQ(taller[3], (Tile{0, 700, 300, 300, 0, 1500}));
}

TEST(ModelSelect, TilingAnEmptyPictureDrawsNothing)
{
    EXPECT_TRUE(ModelSelect::backgroundTiles(0, 900, 0, 800, 600).empty());
    EXPECT_TRUE(ModelSelect::backgroundTiles(1300, 0, 0, 800, 600).empty());
    EXPECT_TRUE(ModelSelect::backgroundTiles(-5, -5, 0, 800, 600).empty());
    EXPECT_TRUE(ModelSelect::backgroundTiles(1300, 900, 0, -1, 600).empty());
    EXPECT_TRUE(ModelSelect::backgroundTiles(1300, 900, 0, 800, -1).empty());
}

// Records every call with the flags as they stood at the call.
class RecordingHost : public ModelSelect::ModelSwitchHost {
public:
    explicit RecordingHost(const AppState& state) : m_state(state) {}

    bool saveBankMirror() override
    {
        log("save", m_state.synth.VX_ARC);
        return m_saveSucceeds;
    }
    void loadBankMirror() override { log("load", m_state.synth.VX_ARC); }
    void setModelTicks(bool vortalux, bool arc) override
    {
        calls.push_back(std::string("ticks ") + (vortalux ? "1" : "0") + (arc ? "1" : "0"));
    }
    void adjustForArc(bool arc) override { log("adjust", arc); }
    void makeBackground(bool org) override
    {
        calls.push_back(std::string("background ") + std::string(ModelSelect::backgroundPictureName(org)));
    }
    void followModel() override { log("follow", m_state.synth.VX_ARC); }

    std::vector<std::string> calls;
    bool m_saveSucceeds = true;

private:
    void log(const char* what, bool arc) { calls.push_back(std::string(what) + (arc ? " arc" : " org")); }
    const AppState& m_state;
};

TEST(ModelSelect, WindowOpeningLoadsTheSelectedModelWithoutSaving)
{
    AppState state;
    state.synth.VX_ORG = false;
    state.synth.VX_ARC = true;
    RecordingHost host(state);
    EXPECT_EQ(ModelSelect::SetModel(state.synth, true, ModelSelect::ModelChoice::WindowOpened, host),
              ModelSelect::ModelSwitchResult::Loaded);
    EXPECT_EQ(host.calls,
              (std::vector<std::string>{"load arc", "ticks 01", "adjust arc", "background arcBack", "follow arc"}));
}

TEST(ModelSelect, WindowOpeningSetsFlagsThatWereBothOff)
{
    AppState state;
    state.synth.VX_ORG = false;
    state.synth.VX_ARC = false;
    RecordingHost host(state);
    ModelSelect::SetModel(state.synth, false, ModelSelect::ModelChoice::WindowOpened, host);
    EXPECT_TRUE(state.synth.VX_ORG);
    EXPECT_FALSE(state.synth.VX_ARC);
    EXPECT_EQ(host.calls.front(), "load org");
}

TEST(ModelSelect, ChoosingTheSelectedModelReloadsNothing)
{
    AppState state; // the first model
    RecordingHost host(state);
    EXPECT_EQ(ModelSelect::SetModel(state.synth, false, ModelSelect::ModelChoice::MenuChoice, host),
              ModelSelect::ModelSwitchResult::Unchanged);
    EXPECT_EQ(host.calls, (std::vector<std::string>{"ticks 10", "adjust org", "background vxBack"}));
    EXPECT_TRUE(state.synth.VX_ORG);
    EXPECT_FALSE(state.synth.VX_ARC);
}

TEST(ModelSelect, SwitchingSavesTheModelLeftThenLoadsTheOther)
{
    AppState state; // the first model
    RecordingHost host(state);
    EXPECT_EQ(ModelSelect::SetModel(state.synth, true, ModelSelect::ModelChoice::MenuChoice, host),
              ModelSelect::ModelSwitchResult::Switched);
    EXPECT_EQ(host.calls, (std::vector<std::string>{"save org", "load arc", "ticks 01", "adjust arc",
                                                    "background arcBack", "follow arc"}));
    EXPECT_TRUE(state.synth.VX_ARC);
    EXPECT_FALSE(state.synth.VX_ORG);

    host.calls.clear();
    EXPECT_EQ(ModelSelect::SetModel(state.synth, false, ModelSelect::ModelChoice::MenuChoice, host),
              ModelSelect::ModelSwitchResult::Switched);
    EXPECT_EQ(host.calls.front(), "save arc");
    EXPECT_EQ(host.calls[1], "load org");
}

TEST(ModelSelect, AFailedSaveKeepsTheModelAndItsBank)
{
    AppState state; // the first model
    RecordingHost host(state);
    host.m_saveSucceeds = false;
    EXPECT_EQ(ModelSelect::SetModel(state.synth, true, ModelSelect::ModelChoice::MenuChoice, host),
              ModelSelect::ModelSwitchResult::SaveFailed);
    EXPECT_EQ(host.calls, (std::vector<std::string>{"save org"}));
    EXPECT_TRUE(state.synth.VX_ORG);
    EXPECT_FALSE(state.synth.VX_ARC);
}

} // namespace
} // namespace vx
