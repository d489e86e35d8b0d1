// The snapshots window through the program's own wiring: the Snap Shots
// menu and the editor's snapshot command fill it, its rows audition, copy,
// rename, recategorise, save and load the snapshot list.

#include "support/WindowRig.h"

#include "editor/IntroCon.h"
#include "controls/NameFields.h"
#include "controls/RenameDialog.h"
#include "library/CatLabel.h"
#include "library/SnapshotRows.h"
#include "library/SnapshotsWindow.h"
#include "midi/Engine.h"
#include "midi/ModuleNew.h"
#include "support/NameTyping.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

namespace vx {
namespace {

void clickWith(QWidget& widget, QPoint at, Qt::MouseButton button = Qt::LeftButton)
{
    const QPointF local(at);
    QMouseEvent press(QEvent::MouseButtonPress, local, widget.mapToGlobal(local), button, button, Qt::NoModifier);
    QApplication::sendEvent(&widget, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, local, widget.mapToGlobal(local), button, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(&widget, &release);
}

Block readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    return Block(bytes.begin(), bytes.end());
}

class SnapshotsWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(rig.online);
        // The Snap Shots items wait for the intro to close.
        rig.editor().Intro_Panel().HideMe();
        rig.settle();
    }
    void TearDown() override
    {
        if (SNAP* w = window())
            w->close();
        rig.settle();
    }

    AppState& state() { return rig.state(); }
    SNAP* window() { return sim::WindowRig::openWindow<SNAP>(); }
    SNAP& open()
    {
        rig.choose("SnapShotViewSnapShots");
        SNAP* w = window();
        EXPECT_NE(w, nullptr);
        return *w;
    }
    // Snapshots of bank programs first..last, taken as the user takes them:
    // the program picked in the editor, then Add Snapshot.
    void snapBankPrograms(int first, int last)
    {
        for (int n = first; n <= last; ++n) {
            rig.engine().programs().Select_Program(n, false, false);
            rig.choose("SnapShotAddSnapshot");
        }
    }
    static QPoint cellPoint(SNAP& w, int row, int column) { return w.SnGrid->cellBox(row, column).center(); }
    static void click(SNAP& w, int row, int column, Qt::MouseButton button = Qt::LeftButton)
    {
        clickWith(*w.SnGrid->viewport(), cellPoint(w, row, column), button);
    }
    fakes::FakePopupMenus& popups() { return rig.outside.popups; }

    sim::WindowRig rig;
};

TEST_F(SnapshotsWindowTest, TheMenuAndTheSnapshotCommandTakeTheEditProgramAsEdited)
{
    // An edit made on screen: the edit program's record follows it.
    constexpr std::int64_t kParam = 30;
    const QvzVirCont& control = state().VX.ParV[kParam];
    const std::int64_t before = state().editor.EVL_EDIT.VX_Decode()[kParam];
    const std::int64_t edited = before == control.Max ? control.Min : control.Max;
    rig.engine().senders().Execute_Param_Send(kParam, edited);
    rig.settle();

    rig.choose("SnapShotAddSnapshot");
    ASSERT_EQ(state().snapshots.SnapPrgCount(), 1);
    EXPECT_EQ(state().snapshots.snapshot(0)->VX_Decode()[kParam], edited);
    EXPECT_EQ(state().snapshots.snapshot(0)->GetData(), state().editor.EVL_EDIT.GetData());
    EXPECT_EQ(window(), nullptr) << "adding opens nothing";

    // The owner-drawn buttons' command 800 goes the same way.
    rig.engine().senders().SendCommandMessage(0, CommandCode::kAddSnapshot);
    rig.settle();
    ASSERT_EQ(state().snapshots.SnapPrgCount(), 2);

    SNAP& w = open();
    EXPECT_EQ(state().windows.Win_Open_SN, 1);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Snapshots"));
    EXPECT_EQ(w.SnGrid->model()->rowCount(), 2);

    // A snapshot taken while the window is open gets its row at once; the
    // ones taken before keep what they held when taken.
    rig.engine().senders().Execute_Param_Send(kParam, before);
    rig.choose("SnapShotAddSnapshot");
    EXPECT_EQ(w.SnGrid->model()->rowCount(), 3);
    EXPECT_EQ(state().snapshots.snapshot(0)->VX_Decode()[kParam], edited);
    EXPECT_EQ(state().snapshots.snapshot(2)->VX_Decode()[kParam], before);

    // Closed (it only hides) and opened again, it lists every snapshot.
    w.close();
    rig.settle();
    EXPECT_EQ(state().windows.Win_Open_SN, 1);
    rig.choose("SnapShotAddSnapshot");
    EXPECT_EQ(open().SnGrid->model()->rowCount(), 4);
}

