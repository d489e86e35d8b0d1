#pragma once
// The user at the editor's bank pane, for the tests of what the bank lists,
// the editor and the synthesizer hold while programs are written: the user's
// hands on a bank list (rows pressed, by row or by the program they show),
// and the desk, the program over the simulated synthesizer with its intro
// closed and the synthesizer holding what the lists show, with the steps the
// tests take there (the list's menu, copy and paste, Write Program, the
// synthesizer's acknowledgements and port, File > Quit).

#include "bankmanager/BankLista_cont.h"
#include "controls/QvzBut.h"
#include "editor/EditX.h"
#include "editor/IntroCon.h"
#include "library/WriteProgram.h"
#include "lists/BankListPlans.h"
#include "lists/List_BoxClass.h"
#include "lists/ListBox_Prog_Class.h"
#include "midi/DUMP_Class.h"
#include "state/ProgramNumber.h"
#include "support/NameTyping.h"
#include "support/UserHands.h"
#include "support/WindowRig.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidgetItem>

#include <cstdint>
#include <string>
#include <vector>

namespace vx::hands {

// The centre of a row of a bank list, the row scrolled into view.
inline QPoint rowCentre(ListBox_Prog_Class& list, int row)
{
    const QModelIndex index = list.model()->index(row, 0);
    list.scrollTo(index);
    return list.visualRect(index).center();
}

// The row of a bank list that shows program n (0-299); -1 when none does.
inline int rowOfProgram(ListBox_Prog_Class& list, int program)
{
    for (int row = 0; row < list.rowCount(); ++row)
        if (list.get_ITEM(row) == program)
            return row;
    return -1;
}

// A press and release of the button over a row of a bank list, the keys held.
inline void pressRow(ListBox_Prog_Class& list, int row, Qt::MouseButton button = Qt::LeftButton,
                     Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    const QPoint at = rowCentre(list, row);
    mouse(*list.viewport(), QEvent::MouseButtonPress, at, button, button, modifiers);
    mouse(*list.viewport(), QEvent::MouseButtonRelease, at, button, Qt::NoButton, modifiers);
}

// The same over the row that shows program n; a failure when no row shows it.
inline void pressProgram(ListBox_Prog_Class& list, int program, Qt::MouseButton button = Qt::LeftButton,
                         Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    const int row = rowOfProgram(list, program);
    if (row < 0) {
        ADD_FAILURE() << "no row shows program " << Declaration_Module::FormatPrg(program);
        return;
    }
    pressRow(list, row, button, modifiers);
}

// A double click on the row that shows program n.
inline void doubleClickProgram(ListBox_Prog_Class& list, int program)
{
    const int row = rowOfProgram(list, program);
    if (row < 0) {
        ADD_FAILURE() << "no row shows program " << Declaration_Module::FormatPrg(program);
        return;
    }
    doubleClick(*list.viewport(), rowCentre(list, row));
}

// A point of the editor's bank pane beside its list, where all-data files
// are dropped.
inline QPoint besideTheBankList(BankLista_cont& pane)
{
    const QRect list = pane.PgGrid->geometry();
    for (const QPoint p : {QPoint(1, 1), QPoint(pane.width() - 2, pane.height() - 2), QPoint(1, pane.height() - 2)})
        if (!list.contains(p))
            return p;
    ADD_FAILURE() << "the bank list covers its whole pane";
    return {};
}

} // namespace vx::hands

namespace vx::sim {

// A click on the row of program n in the editor's bank pane, then what it
// set off let arrive.
inline void clickInBankPane(WindowRig& rig, int program)
{
    hands::pressProgram(*rig.editor().bankPane().PgGrid, program);
    rig.settle();
}

// The program over the simulated synthesizer (on-line unless the options
// say otherwise), its intro closed, the synthesizer holding what the lists
// show; the user's steps at the editor's bank pane.
struct BankDesk {
    explicit BankDesk(WindowRig::Options options = {}) : rig(options)
    {
        closeIntro();
        for (std::size_t n = 0; n < 300; ++n)
            synth().programs[n].SetData(mirror(static_cast<int>(n)));
        boxes().onMessage = [this](const std::string&) { quitAtMessage.push_back(!rig.app || quit()); };
    }
    ~BankDesk() { boxes().onMessage = nullptr; }

