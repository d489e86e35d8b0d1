#pragma once
// The program dump transmit queue: writes lists of programs into numbered
// program locations of the synthesizer, one numbered program dump at a time,
// the next only after the synthesizer acknowledged the previous one.
//
// A run is one list of locations: a paste, an initialise, an exchange, a drop
// of several programs, a bank sent from the transmit window. add_Item fills
// the slots of the run being queued (0, 1, 2 ...; Active true); a start turns
// them into a run. Runs are written one after the other, never into each
// other: a run started while another waits for acknowledgements is queued
// behind it, whole, and begins when the one before it has ended.
//
// State machine of the runs:
//   Idle          no run. An acknowledgement does nothing.
//   Sending       the first run of the line has a dump out; each
//                 acknowledgement sends its next location. A run driven by the
//                 transmit window (started by its Start) advances the window's
//                 progress at each one.
//   Waiting       a run started while another is Sending: it waits in line.
//   Run ended     the acknowledgement of its last dump: a window-driven run
//                 closes its window and refreshes the bank lists; the next run
//                 in line begins (Sending) or, when none is left (Idle), the
//                 program picked during the runs is selected and requested
//                 (the last pick wins) unless the user has edited the
//                 program shown since the pick, or else, after a direct run,
//                 the last location written becomes the current program,
//                 but only when the user has picked, written and edited
//                 nothing since that run began (the current program and the
//                 edit program are as they were then, and no edit was
//                 counted): an edit is never replaced by the end of a run.
//                 An edit is whatever EditorState::editCount counts: a
//                 control, a whole program put into the editor by the user
//                 (a paste, a template, a program loaded, a rename, a
//                 generator's send), WRITE. An audition is not one.
//   Abandoned     a window-driven run whose window was closed (or replaced by
//                 a newer one) sends nothing more: it leaves the line at its
//                 next acknowledgement, or at once when another run starts.
//                 Leaving with its last dump unacknowledged, it leaves that
//                 acknowledgement on its way: the queue asks the synthesizer
//                 (Resyncing) before it sends another dump, as after a
//                 deadline. The closing names, in one message, the programs
//                 of the run not written yet (the dump awaiting its
//                 acknowledgement and those not sent), which the lists keep
//                 and which stay guarded as unconfirmed; nothing is said when
//                 the quit closed the window.
// A write of one program (a rename, the Write Program dialog) is a run of its
// own (writeOne): it waits in line like any other, so its acknowledgement is
// never taken for another run's, and a dump of it that is not confirmed is
// named to the user as any other. A rename leaves the current program alone
// at its end; the Write Program dialog makes its location current at once.
// A start finds only what add_Item queued since the previous start; a start
// with nothing newly queued sends nothing, so an abandoned run can never be
// sent by a later one.
// With the copy flag a start writes the run's programs into the bank mirror at
// once, queued or not, so the lists show at once what will be written. Dumps
// always carry what the bank mirror holds at the target location when they
// leave, so a location written twice reaches the synthesizer as the lists
// show it. Slots a caller did not fill in this run are skipped (never a stale
// slot of an earlier run).
//
// A run belongs to the model selected when it started. When the user selects
// the other model while runs are in line, the mirror makes way for that
// model's bank (the one left was saved to its file first), but the runs go
// on writing what the user wrote: the queue keeps the bank left as it was,
// and their dumps carry what it holds, held on their way to the model in
// force as every dump is. Runs started after the switch carry the new
// mirror, and a later write of a location reaches the synthesizer after an
// earlier one, whatever its model. Nothing written in the other model is
// made current at the end of the line, and a pick held for the line, made in
// the lists the switch replaced, is dropped. A program not confirmed is
// named as the user wrote it, with the model it belongs to when that is not
// the model selected.
//
// Off-line (no port to the synthesizer open) a direct run only writes the
// bank mirror and refreshes the lists: nothing is queued, so nothing waits
// and a pick acts at once; TRANSMIT sends the bank later. Its locations are
// guarded as unconfirmed (below) until then.
//
// Every dump waits for its acknowledgement at most its time on the wire plus
// a grace (deadlineMs). When that passes, the run stops: a window-driven one
// closes its window, the pick held for the line is carried out when nothing
// else is in line, and the user is told which programs the synthesizer did
// not confirm (at once when nothing else is in line; otherwise when the
// inquiry below is answered, or in the one message that ends every run when
// it is not). The lists keep those programs: a dump of one that arrives
// later is the synthesizer's old program and is not taken (holdsWrite), until
// a later write of it is acknowledged.
//   Resyncing     an acknowledgement carries no program number: after a
//                 deadline it cannot be told from a late or duplicated one,
//                 so the queue takes none until the synthesizer has answered
//                 its device inquiry (synthAnswered): it answers in order, so
//                 anything late came before that answer. The queue asks at
//                 the deadline, and again when a run would begin while no
//                 answer has come since; runs wait in line meanwhile. With
//                 no answer within the inquiry's own deadline, every run in
//                 line ends with one message naming what was not written,
//                 and the held pick is carried out; that inquiry, and every
//                 one sent before it, is overdue from then on.
//   Whose reply   an identity reply carries no number either. When the
//                 queue first asks, the inquiries sent before (the MIDI setup
//                 window asks whenever it is shown, the port search when it
//                 finds the synthesizer, the queue's own earlier question)
//                 that are still unanswered may each be answered first: a
//                 late acknowledgement can come after any of those replies,
//                 never after a reply to the queue's own question. So the
//                 queue goes on only when it has had more replies since it
//                 first asked than there were such inquiries: one of them
//                 then answers a question of its own. Those still owed
//                 (within their own deadline) are simply waited for. An
//                 overdue one may never be answered (the synthesizer was
//                 switched off or silent), yet its reply may still come,
//                 late: taking a late reply for its own, the queue would
//                 take the acknowledgement that follows it for the next
//                 dump. So a reply that may be the queue's own, while the
//                 replies the queue has had do not yet outnumber those
//                 inquiries, makes it ask once more at once (the same holds
//                 when an inquiry it waited for passes its deadline after a
//                 reply came): the answering synthesizer answers that too,
//                 and its next reply follows every late acknowledgement,
//                 whichever question it answers. A write is never confirmed
//                 by an acknowledgement owed to an earlier dump, and an
//                 inquiry that is never answered costs one more question at
//                 most, never the writes after it. When the queue goes on,
//                 every inquiry sent before its first question is settled;
//                 a reply to one of its further questions that the queue
//                 could not place stays counted until it comes or its
//                 deadline passes, and then costs one more question at the
//                 next deadline.
// With the output port closed at a deadline (the synthesizer unplugged during
// a run) nothing can be asked or written: every run in line ends there, with
// one message. A window-driven send (TRANSMIT, Transmit All Program Data, a
// phantom bank sent) while no output port is open sends nothing and says so
// at once: no window, nothing queued, the lists unchanged. The Bank Loader's
// sends are loads first: off-line they write the bank mirror and the lists
// as a direct run does, and say that nothing was sent.
//
// While any run is in line, a location still to be acknowledged is ahead of
// the synthesizer: a program dump of it that arrives meanwhile was sent
// before our write and is stale (holdsWrite), and a program picked in a list
// is selected only when the line has emptied (holdPick). The queue also
// counts the requests for each program still to be answered (programAsked).
// When a write of a program leaves, the answers still owed for it answer
// requests made before the write: that many of its next dumps never land in
// the bank mirror (takesAnswer), however late they come. A bank receive the
// user asked for replaces what the lists hold with what the synthesizer
// holds: the programs it stores are no longer guarded as unconfirmed
// (replacedBySynth).
//
// Guards that last: a location whose program the lists hold and the
// synthesizer was not sent or did not confirm (a deadline, a run in line at
// a quit, a transmit window closed before its run ended, a write made
// off-line) stays guarded as unconfirmed until a write of it is
// acknowledged or a bank receive the user asked for replaces it. Each model
// keeps its own guards, for its own bank. The queue counts the writes of
// each location into the bank, and a dump carries the count of the write it
// holds when it leaves: its acknowledgement ends the guard only when no
// later write of the location came since (a write queued behind it, or made
// off-line while it waited), so a later write keeps its own guard. The
// guards outlive the run: the program keeps them with the bank in the
// settings folder (unsent), saved again after every event that changed them
// (setMarksChanged), so that whatever stops the program the file names what
// the synthesizer lacks; it gives them back at the next start (setUnsent),
// and the first time a run of the program finds the synthesizer (synthFound)
// the user is told, in one message, which programs to send with TRANSMIT;
// so is he at each later model switch, of the bank selected (modelSwitched).
//
// What the synthesizer's protocol cannot tell apart (neither an
// acknowledgement nor a program dump carries the number of what it answers):
//   - a duplicated acknowledgement inside a healthy run, with no deadline
//     passed, is taken for the next dump's: that dump may be released
//     before the synthesizer stored the one before it;
//   - an acknowledgement owed before a device inquiry that arrives after the
//     inquiry's reply (a synthesizer that does not answer in order) is taken
//     for the dump sent after that reply;
//   - nor does an identity reply carry the inquiry it answers: one nobody
//     asked for is counted as the oldest unanswered, and one lost on its way
//     makes the queue wait for one more, until that inquiry's deadline (the
//     synthesizer's input connected anew forgets what was owed);
//   - of the dumps of one program, which answers which request: when an
//     answer to a request made before a write is lost, the first answer to
//     a request made after it is the one left out of the lists, and those
//     keep what the write put there.

