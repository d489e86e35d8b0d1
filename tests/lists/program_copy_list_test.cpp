// The program copy list of the generators: its fills, appends, selection
// events, context menu, renames and drops.

#include <gtest/gtest.h>

#include <QMouseEvent>

#include "lists/List_Program_Class.h"
#include "support/FakeDialogs.h"
#include "lists/BankListRig.h"

namespace vx {
namespace {

using liststest::BankListRig;

class ProgramCopyListTest : public ::testing::Test {
protected:
    std::unique_ptr<List_Program_Class> makeList()
    {
        ProgramCopyListServices s;
        s.bank = &bank.rig->app.bank;
        s.synth = &bank.rig->app.synth;
        s.lists = &bank.rig->app.lists;
        s.painter = &bank.painter;
        s.popups = &popups;
        s.factory = [this]() -> const Block& { return bank.resources.thevorta(); };
        auto list = std::make_unique<List_Program_Class>(s);
        list->resize(240, 300);
        QObject::connect(list.get(), &List_Program_Class::SET_PROGRAM, list.get(),
                         [this](const VX_Program& p) { picked.push_back(p.GetData()); });
        return list;
    }
    VX_Program& bankProgram(int n) { return bank.rig->app.bank.EVL_PROG[static_cast<std::size_t>(n)]; }
    void select(List_Program_Class& list, std::initializer_list<int> rows)
    {
        list.clearSelection();
        for (const int row : rows)
            list.selectionModel()->select(list.model()->index(row, 0), QItemSelectionModel::Select);
    }
    void rightClick(List_Program_Class& list, int row)
    {
        const QRect r = list.visualRect(list.model()->index(row, 0));
        const QPointF at(r.center());
        QMouseEvent press(QEvent::MouseButtonPress, at, list.viewport()->mapToGlobal(at), Qt::RightButton,
                          Qt::RightButton, Qt::NoModifier);
        QApplication::sendEvent(list.viewport(), &press);
    }

