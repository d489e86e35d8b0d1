// Oscillator type names of both models.

#include "params/OscTypes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>

namespace vx {
namespace {

struct NameCase {
    std::int64_t type;
    std::string_view org; // first model
    std::string_view arc; // Vortalux ARC
};

const NameCase kNames[] = {
    {0, "OFF", "OFF"},
    {1, "Saw", "Saw"},
    {2, "Pulse", "Pulse"},
    {8, "Res. Noise", "Res. Noise"},
    {11, "Dual Triangle", "Dual Triangle"},
    {14, "Unison Squ.", "Unison Squ."},
    {32, "XRS Sine", "XRS Sine"},
    {39, "Syn Sine 7", "Syn Sine 7"},
    {40, "Syn Sine 8", "Syn Wave 1"},
    {44, "Syn Wave 3", "Syn Wave 5"},
    {49, "Syn Wire 1", "5th Saw "},
    {50, "Syn Wire 2", "5th Square"},
    {53, "5th Saw ", "DigiWave 2"},
    {54, "5th Square", "DigiWave 3"},
    {60, "Inharm 6", "TZ. Piano"},
    {61, "Inharm 7", "TZ E.P.1"},
    {72, "Digital 9", "SynVox lh"},
    {73, "E.Piano 1", "R7 Piano"},
    {75, "E.Piano 3", "Wrltz E.P."},
    {84, "Clav 1", "Slit drum"},
    {93, "Bell 3", "Digi Bell 1"},
    {101, "Wurly EP", "Epic  Choir"},
    {102, "Clav 1", "Vapour Vox"},
    {110, "Bell 1", "Atmos Pad"},
    {112, "Tape Flute", "Ouiver Pad"},
    {121, "A. Guitar", "SynStr.1"},
    {126, "E. Bass 3", "Lofi Puls1"},
    {127, "Mic In", "Lofi Puls2"},
    {128, "", "Lofi Squ"},
    {137, "", "SynRaveHit"},
    {138, "", "Mic In"},
    {139, "", ""},
    {255, "", ""},
    {-1, "", ""},
    {-128, "", ""},
    {INT64_MIN, "", ""},
    {INT64_MAX, "", ""},
};

TEST(OscTypes, NamesOfBothModels)
{
    for (const auto& c : kNames) {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(Desc_OSCType_ORG(c.type), c.org);
        EXPECT_EQ(Desc_OSCType_ARC(c.type), c.arc);
        EXPECT_EQ(Desc_OSCType(c.type, false), c.org);
        EXPECT_EQ(Desc_OSCType(c.type, true), c.arc);
    }
}

TEST(OscTypes, EveryTypeOfAModelHasANameAndNoOtherDoes)
{
    for (const bool arc : {false, true}) {
        for (std::int64_t t = -5; t <= 200; ++t) {
            const bool inRange = t >= 0 && t <= oscTypeMax(arc);
            EXPECT_EQ(!Desc_OSCType(t, arc).empty(), inRange) << arc << " " << t;
        }
        EXPECT_EQ(Desc_OSCType(oscTypeMax(arc), arc), "Mic In");
    }
    EXPECT_EQ(oscTypeMax(false), 127);
    EXPECT_EQ(oscTypeMax(true), 138);
}

TEST(OscTypes, ModelsShareTheFirstFortyNames)
{
    for (std::int64_t t = 0; t < 40; ++t)
        EXPECT_EQ(Desc_OSCType_ORG(t), Desc_OSCType_ARC(t)) << t;
    for (std::int64_t t = 40; t < 127; ++t)
        EXPECT_NE(Desc_OSCType_ORG(t), Desc_OSCType_ARC(t)) << t;
}

// Plain ASCII of 3 to 13 characters; only the first model repeats names,
// at exactly the listed places.
TEST(OscTypes, NameShapeAndRepeats)
{
    for (const bool arc : {false, true}) {
        std::set<std::string_view> seen;
        std::set<std::int64_t> repeated;
        for (std::int64_t t = 0; t <= oscTypeMax(arc); ++t) {
            const auto name = Desc_OSCType(t, arc);
            EXPECT_GE(name.size(), 3u) << t;
            EXPECT_LE(name.size(), 13u) << t;
            for (const char ch : name)
                EXPECT_TRUE(ch >= 0x20 && ch <= 0x7E) << t;
            if (!seen.insert(name).second)
                repeated.insert(t);
        }
        if (arc)
            EXPECT_TRUE(repeated.empty());
        else
            EXPECT_EQ(repeated, (std::set<std::int64_t>{102, 103, 104, 105, 106, 110, 111}));
    }
    EXPECT_EQ(Desc_OSCType_ORG(103), Desc_OSCType_ORG(85));
    EXPECT_EQ(Desc_OSCType_ORG(104), Desc_OSCType_ORG(77));
    EXPECT_EQ(Desc_OSCType_ORG(106), Desc_OSCType_ORG(79));
    EXPECT_EQ(Desc_OSCType_ORG(111), Desc_OSCType_ORG(92));
}

TEST(OscTypes, LongestNames)
{
    std::set<std::string_view> longest;
    for (const bool arc : {false, true}) {
        for (std::int64_t t = 0; t <= oscTypeMax(arc); ++t) {
            if (Desc_OSCType(t, arc).size() == 13)
                longest.insert(Desc_OSCType(t, arc));
        }
    }
    EXPECT_EQ(longest, (std::set<std::string_view>{"Dual Triangle", "Sync Triangle", "Ring Triangle",
                                                   "XMod Triangle"}));
}

} // namespace
} // namespace vx