#include "program/VX_Program.h"
#include "state/EngineState.h"

#include <QTimer>

#include <array>
#include <bitset>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace vx {

struct AppState;
class MessageBoxes;
class SysexSender;
class ProgramDisplay;
class TransmitQueue;

// Makes a program of the bank mirror the current one (on screen and on the
// synthesizer); the engine's Program_Module does it.
class ProgramSelector {
public:
    virtual ~ProgramSelector() = default;
    virtual void Select_Program(std::int64_t n, bool sendOnly, bool request) = 0;
    // Makes it the current program on screen only; the synthesizer is not told.
    virtual void Show_Program(std::int64_t n) = 0;
};

// The transmit window, as the queue drives it. ShowToTransmit makes a fresh
// window for the range and shows it modally: it returns when the window has
// closed. The window calls DUMP_Class::StartMe from its Start button and
// keeps AppState::Trn_ON true while it is open.
class TransmitWindowView {
public:
    virtual ~TransmitWindowView() = default;
    virtual void ShowToTransmit(std::int64_t first, std::int64_t last, bool copy) = 0;
    // One more program released: the bar advances by one, the status reads the text.
    virtual void advance(const std::string& status) = 0;
    // Closes the window if it is open.
    virtual void closeWindow() = 0;
};

class DUMP_Class {
public:
    static constexpr std::size_t kSlots = 1001;
    static constexpr std::int64_t kLastLocation = kBankProgramCount - 1;

