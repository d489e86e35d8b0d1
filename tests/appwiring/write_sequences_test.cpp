// Random sequences of the user's steps and the synthesizer's faults over the
// program itself. Each sequence is made from a seed: picks, pastes,
// initialises, exchanges, drops, renames, Write Program (also left open while
// the writes in line end, then OK or Cancel), receives, knob edits, Edit >
// Paste Program and a timbre template after a pick, the synthesizer's port
// unplugged and plugged in again, a transmit window
// closed while an acknowledgement is on its way, a quit (sometimes
// with a paste still in line, answered wait, quit now or cancel) and a
// second start over the same settings folder, a switch to the other
// synthesizer model (the same instrument, now served as the other model:
// each model keeps its own bank); and, armed before a
// step, an acknowledgement swallowed, a dump lost on its way in, an answer
// late (let go before the dump's deadline, at the device inquiry that follows
// it, or only after the inquiry's own deadline), or a dump lost and the one
// or two device inquiries after it never answered (inquiry-unanswered: once
// the synthesizer answers again, Write Program is written and confirmed,
// with no message). Some steps set a scene of their own, begun when the
// writes in line have ended:
//   - late-pick: a click whose answer the synthesizer holds back, then Edit >
//     Paste Program, a knob, a second click or a model switch, then the
//     answer;
//   - close-transmit-click: a transmit window (MIDI > Transmit User Bank, or
//     File > Load Bank and a "Load to:" button) closed mid-run, then a click
//     on a row it did not reach;
//   - replug-while-writing: Write Program with its acknowledgement held, the
//     port unplugged, a paste over that slot off-line, the port plugged in
//     again (before or after the write's deadline), the acknowledgement, a
//     click on the slot;
//   - quit-after-unconfirmed: Write Program with its dump lost, the "did not
//     confirm" message, a quit and a second start, a click on the slot;
//   - midi-setup-write: MIDI > MIDI Setup (its window asks who is there)
//     before a paste; mostly the synthesizer stalls from that inquiry on
//     while a second paste waits, and answers in the order it heard once the
//     queue, its deadline passed, has asked too;
//   - kill-between-saves: a quit (sometimes "quit now" with a paste in line)
//     during which the program is stopped dead at a step of its saves, then
//     a second start over the same settings folder;
//   - pick-from-another-window: the bank manager active, a click on a row of
//     the editor's list (mostly a guarded one) activates the editor, which
//     asks the synthesizer for its edit buffer.
// The test keeps its own model of the user's intent from the steps and,
// after every step and at the end, holds the program to it:
//   - the lists hold what the user did;
//   - every slot where the lists and the synthesizer differ at the end is
//     named in a message the user got after its last write (or was written
//     while the synthesizer's port was gone: off-line writes change the
//     lists only, and TRANSMIT sends them later);
//   - a knob edit is still in the edit program (and the synthesizer's edit
//     buffer) while the user has done nothing else since, and so is a whole
//     program the user put there (Edit > Paste Program, a timbre template,
//     both after a pick that may wait for the writes, or the program the
//     Write Program dialog showed when it was left open across a run's end
//     and cancelled); the synthesizer's edit buffer is compared as the model
//     selected holds it: a model switch holds the edit program to the new
//     model and sends nothing, so the instrument may keep a value the model
//     cannot hold, and plays it as that model;
//   - the Write Program dialog writes what the editor showed when it opened
//     (the late answer to its request for the edit buffer aside);
//   - a pick's answer lands in the editor only while that pick is the user's
//     last act on the program edited: after an edit or a second pick the
//     editor and the current program stay as the user made them, and an
//     answer asked for before a model switch lands nowhere;
//   - the synthesizer holds at each slot the program the user wrote there
//     last (in either model, held to the model it left in), or one a transmit
//     window sent there since (in either model: a window closed mid-run
//     leaves the slots it did not reach as they were), or, where the user
//     was told, an older one, but only ever a program it held there at the
//     start, received from there, or the user wrote there;
//   - a slot whose program the lists hold and the synthesizer was not sent or
//     did not confirm (a deadline, "quit now", a transmit window closed
//     mid-run, an off-line write) is guarded until a confirmed write of it or
//     a receive the user asked for, across quits and starts: a click on it
//     does not replace it (the editor shows the lists' program, also when
//     the click activates the editor from another window, and the
//     synthesizer plays it), nor an acknowledgement of an earlier write of
//     it; a transmit window closed mid-run names in one message the programs
//     it did not send;
//   - the bank file the quit writes equals the lists, and the other model's
//     bank file equals its lists when they were left; the next start shows
//     it, and a slot the quit left different on the synthesizer was named
//     (in the quit question or a message); every start names in one message
//     the programs of the lists the synthesizer lacks;
//   - a kill between saves loses no guard: the next start shows the bank file
//     the quit saved or, where the kill came first, the one before it; every
//     program of it the synthesizer lacks is named at the start and kept by a
//     click, and no mark stays over a write the synthesizer confirmed.
// Deadlines are shortened through the queue's own setting; the test waits
// for conditions, never for a time.
//
// VX_WRITE_SEQUENCES=n runs n sequences (a dozen by default, from seed
// VX_WRITE_FIRST_SEED on, 1 by default),
// VX_WRITE_SEED=s replays the one sequence of seed s, VX_WRITE_STEPS=n makes
// sequences of n steps (10 by default; a seed's first steps are the same at
// every length), VX_WRITE_WITHOUT=a,b leaves steps and faults out (their
// names as printed, "bank-manager" for the bank manager's list; a seed
// replays as before steps were added when they are left out),
// VX_WRITE_TRACE=1 prints the state after each step, VX_WRITE_VERBOSE=1
// every sequence. A failure prints the seed and the steps.

#include "support/WindowRig.h"

#include "bankmanager/BankLista_cont.h"
#include "bankmanager/P_BANK.h"
#include "controls/QvzBut.h"
#include "controls/LedChecks.h"
#include "controls/RenameDialog.h"
#include "editor/EditACon.h"
#include "editor/EditX.h"
#include "editor/Group_Class.h"
#include "editor/IntroCon.h"
#include "files/ProgramFiles.h"
#include "files/PstLoader.h"
#include "library/WriteProgram.h"
#include "lists/BankListPlans.h"
#include "lists/DragCarrier.h"
#include "lists/ListBox_Prog_Class.h"
#include "lists/List_BoxClass.h"
#include "menus/MenuItems.h"
#include "midi/BankReceiveWindow.h"
#include "midi/DUMP_Class.h"
#include "midi/Dump_req_Module.h"
#include "midi/Engine.h"
#include "midi/SysexMessages.h"
#include "midi/TransmitWindow.h"
#include "midisetup/MIDI_IO.h"
#include "params/QvzVirCont.h"
#include "program/ModelHold.h"
#include "program/VX_Program.h"
#include "state/IniFiles.h"
#include "support/EditWays.h"
#include "support/NameTyping.h"
#include "support/ProgramRuns.h"
#include "support/SaveKill.h"
#include "support/UserHands.h"
#include "templates/TemplateGridCont.h"
#include "templates/Templates_Win.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFileInfo>
#include <QLineEdit>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <array>
#include <bitset>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace vx::writesequences {
namespace {

using Declaration_Module::FormatPrg;

// ---- What a sequence is made of ----------------------------------------------

enum class Act {
    Pick, Paste, Initialise, Exchange, Drop, Rename, WriteProgram, Receive, Knob, Unplug, PlugIn, Wait, UseLoadedData,
    WriteOpen,      // WRITE, the dialog left open until the writes in line end, then OK to a slot (b 0) or Cancel
    // With nothing in line, both paste rows c and c + 1 at a - 1 first, their
    // acknowledgements held until the edit is made:
    PasteProgram,   // row c clicked, Edit > Copy Program, row a clicked (a pick), Edit > Paste Program
    TimbreTemplate, // row a clicked (a pick), a timbre template (row b of bank 2's) into the edit program
    CloseTransmit, Quit, ModelSwitch,
    // Each of these begins with nothing in line and no fault armed earlier:
    LatePick,           // row a clicked (the next row when a is current), its answer held by the synthesizer;
                        // then (b) Edit > Paste Program of row c copied first, a knob turned by c, a click on row c,
                        // or a model switch; the answers let go in the order asked
    ClosedTransmitClick, // a transmit window (b 0: MIDI > Transmit User Bank, 1: File > Load Bank, "Load to:" bank
                        // a / 100) closed while the acknowledgement of its dump c is on its way; a row it did not
                        // reach (the d'th, round) clicked
    ReplugWhileWriting, // Write Program to a, its acknowledgement held; unplugged; rows c .. c + d - 1 pasted at a
                        // off-line; plugged in (b 1: after the write's deadline); the acknowledgement; a click on a
    QuitAfterUnconfirmed, // Write Program to a, its dump lost, the "did not confirm" message; quit, start again,
                        // a click on a
    SetupBeforeWrite,   // rows c .. c + b - 1 copied, row a clicked; MIDI > MIDI Setup; the paste at a. With d 1
                        // the synthesizer stalls from the window's device inquiry on, a second paste at e waits,
                        // and the stall ends when the queue has asked after its deadline
    KillBetweenSaves,   // rows c .. c + b - 1 pasted at e, held, and "quit now" (b 0: nothing pasted, the quit
                        // answered Yes); the program stopped dead at the a'th step of the saves from the quit on;
                        // a second start over the same settings folder
    PickFromAnotherWindow, // the bank manager active, a click on a row of the editor's list activates the editor:
                        // with b 1 the d'th guarded row (round; with none, Write Program to a, its dump lost,
                        // leaves one), else row a
};

// The late pick's edit after the click.
enum LateFollow { kThenPasteProgram = 0, kThenKnob = 1, kThenPick = 2, kThenModelSwitch = 3 };

// The quit step's answer to the question about the writes in line.
enum QuitAnswer { kQuitWaiting = 0, kQuitNow = 1, kQuitCancelled = 2 };

enum class Fault {
    None,
    AckSwallowed,      // the synthesizer stores the dump and never acknowledges it
    DumpLost,          // the dump never reaches the synthesizer whole: neither stored nor acknowledged
    LateBeforeDeadline, // the acknowledgement and everything after it held, let go right after the step
    LateAtInquiry,     // ... let go when the device inquiry after the deadline arrives
    LateAfterInquiry,  // ... let go only once the inquiry's own deadline has passed
    InquiryUnanswered, // the dump lost, and the next d device inquiries never answered; once the synthesizer answers
                       // again, Write Program to e (with d 2, one more first, while it may still be silent)
};


// Whether a message names program n (from 0): its own line "NNN NAME", a
// line between a named one and the one after "... K more, up to", or a
// range of "... K more: 101-150, 201".
bool namedIn(const std::string& message, int n)
{
    auto numberAt = [](std::string_view text) {
        if (text.size() < 3 || !std::all_of(text.begin(), text.begin() + 3, [](char c) { return c >= '0' && c <= '9'; }))
            return -1;
        return (text[0] - '0') * 100 + (text[1] - '0') * 10 + (text[2] - '0') - 1;
    };
    std::istringstream lines(message);
    std::string line;
    int previous = -1;
    bool upTo = false;
    while (std::getline(lines, line)) {
        if (const int k = numberAt(line); k >= 0 && line.size() > 3 && line[3] == ' ') {
            if (k == n || (upTo && n > previous && n < k))
                return true;
            upTo = false;
            previous = k;
            continue;
        }
        if (line.rfind("... ", 0) != 0)
            continue;
        if (line.find(" more, up to") != std::string::npos) {
            upTo = true;
            continue;
        }
        const std::size_t colon = line.find(" more: ");
        if (colon == std::string::npos)
            continue;
        std::istringstream ranges(line.substr(colon + 7));
        std::string range;
        while (std::getline(ranges, range, ',')) {
            const std::string_view r = std::string_view(range).substr(range.find_first_not_of(' '));
            const int first = numberAt(r);
            const int last = r.size() >= 7 && r[3] == '-' ? numberAt(r.substr(4)) : first;
            if (first >= 0 && n >= first && n <= last)
                return true;
        }
    }
    return false;
}

const char* actName(Act a)
{
    switch (a) {
    case Act::Pick: return "pick";
    case Act::Paste: return "paste";
    case Act::Initialise: return "initialise";
    case Act::Exchange: return "exchange";
    case Act::Drop: return "drop";
    case Act::Rename: return "rename";
    case Act::WriteProgram: return "write-program";
    case Act::Receive: return "receive-all";
    case Act::Knob: return "knob";
    case Act::Unplug: return "unplug";
    case Act::PlugIn: return "plug-in";
    case Act::Wait: return "wait-for-writes";
    case Act::UseLoadedData: return "use-loaded-data";
    case Act::CloseTransmit: return "close-transmit";
    case Act::Quit: return "quit";
    case Act::ModelSwitch: return "model-switch";
    case Act::WriteOpen: return "write-program-open";
    case Act::PasteProgram: return "paste-program";
    case Act::TimbreTemplate: return "timbre-template";
    case Act::LatePick: return "late-pick";
    case Act::ClosedTransmitClick: return "close-transmit-click";
    case Act::ReplugWhileWriting: return "replug-while-writing";
    case Act::QuitAfterUnconfirmed: return "quit-after-unconfirmed";
    case Act::SetupBeforeWrite: return "midi-setup-write";
    case Act::KillBetweenSaves: return "kill-between-saves";
    case Act::PickFromAnotherWindow: return "pick-from-another-window";
    }
    return "?";
}

const char* faultName(Fault f)
{
    switch (f) {
    case Fault::None: return "";
    case Fault::AckSwallowed: return "ack-swallowed";
    case Fault::DumpLost: return "dump-lost";
    case Fault::LateBeforeDeadline: return "late-before-deadline";
    case Fault::LateAtInquiry: return "late-until-inquiry";
    case Fault::LateAfterInquiry: return "late-after-inquiry-deadline";
    case Fault::InquiryUnanswered: return "inquiry-unanswered";
    }
    return "?";
}

struct Step {
    Act act = Act::Wait;
    int a = 0;       // the row acted on (the first of a range)
    int b = 0;       // the count, the second row, or the knob's change
    int c = 0;       // the row copied from (paste)
    int d = 0;       // further choices of the step
    int e = 0;
    Fault fault = Fault::None;
    int faultDump = 0; // the fault hits the n-th program dump from the step's start (1 ...)
    bool manager = false; // in the bank manager's list (else the editor's)
    bool byMenu = false;  // a rename chosen in the list's menu (else a double-click)

