// Writes into the bank started from the editor's bank list while an earlier
// write still waits for the synthesizer's acknowledgements, in the program as
// main() builds it over a simulated synthesizer that holds its
// acknowledgements back until the test lets them go. Whatever the second
// write is, the synthesizer ends holding exactly what the bank lists show.
// Then writes that always end: off-line, and on-line with an acknowledgement
// lost, late, or no answer at all.

#include "support/WindowRig.h"

#include "bankmanager/BankLista_cont.h"
#include "bankmanager/P_BANK.h"
#include "controls/QvzBut.h"
#include "controls/RenameDialog.h"
#include "editor/EditX.h"
#include "editor/IntroCon.h"
#include "lists/BankListPlans.h"
#include "lists/DragCarrier.h"
#include "lists/ListBox_Prog_Class.h"
#include "midi/BankReceiveWindow.h"
#include "midi/DUMP_Class.h"
#include "midi/Engine.h"
#include "midi/TransmitWindow.h"
#include "phantom/PhantomClass.h"
#include "phantom/PhantomLists.h"
#include "phantom/PhantomWindow.h"
#include "program/VX_Program.h"
#include "support/NameTyping.h"
#include "support/UserHands.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>

#include <algorithm>
#include <array>
#include <functional>

namespace vx {
namespace {

using wiringtest::factoryRecord;
using wiringtest::openAndFindSynth;
using wiringtest::Outside;

// The pop-up menu's tags are the menu indexes.
constexpr std::int64_t kCopyTag = BankListPlans::kCopy;
constexpr std::int64_t kPasteTag = BankListPlans::kPaste;
constexpr std::int64_t kInitializeTag = BankListPlans::kInitialize;

// The rows the first paste takes its programs from, and where it writes them.
constexpr int kCopiedFirst = 10;
constexpr int kCopied = 5;
constexpr int kPastedAt = 100;

using Bank = std::array<Block, 300>;

QPoint rowCentre(ListBox_Prog_Class& list, int row)
{
    const QModelIndex index = list.model()->index(row, 0);
    list.scrollTo(index);
    return list.visualRect(index).center();
}

// A press and release of the button over the row.
void pressRow(ListBox_Prog_Class& list, int row, Qt::MouseButton button,
              Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    const QPoint at = rowCentre(list, row);
    QMouseEvent down(QEvent::MouseButtonPress, at, list.viewport()->mapToGlobal(at), button, button, modifiers);
    QCoreApplication::sendEvent(list.viewport(), &down);
    QMouseEvent up(QEvent::MouseButtonRelease, at, list.viewport()->mapToGlobal(at), button, Qt::NoButton, modifiers);
    QCoreApplication::sendEvent(list.viewport(), &up);
}

// A drag over the row and its drop there.
void dropOnRow(ListBox_Prog_Class& list, const QMimeData& mime, int row)
{
    hands::dragAndDrop(*list.viewport(), mime, rowCentre(list, row), Qt::CopyAction | Qt::MoveAction);
}

struct BankSession {
    Outside outside;
    std::unique_ptr<VortaluxApp> app;
    ListBox_Prog_Class* list = nullptr;
    Bank expected; // what the lists should show, and the synthesizer hold, at the end

    BankSession()
    {
        app = outside.makeApp();
        if (!openAndFindSynth(*app))
            return;
        EditX* editor = app->editor();
        editor->show();
        list = editor->bankPane().PgGrid;
        // The synthesizer starts out holding what the lists show.
        for (std::size_t n = 0; n < 300; ++n) {
            outside.synth.programs[n].SetData(mirror(n));
            expected[n] = mirror(n);
        }
        settle();
    }

    AppState& state() { return app->state(); }
    Block mirror(std::size_t n) { return state().bank.EVL_PROG[n].GetData(); }
    void settle() { sim::processUntil([&] { return !outside.service.hasPendingInput(); }); sim::drainEvents(); }