    DUMP_Class(AppState& app, SysexSender& sender, ProgramDisplay& display, ProgramSelector& selector);
    ~DUMP_Class();
    DUMP_Class(const DUMP_Class&) = delete;
    DUMP_Class& operator=(const DUMP_Class&) = delete;

    // The queue as the exclusive dispatcher reaches it.
    TransmitQueue& engineQueue() { return *m_engineQueue; }

    void setTransmitWindow(TransmitWindowView* window) { m_window = window; }
    // Where the user is told of programs the synthesizer did not confirm.
    void setMessages(MessageBoxes* messages) { m_messages = messages; }
    // Adds what runs each time the line has emptied, for what waits for the
    // writes to end (a bank receive, a quit). It runs when the queue has
    // done what the emptying event set off (the held pick carried out, the
    // user told of programs not confirmed), in the order added.
    void addLineEmptied(std::function<void()> emptied) { m_lineEmptied.push_back(std::move(emptied)); }
    // Called after the programs a bank lacks (unsent) may have changed: at
    // most once an event-loop turn, from the event loop, so a transmit of
    // the whole bank does not call it for every program queued at once.
    void setMarksChanged(std::function<void()> changed) { m_marksChanged = std::move(changed); }
    // Called as each dump leaves for the synthesizer, with its status line
    // ("Sending 201 NAME"; the quit's wait shows it).
    void setDumpSent(std::function<void(const std::string& status)> sent) { m_dumpSent = std::move(sent); }

