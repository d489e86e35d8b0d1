// The program's rename host: the edit program and bank programs are renamed
// and sent once each, through the simulated synthesizer's view of the bytes;
// a bank program's dump waits in the transmit queue behind one not yet
// acknowledged.

#include <gtest/gtest.h>

#include "state/AppState.h"
#include "controls/ProgramRenameHost.h"
#include "midi/DUMP_Class.h"
#include "program/ProgramServices.h"
#include "program/VX_Program.h"
#include "support/SimEventLoop.h"

namespace {

struct Recorder : vx::SysexSender, vx::ProgramDisplay, vx::ProgramSelector {
    void Select_Program(std::int64_t n, bool, bool) override { selected.push_back(n); }
    void Show_Program(std::int64_t n) override { selected.push_back(n); }
    std::vector<std::int64_t> selected;
    void Send_sysex(const std::vector<std::uint8_t>& message) override { sent.push_back(message); }
    void Display_Sound(const vx::VX_Program& program) override { shown.push_back(program.Name()); }
    void UpdateBanks(bool) override { ++bankRefreshes; }
    std::vector<std::vector<std::uint8_t>> sent;
    std::vector<std::string> shown;
    int bankRefreshes = 0;
};

vx::VX_Program blank()
{
    vx::VX_Program p;
    p.Data = vx::Block(vx::kRecordSize, 0);
    p.SetName("Old");
    return p;
}

TEST(ProgramRenameHost, EditProgramIsSentOnceAsTheEditBuffer)
{
    vx::AppState app;
    Recorder r;
    app.editor.EVL_EDIT = blank();
    vx::DUMP_Class queue(app, r, r, r);
    vx::ProgramRenameHost host(vx::programParts(app), app.snapshots, r, r, queue, nullptr);
    host.applyRename({"ED", 0, 0, "Lead One", 3});
    EXPECT_EQ(app.editor.EVL_EDIT.Name(), "Lead One    ");
    EXPECT_EQ(app.editor.EVL_EDIT.Cat(), 3);
    ASSERT_EQ(r.sent.size(), 1u);
    EXPECT_EQ(r.sent[0].size(), vx::kEditDumpSize);
    EXPECT_EQ(r.sent[0][6], 0x40);
}

TEST(ProgramRenameHost, BankProgramIsSentOnceToItsNumberInItsTurn)
{
    vx::sim::ensureApp(); // the queue's deadline timer
    vx::AppState app;
    Recorder r;
    app.bank.EVL_PROG[150] = blank();
    vx::DUMP_Class queue(app, r, r, r);
    vx::ProgramRenameHost host(vx::programParts(app), app.snapshots, r, r, queue, nullptr);
    host.applyRename({"BN", 0, 150, "Bass", 12});
    EXPECT_EQ(app.bank.EVL_PROG[150].Name(), "Bass        ");
    EXPECT_EQ(app.bank.EVL_PROG[150].Cat(), 8);
    ASSERT_EQ(r.sent.size(), 1u);
    EXPECT_EQ(r.sent[0].size(), vx::kNumberedDumpSize);
    EXPECT_EQ(r.sent[0][7], 150 % 128);
    EXPECT_EQ(r.sent[0][8], 150 / 128);
    host.applyRename({"BN", 0, 300, "Nowhere", 0});
    EXPECT_EQ(r.sent.size(), 1u);
    // Another rename while the first waits for its acknowledgement waits behind it.
    app.bank.EVL_PROG[151] = blank();
    host.applyRename({"BN", 0, 151, "Pad", 0});
    EXPECT_EQ(app.bank.EVL_PROG[151].Name(), "Pad         ") << "the lists show it at once";
    EXPECT_EQ(r.sent.size(), 1u);
    queue.ExecuteMe();
    ASSERT_EQ(r.sent.size(), 2u);
    EXPECT_EQ(r.sent[1][7], 151 % 128);
    EXPECT_TRUE(r.selected.empty()) << "a rename leaves the current program alone";
}

TEST(ProgramRenameHost, OtherPlacesGoToTheirHandlers)
{
    vx::AppState app;
    Recorder r;
    vx::DUMP_Class queue(app, r, r, r);
    vx::ProgramRenameHost host(vx::programParts(app), app.snapshots, r, r, queue, nullptr);
    host.applyRename({"SN", 0, 2, "Snap", 1}); // no handler: nothing
    std::vector<std::string> modes;
    host.renameElsewhere = [&](const vx::RenameRequest& q) { modes.push_back(q.mode); };
    host.applyRename({"LL", 4, 2, "Lib", 1});
    EXPECT_EQ(modes, std::vector<std::string>{"LL"});
    EXPECT_TRUE(r.sent.empty());
    EXPECT_FALSE(host.libraryName(0, 0).has_value());
}

} // namespace
