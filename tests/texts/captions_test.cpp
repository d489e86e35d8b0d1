#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "params/ParCaptions.h"
#include "params/ValueTexts.h"

namespace vx {
namespace {

std::array<std::string, kParCaptionSlots> filledCaptions()
{
    std::array<std::string, kParCaptionSlots> captions{};
    GetParameterCaptions(captions);
    return captions;
}

TEST(ParameterCaptions, CommonEffectVocoderAndArpeggiatorTexts)
{
    const std::vector<std::pair<int, const char*>> pinned = {
        {12, "CATEGORY"},        {13, "VOICE MODE"},     {14, "T-B CHANNEL"},   {15, "SPLIT KEY"},
        {233, "KEY RESPONSE"},   {176, "TYPE"},          {177, "SWITCH"},       {178, "DRIVE / FREQ"},
        {179, "TYPE"},           {180, "SWITCH"},        {181, "DEPTH"},        {182, "SPEED"},
        {183, "TYPE"},           {184, "SWITCH"},        {185, "DEPTH"},        {186, " TIME"},
        {187, "OFF/ON"},         {188, "TIMB A LEVEL"},  {189, "TIMB B LEVEL"}, {190, "AUDIO SOURCE"},
        {191, "GATE SENS"},      {192, "THRESHOLD"},     {193, "HPF LEVEL"},    {194, "HPF GATE"},
        {195, "FORMANTO SHIFT"}, {196, "FC OFFSET"},     {197, "RESONANCE"},    {198, "FC MOD SOURCE"},
        {199, "FC MOD INTENSITY"}, {200, "E.F.SENS"},    {217, "VOCODER LEVEL"}, {218, "DIRECT LEVEL"},
        {219, "WET SPREAD"},     {220, "WET LEVEL"},     {221, "TEMPO"},        {222, "ARP OFF/ON"},
        {223, "LATCH"},          {224, "KEY SYNC"},      {225, "TIMBRE ASSIGN"}, {226, "TYPE"},
        {227, "RESOLUTION"},     {228, "GATE TIME"},     {229, "SWING"},        {230, "LAST STEP"},
        {231, "OCTAVE RANGE"},   {232, "STEPS"},
    };
    const auto captions = filledCaptions();
    for (const auto& [i, text] : pinned)
        EXPECT_EQ(captions[static_cast<std::size_t>(i)], text) << i;
    for (int i = 0; i <= 11; ++i)
        EXPECT_EQ(captions[static_cast<std::size_t>(i)], "NAME") << i;
    for (int n = 1; n <= 16; ++n)
        EXPECT_EQ(captions[static_cast<std::size_t>(200 + n)], "BAND " + std::to_string(n) + " PAR");
}

TEST(ParameterCaptions, TimbreATexts)
{
    const std::vector<std::pair<int, const char*>> pinned = {
        {16, "VOICE ASSIGN "}, {17, "SWITCH"},      {18, "DETUNE"},       {19, "SPREAD"},
        {20, "TRANSPOSE"},     {21, "DETUNE"},      {22, "LFO2 MOD INT"}, {23, "LFO2 & JS+Y"},
        {24, "BEND RANGE"},    {25, "SWITCH"},      {26, "TIME"},         {27, "ANALOG TUNING"},
        {46, "TYPE"},          {47, "CUTOFF"},      {48, "RESONANCE"},    {49, "EG1 INTENS."},
        {50, "LFO1 MOD INT"},  {51, "LFO1 & JS-Y"}, {52, "KEYB TRACK"},   {53, "VEL. SENS"},
        {54, "LEVEL"},         {55, "PANPOT"},      {56, "PUNCH LEVEL"},  {57, "KEY TRACK"},
    };
    const auto captions = filledCaptions();
    for (const auto& [i, text] : pinned)
        EXPECT_EQ(captions[static_cast<std::size_t>(i)], text) << i;
    for (int o : {28, 33, 38}) {
        EXPECT_EQ(captions[static_cast<std::size_t>(o)], "OSC TYPE");
        EXPECT_EQ(captions[static_cast<std::size_t>(o + 1)], "SEMITONE ");
        EXPECT_EQ(captions[static_cast<std::size_t>(o + 2)], "TUNE");
        EXPECT_EQ(captions[static_cast<std::size_t>(o + 3)], "CTRL 1");
        EXPECT_EQ(captions[static_cast<std::size_t>(o + 4)], "CTRL 2");
    }
    for (int l : {43, 44, 45})
        EXPECT_EQ(captions[static_cast<std::size_t>(l)], "LEVEL");
    const std::array<const char*, 5> eg{"ATTACK", "DECAY", "SUSTAIN", "RELEASE", "LEVEL VELO INT."};
    const std::array<const char*, 5> lfo{"WAVE", "FREQUENCY", "KEY SYNC", "TEMPO SYNC", "SYNC NOTE"};
    for (int j = 0; j < 5; ++j) {
        EXPECT_EQ(captions[static_cast<std::size_t>(58 + j)], eg[static_cast<std::size_t>(j)]);
        EXPECT_EQ(captions[static_cast<std::size_t>(63 + j)], eg[static_cast<std::size_t>(j)]);
        EXPECT_EQ(captions[static_cast<std::size_t>(68 + j)], lfo[static_cast<std::size_t>(j)]);
        EXPECT_EQ(captions[static_cast<std::size_t>(73 + j)], lfo[static_cast<std::size_t>(j)]);
    }
    for (int p = 78; p <= 93; p += 3) {
        EXPECT_EQ(captions[static_cast<std::size_t>(p)], "SOURCE");
        EXPECT_EQ(captions[static_cast<std::size_t>(p + 1)], "DESTINATION");
        EXPECT_EQ(captions[static_cast<std::size_t>(p + 2)], "INTENSITY");
    }
}

TEST(ParameterCaptions, TimbreBRepeatsTimbreAExceptKeyboardTrack)
{
    const auto captions = filledCaptions();
    EXPECT_EQ(captions[52], "KEYB TRACK");
    EXPECT_EQ(captions[132], "KEYBD TRACK");
    for (int i = 96; i <= 175; ++i) {
        if (i != 132) {
            EXPECT_EQ(captions[static_cast<std::size_t>(i)], captions[static_cast<std::size_t>(i - 80)]) << i;
        }
    }
}

TEST(ParameterCaptions, EdgeBlanksAndLengths)
{
    const auto captions = filledCaptions();
    EXPECT_EQ(captions[186].size(), 5u);
    EXPECT_EQ(captions[26], "TIME");
    EXPECT_EQ(captions[106], "TIME");
    EXPECT_EQ(captions[16].size(), 13u);
    EXPECT_EQ(captions[96], "VOICE ASSIGN ");
    EXPECT_EQ(captions[205], "BAND 5 PAR");
    for (int i = 0; i < 234; ++i) {
        const std::string& c = captions[static_cast<std::size_t>(i)];
        EXPECT_FALSE(c.empty()) << i;
        EXPECT_LE(c.size(), 16u) << i;
        for (char ch : c)
            EXPECT_FALSE(ch >= 'a' && ch <= 'z') << i;
    }
}

TEST(ParameterCaptions, FillsOnlyTheProgramParameters)
{
    std::array<std::string, kParCaptionSlots> captions{};
    captions[5] = "stale";
    GetParameterCaptions(captions);
    EXPECT_EQ(captions[5], "NAME");
    EXPECT_EQ(captions[233], "KEY RESPONSE");
    for (int i = 234; i <= 300; ++i)
        EXPECT_EQ(captions[static_cast<std::size_t>(i)], "") << i;
    EXPECT_EQ(ParCaptionOf(-1), "");
    EXPECT_EQ(ParCaptionOf(234), "");
    EXPECT_EQ(ParCaptionOf(132), "KEYBD TRACK");
}

TEST(NoteNames, KeyListCol)
{
    const std::vector<std::pair<std::int64_t, const char*>> cases = {
        {0, "C0"}, {1, "C#0"}, {11, "B0"}, {12, "C1"}, {13, "C#1"}, {60, "C5"}, {127, "G10"},
        {-12, "C-1"}, {-1, ""}, {-13, ""}, {-24, "C-2"},
    };
    for (const auto& [key, text] : cases)
        EXPECT_EQ(CaptionModule::KeyListCol(key), text) << key;
    EXPECT_EQ(CaptionModule::KeyListCol(std::numeric_limits<std::int64_t>::max()), "G768614336404564650");
    EXPECT_EQ(CaptionModule::KeyListCol(std::numeric_limits<std::int64_t>::min()), "");
}

} // namespace
} // namespace vx
