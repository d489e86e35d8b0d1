#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "FileManagerFixture.h"
#include "FilesAppFakes.h"
#include "program/VX_Program.h"
#include "files/FileManager.h"
#include "files/ProgramFiles.h"
#include "files/TaggedData.h"

using namespace vx;
namespace ft = vx::filestest;

namespace {

// The file manager with every neighbour recorded.
class FileCommandsTest : public ft::FileManagerFixture {
protected:
    void SetUp() override
    {
        app.editor.EVL_EDIT.SetData(ft::namedRecord(500, 1));
        app.synth.MIDI_CH = 2;
        services = {&dialogs, &failures, &notices, &loader, &snaps, &log, &sender, &display};
        start(1);
    }

    fakes::FakeMessageBoxes notices;
    fakes::RecordingBankLoader loader;
    fakes::FakeSnapshots snaps;
    fakes::RecordingLog log;
    ft::RecordingSender sender;
    ft::RecordingDisplay display;
};

TEST_F(FileCommandsTest, AllDataRoundTripThroughTheBankLoader)
{
    const QString file = path("all.vxdat");
    dialogs.answerWith(file, file);
    ASSERT_TRUE(files->Save_All_Data_As(QString()));
    EXPECT_EQ(files->FILEMAN_FileName, file);
    const Block written = ft::readFile(file);
    ASSERT_EQ(written.size(), 112800u);
    std::size_t messages = 0;
    EXPECT_TRUE(ft::isPlainSysexFile(written, &messages));
    EXPECT_EQ(messages, 300u);
    EXPECT_EQ(written[2], 0x32) << "the channel in force";

    ASSERT_TRUE(files->Load_All_Data_As());
    EXPECT_EQ(loader.shown, (std::vector<fakes::RecordingBankLoader::Shown>{{556, 0, 299}}));
    for (std::size_t n = 0; n < 300; ++n)
        ASSERT_EQ(files->OBJ_P[n].GetData(), app.bank.EVL_PROG[n].GetData()) << n;

    ASSERT_EQ(dialogs.asked.size(), 2u);
    EXPECT_TRUE(dialogs.asked[0].save);
    EXPECT_EQ(dialogs.asked[0].title, "Save Vortalux Data");
    EXPECT_EQ(dialogs.asked[0].filter, "Vortalux  Banks Data, Raw Sysex Data (*.vxdat *.syx);;Vortalux  Banks Data (*.vxdat);;"
                                          "Raw Sysex Data (*.syx)");
    EXPECT_EQ(dialogs.asked[1].title, "Load Vortalux Program Data");
    EXPECT_EQ(dialogs.asked[1].suggested, "");
    EXPECT_TRUE(sender.sent.empty()) << "a load sends nothing by itself";
}

TEST_F(FileCommandsTest, TheDataFileImageLoadsAsAllData)
{
    const QString file = path("bank.vxdat");
    ASSERT_TRUE(ft::writeFile(file, QXR_FileL_Module::File_Collect_Programs(app.bank.EVL_PROG, 0, 299)));
    dialogs.answerWith(file);
    ASSERT_TRUE(files->Load_All_Data_As());
    EXPECT_EQ(files->OBJ_P[299].GetData(), app.bank.EVL_PROG[299].GetData());
}

TEST_F(FileCommandsTest, UserBankRoundTripKeepsTheOtherStagedSlots)
{
    const QString all = path("all.syx");
    const QString bank = path("bank.vxubn");
    dialogs.answerWith(all, all);
    files->Save_All_Data_As(QString());
    files->Load_All_Data_As();

    auto other = ft::makeBank(2);
    app.bank.EVL_PROG = other;
    dialogs.answerWith(bank, bank);
    ASSERT_TRUE(files->Save_User_Bank_As(200, 299, QString::fromLatin1(kUserBankSuggestedName)));
    EXPECT_EQ(dialogs.asked.back().suggested, "Vortalux User Bank");
    EXPECT_EQ(dialogs.asked.back().title, "Save Vortalux Program Bank");
    const Block written = ft::readFile(bank);
    ASSERT_EQ(written.size(), 37600u);
    EXPECT_EQ(written[7], 0x48);
    EXPECT_EQ(written[8], 0x01);
    EXPECT_TRUE(ft::isPlainSysexFile(written));

    ASSERT_TRUE(files->Load_User_Bank_As());
    EXPECT_EQ(loader.shown.back(), (fakes::RecordingBankLoader::Shown{555, 0, 99}));
    EXPECT_EQ(dialogs.asked.back().filter, "Vortalux User Bank, Raw Sysex Data (*.vxubn *.syx);;Vortalux User Bank (*.vxubn);;"
                                                 "Raw Sysex Data (*.syx)");
    for (std::size_t k = 0; k < 100; ++k)
        ASSERT_EQ(files->OBJ_P[k].GetData(), other[200 + k].GetData()) << k;
    const auto first = ft::makeBank(1);
    for (std::size_t k = 100; k < 300; ++k)
        ASSERT_EQ(files->OBJ_P[k].GetData(), first[k].GetData()) << "slot " << k << " keeps the all-data program";
}

TEST_F(FileCommandsTest, RefusedOrCancelledLoadsChangeNothing)
{
    const auto bank = app.bank.EVL_PROG;
    const Block good = QXR_FileL_Module::SaveAllBanksasSysexFile(bank, 0);
    Block truncated(good.begin(), good.end() - 1);
    Block wrongHeader = good;
    wrongHeader[376 * 3 + 5] = 0x19;
    const Block cases[] = {{}, truncated, wrongHeader, Block(112800, 0x00), Block(37600, 0x20),
                           QXR_FileL_Module::Collect_Programs_Syx(bank, 0, 99, 0)};
    int k = 0;
    for (const Block& content : cases) {
        const QString file = path(QString("bad%1.vxdat").arg(k++));
        ASSERT_TRUE(ft::writeFile(file, content));
        dialogs.answerWith(file);
        EXPECT_FALSE(files->Load_All_Data_As()) << k;
        if (k != 6) {
            dialogs.answerWith(file);
            EXPECT_FALSE(files->Load_User_Bank_As()) << k;
        }
    }
    dialogs.answerWith(QString());
    EXPECT_FALSE(files->Load_All_Data_As());
    EXPECT_TRUE(files->FILEMAN_FileName.isEmpty());
    dialogs.answerWith(path("missing.vxdat"));
    EXPECT_FALSE(files->Load_All_Data_As());

    EXPECT_TRUE(loader.shown.empty());
    for (const VX_Program& p : files->OBJ_P)
        EXPECT_FALSE(p.Data.has_value());
    EXPECT_TRUE(sender.sent.empty());
    EXPECT_EQ(app.bank.EVL_PROG, bank);
}

TEST_F(FileCommandsTest, SingleProgramSaveAndLoad)
{
    app.editor.EVL_EDIT.SetName("Bright/Pad  ");
    const QString file = path("one.vxprg");
    dialogs.answerWith(file);
    ASSERT_TRUE(files->Save_Edit_Program());
    EXPECT_EQ(dialogs.asked.back().title, "Save Vortalux Program");
    EXPECT_EQ(dialogs.asked.back().filter, "Vortalux Program (*.vxprg)");
    EXPECT_EQ(dialogs.asked.back().suggested, "Bright Pad");
    const Block written = ft::readFile(file);
    ASSERT_EQ(written.size(), 374u);
    EXPECT_EQ(written[0], 0xF0);
    EXPECT_EQ(written[1], 0x42);
    EXPECT_EQ(written[6], 0x40);
    EXPECT_TRUE(ft::isPlainSysexFile(written));

    const Block saved = app.editor.EVL_EDIT.GetData();
    app.editor.EVL_EDIT.SetData(ft::namedRecord(9, 9));
    dialogs.answerWith(file);
    ASSERT_TRUE(files->Load_RAM_Program_As());
    EXPECT_EQ(dialogs.asked.back().title, "Load Vortalux Program");
    EXPECT_EQ(dialogs.asked.back().filter, "Vortalux Program, Raw Sysex Data (*.vxprg *.syx);;Vortalux Program (*.vxprg);;"
                                                 "Raw Sysex Data (*.syx)");
    EXPECT_EQ(app.editor.EVL_EDIT.GetData(), saved);
    ASSERT_EQ(sender.sent.size(), 1u);
    EXPECT_EQ(sender.sent[0], written) << "the same program goes to the edit buffer";
    ASSERT_EQ(display.shown.size(), 1u);
}

TEST_F(FileCommandsTest, SingleProgramSizesAndHeaders)
{
    const Block record = ft::namedRecord(42, 3);
    VX_Program p;
    p.SetData(record);
    Block edit = p.Format_Program_EDIT(0);
    Block numbered = p.Format_Program_ROM(250, 0);
    Block badHeader = edit;
    badHeader[1] = 0x41;
    Block withTail = edit;
    withTail.push_back(0x00);
    Block numberedWithTail = numbered;
    numberedWithTail.push_back(0xF7);
    struct Case {
        const char* what;
        Block data;
        bool loads;
    };
    const Case cases[] = {
        {"raw record", record, true},       {"zeros record", Block(316, 0), true},
        {"edit dump", edit, true},          {"program dump", numbered, true},
        {"375 bytes", withTail, false},     {"wrong maker", badHeader, false},
        {"4 bytes", Block(4, 1), false},    {"318 bytes", Block(318, 1), false},
        {"317 bytes", Block(317, 1), false}, {"377 bytes", numberedWithTail, false},
        {"empty", Block(), false},
    };
    int k = 0;
    for (const Case& c : cases) {
        const QString file = path(QString("p%1.vxprg").arg(k++));
        ASSERT_TRUE(ft::writeFile(file, c.data) || c.data.empty());
        const Block before = app.editor.EVL_EDIT.GetData();
        const std::size_t sentBefore = sender.sent.size();
        dialogs.answerWith(file);
        EXPECT_EQ(files->Load_RAM_Program_As(), c.loads) << c.what;
        if (c.loads) {
            EXPECT_EQ(sender.sent.size(), sentBefore + 1) << c.what;
            EXPECT_TRUE(QXR_FileL_Module::isEditDump(sender.sent.back()));
        } else {
            EXPECT_EQ(sender.sent.size(), sentBefore) << c.what;
            EXPECT_EQ(app.editor.EVL_EDIT.GetData(), before) << c.what;
        }
    }
    // A 376-byte dump for program 250 goes to the edit buffer only.
    EXPECT_EQ(app.bank.EVL_PROG, ft::makeBank(1));
}

TEST_F(FileCommandsTest, SnapshotFiles)
{
    dialogs.answerWith(path("never.vxlib"));
    EXPECT_FALSE(files->Save_Snap_Shots(QString()));
    EXPECT_EQ(notices.messages, std::vector<std::string>{"Nothing to save."});
    EXPECT_TRUE(dialogs.asked.empty()) << "no dialog for an empty list";

    snaps.list.push_back(app.bank.EVL_PROG[7]);
    const QString file = path("snaps.vxlib");
    dialogs.answerWith(file);
    ASSERT_TRUE(files->Save_Snap_Shots(QString()));
    EXPECT_EQ(dialogs.asked.back().title, "Save Vortalux Program Library");
    EXPECT_EQ(dialogs.asked.back().filter, "Vortalux Program Library (*.vxlib)");
    const Block written = ft::readFile(file);
    ASSERT_EQ(written.size(), 342u);

    dialogs.answerWith(file, file);
    ASSERT_TRUE(files->Load_Snap_Shots());
    ASSERT_TRUE(files->Load_Snap_Shots());
    ASSERT_EQ(snaps.list.size(), 3u);
    EXPECT_EQ(snaps.list[1].GetData(), app.bank.EVL_PROG[7].GetData());
    EXPECT_EQ(snaps.list[2].GetData(), app.bank.EVL_PROG[7].GetData());
    EXPECT_EQ(dialogs.asked.back().title, "Load Vortalux Programs");

    const QString tiny = path("tiny.vxlib");
    Block small;
    ft::appendText(small, "VortaluxLibr>abc<VortaluxLibr");
    ft::writeFile(tiny, small);
    dialogs.answerWith(tiny);
    EXPECT_FALSE(files->Load_Snap_Shots()) << "under 200 bytes";
    EXPECT_EQ(snaps.list.size(), 3u);
}

TEST_F(FileCommandsTest, LibraryImportOnlyListsTheMessages)
{
    const QString file = path("lib.vxlib");
    Block data = {0xF0, 0x01, 0xF7, 0x02, 0xF0, 0x03, 0x04, 0xF7, 0x05};
    ft::writeFile(file, data);
    dialogs.answerWith(file);
    files->Import_Vortalux_Lib();
    EXPECT_EQ(dialogs.asked.back().title, "Load Vortalux Library");
    EXPECT_EQ(dialogs.asked.back().filter, "Vortalux Library (*.vxlib)");
    ASSERT_EQ(log.lines.size(), 2u);
    EXPECT_EQ(log.lines[1], (Block{0xF0, 0x03, 0x04, 0xF7}));
    EXPECT_EQ(app.bank.EVL_PROG, ft::makeBank(1));
}

TEST_F(FileCommandsTest, DroppedFiles)
{
    VX_Program p;
    p.SetData(ft::namedRecord(77, 4));
    const Block edit = p.Format_Program_EDIT(0);
    Block withTail = edit;
    withTail.push_back(0);
    const QString one = path("one.vxprg"), tail = path("tail.vxprg"), tiny = path("tiny.vxprg");
    ft::writeFile(one, edit);
    ft::writeFile(tail, withTail);
    ft::writeFile(tiny, Block(9, 0x20));

    files->Drop_File(tail, "ProgEdit");
    files->Drop_File(tiny, "ProgEdit");
    files->Drop_File(QString(), "ProgEdit");
    files->Drop_File(path("missing"), "ProgEdit");
    EXPECT_TRUE(sender.sent.empty());
    files->Drop_File(one, "ProgEdit");
    ASSERT_EQ(sender.sent.size(), 1u);
    EXPECT_EQ(app.editor.EVL_EDIT.GetData(), p.GetData());

    const auto other = ft::makeBank(3);
    const QString image = path("bank.vxdat"), dumps = path("dumps.vxdat");
    ft::writeFile(image, QXR_FileL_Module::File_Collect_Programs(other, 0, 299));
    ft::writeFile(dumps, QXR_FileL_Module::SaveAllBanksasSysexFile(other, 0));
    files->Drop_File(dumps, "AllData");
    files->Drop_File(one, "AllData");
    files->Drop_File(image, "Unknown");
    EXPECT_EQ(app.bank.EVL_PROG, ft::makeBank(1));
    EXPECT_TRUE(display.updates.empty());
    files->Drop_File(image, "AllData");
    for (std::size_t n = 0; n < 300; ++n)
        ASSERT_EQ(app.bank.EVL_PROG[n].GetData(), other[n].GetData());
    EXPECT_EQ(display.updates, std::vector<bool>{true});
    EXPECT_EQ(sender.sent.size(), 1u) << "the synthesizer is not told";
}

TEST_F(FileCommandsTest, CancelledSavesWriteNothing)
{
    dialogs.answerWith(QString());
    EXPECT_FALSE(files->Save_All_Data_As(QString()));
    EXPECT_TRUE(files->FILEMAN_FileName.isEmpty());
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
    EXPECT_FALSE(files->Save_User_Bank_As(5, 4, QString())) << "an empty range has nothing to save";
    EXPECT_EQ(dialogs.asked.size(), 1u);
}

} // namespace