    std::string text() const
    {
        std::ostringstream s;
        if (act == Act::UseLoadedData && a == 0)
            return "open the bank manager (LIBRARIAN)";
        s << actName(act);
        if (act == Act::UseLoadedData)
            s << " clicked";
        else if (manager)
            s << " (bank manager)";
        if (byMenu)
            s << " (list's menu)";
        switch (act) {
        case Act::Pick: s << " " << FormatPrg(a); break;
        case Act::Paste: s << " " << FormatPrg(c) << "+" << b << " at " << FormatPrg(a); break;
        case Act::Initialise: s << " " << FormatPrg(a) << "+" << b; break;
        case Act::Exchange: s << " " << FormatPrg(a) << " with " << FormatPrg(b); break;
        case Act::Drop: s << " " << b << " at " << FormatPrg(a); break;
        case Act::Rename: s << " " << FormatPrg(a); break;
        case Act::WriteProgram: s << " to " << FormatPrg(a); break;
        case Act::WriteOpen: s << (b == 0 ? ", OK to " + FormatPrg(a) : std::string(", Cancel")); break;
        case Act::PasteProgram: s << " (copied at " << FormatPrg(c) << ") after a pick of " << FormatPrg(a); break;
        case Act::TimbreTemplate: s << " " << b << " after a pick of " << FormatPrg(a) << " (" << FormatPrg(c) << ")"; break;
        case Act::Knob: s << " " << (b > 0 ? "+" : "") << b; break;
        case Act::CloseTransmit: s << " 201-300, acknowledgement " << b << " late"; break;
        case Act::LatePick:
            s << " " << FormatPrg(a) << ", then ";
            if (b == kThenPasteProgram)
                s << "Edit > Paste Program (copied at " << FormatPrg(c) << ")";
            else if (b == kThenKnob)
                s << "knob " << (c > 0 ? "+" : "") << c;
            else if (b == kThenPick)
                s << "pick " << FormatPrg(c);
            else
                s << "model-switch";
            s << ", the answer let go";
            break;
        case Act::ClosedTransmitClick:
            s << (b == 0 ? std::string(" (Transmit User Bank 201-300)")
                         : " (Load Bank to " + FormatPrg(a) + "-" + FormatPrg(a + 99) + ")")
              << ", acknowledgement " << c << " late, a row not reached clicked";
            break;
        case Act::ReplugWhileWriting:
            s << ": write-program to " << FormatPrg(a) << " held, unplug, paste " << FormatPrg(c) << "+" << d
              << " at " << FormatPrg(a) << ", plug-in" << (b == 1 ? " after the deadline" : "")
              << ", the acknowledgement, pick " << FormatPrg(a);
            break;
        case Act::QuitAfterUnconfirmed:
            s << ": write-program to " << FormatPrg(a) << " (its dump lost), quit, start again, pick " << FormatPrg(a);
            break;
        case Act::SetupBeforeWrite:
            s << (d == 1 ? " (the synthesizer stalls)" : "") << ", then paste " << FormatPrg(c) << "+" << b << " at "
              << FormatPrg(a);
            if (d == 1)
                s << " and at " << FormatPrg(e);
            break;
        case Act::KillBetweenSaves:
            if (b > 0)
                s << " after paste " << FormatPrg(c) << "+" << b << " at " << FormatPrg(e) << " (held), quit now";
            else
                s << " after a quit";
            s << ", killed at save step " << a << ", start again";
            break;
        case Act::PickFromAnotherWindow:
            s << " (bank manager active) "
              << (b == 1 ? "a guarded row (none: write-program to " + FormatPrg(a) + ", its dump lost)" : FormatPrg(a));
            break;
        case Act::Quit:
            if (b / 3 > 0)
                s << " after paste " << FormatPrg(c) << "+" << b / 3 << " at " << FormatPrg(a) << " (held)";
            s << (b % 3 == kQuitWaiting ? ", wait" : b % 3 == kQuitNow ? ", quit now" : ", cancel")
              << (b % 3 == kQuitCancelled ? "" : ", start again");
            break;
        default: break;
        }
        if (fault == Fault::InquiryUnanswered)
            s << "  [" << faultName(fault) << " x" << d << " at dump +" << faultDump << ", then write-program to "
              << FormatPrg(e) << "]";
        else if (fault != Fault::None)
            s << "  [" << faultName(fault) << " at dump +" << faultDump << "]";
        return s.str();
    }
};

// A small portable generator: the same steps from the same seed everywhere.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : m_state(seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull) {}
    std::uint32_t next()
    {
        m_state ^= m_state << 13;
        m_state ^= m_state >> 7;
        m_state ^= m_state << 17;
        return static_cast<std::uint32_t>(m_state >> 11);
    }
    int below(int n) { return n <= 0 ? 0 : static_cast<int>(next() % static_cast<std::uint32_t>(n)); }
    int between(int lo, int hi) { return lo + below(hi - lo + 1); }
    bool chance(int percent) { return below(100) < percent; }

private:
    std::uint64_t m_state;
};

int envNumber(const char* name, int fallback)
{
    const char* text = std::getenv(name);
    if (!text || !*text)
        return fallback;
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    return end && *end == '\0' && value >= 0 ? static_cast<int>(value) : fallback;
}

// VX_WRITE_WITHOUT="rename,late-until-inquiry" leaves those steps and
// faults out of the sequences (to find which of them a failure needs).
bool leftOut(const char* name)
{
    const char* text = std::getenv("VX_WRITE_WITHOUT");
    if (!text)
        return false;
    const std::string list = "," + std::string(text) + ",";
    return list.find("," + std::string(name) + ",") != std::string::npos;
}

// The steps that set their own scene: they begin when the writes in line have
// ended, with no fault armed by an earlier step still waiting for its dump.
bool ownScene(Act a)
{
    return a == Act::LatePick || a == Act::ClosedTransmitClick || a == Act::ReplugWhileWriting
           || a == Act::QuitAfterUnconfirmed || a == Act::SetupBeforeWrite || a == Act::KillBetweenSaves
           || a == Act::PickFromAnotherWindow;
}

// The rows the steps choose from: mostly a band where writes meet each other.
int someRow(Dice& dice, int room = 1)
{
    const int row = dice.chance(80) ? dice.between(95, 125) : dice.between(0, 299);
    return std::min(row, 300 - room);
}

std::vector<Step> makeSequence(std::uint64_t seed, int length)
{
    Dice dice(seed);
    std::vector<Step> steps;
    bool plugged = true;
    // Some sequences open the bank manager first and use its list too.
    const bool manager = !leftOut("bank-manager") && dice.chance(35);
    if (manager) {
        Step open;
        open.act = Act::UseLoadedData;
        open.manager = true;
        open.a = 0; // opens the window, "Use Loaded Data" as it is
        steps.push_back(open);
        if (dice.chance(50)) {
            open.a = 1; // "Use Loaded Data" clicked at once
            steps.push_back(open);
        }
    }
    for (int i = 0; i < length; ++i) {
        Step s;
        struct Weighted {
            Act act;
            int weight;
        };
        const std::array<Weighted, 26> table{{{Act::UseLoadedData, manager ? 6 : 0},
                                               {Act::Pick, 12},
                                               {Act::Paste, 16},
                                               {Act::Initialise, 7},
                                               {Act::Exchange, 8},
                                               {Act::Drop, 8},
                                               {Act::Rename, 10},
                                               {Act::WriteProgram, 6},
                                               {Act::Receive, plugged ? 2 : 0},
                                               {Act::Knob, 9},
                                               {Act::Unplug, plugged ? 3 : 0},
                                               {Act::PlugIn, plugged ? 0 : 14},
                                               {Act::Wait, 6},
                                               {Act::CloseTransmit, plugged ? 3 : 0},
                                               {Act::Quit, plugged ? 3 : 0},
                                               {Act::ModelSwitch, 4},

                                               {Act::WriteOpen, 5},
                                               {Act::PasteProgram, 5},
                                               {Act::TimbreTemplate, 4},

                                               {Act::LatePick, plugged ? 5 : 0},
                                               {Act::ClosedTransmitClick, plugged ? 3 : 0},
                                               {Act::ReplugWhileWriting, plugged ? 3 : 0},
                                               {Act::QuitAfterUnconfirmed, plugged ? 2 : 0},
                                               {Act::SetupBeforeWrite, plugged ? 4 : 0},
                                               {Act::KillBetweenSaves, plugged ? 3 : 0},
                                               {Act::PickFromAnotherWindow, 5}}};
        int total = 0;
        for (const Weighted& w : table)
            total += leftOut(actName(w.act)) ? 0 : w.weight;
        int roll = dice.below(total);
        for (const Weighted& w : table) {
            if (leftOut(actName(w.act)))
                continue;
            if (roll < w.weight) {
                s.act = w.act;
                break;
            }
            roll -= w.weight;
        }
        s.manager = manager && s.act != Act::WriteProgram && s.act != Act::Knob && s.act != Act::Receive
                    && s.act != Act::Unplug && s.act != Act::PlugIn && s.act != Act::Wait && s.act != Act::CloseTransmit
                    && s.act != Act::ModelSwitch && s.act != Act::WriteOpen && s.act != Act::PasteProgram
                    && s.act != Act::TimbreTemplate && !ownScene(s.act) && dice.chance(50);
        switch (s.act) {
        case Act::UseLoadedData:
            s.manager = true;
            s.a = 1; // a click on the check
            break;
        case Act::Rename:
            s.byMenu = dice.chance(30);
            s.a = someRow(dice);
            break;
        case Act::Pick:
        case Act::WriteProgram:
            s.a = someRow(dice);
            break;
        case Act::Paste:
            s.b = dice.between(1, 5);
            s.c = someRow(dice, s.b);
            s.a = someRow(dice, s.b);
            break;
        case Act::Initialise:
            s.b = dice.between(1, 4);
            s.a = someRow(dice, s.b);
            break;
        case Act::Exchange:
            s.a = someRow(dice);
            do
                s.b = someRow(dice);
            while (s.b == s.a);
            break;
        case Act::Drop:
            s.b = dice.between(1, 3);
            s.a = someRow(dice, s.b);
            break;
        case Act::Knob:
            s.b = dice.between(1, 6) * (dice.chance(50) ? 1 : -1);
            break;
        case Act::CloseTransmit:
            s.b = dice.between(1, 3);
            break;
        case Act::WriteOpen:
            s.a = someRow(dice);
            s.b = dice.chance(30) ? 1 : 0;
            break;
        case Act::PasteProgram:
            s.a = someRow(dice);
            s.c = someRow(dice);
            break;
        case Act::TimbreTemplate:
            s.a = someRow(dice);
            s.b = dice.between(0, 4);
            s.c = someRow(dice);
            break;
        case Act::Unplug:
            plugged = false;
            break;
        case Act::Quit: {
            // b: the answer, and 3 times the programs pasted first (none sometimes).
            const int pastedFirst = dice.chance(60) ? dice.between(1, 5) : 0;
            const int answer = dice.chance(40) ? kQuitWaiting : dice.chance(70) ? kQuitNow : kQuitCancelled;
            s.b = answer + 3 * pastedFirst;
            s.c = someRow(dice, 5);
            s.a = someRow(dice, 5);
            break;
        }
        case Act::PlugIn:
            plugged = true;
            break;
        case Act::LatePick:
            s.a = someRow(dice);
            s.b = dice.below(4);
            if (s.b == kThenKnob) {
                s.c = dice.between(1, 6) * (dice.chance(50) ? 1 : -1);
            } else if (s.b != kThenModelSwitch) {
                do
                    s.c = someRow(dice);
                while (s.c == s.a);
            }
            break;
        case Act::ClosedTransmitClick:
            s.b = dice.chance(50) ? 1 : 0;
            s.a = s.b == 0 ? 200 : dice.chance(60) ? 100 : 100 * dice.below(3);
            s.c = dice.between(2, 40);
            s.d = dice.below(1000);
            break;
        case Act::ReplugWhileWriting:
            s.b = dice.chance(50) ? 1 : 0;
            s.d = dice.between(1, 2);
            s.a = someRow(dice, s.d);
            s.c = someRow(dice, s.d);
            break;
        case Act::QuitAfterUnconfirmed:
            s.a = someRow(dice);
            break;
        case Act::SetupBeforeWrite:
            s.b = dice.between(1, 4);
            s.c = someRow(dice, s.b);
            s.a = someRow(dice, s.b);
            s.d = dice.chance(70) ? 1 : 0;
            if (s.d == 1)
                s.e = someRow(dice, s.b);
            break;
        case Act::KillBetweenSaves:
            s.a = dice.below(10);
            s.b = dice.chance(50) ? dice.between(1, 3) : 0;
            if (s.b > 0) {
                s.c = someRow(dice, s.b);
                s.e = someRow(dice, s.b);
            }
            break;
        case Act::PickFromAnotherWindow:
            s.a = someRow(dice);
            s.b = dice.chance(70) ? 1 : 0;
            s.d = dice.below(1000);
            break;
        default:
            break;
        }
        const bool writes = s.act == Act::Paste || s.act == Act::Initialise || s.act == Act::Exchange
                            || s.act == Act::Drop || s.act == Act::Rename || s.act == Act::WriteProgram
                            || (s.act == Act::WriteOpen && s.b == 0);
        std::vector<Fault> kinds;
        for (const Fault f : {Fault::AckSwallowed, Fault::DumpLost, Fault::LateBeforeDeadline, Fault::LateAtInquiry,
                              Fault::LateAfterInquiry, Fault::InquiryUnanswered})
            if (!leftOut(faultName(f)))
                kinds.push_back(f);
        if (writes && plugged && !kinds.empty() && dice.chance(40)) {
            s.fault = kinds[static_cast<std::size_t>(dice.below(static_cast<int>(kinds.size())))];
            s.faultDump = dice.between(1, 3);
            if (s.fault == Fault::InquiryUnanswered) {
                // The step's first dump is lost, so the queue asks at once.
                s.faultDump = 1;
                s.d = dice.between(1, 2);
                s.e = someRow(dice);
            }
        }
        // The write after the MIDI setup window: a dump lost or an
        // acknowledgement swallowed (a stalled synthesizer already answers late).
        std::erase_if(kinds, [&](Fault f) {
            return f == Fault::InquiryUnanswered || (s.d == 1 && f != Fault::AckSwallowed && f != Fault::DumpLost);
        });
        if (s.act == Act::SetupBeforeWrite && !kinds.empty() && dice.chance(60)) {
            s.fault = kinds[static_cast<std::size_t>(dice.below(static_cast<int>(kinds.size())))];
            s.faultDump = dice.between(1, s.d == 1 ? 2 * s.b : 3);
        }
        steps.push_back(s);
    }
    return steps;
}