    // How long a dump of `bytes` bytes is on the wire at 31250 baud, 10 bits
    // a byte, in whole milliseconds rounded up.
    static int wireMs(std::size_t bytes);
    static constexpr int kGraceMs = kAnswerGraceMs;
    // The time past its time on the wire a dump waits for its
    // acknowledgement, and a device inquiry for its reply.
    void setGraceMs(int ms);
    // How long one program dump waits for its acknowledgement.
    int deadlineMs() const;
    // How long a device inquiry waits for its reply, with that grace.
    static int inquiryDeadlineMs(int graceMs);
    // Runs while a dump (or, resyncing, the question after a deadline) waits
    // for its answer.
    const QTimer& deadlineTimer() const { return m_deadline; }
    // The deadline passed (the timer's action; a test may call it in its place).
    void Deadline_Action();
    // The synthesizer answered who it is: after a deadline, the line goes on
    // once the answer is the one to the queue's own inquiry.
    void synthAnswered();
    // A device inquiry passed its deadline: one the queue waited for, while
    // it asks, may never be answered.
    void inquiryOverdue();

    // Queues a copy of the program for a location (0-299) in a slot
    // (0-1000), which becomes the last slot. Refused (false, nothing
    // changes) for a location or slot out of range or a program without a
    // whole 316-byte record.
    bool add_Item(const VX_Program& program, std::int64_t location, std::int64_t slot);
    // Starts the run: with copy, the queued copies go into the bank mirror
    // first; then the first slot's location is sent, or, while another run is
    // in line, the run waits for its turn.
    void StartMe(bool copy);
    // One acknowledgement: the next location of the run being sent, or the end
    // of that run (and the beginning of the next one in line).
    void ExecuteMe();
    bool isActive() const { return Active; }
    // True while a run is in line (sending or waiting).
    bool isWriting() const { return !m_runs.empty(); }
    // A program written to the synthesizer, as the user wrote it: one still
    // in line, or one the synthesizer did not confirm.
    struct WrittenProgram {
        std::int64_t location = 0;
        bool arc = false;  // the model it was written in
        std::string name;
    };
    // The programs the synthesizer has still to be sent or to confirm, in
    // the order they are written, each once: those of a run ended at a
    // deadline whose message waits for the synthesizer's answer, the dump
    // awaiting its acknowledgement and the rest of the runs in line (not a
    // run whose window the user closed). Empty when nothing is in line.
    std::vector<WrittenProgram> inLine() const;
    // Programs named as the messages name them: a line "001 NAME" each, a
    // long list by its first programs and the rest in ranges.
    std::string namedPrograms(const std::vector<WrittenProgram>& missed) const;
    // True when a run in line still has to write location n, or waits for the
    // acknowledgement of its dump, or when the synthesizer never confirmed the
    // last write of it.
    bool holdsWrite(std::int64_t n) const;
    // A request for program n went to the synthesizer.
    void programAsked(std::int64_t n);
    // A dump of program n arrived: true when it may replace what the lists
    // hold. False while a write of n is under way or unconfirmed
    // (holdsWrite), and for the answers still owed, when a write of n left,
    // to requests made before it.
    bool takesAnswer(std::int64_t n);
    // A bank receive the user asked for stored the synthesizer's program n:
    // the lists hold what the synthesizer does, and n is no longer guarded.
    void replacedBySynth(std::int64_t n);
    // The locations of a model's bank (ARC or not) the synthesizer was not
    // sent or did not confirm, ascending: those guarded and those still in
    // line. What the program keeps beside the bank at a quit or a model switch.
    std::vector<std::int64_t> unsent(bool arc) const;
    // The guards a model's bank had when the program last kept it (the
    // locations out of 0-299 are passed over); those of the model before
    // are replaced.
    void setUnsent(bool arc, std::span<const std::int64_t> locations);
    // The synthesizer answered a device inquiry as a Vortalux: the first
    // time in a run, the programs of the selected bank it was not sent or
    // did not confirm are named in one message (once the event is done).
    void synthFound();
    // The lists show the bank of the other model now (a model switch): once
    // the synthesizer has been found in this run, the programs of that bank
    // it was not sent or did not confirm are named as at a start.
    void modelSwitched();
    // The transmit window closed, whoever closed it: a window-driven run in
    // line has ended unwritten from its dump awaiting acknowledgement on.
    void transmitWindowClosed();
    // While a run is in line: keeps n as the program to select and request
    // once the line has emptied (a later pick replaces it; the program then
    // current is left as it is, and so is the program shown when the user
    // has edited it since the pick) and answers true. False,
    // keeping nothing, when no run is in line.
    bool holdPick(std::int64_t n);
    // A run of one program written into a location (a rename, the Write
    // Program dialog), in line like any other. With makeCurrent the location
    // becomes the current program at once (and replaces a pick held for the
    // line); the synthesizer is told to select it only after its dump has
    // left. Without, the run's end leaves the current program alone. False
    // when nothing was queued (a location out of range, no whole record).
    bool writeOne(const VX_Program& program, std::int64_t location, bool makeCurrent);
    // Window-driven run: opens the transmit window for the range; returns
    // when it has closed.
    void Show_Transmit(std::int64_t first, std::int64_t last, bool copy);
    // The Bank Loader's send of what add_Item queued for first..last:
    // on-line through the transmit window, which writes them into the bank
    // mirror as it starts; off-line straight into the bank mirror and the
    // lists, as any off-line write, the user told that nothing was sent.
    void Load_Transmit(std::int64_t first, std::int64_t last);
    // Bank b (0-2) of the mirror, or all 300 programs, through the window.
    void Transmit_Bank(std::int64_t bank);
    void Transmit_All();
    // The bank mirror is about to be replaced by the bank of the model the
    // flags now name: runs in line written in the model left keep what it
    // holds now, to send.
    void keepBankLeft();