    AppState& state() { return rig.state(); }
    SimSynth& synth() { return rig.synth(); }
    fakes::FakeMessageBoxes& boxes() { return rig.outside.messages; }
    DUMP_Class& queue() { return rig.engine().transmitQueue(); }
    ListBox_Prog_Class& list() { return *rig.editor().bankPane().PgGrid; }
    Block mirror(int n) { return state().bank.EVL_PROG[static_cast<std::size_t>(n)].GetData(); }
    // What the lists hold at first..last.
    std::vector<Block> mirrors(int first, int last)
    {
        std::vector<Block> held;
        for (int n = first; n <= last; ++n)
            held.push_back(mirror(n));
        return held;
    }
    std::string name(int n) { return state().bank.EVL_PROG[static_cast<std::size_t>(n)].shownName(); }
    // "NNN NAME", as the program names program n to the user.
    std::string named(int n) { return Declaration_Module::FormatPrg(n) + " " + name(n); }
    bool quit() { return state().session.QUITED; }

    // The editor's menus wait for the intro; closing it asks for the edit program.
    void closeIntro()
    {
        rig.editor().Intro_Panel().HideMe();
        rig.settle();
    }

    // A row of the bank list pressed, then what it set off let arrive.
    void pressRow(int row, Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        hands::pressRow(list(), row, button, modifiers);
        rig.settle();
    }
    // A click on the row of program n.
    void clickProgram(int n) { clickInBankPane(rig, n); }
    // The list's menu over the row, answered with the tag, and Yes to its question.
    void listMenu(int row, std::int64_t tag)
    {
        rig.outside.popups.answers = {tag};
        boxes().yesNoAnswers = {true};
        pressRow(row, Qt::RightButton);
    }
    // Rows first..last selected and copied.
    void copy(int first, int last)
    {
        pressRow(first);
        pressRow(last, Qt::LeftButton, Qt::ShiftModifier);
        listMenu(first, BankListPlans::kCopy);
    }
    // What was copied, pasted from row `at` on. The paste's own question is
    // not the quit's: it is forgotten.
    void pasteAt(int at)
    {
        pressRow(at);
        listMenu(at, BankListPlans::kPaste);
        boxes().yesNoAsked.clear();
    }
    // WRITE, the name typed over the one shown, the row of slot n clicked,
    // OK; what the lists then hold at n.
    Block writeProgramAs(const QString& typed, int n)
    {
        hands::clickMiddle(*rig.editor().QvzButW());
        EXPECT_TRUE(sim::processUntil([] { return WindowRig::openWindow<writesnd>() != nullptr; }));
        rig.settle();
        writesnd* dialog = WindowRig::openWindow<writesnd>();
        if (!dialog)
            return {};
        WriteProgContainer& panel = *dialog->WriteProg;
        panel.sper->setFocus();
        hands::key(*panel.sper, Qt::Key_A, Qt::ControlModifier);
        typeText(*panel.sper, typed);
        QTreeWidgetItem* item = panel.PRG_LIST->topLevelItem(n);
        panel.PRG_LIST->scrollToItem(item);
        hands::click(*panel.PRG_LIST->viewport(), panel.PRG_LIST->visualItemRect(item).center());
        dialog->oks->click();
        rig.settle();
        return mirror(n);
    }

    // The acknowledgements the synthesizer holds back, let go one at a time,
    // each dump stored first.
    void acknowledge(int count)
    {
        for (int k = 0; k < count; ++k) {
            ASSERT_TRUE(sim::processUntil([&] { return synth().heldAcknowledgements() == 1; }));
            synth().releaseAcknowledgements(1);
        }
        rig.settle();
    }
    // The synthesizer acknowledges at once again, what it held back too.
    void letAcknowledgementsGo()
    {
        synth().options.holdAcknowledgements = false;
        synth().releaseAcknowledgements();
    }
    // The synthesizer's port unplugged, or plugged in again, and the program
    // has seen it.
    void unplug()
    {
        synth().unplug();
        ASSERT_TRUE(sim::processUntil([&] { return !rig.engine().midi().connected(); }));
        rig.settle();
    }
    void plugIn()
    {
        synth().plugIn();
        ASSERT_TRUE(sim::processUntil([&] { return rig.engine().midi().connected(); }));
        rig.settle();
    }

    // File > Quit, the question about the writes in line answered.
    void chooseQuit(int writesAnswer)
    {
        boxes().yesNoCancelAnswers = {writesAnswer};
        rig.choose("FileQuit");
    }
    // File > Quit, the plain question answered too.
    void quitAnswering(bool yes, int writesAnswer = MessageBoxes::kCancel)
    {
        boxes().yesNoAnswers = {yes};
        chooseQuit(writesAnswer);
    }
    // The program has quit. The windows the quit closed go while the program
    // they show is still there.
    void ended()
    {
        ASSERT_TRUE(sim::processUntil([&] { return quit(); }));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Whether the program had quit when each message came.
    std::vector<bool> quitAtMessage;
    WindowRig rig;
};

} // namespace vx::sim