// ---- The program, driven the user's way --------------------------------------

constexpr std::int64_t kCopyTag = BankListPlans::kCopy;
constexpr std::int64_t kPasteTag = BankListPlans::kPaste;
constexpr std::int64_t kInitializeTag = BankListPlans::kInitialize;

// The grace past a dump's time on the wire: short, so faults end quickly,
// and long beside a healthy answer, which comes back at once.
int sequenceGraceMs()
{
    return envNumber("VX_WRITE_GRACE_MS", 200);
}

// The time given to the answers of a write that must be confirmed with no
// message. A healthy answer comes back at once, so the wait costs nothing
// there; but on a loaded machine a sanitized program may take more than a
// second to hear an answer the synthesizer sent at once, and the short grace
// would end the write with a message through no fault of the program. A
// program that waits for an answer that never comes still ends the write at
// its deadline, with the message the check finds.
int answeringGraceMs()
{
    return std::max(sequenceGraceMs(), 20000);
}

using Bank = std::array<Block, 300>;

enum class LateRule { None, Soon, AtInquiry, AfterInquiry };

class Sequence {
public:
    Sequence(std::uint64_t seed, std::vector<Step> steps) : m_seed(seed), m_steps(std::move(steps)) {}

    // Runs the steps and the end checks; the failures found, empty when none.
    std::vector<std::string> run()
    {
        setUp();
        if (!m_failures.empty())
            return m_failures;
        for (std::size_t i = 0; i < m_steps.size() && m_failures.size() < 8; ++i) {
            m_stepIndex = i;
            perform(m_steps[i]);
            checkpoint();
            if (m_trace)
                std::cout << "  after " << (i + 1) << ". " << m_steps[i].text() << ": current "
                          << FormatPrg(state().editor.CUR_PRG) << (queue().isWriting() ? ", writes in line" : "")
                          << (queue().deadlineTimer().isActive() ? ", a deadline runs" : "") << ", "
                          << synth().lateAnswers() << " answers held late, " << synth().counters.unansweredInquiries
                          << " inquiries unanswered, " << messages().messages.size() << " messages\n";
            checkLists("after step " + std::to_string(i + 1));
            checkKnob("after step " + std::to_string(i + 1));
            checkEdit("after step " + std::to_string(i + 1));
        }
        finish();
        return m_failures;
    }

    std::string report() const
    {
        std::ostringstream s;
        s << "seed " << m_seed << " (replay: VX_WRITE_SEED=" << m_seed;
        for (const char* setting : {"VX_WRITE_STEPS", "VX_WRITE_WITHOUT", "VX_WRITE_GRACE_MS"})
            if (const char* value = std::getenv(setting))
                s << " " << setting << "=" << value;
        s << ")\nsteps:\n";
        for (std::size_t i = 0; i < m_steps.size(); ++i)
            s << "  " << (i + 1) << ". " << m_steps[i].text() << "\n";
        s << "found:\n";
        for (const std::string& f : m_failures)
            s << "  - " << f << "\n";
        s << "the synthesizer stored:";
        for (const int n : m_rig->synth().storedOrder)
            s << " " << FormatPrg(n);
        s << "\nand was asked for:";
        for (const int n : m_rig->synth().programRequestOrder)
            s << " " << FormatPrg(n);
        s << "\nmessages the user got:\n";
        for (const std::string& m : m_rig->outside.messages.messages) {
            std::string flat = m;
            for (char& ch : flat)
                if (ch == '\n')
                    ch = '|';
            s << "  * " << flat << "\n";
        }
        return s.str();
    }

private:
    // ---- set-up and the program's parts

    void setUp()
    {
        // File > Load Bank shows the program's own Bank Loader.
        sim::WindowRig::Options options;
        options.ownBankLoader = true;
        m_rig = std::make_unique<sim::WindowRig>(options);
        prepare();
        if (!m_failures.empty())
            return;
        // The synthesizer starts out holding what the lists show.
        for (std::size_t n = 0; n < 300; ++n) {
            synth().programs[n].SetData(mirror(n));
            m_expected[n] = mirror(n);
            m_wanted[n] = mirror(n);
            m_mayHold[n] = {mirror(n)};
        }
        m_written.fill(Written{});
        m_firstShown[state().synth.VX_ARC ? 1 : 0] = currentBank();
        // What the synthesizer hears after an answer went late: the device
        // inquiry after the deadline, then whether the queue carried on.
        synth().onMessage = [this](const std::vector<std::uint8_t>& m) {
            if (synth().lateAnswers() == 0)
                return;
            if (m.size() == 6 && m[1] == 0x7E && m[3] == 0x06 && m[4] == 0x01) {
                ++m_inquiriesWhileLate;
                m_dumpsAfterInquiry = 0;
            } else if (m.size() == sysex::kProgramDumpSize && m[6] == sysex::kFuncProgramDump
                       && m_inquiriesWhileLate > 0) {
                ++m_dumpsAfterInquiry;
            }
        };
    }

    // The program started, as the user finds it before the first step.
    void prepare()
    {
        if (!m_rig->online) {
            fail("the program did not find the synthesizer");
            return;
        }
        queue().setGraceMs(sequenceGraceMs());
        m_editorList = m_rig->editor().bankPane().PgGrid;
        // The MIDI menu waits for the intro; closing it asks for the edit program.
        const int asked = synth().counters.currentRequests;
        m_rig->editor().Intro_Panel().HideMe();
        sim::processUntil([&] { return synth().counters.currentRequests > asked; });
        m_rig->settle();
        // The knobs follow vertical drags; the filter and amplifier page shows.
        state().prefs.Pref_Control[1] = 1;
        m_rig->editor().EdP().ArrangeMe(2);
        m_rig->settle();
    }

    AppState& state() { return m_rig->state(); }
    SimSynth& synth() { return m_rig->synth(); }
    DUMP_Class& queue() { return *m_rig->app->transfers().queue; }
    fakes::FakeMessageBoxes& messages() { return m_rig->outside.messages; }
    Block mirror(std::size_t n) { return state().bank.EVL_PROG[n].GetData(); }
    bool outputOpen()
    {
        MidiBackend* backend = m_rig->app->context().midiBackend();
        return backend && backend->outputOpen();
    }

    void fail(const std::string& what) { m_failures.push_back(what); }

    // The findings of one check over the slots: the first few in full, then
    // how many more.
    class SlotFindings {
    public:
        explicit SlotFindings(Sequence& sequence) : m_sequence(sequence) {}
        SlotFindings(const SlotFindings&) = delete;
        SlotFindings& operator=(const SlotFindings&) = delete;
        ~SlotFindings()
        {
            if (m_more > 0)
                m_sequence.fail("... and " + std::to_string(m_more) + " more slots the same way");
        }
        void add(const std::string& what)
        {
            if (m_shown < 4) {
                ++m_shown;
                m_sequence.fail(what);
            } else {
                ++m_more;
            }
        }

    private:
        Sequence& m_sequence;
        int m_shown = 0;
        int m_more = 0;
    };

    ListBox_Prog_Class& list() { return m_inManager && m_manager ? *m_manager->PrgGrid() : *m_editorList; }
    bool usingLoadedData() const { return m_manager && m_manager->AutoBLD()->Value; }

    // ---- the user's hands

    QPoint rowCentre(int row)
    {
        const QModelIndex index = list().model()->index(row, 0);
        list().scrollTo(index);
        return list().visualRect(index).center();
    }
    void pressRow(int row, Qt::MouseButton button, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        m_clicked.set(static_cast<std::size_t>(row));
        const QPoint at = rowCentre(row);
        QWidget& port = *list().viewport();
        hands::mouse(port, QEvent::MouseButtonPress, at, button, button, modifiers);
        hands::mouse(port, QEvent::MouseButtonRelease, at, button, Qt::NoButton, modifiers);
    }
    void pickRows(int first, int last = -1)
    {
        pressRow(first, Qt::LeftButton);
        if (last > first)
            pressRow(last, Qt::LeftButton, Qt::ShiftModifier);
        m_rig->settle();
        takenFromSynth();
    }
    // A click on the first row and a Shift-click on the last. A pick held
    // while writes were in line selects its one row when they end: the user
    // sees the range gone and Shift-clicks again. The rows then selected.
    std::vector<std::int64_t> selectRange(int first, int last)
    {
        pickRows(first, last);
        std::vector<std::int64_t> range;
        for (int n = first; n <= last; ++n)
            range.push_back(n);
        if (list().get_Selected() != range) {
            pressRow(last, Qt::LeftButton, Qt::ShiftModifier);
            m_rig->settle();
        }
        return list().get_Selected();
    }
    // The list's menu over the row, answered with the tag, and Yes to its question.
    void menu(int row, std::int64_t tag)
    {
        m_rig->outside.popups.answers = {tag};
        messages().yesNoAnswers = {true};
        pressRow(row, Qt::RightButton);
        m_rig->settle();
    }
    void dropOnRow(const DragPayload& payload, int row)
    {
        QMimeData mime;
        hands::putPayload(mime, payload);
        hands::dragAndDrop(*list().viewport(), mime, rowCentre(row), Qt::CopyAction | Qt::MoveAction);
        m_rig->settle();
    }
    // Selects all of a name field and types the name over it.
    static void typeName(QLineEdit& field, const QString& name)
    {
        field.setFocus();
        hands::key(field, Qt::Key_A, Qt::ControlModifier);
        sim::typeText(field, name);
    }

    // ---- the model

    struct Written {
        std::size_t messagesBefore = 0; // messages the user had when the slot was last written
        bool offline = false;           // last written while the synthesizer's port was gone
        int step = -1;
    };

