// The editor window's own controls: the side buttons, the page tabs and
// their scroller, the program display with its rename click and the key
// picker of the common panel's key strip.

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QMouseEvent>

#include "bankmanager/P_BANK.h"
#include "controls/KeyPicker.h"
#include "controls/ProgramDisplay.h"
#include "controls/QvzBut.h"
#include "controls/RenameDialog.h"
#include "controls/ScrollBars.h"
#include "editor/EditACon.h"
#include "editor/EditorRig.h"
#include "editor/Group_Class.h"
#include "editor/ParBar.h"
#include "phantom/PhantomWindow.h"
#include "support/UserHands.h"

namespace vx {
namespace {

using hands::click;

using editortest::EditorRig;

TEST(EditorControls, SideButtonsCarryTheirCaptionsAndOpenTheirWindowsAfterTheIntro)
{
    EditorRig e;
    struct Side {
        QvzBut* button;
        const char* caption;
        const char* tip;
        QRect place;
    };
    const Side sides[] = {
        {e.editor->QvzButPH(), "PHANTOM", "Vortalux Phantom Banks", {252, 45, 70, 15}},
        {e.editor->QvzButBM(), "LIBRARIAN", "Vortalux Bank Manager /Librarian", {252, 23, 70, 15}},
        {e.editor->QvzButR(), "RECEIVE", "Receive Current Program", {75, 99, 60, 15}},
        {e.editor->QvzButW(), "WRITE", "Write Program to Vortalux", {147, 99, 60, 15}},
    };
    for (const Side& s : sides) {
        EXPECT_EQ(s.button->Caption, QString::fromLatin1(s.caption));
        EXPECT_EQ(s.button->toolTip(), QString::fromLatin1(s.tip));
        EXPECT_EQ(s.button->geometry(), s.place) << s.caption;
        EXPECT_EQ(s.button->CommandFlag, QvzBut::kNoCommand);
        EXPECT_EQ(s.button->Style, QvzBut::kStyleSlices18);
        EXPECT_EQ(s.button->FontSize, 10);
        EXPECT_TRUE(s.button->isVisible());
    }
    // The intro holds PHANTOM and LIBRARIAN back.
    ASSERT_TRUE(e.editor->ON_Intro);
    click(*e.editor->QvzButPH(), QPoint(10, 7));
    click(*e.editor->QvzButBM(), QPoint(10, 7));
    sim::drainEvents();
    EXPECT_EQ(sim::WindowRig::openWindow<PhanSnd>(), nullptr);
    EXPECT_EQ(sim::WindowRig::openWindow<P_BANK>(), nullptr);
    e.editor->ON_Intro = false;
    click(*e.editor->QvzButPH(), QPoint(10, 7));
    EXPECT_TRUE(sim::processUntil([] { return sim::WindowRig::openWindow<PhanSnd>() != nullptr; }));
    click(*e.editor->QvzButBM(), QPoint(10, 7));
    EXPECT_TRUE(sim::processUntil([] { return sim::WindowRig::openWindow<P_BANK>() != nullptr; }));
    // RECEIVE asks for the current program, intro or not.
    e.editor->ON_Intro = true;
    const int before = e.rig.synth.counters.currentRequests;
    click(*e.editor->QvzButR(), QPoint(10, 7));
    e.rig.settle();
    EXPECT_EQ(e.rig.synth.counters.currentRequests, before + 1);
}

TEST(EditorControls, TabsSendTheirPageCommandsAndTheScrollerFollowsThePage)
{
    EditorRig e;
    ParBar& bar = e.editor->ParamBar();
    for (int i = 0; i < ParBar::kTabs; ++i) {
        QvzBut& tab = *bar.BUT(i);
        EXPECT_EQ(tab.Caption, QString::fromLatin1(ParBar::caption(i)));
        EXPECT_EQ(tab.CommandFlag, 1000 + i);
        EXPECT_EQ(tab.Style, QvzBut::kStyleSlices);
        EXPECT_EQ(tab.geometry(), QRect(82 * i, 0, 80, 15));
        EXPECT_FALSE(tab.Value);
    }
    HorScrollClass& scroller = *bar.HorScr();
    EXPECT_EQ(scroller.Orient, 1);
    EXPECT_EQ(scroller.Max, 7);
    EXPECT_EQ(scroller.LargeChange, 2);
    click(*bar.BUT(4), QPoint(40, 7));
    EXPECT_EQ(e.app().editor.DispIndex, 4);
    EXPECT_EQ(scroller.Value, 4);
    // One click on the track right of the thumb: two pages on.
    scroller.Mouse_Down(scroller.width() - 17, 7);
    EXPECT_EQ(e.app().editor.DispIndex, 6);
    // At the last page a further step changes nothing.
    scroller.SetPosition(7);
    EXPECT_EQ(e.app().editor.DispIndex, 7);
    scroller.Mouse_Down(scroller.width() - 2, 7);
    EXPECT_EQ(scroller.Value, 7);
    EXPECT_EQ(e.app().editor.DispIndex, 7);
}

TEST(EditorControls, TheDisplayShowsTheProgramAndItsClickRenamesTheEditProgram)
{
    EditorRig e;
    OLEDClass& display = e.editor->OLED();
    EXPECT_EQ(display.geometry(), QRect(50, 10, 180, 76));
    EXPECT_EQ(e.editor->STAT_OnLine().geometry(), QRect(0, 14, 48, 12));
    const QString shown = QString::fromStdString(e.app().editor.EVL_EDIT.trimName());
    EXPECT_EQ(display.PatchName, shown);
    EXPECT_TRUE(display.PatchNum.startsWith(QStringLiteral("Prog ")));

    // The release may land anywhere: the press on the display counts.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(20, 20), display.mapToGlobal(QPointF(20, 20)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(400, 300), display.mapToGlobal(QPointF(400, 300)),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&display, &press);
    QCoreApplication::sendEvent(&display, &release);
    renwin* dialog = sim::WindowRig::openWindow<renwin>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->Typex, QStringLiteral("ED"));
    EXPECT_EQ(dialog->EText->text(), shown);