    void press(int row, Qt::MouseButton button, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        pressRow(*list, row, button, modifiers);
    }
    // A click on a row, then one with Shift on the last row of the range; the
    // user's next move comes after what the clicks sent has been answered.
    void pick(int first, int last = -1)
    {
        press(first, Qt::LeftButton);
        if (last > first)
            press(last, Qt::LeftButton, Qt::ShiftModifier);
        settle();
    }
    // The context menu over the row, answered with the tag, and Yes to its question.
    void menu(int row, std::int64_t tag)
    {
        outside.popups.answers = {tag};
        outside.messages.yesNoAnswers = {true};
        press(row, Qt::RightButton);
    }
    // A paste over row `at`, chosen after the click's answer came (pause) or at once.
    void paste(int at, bool pause = true)
    {
        if (pause)
            pick(at);
        else
            press(at, Qt::LeftButton);
        menu(at, kPasteTag);
        for (int k = 0; k < kCopied; ++k)
            expected[static_cast<std::size_t>(at + k)] = expected[static_cast<std::size_t>(kCopiedFirst + k)];
    }
    // Drags row `from` and drops it on row `onto` of the same list: the two change places.
    void exchange(int from, int onto)
    {
        pick(from);
        const auto payload = list->dragRow(from);
        ASSERT_TRUE(payload);
        QMimeData mime;
        hands::putPayload(mime, *payload);
        dropMime(mime, onto);
        std::swap(expected[static_cast<std::size_t>(from)], expected[static_cast<std::size_t>(onto)]);
    }
    // New programs dragged from the library list onto the selected row `at`
    // (several after Yes).
    void dropFromLibrary(int at, std::size_t count)
    {
        pick(at);
        std::vector<VX_Program> dragged(count);
        for (std::size_t k = 0; k < dragged.size(); ++k) {
            dragged[k].SetData(SimSynth::makeRecord(7100 + static_cast<int>(k)));
            expected[static_cast<std::size_t>(at) + k] = dragged[k].GetData();
        }
        const auto payload = state().lists.DRAG_P.startDrag(DragTags::kLibrary, dragged, 0, 0);
        ASSERT_TRUE(payload);
        QMimeData mime;
        hands::putPayload(mime, *payload);
        outside.messages.yesNoAnswers = {true};
        dropMime(mime, at);
    }
    void dropMime(const QMimeData& mime, int row) { dropOnRow(*list, mime, row); }
    void initialize(int first, int last)
    {
        pick(first, last);
        menu(first, kInitializeTag);
        const Block initial = factoryRecord(app->context().resources().thevorta_arc(), 299);
        for (int n = first; n <= last; ++n)
            expected[static_cast<std::size_t>(n)] = initial;
    }
};

struct SecondWrite {
    const char* name;
    std::function<void(BankSession&)> start;
    int pickedAtTheEnd; // the last program picked, current once every write has ended
};

void PrintTo(const SecondWrite& w, std::ostream* os)
{
    *os << w.name;
}

class WriteWhileAPasteWaits : public ::testing::TestWithParam<SecondWrite> {};

TEST_P(WriteWhileAPasteWaits, TheSynthesizerEndsHoldingWhatTheListsShow)
{
    BankSession r;
    ASSERT_NE(r.list, nullptr);
    SimSynth& synth = r.outside.synth;
    ASSERT_TRUE(r.state().synth.VX_ARC);

    // Five programs copied, then pasted over five others; the synthesizer
    // stores the first and holds its acknowledgement back.
    r.pick(kCopiedFirst, kCopiedFirst + kCopied - 1);
    r.menu(kCopiedFirst, kCopyTag);
    r.settle();
    synth.options.holdAcknowledgements = true;
    r.paste(kPastedAt);
    r.settle();
    ASSERT_EQ(synth.storedOrder, std::vector<int>{kPastedAt});
    ASSERT_EQ(synth.heldAcknowledgements(), 1);
    for (int k = 0; k < kCopied; ++k)
        ASSERT_EQ(r.mirror(static_cast<std::size_t>(kPastedAt + k)), r.expected[static_cast<std::size_t>(kPastedAt + k)])
            << "the lists show the whole paste at once";

    GetParam().start(r);
    r.settle();
    EXPECT_EQ(synth.storedOrder, std::vector<int>{kPastedAt}) << "nothing more before the acknowledgement";

    // The acknowledgements go back one at a time until nothing waits; one
    // program leaves per acknowledgement.
    std::size_t released = 0;
    for (int guard = 0; guard < 100 && synth.heldAcknowledgements() > 0; ++guard) {
        synth.releaseAcknowledgements(1);
        ++released;
        r.settle();
        EXPECT_LE(synth.storedOrder.size(), released + 1);
    }
    EXPECT_EQ(synth.heldAcknowledgements(), 0);
    synth.options.holdAcknowledgements = false;
    r.settle();

    for (std::size_t n = 0; n < 300; ++n) {
        EXPECT_EQ(r.mirror(n), r.expected[n]) << "the lists at " << n;
        EXPECT_EQ(synth.programs[n].GetData(), r.expected[n]) << "the synthesizer at " << n;
    }
    // The last pick wins, and the editor shows what the synthesizer plays.
    const int current = GetParam().pickedAtTheEnd;
    EXPECT_EQ(r.state().editor.CUR_PRG, current);
    EXPECT_EQ(synth.currentProgram, current);
    EXPECT_EQ(r.state().editor.EVL_EDIT.GetData(), r.expected[static_cast<std::size_t>(current)]);
    EXPECT_EQ(synth.editBuffer.GetData(), r.expected[static_cast<std::size_t>(current)]);
}

INSTANTIATE_TEST_SUITE_P(
    BankList, WriteWhileAPasteWaits,
    ::testing::Values(
        SecondWrite{"PasteElsewhere", [](BankSession& r) { r.paste(200); }, 200},
        SecondWrite{"PasteOverSlotsNotYetSent", [](BankSession& r) { r.paste(kPastedAt + 2); }, kPastedAt + 2},
        SecondWrite{"Initialize", [](BankSession& r) { r.initialize(kPastedAt + 1, kPastedAt + 2); }, kPastedAt + 1},
        SecondWrite{"ExchangeOfASlotNotYetSent", [](BankSession& r) { r.exchange(kPastedAt + 3, 250); }, kPastedAt + 3},
        SecondWrite{"DropOfSeveralPrograms", [](BankSession& r) { r.dropFromLibrary(kPastedAt + 4, 3); }, kPastedAt + 4},
        SecondWrite{"DropOfOneProgram", [](BankSession& r) { r.dropFromLibrary(kPastedAt + 1, 1); }, kPastedAt + 1},
        SecondWrite{"PickOfASlotNotYetSent", [](BankSession& r) { r.pick(kPastedAt + 3); }, kPastedAt + 3}),
    [](const ::testing::TestParamInfo<SecondWrite>& info) { return std::string(info.param.name); });

TEST(BankWrites, APasteChosenBeforeThePickIsAnsweredKeepsWhatWasPasted)
{
    BankSession r;
    ASSERT_NE(r.list, nullptr);
    SimSynth& synth = r.outside.synth;
    r.pick(kCopiedFirst, kCopiedFirst + kCopied - 1);
    r.menu(kCopiedFirst, kCopyTag);
    r.settle();
    // The click asks the synthesizer for the slot's program; its answer, the
    // program the paste replaces, arrives after the paste began.
    const int requests = synth.counters.programRequests;
    r.paste(kPastedAt, false);
    r.settle();
    ASSERT_EQ(synth.counters.programRequests, requests + 1);
    ASSERT_TRUE(sim::processUntil([&] { return !r.app->transfers().queue->isWriting(); }));
    r.settle();
    for (std::size_t n = 0; n < 300; ++n) {
        EXPECT_EQ(r.mirror(n), r.expected[n]) << "the lists at " << n;
        EXPECT_EQ(synth.programs[n].GetData(), r.expected[n]) << "the synthesizer at " << n;
    }
}

// ---- Writes that always end, through the one window rig -------------------

// Long enough never to pass by itself: these tests pass each deadline when
// the case has reached it.
constexpr int kGraceNeverReached = 600000;

struct WriteRig {
    explicit WriteRig(bool online = true) : rig(options(online))
    {
        list = rig.editor().bankPane().PgGrid;
        queue().setGraceMs(kGraceNeverReached);
        // The synthesizer starts out holding what the lists show.
        for (std::size_t n = 0; n < 300; ++n)
            synth().programs[n].SetData(state().bank.EVL_PROG[n].GetData());
    }
    static sim::WindowRig::Options options(bool online)
    {
        sim::WindowRig::Options o;
        o.findSynth = online;
        return o;
    }