    void wrote(int n, const Block& record)
    {
        const auto s = static_cast<std::size_t>(n);
        // The lists hold what the model selected can hold.
        m_expected[s] = heldTo(record, state().synth.VX_ARC);
        m_written[s] = Written{m_messagesAtStep, !m_plugged, static_cast<int>(m_stepIndex) + 1};
        m_wanted[s] = m_expected[s];
        m_transmitted[s].clear();
        m_mayHold[s].push_back(m_expected[s]);
        m_mayHold[s].push_back(heldTo(m_expected[s], false));
    }

    static Block heldTo(const Block& record, bool arc)
    {
        VX_Program p;
        p.SetData(record);
        return heldToModel(p, arc).GetData();
    }

    // The program the user wants at slot n, as either model holds it, or one
    // TRANSMIT sent there since (in either model).
    bool wantedThere(std::size_t n, const Block& program) const
    {
        return program == m_wanted[n] || program == heldTo(m_wanted[n], false)
               || std::find(m_transmitted[n].begin(), m_transmitted[n].end(), program) != m_transmitted[n].end();
    }

    static Block renamed(const Block& record, const std::string& name, std::int64_t category)
    {
        VX_Program p;
        p.SetData(record);
        p.SetNameText(name);
        p.SetCat(category);
        return p.GetData();
    }

    // ---- the steps

    void perform(const Step& s)
    {
        if (ownScene(s.act))
            quietScene();
        m_messagesAtStep = messages().messages.size();
        m_inManager = s.manager;
        armFault(s);
        if (s.act != Act::Unplug && s.act != Act::PlugIn && s.act != Act::Wait && s.act != Act::UseLoadedData)
            m_edit.reset();
        switch (s.act) {
        case Act::UseLoadedData:
            if (s.a == 0) {
                // The editor's LIBRARIAN button opens the bank manager.
                hands::click(*m_rig->editor().QvzButBM(), QPoint(10, 7));
                m_rig->settle();
                m_manager = sim::WindowRig::openWindow<P_BANK>();
                if (!m_manager)
                    fail("LIBRARIAN opened no bank manager");
            } else if (m_manager) {
                hands::clickMiddle(*m_manager->AutoBLD());
            }
            break;
        case Act::Pick:
            m_knob.reset();
            // "Use Loaded Data" only auditions a row of the bank manager.
            if (!(s.manager && usingLoadedData()))
                m_current = s.a;
            pickRows(s.a);
            break;
        case Act::Paste: {
            m_knob.reset();
            m_current.reset();
            std::vector<Block> copied;
            for (const std::int64_t n : selectRange(s.c, s.c + s.b - 1))
                copied.push_back(m_expected[static_cast<std::size_t>(n)]);
            menu(s.c, kCopyTag);
            pickRows(s.a);
            menu(s.a, kPasteTag);
            for (std::size_t k = 0; k < copied.size(); ++k)
                wrote(s.a + static_cast<int>(k), copied[k]);
            break;
        }
        case Act::Initialise: {
            m_knob.reset();
            m_current.reset();
            const std::vector<std::int64_t> rows = selectRange(s.a, s.a + s.b - 1);
            menu(s.a, kInitializeTag);
            const Block initial = wiringtest::factoryRecord(m_rig->app->context().resources().thevorta_arc(), 299);
            for (const std::int64_t n : rows)
                wrote(static_cast<int>(n), initial);
            break;
        }
        case Act::Exchange: {
            m_knob.reset();
            m_current.reset();
            pickRows(s.a);
            const auto payload = list().dragRow(s.a);
            if (!payload) {
                fail("no drag from row " + FormatPrg(s.a));
                break;
            }
            const Block from = m_expected[static_cast<std::size_t>(s.a)];
            const Block onto = m_expected[static_cast<std::size_t>(s.b)];
            dropOnRow(*payload, s.b);
            wrote(s.a, onto);
            wrote(s.b, from);
            break;
        }
        case Act::Drop: {
            m_knob.reset();
            m_current.reset();
            pickRows(s.a);
            std::vector<VX_Program> dragged(static_cast<std::size_t>(s.b));
            for (std::size_t k = 0; k < dragged.size(); ++k)
                dragged[k].SetData(SimSynth::makeRecord(5000 + 8 * static_cast<int>(m_stepIndex) + static_cast<int>(k)));
            const auto payload = state().lists.DRAG_P.startDrag(DragTags::kLibrary, dragged, 0, 0);
            if (!payload) {
                fail("no drag from the library");
                break;
            }
            messages().yesNoAnswers = {true};
            dropOnRow(*payload, s.a);
            for (std::size_t k = 0; k < dragged.size(); ++k)
                wrote(s.a + static_cast<int>(k), dragged[k].GetData());
            break;
        }
        case Act::Rename:
            m_knob.reset();
            m_current.reset();
            rename(s.a, s.byMenu);
            break;
        case Act::WriteProgram:
            m_knob.reset();
            m_current.reset();
            writeProgram(s.a);
            break;
        case Act::Receive:
            m_knob.reset();
            m_current.reset();
            receive();
            break;
        case Act::Knob:
            turnKnob(s.b);
            break;
        case Act::Unplug:
            synth().unplug();
            m_plugged = false;
            m_unconfirmedAtUnplug = unconfirmedMessages();
            if (!sim::processUntil([&] { return !outputOpen(); }))
                fail("the program did not notice the unplugged port");
            break;
        case Act::PlugIn:
            synth().plugIn();
            m_plugged = true;
            if (!sim::processUntil([&] { return outputOpen(); }))
                fail("the program did not connect the port plugged in again");
            break;
        case Act::Wait:
            drainWrites();
            break;
        case Act::CloseTransmit:
            closeTransmit(s.b);
            break;
        case Act::Quit:
            quitAndStartAgain(s);
            break;
        case Act::ModelSwitch:
            switchModel();
            break;
        case Act::WriteOpen:
            m_knob.reset();
            m_current.reset();
            writeProgram(s.a, true, s.b == 1);
            break;
        case Act::PasteProgram:
        case Act::TimbreTemplate:
            m_knob.reset();
            editAfterAPick(s);
            break;
        case Act::LatePick:
            m_knob.reset();
            latePick(s);
            break;
        case Act::KillBetweenSaves:
            quitAndStartAgain(s);
            break;
        case Act::PickFromAnotherWindow:
            m_knob.reset();
            pickFromAnotherWindow(s);
            break;
        case Act::ClosedTransmitClick:
        case Act::ReplugWhileWriting:
        case Act::QuitAfterUnconfirmed:
        case Act::SetupBeforeWrite:
            m_knob.reset();
            m_current.reset();
            if (s.act == Act::ClosedTransmitClick)
                closeTransmitAndClick(s);
            else if (s.act == Act::ReplugWhileWriting)
                replugWhileWriting(s);
            else if (s.act == Act::QuitAfterUnconfirmed)
                quitAfterUnconfirmed(s);
            else
                setupBeforeWrite(s);
            break;
        }
        m_rig->settle();
        if (s.fault == Fault::InquiryUnanswered)
            writeOnceItAnswersAgain(s);
    }

    // The step's dump lost and the device inquiries after it unanswered:
    // the writes in line end, told, and the inquiries pass their deadlines.
    // With two to ignore, the synthesizer may still be silent at the next
    // write's question: a Write Program then may go unconfirmed, and is
    // told. Once the synthesizer answers again, Write Program to e is
    // written and confirmed, with no message: an inquiry never answered is
    // owed no longer. That write's answers (the edit buffer, the reply to
    // the queue's question, the acknowledgement) are given the time a loaded
    // machine needs: a program still waiting for the unanswered inquiries
    // waits past it all the same, and says so.
    void writeOnceItAnswersAgain(const Step& s)
    {
        if (!m_plugged)
            return;
        drainWrites();
        if (synth().options.ignoreInquiries > 0) {
            m_messagesAtStep = messages().messages.size();
            m_knob.reset();
            m_edit.reset();
            writeProgram(s.e);
            drainWrites();
        }
        quietScene();
        synth().options.ignoreInquiries = 0;
        m_messagesAtStep = messages().messages.size();
        m_knob.reset();
        m_edit.reset();
        QTimer& editBufferTimeOut = m_rig->engine().requests().timer();
        const int editBufferMs = editBufferTimeOut.interval();
        editBufferTimeOut.setInterval(std::max(editBufferMs, answeringGraceMs()));
        queue().setGraceMs(answeringGraceMs());
        writeProgram(s.e);
        drainWrites();
        queue().setGraceMs(sequenceGraceMs());
        editBufferTimeOut.setInterval(editBufferMs);
        const auto slot = static_cast<std::size_t>(s.e);
        if (!wantedThere(slot, synth().programs[slot].GetData()))
            fail("the write to " + FormatPrg(s.e) + " once the synthesizer answered again after "
                 + std::to_string(synth().counters.unansweredInquiries) + " unanswered inquiries was not written ("
                 + synth().programs[slot].shownName() + ")");
        for (std::size_t i = m_messagesAtStep; i < messages().messages.size(); ++i)
            fail("the write to " + FormatPrg(s.e) + " once the synthesizer answered again ended with a message: "
                 + messages().messages[i]);
    }

    // The bank manager active, a click on a row of the editor's list
    // activates the editor, which asks the synthesizer for its edit buffer.
    // A guarded row's pick keeps the lists' program in the editor, and
    // sends it as the edit program, so the synthesizer plays it.
    void pickFromAnotherWindow(const Step& s)
    {
        m_inManager = false;
        if (!m_manager) {
            hands::click(*m_rig->editor().QvzButBM(), QPoint(10, 7));
            m_rig->settle();
            m_manager = sim::WindowRig::openWindow<P_BANK>();
            if (!m_manager) {
                fail("LIBRARIAN opened no bank manager");
                return;
            }
        }
        std::vector<int> guarded;
        for (std::size_t n = 0; n < 300; ++n)
            if (guardedHere(n))
                guarded.push_back(static_cast<int>(n));
        if (s.b == 1 && guarded.empty() && m_plugged) {
            // None yet: Write Program to a, its dump lost, leaves one.
            synth().options.loseDump = synth().programDumpsSent() + 1;
            writeProgram(s.a);
            drainWrites();
            if (guardedHere(static_cast<std::size_t>(s.a)))
                guarded.push_back(s.a);
        }
        const int row = s.b == 1 && !guarded.empty() ? guarded[static_cast<std::size_t>(s.d) % guarded.size()] : s.a;
        // A click on the current row is no pick: another row is clicked first.
        if (row == state().editor.CUR_PRG)
            pickRows(row == 0 ? 1 : 0);
        QWidget& other = *m_manager->window();
        other.activateWindow();
        QApplication::setActiveWindow(&other);
        m_rig->settle();
        const bool wasGuarded = guardedHere(static_cast<std::size_t>(row));
        const Block listed = mirror(static_cast<std::size_t>(row));
        QApplication::setActiveWindow(&m_rig->editor());
        m_current = row;
        pickRows(row);
        if (m_trace)
            std::cout << "  " << FormatPrg(row) << (wasGuarded ? " was guarded" : " was not guarded") << "\n";
        if (!wasGuarded)
            return;
        if (state().editor.EVL_EDIT.GetData() != listed)
            fail("the pick of guarded " + FormatPrg(row) + " with the bank manager active shows "
                 + state().editor.EVL_EDIT.shownName() + " in the editor, not the lists' program");
        else if (m_plugged && synthEditBuffer().GetData() != listed)
            fail("the pick of guarded " + FormatPrg(row) + " with the bank manager active left the synthesizer playing "
                 + synth().editBuffer.shownName() + ", not the lists' program");
        m_edit = EditKept{listed, m_plugged};
    }

    // The writes in line end, and a fault an earlier step armed that has not
    // hit yet is dropped: the step's own scene starts from a quiet synthesizer.
    void quietScene()
    {
        drainWrites();
        SimSynth::Options& o = synth().options;
        o.loseDump = 0;
        o.swallowAcknowledgement = 0;
        o.lateAcknowledgement = 0;
        o.releaseLateOnInquiry = false;
        m_lateRule = LateRule::None;
    }

    // A click whose answer the synthesizer holds back, the user's next act
    // on the program being edited, then the answer. It lands in the editor
    // only while that click is still the user's last act: after an edit the
    // editor keeps what the user made, after a second click (answered after
    // the first, as the synthesizer answers in order) it shows that click's
    // program while its answer is on its way and then its answer (the bank
    // mirror may take the synthesizer's copy of the first row); after a model
    // switch it lands nowhere, since the bank it was asked for has left the
    // lists.
    // The open transmit window's Start, then its Close once the run reached
    // the acknowledgement the synthesizer holds back (or ended first).
    void startAndCloseAtTheLateAcknowledgement()
    {
        QPointer<M_TRN> window = sim::WindowRig::openWindow<M_TRN>();
        window->StartCom->click();
        if (!sim::processUntil([&] { return synth().lateAnswers() > 0 || !window || !window->isVisible(); }))
            fail("the transmit window's run neither reached its late acknowledgement nor ended");
        if (window && window->isVisible())
            window->PushButton1->click();
        m_rig->settle();
    }

