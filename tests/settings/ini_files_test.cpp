// The three settings files as bytes: line splitting, number reading, layouts,
// range checks and round trips.

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "state/IniFiles.h"
#include "SettingsFiles.h"

namespace vx {
namespace {

using vxtest::bytesOf;

std::string textOf(const Block& bytes) { return std::string(bytes.begin(), bytes.end()); }

// A file of lines joined by the given terminator, with the values placed at their line numbers.
std::string fileWithLines(std::size_t count, std::initializer_list<std::pair<std::size_t, std::string>> values,
                          std::string_view eol = "\n")
{
    std::vector<std::string> lines(count);
    for (const auto& [index, text] : values)
        lines.at(index) = text;
    std::string out;
    for (const std::string& line : lines) {
        out += line;
        out += eol;
    }
    return out;
}

// ---- Lines -------------------------------------------------------------

struct SplitCase {
    const char* name;
    std::string input;
    std::vector<std::string> lines;
};

TEST(SettingsLines, SplitAtEveryLineEnd)
{
    const std::vector<SplitCase> cases = {
        {"empty file is one empty line", "", {""}},
        {"no terminator", "a", {"a"}},
        {"final LF adds no line", "a\n", {"a"}},
        {"LF", "a\nb\n", {"a", "b"}},
        {"CRLF", "a\r\nb\r\n", {"a", "b"}},
        {"CR", "a\rb\r", {"a", "b"}},
        {"mixed", "a\rb\r\nc\nd", {"a", "b", "c", "d"}},
        {"empty lines kept", "\n\n", {"", ""}},
        {"LF CR is two ends", "a\n\rb", {"a", "", "b"}},
        {"CR CR LF", "a\r\r\n", {"a", ""}},
        {"bytes above 127 and NUL kept", std::string("\xE9t\xE9\0x", 5), {std::string("\xE9t\xE9\0x", 5)}},
    };
    for (const auto& c : cases) {
        const auto lines = splitSettingsLines(bytesOf(c.input), 41);
        ASSERT_TRUE(lines) << c.name;
        EXPECT_EQ(*lines, c.lines) << c.name;
    }
}

TEST(SettingsLines, MoreLinesThanTheBufferAreRefused)
{
    EXPECT_TRUE(splitSettingsLines(bytesOf(fileWithLines(41, {})), 41));
    EXPECT_FALSE(splitSettingsLines(bytesOf(fileWithLines(42, {})), 41));
    // The 42nd line without a terminator counts too.
    EXPECT_FALSE(splitSettingsLines(bytesOf(fileWithLines(41, {}) + "x"), 41));
}

TEST(SettingsLines, JoiningEndsEveryLineAndKeepsValuesOnTheirLine)
{
    const std::vector<std::string> lines = {"a", "", "b\nc", "d\re"};
    EXPECT_EQ(textOf(joinSettingsLines(lines)), "a\n\nb c\nd e\n");
    const auto back = splitSettingsLines(joinSettingsLines(lines), 41);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->size(), lines.size());
}

// ---- Numbers -----------------------------------------------------------

struct NumberCase {
    const char* line;
    std::optional<double> number;
};

TEST(SettingsNumbers, LeadingNumberOfALine)
{
    const std::vector<NumberCase> cases = {
        {"12", 12.0},        {"-1", -1.0},        {"+7", 7.0},        {"0.5", 0.5},
        {"  3", 3.0},        {"\t4", 4.0},        {"5 apples", 5.0},  {"2.7x", 2.7},
        {"1.", 1.0},         {".5", 0.5},         {"-.5", -0.5},      {"2e1", 20.0},
        {"2e", 2.0},         {"2e+", 2.0},        {"1E-1", 0.1},      {"007", 7.0},
        {"", std::nullopt},  {"abc", std::nullopt}, {"-", std::nullopt}, {".", std::nullopt},
        {"+-1", std::nullopt}, {"x1", std::nullopt}, {"inf", std::nullopt}, {"nan", std::nullopt},
        {"1e400", std::nullopt}, {"-1e400", std::nullopt},
    };
    for (const auto& c : cases) {
        const auto n = leadingNumber(c.line);
        ASSERT_EQ(n.has_value(), c.number.has_value()) << '"' << c.line << '"';
        if (n) {
            EXPECT_DOUBLE_EQ(*n, *c.number) << '"' << c.line << '"';
        }
    }
}

struct IntegerCase {
    const char* line;
    std::int64_t min;
    std::int64_t max;
    std::optional<std::int64_t> value;
};

TEST(SettingsNumbers, IntegersAreTruncatedTowardZeroAndRangeChecked)
{
    const std::vector<IntegerCase> cases = {
        {"2.9", 0, 15, 2},          {"-1.9", -1, 127, -1},      {"-0.5", 0, 15, 0},
        {"15", 0, 15, 15},          {"16", 0, 15, std::nullopt}, {"200", 0, 15, std::nullopt},
        {"-2", -1, 127, std::nullopt}, {"abc", 0, 15, std::nullopt},
        {"99999999999999999999", INT64_MIN, INT64_MAX, std::nullopt},
        {"9223372036854775807", INT64_MIN, INT64_MAX, std::nullopt},   // rounds to 2^63 as a double
        {"-9223372036854775808", INT64_MIN, INT64_MAX, INT64_MIN},
        {"1e18", INT64_MIN, INT64_MAX, 1000000000000000000},
    };
    for (const auto& c : cases)
        EXPECT_EQ(leadingInteger(c.line, c.min, c.max), c.value) << '"' << c.line << '"';
}

// ---- Main settings -----------------------------------------------------

TEST(MainSettingsFile, WritesFortyNineLinesInTheirPlaces)
{
    MainSettings s;
    s.lines[0] = "first";
    s.lines[1] = "second";
    s.MIDI_IN_NUMBER = 3;
    s.MIDI_OUT_NUMBER = -1;
    s.MIDI_KBD_NUMBER = 5;
    s.MIDI_CH = 9;
    s.MIDIVolume = 64;
    s.reserved = 42;
    s.VX_ARC = true;
    const auto lines = splitSettingsLines(formatMainSettings(s), 101);
    ASSERT_TRUE(lines);
    ASSERT_EQ(lines->size(), kMainSettingsLineCount);
    for (std::size_t i = 0; i < lines->size(); ++i) {
        std::string expected;
        switch (i) {
        case 0: expected = "first"; break;
        case 1: expected = "second"; break;
        case 2: expected = "3"; break;
        case 3: expected = "-1"; break;
        case 4: expected = "5"; break;
        case 29: expected = "9"; break;
        case 32: expected = "64"; break;
        case 33: expected = "42"; break;
        case 34: expected = "1"; break;
        default: break;
        }
        EXPECT_EQ((*lines)[i], expected) << "line " << i;
    }
    s.VX_ARC = false;
    EXPECT_EQ((*splitSettingsLines(formatMainSettings(s), 101))[34], "0");
}

TEST(MainSettingsFile, RoundTrip)
{
    MainSettings s;
    s.lines[0] = "carried \xC3\xA9";
    s.lines[1] = "  also carried  ";
    s.MIDI_IN_NUMBER = -1;
    s.MIDI_OUT_NUMBER = 127;
    s.MIDI_KBD_NUMBER = 0;
    s.MIDI_CH = 15;
    s.MIDIVolume = 1;
    s.reserved = -7;
    s.VX_ARC = false;
    const auto back = parseMainSettings(formatMainSettings(s));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->lines[0], s.lines[0]);
    EXPECT_EQ(back->lines[1], s.lines[1]);
    EXPECT_EQ(back->MIDI_IN_NUMBER, -1);
    EXPECT_EQ(back->MIDI_OUT_NUMBER, 127);
    EXPECT_EQ(back->MIDI_KBD_NUMBER, 0);
    EXPECT_EQ(back->MIDI_CH, 15);
    EXPECT_EQ(back->MIDIVolume, 1);
    EXPECT_EQ(back->reserved, -7);
    EXPECT_FALSE(back->VX_ARC);
}

