#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "globals/GlbValueTexts.h"

namespace vx {
namespace {

using GlobalTexts::GlbValDes;

struct Case {
    std::int64_t kind;
    std::int64_t value;
    const char* text;
};

TEST(GlobalTexts, EveryKind)
{
    const std::vector<Case> cases = {
        {0, -12, "-12"}, {0, 12, "12"}, {-10, 7, "7"}, {-16, 10, "10"}, {-20, 0, "0"},
        {1, 0, "OFF"}, {1, 1, "ON"}, {1, 2, ""}, {1, -1, ""},
        {-2, 0, "Disable"}, {-2, 1, "4 hours"}, {-2, 2, ""},
        {-3, 0, "Auto"}, {-3, 1, "Int"}, {-3, 2, "Ext USB"}, {-3, 3, "Ext MIDI"}, {-3, 4, ""},
        {-4, -1, "Off"}, {-4, 0, "CC# 0"}, {-4, 119, "CC# 119"}, {-4, 255, "CC# 255"}, {-4, -2, "CC# -2"},
        {-5, 0, "Solotrend"}, {-5, 1, "QT-40"}, {-5, 2, "Custom"}, {-5, 99, "Custom"}, {-5, -1, "Custom"},
        {-6, 0, "-"}, {-6, 1, "+"}, {-6, 99, "+"},
        {-7, 0, "Full"}, {-7, 1, "Limit 8V"}, {-7, 2, "Limit 5V"}, {-7, 99, "Limit 5V"},
        {-8, 0, "Octave / V"}, {-8, 1, "Hz / V"}, {-8, 2, " 2 Octaves / V"}, {-8, 99, " 2 Octaves / V"},
        {-11, 0, "1"}, {-11, 15, "16"},
        {-12, 9, " 56"}, {-12, 27, " 500"}, {-12, 33, "1000"}, {-12, 34, ""},
        {-13, 0, "Off"}, {-13, 1, " White"}, {-13, 4, " Blue"}, {-13, 7, "Gold"}, {-13, 8, " Fickle"},
        {-13, 200, " Fickle"},
        {-14, 0, "Jump"}, {-14, 1, "Catch"}, {-14, 2, "ValueScale"}, {-14, 3, ""},
        {-15, 9, "56"}, {-15, 27, "500"}, {-15, 14, "10"}, {-15, 19, "18"}, {-15, 34, ""}, {-15, -1, ""},
        {-17, 0, "440.0 Hz"}, {-17, 1, "440.1 Hz"}, {-17, 10, "441 Hz"}, {-17, 100, "450 Hz"},
        {-17, -5, "439.5 Hz"}, {-17, 255, "465.5 Hz"}, {-17, -100, "430 Hz"}, {-17, -4400, "0 Hz"},
        {-17, -4405, "-0.5 Hz"},
        {-18, 0, "P.Bend"}, {-18, 1, "A.Touch"}, {-18, 2, "CC#0"}, {-18, 97, "CC#95"}, {-18, 98, "CC#103"},
        {-18, 115, "CC#120"}, {-18, 116, " #CC16+/-"}, {-18, 117, "  #CC17+/-"}, {-18, 118, "  #CC19+/-"},
        {-18, 119, " #CC20+/-"}, {-18, 120, " #CC21+/-"}, {-18, 121, ""}, {-18, -1, ""},
        {-19, 0, "MIDI+USB"}, {-19, 1, "USB"}, {-19, 2, "MIDI"}, {-19, 3, ""},
        {-21, 0, "PostKBD"}, {-21, 1, "PreTG"}, {-21, 2, ""},
        {-22, 0, "DisLow"}, {-22, 1, "DispOff"}, {-22, 2, "Disp&LEDOff"}, {-22, 3, ""},
        {-23, 0, "30 sec"}, {-23, 1, "1 min"}, {-23, 2, "5 min"}, {-23, 3, "15 min "}, {-23, 200, "15 min "},
        {-25, 0, "Equal Temp"}, {-25, 4, "Pythagorea"}, {-25, 5, "Werckmeist"}, {-25, 9, " UserKeyTune"},
        {-25, 10, ""},
        {-26, 0, "C"}, {-26, 1, "C#"}, {-26, 11, "B"}, {-26, 12, ""},
        {-27, 0, "Momentary"}, {-27, 1, "Latch"}, {-27, 5, "Latch"},
        {-28, 0, "Volume"}, {-28, 4, "JS +Y"}, {-28, 5, " JS -Y"}, {-28, 6, "Foot Pedal "}, {-28, 7, ""},
        {-29, 0, "+"}, {-29, 1, "- / Varn"}, {-29, 9, "- / Varn"},
        {-30, 0, "Program Up"}, {-30, 5, " Arp SW"}, {-30, 6, "Arp Stop "}, {-30, 8, " JS Lock X"},
        {-30, 10, " JS Lock XY"}, {-30, 11, ""},
        {-31, 0, "Pedal"}, {-31, 1, "Switch"}, {-31, 2, "Switch"},
        {-33, 5, "5 c"}, {-33, 250, "250 c"}, {-33, -99, "-99 c"},
        {-34, 0, "1"}, {-34, 7, "8"}, {-34, 8, "const64"}, {-34, 255, "const64"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GlbValDes(c.kind, c.value), c.text) << "kind " << c.kind << " value " << c.value;
}

TEST(GlobalTexts, UnknownKindsAreEmpty)
{
    for (std::int64_t kind : {2, 3, -1, -9, -32, -35, 91, 100})
        for (std::int64_t v = -2; v <= 260; ++v)
            EXPECT_EQ(GlbValDes(kind, v), "") << kind << " " << v;
}

TEST(GlobalTexts, EqFrequencyTablesDifferOnlyAtNineAndTwentySeven)
{
    for (std::int64_t v = 0; v <= 33; ++v) {
        if (v == 9 || v == 27) {
            EXPECT_EQ(GlobalTexts::Desc_HiFreq(v), std::string(" ").append(GlobalTexts::Desc_LowFreq(v)));
        } else {
            EXPECT_EQ(GlobalTexts::Desc_HiFreq(v), GlobalTexts::Desc_LowFreq(v)) << v;
        }
    }
    const std::vector<std::string> low = {"20",  "22",  "25",  "28",  "32",  "36",  "40",  "45",  "50",
                                          "56",  "63",  "71",  "80",  "90",  "10",  "11",  "12",  "14",
                                          "16",  "18",  "200", "224", "250", "280", "315", "400", "450",
                                          "500", "560", "630", "710", "800", "900", "1000"};
    for (std::size_t v = 0; v < low.size(); ++v)
        EXPECT_EQ(GlobalTexts::Desc_LowFreq(static_cast<std::int64_t>(v)), low[v]) << v;
}

TEST(GlobalTexts, MidiControllerSourceNumbering)
{
    for (std::int64_t v = 2; v <= 97; ++v)
        EXPECT_EQ(GlobalTexts::Desc_MIDICtrl(v), "CC#" + std::to_string(v - 2));
    for (std::int64_t v = 98; v <= 115; ++v)
        EXPECT_EQ(GlobalTexts::Desc_MIDICtrl(v), "CC#" + std::to_string(v + 5));
}

class AskedNames : public ProgramNameSource {
public:
    mutable std::vector<std::int64_t> asked;
    std::string programName(std::int64_t slot) const override
    {
        asked.push_back(slot);
        return "Name" + std::to_string(slot);
    }
};

TEST(GlobalTexts, FavouriteSlots)
{
    AskedNames names;
    EXPECT_EQ(GlbValDes(-24, 7, &names), "007 Name7");
    EXPECT_EQ(GlbValDes(-24, 123, &names), "123 Name123");
    EXPECT_EQ(GlbValDes(-24, 0, &names), "000 Name0");
    EXPECT_EQ(GlbValDes(-24, 299, &names), "299 Name299");
    EXPECT_EQ(GlbValDes(-24, 7), "007 ");
    // Only slots of the bank are ever named.
    EXPECT_EQ(GlbValDes(-24, 300, &names), "");
    EXPECT_EQ(GlbValDes(-24, -1, &names), "");
    EXPECT_EQ(names.asked, (std::vector<std::int64_t>{7, 123, 0, 299}));
}

TEST(GlobalTexts, ExtremeValues)
{
    constexpr std::int64_t lo = std::numeric_limits<std::int64_t>::min();
    constexpr std::int64_t hi = std::numeric_limits<std::int64_t>::max();
    for (std::int64_t kind = -40; kind <= 5; ++kind)
        for (std::int64_t v : {lo, lo + 1, hi - 1, hi})
            EXPECT_LT(GlbValDes(kind, v).size(), 40u);
    EXPECT_EQ(GlbValDes(-11, hi), "9223372036854775808");
    EXPECT_EQ(GlbValDes(-17, hi), "922337203685478020.7 Hz");
    EXPECT_EQ(GlbValDes(-17, lo), "-922337203685477140.8 Hz");
}

} // namespace
} // namespace vx