    DUMP_Class& queue() { return *rig.app->transfers().queue; }
    AppState& state() { return rig.state(); }
    SimSynth& synth() { return rig.synth(); }
    fakes::FakeMessageBoxes& messages() { return rig.outside.messages; }
    Block mirror(int n) { return state().bank.EVL_PROG[static_cast<std::size_t>(n)].GetData(); }
    // "NNN NAME" as the user is told of program n.
    std::string named(int n)
    {
        return Declaration_Module::FormatPrg(n) + " " + state().bank.EVL_PROG[static_cast<std::size_t>(n)].shownName();
    }

    // Everything the synthesizer sent has arrived and been handled.
    void quiet()
    {
        EXPECT_TRUE(sim::processUntil([&] { return !rig.outside.service.hasPendingInput(); }));
        sim::drainEvents();
    }
    void press(int row, Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        pressRow(*list, row, button, modifiers);
    }
    void pick(int first, int last = -1)
    {
        press(first);
        if (last > first)
            press(last, Qt::LeftButton, Qt::ShiftModifier);
        quiet();
    }
    // The context menu over the row, answered with the tag, and Yes to its question.
    void menu(int row, std::int64_t tag)
    {
        rig.outside.popups.answers = {tag};
        messages().yesNoAnswers = {true};
        press(row, Qt::RightButton);
    }
    // Rows first..last copied, then pasted from row `at` on: what the rows will hold.
    std::vector<Block> copyAndPaste(int first, int last, int at)
    {
        pick(first, last);
        menu(first, kCopyTag);
        std::vector<Block> pasted;
        for (int n = first; n <= last; ++n)
            pasted.push_back(mirror(n));
        pick(at);
        menu(at, kPasteTag);
        return pasted;
    }
    void dropAt(int row, const DragPayload& payload)
    {
        QMimeData mime;
        hands::putPayload(mime, payload);
        dropOnRow(*list, mime, row);
    }
    // The dump waiting for its acknowledgement has waited as long as it may.
    void passDeadline()
    {
        ASSERT_TRUE(queue().deadlineTimer().isActive());
        EXPECT_EQ(queue().deadlineTimer().interval(), queue().deadlineMs());
        queue().Deadline_Action();
    }
    // Three programs pasted at 101 whose second acknowledgement is late (it,
    // and every answer after it, held until releaseLate): the dump of 102
    // passes its deadline and the user is told.
    void lateAcknowledgementPassesItsDeadline()
    {
        synth().options.lateAcknowledgement = 2;
        copyAndPaste(10, 12, 100);
        ASSERT_TRUE(sim::processUntil([&] { return synth().storedOrder.size() == 2u; }));
        quiet();
        passDeadline();
        ASSERT_EQ(messages().messages.size(), 1u);
    }
    // The device inquiry sent after a deadline has waited as long as it may.
    void passInquiryDeadline()
    {
        ASSERT_TRUE(queue().deadlineTimer().isActive());
        EXPECT_LT(queue().deadlineTimer().interval(), queue().deadlineMs());
        queue().Deadline_Action();
    }
    // Every message box the user got names each of these programs, and the
    // last one names them all.
    void expectToldOf(const std::vector<int>& programs)
    {
        ASSERT_FALSE(messages().messages.empty());
        const std::string& told = messages().messages.back();
        for (const int n : programs)
            EXPECT_NE(told.find(named(n)), std::string::npos) << named(n) << " in: " << told;
    }
    // The editor's menu items and side buttons wait for the intro to close.
    void closeIntro()
    {
        rig.editor().Intro_Panel().HideMe();
        rig.editor().ON_Intro = false;
        rig.settle();
    }