    void latePick(const Step& s)
    {
        // A click on the current row is no pick: the row after it is clicked then.
        auto notCurrent = [&](int row) { return row == state().editor.CUR_PRG ? (row + 1) % 300 : row; };
        Block copied;
        if (s.b == kThenPasteProgram) {
            pickRows(s.c);
            if (!m_rig->choose("EditCopyProgram"))
                fail("Edit > Copy Program was not taken");
            copied = state().editor.EVL_EDIT.GetData();
        }
        synth().options.slowProgramAnswers = true;
        const int first = notCurrent(s.a);
        m_current = first;
        pickRows(first);
        if (synth().slowAnswers() == 0)
            fail("the click on " + FormatPrg(first) + " asked the synthesizer for nothing");
        std::string after;
        int second = -1;
        switch (s.b) {
        case kThenPasteProgram:
            after = "Edit > Paste Program";
            if (!m_rig->choose("EditPasteProgram"))
                fail("Edit > Paste Program was not taken");
            else if (state().editor.EVL_EDIT.GetData() != copied)
                fail("Edit > Paste Program did not put " + FormatPrg(s.c) + " into the editor");
            m_edit = EditKept{state().editor.EVL_EDIT.GetData(), m_plugged};
            break;
        case kThenKnob: {
            after = "the knob edit";
            turnKnob(s.c);
            // The synthesizer plays the row it was told to and the change.
            const Block edited = state().editor.EVL_EDIT.GetData();
            m_edit = EditKept{edited, synthEditBuffer().GetData() == edited};
            break;
        }
        case kThenPick:
            // The synthesizer answers in the order it was asked: this
            // click's answer comes after the first one's (checked between).
            second = notCurrent(s.c);
            after = "the click on " + FormatPrg(second);
            m_current = second;
            pickRows(second);
            break;
        default:
            after = "the model switch";
            switchModel();
            m_current = static_cast<int>(state().editor.CUR_PRG);
            m_edit = EditKept{state().editor.EVL_EDIT.GetData(), false};
            break;
        }
        const Block listed = mirror(static_cast<std::size_t>(first));
        synth().options.slowProgramAnswers = false;
        if (second >= 0) {
            // The first click's answer comes while the second's is on its way.
            const Block shown = state().editor.EVL_EDIT.GetData();
            synth().releaseProgramAnswers(1);
            m_rig->settle();
            if (state().editor.CUR_PRG != second)
                fail("the late answer to the click on " + FormatPrg(first) + " made "
                     + FormatPrg(state().editor.CUR_PRG) + " current again after " + after);
            else if (state().editor.EVL_EDIT.GetData() != shown)
                fail("the late answer to the click on " + FormatPrg(first) + " replaced the program of "
                     + FormatPrg(second) + " in the editor by " + state().editor.EVL_EDIT.shownName());
        }
        synth().releaseProgramAnswers();
        m_rig->settle();
        if (state().editor.CUR_PRG != *m_current)
            fail("the late answer to the click on " + FormatPrg(first) + " made " + FormatPrg(state().editor.CUR_PRG)
                 + " current after " + after + " (" + FormatPrg(*m_current) + ")");
        if (second >= 0) {
            // The second click's own answer is the program edited.
            const Block picked = heldTo(mirror(static_cast<std::size_t>(second)), state().synth.VX_ARC);
            if (state().editor.EVL_EDIT.GetData() != picked)
                fail("after the late answers to the clicks on " + FormatPrg(first) + " and " + FormatPrg(second)
                     + " the editor shows " + state().editor.EVL_EDIT.shownName() + ", not the program of "
                     + FormatPrg(second));
            m_edit = EditKept{state().editor.EVL_EDIT.GetData(), false};
        }
        if (s.b == kThenModelSwitch && mirror(static_cast<std::size_t>(first)) != listed)
            fail("the late answer to the click on " + FormatPrg(first) + " made before the model switch landed in "
                 + "the lists of the model selected since (" + state().bank.EVL_PROG[std::size_t(first)].shownName()
                 + ")");
    }

    // A transmit window closed while the acknowledgement of its dump `late`
    // is on its way, then a click on a row it did not reach. The lists keep
    // what the window was to send (the synthesizer was not sent it: the row
    // is guarded, and the click does not replace it), and the closing names
    // those programs in one message. Through File > Load Bank and a "Load
    // to:" button the lists take the file's programs as the run starts.
    void closeTransmitAndClick(const Step& s)
    {
        const bool arc = state().synth.VX_ARC;
        const auto first = static_cast<std::size_t>(s.a);
        std::array<Block, 100> sending;
        std::vector<VX_Program> file(100);
        QPointer<PstLoader> loader;
        if (s.b == 0) {
            for (std::size_t k = 0; k < 100; ++k)
                sending[k] = heldTo(mirror(first + k), arc);
        } else {
            for (std::size_t k = 0; k < 100; ++k) {
                file[k].SetData(SimSynth::makeRecord(20000 + 100 * static_cast<int>(m_stepIndex) + static_cast<int>(k)));
                sending[k] = heldTo(file[k].GetData(), arc);
            }
            const QString path = m_rig->outside.tmp.path() + QStringLiteral("/bank-%1.syx").arg(m_stepIndex + 1);
            if (!sim::writeFileBytes(path, QXR_FileL_Module::Collect_Programs_Syx(file, 0, 99, 0))) {
                fail("the bank file could not be written");
                return;
            }
            m_rig->outside.dialogs.answerWith(path.toStdString());
            if (!m_rig->choose("FileLoadUserBank201300") || !(loader = sim::WindowRig::openWindow<PstLoader>())) {
                fail("File > Load Bank showed no Bank Loader");
                return;
            }
        }
        for (std::size_t k = 0; k < 100; ++k)
            m_mayHold[first + k].push_back(sending[k]);
        synth().options.lateAcknowledgement = synth().counters.programDumps + s.c;
        synth().options.releaseLateOnInquiry = true;
        m_lateRule = LateRule::AtInquiry;
        m_inquiriesWhileLate = 0;
        m_dumpsAfterInquiry = 0;
        const std::size_t storedBefore = synth().storedOrder.size();
        if (s.b == 0 ? !m_rig->menuBar().choose("MIDITransmitUserBank201300")
                     : (loader->PushA[first / 100]->click(), false)) {
            fail("MIDI > Transmit User Bank was not taken");
            return;
        }
        if (!sim::processUntil([] { return sim::WindowRig::openWindow<M_TRN>() != nullptr; })) {
            fail("no transmit window opened");
            return;
        }
        startAndCloseAtTheLateAcknowledgement();
        // The acknowledgement on its way arrives after the window closed.
        synth().releaseLate();
        synth().options.releaseLateOnInquiry = false;
        m_lateRule = LateRule::None;
        m_rig->settle();
        if (loader && loader->isVisible()) {
            loader->ButClose->click();
            m_rig->settle();
        }
        std::bitset<300> reached;
        for (std::size_t i = storedBefore; i < synth().storedOrder.size(); ++i)
            reached.set(static_cast<std::size_t>(synth().storedOrder[i]));
        std::vector<int> notReached;
        for (std::size_t k = 0; k < 100; ++k) {
            const std::size_t n = first + k;
            if (!reached.test(n))
                notReached.push_back(static_cast<int>(n));
            if (s.b == 1)
                wrote(static_cast<int>(n), file[k].GetData());
            else if (reached.test(n))
                m_transmitted[n] = {sending[k]};
            else
                keptUnsent(n);
        }
        if (s.b == 0) {
            // Those the window sent the lists show as the model selected holds them.
            for (std::size_t k = 0; k < 100; ++k)
                if (reached.test(first + k) && mirror(first + k) == sending[k])
                    m_expected[first + k] = sending[k];
        }
        if (notReached.empty())
            return;
        if (!oneMessageNames(m_messagesAtStep, notReached))
            fail("the transmit window closed after " + std::to_string(100 - notReached.size())
                 + " programs did not name in one message the programs it did not send ("
                 + FormatPrg(notReached.front()) + "-" + FormatPrg(notReached.back()) + ")");
        const int row = notReached[static_cast<std::size_t>(s.d) % notReached.size()];
        m_current = row;
        pickRows(row);
    }

    // A slot the user sent that the synthesizer was not sent: the lists keep
    // it and it is the user's, named to the user, as a write not confirmed.
    void keptUnsent(std::size_t n)
    {
        m_written[n] = Written{m_messagesAtStep, false, static_cast<int>(m_stepIndex) + 1};
        m_wanted[n] = m_expected[n];
        m_transmitted[n].clear();
        m_mayHold[n].push_back(m_expected[n]);
    }

    // Write Program to a, its acknowledgement held back; the port unplugged
    // while it waits; rows pasted over a off-line; the port plugged in again
    // (before the write's deadline, or after it); the acknowledgement; a
    // click on a. The acknowledgement ends only the write it confirms: the
    // off-line paste, a later write of the slot, stays in the lists.
    void replugWhileWriting(const Step& s)
    {
        synth().options.holdAcknowledgements = true;
        if (s.b == 0)
            queue().setGraceMs(sim::kAcknowledgementGraceForTests);
        writeProgram(s.a);
        if (!sim::processUntil([&] { return synth().heldAcknowledgements() > 0; }))
            fail("the write to " + FormatPrg(s.a) + " reached no synthesizer");
        Step unplug;
        unplug.act = Act::Unplug;
        perform(unplug);
        if (s.b == 1 && !sim::processUntil([&] { return !queue().isWriting() && !queue().deadlineTimer().isActive(); }))
            fail("the write in line did not end with the port gone");
        Step paste;
        paste.act = Act::Paste;
        paste.a = s.a;
        paste.b = s.d;
        paste.c = s.c;
        perform(paste);
        Step plug;
        plug.act = Act::PlugIn;
        perform(plug);
        synth().options.holdAcknowledgements = false;
        synth().releaseAcknowledgements();
        m_rig->settle();
        if (!sim::processUntil([&] { return !queue().isWriting(); }))
            fail("the write to " + FormatPrg(s.a) + " did not end at its acknowledgement");
        queue().setGraceMs(sequenceGraceMs());
        m_current = s.a;
        pickRows(s.a);
    }

    // Write Program to a with its dump lost: the "did not confirm" message
    // names it. Quit, Yes, and a second start: the lists keep the user's
    // program (the guard outlasts a quit), the start names in one message the
    // programs the synthesizer lacks, and a click on a does not replace it.
    void quitAfterUnconfirmed(const Step& s)
    {
        synth().options.loseDump = synth().programDumpsSent() + 1;
        writeProgram(s.a);
        drainWrites();
        const auto& told = messages().messages;
        if (std::none_of(told.begin() + std::ptrdiff_t(m_messagesAtStep), told.end(), [&](const std::string& m) {
                return m.find("did not confirm") != std::string::npos && namedIn(m, s.a);
            }))
            fail("the write to " + FormatPrg(s.a) + " whose dump was lost ended with no \"did not confirm\" message "
                 "naming it");
        Step quit;
        quit.act = Act::Quit;
        quit.b = kQuitWaiting;
        quitAndStartAgain(quit);
        if (!m_rig->online)
            return;
        m_current = s.a;
        pickRows(s.a);
    }

    // Rows c .. c + b - 1 copied and row a clicked; MIDI > MIDI Setup, whose
    // window asks the synthesizer who it is; the paste at a. A stalled
    // synthesizer (a second paste, at e, waiting behind the first) answers in
    // the order it heard once the queue, its deadline passed, has asked too:
    // the MIDI setup window's reply comes first, then the acknowledgement
    // owed, then the reply to the queue's own inquiry, the only one that
    // answers the queue.
    void setupBeforeWrite(const Step& s)
    {
        std::vector<Block> copied;
        for (const std::int64_t n : selectRange(s.c, s.c + s.b - 1))
            copied.push_back(m_expected[static_cast<std::size_t>(n)]);
        menu(s.c, kCopyTag);
        pickRows(s.a);
        if (s.d == 1)
            synth().stall();
        if (!m_rig->choose("meuMIDISet"))
            fail("MIDI > MIDI Setup was not taken");
        QPointer<MIDI_IO> setup = sim::WindowRig::openWindow<MIDI_IO>();
        if (!setup)
            fail("MIDI > MIDI Setup opened no window");
        m_inquiriesWhileLate = 0;
        m_dumpsAfterInquiry = 0;
        menu(s.a, kPasteTag);
        for (std::size_t k = 0; k < copied.size(); ++k)
            wrote(s.a + static_cast<int>(k), copied[k]);
        if (s.d == 1) {
            pickRows(s.e);
            menu(s.e, kPasteTag);
            for (std::size_t k = 0; k < copied.size(); ++k)
                wrote(s.e + static_cast<int>(k), copied[k]);
            if (!sim::processUntil([&] {
                    return m_inquiriesWhileLate > 0 || (!queue().isWriting() && !queue().deadlineTimer().isActive());
                }))
                fail("the queue neither asked the stalled synthesizer nor ended");
            synth().releaseLate();
            m_rig->settle();
        }
        if (setup) {
            setup->close();
            m_rig->settle();
        }
    }