TEST(MainSettingsFile, EmptyFileGivesDefaultsWithTheFirstModel)
{
    const auto s = parseMainSettings({});
    ASSERT_TRUE(s);
    EXPECT_EQ(s->MIDI_IN_NUMBER, 0);
    EXPECT_EQ(s->MIDI_OUT_NUMBER, 0);
    EXPECT_EQ(s->MIDI_KBD_NUMBER, 0);
    EXPECT_EQ(s->MIDI_CH, 0);
    EXPECT_EQ(s->MIDIVolume, 100);   // a missing velocity line never mutes the keyboard
    EXPECT_FALSE(s->VX_ARC);
}

TEST(MainSettingsFile, ShortFilesReadWhatTheyHold)
{
    // 33 lines: the velocity is there, the model line is not.
    const auto s33 = parseMainSettings(bytesOf(fileWithLines(33, {{29, "4"}, {32, "90"}})));
    ASSERT_TRUE(s33);
    EXPECT_EQ(s33->MIDI_CH, 4);
    EXPECT_EQ(s33->MIDIVolume, 90);
    EXPECT_FALSE(s33->VX_ARC);
    const auto s34 = parseMainSettings(bytesOf(fileWithLines(34, {{32, "90"}})));
    ASSERT_TRUE(s34);
    EXPECT_EQ(s34->MIDIVolume, 90);
    EXPECT_FALSE(s34->VX_ARC);
    // 32 lines: no velocity line at all.
    EXPECT_EQ(parseMainSettings(bytesOf(fileWithLines(32, {})))->MIDIVolume, 100);
}

