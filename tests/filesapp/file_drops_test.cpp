// Files dragged onto the program from a file manager: the program reads
// them, so it answers every such drag as a copy whatever the source
// proposed (a source told "moved" deletes the user's file), and refuses a
// source that offers no copy. The program's own drags between its lists
// keep the action the user chose.

#include "support/WindowRig.h"

#include "FilesAppFakes.h"
#include "bankmanager/BankLista_cont.h"
#include "bankmanager/P_BANK.h"
#include "controls/QvzBut.h"
#include "editor/EditACon.h"
#include "editor/IntroCon.h"
#include "files/ProgramFiles.h"
#include "files/TaggedData.h"
#include "lists/ListBox_ProgLib_Class.h"
#include "lists/ListBox_Prog_Class.h"
#include "support/BankDesk.h"
#include "support/UserHands.h"

#include <gtest/gtest.h>

#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>

#include <functional>

namespace vx {
namespace {

// How the target answered one event of a drag.
struct DropReply {
    bool accepted = false;
    Qt::DropAction action = Qt::IgnoreAction;
};

struct DragReplies {
    DropReply enter, move, drop;
};

// The keys that make the platform propose an action: the source's proposal
// as the target sees it.
Qt::KeyboardModifiers keysProposing(Qt::DropAction action)
{
    switch (action) {
    case Qt::MoveAction:
        return Qt::ShiftModifier;
    case Qt::LinkAction:
        return Qt::ControlModifier | Qt::ShiftModifier;
    default:
        return Qt::ControlModifier;
    }
}

// A drag that enters the target at the point, moves over it and is dropped
// there, offering `offered` and proposing `proposed`.
DragReplies dragOnto(QWidget& target, const QMimeData& mime, QPoint at, Qt::DropActions offered,
                     Qt::DropAction proposed)
{
    const Qt::KeyboardModifiers keys = keysProposing(proposed);
    DragReplies replies;
    QDragEnterEvent enter(at, offered, &mime, Qt::LeftButton, keys);
    if (offered & proposed) {
        EXPECT_EQ(enter.proposedAction(), proposed) << "the keys propose the action";
    }
    QApplication::sendEvent(&target, &enter);
    replies.enter = {enter.isAccepted(), enter.dropAction()};
    QDragMoveEvent move(at, offered, &mime, Qt::LeftButton, keys);
    // The platform carries the entry's answer into the move, as it does.
    if (enter.isAccepted()) {
        move.setDropAction(enter.dropAction());
        move.accept();
    }
    QApplication::sendEvent(&target, &move);
    replies.move = {move.isAccepted(), move.dropAction()};
    QDropEvent drop(QPointF(at), offered, &mime, Qt::LeftButton, keys);
    QApplication::sendEvent(&target, &drop);
    replies.drop = {drop.isAccepted(), drop.dropAction()};
    return replies;
}

std::int64_t libraryCount(const AppState& app)
{
    std::int64_t count = 0;
    for (std::int64_t c = 0; c < Library_Class::kCategories; ++c)
        count += app.lists.PLIB.getCatSize(c);
    return count;
}

class FileDropsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(rig.online);
        rig.editor().Intro_Panel().HideMe();
        rig.settle();
        // The bank manager, whose library list takes library files.
        hands::click(*rig.editor().QvzButBM(), QPoint(10, 7));
        rig.settle();
        manager = sim::WindowRig::openWindow<P_BANK>();
        ASSERT_NE(manager, nullptr);
    }

    // Each place a file is dropped on: the file it takes, made from programs
    // of the seed, and whether the program took that file in.
    struct Target {
        const char* name;
        const char* file;
        std::function<Block(int seed)> bytes;
        std::function<QWidget&()> widget;
        std::function<QPoint()> point;
        std::function<bool(int seed, std::int64_t librarySize)> loaded;
    };

    std::vector<Target> targets()
    {
        AppState& app = rig.state();
        const auto programs = [](int seed, std::size_t count) {
            std::vector<VX_Program> made(count);
            for (std::size_t k = 0; k < count; ++k)
                made[k].SetData(SimSynth::makeRecord(seed + static_cast<int>(k)));
            return made;
        };
        return {
            {"the editor's pages", "sound.vxprg", [](int seed) { return SimSynth::makeRecord(seed); },
             [this]() -> QWidget& { return rig.editor().EdP(); }, [] { return QPoint(10, 10); },
             [&app](int seed, std::int64_t) { return app.editor.EVL_EDIT.GetData() == SimSynth::makeRecord(seed); }},
            {"beside the bank list", "everything.vxdat",
             [programs](int seed) {
                 const std::vector<VX_Program> bank = programs(seed, 300);
                 return QXR_FileL_Module::File_Collect_Programs(bank, 0, 299);
             },
             [this]() -> QWidget& { return rig.editor().bankPane(); },
             [this] { return hands::besideTheBankList(rig.editor().bankPane()); },
             [&app](int seed, std::int64_t) {
                 return app.bank.EVL_PROG[0].GetData() == SimSynth::makeRecord(seed)
                        && app.bank.EVL_PROG[299].GetData() == SimSynth::makeRecord(seed + 299);
             }},
            {"the library list", "kept.vxlib",
             [programs](int seed) { return QXR_FileL_Module::snapFileImage(programs(seed, 2)); },
             [this]() -> QWidget& { return *manager->LibGrid()->viewport(); }, [] { return QPoint(20, 10); },
             [&app](int, std::int64_t before) { return libraryCount(app) == before + 2; }},
        };
    }