TEST_F(SnapshotsWindowTest, AuditioningASnapshotSendsItAndChangesNothingElse)
{
    snapBankPrograms(3, 5);
    SNAP& w = open();
    const std::vector<VX_Program> snapshots = state().snapshots.list();
    const std::array<VX_Program, 301> bank = state().bank.EVL_PROG;
    const std::int64_t current = state().editor.CUR_PRG;
    const auto stored = rig.synth().counters.programDumps;
    const auto dumps = rig.synth().counters.editDumps;
    // Something else in the synthesizer's edit buffer first.
    rig.synth().editBuffer = state().bank.EVL_PROG[200];
    const std::size_t channelBefore = rig.synth().heardChannelMessages.size();

    click(w, 1, SnapshotRows::Send);
    rig.settle();

    // A click in the list silences every channel (All Notes Off), as the space bar does.
    std::vector<std::vector<std::uint8_t>> silenced;
    for (std::size_t k = channelBefore; k < rig.synth().heardChannelMessages.size(); ++k)
        silenced.push_back(rig.synth().heardChannelMessages[k]);
    std::vector<std::vector<std::uint8_t>> everyChannel;
    for (std::uint8_t channel = 0; channel < 16; ++channel)
        everyChannel.push_back({static_cast<std::uint8_t>(0xB0 | channel), 123, 0});
    EXPECT_EQ(silenced, everyChannel);

    EXPECT_EQ(rig.synth().counters.editDumps, dumps + 1);
    EXPECT_EQ(rig.synth().editBuffer.GetData(), snapshots[1].GetData()) << "the synthesizer plays it";
    EXPECT_EQ(state().editor.EVL_EDIT.GetData(), snapshots[1].GetData()) << "the editor shows it";
    EXPECT_EQ(w.Stat->text(), QStringLiteral("Sent: ") + QString::fromLatin1(snapshots[1].Name()));
    EXPECT_EQ(state().snapshots.list(), snapshots);
    EXPECT_TRUE(std::equal(bank.begin(), bank.end(), state().bank.EVL_PROG.begin()));
    EXPECT_EQ(state().editor.CUR_PRG, current);
    EXPECT_EQ(rig.synth().counters.programDumps, stored) << "no program slot written";
    EXPECT_EQ(w.CurSnap, 1);
    // The status empties a second later.
    ASSERT_TRUE(sim::processUntil([&] { return w.Stat->text().isEmpty(); }, 3000));

    // The Send button sends the selected row's snapshot.
    click(w, 2, SnapshotRows::Program);
    w.PushSend->click();
    rig.settle();
    EXPECT_EQ(rig.synth().editBuffer.GetData(), snapshots[2].GetData());
    EXPECT_EQ(state().snapshots.list(), snapshots);
}

// A right-click names the row it was made on, and its command acts on that
// row, whatever row was selected before.
TEST_F(SnapshotsWindowTest, ARightClickActsOnTheRowItNames)
{
    snapBankPrograms(10, 14);
    SNAP& w = open();
    click(w, 1, SnapshotRows::Program);
    ASSERT_EQ(w.SnGrid->selectedRow(), 1);

    popups().answers = {0}; // Copy
    click(w, 3, SnapshotRows::Program, Qt::RightButton);
    ASSERT_FALSE(popups().lastEntries.empty());
    const VX_Program& fourth = *state().snapshots.snapshot(3);
    EXPECT_EQ(popups().lastEntries[0].caption, "Copy 004 " + fourth.Name());
    EXPECT_EQ(popups().lastEntries[2].caption, "Rename 004 " + fourth.Name());
    EXPECT_EQ(w.SnGrid->selectedRow(), 3);
    ASSERT_EQ(state().bank.COPY_PROG_COUNT, 1);
    EXPECT_EQ(state().bank.COPY_PRG[0].GetData(), fourth.GetData()) << "Copy took the row the menu named";

    // Paste adds it as a new last snapshot, a copy of its own.
    popups().answers = {1};
    click(w, 0, SnapshotRows::Program, Qt::RightButton);
    EXPECT_EQ(popups().lastEntries[1].caption, "Paste " + fourth.Name());
    ASSERT_EQ(state().snapshots.SnapPrgCount(), 6);
    EXPECT_EQ(w.SnGrid->model()->rowCount(), 6);
    EXPECT_EQ(state().snapshots.snapshot(5)->GetData(), fourth.GetData());
    state().snapshots.rename(3, "RENAMED");
    EXPECT_EQ(state().snapshots.snapshot(5)->GetData(), state().bank.COPY_PRG[0].GetData());

    // Rename through the dialog writes the name and the category.
    popups().answers = {2};
    click(w, 2, SnapshotRows::Program, Qt::RightButton);
    renwin* dialog = sim::WindowRig::openWindow<renwin>();
    ASSERT_NE(dialog, nullptr);
    dialog->EText->setText(QStringLiteral("NEW NAME"));
    dialog->categX = 4;
    dialog->PushButton2_Action();
    rig.settle();
    EXPECT_EQ(state().snapshots.snapshot(2)->trimName(), "NEW NAME");
    EXPECT_EQ(state().snapshots.snapshot(2)->category(), 4);
}