TEST(MainSettingsFile, ModelLine)
{
    const std::vector<std::pair<std::string, bool>> cases = {
        {"1", true}, {"2", true}, {"0.5", true}, {"1e3", true}, {"0", false}, {"-1", false},
        {"", false}, {"abc", false}, {"-0.5", false},
    };
    for (const auto& [line, arc] : cases) {
        const auto s = parseMainSettings(bytesOf(fileWithLines(49, {{34, line}})));
        ASSERT_TRUE(s);
        EXPECT_EQ(s->VX_ARC, arc) << '"' << line << '"';
    }
}

struct BadValueCase {
    std::size_t line;
    const char* text;
};

TEST(MainSettingsFile, BadValuesTakeTheirDefaults)
{
    const std::vector<BadValueCase> cases = {
        {29, "200"}, {29, "16"}, {29, "-1"}, {29, "ch"}, {29, "1e400"}, {29, "99999999999999999999"},
        {32, "0"}, {32, "128"}, {32, "-5"}, {32, ""}, {32, "loud"},
        {2, "128"}, {2, "-2"}, {3, "1000000"}, {4, "-99"}, {2, "x"},
    };
    for (const auto& c : cases) {
        const auto s = parseMainSettings(bytesOf(fileWithLines(49, {{c.line, c.text}})));
        ASSERT_TRUE(s);
        EXPECT_EQ(s->MIDI_CH, 0) << c.line << " " << c.text;
        EXPECT_EQ(s->MIDIVolume, 100) << c.line << " " << c.text;
        EXPECT_EQ(s->MIDI_IN_NUMBER, 0) << c.line << " " << c.text;
        EXPECT_EQ(s->MIDI_OUT_NUMBER, 0) << c.line << " " << c.text;
        EXPECT_EQ(s->MIDI_KBD_NUMBER, 0) << c.line << " " << c.text;
    }
}

TEST(MainSettingsFile, CrlfAndCrFilesReadAlike)
{
    const std::initializer_list<std::pair<std::size_t, std::string>> values = {
        {2, "1"}, {3, "2"}, {4, "3"}, {29, "5"}, {32, "77"}, {34, "1"}};
    for (const std::string_view eol : {"\n", "\r\n", "\r"}) {
        const auto s = parseMainSettings(bytesOf(fileWithLines(49, values, eol)));
        ASSERT_TRUE(s);
        EXPECT_EQ(s->MIDI_IN_NUMBER, 1);
        EXPECT_EQ(s->MIDI_OUT_NUMBER, 2);
        EXPECT_EQ(s->MIDI_KBD_NUMBER, 3);
        EXPECT_EQ(s->MIDI_CH, 5);
        EXPECT_EQ(s->MIDIVolume, 77);
        EXPECT_TRUE(s->VX_ARC);
    }
}