    // MIDI > Transmit User Bank, Start, and Close while the acknowledgement
    // of its dump `late` is on its way (let go at the next device inquiry).
    void closeTransmit(int late)
    {
        drainWrites();
        synth().options.lateAcknowledgement = synth().counters.programDumps + late;
        synth().options.releaseLateOnInquiry = true;
        m_lateRule = LateRule::AtInquiry;
        m_inquiriesWhileLate = 0;
        m_dumpsAfterInquiry = 0;
        // The lists' programs go out as they are, held to the model selected:
        // the synthesizer takes them, or keeps what it held where the window
        // closed first (what an earlier window sent there, in either model,
        // included).
        std::array<Block, 100> sending;
        for (std::size_t n = 200; n < 300; ++n) {
            sending[n - 200] = heldTo(mirror(n), state().synth.VX_ARC);
            m_mayHold[n].push_back(sending[n - 200]);
        }
        const std::size_t storedBefore = synth().storedOrder.size();
        if (!m_rig->menuBar().choose("MIDITransmitUserBank201300")
            || !sim::processUntil([] { return sim::WindowRig::openWindow<M_TRN>() != nullptr; })) {
            fail("MIDI > Transmit User Bank opened no transmit window");
            return;
        }
        // A fault armed earlier may end the run at a deadline first, closing the window.
        startAndCloseAtTheLateAcknowledgement();
        // What the window sent counts as the user's: a slot it did not reach
        // keeps what the user sent there before.
        for (std::size_t i = storedBefore; i < synth().storedOrder.size(); ++i)
            if (const int n = synth().storedOrder[i]; n >= 200 && n < 300)
                m_transmitted[static_cast<std::size_t>(n)] = {sending[static_cast<std::size_t>(n - 200)]};
        // A program leaves held to the model selected, and the lists then
        // show it so: those the window sent before it closed.
        for (std::size_t n = 200; n < 300; ++n)
            if (mirror(n) != m_expected[n] && mirror(n) == heldTo(m_expected[n], state().synth.VX_ARC))
                m_expected[n] = mirror(n);
    }