TEST_F(SnapshotsWindowTest, AClickOnTheCategoryChangesIt)
{
    snapBankPrograms(0, 1);
    SNAP& w = open();
    popups().answers = {6};
    click(w, 1, SnapshotRows::Category);
    EXPECT_EQ(state().snapshots.snapshot(1)->category(), 6);
    EXPECT_EQ(state().snapshots.snapshot(0)->category(), state().bank.EVL_PROG[0].category());
    EXPECT_EQ(w.SnGrid->model()->index(1, SnapshotRows::Category).data().toString(),
              QString::fromStdString(Cat_Label(6, state().synth.VX_ARC)));
    // Dismissed: nothing changes.
    click(w, 1, SnapshotRows::Category);
    EXPECT_EQ(state().snapshots.snapshot(1)->category(), 6);
}

TEST_F(SnapshotsWindowTest, SavedToAFileAndLoadedBackTheSnapshotsAreByteIdentical)
{
    SNAP& w = open();
    // An empty list is not saved.
    popups().answers = {0};
    w.PushFile->click();
    ASSERT_FALSE(rig.outside.messages.messages.empty());
    EXPECT_EQ(rig.outside.messages.messages.back(), "Nothing to save.");
    EXPECT_TRUE(rig.outside.dialogs.asked.empty());

    snapBankPrograms(20, 31);
    const std::vector<VX_Program> taken = state().snapshots.list();
    const QString first = rig.outside.tmp.filePath(QStringLiteral("snaps.vxlib"));
    const QString second = rig.outside.tmp.filePath(QStringLiteral("again.vxlib"));

    rig.outside.dialogs.answerWith(first);
    popups().answers = {0}; // Save Programs
    w.PushFile->click();
    const Block saved = readFile(first);
    ASSERT_EQ(saved.size(), 12u * 316 + 26);

    popups().answers = {3}; // Clear the list
    w.PushFile->click();
    EXPECT_EQ(state().snapshots.SnapPrgCount(), 0);
    EXPECT_EQ(w.SnGrid->model()->rowCount(), 0);

    rig.outside.dialogs.answerWith(first);
    popups().answers = {1}; // Load Programs
    w.PushFile->click();
    rig.settle();
    EXPECT_EQ(state().snapshots.list(), taken);
    EXPECT_EQ(w.SnGrid->model()->rowCount(), 12);

    rig.outside.dialogs.answerWith(second);
    popups().answers = {0};
    w.PushFile->click();
    EXPECT_EQ(readFile(second), saved);
    EXPECT_EQ(rig.outside.dialogs.asked.back().title, "Save Vortalux Program Library");
}

TEST_F(SnapshotsWindowTest, EditSendsTheSnapshotAndShowsTheEditor)
{
    snapBankPrograms(7, 8);
    SNAP& w = open();
    click(w, 0, SnapshotRows::Program);
    w.PushEdit->click();
    rig.settle();
    EXPECT_EQ(state().editor.EVL_EDIT.GetData(), state().snapshots.snapshot(0)->GetData());
    EXPECT_EQ(rig.synth().editBuffer.GetData(), state().snapshots.snapshot(0)->GetData());
    EXPECT_EQ(window(), nullptr);
    EXPECT_TRUE(rig.editor().isVisible());
}

