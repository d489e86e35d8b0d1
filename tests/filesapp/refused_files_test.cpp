// Files the program refuses, reached the user's way (the File menu's loads,
// files dropped on the editor, the snapshots window's Load): each says which
// file was not loaded and why, and nothing the user holds changes.

#include "support/WindowRig.h"

#include "FilesAppFakes.h"
#include "editor/IntroCon.h"
#include "bankmanager/BankLista_cont.h"
#include "editor/EditACon.h"
#include "files/ProgramFiles.h"
#include "files/TaggedData.h"
#include "library/SnapshotsWindow.h"
#include "lists/ListBox_Prog_Class.h"
#include "support/BankDesk.h"
#include "support/UserHands.h"

#include <gtest/gtest.h>

#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QPushButton>
#include <QUrl>

namespace vx {
namespace {

// What the user holds, to be compared before and after a refused file.
struct Held {
    Block edit;
    std::vector<Block> bank;
    std::vector<Block> snapshots;
    std::size_t heard = 0;
    std::size_t loaderShown = 0;
    bool operator==(const Held&) const = default;
};

class RefusedFilesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(rig.online);
        // The snapshot items wait for the intro to close.
        rig.editor().Intro_Panel().HideMe();
        // Something in the snapshot list, so that a refused load has something to keep.
        rig.choose("SnapShotAddSnapshot");
        ASSERT_EQ(rig.state().snapshots.SnapPrgCount(), 1);
    }

    Held held()
    {
        Held h;
        h.edit = rig.state().editor.EVL_EDIT.GetData();
        for (std::size_t n = 0; n < 300; ++n)
            h.bank.push_back(rig.state().bank.EVL_PROG[n].GetData());
        for (const VX_Program& p : rig.state().snapshots.list())
            h.snapshots.push_back(p.GetData());
        h.heard = rig.synth().heardMessages.size();
        h.loaderShown = rig.outside.bankLoader.shown.size();
        return h;
    }

    QString fileWith(const QString& name, const Block& bytes)
    {
        const QString path = rig.outside.tmp.filePath(name);
        EXPECT_TRUE(filestest::writeFile(path, bytes));
        return path;
    }

    // The one message shown since the last call.
    std::string message()
    {
        auto& shown = rig.outside.messages.messages;
        EXPECT_EQ(shown.size(), 1u);
        const std::string text = shown.empty() ? std::string() : shown.back();
        shown.clear();
        return text;
    }

    void drop(QWidget& target, QPoint at, const QString& path)
    {
        QMimeData mime;
        mime.setUrls({QUrl::fromLocalFile(path)});
        // As a drag from the desktop arrives: it enters, moves, and is dropped where it was taken.
        ASSERT_TRUE(hands::dragAndDrop(target, mime, at).entered);
    }

    // A point of the editor's bank pane outside its list, where all-data files are dropped.
    QPoint bankPaneDropPoint() { return hands::besideTheBankList(rig.editor().bankPane()); }

    void loadSnapshots(const QString& path)
    {
        rig.choose("SnapShotViewSnapShots");
        SNAP* window = sim::WindowRig::openWindow<SNAP>();
        ASSERT_NE(window, nullptr);
        rig.outside.dialogs.answerWith(path);
        rig.outside.popups.answers = {1}; // Load Programs
        window->PushFile->click();
    }

    sim::WindowRig rig;
};

std::string refusal(const std::string& kind, const std::string& file, const std::string& reason)
{
    return "The " + kind + " \"" + file + "\" was not loaded. " + reason + " Nothing was taken from it.";
}

// The file's bytes with text before and after them.
Block withBytesAround(std::string_view before, const Block& file, std::string_view after)
{
    Block out(before.begin(), before.end());
    out.insert(out.end(), file.begin(), file.end());
    out.insert(out.end(), after.begin(), after.end());
    return out;
}

Block snapshotFile(const AppState& state, std::size_t first, std::size_t count)
{
    return QXR_FileL_Module::snapFileImage(
        std::span<const VX_Program>(state.bank.EVL_PROG.data() + first, count));
}