    // The queue's fields, readable (the window and tests look at them).
    bool Active = false;           // slots queued for a start, or a run in line
    std::int64_t DRAG_COUNT = 0;   // programs the run being sent has still to send after the current one
    std::int64_t LAST_PRG = 0;     // location most recently released
    bool Transmitting = false;     // the run being set up or sent is window-driven
    // The slots of the run being queued.
    std::int64_t DEST(std::int64_t slot) const;
    const VX_Program* DRAG(std::int64_t slot) const;

private:
    struct Run {
        std::vector<std::int64_t> locations;
        std::size_t sent = 0;    // locations sent so far; the last of them waits for its acknowledgement
        bool window = false;     // driven by the transmit window
        bool abandoned = false;  // its window was replaced by a newer one, or closed
        bool selectLast = true;  // a direct run whose end may make its last location current
        bool arc = false;        // written while the Vortalux ARC was selected
        std::uint64_t carried = 0; // the count of writes of the location its dump awaiting acknowledgement holds
        bool closed = false;     // the closing of its window was told
    };
    // One model's guards.
    struct Guards {
        // Locations the lists hold but the synthesizer did not confirm.
        std::bitset<static_cast<std::size_t>(kBankProgramCount)> unconfirmed;
        // Writes of each location into the bank, counted.
        std::array<std::uint64_t, static_cast<std::size_t>(kBankProgramCount)> writes{};
    };
    Guards& guardsOf(bool arc) { return m_guards[arc ? 1 : 0]; }
    const Guards& guardsOf(bool arc) const { return m_guards[arc ? 1 : 0]; }
    // The acknowledgement of the run's dump awaiting it: the location's
    // guard ends unless a later write of it came since the dump left.
    void confirmed(const Run& run);

