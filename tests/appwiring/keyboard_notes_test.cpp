// Notes from the computer keyboard, typed into the program's windows as the
// user types them, heard by the simulated synthesizer: each key's note and
// its release, a key held while the octave or channel changes, nothing above
// note 127, the space bar's silence, and the windows that pass keys on.

#include "KeyboardRig.h"

#include "bankmanager/BankLista_cont.h"
#include "globals/GlbW.h"
#include "keyboard/GrandPiano_Class.h"
#include "library/WriteProgram.h"
#include "lists/List_BoxClass.h"
#include "midi/Engine.h"
#include "midisetup/MidiWindows.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QSlider>

namespace vx {
namespace {

using keystest::KeyboardRig;
using keystest::msg;
using Message = keystest::Message;

class KeyboardNotes : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(rig.online); }
    QWidget& editor() { return rig.editor(); }
    // The note-ons heard, in order (the note-offs come at the poll after
    // each release, which may fall before or after the next press).
    std::vector<Message> noteOns()
    {
        std::vector<Message> ons;
        for (const Message& m : rig.heard())
            if ((m[0] & 0xF0) == 0x90)
                ons.push_back(m);
        return ons;
    }
    KeyboardRig rig;
};

TEST_F(KeyboardNotes, EachNoteKeyPlaysItsNoteUntilItIsReleased)
{
    struct Case {
        Qt::Key key;
        const char* text;
        std::uint8_t note; // at the start-up octave 36
    };
    const Case cases[] = {{Qt::Key_Z, "z", 36}, {Qt::Key_S, "s", 37}, {Qt::Key_X, "x", 38}, {Qt::Key_D, "d", 39},
                          {Qt::Key_C, "c", 40}, {Qt::Key_V, "v", 41}, {Qt::Key_G, "g", 42}, {Qt::Key_B, "b", 43},
                          {Qt::Key_H, "h", 44}, {Qt::Key_N, "n", 45}, {Qt::Key_J, "j", 46}, {Qt::Key_M, "m", 47}};
    for (const Case& c : cases) {
        rig.heard().clear();
        const QString text = QString::fromLatin1(c.text);
        KeyboardRig::keyDown(editor(), c.key, text);
        ASSERT_TRUE(rig.hears(1)) << c.text;
        EXPECT_EQ(rig.heard()[0], msg(0x90, c.note, 100)) << c.text;
        // Held: the polls that pass meanwhile end nothing.
        ASSERT_TRUE(rig.pollsPass(3)) << c.text;
        EXPECT_EQ(rig.heard().size(), 1u) << c.text;
        KeyboardRig::keyUp(editor(), c.key, text);
        ASSERT_TRUE(rig.hears(2)) << c.text;
        EXPECT_EQ(rig.heard()[1], msg(0x80, c.note, 100)) << c.text;
    }
    EXPECT_TRUE(rig.synth().soundingNotes().empty());
}

TEST_F(KeyboardNotes, AKeyRepeatingWhileHeldSendsOneNoteOn)
{
    KeyboardRig::keyDown(editor(), Qt::Key_C, QStringLiteral("c"));
    for (int i = 0; i < 5; ++i) {
        KeyboardRig::keyUp(editor(), Qt::Key_C, QStringLiteral("c"), true);
        KeyboardRig::keyDown(editor(), Qt::Key_C, QStringLiteral("c"), true);
        ASSERT_TRUE(rig.pollsPass(1));
    }
    EXPECT_EQ(rig.heard(), (std::vector<Message>{msg(0x90, 40, 100)}));
    KeyboardRig::keyUp(editor(), Qt::Key_C, QStringLiteral("c"));
    ASSERT_TRUE(rig.hears(2));
    EXPECT_EQ(rig.heard()[1], msg(0x80, 40, 100));
}

