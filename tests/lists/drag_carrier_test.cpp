#include <gtest/gtest.h>

#include "ListsTestData.h"
#include "lists/DragCarrier.h"

using namespace vx;
using namespace vx::liststest;

TEST(DragPayload, OnlyTheProgramsOwnPayloadDecodes)
{
    const DragPayload p{"drag lib  prg", 42};
    const auto back = DragPayload::decode(p.encode());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->tag, "drag lib  prg");
    EXPECT_EQ(back->generation, 42u);
    for (const char* foreign : {"", "hello", "drag bank prg", "drag bank prg\n", "drag bank prg\nx1",
                                "unknown tag\n3", "drag lib prg\n3", "drag bank prg\n-1"})
        EXPECT_FALSE(DragPayload::decode(foreign)) << foreign;
}

TEST(DragCarrier, SmallOperations)
{
    drag_Class_Prg carrier;
    carrier.Source_A(0, -1);
    EXPECT_EQ(carrier.exBn_A, -1);
    EXPECT_EQ(carrier.exPr_A, -1);
    carrier.Source_A(3, 7);
    carrier.Source_B(3, 9);
    carrier.Source_B(3, -1);
    EXPECT_EQ(carrier.exPr_B, 9);
    carrier.add_Program(named("A"), false);
    carrier.add_Program(named("B"), true);
    EXPECT_EQ(carrier.DRAG_COUNT(), 1);
    carrier.reset();
    EXPECT_EQ(carrier.DRAG_COUNT(), 0);
    EXPECT_EQ(carrier.exBn_A, -1);
    EXPECT_EQ(carrier.exPr_A, -1);
    EXPECT_EQ(carrier.exBn_B, -1);
    EXPECT_EQ(carrier.exPr_B, -1);
}

TEST(DragCarrier, DragCancelRules)
{
    drag_Class_Prg carrier;
    EXPECT_TRUE(carrier.DRAG_CANCEL("List_Prog", "List_Prog")) << "an empty carrier";
    struct Case {
        std::string source, target;
        bool cancel, emptied;
    };
    const Case cases[] = {
        {"List_Prog", "List_Prog", true, true},
        {"drag prx prg", "List_Prog", true, true},
        {"List_Prog", "drag top  prg", false, false},
        {"drag lib  prg", "List_Prog", false, false},
        {"drag bank prg", "List_Prog", false, false},
        {"something", "List_Prog", true, true},
    };
    for (const Case& c : cases) {
        carrier.add_Program(named("X"), true);
        EXPECT_EQ(carrier.DRAG_CANCEL(c.source, c.target), c.cancel) << c.source;
        EXPECT_EQ(carrier.DRAG_COUNT() == 0, c.emptied) << c.source;
    }
}

TEST(DragCarrier, BankDragCollectsTheSelectedRowsInRowOrder)
{
    const auto bank = numberedBank();
    drag_Class_Prg carrier;
    const std::int64_t rows[] = {100, 149, -1, 199};
    const auto payload = carrier.drag_row_PRG(bank, rows, DragTags::kBank, 0, 149);
    ASSERT_TRUE(payload);
    EXPECT_EQ(payload->tag, "drag bank prg");
    ASSERT_EQ(carrier.DRAG_COUNT(), 3);
    EXPECT_EQ(carrier.DRAG[0].trimName(), "P101");
    EXPECT_EQ(carrier.DRAG[1].trimName(), "P150");
    EXPECT_EQ(carrier.DRAG[2].trimName(), "P200");
    EXPECT_EQ(carrier.exBn_A, 0);
    EXPECT_EQ(carrier.exPr_A, 149);
    EXPECT_TRUE(carrier.carries(*payload));
}

TEST(DragCarrier, NothingToDragStartsNothing)
{
    const auto bank = numberedBank();
    drag_Class_Prg carrier;
    carrier.add_Program(named("OLD"), true);
    const std::int64_t rows[] = {3};
    EXPECT_FALSE(carrier.drag_row_PRG(bank, rows, DragTags::kEditorPane, 0, -1));
    EXPECT_EQ(carrier.DRAG_COUNT(), 1) << "a negative row leaves the carrier";
    EXPECT_FALSE(carrier.drag_row_PRG(bank, {}, DragTags::kEditorPane, 0, 3));
    EXPECT_EQ(carrier.DRAG_COUNT(), 0);
    EXPECT_FALSE(carrier.drag_row_PRG(bank, rows, "not a tag", 0, 3));
}

