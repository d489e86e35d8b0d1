#include <gtest/gtest.h>

#include <set>

#include "files/FileTypes.h"

using namespace vx;

TEST(FileTypes, FourteenTypesInOrder)
{
    const auto& all = VX_FileTypes::pAllFileTypes;
    ASSERT_EQ(all.size(), 14u);
    EXPECT_EQ(all.front()->name, "Vortalux Program");
    EXPECT_EQ(all.back()->name, "Vortalux Library");
    const char* names[] = {"Vortalux Program", "Vortalux  Globals", "Vortalux User Bank",
                           "Vortalux Program Library", "Raw Sysex Data", "Vortalux  Banks Data",
                           "Ult 5 Sequencer Templates", "Ult 5 Arp Templates", "Vortalux Timbre Templates",
                           "Vortalux FX Templates", "Vortalux Arp Templates", "Vortalux Vocoder Templates",
                           "Vortalux Bank Collection", "Vortalux Library"};
    const char* exts[] = {".vxprg", ".vxgbl", ".vxubn", ".vxlib", ".syx", ".vxdat", ".u5sq",
                          ".u5ap", ".vxtim", ".vxfx", ".vxarp", ".vxvoc", "vx_banks", ".vxlib"};
    for (std::size_t i = 0; i < 14; ++i) {
        EXPECT_EQ(all[i]->name, names[i]);
        EXPECT_EQ(all[i]->extension, exts[i]);
        EXPECT_EQ(all[i]->macCreator, i == 4 ? "QT01" : "");
    }
    EXPECT_EQ(&VX_FileTypes::RawSysex(), all[4]);
    EXPECT_EQ(&VX_FileTypes::VX_GlbSettings(), all[1]);
    EXPECT_EQ(&VX_FileTypes::Ult5ArpTemplates(), all[7]);
}

TEST(FileTypes, FiltersAndMatching)
{
    EXPECT_EQ(VX_FileTypes::VX_AllData().filter(), "Vortalux  Banks Data (*.vxdat)");
    EXPECT_EQ(VX_FileTypes::BankCollection().filter(), "Vortalux Bank Collection (*.vx_banks)");
    const FileFilter two{&VX_FileTypes::VX_UserBank(), &VX_FileTypes::RawSysex()};
    // Both types show in the first filter line; each has a line of its own after it.
    EXPECT_EQ(two.text(), "Vortalux User Bank, Raw Sysex Data (*.vxubn *.syx);;Vortalux User Bank (*.vxubn);;"
                          "Raw Sysex Data (*.syx)");
    EXPECT_EQ((FileFilter{&VX_FileTypes::VX_SingleProgram(), nullptr}.text()), "Vortalux Program (*.vxprg)");
    EXPECT_TRUE(two.matches("bank.VXUBN"));
    EXPECT_TRUE(two.matches("/x/y/dump.syx"));
    EXPECT_FALSE(two.matches("dump.syx.txt"));
    EXPECT_FALSE(two.matches("syx"));
    EXPECT_FALSE(two.matches("dumpsyx"));
    EXPECT_TRUE(VX_FileTypes::BankCollection().matches("mine.vx_banks"));
    // The program library and the library share an extension.
    EXPECT_TRUE(VX_FileTypes::VX_Library().matches("a.vxlib"));
    EXPECT_TRUE(VX_FileTypes::VortaluxLibrary().matches("a.vxlib"));
}

TEST(FileTypes, TheSuffixSavedFollowsTheFilterChosenOrAnOfferedSuffixTyped)
{
    const FileFilter two{&VX_FileTypes::VX_AllData(), &VX_FileTypes::RawSysex()};
    const struct {
        const char* typed;
        int line;
        const char* saved;
    } cases[] = {
        {"/d/all", 0, "/d/all.vxdat"},       {"/d/all", 1, "/d/all.vxdat"},   {"/d/all", 2, "/d/all.syx"},
        {"/d/all.syx", 0, "/d/all.syx"},     {"/d/all.vxdat", 2, "/d/all.vxdat"}, {"/d/all.txt", 2, "/d/all.txt.syx"},
        {"/d/all.", 2, "/d/all.syx"},        {"", 2, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(two.savedName(c.typed, c.line), c.saved) << c.typed << " " << c.line;
    const FileFilter one{&VX_FileTypes::VX_SingleProgram(), nullptr};
    EXPECT_EQ(one.savedName("/d/p", 0), "/d/p.vxprg");
}
