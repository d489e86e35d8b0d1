// The question the transmit queue asks after a deadline, and the quit around
// it. An acknowledgement carries no number, so after a deadline the queue
// waits for the synthesizer to answer a device inquiry; the synthesizer
// answers in order, and the MIDI setup window asks too (whenever it is shown,
// activated or its Poll pressed): only the reply to the queue's own inquiry
// lets the line go on. After "quit now" nothing more is said; the quit
// question asks about the writes exactly when it names programs, and a
// question the line's end makes untrue while it is open is taken back for
// one that is true.

#include "support/BankDesk.h"

#include "app/AppContext.h"
#include "app/QuitWaitWindow.h"
#include "midi/MidiBackend.h"
#include "midi/TransmitWindow.h"
#include "midi/VX_MIDI_Module.h"
#include "midisetup/MIDI_IO.h"

#include <gtest/gtest.h>

#include <QPointer>
#include <QPushButton>

#include <algorithm>
#include <csignal>
#include <functional>
#include <string>
#include <vector>

namespace vx::queuequestion {
namespace {

using Declaration_Module::FormatPrg;

// The desk, and the deadlines of a dump and of device inquiries passed by hand.
struct Session : sim::BankDesk {
    using sim::BankDesk::BankDesk;

    // The dump waiting for its acknowledgement has waited as long as it may.
    void passDeadline()
    {
        ASSERT_TRUE(queue().deadlineTimer().isActive());
        ASSERT_EQ(queue().deadlineTimer().interval(), queue().deadlineMs()) << "a dump's deadline";
        queue().Deadline_Action();
    }
    // Every device inquiry sent so far has waited for its reply as long as it may.
    void passInquiryDeadlines()
    {
        VX_MIDI_Module& midi = rig.engine().midi();
        const DeviceInquiries& inquiries = state().engine.inquiries;
        while (!inquiries.isOverdue(inquiries.lastSent)) {
            ASSERT_TRUE(midi.inquiryDeadlineTimer().isActive());
            midi.InquiryDeadline_Action();
        }
        rig.settle();
    }
    // The user waits for the writes: what is on its way arrives, and the
    // deadline of whatever still waits for an answer passes.
    void waitForTheLine()
    {
        rig.settle();
        while (queue().deadlineTimer().isActive()) {
            queue().Deadline_Action();
            rig.settle();
        }
    }
    // Every slot where the lists and the synthesizer differ is named in a
    // message the user got.
    void expectEveryDifferenceNamed()
    {
        for (int n = 0; n < 300; ++n) {
            if (mirror(n) == synth().programs[static_cast<std::size_t>(n)].GetData())
                continue;
            const bool told = std::any_of(boxes().messages.begin(), boxes().messages.end(),
                                          [&](const std::string& m) { return m.find(named(n)) != std::string::npos; });
            EXPECT_TRUE(told) << named(n) << " differs and no message names it";
        }
    }
};

// ---- Only the reply to the queue's own inquiry lets the line go on ----------

struct EarlierInquiry {
    const char* name;
    int inquiries; // device inquiries the synthesizer hears from it
    std::function<void(Session&)> ask;
};

void PrintTo(const EarlierInquiry& e, std::ostream* os)
{
    *os << e.name;
}

class RepliesOwedBeforeTheQueuesOwn : public ::testing::TestWithParam<EarlierInquiry> {};

// The synthesizer stalls with a device inquiry of the setup window unanswered;
// 011-013 are pasted at 101 and again at 151, which waits in line; the
// first dump passes its deadline and the queue asks. The synthesizer then
// answers in the order it heard: the setup window's reply, 101's
// acknowledgement, the queue's reply. The dump of 152 is lost on its way.
TEST_P(RepliesOwedBeforeTheQueuesOwn, AreCountedOutAndEveryProgramIsWrittenOrNamed)
{
    Session s;
    ASSERT_TRUE(s.rig.online);
    std::vector<Block> old;
    for (int n = 0; n < 300; ++n)
        old.push_back(s.mirror(n));
    s.copy(10, 12);
    const std::vector<Block> pasted = s.mirrors(10, 12);

    s.synth().stall();
    const int inquiries = s.synth().counters.identityRequests;
    GetParam().ask(s);
    ASSERT_TRUE(sim::processUntil(
        [&] { return s.synth().counters.identityRequests == inquiries + GetParam().inquiries; }));
    s.pasteAt(100);
    ASSERT_TRUE(sim::processUntil([&] { return s.synth().storedOrder.size() == 1u; }));
    s.pasteAt(150);
    s.rig.settle();
    ASSERT_EQ(s.synth().storedOrder, std::vector<int>{100}) << "the second paste waits in line";

    s.passDeadline();
    ASSERT_TRUE(sim::processUntil(
        [&] { return s.synth().counters.identityRequests == inquiries + GetParam().inquiries + 1; }))
        << "the queue asks";
    EXPECT_TRUE(s.boxes().messages.empty()) << "told with what waits in line";

    s.synth().options.loseDump = s.synth().programDumpsSent() + 2;
    s.synth().releaseLate();
    ASSERT_TRUE(sim::processUntil([&] { return s.synth().programDumpsSent() >= s.synth().options.loseDump; }));
    s.rig.settle();
    if (s.queue().isWriting()) {
        ASSERT_NO_FATAL_FAILURE(s.passDeadline());
    }
    ASSERT_TRUE(sim::processUntil([&] { return !s.queue().isWriting(); }));
    s.rig.settle();

    for (const int at : {100, 150})
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(s.mirror(at + k), pasted[static_cast<std::size_t>(k)]) << "the lists keep the paste at " << at + k;
    EXPECT_EQ(s.synth().programs[150].GetData(), pasted[0]) << "151 is written";
    // The synthesizer holds at each slot what the user wrote there or its own old program.
    for (int n = 0; n < 300; ++n) {
        const Block held = s.synth().programs[static_cast<std::size_t>(n)].GetData();
        if (held != old[static_cast<std::size_t>(n)]) {
            EXPECT_EQ(held, s.mirror(n)) << FormatPrg(n);
        }
    }
    s.expectEveryDifferenceNamed();
    // Told of the first paste once the queue's own reply came, then of
    // what its deadline left unwritten of the second.
    ASSERT_EQ(s.boxes().messages.size(), 2u);
    for (const int n : {100, 101, 102})
        EXPECT_NE(s.boxes().messages[0].find(s.named(n)), std::string::npos) << s.named(n);
    for (const int n : {151, 152})
        EXPECT_NE(s.boxes().messages[1].find(s.named(n)), std::string::npos) << s.named(n);
    for (const std::string& told : s.boxes().messages)
        EXPECT_EQ(told.find(s.named(150)), std::string::npos) << "151 was confirmed: " << told;
}

INSTANTIATE_TEST_SUITE_P(
    MidiSetup, RepliesOwedBeforeTheQueuesOwn,
    ::testing::Values(EarlierInquiry{"MenuMidiSetup", 1, [](Session& s) { ASSERT_TRUE(s.rig.choose("meuMIDISet")); }},
                      // Its reply comes late, after its own deadline: it
                      // owes nothing, yet is not taken for the queue's.
                      EarlierInquiry{"MenuMidiSetupPastItsDeadline", 1,
                                     [](Session& s) {
                                         ASSERT_TRUE(s.rig.choose("meuMIDISet"));
                                         s.passInquiryDeadlines();
                                     }},
                      EarlierInquiry{"PollPressedTwice", 3,
                                     [](Session& s) {
                                         ASSERT_TRUE(s.rig.choose("meuMIDISet"));
                                         MIDI_IO* setup = sim::WindowRig::openWindow<MIDI_IO>();
                                         ASSERT_NE(setup, nullptr);
                                         // Showing it asked already: its answer is let go first.
                                         s.synth().releaseLate();
                                         s.rig.settle();
                                         s.synth().stall();
                                         setup->Gtt->click();
                                         setup->Gtt->click();
                                     }}),
    [](const ::testing::TestParamInfo<EarlierInquiry>& info) { return std::string(info.param.name); });

// An inquiry whose reply went with an unplugged synthesizer is not waited
// for once it is plugged in again: the queue's own reply lets the line go on.
TEST(InquiriesOwedOnAnEarlierConnection, AreNotWaitedForOnceTheSynthesizerIsPluggedInAgain)
{
    Session s;
    ASSERT_TRUE(s.rig.online);
    s.synth().stall();
    ASSERT_TRUE(s.rig.choose("meuMIDISet"));
    s.synth().unplug();
    s.synth().releaseLate();
    s.rig.settle();
    s.plugIn();

    s.copy(10, 12);
    const std::vector<Block> pasted = s.mirrors(10, 12);
    s.synth().options.swallowAcknowledgement = 1;
    s.pasteAt(100);
    ASSERT_TRUE(sim::processUntil([&] { return s.synth().storedOrder.size() == 1u; }));
    s.rig.settle();
    s.passDeadline();
    // The queue asks; its reply comes; a new paste goes out whole.
    ASSERT_TRUE(sim::processUntil([&] { return !s.queue().deadlineTimer().isActive(); }));
    s.rig.settle();
    ASSERT_EQ(s.boxes().messages.size(), 1u);
    s.pasteAt(200);
    ASSERT_TRUE(sim::processUntil([&] { return !s.queue().isWriting(); }));
    s.rig.settle();
    EXPECT_EQ(s.synth().storedOrder, (std::vector<int>{100, 200, 201, 202}));
    EXPECT_EQ(s.boxes().messages.size(), 1u);
}

// ---- An inquiry never answered owes nothing for ever -------------------------

struct NeverAnswered {
    const char* name;
    bool findSynth; // false: the program starts before its port search has run
    // Before the paste: a device inquiry the synthesizer does not answer.
    std::function<void(Session&)> before;
    // After the deadline of 101's dump, the queue having asked.
    std::function<void(Session&)> asked;
};

void PrintTo(const NeverAnswered& n, std::ostream* os)
{
    *os << n.name;
}

class AnInquiryNeverAnswered : public ::testing::TestWithParam<NeverAnswered> {};

// 011-012 pasted at 101, the first acknowledgement lost: the queue asks
// after the deadline and is told of 101-102. Later pastes at 201 and 251,
// made while the synthesizer answers, are written and confirmed.
TEST_P(AnInquiryNeverAnswered, LeavesTheWritesAfterItConfirmed)
{
    sim::WindowRig::Options options;
    options.findSynth = GetParam().findSynth;
    Session s(options);
    s.copy(10, 11);
    const std::vector<Block> pasted = s.mirrors(10, 11);
    GetParam().before(s);
    ASSERT_TRUE(s.rig.engine().midi().connected());

    s.synth().options.swallowAcknowledgement = s.synth().counters.acknowledgements + 1;
    s.pasteAt(100);
    ASSERT_TRUE(sim::processUntil([&] { return s.synth().storedOrder == std::vector<int>{100}; }));
    s.rig.settle();
    s.passDeadline();
    s.rig.settle();
    GetParam().asked(s);
    s.waitForTheLine();
    // (After the port search, the synthesizer's first answer also names them.)
    const std::size_t told = s.boxes().messages.size();
    ASSERT_GE(told, 1u);
    for (const int n : {100, 101})
        EXPECT_NE(s.boxes().messages[0].find(s.named(n)), std::string::npos) << s.named(n);

    for (const int at : {200, 250}) {
        s.pasteAt(at);
        s.waitForTheLine();
    }
    EXPECT_EQ(s.synth().storedOrder, (std::vector<int>{100, 200, 201, 250, 251}));
    for (const int at : {200, 250})
        for (int k = 0; k < 2; ++k)
            EXPECT_EQ(s.synth().programs[static_cast<std::size_t>(at + k)].GetData(), pasted[static_cast<std::size_t>(k)])
                << s.named(at + k) << " written";
    EXPECT_EQ(s.boxes().messages.size(), told) << s.boxes().messages.back();
    EXPECT_EQ(s.queue().unsent(s.state().synth.VX_ARC), (std::vector<std::int64_t>{100, 101}))
        << "only 101-102 stay marked";
}

// The synthesizer silent while the MIDI setup window is shown: it asks.
void showMidiSetup(Session& s)
{
    const int inquiries = s.synth().counters.identityRequests;
    ASSERT_TRUE(s.rig.choose("meuMIDISet"));
    ASSERT_TRUE(sim::processUntil([&] { return s.synth().counters.identityRequests == inquiries + 1; }));
    s.rig.settle();
}

INSTANTIATE_TEST_SUITE_P(
    Inquiries, AnInquiryNeverAnswered,
    ::testing::Values(
        NeverAnswered{"QueuesOwnQuestion", true, [](Session& s) { s.synth().options.noReply = true; },
                      [](Session& s) {
                          // No answer within the question's own deadline.
                          ASSERT_TRUE(s.queue().deadlineTimer().isActive());
                          s.queue().Deadline_Action();
                          s.rig.settle();
                          s.synth().options.noReply = false;
                      }},
        NeverAnswered{"MidiSetupWhileSilent", true,
                      [](Session& s) {
                          s.synth().options.noReply = true;
                          showMidiSetup(s);
                          s.passInquiryDeadlines();
                          s.synth().options.noReply = false;
                      },
                      [](Session&) {}},
        NeverAnswered{"MidiSetupWhileSilentItsDeadlinePassingWhileTheQueueAsks", true,
                      [](Session& s) {
                          s.synth().options.noReply = true;
                          showMidiSetup(s);
                          s.synth().options.noReply = false;
                      },
                      [](Session& s) { s.passInquiryDeadlines(); }},
        NeverAnswered{"PortSearchBeforeTheSynthesizerIsSwitchedOn", false,
                      [](Session& s) {
                          s.synth().options.noReply = true;
                          MidiBackend* backend = s.rig.app->context().midiBackend();
                          ASSERT_NE(backend, nullptr);
                          backend->SearchForIF_Action();
                          ASSERT_TRUE(sim::processUntil([&] { return s.synth().counters.identityRequests == 1; }));
                          s.rig.settle();
                          s.passInquiryDeadlines();
                          s.synth().options.noReply = false;
                      },
                      [](Session&) {}}),
    [](const ::testing::TestParamInfo<NeverAnswered>& info) { return std::string(info.param.name); });

// ---- After "quit now" nothing more is said ----------------------------------

struct QuitNow {
    const char* name;
    std::function<void(Session&)> quit;
};

void PrintTo(const QuitNow& q, std::ostream* os)
{
    *os << q.name;
}

class QuitNowWhileTheQueueWaitsForItsAnswer : public ::testing::TestWithParam<QuitNow> {};

// 011-013 pasted at 101 and at 151; the first dump passes its deadline, the
// queue asks and the synthesizer does not answer; the user quits now.
TEST_P(QuitNowWhileTheQueueWaitsForItsAnswer, SaysNothingMoreWhenTheQuestionsDeadlinePasses)
{
    const auto started = std::signal(SIGTERM, SIG_DFL);
    {
        Session s;
        ASSERT_TRUE(s.rig.online);
        s.copy(10, 12);
        s.synth().options.holdAcknowledgements = true;
        s.pasteAt(100);
        s.pasteAt(150);
        ASSERT_EQ(s.synth().storedOrder, std::vector<int>{100});
        s.synth().stall();
        s.passDeadline();
        s.rig.settle();
        ASSERT_TRUE(s.queue().deadlineTimer().isActive()) << "the queue waits for its answer";
        ASSERT_TRUE(s.boxes().messages.empty());

        GetParam().quit(s);
        s.ended();
        ASSERT_TRUE(s.queue().deadlineTimer().isActive());
        s.queue().Deadline_Action();
        s.rig.settle();
        EXPECT_EQ(std::count(s.quitAtMessage.begin(), s.quitAtMessage.end(), true), 0)
            << "told after the quit: " << (s.boxes().messages.empty() ? "" : s.boxes().messages.back());
    }
    std::signal(SIGTERM, started);
}

INSTANTIATE_TEST_SUITE_P(
    Quits, QuitNowWhileTheQueueWaitsForItsAnswer,
    ::testing::Values(QuitNow{"QuestionAnsweredNo", [](Session& s) { s.chooseQuit(MessageBoxes::kNo); }},
                      QuitNow{"WaitWindowsExitNow",
                              [](Session& s) {
                                  s.chooseQuit(MessageBoxes::kYes);
                                  QuitWaitWindow* wait = sim::WindowRig::openWindow<QuitWaitWindow>();
                                  ASSERT_NE(wait, nullptr);
                                  wait->StartCom->click();
                              }},
                      QuitNow{"Signal",
                              [](Session& s) {
                                  ::testing::internal::CaptureStderr();
                                  std::raise(SIGTERM);
                                  const bool ended = sim::processUntil([&] { return s.quit(); });
                                  const std::string told = ::testing::internal::GetCapturedStderr();
                                  ASSERT_TRUE(ended);
                                  EXPECT_NE(told.find(s.named(150)), std::string::npos) << told;
                              }}),
    [](const ::testing::TestParamInfo<QuitNow>& info) { return std::string(info.param.name); });

// ---- The quit question asks about writes exactly when it names programs -------

struct ClosedTransmit {
    const char* name;
    const char* menuItem;
};

void PrintTo(const ClosedTransmit& c, std::ostream* os)
{
    *os << c.name;
}

class QuitRightAfterClosingATransmitWindowMidRun : public ::testing::TestWithParam<ClosedTransmit> {};

TEST_P(QuitRightAfterClosingATransmitWindowMidRun, AsksThePlainQuestion)
{
    Session s;
    ASSERT_TRUE(s.rig.online);
    s.synth().options.holdAcknowledgements = true;
    ASSERT_TRUE(s.rig.choose(GetParam().menuItem));
    QPointer<M_TRN> window = sim::WindowRig::openWindow<M_TRN>();
    ASSERT_NE(window, nullptr);
    window->StartCom->click();
    ASSERT_TRUE(sim::processUntil([&] { return s.synth().heldAcknowledgements() == 1; }));
    window->PushButton1->click();
    ASSERT_TRUE(sim::processUntil([&] { return sim::WindowRig::openWindow<M_TRN>() == nullptr; }));
    s.rig.settle();
    ASSERT_TRUE(s.queue().inLine().empty()) << "nothing the closed window would still send";

    s.boxes().yesNoAnswers = {true};
    s.rig.choose("FileQuit");
    EXPECT_TRUE(s.boxes().yesNoCancelAsked.empty())
        << "asked about writes it names none of: "
        << (s.boxes().yesNoCancelAsked.empty() ? "" : s.boxes().yesNoCancelAsked.front());
    EXPECT_EQ(s.boxes().yesNoAsked, std::vector<std::string>{kQuitQuestionText});
    EXPECT_EQ(sim::WindowRig::openWindow<QuitWaitWindow>(), nullptr);
    s.ended();
}

INSTANTIATE_TEST_SUITE_P(
    Sends, QuitRightAfterClosingATransmitWindowMidRun,
    ::testing::Values(ClosedTransmit{"UserBank", "MIDITransmitUserBank201300"},
                      ClosedTransmit{"AllProgramData", "MIDITransmitAllProgramData"}),
    [](const ::testing::TestParamInfo<ClosedTransmit>& info) { return std::string(info.param.name); });

// ---- A question the line's end makes untrue is taken back ----------------------

struct OpenQuestion {
    const char* name;
    bool waitingFirst;  // the user chose to wait before asking again
    bool plainAnswer;   // the answer to the plain question, when it comes
    bool quits;
};

void PrintTo(const OpenQuestion& q, std::ostream* os)
{
    *os << q.name;
}

class DeadlineWhileTheQuitQuestionIsOpen : public ::testing::TestWithParam<OpenQuestion> {};

// 011-013 pasted at 101, the first acknowledgement lost: the deadline passes
// while the quit question about the writes is open.
TEST_P(DeadlineWhileTheQuitQuestionIsOpen, TakesItBackForOneThatIsTrue)
{
    const OpenQuestion& c = GetParam();
    Session s;
    ASSERT_TRUE(s.rig.online);
    s.copy(10, 12);
    s.synth().options.swallowAcknowledgement = s.synth().counters.acknowledgements + 1;
    s.pasteAt(100);
    ASSERT_TRUE(sim::processUntil([&] { return s.synth().storedOrder.size() == 1u; }));
    s.rig.settle();
    if (c.waitingFirst) {
        s.chooseQuit(MessageBoxes::kYes);
        ASSERT_NE(sim::WindowRig::openWindow<QuitWaitWindow>(), nullptr);
    }

    std::size_t toldWhileOpen = 0;
    s.boxes().onAsk = [&](const std::string&) {
        s.boxes().onAsk = nullptr;
        s.passDeadline();
        toldWhileOpen = s.boxes().messages.size();
    };
    s.boxes().yesNoAnswers = {c.plainAnswer};
    s.chooseQuit(MessageBoxes::kNo);

    ASSERT_EQ(s.boxes().messages.size(), 1u);
    EXPECT_EQ(toldWhileOpen, 1u) << "told while the question was open";
    for (const int n : {100, 101, 102})
        EXPECT_NE(s.boxes().messages[0].find(s.named(n)), std::string::npos) << s.named(n);
    const std::size_t asked = c.waitingFirst ? 2u : 1u;
    ASSERT_EQ(s.boxes().yesNoCancelAsked.size(), asked);
    EXPECT_EQ(s.boxes().withdrawnAsked, std::vector<std::string>{s.boxes().yesNoCancelAsked.back()})
        << "the question about the writes is taken back";
    if (c.waitingFirst)
        EXPECT_TRUE(s.boxes().yesNoAsked.empty()) << "the quit that waited goes on";
    else
        EXPECT_EQ(s.boxes().yesNoAsked, std::vector<std::string>{kQuitQuestionText});
    if (c.quits) {
        s.ended();
        EXPECT_EQ(std::count(s.quitAtMessage.begin(), s.quitAtMessage.end(), true), 0);
    } else {
        s.rig.settle();
        EXPECT_FALSE(s.quit());
        EXPECT_EQ(sim::WindowRig::openWindow<QuitWaitWindow>(), nullptr);
    }
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(s.mirror(100 + k), s.mirror(10 + k)) << "the lists keep the paste";
}

INSTANTIATE_TEST_SUITE_P(
    Quits, DeadlineWhileTheQuitQuestionIsOpen,
    ::testing::Values(OpenQuestion{"PlainQuestionYes", false, true, true},
                      OpenQuestion{"PlainQuestionNo", false, false, false},
                      OpenQuestion{"AskedAgainWhileWaiting", true, false, true}),
    [](const ::testing::TestParamInfo<OpenQuestion>& info) { return std::string(info.param.name); });

} // namespace
} // namespace vx::queuequestion