    // A file dragged from a file manager onto a target: its bytes and path,
    // the library's size before the drop, and how the target answered.
    struct FileDrop {
        bool written = false;
        Block bytes;
        QString path;
        std::int64_t librarySize = 0;
        DragReplies replies;
    };

    // The target's file, made from programs of the seed, written to the
    // folder and dropped on the target; nothing is dragged when the file
    // could not be written.
    FileDrop dropFile(const Target& t, int seed, Qt::DropActions offered, Qt::DropAction proposed)
    {
        FileDrop d;
        d.bytes = t.bytes(seed);
        d.path = rig.outside.tmp.filePath(QString::number(seed) + QLatin1Char('-') + QString::fromLatin1(t.file));
        d.written = filestest::writeFile(d.path, d.bytes);
        if (!d.written)
            return d;
        d.librarySize = libraryCount(rig.state());
        QMimeData mime;
        mime.setUrls({QUrl::fromLocalFile(d.path)});
        d.replies = dragOnto(t.widget(), mime, t.point(), offered, proposed);
        rig.settle();
        return d;
    }

    sim::WindowRig rig;
    P_BANK* manager = nullptr;
};

// Whatever the source proposes, a file drop is answered as a copy at its
// entry, over the target and at the drop; the file stays and is taken in.
TEST_F(FileDropsTest, AFileDroppedIsAnsweredAsCopiedAndStaysWhereItWas)
{
    int seed = 9100;
    for (const Qt::DropAction proposed : {Qt::MoveAction, Qt::LinkAction, Qt::CopyAction}) {
        for (const Target& t : targets()) {
            SCOPED_TRACE(std::string(t.name) + (proposed == Qt::MoveAction   ? ", proposed: move"
                                                : proposed == Qt::LinkAction ? ", proposed: link"
                                                                             : ", proposed: copy"));
            seed += 400;
            const FileDrop d = dropFile(t, seed, Qt::CopyAction | Qt::MoveAction | Qt::LinkAction, proposed);
            ASSERT_TRUE(d.written);
            for (const auto& [event, reply] : {std::pair{"entry", d.replies.enter}, std::pair{"move", d.replies.move},
                                               std::pair{"drop", d.replies.drop}}) {
                EXPECT_TRUE(reply.accepted) << event;
                EXPECT_EQ(reply.action, Qt::CopyAction) << event;
            }
            EXPECT_TRUE(QFileInfo::exists(d.path));
            EXPECT_EQ(filestest::readFile(d.path), d.bytes);
            EXPECT_TRUE(t.loaded(seed, d.librarySize)) << "the program took the file in";
            EXPECT_TRUE(rig.outside.messages.messages.empty());
        }
    }
}

// A source that offers no copy is refused: answering it "moved" would
// delete the file, and the file is not taken in.
TEST_F(FileDropsTest, AFileOfASourceOfferingNoCopyIsRefused)
{
    int seed = 12100;
    for (const Qt::DropActions offered : {Qt::DropActions(Qt::MoveAction), Qt::MoveAction | Qt::LinkAction}) {
        for (const Target& t : targets()) {
            SCOPED_TRACE(std::string(t.name) + (offered & Qt::LinkAction ? ", move or link" : ", move only"));
            seed += 400;
            const FileDrop d = dropFile(t, seed, offered, Qt::MoveAction);
            ASSERT_TRUE(d.written);
            EXPECT_FALSE(d.replies.enter.accepted);
            EXPECT_FALSE(d.replies.drop.accepted);
            EXPECT_EQ(filestest::readFile(d.path), d.bytes);
            EXPECT_FALSE(t.loaded(seed, d.librarySize));
        }
    }
}

// The program's own drag from the bank list to the library list keeps the
// action the user chose with the keys.
TEST_F(FileDropsTest, TheProgramsOwnDragsKeepTheirActions)
{
    for (const Qt::DropAction proposed : {Qt::MoveAction, Qt::CopyAction}) {
        SCOPED_TRACE(proposed == Qt::MoveAction ? "move" : "copy");
        std::vector<VX_Program> dragged(2);
        dragged[0] = rig.state().bank.EVL_PROG[3];
        dragged[1] = rig.state().bank.EVL_PROG[4];
        const auto payload = rig.state().lists.DRAG_P.startDrag(DragTags::kBank, dragged, 0, 3);
        ASSERT_TRUE(payload);
        QMimeData mime;
        hands::putPayload(mime, *payload);
        const std::int64_t before = libraryCount(rig.state());
        const DragReplies replies = dragOnto(*manager->LibGrid()->viewport(), mime, QPoint(20, 10),
                                             Qt::CopyAction | Qt::MoveAction, proposed);
        rig.settle();
        EXPECT_TRUE(replies.enter.accepted);
        EXPECT_EQ(replies.enter.action, proposed);
        EXPECT_TRUE(replies.drop.accepted);
        EXPECT_EQ(replies.drop.action, proposed);
        EXPECT_EQ(libraryCount(rig.state()), before + 2);
        rig.state().lists.DRAG_P.dragEnded(payload->generation);
    }
}

} // namespace
} // namespace vx