    bool abandoned(const Run& run) const;
    // Abandoned runs at the front of the line leave it.
    void dropAbandoned();
    // Queues the run the add_Item calls since the last start filled;
    // selectLast: its end may make its last location current.
    void start(bool copy, bool selectLast);
    // The current program and the edit program now, which the end of the
    // newest run compares with what they are then.
    void markCurrent();
    bool currentUnchanged() const;
    // Sends the first location of the first run in line, dropping abandoned
    // runs on the way; ends the line when none is left.
    void beginNext();
    // The first run in line begins, or, while no answer to a device inquiry
    // has come since the last deadline, the synthesizer is asked first.
    void beginOrAsk();
    // Sends a device inquiry and waits for its answer (Resyncing); the
    // first question after a deadline counts the inquiries sent before it.
    void askWhoItIs();
    // Counts the replies that may come before one to the queue's next
    // question: the inquiries sent so far and not answered.
    void countInquiriesBefore();
    // While the queue asks: one more question when a reply that may be its
    // own came and none is awaited that could explain it.
    void askAgainIfUnsure();
    // The first run in line has had its last acknowledgement.
    void endFirst();
    // A run ends unwritten from its dump awaiting acknowledgement on: its
    // locations are marked unconfirmed and added to `missed` (once each)
    // unless its window was closed (the user is not told of those).
    void endRun(const Run& run, std::vector<WrittenProgram>& missed);
    // The run's locations from the dump awaiting its acknowledgement on are
    // guarded as unconfirmed, and added to `missed` (once each) when given.
    void guardUnwritten(const Run& run, std::vector<WrittenProgram>* missed);
    // The first location of a run not confirmed yet: the one awaiting its
    // acknowledgement (the locations before it are written).
    static std::size_t firstUnconfirmed(const Run& run) { return run.sent > 0 ? run.sent - 1 : 0; }
    // Every run in line ends so, with one message; the held pick acts.
    void endAll();
    // "OFF-LINE": a window-driven send found no output port open.
    void tellNothingSent();
    // The user is told of the programs not confirmed, when there are any.
    void tellUnconfirmed(const std::vector<WrittenProgram>& missed);
    // What add_Item queued since the last start is dropped unsent.
    void dropQueued();
    // The line is empty: the pick held meanwhile, or the last location
    // written after a direct run, becomes the current program; what waits
    // for the line is told when the event is done (EmptiedAtEnd).
    void lineEnded(bool selectLast);
    // Runs what waits for the line once it has emptied, unless a message
    // is still up; every public entry that can empty the line ends with it.
    void tellLineEmptied();
    struct EmptiedAtEnd {
        DUMP_Class& queue;
        ~EmptiedAtEnd() { queue.tellLineEmptied(); }
    };
    void updateActive();
    // The bank the run's dumps carry: the mirror, or the bank of the model
    // left when the run was written in it.
    std::span<VX_Program> bankOf(const Run& run);
    std::span<const VX_Program> bankOf(const Run& run) const
    {
        return const_cast<DUMP_Class*>(this)->bankOf(run);
    }
    bool sendLocation(Run& run, std::int64_t location);
    // "The bank list keeps it/them. Send ... with TRANSMIT ...", the end of
    // the messages about programs the synthesizer lacks.
    static std::string keptToSendText(bool one);
    // Shows a message of the queue (m_messages set).
    void say(const std::string& text);
    // The text naming the programs the synthesizer did not confirm.
    std::string unconfirmedText(const std::vector<WrittenProgram>& missed) const;
    // The message of a transmit window closed before its run ended, and
    // the one naming the guarded programs when the synthesizer is found.
    void tellNotWritten(const std::vector<WrittenProgram>& missed);
    void tellUnsentFound();
    // What unsent answers may have changed: told once the event is done.
    void marksMayHaveChanged();