TEST(DragCarrier, ADragBelongsToOneGeneration)
{
    const auto bank = numberedBank();
    drag_Class_Prg carrier;
    const std::int64_t rows[] = {3};
    const auto first = carrier.drag_row_PRG(bank, rows, DragTags::kBank, 0, 3);
    const auto second = carrier.drag_row_PRG(bank, rows, DragTags::kBank, 0, 3);
    ASSERT_TRUE(first && second);
    EXPECT_FALSE(carrier.carries(*first)) << "a stale payload";
    EXPECT_TRUE(carrier.carries(*second));
    carrier.dragEnded(first->generation);
    EXPECT_EQ(carrier.DRAG_COUNT(), 1) << "the end of an older drag leaves the new one";
    carrier.dragEnded(second->generation);
    EXPECT_EQ(carrier.DRAG_COUNT(), 0);
    EXPECT_FALSE(carrier.carries(*second));
}

TEST(DragCarrier, CopiesAreTakenAtTheStart)
{
    auto bank = numberedBank();
    drag_Class_Prg carrier;
    const std::int64_t rows[] = {0};
    ASSERT_TRUE(carrier.drag_row_PRG(bank, rows, DragTags::kBank, 0, 0));
    bank[0].SetName("CHANGED");
    EXPECT_EQ(carrier.DRAG[0].trimName(), "P001");

    std::vector<VX_Program> copies{named("A"), named("B"), named("C")};
    const std::int64_t picked[] = {2, 0};
    ASSERT_TRUE(carrier.drag_row_List_Program(copies, picked, DragTags::kCopyList, 2));
    EXPECT_EQ(carrier.DRAG[0].trimName(), "C");
    EXPECT_EQ(carrier.exPr_A, -1) << "copy lists record no source";
    ASSERT_TRUE(carrier.startDrag(DragTags::kLibrary, {named("L")}, 4, 1));
    EXPECT_EQ(carrier.exBn_A, 4);
}

namespace {

// A carrier loaded by a drag of `count` programs from `tag` starting at program `from`.
struct Loaded {
    drag_Class_Prg carrier;
    std::optional<DragPayload> payload;
};
void load(Loaded& l, std::span<const VX_Program> bank, std::string_view tag, std::vector<std::int64_t> rows)
{
    l.payload = l.carrier.drag_row_PRG(bank, rows, tag, 0, rows.front());
}

} // namespace

TEST(BankDrops, DecisionsByTagCountAndSelection)
{
    const auto bank = numberedBank();
    using K = BankDrop::Kind;

    Loaded one;
    load(one, bank, DragTags::kBank, {4});
    one.carrier.Source_B(0, 8);
    BankDrop d = decideBankDrop(one.carrier, one.payload, DragTags::kBank, 20, bank);
    EXPECT_EQ(d.kind, K::Exchange);
    EXPECT_EQ(d.first, 4);
    EXPECT_EQ(d.last, 8);

    d = decideBankDrop(one.carrier, one.payload, DragTags::kEditorPane, 20, bank);
    EXPECT_EQ(d.kind, K::WriteOne) << "from the other bank list: a copy onto the selected program";
    EXPECT_EQ(d.first, 20);

    d = decideBankDrop(one.carrier, one.payload, DragTags::kEditorPane, -1, bank);
    EXPECT_EQ(d.kind, K::SelectDestination);
    d = decideBankDrop(one.carrier, one.payload, DragTags::kLibrary, 3, bank);
    EXPECT_EQ(d.kind, K::SelectDestination);

    Loaded self;
    load(self, bank, DragTags::kEditorPane, {4});
    self.carrier.Source_B(0, 4);
    EXPECT_EQ(decideBankDrop(self.carrier, self.payload, DragTags::kEditorPane, 4, bank).kind, K::EmptyCarrier);

    Loaded three;
    load(three, bank, DragTags::kEditorPane, {1, 2, 3});
    three.carrier.Source_B(0, 9);
    EXPECT_EQ(decideBankDrop(three.carrier, three.payload, DragTags::kEditorPane, 9, bank).kind, K::EmptyCarrier);
    d = decideBankDrop(three.carrier, three.payload, DragTags::kBank, 298, bank);
    EXPECT_EQ(d.kind, K::AskWriteSeveral);
    EXPECT_EQ(d.first, 298);
    EXPECT_EQ(d.last, 299);
    EXPECT_EQ(d.question, "Replace Presets: 299 P299... to  300 P300?");
}

TEST(BankDrops, ForeignOrStalePayloadsChangeNothing)
{
    const auto bank = numberedBank();
    Loaded l;
    load(l, bank, DragTags::kBank, {4});
    const auto stale = l.payload;
    EXPECT_EQ(decideBankDrop(l.carrier, std::nullopt, DragTags::kEditorPane, 3, bank).kind, BankDrop::Kind::Nothing);
    EXPECT_EQ(decideBankDrop(l.carrier, DragPayload{"drag bank prg", 999}, DragTags::kEditorPane, 3, bank).kind,
              BankDrop::Kind::Nothing);
    l.carrier.dragEnded(l.payload->generation);
    EXPECT_EQ(decideBankDrop(l.carrier, stale, DragTags::kEditorPane, 3, bank).kind, BankDrop::Kind::Nothing);
}