    sim::WindowRig rig;
    ListBox_Prog_Class* list = nullptr;
};

struct OfflineWrite {
    const char* name;
    // Starts the write; answers what the rows written will hold.
    std::function<std::vector<std::pair<int, Block>>(WriteRig&)> write;
};

void PrintTo(const OfflineWrite& w, std::ostream* os)
{
    *os << w.name;
}

class OfflineBankWrite : public ::testing::TestWithParam<OfflineWrite> {};

TEST_P(OfflineBankWrite, ChangesTheListsOnlyAndTheNextPickActsAtOnce)
{
    WriteRig r(false);
    ASSERT_FALSE(r.rig.online);
    const auto written = GetParam().write(r);
    sim::drainEvents();
    for (const auto& [n, record] : written)
        EXPECT_EQ(r.mirror(n), record) << "the lists at " << n;
    EXPECT_FALSE(r.queue().isWriting()) << "nothing waits for a synthesizer that is not there";
    EXPECT_FALSE(r.queue().deadlineTimer().isActive());

    r.press(7);
    EXPECT_EQ(r.list->ListIndex(), 7);
    EXPECT_EQ(r.state().editor.CUR_PRG, 7) << "the editor follows the pick";
    EXPECT_EQ(r.state().editor.EVL_EDIT.GetData(), r.mirror(7));
    EXPECT_EQ(r.synth().counters.programDumps, 0);
    EXPECT_TRUE(r.messages().messages.empty());
}

INSTANTIATE_TEST_SUITE_P(
    BankList, OfflineBankWrite,
    ::testing::Values(
        OfflineWrite{"PasteOfOne",
                     [](WriteRig& r) {
                         const auto pasted = r.copyAndPaste(2, 2, 5);
                         return std::vector<std::pair<int, Block>>{{5, pasted[0]}};
                     }},
        OfflineWrite{"ExchangeDrag",
                     [](WriteRig& r) {
                         const Block a = r.mirror(3), b = r.mirror(6);
                         r.pick(3);
                         const auto payload = r.list->dragRow(3);
                         EXPECT_TRUE(payload);
                         if (payload)
                             r.dropAt(6, *payload);
                         return std::vector<std::pair<int, Block>>{{3, b}, {6, a}};
                     }},
        OfflineWrite{"InitializeOfSeveral",
                     [](WriteRig& r) {
                         r.pick(10, 12);
                         r.menu(10, kInitializeTag);
                         const Block initial = factoryRecord(r.rig.app->context().resources().thevorta_arc(), 299);
                         return std::vector<std::pair<int, Block>>{{10, initial}, {11, initial}, {12, initial}};
                     }},
        OfflineWrite{"RenameOfARow",
                     [](WriteRig& r) {
                         VX_Program renamed;
                         renamed.SetData(r.mirror(8));
                         renamed.SetNameText("OFF LINE");
                         hands::doubleClick(*r.list->viewport(), rowCentre(*r.list, 8));
                         renwin* dialog = sim::WindowRig::openWindow<renwin>();
                         EXPECT_NE(dialog, nullptr);
                         if (dialog) {
                             dialog->EText->selectAll();
                             sim::typeText(*dialog->EText, QStringLiteral("OFF LINE"));
                             hands::clickMiddle(*dialog->PushButton2);
                         }
                         return std::vector<std::pair<int, Block>>{{8, renamed.GetData()}};
                     }}),
    [](const ::testing::TestParamInfo<OfflineWrite>& info) { return std::string(info.param.name); });

TEST(BankWriteDeadline, IsTheDumpsTimeOnTheWirePlusTheGrace)
{
    EXPECT_EQ(DUMP_Class::wireMs(376), 121) << "376 bytes of 10 bits at 31250 baud: 120.32 ms";
    WriteRig r;
    r.queue().setGraceMs(DUMP_Class::kGraceMs);
    EXPECT_EQ(r.queue().deadlineMs(), 2121);
}

TEST(BankWriteDeadline, ALostAcknowledgementEndsTheRunAndTheUserIsToldWhatWasNotConfirmed)
{
    WriteRig r;
    ASSERT_TRUE(r.rig.online);
    r.synth().options.swallowAcknowledgement = 2;
    const auto pasted = r.copyAndPaste(10, 12, 100);
    ASSERT_TRUE(sim::processUntil([&] { return r.synth().storedOrder.size() == 2u; }));
    r.quiet();
    r.pick(7);
    EXPECT_NE(r.state().editor.CUR_PRG, 7) << "held while the write waits";
    EXPECT_TRUE(r.messages().messages.empty());

    r.passDeadline();
    ASSERT_EQ(r.messages().messages.size(), 1u);
    const std::string& told = r.messages().messages.front();
    EXPECT_NE(told.find("did not confirm"), std::string::npos) << told;
    EXPECT_NE(told.find(r.named(101)), std::string::npos) << told;
    EXPECT_NE(told.find(r.named(102)), std::string::npos) << told;
    EXPECT_EQ(told.find(r.named(100)), std::string::npos) << "100 was confirmed: " << told;
    EXPECT_EQ(r.state().editor.CUR_PRG, 7) << "the held pick is carried out";
    r.quiet();
    EXPECT_EQ(r.synth().storedOrder, (std::vector<int>{100, 101})) << "nothing after the lost acknowledgement";
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(r.mirror(100 + k), pasted[static_cast<std::size_t>(k)]) << "the lists keep the paste";

    // The synthesizer's own program 103 does not replace the one the lists hold.
    const int requests = r.synth().counters.programRequests;
    r.pick(102);
    ASSERT_EQ(r.synth().counters.programRequests, requests + 1);
    EXPECT_EQ(r.mirror(102), pasted[2]);
    EXPECT_EQ(r.state().editor.EVL_EDIT.GetData(), pasted[2]);

    // The queue is free: the next write goes out whole.
    r.synth().options.swallowAcknowledgement = 0;
    r.copyAndPaste(20, 21, 200);
    ASSERT_TRUE(sim::processUntil([&] { return !r.queue().isWriting(); }));
    r.quiet();
    EXPECT_EQ(r.synth().storedOrder, (std::vector<int>{100, 101, 200, 201}));
    EXPECT_EQ(r.messages().messages.size(), 1u);
}

TEST(BankWriteDeadline, ALateAcknowledgementReleasesNothingOfTheNextWrite)
{
    WriteRig r;
    ASSERT_NO_FATAL_FAILURE(r.lateAcknowledgementPassesItsDeadline());

    // A second paste while the late acknowledgement is still on its way; the
    // synthesizer then keeps its acknowledgements until the test lets them go.
    const auto second = r.copyAndPaste(20, 22, 200);
    r.synth().options.holdAcknowledgements = true;
    r.synth().releaseLate();
    ASSERT_TRUE(sim::processUntil([&] { return r.synth().storedOrder.size() == 3u; }));
    r.quiet();
    EXPECT_EQ(r.synth().storedOrder, (std::vector<int>{100, 101, 200}))
        << "the late acknowledgement is not taken for the dump of 201";
    for (int released = 1; r.synth().heldAcknowledgements() > 0 && released < 10; ++released) {
        r.synth().releaseAcknowledgements(1);
        r.quiet();
    }
    EXPECT_EQ(r.synth().storedOrder, (std::vector<int>{100, 101, 200, 201, 202}));
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(r.synth().programs[static_cast<std::size_t>(200 + k)].GetData(), second[static_cast<std::size_t>(k)]);
    EXPECT_FALSE(r.queue().isWriting());
    EXPECT_EQ(r.messages().messages.size(), 1u);
}

TEST(BankWriteDeadline, AnAcknowledgementJustBeforeTheDeadlineCarriesTheRunOn)
{
    WriteRig r;
    r.synth().options.lateAcknowledgement = 2;
    const auto pasted = r.copyAndPaste(10, 12, 100);
    ASSERT_TRUE(sim::processUntil([&] { return r.synth().storedOrder.size() == 2u; }));
    r.quiet();
    ASSERT_TRUE(r.queue().deadlineTimer().isActive()) << "the deadline has not passed yet";
    r.synth().releaseLate();
    ASSERT_TRUE(sim::processUntil([&] { return !r.queue().isWriting(); }));
    r.quiet();
    EXPECT_EQ(r.synth().storedOrder, (std::vector<int>{100, 101, 102}));
    EXPECT_FALSE(r.queue().deadlineTimer().isActive());
    EXPECT_TRUE(r.messages().messages.empty());
    EXPECT_EQ(r.state().editor.CUR_PRG, 102) << "the last program written becomes the current one";
    EXPECT_EQ(r.synth().programs[102].GetData(), pasted[2]);
}

TEST(BankWriteDeadline, ASynthesizerThatNeverAnswersIsWaitedForUntilTheDeadlineOnly)
{
    WriteRig r;
    r.queue().setGraceMs(0); // the real timer: only the time on the wire
    r.synth().options.noReply = true;
    const auto pasted = r.copyAndPaste(10, 11, 100);
    ASSERT_TRUE(sim::processUntil([&] { return !r.messages().messages.empty(); }));
    const std::string& told = r.messages().messages.front();
    EXPECT_NE(told.find(r.named(100)), std::string::npos) << told;
    EXPECT_NE(told.find(r.named(101)), std::string::npos) << told;
    EXPECT_EQ(r.synth().storedOrder, std::vector<int>{100});
    EXPECT_FALSE(r.queue().isWriting());
    r.pick(7);
    EXPECT_EQ(r.state().editor.CUR_PRG, 7);
    EXPECT_EQ(r.mirror(101), pasted[1]);
}

TEST(BankWriteDeadline, AnswersLaterThanTheInquirysDeadlineReleaseNoDumpOfTheNextWrite)
{
    WriteRig r;
    ASSERT_NO_FATAL_FAILURE(r.lateAcknowledgementPassesItsDeadline());

    // After the message the user pastes three programs at 201 (the click on
    // 201 asks the synthesizer for it); the inquiry the queue sent is not
    // answered in time either: its answer comes with the late acknowledgement.
    const auto second = r.copyAndPaste(20, 22, 200);
    r.quiet();
    EXPECT_EQ(r.synth().storedOrder, (std::vector<int>{100, 101})) << "the paste waits for the answer";
    r.passInquiryDeadline();
    ASSERT_EQ(r.messages().messages.size(), 2u) << "the paste waiting in line ends with one message";
    r.expectToldOf({200, 201, 202});
    EXPECT_FALSE(r.queue().isWriting());
    EXPECT_FALSE(r.queue().deadlineTimer().isActive());

    // The late answers arrive: the acknowledgement of 101, the answer to the
    // inquiry, the program 201 the click asked for.
    r.synth().releaseLate();
    r.quiet();
    EXPECT_EQ(r.synth().storedOrder, (std::vector<int>{100, 101})) << "a late acknowledgement releases nothing";
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(r.mirror(200 + k), second[static_cast<std::size_t>(k)]) << "the lists keep the paste at " << 200 + k;
    EXPECT_EQ(r.messages().messages.size(), 2u);

    // The synthesizer answers again: the next write goes out whole, and the
    // lists and the synthesizer agree.
    r.synth().options.lateAcknowledgement = 0;
    r.copyAndPaste(200, 202, 200);
    ASSERT_TRUE(sim::processUntil([&] { return !r.queue().isWriting(); }));
    r.quiet();
    EXPECT_EQ(r.synth().storedOrder, (std::vector<int>{100, 101, 200, 201, 202}));
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(r.synth().programs[static_cast<std::size_t>(200 + k)].GetData(), second[static_cast<std::size_t>(k)]);
    EXPECT_EQ(r.messages().messages.size(), 2u);
}

TEST(BankWriteDeadline, AnUnpluggedSynthesizerEndsEveryRunInLineWithOneMessageThenThePickActs)
{
    WriteRig r;
    r.synth().options.holdAcknowledgements = true;
    // Four pastes of five programs: the first waits for its first
    // acknowledgement, the others in line behind it.
    std::vector<Block> pasted = r.copyAndPaste(10, 14, 100);
    for (const int at : {120, 140, 160}) {
        r.pick(at);
        r.menu(at, kPasteTag);
    }
    r.quiet();
    ASSERT_EQ(r.synth().storedOrder, std::vector<int>{100});
    r.press(7);
    r.synth().unplug();
    r.rig.settle();
    ASSERT_FALSE(r.rig.engine().midi().connected());
    EXPECT_NE(r.state().editor.CUR_PRG, 7) << "held while the writes wait";

    r.passDeadline();
    ASSERT_EQ(r.messages().messages.size(), 1u);
    r.expectToldOf({100, 101, 104, 120, 121});
    EXPECT_NE(r.messages().messages.back().find("\n... 10 more: 141-145, 161-165\n"), std::string::npos)
        << "every program is named, the last ones in ranges: " << r.messages().messages.back();
    EXPECT_FALSE(r.queue().isWriting()) << "every run in line ended at the first deadline";
    EXPECT_FALSE(r.queue().deadlineTimer().isActive()) << "nothing more is waited for";
    EXPECT_EQ(r.state().editor.CUR_PRG, 7) << "the held pick acts then";
    for (const int at : {100, 120, 140, 160})
        for (int k = 0; k < 5; ++k)
            EXPECT_EQ(r.mirror(at + k), pasted[static_cast<std::size_t>(k)]) << "the lists keep the paste at " << at + k;
    r.rig.settle();
    EXPECT_EQ(r.messages().messages.size(), 1u);
}

struct ExplicitSend {
    const char* name;
    // Sends programs the user's way.
    std::function<void(WriteRig&)> send;
};

void PrintTo(const ExplicitSend& s, std::ostream* os)
{
    *os << s.name;
}

class SendWithNoOutputPort : public ::testing::TestWithParam<ExplicitSend> {};

TEST_P(SendWithNoOutputPort, SendsNothingAndSaysSoAtOnce)
{
    WriteRig r;
    r.closeIntro();
    r.synth().unplug();
    r.rig.settle();
    ASSERT_FALSE(r.rig.engine().midi().connected());
    std::vector<Block> before;
    for (int n = 0; n < 300; ++n)
        before.push_back(r.mirror(n));

    GetParam().send(r);
    r.rig.settle();
    ASSERT_EQ(r.messages().messages.size(), 1u);
    const std::string& told = r.messages().messages.front();
    EXPECT_NE(told.find("OFF-LINE"), std::string::npos) << told;
    EXPECT_NE(told.find("nothing was sent"), std::string::npos) << told;
    EXPECT_EQ(told.find("did not confirm"), std::string::npos) << told;
    EXPECT_EQ(sim::WindowRig::openWindow<M_TRN>(), nullptr) << "no transmit window waits for a Start";
    EXPECT_FALSE(r.queue().isWriting());
    EXPECT_FALSE(r.queue().isActive());
    EXPECT_FALSE(r.queue().deadlineTimer().isActive());
    for (int n = 0; n < 300; ++n)
        EXPECT_EQ(r.mirror(n), before[static_cast<std::size_t>(n)]) << "the lists at " << n;

    // Plugged in again, nothing left over goes out.
    r.synth().plugIn();
    r.rig.settle();
    EXPECT_TRUE(r.synth().storedOrder.empty());
    EXPECT_EQ(r.messages().messages.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    BankWrites, SendWithNoOutputPort,
    ::testing::Values(
        ExplicitSend{"BankManagerTransmit",
                     [](WriteRig& r) {
                         hands::click(*r.rig.editor().QvzButBM(), QPoint(10, 7));
                         r.rig.settle();
                         P_BANK* bank = sim::WindowRig::openWindow<P_BANK>();
                         ASSERT_NE(bank, nullptr);
                         hands::clickMiddle(*bank->but_Bank_TRAN());
                     }},
        ExplicitSend{"TransmitAllProgramData",
                     [](WriteRig& r) { EXPECT_TRUE(r.rig.choose("MIDITransmitAllProgramData")); }},
        ExplicitSend{"PhantomSendToBank",
                     [](WriteRig& r) {
                         PhantomClass& store = r.state().lists.PhC;
                         Block bank;
                         for (int s = 0; s < 100; ++s) {
                             const Block record = SimSynth::makeRecord(8100 + s);
                             bank.insert(bank.end(), record.begin(), record.end());
                         }
                         ASSERT_TRUE(store.add_Bank(bank, "OFFLINE", false));
                         ASSERT_TRUE(r.rig.choose("FilePhantomBanks"));
                         PhanSnd* phantom = sim::WindowRig::openWindow<PhanSnd>();
                         ASSERT_NE(phantom, nullptr);
                         phantom->PCON->Combo_Bank->rows().selectRow(store.uCount);
                         store.Select_Bank();
                         EXPECT_TRUE(phantom->menus()->choose("DumptoUserBank2"));
                     }}),
    [](const ::testing::TestParamInfo<ExplicitSend>& info) { return std::string(info.param.name); });

TEST(BankWrites, AReceiveAskedForWhileWritesAreInLineWaitsForThemThenStarts)
{
    WriteRig r;
    r.closeIntro();
    r.synth().options.swallowAcknowledgement = 2;
    const auto first = r.copyAndPaste(30, 34, 200);
    ASSERT_TRUE(sim::processUntil([&] { return r.synth().storedOrder.size() == 2u; }));
    const auto second = r.copyAndPaste(40, 44, 10);
    r.quiet();
    ASSERT_TRUE(r.queue().isWriting());
    // A pick held for the writes: carried out as they end, just before the
    // receive starts.
    r.press(7);
    r.quiet();

    ASSERT_TRUE(r.rig.choose("MIDIReceiveAllProgramData"));
    QPointer<M_REC> window = sim::WindowRig::openWindow<M_REC>();
    ASSERT_NE(window, nullptr);
    const int requests = r.synth().counters.programRequests;
    window->StartCom->click();
    r.quiet();
    EXPECT_EQ(r.synth().counters.programRequests, requests);
    ASSERT_FALSE(r.state().windows.Receive_ON) << "the receive waits for the writes";
    ASSERT_NE(window, nullptr);
    EXPECT_NE(window->Stat->text().indexOf(QStringLiteral("wait"), 0, Qt::CaseInsensitive), -1)
        << window->Stat->text().toStdString();

    // The swallowed acknowledgement's deadline: the first paste ends, and
    // once the synthesizer has answered the inquiry the user is told of it,
    // the second goes out whole, then the receive starts.
    r.passDeadline();
    ASSERT_TRUE(sim::processUntil([&] { return !r.messages().messages.empty(); }));
    ASSERT_EQ(r.messages().messages.size(), 1u);
    r.expectToldOf({201, 202, 203, 204});
    ASSERT_TRUE(sim::processUntil([&] {
        return !r.queue().isWriting() && r.synth().programRequestOrder.size() >= 300u && !r.state().windows.Receive_ON;
    }, 60000));
    r.quiet();
    EXPECT_EQ(r.synth().storedOrder, (std::vector<int>{200, 201, 10, 11, 12, 13, 14}))
        << "nothing received is sent back";
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(r.mirror(10 + k), second[static_cast<std::size_t>(k)]) << "the second paste is kept at " << 10 + k;
    EXPECT_EQ(r.mirror(200), first[0]);
    for (std::size_t n = 0; n < 300; ++n)
        EXPECT_EQ(r.mirror(static_cast<int>(n)), r.synth().programs[n].GetData()) << "the lists and the synthesizer at " << n;
    EXPECT_EQ(r.messages().messages.size(), 1u);
    EXPECT_EQ(r.synth().counters.programRequests, requests + 301) << "the pick's request and one chain of 300";
    EXPECT_EQ(r.state().editor.CUR_PRG, 7);
    EXPECT_EQ(r.state().editor.EVL_EDIT.GetData(), r.synth().programs[7].GetData()) << "the pick's answer is shown";
}

TEST(BankWrites, OneProgramDroppedBeforeThePickIsAnsweredKeepsWhatWasDropped)
{
    WriteRig r;
    VX_Program dropped;
    dropped.SetData(SimSynth::makeRecord(7300));
    const auto payload = r.state().lists.DRAG_P.startDrag(DragTags::kLibrary, {dropped}, 0, 0);
    ASSERT_TRUE(payload);
    // The click asks for program 51; its answer, the program the drop
    // replaces, arrives after the write has begun.
    const int requests = r.synth().counters.programRequests;
    r.press(50);
    r.dropAt(50, *payload);
    ASSERT_TRUE(sim::processUntil([&] { return !r.queue().isWriting(); }));
    r.quiet();
    ASSERT_EQ(r.synth().counters.programRequests, requests + 1);
    EXPECT_EQ(r.mirror(50), dropped.GetData());
    EXPECT_EQ(r.synth().programs[50].GetData(), dropped.GetData());
    EXPECT_EQ(r.state().editor.EVL_EDIT.GetData(), dropped.GetData());
}

// ---- Answers the protocol leaves unnumbered, where the queue can tell ----------

TEST(BankWriteDeadline, AClosedTransmitWindowsLateAcknowledgementReleasesNothingOfTheNextWrite)
{
    WriteRig r;
    r.closeIntro();
    // The user bank sent from the transmit window; the 11th acknowledgement
    // is slow, and the user closes the window meanwhile.
    r.synth().options.lateAcknowledgement = 11;
    ASSERT_TRUE(r.rig.choose("MIDITransmitUserBank201300"));
    QPointer<M_TRN> window = sim::WindowRig::openWindow<M_TRN>();
    ASSERT_NE(window, nullptr);
    window->StartCom->click();
    ASSERT_TRUE(sim::processUntil([&] { return r.synth().storedOrder.size() == 11u; }));
    r.quiet();
    window->PushButton1->click();
    ASSERT_TRUE(sim::processUntil([&] { return sim::WindowRig::openWindow<M_TRN>() == nullptr; }));

    // 011-015 pasted at 101, its second dump lost on the way.
    r.synth().options.loseDump = 13;
    const int inquiries = r.synth().counters.identityRequests;
    const auto pasted = r.copyAndPaste(10, 14, 100);
    ASSERT_TRUE(sim::processUntil([&] {
        return r.synth().counters.identityRequests > inquiries || r.synth().programDumpsSent() > 11;
    }));
    r.synth().releaseLate();
    ASSERT_TRUE(sim::processUntil([&] { return r.synth().programDumpsSent() >= 13; }));
    r.quiet();
    if (r.queue().isWriting())
        r.passDeadline();
    ASSERT_TRUE(sim::processUntil([&] { return !r.queue().isWriting(); }));
    r.quiet();

    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(r.mirror(100 + k), pasted[static_cast<std::size_t>(k)]) << "the lists keep the paste at " << 100 + k;
    EXPECT_EQ(r.synth().programs[100].GetData(), pasted[0]);
    EXPECT_NE(r.synth().programs[101].GetData(), pasted[1]) << "the dump of 102 was lost";
    r.expectToldOf({101});
    for (int n = 100; n < 105; ++n)
        if (r.synth().programs[static_cast<std::size_t>(n)].GetData() != r.mirror(n))
            r.expectToldOf({n});
}

TEST(BankWrites, APicksAnswerComingAfterAPastesAcknowledgementDoesNotReplaceThePaste)
{
    WriteRig r;
    r.pick(10, 12);
    r.menu(10, kCopyTag);
    std::vector<Block> pasted;
    for (int n = 10; n <= 12; ++n)
        pasted.push_back(r.mirror(n));
    // The click on 103 asks for it; the answer comes only after the paste.
    r.synth().options.slowProgramAnswers = true;
    r.pick(102);
    r.menu(102, kPasteTag);
    ASSERT_TRUE(sim::processUntil([&] { return !r.queue().isWriting(); }));
    r.quiet();
    ASSERT_EQ(r.synth().slowAnswers(), 1u);
    r.synth().releaseProgramAnswers();
    r.quiet();

    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(r.mirror(102 + k), pasted[static_cast<std::size_t>(k)]) << "the lists at " << 102 + k;
        EXPECT_EQ(r.synth().programs[static_cast<std::size_t>(102 + k)].GetData(), pasted[static_cast<std::size_t>(k)]);
    }
    EXPECT_EQ(r.state().editor.CUR_PRG, 104) << "the last program written is current";
    EXPECT_EQ(r.state().editor.EVL_EDIT.GetData(), pasted[2]);
    EXPECT_TRUE(r.messages().messages.empty());

    // A request made after the write is answered into the lists again.
    r.synth().options.slowProgramAnswers = false;
    r.synth().programs[102].SetData(SimSynth::makeRecord(7400)); // stored on the synthesizer's panel
    r.pick(102);
    EXPECT_EQ(r.mirror(102), r.synth().programs[102].GetData());
}

TEST(BankWrites, AReceiveThatWaitedForTheWritesFindsNoOutputPortSaysSoAndEnds)
{
    WriteRig r;
    r.closeIntro();
    r.synth().options.swallowAcknowledgement = 2;
    r.copyAndPaste(30, 32, 200);
    ASSERT_TRUE(sim::processUntil([&] { return r.synth().storedOrder.size() == 2u; }));
    ASSERT_TRUE(r.rig.choose("MIDIReceiveAllProgramData"));
    QPointer<M_REC> window = sim::WindowRig::openWindow<M_REC>();
    ASSERT_NE(window, nullptr);
    window->StartCom->click();
    r.quiet();
    ASSERT_FALSE(r.state().windows.Receive_ON) << "the receive waits for the writes";

    r.synth().unplug();
    r.rig.settle();
    ASSERT_FALSE(r.rig.engine().midi().connected());
    r.passDeadline();
    r.rig.settle();
    EXPECT_FALSE(r.queue().isWriting());
    EXPECT_FALSE(r.state().windows.Receive_ON);
    EXPECT_EQ(r.state().engine.Receive_TYPE, 0);
    EXPECT_TRUE(sim::processUntil([] { return sim::WindowRig::openWindow<M_REC>() == nullptr; }))
        << (window ? window->Stat->text().toStdString() : std::string());
    const auto& told = r.messages().messages;
    ASSERT_EQ(told.size(), 2u);
    auto toldOnce = [&](const std::string& text) {
        return std::count_if(told.begin(), told.end(), [&](const std::string& m) { return m.find(text) != std::string::npos; });
    };
    EXPECT_EQ(toldOnce("OFF-LINE"), 1);
    EXPECT_EQ(toldOnce(r.named(201)), 1);
    EXPECT_EQ(toldOnce(r.named(202)), 1);
}

TEST(BankWrites, AReceiveEndsTheGuardOfAProgramTheSynthesizerDidNotConfirm)
{
    WriteRig r;
    r.closeIntro();
    r.synth().options.swallowAcknowledgement = 2;
    r.copyAndPaste(10, 12, 100);
    ASSERT_TRUE(sim::processUntil([&] { return r.synth().storedOrder.size() == 2u; }));
    r.quiet();
    r.passDeadline();
    ASSERT_EQ(r.messages().messages.size(), 1u);
    r.expectToldOf({101, 102});
    r.quiet();

    ASSERT_TRUE(r.rig.choose("MIDIReceiveAllProgramData"));
    QPointer<M_REC> window = sim::WindowRig::openWindow<M_REC>();
    ASSERT_NE(window, nullptr);
    window->StartCom->click();
    ASSERT_TRUE(sim::processUntil([&] { return !r.state().windows.Receive_ON; }, 60000));
    r.quiet();
    for (std::size_t n = 0; n < 300; ++n)
        ASSERT_EQ(r.mirror(static_cast<int>(n)), r.synth().programs[n].GetData()) << n;

    // Stored on the synthesizer's panel since: a click on 102 takes it.
    r.synth().programs[101].SetData(SimSynth::makeRecord(7500));
    r.pick(101);
    EXPECT_EQ(r.mirror(101), r.synth().programs[101].GetData());
    EXPECT_EQ(r.state().editor.EVL_EDIT.GetData(), r.synth().programs[101].GetData());
    EXPECT_EQ(r.messages().messages.size(), 1u);
}

} // namespace
} // namespace vx
