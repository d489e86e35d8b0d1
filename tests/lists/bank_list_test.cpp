#include <gtest/gtest.h>

#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>

#include "BankListRig.h"
#include "library/Library_Class.h"
#include "lists/DragCarrier.h"

using namespace vx;
using namespace vx::liststest;

namespace {

bool synthHolds(BankListRig& r, int n, const Block& record)
{
    return sim::processUntil([&] { return r.synthRecord(n) == record; });
}

} // namespace

TEST(BankList, RowMapOfEachFilling)
{
    BankListRig r;
    auto list = r.makeList("drag prx prg");
    list->Populate_Bank(1);
    EXPECT_EQ(list->get_ITEM(0), 100);
    EXPECT_EQ(list->get_ITEM(99), 199);
    EXPECT_EQ(list->get_ITEM(100), -1);
    EXPECT_EQ(list->get_ITEM(-1), -1);
    list->Populate_Bank(3);
    EXPECT_EQ(list->rowCount(), 100) << "a fourth bank changes nothing";
    EXPECT_EQ(list->VIEW_TYPE, 0);

    for (int n = 0; n < 300; ++n)
        r.rig->app.bank.EVL_PROG[static_cast<std::size_t>(n)].SetCat(n % 2 ? 3 : 4);
    list->Populate_Cat(3);
    EXPECT_EQ(list->VIEW_TYPE, 1);
    EXPECT_EQ(list->rowCount(), 150);
    EXPECT_EQ(list->get_ITEM(1), 3);
    list->Populate_Cat(6);
    EXPECT_EQ(list->rowCount(), 0);
    EXPECT_EQ(list->VIEW_TYPE, 1);
}

TEST(BankList, PickingARowMakesItCurrentOnTheSynthesizerAndInTheEditor)
{
    BankListRig r;
    auto list = r.makeList("drag prx prg");
    const int changesBefore = r.rig->synth.counters.programChanges;
    r.select(*list, {42});
    EXPECT_EQ(r.rig->app.editor.CUR_PRG, 42);
    ASSERT_TRUE(sim::processUntil([&] { return r.rig->synth.counters.programChanges == changesBefore + 1; }));
    EXPECT_EQ(r.rig->synth.currentProgram, 42);
    ASSERT_FALSE(r.editor.shown.empty());
    EXPECT_EQ(r.editor.shown.back(), r.bankRecord(42)) << "the editor shows the picked program";

    // Selecting the current program from code raises nothing.
    const std::size_t shown = r.editor.shown.size();
    list->setProgramListindex(7);
    EXPECT_EQ(list->ListIndex(), 7);
    EXPECT_EQ(r.rig->app.editor.CUR_PRG, 42);
    list->setProgramListindex(400);
    EXPECT_EQ(list->ListIndex(), 7) << "a program the list does not show leaves the selection";
    r.select(*list, {42});
    EXPECT_EQ(r.editor.shown.size(), shown) << "picking the current program again sends nothing";
}

TEST(BankList, ContextMenuNamesTheSelectedRows)
{
    BankListRig r;
    auto list = r.makeList("drag prx prg");
    auto name = [&](int n) { return r.rig->app.bank.EVL_PROG[static_cast<std::size_t>(n)].trimName(); };
    r.select(*list, {4, 5});
    list->PopUp({10, 10});
    ASSERT_EQ(r.answers.menus.size(), 1u);
    const auto& several = r.answers.menus.back();
    EXPECT_EQ(several[0], "Copy: 005  " + name(4) + " and 006  " + name(5));
    EXPECT_EQ(several[1], "");
    EXPECT_EQ(several[2], "");
    EXPECT_EQ(several[3], "Initialize: 005  " + name(4) + " and 006  " + name(5));

    r.select(*list, {8});
    list->PopUp({10, 10});
    const auto& one = r.answers.menus.back();
    EXPECT_EQ(one[0], "Copy: 009  " + name(8));
    EXPECT_EQ(one[1], "") << "nothing to paste";
    EXPECT_EQ(one[2], "Rename: 009  " + name(8));

    r.answers.menuAnswers = {0};
    list->PopUp({10, 10});
    ASSERT_EQ(r.rig->app.lists.PLIB.COPY_COUNT(), 1);
    list->PopUp({10, 10});
    EXPECT_EQ(r.answers.menus.back()[1], "Paste: " + name(8));
}

TEST(BankList, RightClickOutsideTheSelectionSelectsTheClickedRowFirst)
{
    BankListRig r;
    auto list = r.makeList("drag prx prg");
    list->show();
    r.select(*list, {1, 2});
    const QRect row6 = list->visualRect(list->model()->index(6, 0));
    QMouseEvent press(QEvent::MouseButtonPress, row6.center(), list->viewport()->mapToGlobal(row6.center()),
                      Qt::RightButton, Qt::RightButton, Qt::NoModifier);
    QCoreApplication::sendEvent(list->viewport(), &press);
    EXPECT_EQ(list->get_Selected(), (std::vector<std::int64_t>{6}));
    ASSERT_EQ(r.answers.menus.size(), 1u);
    EXPECT_EQ(r.answers.menus.back()[2].substr(0, 11), "Rename: 007");
}