void doubleClickWith(QWidget& widget, QPoint at)
{
    const QPointF local(at);
    QMouseEvent twice(QEvent::MouseButtonDblClick, local, widget.mapToGlobal(local), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(&widget, &twice);
}

// True when some pixel of the box is within a few steps of the colour.
bool holdsColour(const QImage& image, const QRect& box, QRgb colour)
{
    const QColor wanted = QColor::fromRgb(colour);
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (std::abs(c.red() - wanted.red()) <= 24 && std::abs(c.green() - wanted.green()) <= 24
                && std::abs(c.blue() - wanted.blue()) <= 24)
                return true;
        }
    return false;
}

TEST_F(SnapshotsWindowTest, TheListShowsNumberProgramCategoryAndSendUnderTheirHeadings)
{
    snapBankPrograms(5, 7);
    SNAP& w = open();
    SnapshotGrid& grid = *w.SnGrid;
    const QAbstractItemModel& rows = *grid.model();
    QStringList headings;
    for (int column = 0; column < rows.columnCount(); ++column)
        headings << rows.headerData(column, Qt::Horizontal).toString();
    EXPECT_EQ(headings, QStringList({"No.", "Program", "Category", "Send"}));
    EXPECT_TRUE(grid.header()->isVisible());
    EXPECT_FALSE(grid.header()->sectionsClickable()) << "a click on a heading sorts nothing";
    EXPECT_EQ(grid.geometry(), QRect(8, 27, 371, w.height() - 27 - 14)) << "it follows the window's height";
    EXPECT_EQ(grid.columnWidth(SnapshotRows::Number), 38);
    EXPECT_EQ(grid.columnWidth(SnapshotRows::Program), 160);
    EXPECT_EQ(grid.columnWidth(SnapshotRows::Send), 55);
    int widths = 0;
    for (int column = 0; column < rows.columnCount(); ++column)
        widths += grid.columnWidth(column);
    EXPECT_EQ(widths, grid.viewport()->width()) << "Category takes the rest";
    EXPECT_EQ(grid.font().family(), QStringLiteral("Liberation Sans"));
    EXPECT_EQ(grid.font().pixelSize(), 12);
    for (int row = 0; row < 3; ++row) {
        const VX_Program& p = *state().snapshots.snapshot(row);
        EXPECT_EQ(grid.cellBox(row, SnapshotRows::Number).height(), 22);
        EXPECT_EQ(rows.index(row, SnapshotRows::Number).data().toString(), QString::number(row + 1));
        EXPECT_EQ(rows.index(row, SnapshotRows::Program).data().toString(), QString::fromLatin1(p.Name()));
        EXPECT_EQ(rows.index(row, SnapshotRows::Category).data().toString(),
                  QString::fromLatin1(p.Category(state().synth.VX_ARC)));
        EXPECT_TRUE(rows.index(row, SnapshotRows::Send).data().toString().isEmpty());
    }

    // As drawn: the rows alternate their greys, the empty ones below too;
    // numbers amber, names white, categories blue, a send picture per snapshot.
    const QImage drawn = grid.viewport()->grab().toImage();
    const auto fillOf = [&](const QImage& image, int row) {
        const QRect first = grid.cellBox(0, SnapshotRows::Number);
        return image.pixel(first.right() - 3, first.center().y() + row * 22) & 0xFFFFFF;
    };
    for (int row = 0; row < 6; ++row)
        EXPECT_EQ(fillOf(drawn, row), row % 2 == 0 ? 0x353535u : 0x242424u) << "row " << row;
    EXPECT_TRUE(holdsColour(drawn, grid.cellBox(0, SnapshotRows::Number), 0xEEC139));
    EXPECT_TRUE(holdsColour(drawn, grid.cellBox(0, SnapshotRows::Program), 0xFFFFFF));
    EXPECT_TRUE(holdsColour(drawn, grid.cellBox(0, SnapshotRows::Category), 0x6098D7));
    const QRect send = grid.cellBox(2, SnapshotRows::Send);
    EXPECT_NE(drawn.pixel(send.left() + 10, send.top() + 8) & 0xFFFFFF, 0x353535u) << "the send picture";

    // The selected row: black texts on the list's highlight.
    click(w, 1, SnapshotRows::Number);
    ASSERT_EQ(grid.selectedRow(), 1);
    const QImage selected = grid.viewport()->grab().toImage();
    const QRect number = grid.cellBox(1, SnapshotRows::Number);
    EXPECT_TRUE(holdsColour(selected, QRect(number.right() - 3, number.center().y(), 1, 1),
                            grid.palette().color(QPalette::Highlight).rgb()));
    EXPECT_TRUE(holdsColour(selected, grid.cellBox(1, SnapshotRows::Program), 0x000000));
    EXPECT_FALSE(holdsColour(selected, grid.cellBox(1, SnapshotRows::Program), 0xFFFFFF));
}