    // File > Quit, sometimes right after a paste whose acknowledgements the
    // synthesizer holds back; the question answered; after a quit, the
    // program started again over the same settings folder. A kill between
    // saves stops the program dead at a step of the saves the quit makes:
    // the next start shows the bank file the quit saved, or the one before
    // it where the kill came first.
    void quitAndStartAgain(const Step& s)
    {
        const bool kill = s.act == Act::KillBetweenSaves;
        const int answer = kill ? (s.b > 0 ? kQuitNow : kQuitWaiting) : s.b % 3;
        const int pastedFirst = kill ? s.b : s.b / 3;
        if (pastedFirst > 0) {
            synth().options.holdAcknowledgements = true;
            Step paste;
            paste.act = Act::Paste;
            paste.a = kill ? s.e : s.a;
            paste.b = pastedFirst;
            paste.c = s.c;
            paste.manager = s.manager;
            perform(paste);
        }
        auto letAcknowledgementsGo = [&] {
            synth().options.holdAcknowledgements = false;
            synth().releaseAcknowledgements();
        };
        // The bank file as the last save left it, what a kill before the
        // quit's own save leaves.
        const Bank saved = savedBank(state().synth.VX_ARC);
        std::unique_ptr<sim::KillAtSave> killer;
        if (kill)
            killer.reset(new sim::KillAtSave(sim::KillAtSave::atStep(s.a)));
        const std::size_t asked = messages().yesNoCancelAsked.size();
        messages().yesNoAnswers = {answer != kQuitCancelled};
        messages().yesNoCancelAnswers = {answer == kQuitWaiting ? MessageBoxes::kYes
                                         : answer == kQuitNow   ? MessageBoxes::kNo
                                                                : MessageBoxes::kCancel};
        m_rig->menuBar().choose("FileQuit");
        for (std::size_t i = asked; i < messages().yesNoCancelAsked.size(); ++i)
            m_quitQuestions.push_back({static_cast<int>(m_stepIndex) + 1, messages().yesNoCancelAsked[i]});
        if (answer == kQuitWaiting)
            letAcknowledgementsGo();
        if (answer == kQuitCancelled) {
            if (state().session.QUITED)
                fail("Cancel quit the program");
            letAcknowledgementsGo();
            return;
        }
        if (!sim::processUntil([&] {
                applyLateRules(true);
                return state().session.QUITED || (killer && killer->killed());
            })) {
            fail("the quit did not end");
            return;
        }
        const bool killed = killer && killer->killed();
        if (m_trace && killer) {
            std::cout << "  the saves of the quit:";
            for (const auto& r : killer->steps)
                std::cout << " " << r.fileName << "/" << static_cast<int>(r.step);
            std::cout << (killed ? ", killed at the last\n" : ", none killed\n");
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // What the quit saved, and what it left different on the synthesizer.
        const Bank lists = currentBank();
        const bool arcAtQuit = state().synth.VX_ARC;
        if (!killed)
            checkBankFile(lists);
        // Slots whose write the synthesizer holds, and no message named as
        // not sent or not confirmed.
        std::bitset<300> confirmed;
        for (std::size_t n = 0; n < 300; ++n)
            confirmed[n] = synth().programs[n].GetData() == lists[n] && !excused(static_cast<int>(n));
        // The guards of the bank file the last whole save left.
        const std::bitset<300> guardedBefore = m_guardedAtSave[arcAtQuit ? 1 : 0];
        if (!killed)
            m_guardedAtSave[arcAtQuit ? 1 : 0] = guardedNow();
        SlotFindings unnamed(*this);
        for (std::size_t n = 0; n < 300; ++n) {
            // After a model switch the lists of the other model differ from
            // the synthesizer where the user wrote nothing: only a slot whose
            // write the synthesizer lacks was left by the quit.
            const Block held = synth().programs[n].GetData();
            if (lists[n] == held || wantedThere(n, held))
                continue;
            if (!excused(static_cast<int>(n)))
                unnamed.add("the quit left " + FormatPrg(static_cast<std::int64_t>(n)) + " different on the synthesizer ("
                     + state().bank.EVL_PROG[n].shownName() + " / " + synth().programs[n].shownName()
                     + "), written at step " + std::to_string(m_written[n].step) + ", and nothing named it");
        }

        // What was on its way to the program that ended reaches no one.
        m_rig->app.reset();
        killer.reset();
        // A kill before the first save of the bank leaves no bank file: the
        // next start loads the factory programs, and drops the marks (told).
        const bool noBankFile =
            !QFileInfo::exists(m_rig->outside.settingsFile(App_Module::Data_File_Name(arcAtQuit)));
        synth().options = SimSynth::Options{};
        synth().releaseLate();
        synth().releaseAcknowledgements();
        m_lateRule = LateRule::None;
        m_rig->settle();
        m_messagesAtStart = messages().messages.size();
        m_rig->app = m_rig->outside.makeApp();
        m_rig->online = wiringtest::openAndFindSynth(*m_rig->app);
        m_rig->app->editor()->show();
        m_manager = nullptr;
        m_inManager = false;
        m_knob.reset();
        m_current.reset();
        m_unconfirmedAtUnplug.reset();
        prepare();
        Bank shown = lists;
        bool sameModel = true;
        if (killed && state().synth.VX_ARC != arcAtQuit && m_otherExpected) {
            // The kill came before the settings' save: the start selects the
            // model selected before, with its own bank as it was left. The
            // bank of the model left is the one the quit saved, or the one
            // before where the kill came first.
            sameModel = false;
            std::swap(m_expected, *m_otherExpected);
            shown = m_expected;
            const Bank left = savedBank(arcAtQuit);
            for (std::size_t n = 0; n < 300; ++n) {
                if (left[n] != lists[n] && left[n] != saved[n]) {
                    fail("the bank file of the model left by the kill holds at " + FormatPrg(static_cast<std::int64_t>(n))
                         + " neither what the quit saved nor what was saved before");
                    break;
                }
            }
            *m_otherExpected = left;
        }
        std::bitset<300> older; // slots showing the bank file the kill left, older than the lists
        for (std::size_t n = 0; n < 300; ++n) {
            if (mirror(n) == shown[n])
                continue;
            if (killed && sameModel && mirror(n) == saved[n]) {
                older.set(n);
                continue;
            }
            fail("the next start shows " + state().bank.EVL_PROG[n].shownName() + " at "
                 + FormatPrg(static_cast<std::int64_t>(n)) + ", not what the quit saved");
            return;
        }
        if (killed && sameModel && noBankFile) {
            for (std::size_t n = 0; n < 300; ++n) {
                m_expected[n] = mirror(n);
                if (guardedHere(n) || older.test(n))
                    dropGuard(n);
            }
            return;
        }
        checkGuardsNamedAtStart(sameModel ? confirmed : std::bitset<300>{}, older, guardedBefore);
    }

    // A slot no longer guarded: a click takes the synthesizer's program.
    void dropGuard(std::size_t n)
    {
        m_wanted[n] = synth().programs[n].GetData();
        m_transmitted[n].clear();
        m_written[n] = Written{messages().messages.size(), false, -1};
    }

    std::bitset<300> guardedNow()
    {
        std::bitset<300> guarded;
        for (std::size_t n = 0; n < 300; ++n)
            guarded[n] = guardedHere(n);
        return guarded;
    }

    // The start names in one message every program of the lists the
    // synthesizer lacks (guards last across a quit and whatever stopped the
    // program); a slot the kill left older than the lists is still guarded
    // when it was at the save that wrote it and no write of it was
    // confirmed since, and no mark stays over a write the synthesizer
    // confirmed. A named older slot is kept by a click, an unnamed one
    // takes the synthesizer's program.
    void checkGuardsNamedAtStart(const std::bitset<300>& confirmed, const std::bitset<300>& older,
                                 const std::bitset<300>& guardedBefore)
    {
        const bool arc = state().synth.VX_ARC;
        std::vector<int> guarded;
        for (std::size_t n = 0; n < 300; ++n) {
            const Block held = synth().programs[n].GetData();
            if (!older.test(n)) {
                if (guardedHere(n))
                    guarded.push_back(static_cast<int>(n));
                continue;
            }
            const bool named = std::any_of(messages().messages.begin() + std::ptrdiff_t(m_messagesAtStart),
                                           messages().messages.end(),
                                           [&](const std::string& m) { return namedIn(m, static_cast<int>(n)); });
            m_expected[n] = mirror(n);
            if (confirmed.test(n)) {
                // The quit's lists were confirmed there: the older program
                // of the bank file is not the user's latest.
                if (named)
                    fail("the start after the kill names " + FormatPrg(static_cast<std::int64_t>(n))
                         + ", whose later write the synthesizer confirmed");
                continue;
            }
            if (named)
                keptUnsent(n);
            // The older program was guarded when it was saved, and nothing
            // the synthesizer confirmed since ended its guard.
            if (guardedBefore.test(n) && mirror(n) != held && mirror(n) != heldTo(held, arc) && !wantedThere(n, held))
                guarded.push_back(static_cast<int>(n));
        }
        if (!guarded.empty() && !oneMessageNames(m_messagesAtStart, guarded)) {
            std::string listed;
            for (const int n : guarded)
                listed += " " + FormatPrg(n);
            fail("the start did not name in one message the programs the synthesizer lacks:" + listed);
        }
    }

    // A click on row a, then the step's edit of the whole edit program. A
    // pick the click left waiting for the writes in line no longer acts
    // after it, and the edit stays while the user does nothing else. When
    // nothing is in line, the step writes first what the pick waits for:
    // rows c and c + 1 pasted at a - 1 (so a is written, and is not the row
    // the paste made current), their acknowledgements kept back by the
    // synthesizer until the edit is made (not while a fault armed earlier
    // waits for a dump to hit: its deadline must stay within reach).
    void editAfterAPick(const Step& s)
    {
        const SimSynth::Options& o = synth().options;
        const bool faultAhead = o.loseDump > synth().programDumpsSent()
                                || o.swallowAcknowledgement > synth().counters.programDumps
                                || o.lateAcknowledgement > synth().counters.programDumps;
        const bool hold = m_plugged && !queue().isWriting() && synth().lateAnswers() == 0 && !faultAhead;
        if (hold) {
            synth().options.holdAcknowledgements = true;
            queue().setGraceMs(sim::kAcknowledgementGraceForTests);
            Step paste;
            paste.act = Act::Paste;
            paste.a = s.a > 0 ? std::min(s.a - 1, 298) : 1;
            paste.b = 2;
            paste.c = std::min(s.c, 298);
            perform(paste);
        }
        Block copied;
        if (s.act == Act::PasteProgram) {
            // What the editor shows then is copied (a pick held for the
            // writes leaves it as it was).
            pickRows(s.c);
            if (!m_rig->choose("EditCopyProgram"))
                fail("Edit > Copy Program was not taken");
            copied = state().editor.EVL_EDIT.GetData();
        }
        pickRows(s.a);
        if (s.act == Act::PasteProgram) {
            if (!m_rig->choose("EditPasteProgram"))
                fail("Edit > Paste Program was not taken");
            if (state().editor.EVL_EDIT.GetData() != copied)
                fail("Edit > Paste Program did not put " + FormatPrg(s.c) + " into the editor");
        } else {
            timbreTemplate(s.b);
        }
        m_rig->settle();
        m_current = static_cast<int>(state().editor.CUR_PRG);
        m_edit = EditKept{state().editor.EVL_EDIT.GetData(), m_plugged};
        if (hold) {
            synth().options.holdAcknowledgements = false;
            synth().releaseAcknowledgements();
            queue().setGraceMs(sequenceGraceMs());
        }
    }

    // Templates > Timbre Templates, loaded from bank 2, a click on the
    // timbre A picture of the row'th row in view: timbre A of that program
    // into the edit program's.
    void timbreTemplate(int row)
    {
        if (!m_rig->choose("TemplatesTimbreTemplates"))
            fail("Templates > Timbre Templates was not taken");
        auto* w = sim::WindowRig::openWindow<Templates_Win>();
        if (!w) {
            fail("no timbre templates window");
            return;
        }
        m_rig->outside.popups.answers = {Templates_Win::kFromBank2};
        hands::click(*w->ButLoad, {5, 5});
        m_rig->settle();
        const int y = int(row * w->TGrid->RowHeight + w->TGrid->RowHeight / 2);
        hands::click(*w->TGrid, QPoint(60, y));
    }

    void rename(int row, bool byMenu)
    {
        if (byMenu) {
            pickRows(row);
            m_rig->outside.popups.answers = {BankListPlans::kRename};
            pressRow(row, Qt::RightButton);
        } else {
            m_clicked.set(static_cast<std::size_t>(row));
            hands::doubleClick(*list().viewport(), rowCentre(row));
        }
        m_rig->settle();
        takenFromSynth();
        renwin* dialog = sim::WindowRig::openWindow<renwin>();
        if (!dialog) {
            fail("double-click on " + FormatPrg(row) + " opened no rename dialog");
            return;
        }
        const std::string name = "REN " + std::to_string(m_stepIndex + 1) + "-" + FormatPrg(row);
        typeName(*dialog->EText, QString::fromStdString(name));
        // The category the dialog shows (after a model switch the row may
        // have taken the synthesizer's program since it opened).
        const std::int64_t category = dialog->categX;
        if (dialog->EText->text().toStdString() != name)
            fail("the rename field took \"" + dialog->EText->text().toStdString() + "\"");
        dialog->PushButton2->click();
        m_rig->settle();
        wrote(row, renamed(m_expected[static_cast<std::size_t>(row)], name, category));
    }

    // WRITE, a name typed, the slot's row clicked, OK; left open, the dialog
    // waits until the writes in line have ended first, then is OK'd or
    // cancelled.
    void writeProgram(int slot, bool leftOpen = false, bool cancel = false)
    {
        hands::clickMiddle(*m_rig->editor().QvzButW());
        // The dialog opens when the edit buffer has come, or after the request's time-out.
        if (!sim::processUntil([&] {
                applyLateRules(false);
                return sim::WindowRig::openWindow<writesnd>() != nullptr;
            })) {
            fail("WRITE opened no Write Program dialog");
            return;
        }
        // What the editor shows as the dialog opens is what it writes. When
        // the edit buffer did not come in time, the dialog opened on what
        // the editor held, and the late dump replaces it.
        const Block shown = state().editor.EVL_EDIT.GetData();
        const bool timedOut = std::any_of(messages().messages.begin() + std::ptrdiff_t(m_messagesAtStep),
                                          messages().messages.end(),
                                          [](const std::string& m) { return m == "Check connection."; });
        if (leftOpen)
            drainWrites();
        m_rig->settle();
        writesnd& dialog = *sim::WindowRig::openWindow<writesnd>();
        if (!timedOut && state().editor.EVL_EDIT.GetData() != shown)
            fail("the edit program shown in the Write Program dialog was replaced while it was open");
        if (cancel) {
            dialog.scl->click();
            m_rig->settle();
            m_current = static_cast<int>(state().editor.CUR_PRG);
            m_edit = EditKept{state().editor.EVL_EDIT.GetData(), m_plugged};
            return;
        }
        WriteProgContainer& panel = *dialog.WriteProg;
        const std::string name = "WR " + std::to_string(m_stepIndex + 1) + "-" + FormatPrg(slot);
        typeName(*panel.sper, QString::fromStdString(name));
        QTreeWidgetItem* item = panel.PRG_LIST->topLevelItem(slot);
        panel.PRG_LIST->scrollToItem(item);
        hands::click(*panel.PRG_LIST->viewport(), panel.PRG_LIST->visualItemRect(item).center());
        if (panel.PRG_LIST->ListIndex() != slot)
            fail("the click in the Write Program dialog chose " + std::to_string(panel.PRG_LIST->ListIndex()));
        const Block written = renamed(timedOut ? state().editor.EVL_EDIT.GetData() : shown, name, panel.categX);
        dialog.oks->click();
        m_rig->settle();
        wrote(slot, written);
        m_current = slot;
    }

    void receive()
    {
        if (!m_rig->menuBar().choose("MIDIReceiveAllProgramData")) {
            fail("MIDI > Receive All Program Data was not taken");
            return;
        }
        if (!sim::processUntil([] { return sim::WindowRig::openWindow<M_REC>() != nullptr; })) {
            fail("no receive window");
            return;
        }
        sim::WindowRig::openWindow<M_REC>()->StartCom->click();
        if (!sim::processUntil([&] {
                applyLateRules(true);
                return sim::WindowRig::openWindow<M_REC>() == nullptr;
            })) {
            fail("the receive did not end");
            return;
        }
        m_rig->settle();
        // The synthesizer's bank is now the lists': a slot the user wrote is
        // replaced only where the user was told the synthesizer lacks it.
        SlotFindings replaced(*this);
        for (std::size_t n = 0; n < 300; ++n) {
            const Block now = mirror(n);
            // What the user last wrote there in the other model is no surprise.
            const bool wanted = wantedThere(n, now);
            m_wanted[n] = synth().programs[n].GetData();
            m_transmitted[n].clear();
            m_mayHold[n].push_back(m_wanted[n]);
            if (now == m_expected[n])
                continue;
            if (!wanted && !excused(static_cast<int>(n))) {
                replaced.add("the receive replaced " + FormatPrg(static_cast<std::int64_t>(n)) + ", written at step "
                     + std::to_string(m_written[n].step) + ", without a word");
            }
            m_expected[n] = now;
        }
        for (std::size_t n = 0; n < 300; ++n)
            m_written[n] = Written{messages().messages.size(), false, -1};
        // An unconfirmed write the receive replaced was named in a message
        // the check above counted; the slots start afresh.
    }

    // The other model from its menu: its own bank comes into the lists, the
    // one left is kept as the user left it.
    void switchModel()
    {
        const bool arc = state().synth.VX_ARC;
        const bool writing = queue().isWriting();
        // The bank left is saved with its guards.
        const std::bitset<300> guardedLeft = guardedNow();
        if (!m_rig->menuBar().choose(arc ? MenuEditNames::kModelVortalux : MenuEditNames::kModelVortaluxARC)
            || state().synth.VX_ARC == arc) {
            fail("the model menu did not switch the model");
            return;
        }
        m_rig->settle();
        m_guardedAtSave[arc ? 1 : 0] = guardedLeft;
        if (m_otherExpected) {
            std::swap(m_expected, *m_otherExpected);
        } else {
            m_otherExpected = m_expected;
            m_expected = currentBank();
            m_firstShown[state().synth.VX_ARC ? 1 : 0] = m_expected;
        }
        // A pick held in the lists left is dropped: the program current at
        // the switch stays.
        if (writing)
            m_current = static_cast<int>(state().editor.CUR_PRG);
    }

    void turnKnob(int delta)
    {
        const sim::AmplifierKnob k = sim::amplifierKnob(*m_rig);
        if (!k.knob) {
            fail(k.panel ? "no knob on the amplifier panel" : "the amplifier panel is not shown");
            return;
        }
        const std::int64_t before = k.knob->xValue;
        delta = sim::dragKnob(*m_rig, k, delta);
        const std::int64_t shown = k.knob->xValue;
        if (shown != before + delta) {
            fail("the knob drag of " + std::to_string(delta) + " from " + std::to_string(before) + " shows "
                 + std::to_string(shown));
            return;
        }
        // The program edited is the user's choice now: a pick waiting for
        // the writes in line no longer replaces it when they end.
        m_current = static_cast<int>(state().editor.CUR_PRG);
        m_knob = KnobEdit{k.knob->xIndex, shown, m_plugged};
    }

    // ---- faults

    void armFault(const Step& s)
    {
        SimSynth::Options& o = synth().options;
        switch (s.fault) {
        case Fault::None:
            return;
        case Fault::AckSwallowed:
            o.swallowAcknowledgement = synth().counters.programDumps + s.faultDump;
            return;
        case Fault::DumpLost:
            o.loseDump = synth().programDumpsSent() + s.faultDump;
            return;
        case Fault::InquiryUnanswered:
            o.loseDump = synth().programDumpsSent() + s.faultDump;
            o.ignoreInquiries = s.d;
            return;
        case Fault::LateBeforeDeadline:
        case Fault::LateAtInquiry:
        case Fault::LateAfterInquiry:
            // One late answer at a time: an earlier one still held goes first.
            if (synth().lateAnswers() > 0)
                synth().releaseLate();
            m_inquiriesWhileLate = 0;
            m_dumpsAfterInquiry = 0;
            o.lateAcknowledgement = synth().counters.programDumps + s.faultDump;
            o.releaseLateOnInquiry = s.fault == Fault::LateAtInquiry;
            m_lateRule = s.fault == Fault::LateBeforeDeadline ? LateRule::Soon
                         : s.fault == Fault::LateAtInquiry    ? LateRule::AtInquiry
                                                              : LateRule::AfterInquiry;
            return;
        }
    }

    // Lets held late answers go when their rule says so. At the end (or when
    // something the user waits for needs the synthesizer), whatever is still
    // held goes once the queue waits for nothing.
    void applyLateRules(bool finishing)
    {
        if (synth().lateAnswers() == 0)
            return;
        const bool queueQuiet = !queue().isWriting() && !queue().deadlineTimer().isActive();
        bool release = false;
        switch (m_lateRule) {
        case LateRule::Soon:
            release = true;
            break;
        case LateRule::AfterInquiry:
            // The inquiry's deadline has passed when the queue, having asked,
            // sent a dump again, asked again, or waits for nothing.
            release = m_inquiriesWhileLate >= 2 || (m_inquiriesWhileLate == 1 && (m_dumpsAfterInquiry > 0 || queueQuiet));
            [[fallthrough]];
        case LateRule::AtInquiry: // the synthesizer lets them go itself
        case LateRule::None:
            release = release || (queueQuiet && finishing);
            break;
        }
        if (release) {
            m_inquiriesWhileLate = 0;
            m_dumpsAfterInquiry = 0;
            synth().releaseLate();
            synth().options.releaseLateOnInquiry = false;
        }
    }

    void checkpoint()
    {
        m_rig->settle();
        applyLateRules(false);
        m_rig->settle();
        checkUnplugged();
    }

    // The queue's messages of writes not confirmed (not those that name the
    // marks of a bank at a start or a model switch).
    std::size_t unconfirmedMessages()
    {
        std::size_t n = 0;
        for (const std::string& m : messages().messages)
            n += m.find("did not confirm") != std::string::npos && m.find("of the bank list") == std::string::npos ? 1 : 0;
        return n;
    }

    // With the port gone, the writes in line end at one deadline, with one
    // message (writes begun since are off-line and wait for nothing).
    void checkUnplugged()
    {
        if (m_plugged || !m_unconfirmedAtUnplug || queue().isWriting() || queue().deadlineTimer().isActive())
            return;
        const std::size_t told = unconfirmedMessages() - *m_unconfirmedAtUnplug;
        if (told > 1)
            fail("the writes in line when the port went ended with " + std::to_string(told) + " messages");
        m_unconfirmedAtUnplug.reset();
    }

    // Until no write waits, no deadline runs and nothing is held.
    void drainWrites()
    {
        if (!sim::processUntil([&] {
                applyLateRules(true);
                return !queue().isWriting() && !queue().deadlineTimer().isActive() && synth().lateAnswers() == 0
                       && !m_rig->outside.service.hasPendingInput();
            }))
            fail("the writes did not end");
        m_rig->settle();
    }

    // ---- the checks

    // A slot whose program the lists hold as the user's last write there and
    // the synthesizer lacks (not sent, or its write not confirmed): guarded
    // until a write of it is acknowledged or a receive replaces it.
    bool guardedHere(std::size_t n)
    {
        return m_written[n].step >= 0 && mirror(n) == m_expected[n] && lastWriteListed(n)
               && !wantedThere(n, synth().programs[n].GetData());
    }

    // Whether one message the user got from `from` on names every one of the rows.
    bool oneMessageNames(std::size_t from, const std::vector<int>& rows) const
    {
        const auto& all = m_rig->outside.messages.messages;
        for (std::size_t i = from; i < all.size(); ++i)
            if (std::all_of(rows.begin(), rows.end(), [&](int n) { return namedIn(all[i], n); }))
                return true;
        return false;
    }

    bool excused(int n) const
    {
        const Written& w = m_written[static_cast<std::size_t>(n)];
        if (w.offline)
            return true;
        for (const auto& [step, question] : m_quitQuestions)
            if (step >= w.step && namedIn(question, n))
                return true;
        const auto& all = m_rig->outside.messages.messages;
        for (std::size_t i = w.messagesBefore; i < all.size(); ++i)
            if (namedIn(all[i], n))
                return true;
        return false;
    }

    // A click on a row takes the synthesizer's program there into the lists
    // (as it holds it, or held to the model selected): after a model switch
    // that may be the user's program of the other model. Where the lists of
    // the model selected do not hold the user's last write (it was made in
    // the other model), whatever the synthesizer holds may come.
    void takenFromSynth()
    {
        const bool arc = state().synth.VX_ARC;
        for (std::size_t n = 0; n < 300; ++n) {
            const Block there = synth().programs[n].GetData();
            if (m_clicked.test(n) && mirror(n) != m_expected[n] && (wantedThere(n, there) || !lastWriteListed(n))
                && (mirror(n) == there || mirror(n) == heldTo(there, arc)))
                m_expected[n] = mirror(n);
        }
    }

    // Whether the lists of the model selected are to show at n the program
    // the user wrote there last.
    bool lastWriteListed(std::size_t n)
    {
        return m_expected[n] == m_wanted[n] || m_expected[n] == heldTo(m_wanted[n], state().synth.VX_ARC);
    }

    void checkLists(const std::string& when)
    {
        takenFromSynth();
        int reported = 0;
        for (std::size_t n = 0; n < 300; ++n) {
            if (mirror(n) == m_expected[n])
                continue;
            if (++reported <= 3) {
                std::string what = "the lists at " + FormatPrg(static_cast<std::int64_t>(n)) + " " + when
                                   + " hold " + state().bank.EVL_PROG[n].shownName();
                if (mirror(n) == synth().programs[n].GetData())
                    what += " (the synthesizer's program)";
                VX_Program p;
                p.SetData(m_expected[n]);
                what += ", not " + p.shownName() + " (written at step " + std::to_string(m_written[n].step) + ")";
                fail(what);
            }
        }
        if (reported > 0)
            m_expected = currentBank(); // one report per difference
    }

    // The bank file of a model as it is on disk, or, where none was saved
    // yet, the bank the model first showed.
    Bank savedBank(bool arc)
    {
        const auto records = QXR_FileL_Module::readAllDataFile(
            sim::fileBytes(m_rig->outside.settingsFile(App_Module::Data_File_Name(arc))));
        if (!records || records->size() != 300)
            return m_firstShown[arc ? 1 : 0].value_or(Bank{});
        Bank b;
        std::copy(records->begin(), records->end(), b.begin());
        return b;
    }

    Bank currentBank()
    {
        Bank b;
        for (std::size_t n = 0; n < 300; ++n)
            b[n] = mirror(n);
        return b;
    }

    // The synthesizer's edit buffer as the model selected holds it. A model
    // switch holds the edit program to the new model and sends nothing, so
    // the instrument may keep a value the model selected cannot hold (an
    // oscillator type beyond its last); it plays that program as this model,
    // which is what the editor shows.
    VX_Program synthEditBuffer()
    {
        return heldToModel(synth().editBuffer, state().synth.VX_ARC);
    }

    void checkKnob(const std::string& when)
    {
        if (!m_knob)
            return;
        const auto index = static_cast<std::size_t>(m_knob->index);
        const std::int64_t edited = state().editor.EVL_EDIT.VX_Decode()[index];
        if (edited != m_knob->value) {
            fail("the knob edit (" + std::to_string(m_knob->value) + ") was replaced in the edit program " + when
                 + " (now " + std::to_string(edited) + ")");
            m_knob.reset();
            return;
        }
        if (m_knob->sent && m_plugged) {
            const std::int64_t heard = synthEditBuffer().VX_Decode()[index];
            if (heard != m_knob->value) {
                fail("the knob edit (" + std::to_string(m_knob->value) + ") was replaced on the synthesizer " + when
                     + " (now " + std::to_string(heard) + ")");
                m_knob.reset();
            }
        }
    }

    void checkEdit(const std::string& when)
    {
        if (!m_edit)
            return;
        if (state().editor.EVL_EDIT.GetData() != m_edit->record) {
            fail("the edit program the user made (" + m_edit->name() + ") was replaced " + when + " by "
                 + state().editor.EVL_EDIT.shownName());
            m_edit.reset();
        } else if (m_edit->sent && m_plugged && synthEditBuffer().GetData() != m_edit->record) {
            fail("the edit program the user made (" + m_edit->name() + ") was replaced on the synthesizer " + when
                 + " by " + synth().editBuffer.shownName());
            m_edit.reset();
        }
    }

    void finish()
    {
        m_stepIndex = m_steps.size();
        m_messagesAtStep = messages().messages.size();
        drainWrites();
        checkUnplugged();
        checkLists("at the end");
        checkKnob("at the end");
        checkEdit("at the end");
        // The user's last choice of program stands: a pick (held while
        // writes were in line) or the slot of a Write Program.
        if (m_current && state().editor.CUR_PRG != *m_current)
            fail("the current program at the end is " + FormatPrg(state().editor.CUR_PRG) + ", not "
                 + FormatPrg(*m_current) + " the user chose last");
        SlotFindings foreign(*this);
        SlotFindings unnamed(*this);
        for (std::size_t n = 0; n < 300; ++n) {
            const Block held = synth().programs[n].GetData();
            if (std::find(m_mayHold[n].begin(), m_mayHold[n].end(), held) == m_mayHold[n].end())
                foreign.add("the synthesizer holds at " + FormatPrg(static_cast<std::int64_t>(n)) + " "
                     + synth().programs[n].shownName() + ", which the user never wrote there");
            if (wantedThere(n, held) || excused(static_cast<int>(n)))
                continue;
            VX_Program wanted;
            wanted.SetData(m_wanted[n]);
            unnamed.add("the synthesizer holds at " + FormatPrg(static_cast<std::int64_t>(n)) + " "
                 + synth().programs[n].shownName() + ", not " + wanted.shownName() + " written at step "
                 + std::to_string(m_written[n].step) + ", and no message named it");
        }
        // Quit, answered Yes, writes the bank file.
        const Bank lists = currentBank();
        const bool arc = state().synth.VX_ARC;
        messages().yesNoAnswers = {true};
        m_rig->app->QuitApp();
        // The windows the quit closed go while the program they show is still there.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        checkBankFile(lists, arc);
    }

    void checkBankFile(const Bank& lists, std::optional<bool> arc = std::nullopt)
    {
        const bool model = arc.value_or(state().synth.VX_ARC);
        const Block file = sim::fileBytes(m_rig->outside.settingsFile(App_Module::Data_File_Name(model)));
        const auto records = QXR_FileL_Module::readAllDataFile(file);
        if (!records || records->size() != 300) {
            fail("the bank file the quit wrote cannot be read");
            return;
        }
        for (std::size_t n = 0; n < 300; ++n) {
            if ((*records)[n] != lists[n]) {
                fail("the bank file differs from the lists at " + FormatPrg(static_cast<std::int64_t>(n)));
                break;
            }
        }
        // A model whose bank was never saved (a kill came first) shows the
        // bank it first showed.
        if (m_otherExpected && savedBank(!model) != *m_otherExpected)
            fail("the bank file of the model left differs from its lists");
    }

    struct KnobEdit {
        std::int64_t index;
        std::int64_t value;
        bool sent; // the synthesizer's port was there to hear it
    };
    // A whole edit program the user made, and whether the port was there.
    struct EditKept {
        Block record;
        bool sent;
        std::string name() const
        {
            VX_Program p;
            p.SetData(record);
            return p.shownName();
        }
    };

    std::uint64_t m_seed;
    std::vector<Step> m_steps;
    std::unique_ptr<sim::WindowRig> m_rig;
    ListBox_Prog_Class* m_editorList = nullptr;
    P_BANK* m_manager = nullptr;
    bool m_inManager = false; // the step acts in the bank manager's list
    Bank m_expected;
    std::optional<Bank> m_otherExpected; // the lists of the model not selected, once it was left
    std::array<std::optional<Bank>, 2> m_firstShown; // the bank each model showed first (Vortalux, ARC)
    std::array<std::bitset<300>, 2> m_guardedAtSave;  // each model's guarded slots at its bank's last save
    std::bitset<300> m_clicked;          // rows the user clicked
    std::array<std::vector<Block>, 300> m_transmitted; // sent by TRANSMIT since the slot's last write
    Bank m_wanted;                       // what the user wants the synthesizer to hold, either model
    std::array<std::vector<Block>, 300> m_mayHold; // what the synthesizer may hold at each slot
    std::array<Written, 300> m_written;
    std::optional<KnobEdit> m_knob;
    std::optional<EditKept> m_edit;
    std::optional<int> m_current;                     // the program the user made current last
    std::optional<std::size_t> m_unconfirmedAtUnplug; // messages of programs not confirmed when the port went
    std::vector<std::pair<int, std::string>> m_quitQuestions; // the quit questions about writes in line, by step
    std::size_t m_stepIndex = 0;
    std::size_t m_messagesAtStep = 0;
    std::size_t m_messagesAtStart = 0; // messages the user had when the program last started
    bool m_plugged = true;
    LateRule m_lateRule = LateRule::None;
    int m_inquiriesWhileLate = 0; // device inquiries heard while answers were held late
    int m_dumpsAfterInquiry = 0;
    std::vector<std::string> m_failures;
    bool m_trace = envNumber("VX_WRITE_TRACE", 0) != 0; // the state after each step, printed
};

TEST(WriteSequences, WhatTheUserDidIsKeptOrNamed)
{
    const int single = envNumber("VX_WRITE_SEED", -1);
    const int count = single >= 0 ? 1 : envNumber("VX_WRITE_SEQUENCES", 12);
    const int length = envNumber("VX_WRITE_STEPS", 10);
    const int first = envNumber("VX_WRITE_FIRST_SEED", 1);
    const auto began = std::chrono::steady_clock::now();
    int failed = 0;
    for (int i = 0; i < count; ++i) {
        const std::uint64_t seed = single >= 0 ? static_cast<std::uint64_t>(single) : static_cast<std::uint64_t>(first + i);
        Sequence sequence(seed, makeSequence(seed, length));
        const std::vector<std::string> found = sequence.run();
        if (!found.empty()) {
            ++failed;
            ADD_FAILURE() << sequence.report();
        } else if (envNumber("VX_WRITE_VERBOSE", 0) != 0) {
            std::cout << sequence.report();
        }
    }
    const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    std::cout << "[ sequences ] " << count << " runs of " << length << " steps, " << failed << " failed, " << seconds
              << " s\n";
}

} // namespace
} // namespace vx::writesequences