TEST_F(RefusedFilesTest, TheFileMenusLoadsAndTheEditorsDropsSayWhichFileWasRefusedAndWhy)
{
    const AppState& state = rig.state();
    const Block allDumps = QXR_FileL_Module::SaveAllBanksasSysexFile(state.bank.EVL_PROG, 0);
    const Block editDump = state.bank.EVL_PROG[5].Format_Program_EDIT(0);
    Block otherMaker = editDump;
    otherMaker[1] = 0x41;
    const Block dumps299(allDumps.begin(), allDumps.end() - 376);
    const Block cutDump(allDumps.begin(), allDumps.end() - 1);
    const Block userBank = QXR_FileL_Module::Collect_Programs_Syx(state.bank.EVL_PROG, 0, 99, 0);
    const Block dataImage = QXR_FileL_Module::File_Collect_Programs(state.bank.EVL_PROG, 0, 299);
    Block dataLost = dataImage;
    dataLost.erase(dataLost.begin() + 5000);

    const std::string sizes = "a program file holds one program: 316 bytes, or a dump of 374 or 376 bytes.";
    const struct {
        const char* item; // the File menu's item
        const char* name;
        Block bytes;
        std::string says;
    } loads[] = {
        {"FileLoadSingleProgram", "long.vxprg", Block(317, 0x20),
         refusal("program file", "long.vxprg", "It is 317 bytes long, and " + sizes)},
        {"FileLoadSingleProgram", "maker.syx", otherMaker,
         refusal("program file", "maker.syx",
                 "It is not a Vortalux program: its header, its data or its last byte is wrong.")},
        {"FileLoadSingleProgram", "empty.vxprg", {}, refusal("program file", "empty.vxprg", "It is empty.")},
        {"FileLoadVortaluxData", "few.vxdat", dumps299,
         refusal("all-data file", "few.vxdat", "It holds 299 programs, and an all-data file holds 300.")},
        {"FileLoadVortaluxData", "cut.syx", cutDump,
         refusal("all-data file", "cut.syx",
                 "It is damaged: a message in it is cut short or holds a byte that does not belong there.")},
        {"FileLoadVortaluxData", "lost.vxdat", dataLost,
         refusal("all-data file", "lost.vxdat",
                 "It is damaged: its programs' data is 94799 bytes long, not the 94800 bytes of 300 programs.")},
        {"FileLoadUserBank201300", "all.vxubn", allDumps,
         refusal("user bank file", "all.vxubn", "It holds 300 programs, and a user bank file holds 100.")},
        {"FileLoadUserBank201300", "one.vxubn", Block(allDumps.begin(), allDumps.begin() + 376),
         refusal("user bank file", "one.vxubn", "It holds 1 program, and a user bank file holds 100.")},
        {"FileLoadUserBank201300", "text.vxubn", Block(40, 'x'),
         refusal("user bank file", "text.vxubn", "It holds no Vortalux programs.")},
    };
    for (const auto& c : loads) {
        SCOPED_TRACE(c.name);
        const Held before = held();
        rig.outside.dialogs.answerWith(fileWith(QString::fromLatin1(c.name), c.bytes));
        ASSERT_TRUE(rig.choose(c.item));
        EXPECT_EQ(message(), c.says);
        EXPECT_EQ(held(), before);
    }

    // A file gone between the dialog and the read.
    const Held before = held();
    rig.outside.dialogs.answerWith(rig.outside.tmp.filePath(QStringLiteral("gone.vxprg")));
    ASSERT_TRUE(rig.choose("FileLoadSingleProgram"));
    EXPECT_EQ(message(), refusal("program file", "gone.vxprg",
                                 "It could not be read: it is missing, not a file, unreadable, or larger than 64 MiB."));

    // Dropped on the editor's pages (single programs) and bank pane (all data).
    drop(rig.editor().EdP(), QPoint(10, 10), fileWith(QStringLiteral("tiny.vxprg"), Block(9, 0x20)));
    EXPECT_EQ(message(), refusal("program file", "tiny.vxprg", "It is 9 bytes long, and " + sizes));
    drop(rig.editor().bankPane(), bankPaneDropPoint(), fileWith(QStringLiteral("dumps.vxdat"), allDumps));
    EXPECT_EQ(message(), refusal("all-data file", "dumps.vxdat",
                                 "It is a Vortalux data file in the sysex form: load it with File > Load Vortalux Data."));
    drop(rig.editor().bankPane(), bankPaneDropPoint(), fileWith(QStringLiteral("text.vxdat"), Block(40, 'x')));
    EXPECT_EQ(message(), refusal("all-data file", "text.vxdat", "It is not a Vortalux data file of 300 programs."));
    drop(rig.editor().bankPane(), bankPaneDropPoint(), fileWith(QStringLiteral("lost.vxdat"), dataLost));
    EXPECT_EQ(message(), refusal("all-data file", "lost.vxdat",
                                 "It is damaged: its programs' data is 94799 bytes long, not the 94800 bytes of 300 programs."));
    EXPECT_EQ(held(), before);
    EXPECT_TRUE(rig.outside.failures.paths.empty());

    // The same ways still take good files: the user bank goes to the Bank Loader.
    rig.outside.dialogs.answerWith(fileWith(QStringLiteral("good.vxubn"), userBank));
    ASSERT_TRUE(rig.choose("FileLoadUserBank201300"));
    EXPECT_TRUE(rig.outside.messages.messages.empty());
    EXPECT_EQ(rig.outside.bankLoader.shown.size(), before.loaderShown + 1);
}

