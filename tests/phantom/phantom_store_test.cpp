// The phantom-bank store over recording lists and an in-memory host: the
// collection at start-up, banks, slots, pasting, factory lists, import,
// export and the checks before a bank is sent.

#include "PhantomTestKit.h"

#include "library/Library_Class.h"
#include "phantom/PhantomBanks.h"

#include <gtest/gtest.h>

namespace vx {
namespace {

using namespace phantomtest;

const std::string kDefaultFile(PhantomClass::kFileName);

Block collectionOf(std::initializer_list<int> banks)
{
    std::vector<Block> data;
    std::vector<std::string> names;
    for (int b : banks) {
        data.push_back(phantomBank(b));
        names.push_back("BANK " + std::to_string(b) + " OF MINE");
    }
    return PhantomBanks::collectionImage(data, names);
}

std::string slotName(const PhantomClass& store, std::int64_t slot)
{
    return store.PHAN_P[static_cast<std::size_t>(slot)].trimName();
}

TEST(PhantomStore, WithoutAFileTheCollectionIsOneBankOfInitialPrograms)
{
    PhantomFixtureParts p;
    ASSERT_EQ(p.store.bankCount(), 1);
    EXPECT_EQ(p.store.BANK_NAME[0], "INITIAL PROGRAMS");
    ASSERT_EQ(p.bankList.rows.size(), 1u);
    EXPECT_EQ(p.bankList.rows[0], (std::vector<std::string>{"1.", "INITIAL PROGRAMS"}));
    EXPECT_EQ(p.bankList.selectedRow(), 0);
    ASSERT_EQ(p.progList.rows.size(), 100u);
    EXPECT_EQ(p.progList.rows[0][0], "1");
    EXPECT_EQ(p.progList.rows[99][0], "100");
    EXPECT_EQ(p.progList.selectedRow(), -1);
    VX_Program initial;
    initial.INITIALIZE(p.host.initialProgramSource());
    EXPECT_EQ(p.store.get_prgData(0, 57), *initial.Data);
    EXPECT_TRUE(p.host.keptAside.empty());
}

TEST(PhantomStore, TheDefaultFileIsLoadedAndARefusedOneIsKeptAside)
{
    PhantomFixtureParts loaded(collectionOf({3, 4}));
    ASSERT_EQ(loaded.store.bankCount(), 2);
    EXPECT_EQ(loaded.store.BANK_NAME[1], "BANK 4 OF MINE");
    EXPECT_EQ(loaded.store.image(), collectionOf({3, 4}));

    PhantomFixtureParts emptied(PhantomBanks::collectionImage({}, {}));
    EXPECT_EQ(emptied.store.bankCount(), 0) << "an emptied collection stays empty";
    EXPECT_TRUE(emptied.bankList.rows.empty());
    EXPECT_TRUE(emptied.store.get_Selected().empty());

    Block damaged = collectionOf({3});
    damaged.resize(damaged.size() - 40);   // the marker gone
    PhantomFixtureParts refused(damaged);
    EXPECT_EQ(refused.host.keptAside, std::vector<std::string>{kDefaultFile});
    EXPECT_EQ(refused.host.settingsFiles[kDefaultFile + ".unreadable"], damaged);
    ASSERT_EQ(refused.store.bankCount(), 1);
    EXPECT_EQ(refused.store.BANK_NAME[0], "INITIAL PROGRAMS");
}

TEST(PhantomStore, QuitWritesTheCollectionAndAnEmptiedOneAsEmpty)
{
    PhantomFixtureParts p(collectionOf({1, 2}));
    ASSERT_TRUE(p.store.PreSave_PHANTOM(p.store.Path_PhantomData()));
    EXPECT_EQ(p.host.settingsFiles[kDefaultFile], collectionOf({1, 2})) << "byte for byte";

    p.bankList.selectRow(0);
    p.store.menu_EditClearBank();
    p.store.menu_EditClearBank();
    EXPECT_EQ(p.store.bankCount(), 0);
    ASSERT_TRUE(p.store.PreSave_PHANTOM(p.store.Path_PhantomData()));
    EXPECT_EQ(p.host.settingsFiles[kDefaultFile], PhantomBanks::collectionImage({}, {}));

    p.host.failWrites = true;
    EXPECT_FALSE(p.store.PreSave_PHANTOM(p.store.Path_PhantomData()));
}

TEST(PhantomStore, AddedBanksAreNamedShownAndSelected)
{
    PhantomFixtureParts p;
    p.store.add_Bank(phantomBank(1), "Lead sounds");
    const std::vector<std::uint8_t> bank = phantomBank(2);
    EXPECT_FALSE(p.store.add_Bank(std::span(bank).first(31599), "short"));
    Block longer = bank;
    longer.push_back(0);
    EXPECT_FALSE(p.store.add_Bank(longer, "long"));
    ASSERT_EQ(p.store.bankCount(), 2);

    ASSERT_TRUE(p.store.add_Bank(bank, "AB"));
    EXPECT_EQ(p.store.BANK_NAME[2], "3");
    EXPECT_EQ(p.bankList.rows[2], (std::vector<std::string>{"3.", "3"}));
    EXPECT_EQ(p.bankList.selectedRow(), 2);
    EXPECT_EQ(p.progList.selectedRow(), 0);
    EXPECT_EQ(p.store.phan_BANK, 2);
    EXPECT_EQ(slotName(p.store, 5), "B2 S5") << "the new bank is shown";

    ASSERT_TRUE(p.store.add_Bank(bank, "A\r\nB\tC"));
    EXPECT_EQ(p.store.BANK_NAME[3], "ABC") << "names hold printable text only";
}

TEST(PhantomStore, TheCollectionHoldsAtMost1001Banks)
{
    PhantomFixtureParts p;
    const Block bank = phantomBank(1);
    for (int k = 1; k < 1001; ++k)
        ASSERT_TRUE(p.store.add_Bank(bank, "more", false)) << k;
    ASSERT_EQ(p.store.bankCount(), 1001);
    EXPECT_FALSE(p.store.add_Bank(bank, "one too many"));
    EXPECT_EQ(p.store.bankCount(), 1001);
    ASSERT_EQ(p.host.boxes.messages.size(), 1u);
    EXPECT_NE(p.host.boxes.messages[0].find("1001"), std::string::npos);
    p.store.EXE_AddInitializedBank();
    EXPECT_EQ(p.store.bankCount(), 1001);
    EXPECT_EQ(p.bankList.rows.size(), 1001u);
}

TEST(PhantomStore, RemovingABankShowsTheOneThatTookItsPlace)
{
    struct Case {
        const char* what;
        std::int64_t removed;
        std::vector<std::string> names;
        std::int64_t shownBank;
        std::string slot17;
        std::int64_t selectedSlot;
    };
    const Case cases[] = {
        {"the first of three", 0, {"BANK A", "BANK B"}, 0, "B1 S17", 17},
        {"the last of three", 2, {"INITIAL PROGRAMS", "BANK A"}, 0, "Init Program", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PhantomFixtureParts p;
        p.addBanks(2);
        p.bankList.selectRow(1);
        p.store.Select_Bank();
        p.progList.selectRow(17);
        p.store.clickedName(17);
        p.bankList.selectRow(c.removed);
        p.store.Select_Bank();   // as the window answers the user's choice
        p.store.menu_EditClearBank();
        EXPECT_EQ(p.store.BANK_NAME, c.names);
        EXPECT_EQ(p.bankList.rows.size(), 2u);
        EXPECT_EQ(p.bankList.rows[0][0], "1.");
        EXPECT_EQ(p.bankList.selectedRow(), c.shownBank);
        EXPECT_EQ(slotName(p.store, 17), c.slot17);
        EXPECT_EQ(p.progList.selectedRow(), c.selectedSlot);
    }
    PhantomFixtureParts only;
    only.store.menu_EditClearBank();
    EXPECT_EQ(only.store.bankCount(), 0);
    EXPECT_TRUE(only.bankList.rows.empty());
    EXPECT_TRUE(only.progList.rows.empty());
    EXPECT_TRUE(only.store.get_Selected().empty());

    PhantomFixtureParts factory;
    factory.store.ACTIVE = false;
    factory.store.menu_EditClearBank();
    EXPECT_EQ(factory.store.bankCount(), 1) << "nothing changes while a factory list is shown";
}

TEST(PhantomStore, NewCollectionReplacesTheCollectionOnlyWhenItIsSafe)
{
    struct Case {
        const char* what;
        int answer;
        bool saveDialog;
        bool replaced;
        std::size_t saves;
    };
    const Case cases[] = {
        {"Cancel", fakes::FakeMessageBoxes::kCancel, true, false, 0},
        {"No", fakes::FakeMessageBoxes::kNo, true, true, 0},
        {"Yes, saved", fakes::FakeMessageBoxes::kYes, true, true, 1},
        {"Yes, the save cancelled", fakes::FakeMessageBoxes::kYes, false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PhantomFixtureParts p(collectionOf({1, 2, 3}));
        const Block before = p.store.image();
        p.host.boxes.yesNoCancelAnswers = {c.answer};
        p.host.saveAnswer = c.saveDialog;
        p.store.menu_EditNewCollection();
        EXPECT_EQ(p.host.boxes.yesNoCancelAsked, std::vector<std::string>{"Save Current Collection?"});
        ASSERT_EQ(p.host.saved.size(), c.saves);
        if (c.saves) {
            EXPECT_EQ(p.host.saved[0].bytes, before);
        }
        if (c.replaced) {
            ASSERT_EQ(p.store.bankCount(), 1);
            EXPECT_EQ(p.store.BANK_NAME[0], "INITIAL PROGRAMS");
            EXPECT_EQ(p.bankList.rows.size(), 1u);
            EXPECT_EQ(p.bankList.selectedRow(), 0);
            EXPECT_EQ(p.progList.selectedRow(), -1);
        } else {
            EXPECT_EQ(p.store.image(), before);
        }
    }
}

TEST(PhantomStore, ALoadedCollectionReplacesTheBanksAndARefusedOneChangesNothing)
{
    PhantomFixtureParts p(collectionOf({1}));
    // "Save Current Collection?" is answered No each time.
    p.host.boxes.yesNoCancelAnswers = {fakes::FakeMessageBoxes::kNo, fakes::FakeMessageBoxes::kNo,
                                       fakes::FakeMessageBoxes::kNo};
    p.host.openAnswer = collectionOf({5, 6});
    p.store.menu_FileLoadBankCollectionFile();
    ASSERT_EQ(p.store.bankCount(), 2);
    EXPECT_EQ(p.bankList.rows.size(), 2u);
    EXPECT_EQ(slotName(p.store, 3), "B5 S3");

    const Block before = p.store.image();
    p.host.openAnswer = Block(40000, 7);
    p.host.openName = "broken.vx_banks";
    p.store.menu_FileLoadBankCollectionFile();
    EXPECT_EQ(p.store.image(), before);
    EXPECT_EQ(p.bankList.rows.size(), 2u);
    ASSERT_EQ(p.host.boxes.messages.size(), 1u);
    EXPECT_NE(p.host.boxes.messages[0].find("\"broken.vx_banks\""), std::string::npos);

    p.host.openAnswer.reset();
    p.store.menu_FileLoadBankCollectionFile();
    EXPECT_EQ(p.store.image(), before) << "a cancelled dialog does nothing";
}

TEST(PhantomStore, PastingFillsSlotsUpToTheLastAndSelectsThem)
{
    Library_Class library;
    PhantomFixtureParts p;
    p.store.setClipboard(&library);
    p.addBanks(1);
    for (int k = 0; k < 5; ++k) {
        VX_Program program;
        program.SetData(phantomRecord(8, k));
        library.copy_Add_OneProgram(program, k == 0);
    }
    p.progList.selectRow(97);
    p.store.EXE_PasteToPhantom();
    EXPECT_EQ(slotName(p.store, 96), "B1 S96");
    EXPECT_EQ(slotName(p.store, 97), "B8 S0");
    EXPECT_EQ(slotName(p.store, 99), "B8 S2");
    EXPECT_EQ(p.progList.selectedRows(), (std::vector<std::int64_t>{97, 98, 99}));
    EXPECT_EQ(p.store.get_prgData(1, 98), phantomRecord(8, 1)) << "written into the bank";
    EXPECT_EQ(p.progList.rows[99][1], "B8 S2       ");

    library.COPY[0].SetName("CHANGED");
    EXPECT_EQ(slotName(p.store, 97), "B8 S0") << "the slot holds its own copy";

    p.store.ACTIVE = false;
    p.progList.selectRow(10);
    p.store.EXE_PasteToPhantom();
    EXPECT_EQ(p.store.get_prgData(1, 10), phantomRecord(1, 10)) << "nothing on the factory panel";
}

TEST(PhantomStore, InitialisingKeepsTheSelectionAsItWas)
{
    PhantomFixtureParts p;
    p.addBanks(1);
    p.progList.userSelects({2, 3, 7});
    p.store.EXE_InitializePhantom();
    for (std::int64_t s : {2, 3, 7})
        EXPECT_EQ(slotName(p.store, s), "Init Program") << s;
    EXPECT_EQ(slotName(p.store, 4), "B1 S4");
    EXPECT_EQ(p.progList.selectedRows(), (std::vector<std::int64_t>{2, 3, 7}));
    EXPECT_EQ(p.store.get_prgData(1, 7), p.store.PHAN_P[7].GetData());
}

TEST(PhantomStore, CopyAndTheContextMenuNameTheSelectedSlots)
{
    Library_Class library;
    PhantomFixtureParts p;
    p.store.setClipboard(&library);
    p.addBanks(1);
    p.progList.userSelects({3, 4, 9});
    p.store.EXE_CopyFromPhantom();
    ASSERT_EQ(library.COPY_COUNT(), 3);
    EXPECT_EQ(library.COPY[2].trimName(), "B1 S9");

    p.store.construct_PROG_Popmenu(10, 20);
    const auto& entries = p.host.menus.lastEntries;
    ASSERT_EQ(entries.size(), 5u);
    EXPECT_EQ(entries[0].caption, "Add Current Program ");
    EXPECT_EQ(entries[1].caption, "Copy: 4  B1 S3... to 10  B1 S9");
    EXPECT_EQ(entries[2].caption, "Paste B1 S3...B1 S9");
    EXPECT_TRUE(entries[3].separator);
    EXPECT_EQ(entries[4].caption, "Initialize: 4  B1 S3... to 10  B1 S9");

    p.progList.userSelects({4, 5});
    p.store.construct_PROG_Popmenu(0, 0);
    EXPECT_EQ(p.host.menus.lastEntries[1].caption, "Copy: 5  B1 S4 and 6  B1 S5");

    p.store.ACTIVE = false;
    p.progList.userSelects({4});
    p.store.construct_PROG_Popmenu(0, 0);
    ASSERT_EQ(p.host.menus.lastEntries.size(), 1u);
    EXPECT_EQ(p.host.menus.lastEntries[0].caption, "Copy B1 S4");
    EXPECT_EQ(p.store.String_PhantomRange(-5, 120), "1  B1 S0... to 100  B1 S99");
}

TEST(PhantomStore, FactoryListsAreShownReadOnly)
{
    PhantomFixtureParts p;
    const Block phantomSlot0 = p.store.get_prgData(0, 0);
    p.store.ACTIVE = false;
    p.store.Change_FactoryList(1);
    ASSERT_EQ(p.progList.rows.size(), 100u);
    EXPECT_EQ(p.progList.rows[0][0], "1");
    EXPECT_EQ(p.progList.selectedRow(), 0);
    VX_Program record101;
    record101.RESTORE_FACTORY(100, p.host.initialProgramSource());
    EXPECT_EQ(p.store.PHAN_P[0].Data, record101.Data);
    EXPECT_EQ(p.store.exportName(0), "Vortalux ROM 101-200") << "the export is named after the list it writes";

    p.progList.setCell(0, 1, "RENAMED");
    p.store.EXE_renamePhantomRow(0);
    EXPECT_EQ(p.store.PHAN_P[0].trimName(), "RENAMED");
    EXPECT_EQ(p.store.get_prgData(0, 0), phantomSlot0) << "only the shown copy is renamed";
    p.store.ACTIVE = true;
    p.store.populate(&p.bankList, &p.progList);
    EXPECT_EQ(slotName(p.store, 0), "Init Program") << "the phantom bank is untouched";
}

TEST(PhantomStore, BankFilesAndTheBankMirrorAddBanks)
{
    PhantomFixtureParts p;
    p.host.openAnswer = phantomBank(4);
    p.host.openName = "mine.syx";
    p.store.menu_LoadBankFromFromFile();
    ASSERT_EQ(p.store.bankCount(), 2);
    EXPECT_EQ(p.store.BANK_NAME[1], "mine.syx");

    p.host.openAnswer = Block(31601, 0);
    p.host.openName = "odd.syx";
    p.store.menu_LoadBankFromFromFile();
    EXPECT_EQ(p.store.bankCount(), 2);
    ASSERT_EQ(p.host.boxes.messages.size(), 1u);
    EXPECT_NE(p.host.boxes.messages[0].find("\"odd.syx\""), std::string::npos);

    for (int n = 0; n < 300; ++n)
        p.host.mirror[static_cast<std::size_t>(n)].SetData(phantomRecord(n / 100, n % 100));
    p.store.menu_LoadFromProgramBank(2);
    ASSERT_EQ(p.store.bankCount(), 3);
    EXPECT_EQ(p.store.BANK_NAME[2], "Vortalux USER Bank");
    EXPECT_EQ(p.store.get_prgData(2, 0), phantomRecord(2, 0));
}

TEST(PhantomStore, TopOffspringFillBanksOfAHundred)
{
    struct Case {
        int children;
        std::vector<std::string> names;
    };
    const Case cases[] = {
        {0, {"Top Offspring 1"}},
        {100, {"Top Offspring 1"}},
        {250, {"Top Offspring 1", "Top Offspring 2", "Top Offspring 3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.children);
        PhantomFixtureParts p;
        p.host.children.emplace();
        for (int k = 0; k < c.children; ++k) {
            VX_Program child;
            child.SetData(phantomRecord(9, k % 100));
            p.host.children->push_back(child);
        }
        p.store.menu_LoadFromGeneticsTopOffSpring();
        const std::vector<std::string> added(p.store.BANK_NAME.begin() + 1, p.store.BANK_NAME.end());
        EXPECT_EQ(added, c.names);
        EXPECT_EQ(p.bankList.selectedRow(), p.store.bankCount() - 1);
        const std::int64_t last = p.store.bankCount() - 1;
        const std::int64_t filled = c.children % 100 == 0 && c.children > 0 ? 100 : c.children % 100;
        if (filled > 0) {
            EXPECT_EQ(p.store.get_prgData(last, filled - 1), phantomRecord(9, static_cast<int>((c.children - 1) % 100)));
        }
        if (filled < 100) {
            EXPECT_EQ(slotName(p.store, filled), "Init Program");
        }
    }
    PhantomFixtureParts closed;
    closed.store.menu_LoadFromGeneticsTopOffSpring();
    EXPECT_EQ(closed.store.bankCount(), 1) << "nothing while the genetics window is closed";
}

TEST(PhantomStore, ExportAndSendAreRefusedForNoBankOrAnIncompleteOne)
{
    PhantomFixtureParts p;
    p.addBanks(1);
    p.store.menu_ExportBank(1);
    ASSERT_EQ(p.host.saved.size(), 1u);
    EXPECT_EQ(p.host.saved[0].title, "Save Vortalux Program Bank");
    EXPECT_EQ(p.host.saved[0].suggested, "BANK A (ROM 101-200)");
    EXPECT_EQ(PhantomBanks::bankFromFile(p.host.saved[0].bytes), phantomBank(1)) << "an export loads back";

    p.store.menu_MIDIDumpBanktoBank(2);
    ASSERT_EQ(p.host.transmissions.size(), 1u);
    EXPECT_EQ(p.host.transmissions[0].first, 200);
    EXPECT_EQ(p.host.transmissions[0].programs.size(), 100u);

    // A slot whose record was cut short by a foreign write.
    p.store.PHAN_P[63].SetData(Block(200, 1));
    p.store.menu_MIDIDumpBanktoBank(0);
    p.store.menu_ExportBank(0);
    EXPECT_EQ(p.host.transmissions.size(), 1u) << "nothing is sent";
    EXPECT_EQ(p.host.saved.size(), 1u) << "nothing is written";
    EXPECT_EQ(p.host.boxes.messages,
              (std::vector<std::string>{"Program Bank not complete!", "Program Bank not complete!"}));

    PhantomFixtureParts none;
    none.store.menu_EditClearBank();
    none.store.menu_MIDIDumpBanktoBank(0);
    none.store.menu_ExportBank(0);
    EXPECT_TRUE(none.host.transmissions.empty());
    EXPECT_TRUE(none.host.saved.empty());
    EXPECT_EQ(none.host.boxes.messages.size(), 2u);
}

TEST(PhantomStore, TheEditProgramIsStoredIntoTheRecordedSlot)
{
    PhantomFixtureParts p;
    p.addBanks(1);
    p.host.edit.SetData(phantomRecord(5, 5));
    p.progList.selectRow(10);
    p.store.clickedName(10);
    p.host.boxes.yesNoCancelAnswers = {fakes::FakeMessageBoxes::kNo};
    EXPECT_FALSE(p.store.EXE_AddCurrentProg("NEW ONE", 3, true));
    EXPECT_EQ(p.host.boxes.yesNoCancelAsked.back(), "Replace B1 S10?");
    EXPECT_EQ(slotName(p.store, 10), "B1 S10");

    EXPECT_TRUE(p.store.EXE_AddCurrentProg("NEW ONE", 3, false));
    EXPECT_EQ(slotName(p.store, 10), "NEW ONE");
    EXPECT_EQ(p.host.edit.trimName(), "NEW ONE");
    EXPECT_EQ(p.store.get_prgData(1, 10)[12], 3);
    EXPECT_EQ(p.progList.selectedRows(), std::vector<std::int64_t>{10});

    p.store.menu_EditClearBank();
    p.store.menu_EditClearBank();
    EXPECT_FALSE(p.store.EXE_AddCurrentProg("X", 0, true));
    EXPECT_EQ(p.host.boxes.messages.back(), "No banks available!");
}

TEST(PhantomStore, ADestroyedListIsNeverReachedAgain)
{
    PhantomFixtureParts p;
    {
        FakePhantomList bankList;
        FakePhantomList progList;
        p.store.populate(&bankList, &progList);
        EXPECT_EQ(p.store.LIST_BANK, &bankList);
    }
    EXPECT_EQ(p.store.LIST_BANK, nullptr);
    EXPECT_EQ(p.store.LIST_PROG, nullptr);
    p.store.EXE_AddInitializedBank();
    p.store.Select_Bank();
    EXPECT_EQ(p.store.bankCount(), 2);
}

} // namespace
} // namespace vx
