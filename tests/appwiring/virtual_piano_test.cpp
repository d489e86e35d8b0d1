// The virtual piano through the program's own wiring, over the simulated
// synthesizer: Options > V-Piano opens it, its keys, wheels and role labels
// are used with the mouse, notes played elsewhere light its keys, and its
// close button only hides it.

#include "KeyboardRig.h"

#include "keyboard/GrandPiano_Class.h"
#include "keyboard/ParameterP.h"
#include "keyboard/PianoGeometry.h"
#include "midi/Engine.h"
#include "templates/Templates_Win.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QSlider>
#include <QWindow>

#include <algorithm>
#include <functional>
#include <map>
#include <string>

namespace vx {
namespace {

using keystest::KeyboardRig;
using keystest::MouseHand;
using keystest::msg;
using Message = keystest::Message;

// The middle of key k's lower part (white) or of its black part.
QPoint keyPoint(std::int64_t key)
{
    const int x = static_cast<int>(PianoGeometry::keyLeft(key) + PianoGeometry::keyWidth(key) / 2);
    return QPoint(x, PianoGeometry::isBlack(key) ? 30 : 80);
}

// Empty when every note-on heard has exactly one later note-off of the same
// note and channel; else what broke that.
std::string unpairedNotes(const std::vector<Message>& heard)
{
    std::map<std::pair<int, int>, int> sounding;
    for (const Message& m : heard) {
        const int kind = m[0] & 0xF0;
        const std::pair<int, int> note{m[0] & 0x0F, m[1]};
        if (kind == 0x90 && m[2] > 0) {
            ++sounding[note];
        } else if (kind == 0x80 || kind == 0x90) {
            if (sounding[note] == 0)
                return "a note-off of note " + std::to_string(note.second) + " on channel "
                       + std::to_string(note.first + 1) + " that no note-on began";
            --sounding[note];
        }
    }
    for (const auto& [note, count] : sounding)
        if (count > 0)
            return "note " + std::to_string(note.second) + " on channel " + std::to_string(note.first + 1)
                   + " left sounding";
    return {};
}

// The pitch bends heard, as 14-bit values (8192 the centre).
std::vector<int> pitchBends(const std::vector<Message>& heard)
{
    std::vector<int> bends;
    for (const Message& m : heard)
        if ((m[0] & 0xF0) == 0xE0)
            bends.push_back(m[1] | (m[2] << 7));
    return bends;
}

class VirtualPiano : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(rig.online);
        piano = rig.openPiano();
        ASSERT_NE(piano, nullptr);
        rig.settle();
    }
    GrandPiano_Class& keys() { return *piano->GrandP; }
    void pressKey(std::int64_t key) { KeyboardRig::mouse(keys(), QEvent::MouseButtonPress, keyPoint(key)); }
    void releaseKeys(std::int64_t key) { KeyboardRig::mouse(keys(), QEvent::MouseButtonRelease, keyPoint(key)); }
    void dragTo(QPoint at) { KeyboardRig::mouse(keys(), QEvent::MouseMove, at); }
    // A click on a role label, then the slider moved to v.
    void setRole(QLabel& label, int v)
    {
        KeyboardRig::click(label, QPoint(3, 3));
        ASSERT_TRUE(piano->Slid->isVisible());
        piano->Slid->setValue(v);
    }
    bool allUnlit() const
    {
        for (const bool lit : piano->GrandP->KON)
            if (lit)
                return false;
        return true;
    }

    // The computer keyboard's "m" typed into the editor: its note-on and, at the
    // next poll, its note-off come after everything sent before.
    void typeMarker() { KeyboardRig::type(rig.editor(), Qt::Key_M, QStringLiteral("m")); }

    KeyboardRig rig;
    VPiano* piano = nullptr;
};

TEST_F(VirtualPiano, OpensFromTheOptionsMenuAndSendsNothing)
{
    EXPECT_EQ(piano->windowTitle(), QStringLiteral("V-Piano"));
    EXPECT_EQ(piano->size(), QSize(VPiano::kWidth, VPiano::kHeight));
    EXPECT_TRUE(rig.state().windows.VPiano_Win);
    EXPECT_EQ(piano->WheelC11->mValue, 64);
    EXPECT_EQ(piano->ModC11->Value, 0);
    EXPECT_EQ(piano->LabOct->text(), QStringLiteral(" Oct + 3"));
    EXPECT_EQ(piano->LabVol->text(), QStringLiteral("Vel.100"));
    EXPECT_EQ(piano->MIDIbox->text(), QStringLiteral("Chn. 1"));
    EXPECT_TRUE(rig.heard().empty());
}

