#include <gtest/gtest.h>

#include "FilesTestData.h"
#include "files/AppDataFile.h"
#include "files/ProgramFiles.h"
#include "files/TaggedData.h"

using namespace vx;
using namespace vx::QXR_FileL_Module;
namespace ft = vx::filestest;

namespace {

// A fixture with a bank mirror that has never been loaded, the factory data
// of a model and a recorder of bank-view refreshes.
class DataFileTest : public ::testing::Test {
protected:
    std::array<VX_Program, 301> bank{};
    std::array<VX_Program, 301> factoryBank = ft::makeBank(100);
    Block factory = File_Collect_Programs(factoryBank, 0, 299);
    std::array<VX_Program, 301> userBank = ft::makeBank(200);
    ft::RecordingDisplay display;

    void expectBankHolds(const std::array<VX_Program, 301>& source)
    {
        for (std::size_t n = 0; n < 300; ++n)
            ASSERT_EQ(bank[n].GetData(), source[n].GetData()) << n;
    }
};

TEST_F(DataFileTest, ImageRoundTripsByteForByte)
{
    const Block image = dataFileImage(userBank);
    ASSERT_EQ(image.size(), 94852u);
    EXPECT_EQ(PreLoad_App(bank, image, factory, display), BankSource::DataFile);
    expectBankHolds(userBank);
    EXPECT_EQ(dataFileImage(bank), image);
    EXPECT_EQ(display.updates, std::vector<bool>{true});
    EXPECT_FALSE(bank[300].Data.has_value()) << "slot 300 stays unused";
}

TEST_F(DataFileTest, SectionWithoutTheTrailingPairLoads)
{
    const Block image = dataFileImage(userBank);
    EXPECT_EQ(PreLoad_App(bank, Block(image.begin(), image.begin() + 94826), factory, display),
              BankSource::DataFile);
    expectBankHolds(userBank);
}

TEST_F(DataFileTest, UnusableFilesFallBackToTheFactoryData)
{
    const Block image = dataFileImage(userBank);
    Block oneShort = image;
    oneShort.erase(oneShort.begin() + 100);
    Block oneLong = image;
    oneLong.insert(oneLong.begin() + 100, 0x00);
    Block wrongTags = image;
    wrongTags[0] = 'v';
    struct Case {
        const char* what;
        Block data;
    };
    const Case cases[] = {
        {"missing or empty", {}},
        {"one byte short", oneShort},
        {"one byte long", oneLong},
        {"no start tag", wrongTags},
        {"dump form", SaveAllBanksasSysexFile(userBank, 0)},
        {"cut in half", Block(image.begin(), image.begin() + 40000)},
    };
    for (const Case& c : cases) {
        bank = {};
        EXPECT_EQ(PreLoad_App(bank, c.data, factory, display), BankSource::Factory) << c.what;
        expectBankHolds(factoryBank);
    }
}

TEST_F(DataFileTest, ShortFactoryDataFillsOnlyWholeRecords)
{
    // Ten and a half records of factory data: no slot is read past its end.
    Block shortFactory = factory;
    shortFactory.resize(13 + 316 * 10 + 158);
    ft::appendText(shortFactory, "<VortaluxData");
    EXPECT_EQ(PreLoad_App(bank, {}, shortFactory, display), BankSource::Factory);
    for (std::size_t n = 0; n < 10; ++n)
        EXPECT_EQ(bank[n].GetData(), factoryBank[n].GetData()) << n;
    for (std::size_t n = 10; n < 300; ++n) {
        ASSERT_TRUE(bank[n].Data.has_value()) << n;
        EXPECT_FALSE(bank[n].OK()) << n;
    }

    // No factory data at all: every slot holds an (invalid) program.
    bank = {};
    PreLoad_App(bank, {}, {}, display);
    for (std::size_t n = 0; n < 300; ++n)
        ASSERT_TRUE(bank[n].Data.has_value()) << n;
}

TEST_F(DataFileTest, LoadSynthAllTakesOnlyAWholeTaggedBank)
{
    bank = factoryBank;
    EXPECT_TRUE(Load_Synth_All(bank, dataFileImage(userBank)));
    expectBankHolds(userBank);
    EXPECT_TRUE(display.updates.empty()) << "refreshes nothing itself";

    bank = factoryBank;
    EXPECT_FALSE(Load_Synth_All(bank, SaveAllBanksasSysexFile(userBank, 0)));
    expectBankHolds(factoryBank);
    Block damaged = dataFileImage(userBank);
    damaged.pop_back();
    damaged.erase(damaged.begin() + 13 + 500);
    EXPECT_FALSE(Load_Synth_All(bank, damaged));
    expectBankHolds(factoryBank);
}

TEST_F(DataFileTest, EveryLoadPutsNewProgramsIntoTheSlots)
{
    PreLoad_App(bank, dataFileImage(userBank), factory, display);
    bank[5].Dirty = true;
    bank[5].Tag = 9;
    bank[5].Par = {1, 2, 3};
    PreLoad_App(bank, dataFileImage(userBank), factory, display);
    EXPECT_FALSE(bank[5].Dirty);
    EXPECT_EQ(bank[5].Tag, 0);
    EXPECT_TRUE(bank[5].Par.empty());
}

} // namespace