TEST_F(SnapshotsWindowTest, ClosingHidesItAndItComesBackAsItWas)
{
    snapBankPrograms(3, 6);
    SNAP& w = open();
    click(w, 2, SnapshotRows::Program);
    w.PushSend->click();
    const QString status = w.Stat->text();
    ASSERT_EQ(status, QStringLiteral("Sent: ") + QString::fromLatin1(state().snapshots.snapshot(2)->Name()));

    // The window's close box.
    ASSERT_FALSE(w.close()) << "the close is refused: the window hides";
    rig.settle();
    EXPECT_EQ(window(), nullptr);
    EXPECT_EQ(state().windows.Win_Open_SN, 1);

    // Taken while it is hidden, a snapshot gets its row all the same.
    rig.choose("SnapShotAddSnapshot");
    EXPECT_EQ(w.SnGrid->model()->rowCount(), 5);

    SNAP& again = open();
    EXPECT_EQ(&again, &w);
    EXPECT_EQ(again.SnGrid->selectedRow(), 2);
    EXPECT_EQ(again.CurSnap, 2);
    EXPECT_EQ(again.Stat->text(), status);
    EXPECT_EQ(again.SnGrid->model()->rowCount(), 5);
}

TEST_F(SnapshotsWindowTest, ADoubleClickRenamesTheSnapshotInPlaceUpToTwelveCharacters)
{
    snapBankPrograms(0, 2);
    SNAP& w = open();
    doubleClickWith(*w.SnGrid->viewport(), cellPoint(w, 1, SnapshotRows::Program));
    InPlaceNameEditor* field = w.SnGrid->nameEditor(1);
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->geometry(), w.SnGrid->cellBox(1, SnapshotRows::Program));
    EXPECT_EQ(field->text().toStdString(), state().snapshots.snapshot(1)->trimName());
    EXPECT_EQ(field->selectedText(), field->text()) << "typing replaces the name";
    EXPECT_EQ(w.lastrow, 1);
    rig.synth().heardChannelMessages.clear();

    // Thirteen keys: the thirteenth is refused, and plays no note either.
    sim::typeText(*field, QStringLiteral("Fifteen chars"));
    EXPECT_EQ(field->text(), QStringLiteral("Fifteen char"));
    EXPECT_EQ(state().snapshots.snapshot(1)->Name(), "Fifteen char") << "each key renames at once";
    // Nothing but printable ASCII.
    field->backspace();
    sim::typeText(*field, QString(QChar(0xE9)));
    EXPECT_EQ(field->text(), QStringLiteral("Fifteen cha"));
    EXPECT_TRUE(rig.synth().heardChannelMessages.empty());
    EXPECT_TRUE(sim::textReadable(*field)) << "the typed text shows on the field";
    EXPECT_TRUE(sim::saveWindowPictures(w, QStringLiteral("snapshots-renaming")));

    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(field, &enter);
    ASSERT_TRUE(sim::processUntil([&] { return w.SnGrid->nameEditor(1) == nullptr; }));
    EXPECT_EQ(w.SnGrid->model()->index(1, SnapshotRows::Program).data().toString(), QStringLiteral("Fifteen cha "));
    EXPECT_EQ(state().snapshots.snapshot(0)->GetData(), state().bank.EVL_PROG[0].GetData());
}

// The picture: a dozen snapshots, at 1x and 2x.
TEST_F(SnapshotsWindowTest, Picture)
{
    snapBankPrograms(40, 51);
    SNAP& w = open();
    click(w, 2, SnapshotRows::Program);
    click(w, 2, SnapshotRows::Send);
    sim::drainEvents();
    EXPECT_TRUE(sim::saveWindowPictures(w, QStringLiteral("snapshots")));
    const QFontMetrics metrics(w.Stat->font());
    EXPECT_LE(metrics.horizontalAdvance(w.Stat->text()), w.Stat->contentsRect().width());
}

} // namespace
} // namespace vx
