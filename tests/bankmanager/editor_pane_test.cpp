// The bank-list pane as the editor holds it, over the simulated synthesizer:
// picking, pasting, renaming and dragging reach the synthesizer through the
// editor's own wiring; pictures of the programs page in each view mode.

#include <gtest/gtest.h>

#include <QApplication>
#include <QHelpEvent>
#include <QImage>
#include <QLayout>
#include <QLineEdit>
#include <QPainter>
#include <QToolTip>

#include "bankmanager/BankLista_cont.h"
#include "controls/LedChecks.h"
#include "controls/RenameDialog.h"
#include "editor/EditorRig.h"
#include "library/Library_Class.h"
#include "support/SimEventLoop.h"

using namespace vx;
using editortest::EditorRig;

namespace {

struct PaneInEditor : EditorRig {
    explicit PaneInEditor(bool arc = false) : EditorRig(arc)
    {
        rig.synth.fillDistinctPrograms();
        sim::SimRig::fillMirror(rig.app);
        pane().PRE_LOAD_APP();
        editor->EdP().ArrangeMe(0);
        editor->EdP().BankHolder()->layout()->activate();
    }
    BankLista_cont& pane() { return editor->bankPane(); }
    ListBox_Prog_Class& list() { return *pane().PgGrid; }
    void select(std::initializer_list<int> rows)
    {
        list().clearSelection();
        for (const int row : rows)
            list().selectionModel()->select(list().model()->index(row, 0), QItemSelectionModel::Select);
        rig.settle();
    }
    Block bankRecord(int n) const { return rig.app.bank.EVL_PROG[static_cast<std::size_t>(n)].GetData(); }
    bool synthHolds(int n, const Block& record)
    {
        return sim::processUntil([&] { return rig.synth.programs[static_cast<std::size_t>(n)].GetData() == record; });
    }
};

} // namespace

TEST(EditorBankPane, PickingAProgramSelectsItOnTheSynthesizerAndShowsIt)
{
    PaneInEditor e;
    const int changes = e.rig.synth.counters.programChanges;
    e.select({57});
    EXPECT_EQ(e.app().editor.CUR_PRG, 57);
    EXPECT_TRUE(sim::processUntil([&] { return e.rig.synth.currentProgram == 57; }));
    EXPECT_EQ(e.rig.synth.counters.programChanges, changes + 1);
    EXPECT_EQ(e.editor->displayName().toStdString(), e.rig.synth.programs[57].trimName());

    e.rig.synth.counters.programChanges = 0;
    e.select({57});
    EXPECT_EQ(e.rig.synth.counters.programChanges, 0) << "the current program again sends nothing";
}

TEST(EditorBankPane, PasteAsksAndWritesOnlyAfterYes)
{
    PaneInEditor e;
    e.select({5});
    e.list().EXE_CopyFromBank();
    const Block copied = e.bankRecord(5);
    e.select({150});
    const Block before = e.bankRecord(150);
    e.messages.yesNoAnswers = {false, true};
    e.list().EXE_PasteToBank();
    e.rig.settle();
    EXPECT_EQ(e.bankRecord(150), before) << "No changes nothing";
    EXPECT_EQ(e.rig.synth.counters.programDumps, 0);
    e.list().EXE_PasteToBank();
    EXPECT_EQ(e.messages.yesNoAsked.size(), 2u);
    EXPECT_EQ(e.bankRecord(150), copied);
    EXPECT_TRUE(e.synthHolds(150, copied));
}

TEST(EditorBankPane, InitialisingARangeWritesTheModelsInitialProgram)
{
    PaneInEditor e(true);
    VX_Program initial;
    ASSERT_TRUE(initial.INITIALIZE([&]() -> const Block& { return e.resources.thevorta_arc(); }));
    e.select({20, 21, 22});
    e.messages.yesNoAnswers = {true};
    e.list().EXE_InitializeInBank();
    for (const int n : {20, 21, 22})
        EXPECT_TRUE(e.synthHolds(n, initial.GetData())) << n;
    EXPECT_NE(e.bankRecord(23), initial.GetData());
}

TEST(EditorBankPane, RenamingASlotStoresTheNameOnTheSynthesizer)
{
    PaneInEditor e;
    e.select({42});
    e.list().EXE_RenameProgram();
    renwin* dialog = sim::WindowRig::openWindow<renwin>();
    ASSERT_NE(dialog, nullptr);
    dialog->EText->setText(QStringLiteral("WARM PAD"));
    dialog->PushButton2_Action();
    EXPECT_EQ(e.app().bank.EVL_PROG[42].trimName(), "WARM PAD");
    EXPECT_TRUE(sim::processUntil([&] { return e.rig.synth.programs[42].trimName() == "WARM PAD"; }));
}

