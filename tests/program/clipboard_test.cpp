#include <gtest/gtest.h>

#include "ProgramTestData.h"
#include "state/AppState.h"
#include "params/VX_Module.h"
#include "program/Copy_Module.h"

using namespace vx;
namespace td = vx::testdata;

namespace {

// Stands in for the parameter sender: records every change in order and, as
// the sender does, keeps the edit program's record in step and repeats a
// change on the other timbre's twin while the timbres are linked.
class SenderFake : public ParamChangeSink {
public:
    SenderFake(VX_Module& model, VX_Program& edit) : m_model(model), m_edit(edit) {}
    void SendParamChange(std::int64_t kind, std::int64_t index, std::int64_t value) override
    {
        ASSERT_EQ(kind, 1);
        apply(index, value);
        if (!sync)
            return;
        const std::int64_t twin = index >= 16 && index <= 95 ? index + 80 : index >= 96 && index <= 175 ? index - 80 : -1;
        if (twin >= 0) {
            m_model.ParV[static_cast<std::size_t>(twin)].setValue(value, false);
            apply(twin, value);
        }
    }
    bool sync = false;
    std::vector<std::pair<std::int64_t, std::int64_t>> sent;

private:
    void apply(std::int64_t index, std::int64_t value)
    {
        m_edit.storeParamValue(index, value);
        sent.emplace_back(index, value);
    }
    VX_Module& m_model;
    VX_Program& m_edit;
};

class Clipboards : public ::testing::Test {
protected:
    void SetUp() override
    {
        app.VX.Construct_Parameters();
        app.editor.EVL_EDIT.SetData(Block(kRecordSize, 0));
        app.VX.setParamSink(&fake);
        // Every control shows a value of its own within its range.
        for (int i = 0; i < 234; ++i)
            showOnControl(i, valueFor(i, 0));
    }

    static std::int64_t valueFor(int index, int salt)
    {
        const auto& d = kProgramParams[static_cast<std::size_t>(index)];
        const std::int64_t span = d.Max - d.Min + 1;
        return d.Min + (index * 7 + salt) % span;
    }
    void showOnControl(int index, std::int64_t value) { app.VX.ParV[static_cast<std::size_t>(index)].setValue(value, false); }
    std::int64_t shown(int index) const { return app.VX.ParV[static_cast<std::size_t>(index)].xValue; }

    std::vector<std::int64_t> sentIndexes() const
    {
        std::vector<std::int64_t> out;
        for (const auto& [i, v] : fake.sent)
            out.push_back(i);
        return out;
    }

    static std::vector<std::int64_t> range(std::int64_t a, std::int64_t b, std::int64_t shift = 0)
    {
        std::vector<std::int64_t> out;
        for (std::int64_t i = a; i <= b; ++i)
            out.push_back(i + shift);
        return out;
    }
    static std::vector<std::int64_t> join(std::initializer_list<std::vector<std::int64_t>> parts)
    {
        std::vector<std::int64_t> out;
        for (const auto& p : parts)
            out.insert(out.end(), p.begin(), p.end());
        return out;
    }

