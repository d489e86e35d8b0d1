// The Program Genetics window's parent sources, view-mode arrows, ADD TO LIB
// and WRITE as the user reaches them in the program's own wiring.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include "GeneratorUserRig.h"
#include "appwiring/GeneratorWindowFixture.h"
#include "controls/QvzBut.h"
#include "generators/GeneticsWindow.h"
#include "library/AddToWin.h"
#include "library/CatLabel.h"
#include "library/WriteProgram.h"
#include "phantom/PhantomClass.h"
#include "phantom/PhantomWindow.h"
#include "support/SimEventLoop.h"

namespace vx {
namespace {

using namespace generatortest;

class GeneticsSourcesTest : public GeneratorWindowFixture<SndGen_Win> {
protected:
    GeneticsSourcesTest() : GeneratorWindowFixture("OptionsProgramGenetics") {}

    SndGen_Win& open()
    {
        SndGen_Win& w = openFromMenu();
        w.seedSource = [] { return std::uint64_t{77}; };
        return w;
    }
    std::vector<std::size_t> bankRowsOf(std::int64_t category)
    {
        std::vector<std::size_t> rows;
        const auto& bank = rig.state().bank.EVL_PROG;
        for (std::size_t i = 0; i < bank.size(); ++i)
            if (bank[i].category() == category)
                rows.push_back(i);
        return rows;
    }
};

TEST_F(GeneticsSourcesTest, TwelveSourcesPerParentInTheirPlaces)
{
    SndGen_Win& w = open();
    ASSERT_EQ(w.BUT_M.size(), 12u);
    ASSERT_EQ(w.BUT_D.size(), 12u);
    struct Place {
        std::size_t index;
        const char* caption; // null: the model's short category name
        int left, top;
    };
    const Place places[] = {
        {0, nullptr, 6, 28},   {3, nullptr, 207, 28},  {4, nullptr, 6, 50},      {7, nullptr, 207, 50},
        {10, "ALL", 6, 72},    {8, "PHANTOM", 73, 72}, {9, "ARP ON", 140, 72}, {11, "THE KIDS", 207, 72},
    };
    for (const Place& p : places) {
        const QString caption = p.caption ? QString::fromLatin1(p.caption)
                                          : QString::fromStdString(Cat_Label_short(static_cast<std::int64_t>(p.index),
                                                                                   rig.state().synth.VX_ARC));
        EXPECT_EQ(w.BUT_M[p.index]->Caption, caption) << p.index;
        EXPECT_EQ(w.BUT_M[p.index]->geometry(), QRect(p.left, p.top, 64, 18)) << p.index;
        EXPECT_EQ(w.BUT_D[p.index]->Caption, caption) << p.index;
        EXPECT_EQ(w.BUT_D[p.index]->geometry(), QRect(p.left + 302, p.top, 64, 18)) << p.index;
    }
    EXPECT_EQ(w.BUT_ADD->geometry(), QRect(724, 4, 92, 16));
    EXPECT_EQ(w.BUT_WRITE->geometry(), QRect(819, 4, 92, 16));
    EXPECT_EQ(w.BUT_ADD->Caption, QStringLiteral("ADD TO LIB"));
    EXPECT_EQ(w.BUT_WRITE->Caption, QStringLiteral("WRITE"));
    std::vector<const QvzBut*> all{w.BUT_ADD, w.BUT_WRITE};
    all.insert(all.end(), w.BUT_M.begin(), w.BUT_M.end());
    for (const QvzBut* button : all)
        EXPECT_TRUE(captionFits(*button)) << button->Caption.toStdString();
}

TEST_F(GeneticsSourcesTest, ACategoryMakesItsFirstProgramTheParentAndAuditionsIt)
{
    SndGen_Win& w = open();
    const std::vector<std::size_t> leads = bankRowsOf(1);
    ASSERT_FALSE(leads.empty());
    const int before = editDumps();
    hands::clickMiddle(*w.BUT_D[1]);
    rig.settle();
    EXPECT_EQ(w.Prg_D->PRG_COUNT(), static_cast<std::int64_t>(leads.size()));
    EXPECT_EQ(w.Prg_D->get_Selected(), std::vector<std::int64_t>{0});
    const VX_Program& first = rig.state().bank.EVL_PROG[leads.front()];
    EXPECT_EQ(w.DAD_PRG.Data, first.Data);
    EXPECT_EQ(w.DadText->text().toStdString(), first.trimName());
    EXPECT_EQ(editDumps(), before + 1);
    EXPECT_EQ(rig.synth().editBuffer.Data, first.Data);

    // Unticked, a new source still makes the parent but sends nothing.
    w.AutoA->setChecked(false);
    hands::clickMiddle(*w.BUT_D[10]);
    rig.settle();
    EXPECT_EQ(w.Prg_D->PRG_COUNT(), 300);
    EXPECT_EQ(w.DAD_PRG.Data, rig.state().bank.EVL_PROG[0].Data);
    EXPECT_EQ(editDumps(), before + 1);
}

TEST_F(GeneticsSourcesTest, TheKidsWaitForAGenerationThenFillTheParentList)
{
    SndGen_Win& w = open();
    const VX_Program mom = w.MOM_PRG;
    hands::clickMiddle(*w.BUT_M[11]);
    rig.settle();
    EXPECT_EQ(w.Prg_M->PRG_COUNT(), 300) << "no children yet: the list keeps its rows";
    EXPECT_EQ(w.MOM_PRG.Data, mom.Data);

    w.ButGen[2]->click();
    rig.settle();
    ASSERT_EQ(w.Prg_KIDS->PRG_COUNT(), 100);
    hands::clickMiddle(*w.BUT_M[11]);
    rig.settle();
    EXPECT_EQ(w.Prg_M->PRG_COUNT(), 100);
    EXPECT_EQ(w.MOM_PRG.Data, w.Prg_KIDS->PROG(0)->Data);
}

TEST_F(GeneticsSourcesTest, PhantomShowsThePhantomBanksAndTakesTheProgramsOfTheBankShown)
{
    SndGen_Win& w = open();
    hands::clickMiddle(*w.BUT_D[GeneratorWindow::kSourcePhantom]);
    rig.settle();
    PhantomWindows* phantom = rig.registry().kept<PhantomWindows>();
    ASSERT_NE(phantom, nullptr);
    ASSERT_NE(phantom->window(), nullptr) << "the phantom banks window came up";
    const PhantomClass& store = rig.state().lists.PhC;
    ASSERT_GE(store.phan_BANK, 0) << "it shows a bank";
    ASSERT_EQ(w.Prg_D->PRG_COUNT(), PhantomClass::kSlots);
    for (std::int64_t s = 0; s < PhantomClass::kSlots; ++s)
        EXPECT_EQ(*w.Prg_D->PROG(s)->Data, store.get_prgData(store.phan_BANK, s)) << "slot " << s;
}

TEST_F(GeneticsSourcesTest, AnEmptySourceEmptiesTheListButKeepsTheParent)
{
    SndGen_Win& w = open();
    const VX_Program mom = w.MOM_PRG;
    const QString label = w.MomText->text();
    // A collection without banks: the phantom window shows none.
    rig.state().lists.PhC.uCount = -1;
    hands::clickMiddle(*w.BUT_M[GeneratorWindow::kSourcePhantom]);
    rig.settle();
    EXPECT_EQ(w.Prg_M->PRG_COUNT(), 0);
    EXPECT_EQ(w.MOM_PRG.Data, mom.Data);
    EXPECT_EQ(w.MomText->text(), label);
    // Breeding then waits for a parent to be chosen again.
    const std::size_t messages = rig.outside.messages.messages.size();
    w.ButGen[0]->click();
    rig.settle();
    ASSERT_EQ(rig.outside.messages.messages.size(), messages + 1);
    EXPECT_EQ(rig.outside.messages.messages.back(), "Please select Parent 1 and 2!");
}

TEST_F(GeneticsSourcesTest, TheArrowsChangeTheRowHeightOfTheirPairOfLists)
{
    SndGen_Win& w = open();
    const std::int64_t lower = w.Prg_TOP->rowHeight();
    struct Case {
        std::int64_t answer, height;
    };
    for (const Case c : {Case{2, 48}, Case{1, 32}, Case{0, 20}}) {
        rig.outside.popups.answers = {c.answer};
        hands::clickMiddle(*w.CatArr);
        EXPECT_EQ(w.Prg_M->rowHeight(), c.height) << c.answer;
        EXPECT_EQ(w.Prg_D->rowHeight(), c.height) << c.answer;
        EXPECT_EQ(w.Prg_TOP->rowHeight(), lower);
    }
    ASSERT_EQ(rig.outside.popups.lastEntries.size(), 3u);
    EXPECT_EQ(rig.outside.popups.lastEntries[0].caption, "Names only ");

    rig.outside.popups.answers = {2};
    hands::clickMiddle(*w.CatArr1);
    EXPECT_EQ(w.Prg_TOP->rowHeight(), 48);
    EXPECT_EQ(w.Prg_KIDS->rowHeight(), 48);
    EXPECT_EQ(w.Prg_M->rowHeight(), 20);

    // Dismissed: nothing changes.
    rig.outside.popups.answer = kMenuNoChoice;
    hands::clickMiddle(*w.CatArr1);
    EXPECT_EQ(w.Prg_TOP->rowHeight(), 48);
}

TEST_F(GeneticsSourcesTest, AddToLibOffersTheAuditionedChildAndStoresIt)
{
    SndGen_Win& w = open();
    hands::clickMiddle(*w.BUT_D[10]);
    rig.settle();
    w.Prg_D->selectionModel()->select(w.Prg_D->model()->index(9, 0), QItemSelectionModel::ClearAndSelect);
    rig.settle();
    w.ButGen[0]->click();
    rig.settle();
    w.Prg_KIDS->selectionModel()->select(w.Prg_KIDS->model()->index(4, 0), QItemSelectionModel::ClearAndSelect);
    rig.settle();
    const VX_Program child = *w.Prg_KIDS->PROG(4);
    addToLibraryByButton(rig, *w.BUT_ADD, child);
}

TEST_F(GeneticsSourcesTest, WriteAsksForTheEditBufferAndOpensTheWriteDialog)
{
    SndGen_Win& w = open();
    hands::clickMiddle(*w.BUT_M[10]);
    rig.settle();
    const int requests = rig.synth().counters.currentRequests;
    hands::clickMiddle(*w.BUT_WRITE);
    writesnd* dialog = awaitWriteDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(rig.synth().counters.currentRequests, requests + 1);
    EXPECT_EQ(dialog->WriteProg->sper->text().toStdString(), w.MOM_PRG.trimName());
    dialog->close();
    rig.settle();
}

} // namespace
} // namespace vx