namespace vx::writesequences {
namespace {

// A click as the user makes it on a row of the editor's bank list.
void clickRow(ListBox_Prog_Class& list, int row)
{
    const QModelIndex index = list.model()->index(row, 0);
    list.scrollTo(index);
    hands::click(*list.viewport(), list.visualRect(index).center());
}

TEST(HeldPicks, AClickOnTheCurrentRowIsTheLastPick)
{
    sim::WindowRig rig;
    ASSERT_TRUE(rig.online);
    ListBox_Prog_Class& list = *rig.editor().bankPane().PgGrid;

    // A paste over 101, made current by its click, waits for its
    // acknowledgement; a click on 008 waits for the paste.
    clickRow(list, 10);
    rig.outside.popups.answers = {kCopyTag};
    hands::press(*list.viewport(), list.visualRect(list.model()->index(10, 0)).center(), Qt::RightButton);
    rig.settle();
    rig.synth().options.holdAcknowledgements = true;
    clickRow(list, 100);
    rig.settle();
    rig.outside.popups.answers = {kPasteTag};
    rig.outside.messages.yesNoAnswers = {true};
    hands::press(*list.viewport(), list.visualRect(list.model()->index(100, 0)).center(), Qt::RightButton);
    rig.settle();
    ASSERT_EQ(rig.synth().heldAcknowledgements(), 1);
    clickRow(list, 7);
    rig.settle();
    ASSERT_EQ(rig.state().editor.CUR_PRG, 100) << "the held pick of 008 has not acted";

    // The user thinks better of it and clicks 101, the program shown.
    clickRow(list, 100);
    rig.settle();
    rig.synth().releaseAcknowledgements();
    ASSERT_TRUE(sim::processUntil([&] { return !rig.app->transfers().queue->isWriting(); }));
    rig.settle();
    EXPECT_EQ(rig.state().editor.CUR_PRG, 100);
    EXPECT_EQ(rig.synth().currentProgram, 100);
}

} // namespace
} // namespace vx::writesequences
