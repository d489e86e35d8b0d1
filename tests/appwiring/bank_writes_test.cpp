// Writes into the bank started from the editor's bank list while an earlier
// write still waits for the synthesizer's acknowledgements, in the program as
// main() builds it over a simulated synthesizer that holds its
// acknowledgements back until the test lets them go. Whatever the second
// write is, the synthesizer ends holding exactly what the bank lists show.

#include "support/WindowRig.h"

#include "bankmanager/BankLista_cont.h"
#include "editor/EditX.h"
#include "lists/BankListPlans.h"
#include "lists/DragCarrier.h"
#include "lists/ListBox_Prog_Class.h"
#include "midi/DUMP_Class.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>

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

    QPoint rowCentre(int row)
    {
        const QModelIndex index = list->model()->index(row, 0);
        list->scrollTo(index);
        return list->visualRect(index).center();
    }
    void press(int row, Qt::MouseButton button, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        const QPoint at = rowCentre(row);
        QMouseEvent down(QEvent::MouseButtonPress, at, list->viewport()->mapToGlobal(at), button, button, modifiers);
        QCoreApplication::sendEvent(list->viewport(), &down);
        QMouseEvent up(QEvent::MouseButtonRelease, at, list->viewport()->mapToGlobal(at), button, Qt::NoButton,
                       modifiers);
        QCoreApplication::sendEvent(list->viewport(), &up);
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
        const std::string bytes = payload->encode();
        mime.setData(QString::fromLatin1(kProgramDragMime), QByteArray(bytes.data(), qsizetype(bytes.size())));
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
        const std::string bytes = payload->encode();
        mime.setData(QString::fromLatin1(kProgramDragMime), QByteArray(bytes.data(), qsizetype(bytes.size())));
        outside.messages.yesNoAnswers = {true};
        dropMime(mime, at);
    }
    void dropMime(const QMimeData& mime, int row)
    {
        const QPoint at = rowCentre(row);
        QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(list->viewport(), &enter);
        QDragMoveEvent move(at, Qt::CopyAction | Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(list->viewport(), &move);
        QDropEvent drop(QPointF(at), Qt::CopyAction | Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(list->viewport(), &drop);
    }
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

} // namespace
} // namespace vx