TEST_F(KeyboardNotes, ANoteEndsOnItsOwnNoteAndChannelWhateverChangedWhileItWasHeld)
{
    VPiano* piano = rig.openPiano();
    ASSERT_NE(piano, nullptr);
    KeyboardRig::keyDown(editor(), Qt::Key_Z, QStringLiteral("z"));
    ASSERT_TRUE(rig.hears(1));
    EXPECT_EQ(rig.heard()[0], msg(0x90, 36, 100));
    // The octave up, and the program's channel set to 4 on the piano.
    KeyboardRig::type(editor(), Qt::Key_P, QStringLiteral("p"));
    EXPECT_EQ(rig.state().keys.octave, 48);
    KeyboardRig::click(*piano->MIDIbox, QPoint(5, 5));
    ASSERT_TRUE(piano->Slid->isVisible());
    piano->Slid->setValue(3);
    EXPECT_EQ(rig.state().synth.MIDI_CH, 3);
    // Released over another window: it still ends, on what it began with.
    KeyboardRig::keyUp(*piano, Qt::Key_Z, QStringLiteral("z"));
    ASSERT_TRUE(rig.hears(2));
    EXPECT_EQ(rig.heard()[1], msg(0x80, 36, 100));
    // The next press plays at the new octave on the new channel.
    KeyboardRig::type(editor(), Qt::Key_Z, QStringLiteral("z"));
    ASSERT_TRUE(rig.hears(4));
    EXPECT_EQ(rig.heard()[2], msg(0x93, 48, 100));
    EXPECT_EQ(rig.heard()[3], msg(0x83, 48, 100));
}

TEST_F(KeyboardNotes, NoNoteAboveTheHighestIsSent)
{
    for (int i = 0; i < 10; ++i)
        KeyboardRig::type(editor(), Qt::Key_P, QStringLiteral("p"));
    ASSERT_EQ(rig.state().keys.octave, 120);
    // "h" "n" "j" "m" would be notes 128 to 131.
    for (const auto& [key, text] : {std::pair{Qt::Key_H, "h"}, std::pair{Qt::Key_N, "n"}, std::pair{Qt::Key_J, "j"},
                                    std::pair{Qt::Key_M, "m"}})
        KeyboardRig::type(editor(), key, QString::fromLatin1(text));
    KeyboardRig::type(editor(), Qt::Key_B, QStringLiteral("b"));
    ASSERT_TRUE(rig.hears(2));
    EXPECT_EQ(rig.heard(), (std::vector<Message>{msg(0x90, 127, 100), msg(0x80, 127, 100)}));
}

TEST_F(KeyboardNotes, TheSpaceBarSilencesEveryChannelAndAHeldKeyStillEnds)
{
    rig.state().synth.MIDI_CH = 6;
    KeyboardRig::keyDown(editor(), Qt::Key_V, QStringLiteral("v"));
    KeyboardRig::type(editor(), Qt::Key_Space, QStringLiteral(" "));
    ASSERT_TRUE(rig.hears(17));
    EXPECT_EQ(rig.heard()[0], msg(0x96, 41, 100));
    for (std::uint8_t ch = 0; ch < 16; ++ch)
        EXPECT_EQ(rig.heard()[1 + ch], msg(static_cast<std::uint8_t>(0xB0 + ch), 123, 0));
    KeyboardRig::keyUp(editor(), Qt::Key_V, QStringLiteral("v"));
    ASSERT_TRUE(rig.hears(18));
    EXPECT_EQ(rig.heard()[17], msg(0x86, 41, 100));
}

TEST_F(KeyboardNotes, KeysThatAreNoNotesPlayNothing)
{
    KeyboardRig::keyDown(editor(), Qt::Key_Z, QStringLiteral("Z"));
    KeyboardRig::keyUp(editor(), Qt::Key_Z, QStringLiteral("Z"));
    KeyboardRig::type(editor(), Qt::Key_A, QStringLiteral("a"));
    KeyboardRig::type(editor(), Qt::Key_5, QStringLiteral("5"));
    ASSERT_TRUE(rig.settle());
    EXPECT_TRUE(rig.heard().empty());
}

TEST_F(KeyboardNotes, TheOctaveAndVelocityKeysTellTheirValueInTheStatusFlash)
{
    // Read before the loop turns again: the flash closes itself a second after
    // each change, which a slow machine may take between two turns.
    KeyboardRig::keyDown(editor(), Qt::Key_P, QStringLiteral("p"));
    KeyboardRig::keyUp(editor(), Qt::Key_P, QStringLiteral("p"));
    StatWin* flash = rig.app->midiWindows().flash.window();
    ASSERT_NE(flash, nullptr);
    EXPECT_TRUE(flash->isVisible());
    EXPECT_EQ(flash->Stat->text(), QStringLiteral("Octave 2"));
    KeyboardRig::keyDown(editor(), Qt::Key_U, QStringLiteral("u"));
    KeyboardRig::keyUp(editor(), Qt::Key_U, QStringLiteral("u"));
    EXPECT_EQ(flash->Stat->text(), QStringLiteral("Note Velocity: 95"));
    // Keys typed while the flash is in front go on playing.
    KeyboardRig::type(*flash, Qt::Key_X, QStringLiteral("x"));
    ASSERT_TRUE(rig.hears(2));
    EXPECT_EQ(rig.heard()[0], msg(0x90, 50, 95));
}