    const int dumps = e.rig.synth.counters.editDumps;
    dialog->EText->setText(QStringLiteral("Brass Wall"));
    dialog->PushButton2_Action();
    e.rig.settle();
    EXPECT_EQ(e.app().editor.EVL_EDIT.Name(), "Brass Wall  ");
    EXPECT_EQ(e.rig.synth.counters.editDumps, dumps + 1);
    EXPECT_EQ(e.rig.synth.editBuffer.Name(), "Brass Wall  ");
    EXPECT_EQ(display.PatchName, QStringLiteral("Brass Wall"));
    if (renwin* dialog = sim::WindowRig::openWindow<renwin>())
        dialog->close();
}

TEST(EditorControls, TheKeyStripOpensThePickerBesideTheWindowAndActivationClosesIt)
{
    EditorRig e;
    Group_Class& common = e.editor->ParCommon();
    ASSERT_TRUE(common.Zones);
    common.ZoneS_Click();
    SplitW* picker = sim::WindowRig::openWindow<SplitW>();
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->ParamX, 15);
    EXPECT_EQ(picker->pos(), e.editor->geometry().topLeft() + QPoint(200, 70));
    EXPECT_EQ(e.app().windows.Win_split, 1);
    // A key sets SPLIT KEY and sends it.
    const int changes = e.rig.synth.counters.paramChanges;
    picker->keyPressed(48);
    e.rig.settle();
    EXPECT_EQ(e.par(15).xValue, 48);
    EXPECT_EQ(e.rig.synth.counters.paramChanges, changes + 1);
    e.editor->Event_Activate();
    EXPECT_EQ(e.app().windows.Win_split, 0);
}

} // namespace
} // namespace vx
