// The virtual piano through the program's own wiring, over the simulated
// synthesizer: Options > V-Piano opens it, its keys, wheels and role labels
// are used with the mouse, notes played elsewhere light its keys, and its
// close button only hides it.

#include "KeyboardRig.h"

#include "keyboard/GrandPiano_Class.h"
#include "keyboard/ParameterP.h"
#include "keyboard/PianoGeometry.h"
#include "midi/Engine.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QSlider>

namespace vx {
namespace {

using keystest::KeyboardRig;
using keystest::msg;
using Message = keystest::Message;

// The middle of key k's lower part (white) or of its black part.
QPoint keyPoint(std::int64_t key)
{
    const int x = static_cast<int>(PianoGeometry::keyLeft(key) + PianoGeometry::keyWidth(key) / 2);
    return QPoint(x, PianoGeometry::isBlack(key) ? 30 : 80);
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

} // namespace
} // namespace vx