TEST_F(VirtualPiano, AKeyPlaysItsNoteUntilTheMouseIsReleased)
{
    pressKey(0);
    ASSERT_TRUE(rig.hears(1));
    EXPECT_EQ(rig.heard()[0], msg(0x90, 36, 100));
    EXPECT_EQ(piano->Stat->text(), QStringLiteral("Play Chn: 1 Key: C3 Vel: 100"));
    EXPECT_TRUE(keys().KON[0]);
    releaseKeys(0);
    ASSERT_TRUE(rig.hears(2));
    EXPECT_EQ(rig.heard()[1], msg(0x80, 36, 0));
    EXPECT_TRUE(allUnlit());
}

TEST_F(VirtualPiano, ADragAcrossTheKeysLeavesNothingSounding)
{
    pressKey(0);
    // Along the black keys' rows, out to the right and back, then below them.
    for (int x = 0; x < 400; x += 3)
        dragTo(QPoint(x, 30));
    for (int x = 400; x >= 0; x -= 5)
        dragTo(QPoint(x, 30));
    for (int x = 0; x < 300; x += 4)
        dragTo(QPoint(x, 80));
    releaseKeys(0);
    rig.settle();
    std::size_t ons = 0, offs = 0;
    for (const Message& m : rig.heard()) {
        ons += (m[0] & 0xF0) == 0x90;
        offs += (m[0] & 0xF0) == 0x80;
    }
    EXPECT_GT(ons, 40u);
    EXPECT_EQ(ons, offs);
    EXPECT_TRUE(rig.synth().soundingNotes().empty());
    EXPECT_TRUE(allUnlit());
}

TEST_F(VirtualPiano, TheOctaveSliderMovesTheKeysAndNoNoteAbove127IsSent)
{
    setRole(*piano->LabOct, 0);
    EXPECT_EQ(piano->Slid->maximum(), 6);
    EXPECT_EQ(piano->LabOct->text(), QStringLiteral(" Oct + 0"));
    pressKey(0);
    releaseKeys(0);
    ASSERT_TRUE(rig.hears(2));
    EXPECT_EQ(rig.heard()[0], msg(0x90, 0, 100));
    EXPECT_EQ(piano->Stat->text(), QStringLiteral("Play Chn: 1 Key: C0 Vel: 100"));

    piano->Slid->setValue(6);
    rig.heard().clear();
    pressKey(55);
    releaseKeys(55);
    ASSERT_TRUE(rig.hears(2));
    EXPECT_EQ(rig.heard(), (std::vector<Message>{msg(0x90, 127, 100), msg(0x80, 127, 0)}));
    const QString status = piano->Stat->text();
    pressKey(56);
    releaseKeys(56);
    rig.settle();
    EXPECT_EQ(rig.heard().size(), 2u);
    EXPECT_EQ(piano->Stat->text(), status);
}

TEST_F(VirtualPiano, TheChannelAndVelocityChosenHereAreTheProgramsOwn)
{
    setRole(*piano->MIDIbox, 15);
    EXPECT_EQ(piano->MIDIbox->text(), QStringLiteral("Chn. 16"));
    EXPECT_EQ(rig.state().synth.MIDI_CH, 15);
    EXPECT_EQ(rig.engine().midi().SHEAD()[2], 0x3F);
    setRole(*piano->LabVol, 1);
    EXPECT_EQ(piano->Slid->minimum(), 1);
    EXPECT_EQ(piano->LabVol->text(), QStringLiteral("Vel.1"));
    EXPECT_EQ(rig.state().keys.MIDIVolume, 1);
    pressKey(2);
    releaseKeys(2);
    ASSERT_TRUE(rig.hears(2));
    EXPECT_EQ(rig.heard()[0], msg(0x9F, 38, 1));
    EXPECT_EQ(rig.heard()[1], msg(0x8F, 38, 0));
    // The slider goes when the mouse leaves it.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(piano->Slid, &leave);
    EXPECT_FALSE(piano->Slid->isVisible());
}

TEST_F(VirtualPiano, AClickOnARoleLabelShowsTheSliderAndChangesNothing)
{
    rig.state().synth.MIDI_CH = 4;
    KeyboardRig::click(*piano->MIDIbox, QPoint(3, 3));
    EXPECT_TRUE(piano->Slid->isVisible());
    EXPECT_EQ(piano->Slid->value(), 4);
    EXPECT_EQ(piano->Slid->maximum(), 15);
    EXPECT_EQ(piano->MIDIbox->text(), QStringLiteral("Chn. 1")); // until the slider moves
    EXPECT_EQ(rig.state().synth.MIDI_CH, 4);
    EXPECT_TRUE(rig.heard().empty());
}