TEST(BankList, PasteWritesTheClipboardAfterYesOnly)
{
    BankListRig r;
    auto list = r.makeList("drag prx prg");
    r.select(*list, {10, 11});
    list->EXE_CopyFromBank();
    const Block a = r.bankRecord(10);
    const Block b = r.bankRecord(11);
    r.rig->app.bank.EVL_PROG[10].SetName("RENAMED");
    EXPECT_EQ(r.rig->app.lists.PLIB.COPY[0].GetData(), a) << "the clipboard holds its own copy";

    r.select(*list, {200});
    r.answers.yes = false;
    list->EXE_PasteToBank();
    ASSERT_EQ(r.answers.questions.size(), 1u);
    EXPECT_EQ(r.answers.questions.back(), "Write to/Replace Programs: 201  . . . 202 in the Bank?");
    r.rig->settle();
    EXPECT_EQ(r.rig->synth.counters.programDumps, 0) << "No sends nothing";
    EXPECT_NE(r.bankRecord(200), a);

    r.answers.yes = true;
    list->EXE_PasteToBank();
    EXPECT_EQ(r.bankRecord(200), a) << "the bank mirror changes at once";
    EXPECT_EQ(r.bankRecord(201), b);
    EXPECT_TRUE(synthHolds(r, 200, a));
    EXPECT_TRUE(synthHolds(r, 201, b));
    EXPECT_EQ(r.rig->synth.storedOrder, (std::vector<int>{200, 201}));
    EXPECT_EQ(r.rig->app.lists.PLIB.COPY_COUNT(), 2) << "a paste leaves the clipboard";
}

TEST(BankList, InitializeWritesTheInitialProgramOverTheSelectedPrograms)
{
    BankListRig r;
    auto list = r.makeList("drag prx prg");
    VX_Program initial;
    ASSERT_TRUE(initial.INITIALIZE([&]() -> const Block& { return r.resources.thevorta(); }));
    r.select(*list, {0, 2, 9});
    list->EXE_InitializeInBank();
    ASSERT_EQ(r.answers.questions.size(), 1u);
    EXPECT_EQ(r.answers.questions.back(), "Write to/Replace Programs: 001  . . . 010 in the Bank?");
    for (const int n : {0, 2, 9}) {
        EXPECT_EQ(r.bankRecord(n), initial.GetData());
        EXPECT_TRUE(synthHolds(r, n, initial.GetData())) << n;
    }
    EXPECT_NE(r.bankRecord(1), initial.GetData()) << "exactly the selected programs";
}

TEST(BankList, RenameOpensTheDialogForTheProgramMadeCurrent)
{
    BankListRig r;
    auto list = r.makeList("drag prx prg");
    r.rig->app.editor.CUR_PRG = 3;
    list->blockSignals(true);
    r.select(*list, {12});
    list->blockSignals(false);
    list->EXE_RenameProgram();
    EXPECT_EQ(r.rig->app.editor.CUR_PRG, 12);
    EXPECT_EQ(r.answers.renamed, (std::vector<std::int64_t>{12}));
}

TEST(BankList, DraggingOneProgramOntoAnotherInTheSameListExchangesThem)
{
    BankListRig r;
    auto list = r.makeList("drag bank prg");
    r.select(*list, {4});
    const Block five = r.bankRecord(4);
    const Block nine = r.bankRecord(8);
    const auto payload = list->dragRow(4);
    ASSERT_TRUE(payload);
    list->dragOverRow(8);
    list->dragOverRow(-1);   // below the last row: the last row passed over stays the target
    EXPECT_TRUE(list->dropPayload(payload));
    EXPECT_EQ(r.bankRecord(4), nine);
    EXPECT_EQ(r.bankRecord(8), five);
    EXPECT_TRUE(synthHolds(r, 8, five));
    EXPECT_TRUE(synthHolds(r, 4, nine));
    EXPECT_EQ(r.rig->synth.storedOrder, (std::vector<int>{8, 4})) << "the target first, after its acknowledgement the source";
    EXPECT_EQ(r.rig->app.lists.DRAG_P.DRAG_COUNT(), 0);
}

