// The computer-keyboard notes: which key plays which note, what its release
// sends, the octave, velocity and silence keys, and the keys that play nothing.

#include "keyboard/Key_Piano_Module.h"

#include "state/KeyboardState.h"
#include "state/SynthState.h"

#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace vx {
namespace {

using Message = std::array<std::int64_t, 3>;

struct RecordingOutlet final : KeyNoteOutlet {
    std::vector<Message> sent;
    std::vector<std::int64_t> lit;
    std::vector<std::int64_t> unlit;
    std::vector<std::string> feedback;
    bool held = false;

    void Send_CC(std::int64_t status, std::int64_t d1, std::int64_t d2) override { sent.push_back({status, d1, d2}); }
    void showNoteOn(std::int64_t note) override { lit.push_back(note); }
    void showNoteOff(std::int64_t note) override { unlit.push_back(note); }
    void showFeedback(const std::string& text) override { feedback.push_back(text); }
    void keysHeld(bool any) override { held = any; }
};

class KeyNotes : public ::testing::Test {
public:
    void SetUp() override
    {
        keys.MIDIVolume = 100;
        keys.octave = 36;
    }
    // A key typed: its press reaches the handler while the key is down.
    void type(const std::string& text) { notes.PlayNoteON(text); }
    // The poll of held keys with the keys in `down` down.
    void poll(const std::set<std::int64_t>& down = {})
    {
        notes.releaseKeysUp([&](std::int64_t code) { return down.count(code) != 0; });
    }