TEST(MainSettingsFile, MoreThanOneHundredAndOneLinesAppliesNothingButKeepsTheBuffer)
{
    const std::initializer_list<std::pair<std::size_t, std::string>> values = {
        {0, "first"}, {1, "second"}, {2, "4"}, {29, "3"}, {32, "50"}, {34, "0"}, {100, "last kept"}};
    struct Case {
        std::size_t lineCount;
        bool applied;
    };
    for (const Case c : {Case{101, true}, Case{102, false}, Case{500, false}}) {
        const auto s = parseMainSettings(bytesOf(fileWithLines(c.lineCount, values)));
        ASSERT_TRUE(s) << c.lineCount;
        EXPECT_EQ(s->overflowed, !c.applied) << c.lineCount;
        AppState state;
        state.ports.MIDI_IN_NUMBER = 9;
        state.synth.MIDI_CH = 11;
        state.keys.MIDIVolume = 100;
        state.synth.VX_ARC = true;
        state.synth.VX_ORG = false;
        applyMainSettings(*s, state);
        EXPECT_EQ(state.session.ssA[0], "first") << c.lineCount;
        EXPECT_EQ(state.session.ssA[1], "second") << c.lineCount;
        EXPECT_EQ(state.session.ssA[100], "last kept") << c.lineCount;
        EXPECT_EQ(state.ports.MIDI_IN_NUMBER, c.applied ? 4 : 9) << c.lineCount;
        EXPECT_EQ(state.synth.MIDI_CH, c.applied ? 3 : 11) << c.lineCount;
        EXPECT_EQ(state.keys.MIDIVolume, c.applied ? 50 : 100) << c.lineCount;
        EXPECT_EQ(state.synth.VX_ARC, !c.applied) << c.lineCount;
        // The next write carries lines 0 and 1 of the buffer either way.
        const auto written = splitSettingsLines(formatMainSettings(mainSettingsFrom(state)), 101);
        ASSERT_TRUE(written);
        EXPECT_EQ((*written)[0], "first");
        EXPECT_EQ((*written)[1], "second");
    }
}

TEST(MainSettingsFile, ApplyAndCollectThroughTheSharedState)
{
    AppState state;
    const auto s = parseMainSettings(bytesOf(fileWithLines(49, {{0, "keep me"}, {29, "7"}, {32, "55"}, {33, "9"}, {34, "1"}})));
    ASSERT_TRUE(s);
    applyMainSettings(*s, state);
    EXPECT_EQ(state.synth.MIDI_CH, 7);
    EXPECT_EQ(state.keys.MIDIVolume, 55);
    EXPECT_TRUE(state.synth.VX_ARC);
    EXPECT_FALSE(state.synth.VX_ORG);
    EXPECT_EQ(state.session.ssA[0], "keep me");
    const MainSettings out = mainSettingsFrom(state);
    EXPECT_EQ(out.lines[0], "keep me");
    EXPECT_EQ(out.reserved, 9);
    EXPECT_EQ(out.MIDI_CH, 7);
}

// ---- MIDI settings -----------------------------------------------------

TEST(MidiSettingsFile, WritesTenLinesInTheirPlaces)
{
    MidiSettings s;
    s.MIDI_IN_NUMBER = 1;
    s.MIDI_OUT_NUMBER = 2;
    s.MIDI_KBD_NUMBER = -1;
    s.MIDI_IN_STRING = "in";
    s.MIDI_KBD_STRING = "kbd";
    s.MIDI_OUT_STRING = "out";
    s.ClockOn = true;
    s.RealTmCnt = false;
    s.XP_ON = true;
    EXPECT_EQ(textOf(formatMidiSettings(s)), "1\n2\n-1\nin\nkbd\nout\non\noff\noff\non\n");
}

TEST(MidiSettingsFile, RoundTripKeepsNamesWithSpacesAndNonAscii)
{
    MidiSettings s;
    s.MIDI_IN_NUMBER = 4;
    s.MIDI_OUT_NUMBER = -1;
    s.MIDI_KBD_NUMBER = 127;
    s.MIDI_IN_STRING = "vortalux:kbd/knob";
    s.MIDI_KBD_STRING = "  M\xC3\xBCller Keys 2  ";
    s.MIDI_OUT_STRING = "vortalux:sound";
    s.ClockOn = true;
    s.RealTmCnt = false;
    s.XP_ON = true;
    const auto back = parseMidiSettings(formatMidiSettings(s));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->MIDI_IN_NUMBER, 4);
    EXPECT_EQ(back->MIDI_OUT_NUMBER, -1);
    EXPECT_EQ(back->MIDI_KBD_NUMBER, 127);
    EXPECT_EQ(back->MIDI_IN_STRING, s.MIDI_IN_STRING);
    EXPECT_EQ(back->MIDI_KBD_STRING, s.MIDI_KBD_STRING);
    EXPECT_EQ(back->MIDI_OUT_STRING, s.MIDI_OUT_STRING);
    EXPECT_TRUE(back->ClockOn);
    EXPECT_FALSE(back->RealTmCnt);
    EXPECT_TRUE(back->XP_ON);
}