TEST(BankList, DropsFromTheOtherBankListAndTheirStops)
{
    BankListRig r;
    auto pane = r.makeList("drag prx prg");
    auto manager = r.makeList("drag bank prg");

    // One program: copied onto the program selected there, sent at once.
    r.select(*pane, {30});
    auto payload = pane->dragRow(30);
    r.select(*manager, {120});
    EXPECT_TRUE(manager->dropPayload(payload));
    EXPECT_TRUE(r.answers.questions.empty());
    EXPECT_TRUE(synthHolds(r, 120, r.bankRecord(30)));

    // Several onto 298: asked, and only what fits is written.
    r.select(*pane, {10, 11, 12, 13, 14});
    payload = pane->dragRow(10);
    r.select(*manager, {297});
    r.answers.yes = false;
    EXPECT_FALSE(manager->dropPayload(payload));
    EXPECT_EQ(r.rig->app.lists.DRAG_P.DRAG_COUNT(), 5) << "No keeps the drag";
    r.answers.yes = true;
    const Block first = r.bankRecord(10);
    EXPECT_TRUE(manager->dropPayload(payload));
    ASSERT_EQ(r.answers.questions.size(), 2u);
    const std::string q = r.answers.questions.back();
    EXPECT_EQ(q.substr(0, 21), "Replace Presets: 298 ") << q;
    EXPECT_NE(q.find("... to  300 "), std::string::npos) << q;
    EXPECT_EQ(r.bankRecord(297), first);
    EXPECT_EQ(r.bankRecord(299), r.rig->app.bank.EVL_PROG[12].GetData());

    // No row selected in the target.
    r.select(*pane, {50});
    payload = pane->dragRow(50);
    manager->clearSelection();
    EXPECT_FALSE(manager->dropPayload(payload));
    EXPECT_EQ(r.answers.messages, (std::vector<std::string>{"Select destination"}));
}

TEST(BankList, ForeignDropsChangeNothing)
{
    BankListRig r;
    auto list = r.makeList("drag prx prg");
    list->show();
    r.select(*list, {3});
    const auto payload = list->dragRow(3);   // a drag in progress
    r.select(*list, {20});
    const Block before = r.bankRecord(20);

    QMimeData text;
    text.setText(QStringLiteral("drag prx prg"));
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(list->viewport(), &drop);
    EXPECT_FALSE(drop.isAccepted());
    EXPECT_FALSE(list->dropPayload(std::nullopt));
    EXPECT_FALSE(list->dropPayload(DragPayload{"drag bank prg", payload->generation + 7}));
    r.rig->settle();
    EXPECT_EQ(r.bankRecord(20), before);
    EXPECT_EQ(r.rig->synth.counters.programDumps, 0);
}

TEST(BankList, ViewModeSetsTheRowHeightOfEveryFollowingList)
{
    BankListRig r;
    auto list = r.makeList("drag prx prg");
    list->show();
    auto height = [&] { return list->visualRect(list->model()->index(0, 0)).height(); };
    EXPECT_EQ(height(), 48);
    r.rig->app.lists.listViews.Change_List_View_Mode(1);
    EXPECT_EQ(height(), 20);
    r.rig->app.lists.listViews.Change_List_View_Mode(7);
    EXPECT_EQ(height(), 32);
    auto later = r.makeList("drag bank prg");
    EXPECT_EQ(later->rowHeight(), 32) << "a list made later takes the mode";
    r.rig->app.lists.listViews.Change_List_View_Mode(0);
}

// Highlighting one program after another, at either density and in the
// smallest rows, keeps only row pictures for what the list can show; a list
// that goes away gives its share back.
TEST(BankList, KeptRowPicturesStayWithinWhatTheListShows)
{
    BankListRig r;
    for (const auto& [ratio, mode] : {std::pair<qreal, std::int64_t>{2.0, 0}, {1.0, 1}}) {
        SCOPED_TRACE(testing::Message() << "ratio " << ratio << " mode " << mode);
        r.rig->app.lists.listViews.Change_List_View_Mode(mode);
        auto list = r.makeList("drag prx prg");
        list->show();
        const int shownRows = list->viewport()->height() / static_cast<int>(list->rowHeight()) + 2;
        EXPECT_EQ(r.painter.keptRowsLimit(), 3 * shownRows);
        QImage screen(list->size() * ratio, QImage::Format_ARGB32_Premultiplied);
        screen.setDevicePixelRatio(ratio);
        for (int row = 0; row < 120; ++row) {
            list->setCurrentIndex(list->model()->index(row, 0));
            list->scrollTo(list->model()->index(row, 0));
            list->render(&screen);
            ASSERT_LE(r.painter.keptRows(), 3 * shownRows) << "after row " << row;
        }
        EXPECT_GT(r.painter.keptRows(), shownRows / 2) << "the rows on screen are kept";
        list.reset();
        EXPECT_EQ(r.painter.keptRowsLimit(), 64) << "no list left: the painter's own small bound";
    }
    r.rig->app.lists.listViews.Change_List_View_Mode(0);
}