TEST_F(VirtualPiano, TheWheelsSendModulationAndPitchBend)
{
    ParameterP& pitch = *piano->WheelC11;
    KeyboardRig::mouse(pitch, QEvent::MouseButtonPress, QPoint(8, 40));
    KeyboardRig::mouse(pitch, QEvent::MouseMove, QPoint(8, 5));
    KeyboardRig::mouse(pitch, QEvent::MouseMove, QPoint(8, 2)); // the same value: nothing more
    KeyboardRig::mouse(pitch, QEvent::MouseButtonRelease, QPoint(8, 2));
    ASSERT_TRUE(rig.hears(2));
    EXPECT_EQ(rig.heard()[0], msg(0xE0, 0, 127));
    EXPECT_EQ(rig.heard()[1], msg(0xE0, 0, 64));
    EXPECT_EQ(pitch.mValue, 64);
    EXPECT_EQ(piano->Stat->text(), QStringLiteral("Pitch: 127"));

    ParameterP& modulation = *piano->ModC11;
    KeyboardRig::mouse(modulation, QEvent::MouseButtonPress, QPoint(8, 80));
    KeyboardRig::mouse(modulation, QEvent::MouseMove, QPoint(8, 49));
    KeyboardRig::mouse(modulation, QEvent::MouseButtonRelease, QPoint(8, 49));
    ASSERT_TRUE(rig.hears(3));
    EXPECT_EQ(rig.heard()[2], msg(0xB0, 1, 64));
    rig.settle();
    EXPECT_EQ(rig.heard().size(), 3u) << "the modulation wheel stays where it was left";
    EXPECT_EQ(modulation.mValue, 64);
}

TEST_F(VirtualPiano, NotesFromTheSynthesizerLightTheirKeys)
{
    rig.synth().sendRaw({0x90, 60, 100});
    ASSERT_TRUE(sim::processUntil([&] { return keys().KON[24]; }));
    rig.synth().sendRaw({0x90, 30, 100}); // below the keyboard at transpose 36
    rig.synth().sendRaw({0x80, 60, 0});
    ASSERT_TRUE(sim::processUntil([&] { return !keys().KON[24]; }));
    EXPECT_TRUE(allUnlit());
    // A key lit from elsewhere gets its note-off at the next release.
    rig.synth().sendRaw({0x90, 40, 0});
    ASSERT_TRUE(sim::processUntil([&] { return keys().KON[4]; }));
    pressKey(7);
    releaseKeys(7);
    ASSERT_TRUE(rig.hears(3));
    EXPECT_EQ(rig.heard()[1], msg(0x80, 40, 0));
    EXPECT_EQ(rig.heard()[2], msg(0x80, 43, 0));
}

TEST_F(VirtualPiano, KeysTypedInTheWindowPlay)
{
    KeyboardRig::type(*piano, Qt::Key_Z, QStringLiteral("z"));
    ASSERT_TRUE(rig.hears(2));
    EXPECT_EQ(rig.heard()[0], msg(0x90, 36, 100));
    EXPECT_TRUE(piano->isVisible()) << "Escape and keys leave it open";
}

TEST_F(VirtualPiano, TheCloseButtonOnlyHidesIt)
{
    setRole(*piano->LabOct, 2);
    rig.synth().sendRaw({0x90, 30, 100});
    ASSERT_TRUE(sim::processUntil([&] { return keys().KON[6]; }));
    piano->close();
    rig.settle();
    EXPECT_FALSE(piano->isVisible());
    EXPECT_TRUE(rig.state().windows.VPiano_Win);
    // Hidden, it still shows what is played.
    rig.synth().sendRaw({0x90, 31, 100});
    ASSERT_TRUE(sim::processUntil([&] { return keys().KON[7]; }));
    rig.state().keys.MIDIVolume = 90;
    VPiano* again = rig.openPiano();
    ASSERT_EQ(again, piano);
    EXPECT_EQ(again->Transp, 24);
    EXPECT_TRUE(keys().KON[6]);
}

