#include "program/VX_Program.h"
#include "support/SimEventLoop.h"
#include "support/SimRig.h"

#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

namespace vx {
namespace {

class TransferWindows : public ::testing::Test {
protected:
    void SetUp() override
    {
        sim::ensureApp();
        rig = std::make_unique<sim::SimRig>();
        rig->synth.options.noReply = true;
    }
    void TearDown() override { rig.reset(); sim::drainEvents(); }
    std::unique_ptr<sim::SimRig> rig;
};

TEST_F(TransferWindows, TransmitWindowLayout)
{
    rig->queue->Transmit_Bank(0);
    M_TRN* w = rig->transmitWindows->window();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(rig->runner.shown, 1);
    EXPECT_EQ(w->windowTitle(), "Transmit");
    EXPECT_EQ(w->size(), QSize(425, 107));
    EXPECT_TRUE(w->isModal());
    EXPECT_EQ(w->SType->text(), "Sending to Program Locations: 001 - 100");
    EXPECT_EQ(w->Stat->text(), ":");
    EXPECT_EQ(w->StartCom->geometry(), QRect(313, 78, 86, 20));
    EXPECT_EQ(w->PushButton1->text(), "Close");
    EXPECT_TRUE(w->StartCom->isDefault());
    EXPECT_FALSE(w->grab().isNull());
}

TEST_F(TransferWindows, TheStatusLineNamesEachProgramAsItsBytesRead)
{
    // Names from files may hold any byte; the status line shows them as Latin-1.
    Block record = rig->app.bank.EVL_PROG[201].GetData();
    ASSERT_EQ(record.size(), 316u);
    const std::uint8_t name[12] = {' ', 'C', 'a', 'f', 0xE9, ' ', 'P', 'a', 'd', ' ', ' ', ' '};
    std::copy(std::begin(name), std::end(name), record.begin());
    rig->app.bank.EVL_PROG[201].SetData(record);
    rig->queue->Transmit_Bank(2);
    M_TRN* w = rig->transmitWindows->window();
    ASSERT_NE(w, nullptr);
    w->StartCom_Click();
    rig->queue->ExecuteMe();   // the acknowledgement of location 200 releases 201
    EXPECT_EQ(w->Stat->text(), QStringLiteral("Sending 202 Caf") + QChar(0xE9) + QStringLiteral(" Pad"));
    EXPECT_EQ(w->PBar->value(), 1);
    w->close();
}

TEST_F(TransferWindows, ReturnPressesStartOnce)
{
    rig->queue->Transmit_Bank(1);
    M_TRN* w = rig->transmitWindows->window();
    ASSERT_NE(w, nullptr);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &press);
    EXPECT_FALSE(w->StartCom->isEnabled());
    EXPECT_EQ(w->Stat->text(), "Check MIDI Communication");
    QCoreApplication::sendEvent(w, &press);
    w->StartCom_Click(); // a disabled Start starts nothing twice
    rig->settle();
    EXPECT_EQ(rig->synth.storedOrder, std::vector<int>{100});
}

TEST_F(TransferWindows, EscapeClosesTheTransmitWindowLikeClose)
{
    rig->queue->Transmit_Bank(0);
    M_TRN* w = rig->transmitWindows->window();
    ASSERT_TRUE(rig->app.windows.Trn_ON);
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &esc);
    EXPECT_FALSE(rig->app.windows.Trn_ON);
    sim::drainEvents();
    EXPECT_EQ(rig->transmitWindows->window(), nullptr);
}

TEST_F(TransferWindows, ReceiveWindowLayoutAndFreshness)
{
    M_REC& w = rig->receiveWindows->M_REC();
    EXPECT_EQ(w.windowTitle(), "Receive");
    EXPECT_EQ(w.size(), QSize(423, 106));
    EXPECT_EQ(w.SType->text(), ":");
    EXPECT_EQ(w.SSPanel1->text(), ":");
    EXPECT_EQ(w.StartCom->geometry(), QRect(315, 78, 86, 20));
    EXPECT_TRUE(w.StartCom->isDefault());
    EXPECT_EQ(&rig->receiveWindows->M_REC(), &w); // the open one
    rig->receiveWindows->ShowMe(299);
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(w.SType->text(), "Receive User Data");
    EXPECT_FALSE(w.grab().isNull());
    w.close();
    EXPECT_EQ(rig->app.engine.Receive_TYPE, 0);
    sim::drainEvents();
    EXPECT_EQ(rig->receiveWindows->window(), nullptr);
}

TEST_F(TransferWindows, ReopeningTheReceiveWindowAtOnceGivesAFreshOne)
{
    // The receive of the whole bank ends with program 300 and the window
    // closes inside that input event; asked for again before the event loop
    // has discarded it, the getter must not hand back the closed window.
    rig->receiveWindows->ShowMe(199);
    M_REC* first = rig->receiveWindows->window();
    ASSERT_NE(first, nullptr);
    first->StartCom->click();
    first->Stat->setText(QStringLiteral("Program Data Received."));
    first->PBar->setValue(300);
    first->close();
    EXPECT_EQ(rig->receiveWindows->window(), nullptr);
    rig->receiveWindows->ShowMe(299);
    M_REC* second = rig->receiveWindows->window();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_EQ(second->Stat->text(), ":");
    EXPECT_EQ(second->PBar->value(), 0);
    EXPECT_EQ(second->PBar->maximum(), 128);
    EXPECT_EQ(rig->app.engine.Receive_TYPE, 299);
    EXPECT_FALSE(rig->app.windows.Receive_ON);
    sim::drainEvents();
    EXPECT_EQ(rig->receiveWindows->window(), second);   // the discarded one took nothing with it
    EXPECT_EQ(rig->app.engine.Receive_TYPE, 299);
    second->close();
}

TEST_F(TransferWindows, ReceiveViewWithoutAWindowDoesNothing)
{
    BankReceiveView& view = rig->receiveWindows->view();
    view.setProgress(5);
    view.setStatus("x");
    view.closeWindow();
    EXPECT_EQ(rig->receiveWindows->window(), nullptr);
}

TEST_F(TransferWindows, UserBankRequestGoesOutFirst)
{
    rig->service.clearSent();
    rig->receiveWindows->ShowMe(299);
    rig->receiveWindows->window()->StartCom->click();
    EXPECT_EQ(rig->service.sentBytes(rig->synth.destinationRef()),
              (std::vector<std::uint8_t>{0xF0, 0x42, 0x30, 0x00, 0x01, 0x18, 0x1C, 0x48, 0x01, 0xF7}));
}

} // namespace
} // namespace vx