    SynthState synth;
    KeyboardState keys;
    RecordingOutlet out;
    Key_Piano_Module notes{synth, keys, out};
};

TEST_F(KeyNotes, EachNoteKeyPlaysItsNoteAndItsReleaseEndsIt)
{
    struct Case {
        char letter;
        std::int64_t semitone;
        std::int64_t keyCode; // the key carrying the letter
    };
    const Case cases[] = {{'z', 0, 'Z'}, {'s', 1, 'S'}, {'x', 2, 'X'}, {'d', 3, 'D'},  {'c', 4, 'C'},  {'v', 5, 'V'},
                          {'g', 6, 'G'}, {'b', 7, 'B'}, {'h', 8, 'H'}, {'n', 9, 'N'}, {'j', 10, 'J'}, {'m', 11, 'M'}};
    for (const Case& c : cases) {
        out.sent.clear();
        type(std::string(1, c.letter));
        const std::int64_t note = 36 + c.semitone;
        ASSERT_EQ(out.sent, (std::vector<Message>{{0x90, note, 100}})) << c.letter;
        EXPECT_TRUE(notes.notes_key(c.keyCode)) << c.letter;
        EXPECT_TRUE(out.held);
        poll({c.keyCode});
        EXPECT_EQ(out.sent.size(), 1u) << c.letter << ": still down";
        poll();
        EXPECT_EQ(out.sent, (std::vector<Message>{{0x90, note, 100}, {0x80, note, 100}})) << c.letter;
        EXPECT_FALSE(notes.notes_key(c.keyCode)) << c.letter;
        EXPECT_FALSE(out.held);
        EXPECT_EQ(Key_Piano_Module::getKeyCode(c.semitone), c.keyCode);
        EXPECT_EQ(Key_Piano_Module::getKeyNumb(c.keyCode), c.semitone);
    }
    EXPECT_EQ(Key_Piano_Module::getKeyCode(12), Key_Piano_Module::kNoKey);
    EXPECT_EQ(Key_Piano_Module::getKeyCode(-1), Key_Piano_Module::kNoKey);
    EXPECT_EQ(Key_Piano_Module::getKeyNumb('A'), Key_Piano_Module::kNoKey);
}

TEST_F(KeyNotes, ARepeatingKeySendsOneNoteOn)
{
    for (int i = 0; i < 5; ++i)
        type("z");
    EXPECT_EQ(out.sent, (std::vector<Message>{{0x90, 36, 100}}));
    EXPECT_EQ(out.lit, (std::vector<std::int64_t>{36}));
    poll();
    EXPECT_EQ(out.sent.back(), (Message{0x80, 36, 100}));
    EXPECT_EQ(out.unlit, (std::vector<std::int64_t>{36}));
}

TEST_F(KeyNotes, TwoKeysHeldEndOneAtATime)
{
    type("z");
    type("c");
    poll({'C'});
    EXPECT_EQ(out.sent, (std::vector<Message>{{0x90, 36, 100}, {0x90, 40, 100}, {0x80, 36, 100}}));
    EXPECT_TRUE(out.held);
    poll();
    EXPECT_EQ(out.sent.back(), (Message{0x80, 40, 100}));
    EXPECT_FALSE(out.held);
}

// What changes while a key is held does not change the note-off it gets.
TEST_F(KeyNotes, ANoteEndsOnTheNoteAndChannelItBeganWith)
{
    struct Case {
        const char* name;
        void (*change)(KeyNotes&);
    };
    const Case cases[] = {
        {"octave up", [](KeyNotes& t) { t.type("p"); }},
        {"octave down", [](KeyNotes& t) { t.type("o"); }},
        {"channel", [](KeyNotes& t) { t.synth.MIDI_CH = 9; }},
        {"octave and channel", [](KeyNotes& t) { t.type("p"); t.synth.MIDI_CH = 15; }},
    };
    for (const Case& c : cases) {
        synth.MIDI_CH = 2;
        keys.octave = 36;
        out.sent.clear();
        type("x");
        c.change(*this);
        poll();
        ASSERT_EQ(out.sent.size(), 2u) << c.name;
        EXPECT_EQ(out.sent[0], (Message{0x92, 38, 100})) << c.name;
        EXPECT_EQ(out.sent[1], (Message{0x82, 38, 100})) << c.name;
        // The next press plays at what changed.
        out.sent.clear();
        type("x");
        EXPECT_EQ(out.sent.front()[0], 0x90 + (synth.MIDI_CH & 0x0F)) << c.name;
        EXPECT_EQ(out.sent.front()[1], keys.octave + 2) << c.name;
        poll();
    }
}

TEST_F(KeyNotes, NoNoteAboveTheHighestIsSent)
{
    for (int i = 0; i < 12; ++i)
        type("p");
    ASSERT_EQ(keys.octave, 120);
    for (const char letter : {'z', 'g', 'b', 'h', 'n', 'j', 'm'}) {
        out.sent.clear();
        out.lit.clear();
        type(std::string(1, letter));
        poll();
        const std::int64_t note = 120 + Key_Piano_Module::getKeyNumb(std::toupper(letter));
        if (note <= 127) {
            EXPECT_EQ(out.sent, (std::vector<Message>{{0x90, note, 100}, {0x80, note, 100}})) << letter;
        } else {
            EXPECT_TRUE(out.sent.empty()) << letter;
            EXPECT_TRUE(out.lit.empty()) << letter;
        }
        EXPECT_FALSE(notes.anyHeld()) << letter;
    }
}

TEST_F(KeyNotes, SpaceSilencesEveryChannelAndHeldKeysStillEnd)
{
    synth.MIDI_CH = 5;
    type("v");
    out.sent.clear();
    type(" ");
    ASSERT_EQ(out.sent.size(), 16u);
    for (std::int64_t ch = 0; ch < 16; ++ch)
        EXPECT_EQ(out.sent[static_cast<std::size_t>(ch)], (Message{0xB0 + ch, 123, 0}));
    poll();
    EXPECT_EQ(out.sent.back(), (Message{0x85, 41, 100}));
}

TEST_F(KeyNotes, OctaveKeysMoveByTwelveWithinTheirBounds)
{
    struct Case {
        const char* keys;
        std::int64_t octave;
        const char* shown; // the last feedback
    };
    const Case cases[] = {
        {"p", 48, "Octave 2"},       {"o", 24, "Octave 0"},       {"ooo", 0, "Octave -2"},
        {"oooo", 0, "Octave -2"},    {"pppppp", 108, "Octave 7"}, {"ppppppp", 120, "Octave 8"},
        {"pppppppp", 120, "Octave 8"},
    };
    for (const Case& c : cases) {
        keys.octave = 36;
        out.feedback.clear();
        for (const char* k = c.keys; *k; ++k)
            type(std::string(1, *k));
        EXPECT_EQ(keys.octave, c.octave) << c.keys;
        ASSERT_FALSE(out.feedback.empty()) << c.keys;
        EXPECT_EQ(out.feedback.back(), c.shown) << c.keys;
        EXPECT_EQ(out.feedback.size(), std::string(c.keys).size()) << c.keys << ": every press tells";
    }
}

TEST_F(KeyNotes, VelocityKeysMoveByFiveAndNeverReachZero)
{
    struct Case {
        std::int64_t from;
        char key;
        int presses;
        std::int64_t to;
    };
    const Case cases[] = {
        {100, 'i', 1, 105}, {100, 'i', 10, 125}, {121, 'i', 3, 126}, {100, 'u', 1, 95},
        {100, 'u', 19, 5},  {100, 'u', 30, 5},   {7, 'u', 1, 7},     {2, 'i', 1, 7},
    };
    for (const Case& c : cases) {
        keys.MIDIVolume = c.from;
        out.feedback.clear();
        for (int i = 0; i < c.presses; ++i)
            type(std::string(1, c.key));
        EXPECT_EQ(keys.MIDIVolume, c.to) << c.from << " " << c.key << " x" << c.presses;
        EXPECT_EQ(out.feedback.back(), "Note Velocity: " + std::to_string(c.to));
    }
    keys.MIDIVolume = 5;
    out.sent.clear();
    type("z");
    EXPECT_EQ(out.sent, (std::vector<Message>{{0x90, 36, 5}}));
}

TEST_F(KeyNotes, OtherKeysDoNothing)
{
    for (const std::string text : {"Z", "M", "a", "q", "1", ",", "\x1b", "\r", "", "\xc3\xa9", "\x1a"}) {
        type(text);
        EXPECT_TRUE(out.sent.empty()) << text;
        EXPECT_TRUE(out.feedback.empty()) << text;
        EXPECT_FALSE(notes.anyHeld()) << text;
    }
    EXPECT_EQ(keys.octave, 36);
    EXPECT_EQ(keys.MIDIVolume, 100);
}

TEST_F(KeyNotes, AReleaseOfAKeyNeverPressedSendsNothing)
{
    notes.Trigger_Note_OFF('Z');
    notes.Trigger_Note_OFF('Q');
    notes.Trigger_Note_ON(12);
    notes.Trigger_Note_ON(-1);
    poll();
    EXPECT_TRUE(out.sent.empty());
}

} // namespace
} // namespace vx