TEST_F(VirtualPiano, TheKeyboardFollowsTheWindowsWidth)
{
    struct Case {
        int width, keyboard, labels, slider;
    };
    for (const Case& c : {Case{200, 54, 130, 169}, Case{1480, 1334, 1410, 1449}, Case{966, 820, 896, 935}}) {
        piano->resize(c.width, VPiano::kHeight);
        rig.settle();
        EXPECT_EQ(keys().width(), c.keyboard) << c.width;
        for (QLabel* label : {piano->MIDIbox, piano->LabVol, piano->LabOct})
            EXPECT_EQ(label->x(), c.labels) << c.width;
        EXPECT_EQ(piano->Slid->x(), c.slider) << c.width;
        EXPECT_LE(piano->Slid->geometry().right(), c.width - 1) << c.width;
    }
}

// Whatever comes between a key's press and its release (another button, a
// release outside the keyboard, the same note ended by the computer keyboard
// or by the synthesizer, the channel or octave changed, the window closed),
// every note-on the keyboard sends gets exactly one note-off of its note and
// channel, and no key stays lit.
TEST_F(VirtualPiano, EveryNoteOnGetsExactlyOneNoteOffWhateverHappensWhileAKeyIsHeld)
{
    const QPoint outside(-40, 150);
    struct Order {
        const char* name;
        std::size_t noteOns; // sent before the marker
        std::function<void(MouseHand&)> play;
    };
    // The two buttons pressed (L, R) and released (l, r) on key 0 in this order.
    const auto buttonsOnKey0 = [](std::string steps) {
        return [steps](MouseHand& hand) {
            for (const char step : steps) {
                const Qt::MouseButton button = step == 'L' || step == 'l' ? Qt::LeftButton : Qt::RightButton;
                if (step == 'L' || step == 'R')
                    hand.press(button, keyPoint(0));
                else
                    hand.release(button, keyPoint(0));
            }
        };
    };
    const Order orders[] = {
        {"left, right, left up, right up", 1, buttonsOnKey0("LRlr")},
        {"left, right, right up, left up", 1, buttonsOnKey0("LRrl")},
        {"right, left, left up, right up", 0, buttonsOnKey0("RLlr")},
        {"released outside the keyboard", 1,
         [&](MouseHand& hand) {
             hand.press(Qt::LeftButton, keyPoint(5));
             hand.release(Qt::LeftButton, outside);
         }},
        {"a glissando with the right button pressed and released on the way", 3,
         [&](MouseHand& hand) {
             hand.press(Qt::LeftButton, keyPoint(0));
             hand.move(keyPoint(2));
             hand.press(Qt::RightButton, keyPoint(2));
             hand.move(keyPoint(4));
             hand.release(Qt::RightButton, keyPoint(4));
             hand.release(Qt::LeftButton, outside);
         }},
        {"the computer keyboard plays and ends the held note", 2,
         [&](MouseHand& hand) {
             hand.press(Qt::LeftButton, keyPoint(0));
             KeyboardRig::keyDown(*piano, Qt::Key_Z, QStringLiteral("z"));
             KeyboardRig::keyUp(*piano, Qt::Key_Z, QStringLiteral("z"));
             ASSERT_TRUE(rig.hears(3));
             hand.release(Qt::LeftButton, keyPoint(0));
         }},
        {"a click on the note the computer keyboard holds", 1,
         [&](MouseHand& hand) {
             KeyboardRig::keyDown(*piano, Qt::Key_Z, QStringLiteral("z"));
             ASSERT_TRUE(rig.hears(1));
             hand.press(Qt::LeftButton, keyPoint(0));
             hand.release(Qt::LeftButton, keyPoint(0));
             KeyboardRig::keyUp(*piano, Qt::Key_Z, QStringLiteral("z"));
         }},
        {"the synthesizer ends the held note", 1,
         [&](MouseHand& hand) {
             hand.press(Qt::LeftButton, keyPoint(0));
             rig.synth().sendRaw({0x80, 36, 0});
             ASSERT_TRUE(sim::processUntil([&] { return !keys().KON[0]; }));
             hand.release(Qt::LeftButton, keyPoint(0));
         }},
        {"the channel changed while held", 1,
         [&](MouseHand& hand) {
             KeyboardRig::click(*piano->MIDIbox, QPoint(3, 3));
             hand.press(Qt::LeftButton, keyPoint(0));
             piano->Slid->setValue(5);
             hand.release(Qt::LeftButton, keyPoint(0));
         }},
        {"the octave changed while held", 1,
         [&](MouseHand& hand) {
             KeyboardRig::click(*piano->LabOct, QPoint(3, 3));
             hand.press(Qt::LeftButton, keyPoint(0));
             piano->Slid->setValue(1);
             hand.release(Qt::LeftButton, keyPoint(0));
         }},
        {"the window closed while held", 1,
         [&](MouseHand& hand) {
             hand.press(Qt::LeftButton, keyPoint(3));
             ASSERT_TRUE(rig.hears(1));
             piano->close();
         }},
    };
    for (const Order& order : orders) {
        // Each order starts from the opening state: shown, channel 1, octave 3.
        if (!piano->isVisible()) {
            ASSERT_EQ(rig.openPiano(), piano) << order.name;
        }
        setRole(*piano->MIDIbox, 0);
        setRole(*piano->LabOct, 3);
        rig.heard().clear();
        MouseHand hand(keys());
        order.play(hand);
        typeMarker();
        ASSERT_TRUE(rig.hears(2 * order.noteOns + 2)) << order.name;
        EXPECT_EQ(unpairedNotes(rig.heard()), "") << order.name;
        EXPECT_TRUE(allUnlit()) << order.name;
    }
}