TEST(MidiSettingsFile, EmptyFile)
{
    AppState state;
    state.ports.MIDI_IN_NUMBER = 3;
    state.ports.MIDI_IN_STRING = "old";
    const auto s = parseMidiSettings({});
    ASSERT_TRUE(s);
    applyMidiSettings(*s, state.ports);
    EXPECT_EQ(state.ports.MIDI_IN_NUMBER, 0);
    EXPECT_EQ(state.ports.MIDI_OUT_NUMBER, 0);
    EXPECT_EQ(state.ports.MIDI_KBD_NUMBER, 0);
    EXPECT_EQ(state.ports.MIDI_IN_STRING, "");
    EXPECT_FALSE(state.ports.ClockOn);
    EXPECT_TRUE(state.ports.RealTmCnt);
    EXPECT_FALSE(state.ports.XP_ON);
}

TEST(MidiSettingsFile, OnOffLines)
{
    struct Case {
        const char* clock;
        const char* realtime;
        const char* xp;
        bool clockBefore;
        bool clockAfter;
        bool realtimeAfter;
        bool xpAfter;
    };
    const std::vector<Case> cases = {
        {"on", "off", "on", false, true, false, true},
        {"off", "on", "off", true, true, true, false},      // "off" never switches the clock off
        {"off", "", "", false, false, true, false},
        {"yes", "maybe", "ON", false, false, true, false},
        {"", "off", "on", true, true, false, true},
    };
    for (const auto& c : cases) {
        AppState state;
        state.ports.ClockOn = c.clockBefore;
        const auto s = parseMidiSettings(bytesOf(fileWithLines(10, {{6, c.clock}, {7, c.realtime}, {9, c.xp}})));
        ASSERT_TRUE(s);
        applyMidiSettings(*s, state.ports);
        EXPECT_EQ(state.ports.ClockOn, c.clockAfter) << c.clock;
        EXPECT_EQ(state.ports.RealTmCnt, c.realtimeAfter) << c.realtime;
        EXPECT_EQ(state.ports.XP_ON, c.xpAfter) << c.xp;
    }
}

TEST(MidiSettingsFile, PortNumbersOutsideTheListsTakeZero)
{
    const auto s = parseMidiSettings(bytesOf(fileWithLines(10, {{0, "128"}, {1, "-2"}, {2, "port"}})));
    ASSERT_TRUE(s);
    EXPECT_EQ(s->MIDI_IN_NUMBER, 0);
    EXPECT_EQ(s->MIDI_OUT_NUMBER, 0);
    EXPECT_EQ(s->MIDI_KBD_NUMBER, 0);
}

TEST(MidiSettingsFile, MoreThanFortyOneLinesIsRefused)
{
    EXPECT_TRUE(parseMidiSettings(bytesOf(fileWithLines(41, {}))));
    EXPECT_FALSE(parseMidiSettings(bytesOf(fileWithLines(42, {}))));
}

TEST(MidiSettingsFile, NamesWithLineBreaksCannotShiftLaterLines)
{
    MidiSettings s;
    s.MIDI_IN_STRING = "two\nlines";
    s.XP_ON = true;
    const auto back = parseMidiSettings(formatMidiSettings(s));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->MIDI_IN_STRING, "two lines");
    EXPECT_TRUE(back->XP_ON);
}

// ---- Preferences -------------------------------------------------------

TEST(PreferencesFile, WritesTwentySevenLinesAndReadsThemBack)
{
    Preferences p;
    p.PrefColor = {"c0", "", "c2 with blanks", "c3", "", "\xE2\x82\xAC"};
    p.Pref_Control[0] = -1;
    p.Pref_Control[1] = 2;
    p.Pref_Control[2] = 1;
    for (std::size_t k = 3; k < kPrefControlCount; ++k)
        p.Pref_Control[k] = static_cast<std::int64_t>(k * 1000) - 9000;
    const Block bytes = formatPreferences(p);
    const auto lines = splitSettingsLines(bytes, 41);
    ASSERT_TRUE(lines);
    EXPECT_EQ(lines->size(), kPreferencesLineCount);
    EXPECT_EQ((*lines)[6], "-1");
    EXPECT_EQ((*lines)[26], std::to_string(20 * 1000 - 9000));
    const auto back = parsePreferences(bytes);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->PrefColor, p.PrefColor);
    EXPECT_EQ(back->Pref_Control, p.Pref_Control);
}

TEST(PreferencesFile, EmptyFileKeepsTheWheelWorking)
{
    const auto p = parsePreferences({});
    ASSERT_TRUE(p);
    EXPECT_EQ(p->Pref_Control[0], 1);
    for (std::size_t k = 1; k < kPrefControlCount; ++k)
        EXPECT_EQ(p->Pref_Control[k], 0) << k;
}