TEST_F(KeyboardNotes, ANoteKeyTypedIntoTheBankListPlaysAndLeavesTheProgram)
{
    ListBox_Prog_Class& list = *rig.editor().bankPane().PgGrid;
    const std::int64_t current = rig.state().editor.CUR_PRG;
    const int programChanges = rig.synth().counters.programChanges;
    list.setFocus();
    KeyboardRig::type(list, Qt::Key_V, QStringLiteral("v"));
    ASSERT_TRUE(rig.hears(2));
    EXPECT_EQ(rig.heard()[0], msg(0x90, 41, 100));
    rig.settle();
    EXPECT_EQ(rig.state().editor.CUR_PRG, current);
    EXPECT_EQ(rig.synth().counters.programChanges, programChanges);
}

TEST_F(KeyboardNotes, TheWriteProgramDialogPassesKeysOnButNotThoseTypedIntoTheName)
{
    ASSERT_TRUE(rig.choose("EditWriteProgram"));
    auto* write = dynamic_cast<WriteProgramWindows*>(rig.views().writeProgram);
    ASSERT_NE(write, nullptr);
    writesnd* dialog = write->window();
    ASSERT_NE(dialog, nullptr);
    List_BoxClass& slotList = *dialog->WriteProg->PRG_LIST;
    List_BoxClass& banks = *dialog->WriteProg->BNK_LIST;
    slotList.setListIndex(123);
    const int bank = banks.ListIndex();
    rig.heard().clear();

    // Typed into the slot and bank lists: notes, and the slot stays.
    KeyboardRig::type(slotList, Qt::Key_C, QStringLiteral("c"));
    KeyboardRig::type(slotList, Qt::Key_1, QStringLiteral("1"));
    KeyboardRig::type(banks, Qt::Key_B, QStringLiteral("b"));
    ASSERT_TRUE(rig.hears(4));
    EXPECT_EQ(noteOns(), (std::vector<Message>{msg(0x90, 40, 100), msg(0x90, 43, 100)}));
    EXPECT_EQ(slotList.ListIndex(), 123);
    EXPECT_EQ(banks.ListIndex(), bank);

    // Typed into the name: a name, no note.
    QLineEdit& name = *dialog->WriteProg->sper;
    name.setText(QString());
    KeyboardRig::type(name, Qt::Key_Z, QStringLiteral("z"));
    ASSERT_TRUE(rig.settle());
    EXPECT_EQ(rig.heard().size(), 4u);
    EXPECT_EQ(name.text(), QStringLiteral("z"));
    dialog->scl->click();
}

TEST_F(KeyboardNotes, TheGlobalWindowPlaysKeysAndEscapeClosesIt)
{
    ASSERT_TRUE(rig.choose("MIDIGlobalSettings"));
    GlbW* globals = sim::WindowRig::openWindow<GlbW>();
    ASSERT_NE(globals, nullptr);
    rig.heard().clear();
    KeyboardRig::type(*globals, Qt::Key_N, QStringLiteral("n"));
    ASSERT_TRUE(rig.hears(2));
    EXPECT_EQ(rig.heard()[0], msg(0x90, 45, 100));
    KeyboardRig::type(*globals, Qt::Key_Escape, QStringLiteral("\x1b"));
    rig.settle();
    EXPECT_EQ(sim::WindowRig::openWindow<GlbW>(), nullptr);
    EXPECT_EQ(rig.heard().size(), 2u);
}

TEST_F(KeyboardNotes, NotesPlayedOnTheComputerKeyboardLightThePiano)
{
    VPiano* piano = rig.openPiano();
    ASSERT_NE(piano, nullptr);
    // The keyboard's octave and the piano's transpose are both 36: "d" is key 3.
    KeyboardRig::keyDown(editor(), Qt::Key_D, QStringLiteral("d"));
    ASSERT_TRUE(rig.hears(1));
    EXPECT_TRUE(piano->GrandP->KON[3]);
    KeyboardRig::keyUp(editor(), Qt::Key_D, QStringLiteral("d"));
    ASSERT_TRUE(rig.hears(2));
    EXPECT_FALSE(piano->GrandP->KON[3]);
}

} // namespace
} // namespace vx
