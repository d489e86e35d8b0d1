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
    EXPECT_EQ(two.text(), "Vortalux User Bank (*.vxubn);;Raw Sysex Data (*.syx)");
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
