// The editor against the simulated synthesizer: what it shows of the
// synthesizer's program, what a knob sends, what arrives from the panel and
// what a program dump replaces.

#include <gtest/gtest.h>

#include "editor/EditACon.h"
#include "editor/EditorSync.h"
#include "editor/EnvClass.h"
#include "editor/Group_Class.h"
#include "editor/EditorRig.h"
#include "midi/SysexMessages.h"
#include "params/ParamTable.h"
#include "program/OscControls.h"

namespace vx {
namespace {

using editortest::EditorRig;

// Oscillator CTRL controls whose type gives them no meaning are hidden and
// held at 0; every other control holds the program's value.
bool isMeaningless(const QvzVirCont& c)
{
    return !c.Visible && oscCtrlNumber(int(c.xIndex)) != 0;
}

void expectShows(EditorRig& e, const VX_Program& program)
{
    const std::vector<std::int64_t> values = program.VX_Decode();
    ASSERT_EQ(values.size(), 234u);
    for (std::int64_t p = 0; p < 234; ++p) {
        const QvzVirCont& c = e.par(p);
        if (isMeaningless(c))
            continue;
        EXPECT_EQ(c.xValue, values[std::size_t(p)]) << "parameter " << p;
    }
    // Controls of shown panels carry the value's text.
    for (std::int64_t g = 1; g <= 27; ++g) {
        const Group_Class& panel = *e.editor->EdP().ParGroupA(g);
        if (!panel.isVisible)
            continue;
        for (std::int64_t p : panel.CntNo) {
            const QvzVirCont& c = e.par(p);
            if (c.Visible) {
                EXPECT_EQ(c.xCaption, c.valueText(c.xValue)) << "parameter " << p;
            }
        }
    }
    std::string name = program.Name();
    while (!name.empty() && name.back() == ' ')
        name.pop_back();
    EXPECT_EQ(e.editor->displayName().toStdString(), name.substr(name.find_first_not_of(' ')));
}

TEST(EditorSync, TheEditorShowsTheSynthesizersCurrentProgram)
{
    EditorRig e;
    e.rig.synth.editBuffer.SetData(SimSynth::makeRecord(4242));
    e.app().editor.CUR_PRG = 41;
    e.editor->EdBufRequest_Action();
    ASSERT_TRUE(sim::processUntil([&] { return e.app().editor.EVL_EDIT.GetData() == e.rig.synth.editBuffer.GetData(); }));
    e.rig.settle();
    expectShows(e, e.rig.synth.editBuffer);
    EXPECT_EQ(e.editor->displayNumber(), QStringLiteral("042"));
    EXPECT_FALSE(e.app().editor.GONOT);
    // Showing it sent nothing back.
    EXPECT_EQ(e.rig.synth.counters.paramChanges, 0);
    EXPECT_EQ(e.rig.synth.counters.editDumps, 0);
}

struct KnobCase {
    const char* name;
    bool sync;
    int expectedMessages;
};

class KnobDrag : public ::testing::TestWithParam<KnobCase> {};

TEST_P(KnobDrag, SendsOneParameterChangeWithTheRightBytes)
{
    EditorRig e;
    e.app().editor.PAR_SYNC = GetParam().sync;
    e.editor->EdP().ArrangeMe(2); // filter / amp
    Group_Class& panel = *e.editor->EdP().ParGroupA(4);
    ASSERT_TRUE(panel.isVisible);
    const QvzVirCont* knob = nullptr;
    for (std::int64_t p : panel.CntNo) {
        const QvzVirCont& c = e.par(p);
        if (c.CntType == QvzVirCont::kSmallKnob && c.Visible && c.xValue + 5 <= c.Max) {
            knob = &c;
            break;
        }
    }
    ASSERT_NE(knob, nullptr);
    const std::int64_t index = knob->xIndex;
    const std::int64_t before = knob->xValue;
    const std::size_t heard = e.rig.synth.heardMessages.size();
    const std::int64_t x = knob->Left + knob->Width / 2, y = knob->Top + knob->Height / 2;
    ASSERT_TRUE(panel.MouseDown(x, y));
    panel.MouseDrag(x, y - 5);
    panel.MouseUp(x, y - 5);
    e.rig.settle();

    EXPECT_EQ(e.par(index).xValue, before + 5);
    ASSERT_EQ(e.rig.synth.heardMessages.size(), heard + std::size_t(GetParam().expectedMessages));
    EXPECT_EQ(e.rig.synth.heardMessages[heard], sysex::paramChange(knob->mID, knob->sID, before + 5, e.app().synth.MIDI_CH));
    if (GetParam().sync) {
        const QvzVirCont& twin = e.par(index + 80);
        EXPECT_EQ(e.rig.synth.heardMessages[heard + 1], sysex::paramChange(twin.mID, twin.sID, before + 5, e.app().synth.MIDI_CH));
        EXPECT_EQ(twin.xValue, before + 5);
    }
    // The edit program's record follows the edit.
    EXPECT_EQ(e.app().editor.EVL_EDIT.VX_Decode()[std::size_t(index)], before + 5);
    EXPECT_EQ(e.rig.synth.editBuffer.VX_Decode()[std::size_t(index)], before + 5);
}

INSTANTIATE_TEST_SUITE_P(Editor, KnobDrag,
                         ::testing::Values(KnobCase{"Alone", false, 1}, KnobCase{"WithTimbreSync", true, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(EditorSync, AChangeTurnedOnTheSynthesizerShowsAndIsNotEchoed)
{
    EditorRig e;
    e.editor->EdP().ArrangeMe(3);
    const int before = e.rig.synth.counters.paramChanges;
    const std::size_t heard = e.rig.synth.heardMessages.size();
    e.rig.synth.turnKnob(60, 90); // timbre A EG 1 sustain level
    ASSERT_TRUE(sim::processUntil([&] { return e.par(60).xValue == 90; }));
    e.rig.settle();
    EXPECT_EQ(e.editor->EdP().EnvA(2)->stageValue(2), 90);
    EXPECT_EQ(e.rig.synth.counters.paramChanges, before);
    EXPECT_EQ(e.rig.synth.heardMessages.size(), heard);
    EXPECT_FALSE(e.app().editor.GONOT);
}

TEST(EditorSync, AProgramDumpReplacesEverythingShown)
{
    EditorRig e;
    for (std::int64_t page : {0, 3, 7}) {
        e.editor->EdP().ArrangeMe(page);
        const Block record = SimSynth::makeRecord(int(7000 + page));
        e.rig.synth.editBuffer.SetData(record);
        e.editor->QvzButR_Changed();
        ASSERT_TRUE(sim::processUntil([&] { return e.app().editor.EVL_EDIT.GetData() == record; })) << page;
        e.rig.settle();
        expectShows(e, e.rig.synth.editBuffer);
        for (std::int64_t g : {2, 3, 14, 15}) {
            if (!e.editor->EdP().ParGroupA(g)->isVisible)
                continue;
            const auto v = e.rig.synth.editBuffer.VX_Decode();
            const std::int64_t first = g == 2 ? 58 : g == 3 ? 63 : g == 14 ? 138 : 143;
            for (std::int64_t s = 0; s < 4; ++s)
                EXPECT_EQ(e.editor->EdP().EnvA(g)->stageValue(s), v[std::size_t(first + s)]) << g << " " << s;
        }
    }
}

TEST(EditorSync, SignedControlValuesAreShownAndKept)
{
    EditorRig e;
    EditorSync& sync = e.editor->sync();
    // Type 9 gives CTRL 1 the signed range -64..63.
    sync.Osc_Set_CNT(28, 9, -6, 0);
    EXPECT_EQ(e.par(31).Min, -64);
    EXPECT_EQ(e.par(31).Max, 63);
    EXPECT_EQ(e.par(31).Caption, "DETUNE");
    EXPECT_EQ(e.par(31).xValue, -6);
    EXPECT_FALSE(e.par(32).Visible);
    // Type 1 (0..127) takes a CTRL 1 of 100; a change to type 9 holds it at 63.
    sync.Osc_Set_CNT(28, 1, 100, 0);
    sync.SetParamChange(28, 9);
    EXPECT_EQ(e.par(31).xValue, 63);
    // Type OFF hides the oscillator's controls and empties the captions.
    sync.SetParamChange(28, 0);
    for (std::int64_t p : {29, 30, 31, 32, 43})
        EXPECT_FALSE(e.par(p).Visible) << p;
    EXPECT_TRUE(e.par(31).Caption.empty());
    // The ARC's gain type is 138; on the ARC type 127 means nothing.
    sync.SetParamChange(28, 138);
    EXPECT_EQ(e.par(31).Caption, "GAIN");
    sync.SetParamChange(28, 127);
    EXPECT_FALSE(e.par(31).Visible);
}

} // namespace
} // namespace vx