    AppState& m_app;
    SysexSender& m_sender;
    ProgramDisplay& m_display;
    ProgramSelector& m_selector;
    TransmitWindowView* m_window = nullptr;
    MessageBoxes* m_messages = nullptr;
    std::unique_ptr<TransmitQueue> m_engineQueue;

    // The run being queued.
    std::array<std::int64_t, kSlots> m_dest{};
    std::array<VX_Program, kSlots> m_drag{};
    std::array<bool, kSlots> m_filled{};
    std::int64_t m_lastSlot = -1;  // last slot of the run being queued
    bool m_collecting = false;     // add_Item calls belong to the run being queued
    bool m_queuedForStart = false; // add_Item filled a slot since the last start
    bool m_queuedForWindow = false; // the run being queued waits for the transmit window's Start

    std::deque<Run> m_runs;        // the line: the first one is being sent
    std::int64_t m_pick = -1;      // program picked while runs were in line
    std::uint64_t m_pickEdits = 0; // the user's edits counted when it was picked
    std::int64_t m_markProgram = -1; // the current program when the newest run began
    Block m_markEdit;              // and the edit program then
    std::uint64_t m_markEdits = 0; // and the user's edits counted then

    QTimer m_deadline;
    bool m_resyncing = false;      // a device inquiry is out, its deadline running
    bool m_awaitingAnswer = false; // a deadline passed and the synthesizer has not answered an inquiry since
    // Since the queue first asked (Whose reply): the inquiries sent before
    // and not answered then, the numbers of those still owed then, the
    // replies had, whether a question left after the last of them, and the
    // numbers of its first question and its latest.
    std::size_t m_unansweredBefore = 0;
    std::vector<std::uint64_t> m_owedBefore;
    std::size_t m_repliesSince = 0;
    bool m_askedSinceReply = false;
    std::uint64_t m_firstQuestion = 0;
    std::uint64_t m_lastQuestion = 0;
    std::vector<std::function<void()>> m_lineEmptied;
    bool m_emptiedDue = false;     // the line emptied; what waits for it is still to be told
    bool m_telling = false;        // a message of the queue is up
    std::function<void(const std::string&)> m_dumpSent;
    // Programs of a run ended at a deadline while others waited in line: told
    // once the inquiry is answered, or with the rest when it is not, so a
    // silent synthesizer ends every run with one message.
    std::vector<WrittenProgram> m_untold;
    // The bank of the model left at the last switch, as it was then, while
    // runs written in it were in line.
    std::vector<VX_Program> m_bankLeft;
    // The guards of the Vortalux's bank [0] and the Vortalux ARC's [1].
    std::array<Guards, 2> m_guards;
    bool m_synthFound = false;     // the synthesizer answered as a Vortalux in this run
    QTimer m_tellFound;            // names the guarded programs once the finding event is done
    std::function<void()> m_marksChanged;
    QTimer m_marksDue;             // tells m_marksChanged once the event that changed the marks is done
    // Requests for each program not answered yet, and how many of them
    // were made before the latest write of it left.
    std::array<int, static_cast<std::size_t>(kBankProgramCount)> m_asked{};
    std::array<int, static_cast<std::size_t>(kBankProgramCount)> m_askedBeforeWrite{};
};

// "Sending 201 NAME": the status line for a released location.
std::string transmitStatusText(std::int64_t location, const std::string& name);

} // namespace vx