TEST(PreferencesFile, ListValuesOutsideTheirListsTakeDefaults)
{
    struct Case {
        std::size_t entry;
        const char* text;
        std::int64_t value;
    };
    const std::vector<Case> cases = {
        {0, "1", 1},  {0, "-1", -1}, {0, "0", 1},  {0, "2", 1},  {0, "-7", 1}, {0, "up", 1},
        {1, "0", 0},  {1, "2", 2},   {1, "3", 0},  {1, "-1", 0}, {1, "1.9", 1},
        {2, "1", 1},  {2, "2", 0},   {2, "x", 0},
        {3, "-123", -123}, {20, "77", 77}, {5, "1e400", 0},
    };
    for (const auto& c : cases) {
        const auto p = parsePreferences(bytesOf(fileWithLines(27, {{6 + c.entry, c.text}})));
        ASSERT_TRUE(p);
        EXPECT_EQ(p->Pref_Control[c.entry], c.value) << c.entry << " " << c.text;
    }
}

TEST(PreferencesFile, MoreThanFortyOneLinesIsRefused)
{
    EXPECT_FALSE(parsePreferences(bytesOf(fileWithLines(42, {{6, "-1"}}))));
}

// ---- Any input ---------------------------------------------------------

TEST(SettingsFiles, RandomBytesAlwaysGiveValuesInRange)
{
    std::mt19937 rng(1234);
    const std::string alphabet = "0123456789-+.eE \t\r\nonf";
    for (int round = 0; round < 20000; ++round) {
        Block bytes(rng() % 400);
        for (auto& b : bytes)
            b = (rng() % 4 == 0) ? static_cast<std::uint8_t>(rng()) : static_cast<std::uint8_t>(alphabet[rng() % alphabet.size()]);
        if (const auto s = parseMainSettings(bytes)) {
            ASSERT_GE(s->MIDI_CH, 0);
            ASSERT_LE(s->MIDI_CH, 15);
            ASSERT_GE(s->MIDIVolume, 1);
            ASSERT_LE(s->MIDIVolume, 127);
            for (const auto port : {s->MIDI_IN_NUMBER, s->MIDI_OUT_NUMBER, s->MIDI_KBD_NUMBER}) {
                ASSERT_GE(port, -1);
                ASSERT_LE(port, 127);
            }
        }
        if (const auto m = parseMidiSettings(bytes)) {
            for (const auto port : {m->MIDI_IN_NUMBER, m->MIDI_OUT_NUMBER, m->MIDI_KBD_NUMBER}) {
                ASSERT_GE(port, -1);
                ASSERT_LE(port, 127);
            }
        }
        if (const auto p = parsePreferences(bytes)) {
            ASSERT_TRUE(p->Pref_Control[0] == 1 || p->Pref_Control[0] == -1);
            ASSERT_GE(p->Pref_Control[1], 0);
            ASSERT_LE(p->Pref_Control[1], 2);
            ASSERT_GE(p->Pref_Control[2], 0);
            ASSERT_LE(p->Pref_Control[2], 1);
        }
    }
}

// ---- Program numbers ---------------------------------------------------

TEST(ProgramNumbers, ShownOneBasedWithAtLeastThreeDigits)
{
    const std::vector<std::pair<std::int64_t, std::string>> cases = {
        {0, "001"}, {9, "010"}, {98, "099"}, {99, "100"}, {299, "300"}, {999, "1000"},
        {-1, "000"}, {-5, "-004"}, {INT64_MAX, "9223372036854775808"},
        {INT64_MIN, "-9223372036854775807"},
    };
    for (const auto& [n, text] : cases)
        EXPECT_EQ(Declaration_Module::FormatPrg(n), text) << n;
}

TEST(SettingsFileNames, FollowTheModel)
{
    EXPECT_EQ(App_Module::FILE_Name_INI(), "qvzvxpro.ini");
    EXPECT_EQ(App_Module::FILE_Name_PREF(), "tq48rf.ini");
    EXPECT_EQ(App_Module::FILE_Name_MIDI(false), "vxmidst.ini");
    EXPECT_EQ(App_Module::FILE_Name_MIDI(true), "vxmidst_arc.ini");
    EXPECT_EQ(App_Module::Data_File_Name(false), "thevorta.dat");
    EXPECT_EQ(App_Module::Data_File_Name(true), "thevorta_arc.dat");
}

} // namespace
} // namespace vx