// Whatever comes during a drag of the pitch wheel (another button, a release
// beyond the wheel, the window closed), the wheel goes back to its centre and
// the synthesizer hears the centre bend last.
TEST_F(VirtualPiano, ThePitchWheelReturnsToTheCentreWhateverEndsTheDrag)
{
    struct Order {
        const char* name;
        std::function<void(MouseHand&)> end;
    };
    const QPoint top(8, 5);
    const Order orders[] = {
        {"right pressed, left released, right released",
         [&](MouseHand& hand) {
             hand.press(Qt::RightButton, top);
             hand.release(Qt::LeftButton, top);
             hand.release(Qt::RightButton, top);
         }},
        {"right pressed and released, then left released",
         [&](MouseHand& hand) {
             hand.press(Qt::RightButton, top);
             hand.release(Qt::RightButton, top);
             hand.release(Qt::LeftButton, top);
         }},
        {"released beyond the wheel", [&](MouseHand& hand) { hand.release(Qt::LeftButton, {300, -60}); }},
        {"the window closed", [&](MouseHand&) { piano->close(); }},
    };
    for (const Order& order : orders) {
        if (!piano->isVisible()) {
            ASSERT_EQ(rig.openPiano(), piano);
        }
        rig.heard().clear();
        MouseHand hand(*piano->WheelC11);
        hand.press(Qt::LeftButton, QPoint(8, 40));
        hand.move(top);
        ASSERT_TRUE(sim::processUntil([&] { return pitchBends(rig.heard()) == std::vector<int>{127 << 7}; }))
            << order.name;
        order.end(hand);
        EXPECT_TRUE(sim::processUntil([&] { return pitchBends(rig.heard()) == std::vector<int>{127 << 7, 8192}; }))
            << order.name;
        EXPECT_EQ(piano->WheelC11->mValue, ParameterP::kPitchCentre) << order.name;
    }
}

// The V-Piano and the templates windows float above the editor: tool windows
// whose transient parent is the editor's window.
TEST_F(VirtualPiano, ThePianoAndTheTemplatesWindowsFloatAboveTheEditor)
{
    std::vector<std::pair<std::string, QWidget*>> windows{{"V-Piano", piano}};
    for (const char* item : {"TemplatesTimbreTemplates", "TemplatesArpTemplates", "TemplatesFXTemplates",
                             "TemplatesVocoderTemplates"}) {
        ASSERT_TRUE(rig.choose(item)) << item;
        QWidget* shown = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            const bool known = std::any_of(windows.begin(), windows.end(), [w](const auto& seen) { return seen.second == w; });
            if (w->isVisible() && dynamic_cast<Templates_Win*>(w) && !known)
                shown = w;
        }
        ASSERT_NE(shown, nullptr) << item;
        windows.emplace_back(item, shown);
    }
    for (const auto& [name, w] : windows) {
        EXPECT_EQ(w->windowType(), Qt::Tool) << name;
        EXPECT_EQ(w->parentWidget(), &rig.editor()) << name;
        ASSERT_NE(w->windowHandle(), nullptr) << name;
        EXPECT_EQ(w->windowHandle()->transientParent(), rig.editor().windowHandle()) << name;
        EXPECT_TRUE(w->windowFlags().testFlag(Qt::WindowCloseButtonHint)) << name;
        EXPECT_TRUE(w->windowFlags().testFlag(Qt::WindowMinimizeButtonHint)) << name;
    }
}

} // namespace
} // namespace vx