TEST(EditorBankPane, DraggingWithinThePaneExchangesTwoPrograms)
{
    PaneInEditor e;
    e.select({7});
    const Block seven = e.bankRecord(7);
    const Block twelve = e.bankRecord(12);
    const auto payload = e.list().dragRow(7);
    ASSERT_TRUE(payload);
    e.list().dragOverRow(12);
    EXPECT_TRUE(e.list().dropPayload(payload));
    EXPECT_EQ(e.bankRecord(7), twelve);
    EXPECT_EQ(e.bankRecord(12), seven);
    EXPECT_TRUE(e.synthHolds(12, seven));
    EXPECT_TRUE(e.synthHolds(7, twelve));
    EXPECT_FALSE(e.list().dropPayload(std::nullopt)) << "a foreign drop changes nothing";
}

TEST(EditorBankPane, TheModelSwitchShowsTheWholeBankAndLightsTheCurrentRowsCategory)
{
    PaneInEditor e;
    e.pane().ChangeCategory(2);
    ASSERT_EQ(e.list().VIEW_TYPE, 1);
    e.editor->chooseModel(true);
    EXPECT_EQ(e.list().rowCount(), 300);
    // The lamp follows the current row into the bank of the model selected.
    const std::int64_t current = e.app().editor.CUR_PRG;
    ASSERT_GE(current, 0);
    const std::int64_t category = e.app().bank.EVL_PROG[static_cast<std::size_t>(current)].category();
    for (int n = 0; n < BankLista_cont::kCategoryButtons; ++n)
        EXPECT_EQ(e.pane().CatBut[static_cast<std::size_t>(n)]->Value, n == category) << n;
}

TEST(EditorBankPane, ActivationGivesThePaneTheKeysOnTheProgramsPage)
{
    PaneInEditor e;
    e.editor->Event_Activate();
    EXPECT_EQ(e.editor->focusWidget(), &e.pane());
    e.editor->EdP().ArrangeMe(1);
    e.editor->Event_Activate();
    EXPECT_NE(e.editor->focusWidget(), &e.pane());
}

// The programs page with the pane in each view mode, both models, for looking at.
TEST(EditorBankPane, Screenshots)
{
    const QString dir = editortest::screenshotFolder();
    for (const bool arc : {false, true}) {
        PaneInEditor e(arc);
        e.select({3}); // its category's button lights
        for (const std::int64_t mode : {1, 2, 0}) {
            e.app().lists.listViews.Change_List_View_Mode(mode);
            QImage shot(e.editor->content()->size(), QImage::Format_ARGB32_Premultiplied);
            shot.fill(Qt::magenta);
            QPainter g(&shot);
            e.editor->content()->render(&g);
            g.end();
            // The list's rows are drawn: its middle is not the background.
            const QPoint mid = e.pane().PgGrid->mapTo(e.editor->content(), QPoint(135, 40));
            EXPECT_NE(shot.pixel(mid), QColor(Qt::magenta).rgb());
            EXPECT_TRUE(shot.save(dir + QStringLiteral("/editor_%1_bank_pane_mode%2.png")
                                            .arg(arc ? QStringLiteral("arc") : QStringLiteral("vortalux"))
                                            .arg(mode)));
        }
    }
}

TEST(EditorBankPane, ARowTooNarrowForItsNameSaysItWholeInItsTooltip)
{
    PaneInEditor e;
    ListBox_Prog_Class& list = e.list();
    e.app().bank.EVL_PROG[0].SetNameText("WIDEST NAMES");
    list.resize(120, list.height());
    const std::string name = "WIDEST NAMES";
    const QPoint at = list.visualRect(list.model()->index(0, 0)).center();
    QHelpEvent hover(QEvent::ToolTip, at, list.viewport()->mapToGlobal(at));
    QApplication::sendEvent(list.viewport(), &hover);
    EXPECT_TRUE(hover.isAccepted());
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_TRUE(QToolTip::text().contains(QString::fromStdString(name))) << QToolTip::text().toStdString();
    QToolTip::hideText();

    // Wide enough: no tooltip offered.
    list.resize(600, list.height());
    QHelpEvent wide(QEvent::ToolTip, at, list.viewport()->mapToGlobal(at));
    QApplication::sendEvent(list.viewport(), &wide);
    EXPECT_FALSE(wide.isAccepted());
}
