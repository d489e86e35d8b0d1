// The Patch Maker window through the program's own wiring: the menu item
// opens it, a row's choice changes the edit record at once and reaches the
// synthesizer 200 ms later as one dump, the locks put their values back,
// and ADD TO LIBRARY and WRITE act on what the synthesizer plays.

#include "PatchMakerRig.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QToolTip>

#include "controls/ProgramDisplay.h"
#include "controls/QvzBut.h"
#include "controls/Single_Class.h"
#include "library/AddToWin.h"
#include "library/WriteProgram.h"
#include "support/TextInk.h"

namespace vx {
namespace {

using Bank = std::array<VX_Program, 301>;

std::int64_t shownValue(AppState& app, int param)
{
    return app.VX.control(param)->xValue;
}

TEST_F(PatchMakerTest, TheMenuItemOpensOneFreshWindowAndSendsNothing)
{
    const std::size_t heard = rig.synth().heardMessages.size();
    PatchMaker& w = open();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Patch Maker"));
    EXPECT_EQ(w.size(), QSize(PatchMaker::kWidth, PatchMaker::kHeight));
    for (int row = 0; row < PatchRows::kCount; ++row) {
        EXPECT_EQ(w.GroupPrgA[static_cast<std::size_t>(row)]->gProg, 0) << row;
        EXPECT_EQ(w.GroupPrgA[static_cast<std::size_t>(row)]->get_LayerName(), "A") << row;
        EXPECT_EQ(w.GroupPrgA[static_cast<std::size_t>(row)]->GroupType, row);
    }
    for (PM_lock_Class* lock : w.locks())
        EXPECT_FALSE(lock->ON());
    EXPECT_TRUE(w.StatH->isVisible());
    EXPECT_EQ(w.LayerLab[16]->text(), QStringLiteral("FILTER"));
    EXPECT_EQ(w.LayerLab[22]->text(), QStringLiteral("PITCH"));
    EXPECT_EQ(w.LayerLab[26]->text(), QStringLiteral("ARPEGGIO"));
    EXPECT_TRUE(w.OLED->No_ONLINE);
    EXPECT_FALSE(w.TimerSend.isActive());
    EXPECT_EQ(rig.synth().heardMessages.size(), heard);

    // A second use brings the same window with its state.
    choose(w, 5, 9);
    EXPECT_TRUE(rig.choose("SoundGeneratorsPatchMaker"));
    EXPECT_EQ(window(), &w);
    EXPECT_EQ(w.GroupPrgA[5]->gProg, 9);
}

TEST_F(PatchMakerTest, TheWholeProgramRowSendsOneDumpAfterTheDelayAndLeavesTheBankAlone)
{
    PatchMaker& w = open();
    const Bank bankBefore = rig.state().bank.EVL_PROG;
    choose(w, 0, 6);
    EXPECT_EQ(w.GroupPrgA[0]->gProg, 6);
    // The record changes at once; nothing leaves before the timer.
    EXPECT_EQ(rig.state().editor.EVL_EDIT.Data, rig.state().bank.EVL_PROG[6].Data);
    EXPECT_EQ(editDumps(), 0);
    for (int row = 1; row < PatchRows::kCount; ++row)
        EXPECT_EQ(w.GroupPrgA[static_cast<std::size_t>(row)]->gProg, 6) << row;
    EXPECT_EQ(w.Stat_Caption.toStdString(),
              "Replace with Voice  form: P 7  " + latin1ToUtf8(rig.state().bank.EVL_PROG[6].Name()));

    letTheSendGo();
    EXPECT_EQ(editDumps(), 1);
    EXPECT_EQ(rig.synth().editBuffer.Data, rig.state().bank.EVL_PROG[6].Data);
    EXPECT_FALSE(w.StatH->isVisible());
    EXPECT_FALSE(rig.state().editor.GONOT);
    // The editor shows the assembled program.
    const std::vector<std::int64_t> values = rig.state().bank.EVL_PROG[6].VX_Decode();
    for (const int p : {28, 47, 54, 134, 176, 221})
        EXPECT_EQ(shownValue(rig.state(), p), values[static_cast<std::size_t>(p)]) << p;
    EXPECT_EQ(rig.state().bank.EVL_PROG, bankBefore);
}

TEST_F(PatchMakerTest, EachRowSendsItsAssemblyOfTheChosenProgram)
{
    struct Case {
        int row;
        std::int64_t program;
    };
    PatchMaker& w = open();
    int dumps = 0;
    for (const Case c : {Case{4, 12}, Case{16, 40}, Case{25, 3}, Case{26, 299}, Case{27, 99}, Case{28, 150},
                         Case{11, 0}}) {
        VX_Program expected = rig.state().editor.EVL_EDIT;
        ASSERT_TRUE(assemblePatchRow(expected, c.row, rig.state().bank.EVL_PROG[static_cast<std::size_t>(c.program)]));
        choose(w, c.row, c.program);
        EXPECT_EQ(rig.state().editor.EVL_EDIT.Data, expected.Data) << c.row;
        letTheSendGo();
        EXPECT_EQ(editDumps(), ++dumps) << "one dump for row " << c.row;
        EXPECT_EQ(rig.synth().editBuffer.Data, expected.Data) << c.row;
        EXPECT_EQ(rig.state().editor.EVL_EDIT.Data, expected.Data) << c.row;
    }
    // A timbre row chose its twelve rows and no other.
    for (int row = 13; row <= 24; ++row)
        EXPECT_EQ(w.GroupPrgA[static_cast<std::size_t>(row)]->gProg, 150) << row;
    EXPECT_EQ(w.GroupPrgA[25]->gProg, 3);
    EXPECT_EQ(w.GroupPrgA[0]->gProg, 0);
    EXPECT_EQ(w.Stat_Caption.toStdString(),
              "Replace voice group  with parameters from  P 1  " + latin1ToUtf8(rig.state().bank.EVL_PROG[0].Name()));
}

TEST_F(PatchMakerTest, LockedValuesStayInTheSynthesizerTheEditorAndTheRecord)
{
    PatchMaker& w = open();
    AppState& app = rig.state();
    const std::int64_t p = 21;
    const std::vector<std::int64_t> chosen = app.bank.EVL_PROG[p].VX_Decode();
    // What the editor holds before: different from the chosen program's values.
    const std::int64_t levelA = (chosen[54] + 10) % 128;
    const std::int64_t levelB = (chosen[134] + 20) % 128;
    const std::int64_t arp = 1 - chosen[222];
    const std::int64_t tempo = chosen[221] == 120 ? 200 : 120;
    for (const auto& [param, value] : {std::pair{54, levelA}, {134, levelB}, {222, arp}, {221, tempo}})
        rig.engine().senders().Execute_Param_Send(param, value);
    app.editor.PAR_SYNC = true; // the put-backs must not reach the other timbre
    rig.settle();
    ASSERT_EQ(shownValue(app, 54), levelA);
    ASSERT_EQ(shownValue(app, 221), tempo);

    press(*w.AMPA_L);
    press(*w.BPMX_L);
    press(*w.ARPX_L);
    press(*w.ARPX_L); // two presses: unlocked again
    EXPECT_TRUE(w.AMPA_L->ON());
    EXPECT_FALSE(w.AMPB_L->ON());
    EXPECT_FALSE(w.ARPX_L->ON());
    EXPECT_TRUE(w.BPMX_L->ON());
    EXPECT_EQ(paramChanges(), 4) << "locking sends nothing";

    choose(w, 0, p);
    letTheSendGo();
    EXPECT_EQ(editDumps(), 1);
    EXPECT_EQ(paramChanges(), 4 + 2) << "one change a locked value, no twin";
    const std::vector<std::int64_t> heard = rig.synth().editBuffer.VX_Decode();
    EXPECT_EQ(heard[54], levelA);
    EXPECT_EQ(heard[221], tempo);
    EXPECT_EQ(heard[134], chosen[134]);
    EXPECT_EQ(heard[222], chosen[222]);
    // The record follows the put-backs, the editor and the sliders show them.
    EXPECT_EQ(app.editor.EVL_EDIT.Data, rig.synth().editBuffer.Data);
    EXPECT_EQ(shownValue(app, 54), levelA);
    EXPECT_EQ(shownValue(app, 134), chosen[134]);
    EXPECT_EQ(w.AMPA->XarV()->xValue, levelA);
    EXPECT_EQ(w.BPMX->XarV()->xValue, tempo);

    // ADD TO LIBRARY files what the synthesizer plays.
    click(*w.ButF[2]);
    rig.settle();
    AddToWin* dialog = sim::WindowRig::openWindow<AddToWin>();
    ASSERT_NE(dialog, nullptr);
    const std::int64_t category = app.editor.EVL_EDIT.category();
    const std::int64_t before = app.lists.PLIB.getCatSize(category);
    dialog->PushButton2->click();
    rig.settle();
    ASSERT_EQ(app.lists.PLIB.getCatSize(category), before + 1);
    Block stored = app.lists.PLIB.getItem(before, category);
    VX_Program filed;
    filed.SetData(stored);
    EXPECT_EQ(filed.VX_Decode(), heard);
}

TEST_F(PatchMakerTest, ClosingBeforeTheSendPutsTheRecordBackAndSendsNothing)
{
    PatchMaker& w = open();
    const Block before = rig.state().editor.EVL_EDIT.GetData();
    choose(w, 4, 77);
    choose(w, 27, 78);
    ASSERT_NE(rig.state().editor.EVL_EDIT.GetData(), before);
    click(*w.ButF[0]);
    EXPECT_EQ(rig.state().editor.EVL_EDIT.GetData(), before);
    letTheSendGo();
    EXPECT_EQ(window(), nullptr);
    EXPECT_EQ(editDumps(), 0);

    // The next use makes a fresh window.
    PatchMaker& again = open();
    EXPECT_EQ(again.GroupPrgA[4]->gProg, 0);
    EXPECT_TRUE(again.StatH->isVisible());
    // After a send, closing keeps what was sent.
    choose(again, 0, 5);
    letTheSendGo();
    again.close();
    rig.settle();
    EXPECT_EQ(rig.state().editor.EVL_EDIT.Data, rig.state().bank.EVL_PROG[5].Data);
}

TEST_F(PatchMakerTest, TheWheelStepsTheProgramAndTogglesTheLayer)
{
    PatchMaker& w = open();
    GroupPrgClass& row = *w.GroupPrgA[8];
    wheel(row, 100, true);
    EXPECT_EQ(row.gProg, 1);
    wheel(row, 100, false);
    wheel(row, 100, false); // below program 1: program 1 again, and sent again
    EXPECT_EQ(row.gProg, 0);
    EXPECT_TRUE(w.TimerSend.isActive());
    letTheSendGo();
    EXPECT_EQ(editDumps(), 1) << "a burst of steps is one dump";

    row.SelectItem(kLastProgram, false);
    EXPECT_FALSE(w.TimerSend.isActive()) << "a quiet choice raises nothing";
    wheel(row, 100, true);
    EXPECT_EQ(row.gProg, kLastProgram);
    EXPECT_TRUE(w.TimerSend.isActive());
    letTheSendGo();

    // The right-hand end toggles the letter, whatever the direction, and applies the row again.
    wheel(row, GroupPrgClass::kWidth - 10, false);
    EXPECT_EQ(row.get_LayerName(), "B");
    EXPECT_EQ(row.gProg, kLastProgram);
    EXPECT_TRUE(w.TimerSend.isActive());
    wheel(row, GroupPrgClass::kWidth - 30, true);
    EXPECT_EQ(row.get_LayerName(), "A");
    letTheSendGo();
    EXPECT_EQ(editDumps(), 3);
}

TEST_F(PatchMakerTest, TheStatusLineShowsTheRowUnderThePointer)
{
    PatchMaker& w = open();
    const std::string name6 = latin1ToUtf8(rig.state().bank.EVL_PROG[6].Name());
    choose(w, 16, 6);
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QCoreApplication::sendEvent(w.GroupPrgA[16], &enter);
    // The line shows the text whole, or as much as fits with the whole in its tooltip.
    const std::string filter = "Replace filter group with paramers from voice A P 7 " + name6;
    EXPECT_EQ(w.Stat_Caption.toStdString(), filter);
    EXPECT_TRUE(sim::labelReadsWhole(*w.StatD, QString::fromStdString(filter)));
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(w.GroupPrgA[16], &leave);
    EXPECT_EQ(w.StatD->text(), QString());
    QCoreApplication::sendEvent(w.GroupPrgA[0], &enter);
    const std::string whole =
        "Replace current voice with the voice form: P 1  " + latin1ToUtf8(rig.state().bank.EVL_PROG[0].Name());
    EXPECT_EQ(w.Stat_Caption.toStdString(), whole);
    EXPECT_TRUE(sim::labelReadsWhole(*w.StatD, QString::fromStdString(whole)));
}

// Over every row and after every choice, the status line shows its text
// whole, or ending in "..." with the whole text in its tooltip, at both
// densities; the widest name a program can have makes the texts longest.
TEST_F(PatchMakerTest, TheStatusLineReadsWholeForEveryRow)
{
    PatchMaker& w = open();
    const std::string wide = "WWWWWWWWWWWW";
    ASSERT_TRUE(rig.state().bank.EVL_PROG[298].SetNameText(wide));
    for (int row = 0; row < PatchRows::kCount; ++row) {
        SCOPED_TRACE(row);
        choose(w, row, 298);
        ASSERT_NE(w.Stat_Caption.indexOf(QString::fromStdString(wide)), -1);
        EXPECT_TRUE(sim::labelReadsWhole(*w.StatD, w.Stat_Caption)) << "chosen";
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QCoreApplication::sendEvent(w.GroupPrgA[static_cast<std::size_t>(row)], &enter);
        ASSERT_NE(w.Stat_Caption.indexOf(QString::fromStdString(wide)), -1);
        EXPECT_TRUE(sim::labelReadsWhole(*w.StatD, w.Stat_Caption)) << "pointed at";
        EXPECT_TRUE(sim::labelInkInside(*w.StatD));
        // The pointer over the line reaches it, and so its tooltip.
        EXPECT_EQ(w.childAt(w.StatD->geometry().center()), w.StatD);
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(w.GroupPrgA[static_cast<std::size_t>(row)], &leave);
        EXPECT_EQ(w.StatD->text(), QString());
        EXPECT_EQ(w.StatD->toolTip(), QString()) << "no tooltip left behind";
    }
    letTheSendGo();
}

// The pointer resting on a row reads the row's hover text whole in the
// row's own tooltip: the status line shows it too, but shortened when long,
// and the pointer leaving the row for that line clears it.
TEST_F(PatchMakerTest, EachRowsHoverTextIsItsOwnTooltip)
{
    PatchMaker& w = open();
    const std::string wide = "WWWWWWWWWWWW";
    ASSERT_TRUE(rig.state().bank.EVL_PROG[298].SetNameText(wide));
    const QPoint at(100, 10);
    const auto hoverTip = [&](GroupPrgClass& row) {
        QEnterEvent enter(at, at, row.mapToGlobal(at));
        QCoreApplication::sendEvent(&row, &enter);
        QMouseEvent move(QEvent::MouseMove, at, row.mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&row, &move);
        QHelpEvent rest(QEvent::ToolTip, at, row.mapToGlobal(at));
        QCoreApplication::sendEvent(&row, &rest);
        const QString tip = rest.isAccepted() && QToolTip::isVisible() ? QToolTip::text() : QString();
        // The tooltip itself, for the longest text a row has: the widest name in the longest line.
        if (row.GroupType == PatchRows::kTimbreB && row.programName() == wide) {
            for (QWidget* shown : QApplication::topLevelWidgets()) {
                if (shown->isVisible() && shown->inherits("QTipLabel")) {
                    EXPECT_TRUE(sim::saveWindowPictures(*shown, QStringLiteral("patchmaker-row-tooltip")));
                }
            }
        }
        QToolTip::hideText();
        return tip;
    };
    for (int row = 0; row < PatchRows::kCount; ++row) {
        SCOPED_TRACE(row);
        GroupPrgClass& r = *w.GroupPrgA[static_cast<std::size_t>(row)];
        choose(w, row, 298);
        const QString tip = hoverTip(r);
        EXPECT_EQ(tip.toStdString(), w.Stat_Caption.toStdString()) << "the status line's text, whole";
        EXPECT_NE(tip.indexOf(QString::fromStdString(wide)), -1) << tip.toStdString();
        EXPECT_EQ(r.toolTip().toStdString(), tip.toStdString());
        // A wheel step under the pointer: the tooltip names the program now chosen.
        wheel(r, at.x(), false);
        EXPECT_NE(hoverTip(r).indexOf(QStringLiteral("P 298 ")), -1) << hoverTip(r).toStdString();
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(&r, &leave);
    }
    letTheSendGo();
}

TEST_F(PatchMakerTest, ActivationShowsTheEditorsValuesAndSendsNothing)
{
    PatchMaker& w = open();
    rig.engine().senders().Execute_Param_Send(134, 33);
    rig.engine().senders().Execute_Param_Send(221, 250);
    rig.settle();
    rig.editor().activateWindow();
    rig.settle();
    const std::size_t heard = rig.synth().heardMessages.size();
    w.activateWindow();
    rig.settle();
    EXPECT_EQ(w.AMPB->XarV()->xValue, 33);
    EXPECT_EQ(w.BPMX->XarV()->xValue, 250);
    EXPECT_EQ(w.OLED->PatchNum, QStringLiteral("Prog "));
    EXPECT_EQ(w.OLED->PatchName.toStdString(), rig.state().editor.EVL_EDIT.shownName());
    EXPECT_EQ(rig.synth().heardMessages.size(), heard);
}

TEST_F(PatchMakerTest, WriteAsksForTheEditBuffer)
{
    PatchMaker& w = open();
    const int requests = rig.synth().counters.currentRequests;
    click(*w.ButF[1]);
    rig.settle();
    EXPECT_EQ(rig.synth().counters.currentRequests, requests + 1);
}

TEST_F(PatchMakerTest, KeysPlayNotes)
{
    PatchMaker& w = open();
    const std::size_t heard = rig.synth().heardChannelMessages.size();
    QKeyEvent key(QEvent::KeyPress, Qt::Key_Z, Qt::NoModifier, QStringLiteral("z"));
    QCoreApplication::sendEvent(&w, &key);
    rig.settle();
    ASSERT_GT(rig.synth().heardChannelMessages.size(), heard);
    EXPECT_EQ(rig.synth().heardChannelMessages.back()[0] & 0xF0, 0x90);
}

TEST_F(PatchMakerTest, Pictures)
{
    PatchMaker& w = open();
    choose(w, 0, 12);
    choose(w, 16, 40);
    press(*w.AMPA_L);
    letTheSendGo();
    w.Event_Activate();
    EXPECT_TRUE(sim::saveWindowPictures(w, QStringLiteral("patchmaker")));
}

} // namespace
} // namespace vx
