// The program's rename host: the edit program and bank programs are renamed
// and sent once each, through the simulated synthesizer's view of the bytes.

#include <gtest/gtest.h>

#include "state/AppState.h"
#include "controls/ProgramRenameHost.h"
#include "program/ProgramServices.h"
#include "program/VX_Program.h"

namespace {

struct Recorder : vx::SysexSender, vx::ProgramDisplay {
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
    vx::ProgramRenameHost host(vx::programParts(app), app.snapshots, r, r, nullptr);
    host.applyRename({"ED", 0, 0, "Lead One", 3});
    EXPECT_EQ(app.editor.EVL_EDIT.Name(), "Lead One    ");
    EXPECT_EQ(app.editor.EVL_EDIT.Cat(), 3);
    ASSERT_EQ(r.sent.size(), 1u);
    EXPECT_EQ(r.sent[0].size(), vx::kEditDumpSize);
    EXPECT_EQ(r.sent[0][6], 0x40);
}

TEST(ProgramRenameHost, BankProgramIsSentOnceToItsNumber)
{
    vx::AppState app;
    Recorder r;
    app.bank.EVL_PROG[150] = blank();
    vx::ProgramRenameHost host(vx::programParts(app), app.snapshots, r, r, nullptr);
    host.applyRename({"BN", 0, 150, "Bass", 12});
    EXPECT_EQ(app.bank.EVL_PROG[150].Name(), "Bass        ");
    EXPECT_EQ(app.bank.EVL_PROG[150].Cat(), 8);
    ASSERT_EQ(r.sent.size(), 1u);
    EXPECT_EQ(r.sent[0].size(), vx::kNumberedDumpSize);
    EXPECT_EQ(r.sent[0][7], 150 % 128);
    EXPECT_EQ(r.sent[0][8], 150 / 128);
    host.applyRename({"BN", 0, 300, "Nowhere", 0});
    EXPECT_EQ(r.sent.size(), 1u);
}

TEST(ProgramRenameHost, OtherPlacesGoToTheirHandlers)
{
    vx::AppState app;
    Recorder r;
    vx::ProgramRenameHost host(vx::programParts(app), app.snapshots, r, r, nullptr);
    host.applyRename({"SN", 0, 2, "Snap", 1}); // no handler: nothing
    std::vector<std::string> modes;
    host.renameElsewhere = [&](const vx::RenameRequest& q) { modes.push_back(q.mode); };
    host.applyRename({"LL", 4, 2, "Lib", 1});
    EXPECT_EQ(modes, std::vector<std::string>{"LL"});
    EXPECT_TRUE(r.sent.empty());
    EXPECT_FALSE(host.libraryName(0, 0).has_value());
}

} // namespace
