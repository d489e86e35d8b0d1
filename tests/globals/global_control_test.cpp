#include <gtest/gtest.h>

#include <clocale>
#include <limits>
#include <string>
#include <vector>

#include "globals/GlbValueTexts.h"
#include "globals/QvzGlbCont.h"
#include "params/ControlServices.h"

namespace vx {
namespace {

QvzGlbCont knob(std::int64_t min, std::int64_t max, std::int64_t param = 0)
{
    QvzGlbCont c;
    c.Set_Parameters(0, "Knob", min, max, 0, 0, 0);
    c.Set_Controls(0, 0, 65, 65, QvzGlbCont::kSmallKnob, param, false);
    return c;
}

TEST(GlobalControl, NewControlIsBlank)
{
    QvzGlbCont c;
    EXPECT_EQ(c.Group, 0);
    EXPECT_EQ(c.Caption, "");
    EXPECT_EQ(c.Min, 0);
    EXPECT_EQ(c.Max, 0);
    EXPECT_FALSE(c.Visible);
    EXPECT_FALSE(c.NoCap);
    EXPECT_EQ(c.LayoutGeneration, 0u);
}

TEST(GlobalControl, SetParametersKeepsOffsetAndIdsAsGiven)
{
    QvzGlbCont c;
    c.Set_Parameters(3, "Assig. SW Mode", 0, 1, 7, 8, 9);
    EXPECT_EQ(c.Caption, "ASSIG. SW MODE");
    EXPECT_EQ(c.Offset, 7);
    EXPECT_EQ(c.mID, 8);
    EXPECT_EQ(c.sID, 9);
}

TEST(GlobalControl, CaptionsAreUpperCasedInAsciiWhateverTheLocale)
{
    // Under a single-byte locale the C library's toupper also changes bytes
    // above 0x7F (and a Turkish one maps "i" elsewhere); captions must not.
    const std::string saved = std::setlocale(LC_CTYPE, nullptr);
    for (const char* locale : {"C", "C.UTF-8", "de_DE.ISO-8859-1", "tr_TR.ISO-8859-9"}) {
        if (!std::setlocale(LC_CTYPE, locale))
            continue;
        QvzGlbCont c;
        c.Set_Parameters(0, "midi in \xE9\xFF{z}", 0, 1, 0, 0, 0);
        EXPECT_EQ(c.Caption, "MIDI IN \xE9\xFF{Z}") << locale;
    }
    std::setlocale(LC_CTYPE, saved.c_str());
}

TEST(GlobalControl, ClampsLargeBytes)
{
    QvzGlbCont tune = knob(-100, 100, -17);
    tune.setValue(255, false);
    EXPECT_EQ(tune.xValue, 100);
    EXPECT_EQ(tune.KnobIndex, 54);
    EXPECT_EQ(tune.xCaption, "450 Hz");

    QvzGlbCont key;
    key.Set_Parameters(0, "Scale Key", 0, 11, 0, 0, 0);
    key.Set_Controls(150, 100, 100, 22, QvzGlbCont::kValueBox, -26, true);
    key.setValue(255, true);
    EXPECT_EQ(key.xValue, 11);
    EXPECT_EQ(key.xCaption, "B");
    EXPECT_EQ(key.KnobIndex, 0);
}

TEST(GlobalControl, KnobFramesOfTranspose)
{
    const std::vector<std::int64_t> frames = {0,  2,  4,  6,  9,  11, 13, 15, 18, 20, 22, 25, 27,
                                              29, 31, 34, 36, 38, 41, 43, 45, 47, 50, 52, 54};
    QvzGlbCont c = knob(-12, 12);
    for (std::int64_t v = -12; v <= 12; ++v) {
        c.setValue(v, false);
        EXPECT_EQ(c.KnobIndex, frames[static_cast<std::size_t>(v + 12)]) << v;
        EXPECT_EQ(c.GetValueK_sm(v), frames[static_cast<std::size_t>(v + 12)]) << v;
    }
}

TEST(GlobalControl, KnobFramesOfOtherRanges)
{
    const QvzGlbCont tune = knob(-100, 100);
    EXPECT_EQ(tune.GetValueK_sm(-100), 0);
    EXPECT_EQ(tune.GetValueK_sm(-99), 0);
    EXPECT_EQ(tune.GetValueK_sm(0), 27);
    EXPECT_EQ(tune.GetValueK_sm(99), 54);
    EXPECT_EQ(tune.GetValueK_sm(100), 54);
    const QvzGlbCont hi = knob(0, 25);
    EXPECT_EQ(hi.GetValueK_sm(1), 2);
    EXPECT_EQ(hi.GetValueK_sm(24), 52);
    // Out-of-range values stay on the strip.
    EXPECT_EQ(hi.GetValueK_sm(std::numeric_limits<std::int64_t>::max()), 54);
    EXPECT_EQ(hi.GetValueK_sm(std::numeric_limits<std::int64_t>::min()), 0);
}

TEST(GlobalControl, KnobWithoutRangeStaysAtFrameZero)
{
    QvzGlbCont flat = knob(5, 5);
    EXPECT_EQ(flat.Range, 0);
    flat.setValue(9, false);
    EXPECT_EQ(flat.KnobIndex, 0);
    EXPECT_EQ(flat.xValue, 5);

    QvzGlbCont wide = knob(std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(wide.Range, 0); // does not fit: no division, frame 0
    wide.setValue(0, false);
    EXPECT_EQ(wide.KnobIndex, 0);

    QvzGlbCont inverted = knob(10, 0);
    inverted.setValue(5, false);
    EXPECT_EQ(inverted.xValue, 10); // lowered to Max, then raised to Min
    EXPECT_EQ(inverted.KnobIndex, 0);
}

TEST(GlobalControl, LayingOutAgainResetsValueAndKnob)
{
    QvzGlbCont c = knob(-12, 12);
    c.setValue(12, false);
    ASSERT_EQ(c.KnobIndex, 54);
    c.Set_Controls(1, 2, 90, 65, QvzGlbCont::kSmallKnob, 0, false);
    EXPECT_EQ(c.xValue, 0);
    EXPECT_EQ(c.KnobIndex, 0);
    EXPECT_EQ(c.LayoutGeneration, 2u);
    EXPECT_EQ(c.xCaption, "12"); // laying out builds no text
}

TEST(GlobalControl, LaidOutButNeverValued)
{
    const QvzGlbCont c = knob(-12, 12);
    EXPECT_EQ(c.xValue, 0);
    EXPECT_EQ(c.KnobIndex, 0);
    EXPECT_EQ(c.xCaption, "");
    EXPECT_TRUE(c.Visible);
}

TEST(GlobalControl, ApplyValueReappliesAReceivedByte)
{
    QvzGlbCont c;
    c.Set_Parameters(1, "Clock", 0, 3, 0, 0, 0);
    c.Set_Controls(20, 99, 100, 22, QvzGlbCont::kValueBox, -3, true);
    c.xValue = 200;
    c.ApplyValue();
    EXPECT_EQ(c.xValue, 3);
    EXPECT_EQ(c.xCaption, "Ext MIDI");
}

TEST(GlobalControl, NeverLaidOutStillStoresValueAndText)
{
    QvzGlbCont c;
    c.Set_Parameters(-1, "D", 0, 100, 0, 0, 0);
    c.setValue(150, false);
    EXPECT_EQ(c.xValue, 100);
    EXPECT_EQ(c.xCaption, "100"); // kind 0 by default
    EXPECT_FALSE(c.Visible);
}

class SlotNames : public ProgramNameSource {
public:
    std::string programName(std::int64_t slot) const override { return "Slot" + std::to_string(slot); }
};

TEST(GlobalControl, FavouriteShowsTheProgramName)
{
    SlotNames names;
    ControlServices services;
    services.programNames = &names;
    QvzGlbCont c;
    c.Services = &services;
    c.Set_Parameters(8, "A", 0, 99, 0, 0, 0);
    c.Set_Controls(10, 80, 96, 52, QvzGlbCont::kFavouriteLabel, -24, true);
    c.setValue(255, false);
    EXPECT_EQ(c.xValue, 99);
    EXPECT_EQ(c.xCaption, "099 Slot99");
}

} // namespace
} // namespace vx