    BankListRig bank;
    fakes::FakePopupMenus popups;
    std::vector<Block> picked;
};

TEST_F(ProgramCopyListTest, AFillSelectsRowZeroAndTellsTheOwnerOnce)
{
    for (int n = 0; n < 300; ++n)
        bankProgram(n).SetCat(n % 3 == 0 ? 5 : 2);
    bankProgram(7).Data->at(12) = 40; // read as category 8
    auto list = makeList();

    const struct {
        const char* what;
        std::function<void(List_Program_Class&)> fill;
        std::int64_t rows;
    } cases[] = {
        {"a category no program has", [](List_Program_Class& l) { l.Populate_Cat(7); }, 0},
        {"category 5", [](List_Program_Class& l) { l.Populate_Cat(5); }, 100},
        {"category 8 takes bytes above 8", [](List_Program_Class& l) { l.Populate_Cat(8); }, 1},
        {"all", [](List_Program_Class& l) { l.Populate_ALL(); }, 300},
        {"bank 2", [](List_Program_Class& l) { l.Populate_Bank(2); }, 100},
    };
    for (const auto& c : cases) {
        list->Reset();
        picked.clear();
        c.fill(*list);
        EXPECT_EQ(list->PRG_COUNT(), c.rows) << c.what;
        EXPECT_EQ(list->model()->rowCount(), c.rows) << c.what;
        if (c.rows == 0) {
            EXPECT_TRUE(picked.empty()) << c.what;
            EXPECT_TRUE(list->get_Selected().empty()) << c.what;
        } else {
            ASSERT_EQ(picked.size(), 1u) << c.what;
            EXPECT_EQ(picked[0], list->PROG(0)->GetData()) << c.what;
            EXPECT_EQ(list->get_Selected(), std::vector<std::int64_t>{0}) << c.what;
        }
    }
    list->Populate_Bank(2);
    EXPECT_EQ(list->PROG(0)->GetData(), bankProgram(200).GetData());
}

TEST_F(ProgramCopyListTest, TheArpeggiatorFillTakesEveryByteAboveZero)
{
    for (int n = 0; n < 300; ++n)
        bankProgram(n).Data->at(298) = 0;
    for (const int n : {4, 90, 299})
        bankProgram(n).Data->at(298) = static_cast<std::uint8_t>(n == 4 ? 1 : 255);
    auto list = makeList();
    list->Populate_Arp();
    ASSERT_EQ(list->PRG_COUNT(), 3);
    EXPECT_EQ(list->PROG(2)->GetData(), bankProgram(299).GetData());
}

TEST_F(ProgramCopyListTest, RowsAreCopiesOfTheirOwn)
{
    auto list = makeList();
    list->Populate_Bank(0);
    const Block before = bankProgram(3).GetData();
    list->programAt(3)->SetName("LIST ONLY");
    EXPECT_EQ(bankProgram(3).GetData(), before) << "renaming a row leaves the bank";
    bankProgram(4).SetName("BANK ONLY");
    EXPECT_NE(list->PROG(4)->trimName(), "BANK ONLY") << "a later bank change does not reach the row";

    // Filling from another copy list; an empty source changes nothing.
    auto other = makeList();
    other->Populate_KIDS(*list);
    EXPECT_EQ(other->PRG_COUNT(), 100);
    auto empty = makeList();
    other->Populate_KIDS(*empty);
    EXPECT_EQ(other->PRG_COUNT(), 100);
}

TEST_F(ProgramCopyListTest, AnAppendSelectsNothingAndTellsNobody)
{
    auto list = makeList();
    list->Populate_Bank(1);
    picked.clear();
    EXPECT_TRUE(list->addProgram(bankProgram(0), true));
    EXPECT_EQ(list->PRG_COUNT(), 1);
    EXPECT_TRUE(list->get_Selected().empty());
    EXPECT_TRUE(picked.empty());
    EXPECT_EQ(list->PROG(0)->GetData(), bankProgram(0).GetData());
}

// The menu names the row a right-click was made on, and its commands act on
// that row even when another was selected before.
TEST_F(ProgramCopyListTest, ARightClickActsOnTheRowItNames)
{
    auto list = makeList();
    list->Populate_Bank(0);
    select(*list, {1});
    popups.answers = {List_Program_Class::kCopy};
    rightClick(*list, 4);
    ASSERT_FALSE(popups.lastEntries.empty());
    EXPECT_EQ(popups.lastEntries[0].caption, "Copy: 005  " + list->PROG(4)->trimName());
    EXPECT_EQ(list->get_Selected(), std::vector<std::int64_t>{4});
    const Library_Class& clipboard = bank.rig->app.lists.PLIB;
    ASSERT_EQ(clipboard.COPY_COUNT(), 1);
    EXPECT_EQ(clipboard.COPY[0].GetData(), list->PROG(4)->GetData());

    // Inside a selection of several rows: Copy and Initialize of the range only.
    select(*list, {2, 3, 6});
    rightClick(*list, 3);
    std::vector<std::string> captions;
    for (const MenuEntry& e : popups.lastEntries)
        captions.push_back(e.separator ? "-" : e.caption);
    const std::string range = "003  " + list->PROG(2)->trimName() + " ... 007  " + list->PROG(6)->trimName();
    EXPECT_EQ(captions, (std::vector<std::string>{"Copy: " + range, "Initialize: " + range, "-", "Clear All"}));
}

TEST_F(ProgramCopyListTest, PasteAppendsTheClipboardUntilTheListIsFull)
{
    auto list = makeList();
    auto kids = makeList();
    kids->disable_Paste = true;
    Library_Class& clipboard = bank.rig->app.lists.PLIB;
    clipboard.clearCopy();
    for (int n = 0; n < 300; ++n)
        clipboard.copy_Add_OneProgram(bankProgram(n), false);
    list->Populate_ALL();
    kids->Populate_ALL();
    for (int k = 0; k < 3; ++k) {
        select(*list, {0}); // an append leaves no row selected, and a paste needs one
        list->EXE_PasteToBank();
    }
    EXPECT_EQ(list->PRG_COUNT(), 1001) << "300 + 701 of the next 900";
    EXPECT_FALSE(list->addProgram(bankProgram(0), false));
    EXPECT_EQ(clipboard.COPY_COUNT(), 300) << "the clipboard keeps its programs";
    select(*kids, {0});
    kids->EXE_PasteToBank();
    EXPECT_EQ(kids->PRG_COUNT(), 300);
}

TEST_F(ProgramCopyListTest, ClearAllAndInitialize)
{
    auto list = makeList();
    list->Populate_Bank(0);
    select(*list, {1, 2});
    list->EXE_Initialize();
    EXPECT_EQ(list->PROG(1)->trimName(), "Init Program");
    EXPECT_EQ(list->PROG(2)->GetData(), list->PROG(1)->GetData());
    EXPECT_NE(list->PROG(0)->trimName(), "Init Program");

    picked.clear();
    popups.answers = {List_Program_Class::kClearAll};
    rightClick(*list, 1); // inside the selection: it stays
    EXPECT_EQ(popups.lastEntries.back().caption, "Clear All");
    EXPECT_EQ(list->PRG_COUNT(), 0);
    EXPECT_TRUE(picked.empty());
}

TEST_F(ProgramCopyListTest, DropsFromOtherListsAppendAndADragBackAddsNothing)
{
    auto source = makeList();
    auto target = makeList();
    source->Populate_Bank(0);
    target->Populate_Bank(1);
    drag_Class_Prg& carrier = bank.rig->app.lists.DRAG_P;

    select(*source, {2, 5});
    auto payload = source->dragRow(2);
    ASSERT_TRUE(payload);
    EXPECT_FALSE(source->dropPayload(payload)) << "dropped back where it started";
    EXPECT_EQ(source->PRG_COUNT(), 100);
    EXPECT_TRUE(target->dropPayload(payload));
    ASSERT_EQ(target->PRG_COUNT(), 102);
    EXPECT_EQ(target->PROG(101)->GetData(), source->PROG(5)->GetData());
    EXPECT_EQ(carrier.DRAG_COUNT(), 0);

    // Foreign or stale payloads change nothing.
    EXPECT_FALSE(target->dropPayload(std::nullopt));
    EXPECT_FALSE(target->dropPayload(payload)) << "that drag is over";
    // The editor's bank pane is not a source these lists take from.
    payload = carrier.drag_row_PRG(bank.rig->app.bank.EVL_PROG, std::vector<std::int64_t>{7}, DragTags::kEditorPane,
                                   0, 7);
    ASSERT_TRUE(payload);
    EXPECT_FALSE(target->dropPayload(payload));
    EXPECT_EQ(target->PRG_COUNT(), 102);
    EXPECT_EQ(carrier.DRAG_COUNT(), 0);
}

} // namespace
} // namespace vx
