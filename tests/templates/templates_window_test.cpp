// The templates windows through the program's own wiring: the editor's four
// Templates items open them, applying a template changes exactly its kind's
// parameters in the editor, the edit record and the simulated synthesizer,
// and the lists are filled, edited, saved and loaded as the user does it.

#include "TemplateTestData.h"
#include "TemplatesWindowRig.h"

#include "files/WholeFile.h"
#include "menus/MenuItems.h"
#include "params/ParamTable.h"
#include "support/ModelChecks.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFile>
#include <QKeyEvent>

#include <algorithm>

namespace vx {
namespace {
using templatetest::itemOf;
using templatetest::kKindItems;

class TemplatesWindow : public ::testing::Test, public templatetest::TemplatesRig {
protected:
    std::vector<std::int64_t> editorValues()
    {
        std::vector<std::int64_t> values;
        for (const QvzVirCont& c : rig.state().VX.ParV)
            values.push_back(c.xValue);
        return values;
    }
    std::int64_t clamped(std::int64_t p, std::int64_t v)
    {
        const QvzVirCont& c = rig.state().VX.ParV[std::size_t(p)];
        return std::clamp(v, c.Min, c.Max);
    }
    // The first template of the kind whose values mostly differ from the editor's.
    std::int64_t aTemplateThatChangesThings(std::int64_t kind)
    {
        const TemplateKind& k = *templateKind(kind);
        const auto now = editorValues();
        const auto& list = templates().collection(kind).templates;
        for (std::size_t i = 0; i < list.size(); ++i) {
            int differ = 0;
            for (const TemplateSend& s : templateSends(k, list[i]))
                differ += clamped(s.param, s.value) != now[std::size_t(s.param)];
            if (differ * 2 > k.lastParam - k.firstParam + 1)
                return std::int64_t(i);
        }
        return -1;
    }
};

TEST_F(TemplatesWindow, TheFourTemplatesItemsOpenTheirWindowsOnceEach)
{
    for (const auto& k : kKindItems) {
        SCOPED_TRACE(k.title);
        const int changesBefore = rig.synth().counters.paramChanges;
        Templates_Win* w = open(k.kind);
        ASSERT_NE(w, nullptr);
        // Only the arp window sends something on opening: the editor's tempo, once.
        EXPECT_EQ(rig.synth().counters.paramChanges - changesBefore, k.kind == kArpTemplates ? 1 : 0);
        EXPECT_EQ(w->windowTitle(), QString::fromLatin1(k.title));
        EXPECT_EQ(w->TGrid->Style, k.style);
        EXPECT_EQ(w->TGrid->RowHeight, k.rowHeight);
        EXPECT_TRUE(w->CheckAuto->isChecked());
        EXPECT_TRUE(w->AutoSend);
        EXPECT_FALSE(w->ButSend->isVisible());
        EXPECT_EQ(w->SendToTB->isVisible(), k.kind == kTimbreTemplates);
        EXPECT_EQ(w->BPMX->XarV() != nullptr, k.kind == kArpTemplates);
        EXPECT_FALSE(w->TGrid->isVisible()) << "an empty list hides the grid";
        // Clearing Auto Send shows SEND.
        w->CheckAuto->setChecked(false);
        EXPECT_TRUE(w->ButSend->isVisible());
        // Closed, it is only hidden; its item shows the same window as it was.
        w->close();
        rig.settle();
        EXPECT_FALSE(w->isVisible());
        const int changesShown = rig.synth().counters.paramChanges;
        EXPECT_EQ(open(k.kind), w);
        EXPECT_FALSE(w->AutoSend);
        EXPECT_EQ(rig.synth().counters.paramChanges, changesShown);
    }
}

TEST_F(TemplatesWindow, ApplyingEachKindChangesExactlyItsParametersEverywhere)
{
    for (const std::int64_t kind : {kArpTemplates, kFxTemplates, kVocoderTemplates}) {
        SCOPED_TRACE(itemOf(kind).title);
        Templates_Win* w = open(kind);
        ASSERT_NE(w, nullptr);
        chooseFromMenu(*w->ButLoad, Templates_Win::kFromBank1);
        ASSERT_EQ(templates().count(kind), 100);
        const std::int64_t row = aTemplateThatChangesThings(kind);
        ASSERT_GE(row, 0);
        ASSERT_LT(row, w->TGrid->visibleRows());

        const TemplateKind& k = *templateKind(kind);
        const auto controlsBefore = editorValues();
        const auto recordBefore = rig.state().editor.EVL_EDIT.VX_Decode();
        const auto synthBefore = rig.synth().editBuffer.VX_Decode();
        const auto heard = rig.synth().counters;
        const std::vector<std::int64_t> values =
            templates().collection(kind).templates[std::size_t(row)].VX_Decode();

        clickRow(*w, row);

        EXPECT_EQ(rig.synth().counters.paramChanges - heard.paramChanges, k.lastParam - k.firstParam + 1);
        EXPECT_EQ(rig.synth().counters.editDumps, heard.editDumps);
        const auto controls = editorValues();
        const auto record = rig.state().editor.EVL_EDIT.VX_Decode();
        const auto synth = rig.synth().editBuffer.VX_Decode();
        ASSERT_GE(controls.size(), 234u);
        ASSERT_EQ(record.size(), 234u);
        ASSERT_EQ(synth.size(), 234u);
        ASSERT_EQ(synthBefore.size(), 234u);
        for (std::int64_t p = 0; p < 234; ++p) {
            const auto i = std::size_t(p);
            if (p >= k.firstParam && p <= k.lastParam) {
                const std::int64_t expected = clamped(p, p == k.forcedOn ? 1 : values[i]);
                EXPECT_EQ(controls[i], expected) << "editor, parameter " << p;
                EXPECT_EQ(record[i], expected) << "edit record, parameter " << p;
                EXPECT_EQ(synth[i], expected) << "synthesizer, parameter " << p;
            } else {
                EXPECT_EQ(controls[i], controlsBefore[i]) << "editor, parameter " << p;
                EXPECT_EQ(record[i], recordBefore[i]) << "edit record, parameter " << p;
                EXPECT_EQ(synth[i], synthBefore[i]) << "synthesizer, parameter " << p;
            }
        }
        if (kind == kArpTemplates) {
            EXPECT_EQ(w->BPMX->XarV()->xValue, clamped(221, values[221])) << "the tempo knob follows";
        }
        // The template itself is untouched.
        EXPECT_EQ(templates().collection(kind).templates[std::size_t(row)].Data,
                  rig.state().bank.EVL_PROG[std::size_t(row)].Data);
    }
}

TEST_F(TemplatesWindow, ATimbreTemplateGoesIntoTheTargetTimbreAsOneDump)
{
    Templates_Win* w = open(kTimbreTemplates);
    ASSERT_NE(w, nullptr);
    chooseFromMenu(*w->ButLoad, Templates_Win::kFromBank2);
    ASSERT_EQ(templates().count(kTimbreTemplates), 100);
    EXPECT_EQ(templates().collection(kTimbreTemplates).templates[0].Data, rig.state().bank.EVL_PROG[100].Data);

    // Target B, then a press on row 2's B picture: its timbre B into timbre B.
    hands::click(*w->SendToTB, {5, 5});
    ASSERT_EQ(w->SendToTB->toTIMBR, 1);
    for (const auto& [x, from] : {std::pair{250, 124}, std::pair{60, 16}}) {
        SCOPED_TRACE(x);
        const Block before = *rig.state().editor.EVL_EDIT.Data;
        const auto heard = rig.synth().counters;
        clickRow(*w, 2, x);
        const Block& tmpl = *templates().collection(kTimbreTemplates).templates[2].Data;
        const Block& after = *rig.state().editor.EVL_EDIT.Data;
        for (std::size_t b = 0; b < 316; ++b) {
            const bool target = b >= 124 && b < 232;
            ASSERT_EQ(after[b], target ? tmpl[std::size_t(from) + b - 124] : before[b]) << "byte " << b;
        }
        EXPECT_EQ(rig.synth().counters.editDumps, heard.editDumps + 1);
        EXPECT_EQ(rig.synth().counters.paramChanges, heard.paramChanges);
        EXPECT_EQ(rig.synth().editBuffer.Data, rig.state().editor.EVL_EDIT.Data);
        // The editor shows what it holds.
        const auto values = rig.state().editor.EVL_EDIT.VX_Decode();
        for (std::size_t p = 96; p < 176; ++p)
            EXPECT_EQ(rig.state().VX.ParV[p].xValue, clamped(std::int64_t(p), values[p])) << p;
        EXPECT_FALSE(rig.state().editor.GONOT);
    }
}

TEST_F(TemplatesWindow, WithAutoSendOffOnlySendApplies)
{
    Templates_Win* w = open(kFxTemplates);
    ASSERT_NE(w, nullptr);
    chooseFromMenu(*w->ButLoad, Templates_Win::kFromBank3);
    w->CheckAuto->setChecked(false);
    const int before = rig.synth().counters.paramChanges;
    clickRow(*w, 3);
    EXPECT_EQ(w->TGrid->Row, 3);
    EXPECT_EQ(rig.synth().counters.paramChanges, before);
    hands::click(*w->ButSend, {5, 5});
    rig.settle();
    EXPECT_EQ(rig.synth().counters.paramChanges, before + 11);
}

TEST_F(TemplatesWindow, EditMenuCopiesPastesDeletesAndClears)
{
    Templates_Win* w = open(kVocoderTemplates);
    ASSERT_NE(w, nullptr);
    w->CheckAuto->setChecked(false);
    hands::click(*w->ButAdd, {5, 5});
    chooseFromMenu(*w->ButLoad, Templates_Win::kFromBank1);
    ASSERT_EQ(templates().count(kVocoderTemplates), 101);
    EXPECT_EQ(templates().collection(kVocoderTemplates).templates[0].Data, rig.state().editor.EVL_EDIT.Data);
    EXPECT_TRUE(w->TGrid->isVisible());

    clickRow(*w, 4);
    chooseFromMenu(*w->ButEdit, Templates_Win::kCopy);
    chooseFromMenu(*w->ButEdit, Templates_Win::kPaste);
    chooseFromMenu(*w->ButEdit, Templates_Win::kPaste);
    ASSERT_EQ(templates().count(kVocoderTemplates), 103);
    EXPECT_EQ(templates().collection(kVocoderTemplates).templates[102].Data, rig.state().bank.EVL_PROG[3].Data);

    chooseFromMenu(*w->ButEdit, Templates_Win::kDelete);
    EXPECT_EQ(templates().count(kVocoderTemplates), 102);
    EXPECT_EQ(templates().collection(kVocoderTemplates).templates[4].Data, rig.state().bank.EVL_PROG[4].Data);
    EXPECT_EQ(w->TGrid->Row, 4);

    // The clipboard is the window's kind's own.
    Templates_Win* fx = open(kFxTemplates);
    ASSERT_NE(fx, nullptr);
    chooseFromMenu(*fx->ButEdit, Templates_Win::kPaste);
    EXPECT_EQ(templates().count(kFxTemplates), 0);

    chooseFromMenu(*w->ButEdit, Templates_Win::kClearAll);
    EXPECT_EQ(templates().count(kVocoderTemplates), 0);
    EXPECT_FALSE(w->TGrid->isVisible());
    chooseFromMenu(*w->ButEdit, Templates_Win::kPaste);
    EXPECT_EQ(templates().count(kVocoderTemplates), 1);
    EXPECT_TRUE(w->TGrid->isVisible());
}

TEST_F(TemplatesWindow, SavedFilesLoadBackByteForByteAndADamagedOneIsRefused)
{
    Templates_Win* w = open(kArpTemplates);
    ASSERT_NE(w, nullptr);
    chooseFromMenu(*w->ButLoad, Templates_Win::kFromBank1);
    const QString path = rig.outside.tmp.path() + QStringLiteral("/mine.vxarp");
    rig.outside.dialogs.answers.push_back(path.toStdString());
    hands::click(*w->ButSave, {5, 5});
    rig.settle();
    const Block saved = ZZZZZ::Open_File(path).value_or(Block());
    EXPECT_EQ(saved, templates().Save_Templates(kArpTemplates));
    ASSERT_EQ(saved.size(), 26u + 100u * 316u);

    chooseFromMenu(*w->ButEdit, Templates_Win::kClearAll);
    rig.outside.dialogs.answers.push_back(path.toStdString());
    chooseFromMenu(*w->ButLoad, Templates_Win::kFromFile);
    ASSERT_EQ(templates().count(kArpTemplates), 100);
    EXPECT_EQ(templates().Save_Templates(kArpTemplates), saved);

    // Cut short by one byte: refused with its reason, the list kept.
    QFile cut(path);
    ASSERT_TRUE(cut.resize(qint64(saved.size()) - 1));
    rig.outside.dialogs.answers.push_back(path.toStdString());
    chooseFromMenu(*w->ButLoad, Templates_Win::kFromFile);
    EXPECT_EQ(templates().count(kArpTemplates), 100);
    ASSERT_FALSE(rig.outside.messages.messages.empty());
    EXPECT_NE(rig.outside.messages.messages.back().find("mine.vxarp"), std::string::npos);
    EXPECT_NE(rig.outside.messages.messages.back().find("It is damaged: its templates are cut short, or have bytes missing or added."), std::string::npos);
}

TEST_F(TemplatesWindow, NoteKeysPlayAndArrowKeysApplyTheNextTemplate)
{
    Templates_Win* w = open(kFxTemplates);
    ASSERT_NE(w, nullptr);
    chooseFromMenu(*w->ButLoad, Templates_Win::kFromBank1);
    const auto notesBefore = rig.synth().heardChannelMessages.size();
    QKeyEvent z(QEvent::KeyPress, Qt::Key_Z, Qt::NoModifier, QStringLiteral("z"));
    QCoreApplication::sendEvent(w, &z);
    rig.settle();
    ASSERT_GT(rig.synth().heardChannelMessages.size(), notesBefore);
    EXPECT_EQ(rig.synth().heardChannelMessages[notesBefore][0] & 0xF0, 0x90);

    const int before = rig.synth().counters.paramChanges;
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &down);
    rig.settle();
    EXPECT_EQ(w->TGrid->Row, 0);
    EXPECT_EQ(rig.synth().counters.paramChanges, before + 11) << "Auto Send applies the row reached";
}

// Timbre templates loaded from the ARC's bank, applied after a switch to the
// Vortalux: each is held to the Vortalux before it is shown and sent, and
// the templates themselves keep their values.
TEST_F(TemplatesWindow, ArcTimbreTemplatesAppliedOnTheVortaluxAreHeldBeforeTheyAreShownAndSent)
{
    Templates_Win* w = open(kTimbreTemplates);
    ASSERT_NE(w, nullptr);
    chooseFromMenu(*w->ButLoad, Templates_Win::kFromBank1);
    ASSERT_EQ(templates().count(kTimbreTemplates), 100);
    const std::vector<VX_Program> loaded = templates().collection(kTimbreTemplates).templates;
    ASSERT_TRUE(std::any_of(loaded.begin(), loaded.end(),
                            [](const VX_Program& t) { return modelcheck::holdsTypesBeyond(t, false); }));

    ASSERT_TRUE(rig.choose(MenuEditNames::kModelVortalux));
    ASSERT_FALSE(rig.state().synth.VX_ARC);
    const std::size_t heardBefore = rig.synth().heardMessages.size();
    const int dumps = rig.synth().counters.editDumps;
    auto key = [&](Qt::Key k) {
        QKeyEvent event(QEvent::KeyPress, k, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &event);
    };
    // Every template's timbre A, then every template's timbre B: a click on
    // the first row's picture, then the keyboard down the list (and back up).
    for (const int x : {60, 250}) {
        clickRow(*w, 0, x);
        for (int r = 1; r < 100; ++r)
            key(Qt::Key_Down);
        rig.settle();
        ASSERT_EQ(w->TGrid->Row, 99);
        for (int r = 1; r < 100; ++r)
            key(Qt::Key_Up);
        rig.settle();
        // What the editor shows is what it holds.
        EXPECT_FALSE(modelcheck::holdsTypesBeyond(rig.state().editor.EVL_EDIT, false)) << x;
        const auto values = rig.state().editor.EVL_EDIT.VX_Decode();
        for (const int t : kOscTypeParams)
            EXPECT_EQ(rig.state().VX.ParV[std::size_t(t)].xValue, values[std::size_t(t)]) << x << " type " << t;
    }
    EXPECT_EQ(rig.synth().counters.editDumps, dumps + 2 * 199);
    EXPECT_TRUE(modelcheck::heardOnlyWhatTheModelHolds(rig.synth(), false, heardBefore));
    EXPECT_EQ(rig.synth().editBuffer.Data, rig.state().editor.EVL_EDIT.Data);
    EXPECT_EQ(templates().collection(kTimbreTemplates).templates, loaded) << "the templates keep their values";
}

} // namespace
} // namespace vx