TEST_F(RefusedFilesTest, ASnapshotFileWithAByteLostOrAddedIsRefusedNotReadShifted)
{
    const Block good = snapshotFile(rig.state(), 10, 3);
    Block lost = good;
    lost.erase(lost.begin() + 13 + 316 + 40); // inside the second program
    Block added = good;
    added.insert(added.begin() + 13 + 100, 0x55); // inside the first
    const std::string damaged = "It is damaged: its data is cut short, or has bytes missing or added.";
    const struct {
        const char* name;
        Block bytes;
        std::string says;
    } cases[] = {
        {"lost.vxlib", lost, refusal("snapshot file", "lost.vxlib", damaged)},
        {"added.vxlib", added, refusal("snapshot file", "added.vxlib", damaged)},
        {"cut.vxlib", Block(good.begin(), good.end() - 13), refusal("snapshot file", "cut.vxlib", damaged)},
        {"other.vxlib", Block(400, 0x20), refusal("snapshot file", "other.vxlib", "It is not a Vortalux library file.")},
        {"tags.vxlib", QXR_FileL_Module::snapFileImage({}), "Nothing imported."},
        {"tagsLF.vxlib", withBytesAround("", QXR_FileL_Module::snapFileImage({}), "\n"), "Nothing imported."},
        {"gone.vxlib", {}, refusal("snapshot file", "gone.vxlib",
                                   "It could not be read: it is missing, not a file, unreadable, or larger than 64 MiB.")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Held before = held();
        const QString name = QString::fromLatin1(c.name);
        loadSnapshots(name == QLatin1String("gone.vxlib") ? rig.outside.tmp.filePath(name) : fileWith(name, c.bytes));
        EXPECT_EQ(message(), c.says);
        EXPECT_EQ(held(), before);
    }

    // The file as written loads, its programs in place, and so does one
    // with what a transfer or an editor adds before or after its tags.
    const struct {
        const char* name;
        Block bytes;
    } taken[] = {
        {"good.vxlib", good},
        {"lineEnd.vxlib", withBytesAround("", good, "\n")},
        {"crlf.vxlib", withBytesAround("", good, "\r\n")},
        {"notes.vxlib", withBytesAround("Leads for Friday\r\n", good, "\r\n\x1A")},
    };
    for (const auto& c : taken) {
        SCOPED_TRACE(c.name);
        const int count = rig.state().snapshots.SnapPrgCount();
        loadSnapshots(fileWith(QString::fromLatin1(c.name), c.bytes));
        EXPECT_TRUE(rig.outside.messages.messages.empty());
        ASSERT_EQ(rig.state().snapshots.SnapPrgCount(), count + 3);
        for (std::size_t k = 0; k < 3; ++k)
            EXPECT_EQ(rig.state().snapshots.list()[std::size_t(count) + k].GetData(),
                      rig.state().bank.EVL_PROG[10 + k].GetData()) << k;
    }
}

TEST_F(RefusedFilesTest, TheFileSaveVortaluxDataWroteDroppedOnTheBankPaneIsSentToLoadVortaluxData)
{
    const QString path = rig.outside.tmp.filePath(QStringLiteral("saved.vxdat"));
    rig.outside.dialogs.answerWith(path);
    ASSERT_TRUE(rig.choose("FileSaveVortaluxData"));
    ASSERT_TRUE(QFileInfo(path).isFile());
    const Held before = held();
    drop(rig.editor().bankPane(), bankPaneDropPoint(), path);
    EXPECT_EQ(message(), refusal("all-data file", "saved.vxdat",
                                 "It is a Vortalux data file in the sysex form: load it with File > Load Vortalux Data."));
    EXPECT_EQ(held(), before);

    // Where the message sends the user, the file is taken: into the Bank Loader.
    rig.outside.dialogs.answerWith(path);
    ASSERT_TRUE(rig.choose("FileLoadVortaluxData"));
    EXPECT_TRUE(rig.outside.messages.messages.empty());
    EXPECT_EQ(rig.outside.bankLoader.shown.size(), before.loaderShown + 1);
}

} // namespace
} // namespace vx