    AppState app;
    SenderFake fake{app.VX, app.editor.EVL_EDIT};
    Copy_Module& clip = app.Copy;
};

TEST(ClipboardLabels, SectionNamesAndTimbresByGroup)
{
    struct Row {
        std::int64_t group;
        const char* label;
        std::int64_t timbre;
    };
    const Row rows[] = {
        {-1, "", -1}, {0, "", -1}, {1, "Amp Filter Pitch", 0}, {2, "Oscilators and EG", 0},
        {3, "Oscilators and EG", 0}, {4, "Amp Filter Pitch", 0}, {5, "LFO", 0}, {6, "LFO", 0},
        {7, "Oscilators and EG", 0}, {8, "Oscilators and EG", 0}, {9, "Oscilators and EG", 0},
        {10, "Amp Filter Pitch", 0}, {11, "Amp Filter Pitch", 0}, {12, "Virtual Parameters", 0},
        {13, "Amp Filter Pitch", 1}, {14, "Oscilators and EG", 1}, {15, "Oscilators and EG", 1},
        {16, "Amp Filter Pitch", 1}, {17, "LFO", 1}, {18, "LFO", 1}, {19, "Oscilators and EG", 1},
        {20, "Oscilators and EG", 1}, {21, "Oscilators and EG", 1}, {22, "Amp Filter Pitch", 1},
        {23, "Amp Filter Pitch", 1}, {24, "Virtual Parameters", 1}, {25, " FX", -1}, {26, "Arp", -1},
        {27, "Vocoder", -1}, {28, "", -1}, {100, "", -1},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(Copy_Module::CopyFunName(r.group), r.label) << r.group;
        EXPECT_EQ(Copy_Module::CopyFunTimbreNo(r.group), r.timbre) << r.group;
    }
}

TEST_F(Clipboards, StartEmpty)
{
    EXPECT_TRUE(clip.COPY_Timbre.empty());
    EXPECT_FALSE(clip.CopyCls.Copy_AmpFlt || clip.CopyCls.Copy_Arp || clip.CopyCls.Copy_FX || clip.CopyCls.Copy_Osc
                 || clip.CopyCls.Copy_VirPar || clip.CopyCls.Copy_Voc || clip.CopyCls.Copy_LFO);
    for (int g = 0; g < 28; ++g)
        clip.PasteParFun(g, app.VX);
    EXPECT_TRUE(fake.sent.empty());
}

TEST_F(Clipboards, CopyShowsAndSendsNothing)
{
    for (int g = 0; g < 28; ++g)
        clip.CopyParFun(g, app.VX);
    EXPECT_TRUE(fake.sent.empty());
    EXPECT_EQ(app.editor.EVL_EDIT.GetData(), Block(kRecordSize, 0));
}

TEST_F(Clipboards, LfoFromTimbreBPastesIntoTimbreA)
{
    clip.CopyParFun(17, app.VX); // LFO 1 of timbre B
    EXPECT_TRUE(clip.CopyCls.Copy_LFO);
    clip.PasteParFun(5, app.VX); // LFO 1 of timbre A
    EXPECT_EQ(sentIndexes(), range(68, 77));
    for (int n = 68; n <= 77; ++n) {
        EXPECT_EQ(shown(n), valueFor(n + 80, 0)) << n;
        EXPECT_EQ(clip.CopyCls.ParC[static_cast<std::size_t>(n)], valueFor(n + 80, 0));
    }
}

TEST_F(Clipboards, OscillatorPasteSendsTypesBeforeTheirControls)
{
    clip.CopyParFun(8, app.VX);
    clip.PasteParFun(20, app.VX); // OSC 2 of timbre B
    EXPECT_EQ(sentIndexes(), join({range(28, 45, 80), range(58, 62, 80), range(63, 67, 80)}));
    // The record follows: each value went the way of an edit.
    const auto decoded = app.editor.EVL_EDIT.VX_Decode();
    for (int n = 108; n <= 125; ++n)
        EXPECT_EQ(decoded[static_cast<std::size_t>(n)], valueFor(n - 80, 0)) << n;
}

TEST_F(Clipboards, LinkedTimbresGetEveryChangeTwice)
{
    fake.sync = true;
    clip.CopyParFun(2, app.VX);
    clip.PasteParFun(2, app.VX);
    ASSERT_EQ(fake.sent.size(), 56u);
    const auto order = join({range(28, 45), range(58, 62), range(63, 67)});
    for (std::size_t k = 0; k < order.size(); ++k) {
        EXPECT_EQ(fake.sent[2 * k].first, order[k]);
        EXPECT_EQ(fake.sent[2 * k + 1].first, order[k] + 80);
        EXPECT_EQ(fake.sent[2 * k + 1].second, fake.sent[2 * k].second);
    }
}

TEST_F(Clipboards, SectionCopiedFromOneGroupPastesWholeFromAnother)
{
    clip.CopyParFun(4, app.VX);   // FILTER, timbre A
    clip.PasteParFun(23, app.VX); // VOICE, timbre B
    EXPECT_EQ(sentIndexes(), join({range(134, 137), range(126, 133), range(100, 107), range(96, 99)}));
    for (int n = 96; n <= 137; ++n) {
        if (n >= 108 && n <= 125)
            continue;
        EXPECT_EQ(shown(n), valueFor(n - 80, 0)) << n;
    }
}

TEST_F(Clipboards, PasteOfAnUncopiedSectionDoesNothing)
{
    clip.CopyParFun(1, app.VX);
    clip.CopyParFun(25, app.VX);
    clip.CopyParFun(27, app.VX);
    clip.PasteParFun(26, app.VX); // arpeggiator never copied
    clip.PasteParFun(0, app.VX);
    clip.PasteParFun(99, app.VX);
    EXPECT_TRUE(fake.sent.empty());
}

TEST_F(Clipboards, CopyingOneSectionLeavesTheOthers)
{
    clip.CopyParFun(1, app.VX);
    for (int i = 0; i < 234; ++i)
        showOnControl(i, valueFor(i, 3));
    clip.CopyParFun(5, app.VX);
    fake.sent.clear();
    clip.PasteParFun(1, app.VX);
    for (int n : join({range(54, 57), range(46, 53), range(20, 27), range(16, 19)}))
        EXPECT_EQ(shown(static_cast<int>(n)), valueFor(static_cast<int>(n), 0)) << n;
    EXPECT_EQ(fake.sent.size(), 24u);
}

TEST_F(Clipboards, PastingTwiceGivesTheSameValues)
{
    clip.CopyParFun(25, app.VX);
    clip.PasteParFun(25, app.VX);
    const auto first = fake.sent;
    fake.sent.clear();
    clip.PasteParFun(25, app.VX);
    EXPECT_EQ(fake.sent, first);
    EXPECT_EQ(sentIndexes(), range(176, 186));
}

TEST_F(Clipboards, VocoderSectionLeavesBandsAndLevels)
{
    clip.CopyParFun(27, app.VX);
    for (int i = 187; i <= 220; ++i)
        showOnControl(i, valueFor(i, 5));
    fake.sent.clear();
    clip.PasteParFun(27, app.VX);
    EXPECT_EQ(sentIndexes(), range(187, 200));
    for (int i = 201; i <= 220; ++i)
        EXPECT_EQ(shown(i), valueFor(i, 5)) << i;
}

TEST_F(Clipboards, ArpeggiatorAndEffectsHaveNoTimbre)
{
    clip.CopyParFun(26, app.VX);
    clip.PasteParFun(26, app.VX);
    EXPECT_EQ(sentIndexes(), range(221, 232));
}

class TimbreClipboard : public ::testing::Test {
protected:
    AppState app;
    td::RecordingSysexSender sender;
    td::RecordingDisplay display;
    Copy_Module& clip = app.Copy;
};

TEST_F(TimbreClipboard, CopyOfAPasteIntoBShowsAndSendsOnce)
{
    app.editor.EVL_EDIT.SetData(td::heldPatternRecord());
    ASSERT_TRUE(clip.Copy_Timbre_Fun(0, app.editor.EVL_EDIT));
    ASSERT_EQ(clip.COPY_Timbre.size(), 200u);
    const Block timbreA(app.editor.EVL_EDIT.Data->begin() + 16, app.editor.EVL_EDIT.Data->begin() + 124);
    (*app.editor.EVL_EDIT.Data)[16] ^= 0xFF; // changes after the copy do not reach the clipboard

    ASSERT_TRUE(clip.Paste_Timbre(1, app.editor, dumpRoute(app, sender), display));
    EXPECT_EQ(Block(app.editor.EVL_EDIT.Data->begin() + 124, app.editor.EVL_EDIT.Data->begin() + 232), timbreA);
    EXPECT_EQ(display.events, std::vector<std::string>{"show"});
    ASSERT_EQ(sender.sent.size(), 1u);
    EXPECT_EQ(sender.sent[0], app.editor.EVL_EDIT.Format_Program_EDIT(0));
    EXPECT_EQ(clip.COPY_Timbre.size(), 200u); // a paste keeps the clipboard
}

TEST_F(TimbreClipboard, EmptyClipboardPastesNothing)
{
    app.editor.EVL_EDIT.SetData(td::patternRecord());
    app.engine.MIDIOutXBuffer = {0xF0, 0xF7};
    EXPECT_FALSE(clip.Paste_Timbre(0, app.editor, dumpRoute(app, sender), display));
    EXPECT_FALSE(clip.Paste_Timbre(1, app.editor, dumpRoute(app, sender), display));
    EXPECT_EQ(*app.editor.EVL_EDIT.Data, td::patternRecord());
    EXPECT_TRUE(sender.sent.empty());
    EXPECT_TRUE(display.events.empty());
    EXPECT_EQ(app.engine.MIDIOutXBuffer, (Block{0xF0, 0xF7}));
}

TEST_F(TimbreClipboard, ShortEditRecordIsNeitherCopiedNorPasted)
{
    app.editor.EVL_EDIT.SetData(td::patternRecord());
    ASSERT_TRUE(clip.Copy_Timbre_Fun(1, app.editor.EVL_EDIT));
    const Block held = clip.COPY_Timbre;
    app.editor.EVL_EDIT.SetData(Block(200, 3));
    EXPECT_FALSE(clip.Copy_Timbre_Fun(1, app.editor.EVL_EDIT));
    EXPECT_EQ(clip.COPY_Timbre, held);
    EXPECT_FALSE(clip.Paste_Timbre(0, app.editor, dumpRoute(app, sender), display));
    EXPECT_EQ(*app.editor.EVL_EDIT.Data, Block(200, 3));
    EXPECT_TRUE(sender.sent.empty());
}

TEST_F(TimbreClipboard, HoldsTheRecordNotTheControls)
{
    app.VX.Construct_Parameters();
    app.editor.EVL_EDIT.SetData(Block(kRecordSize, 0));
    app.VX.ParV[54].setValue(99, false); // shown on screen only
    ASSERT_TRUE(clip.Copy_Timbre_Fun(0, app.editor.EVL_EDIT));
    EXPECT_EQ(clip.COPY_Timbre[63 - 16], 0);
    clip.CopyParFun(1, app.VX);
    EXPECT_EQ(clip.CopyCls.ParC[54], 99);
}

} // namespace
