#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QLineEdit>
#include <QPushButton>

#include <functional>
#include <string>

#include "ListsTestData.h"
#include "bankmanager/P_BANK.h"
#include "controls/NameFields.h"
#include "controls/ProgramDisplay.h"
#include "controls/QvzBut.h"
#include "controls/RenameDialog.h"
#include "editor/IntroCon.h"
#include "library/AddToWin.h"
#include "library/Library_Class.h"
#include "library/SnapshotRows.h"
#include "library/SnapshotsWindow.h"
#include "library/WriteProgram.h"
#include "lists/List_BoxClass.h"
#include "lists/RowPainter.h"
#include "phantom/PhantomLists.h"
#include "phantom/PhantomWindow.h"
#include "phantom/WritePhantomPanel.h"
#include "state/ListsState.h"
#include "support/FakeDialogs.h"
#include "support/NameTyping.h"
#include "support/WindowRig.h"
#include "support/UserHands.h"

using namespace vx;
using namespace vx::liststest;

namespace {

// Closes the program's intro and waits until the edit program it then asks
// the synthesizer for has arrived, so that a test begins with nothing on its
// way.
bool closeIntro(sim::WindowRig& rig)
{
    const int asked = rig.synth().counters.currentRequests;
    rig.editor().Intro_Panel().HideMe();
    return sim::processUntil([&] {
        return rig.synth().counters.currentRequests > asked
            && rig.state().editor.EVL_EDIT.GetData() == rig.synth().editBuffer.GetData();
    });
}

VX_Program programOf(const Block& record)
{
    VX_Program program;
    program.SetData(record);
    return program;
}

// The program on the simulated synthesizer of the first model (whose
// categories include BRASS), its intro closed.
class WriteProgram : public ::testing::Test {
protected:
    static sim::WindowRig::Options firstModel()
    {
        sim::WindowRig::Options options;
        options.arc = false;
        return options;
    }

    void SetUp() override
    {
        ASSERT_TRUE(rig.online);
        ASSERT_TRUE(closeIntro(rig));
        // The synthesizer's edit buffer now differs from the editor's program.
        rig.synth().editBuffer.SetData(SimSynth::makeRecord(4242));
    }

    // The editor's WRITE side button, as the user presses it; the open dialog.
    writesnd* pressWrite()
    {
        hands::clickMiddle(*rig.editor().QvzButW());
        sim::processUntil([] { return sim::WindowRig::openWindow<writesnd>() != nullptr; });
        return sim::WindowRig::openWindow<writesnd>();
    }
    static bool writeDialogClosed()
    {
        return sim::processUntil([] { return sim::WindowRig::openWindow<writesnd>() == nullptr; });
    }
    Block bankRecord(int n) { return rig.state().bank.EVL_PROG[static_cast<std::size_t>(n)].GetData(); }
    Block synthRecord(int n) { return rig.synth().programs[static_cast<std::size_t>(n)].GetData(); }

    sim::WindowRig rig{firstModel()};
};

TEST_F(WriteProgram, TheWriteCommandAsksForTheEditBufferThenOkWritesTheChosenSlot)
{
    rig.state().editor.CUR_PRG = 5;
    const int requests = rig.synth().counters.currentRequests;
    writesnd* dialog = pressWrite();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(rig.synth().counters.currentRequests, requests + 1);
    EXPECT_EQ(dialog->windowTitle(), "Write Program to Vortalux");
    EXPECT_EQ(rig.state().editor.EVL_EDIT.GetData(), rig.synth().editBuffer.GetData()) << "the dump arrived first";
    WriteProgContainer& panel = *dialog->WriteProg;
    EXPECT_EQ(panel.sper->text().toStdString(), rig.synth().editBuffer.trimName());
    EXPECT_EQ(panel.PRG_LIST->ListIndex(), 5);
    EXPECT_EQ(panel.BNK_LIST->ListIndex(), 0);
    EXPECT_EQ(panel.PRG_LIST->topLevelItem(5)->text(0), "006");
    EXPECT_EQ(panel.BNK_LIST->topLevelItem(2)->text(1), "USER 201-300");

    panel.sper->setText("NEW NAME");
    rig.outside.popups.chooseCaption = "BRASS";
    hands::clickMiddle(*panel.Categ);
    EXPECT_EQ(panel.categX, 3);
    EXPECT_EQ(panel.Categ->text(), "BRASS");
    panel.PRG_LIST->setListIndex(250);
    EXPECT_EQ(panel.BNK_LIST->ListIndex(), 2);

    dialog->oks->click();
    EXPECT_TRUE(writeDialogClosed()) << "OK closes the dialog";
    const Block written = rig.state().editor.EVL_EDIT.GetData();
    EXPECT_EQ(rig.state().editor.EVL_EDIT.Name(), "NEW NAME    ");
    EXPECT_EQ(written[12], 3);
    EXPECT_EQ(bankRecord(250), written);
    EXPECT_EQ(rig.state().editor.CUR_PRG, 250);
    EXPECT_TRUE(sim::processUntil([&] { return synthRecord(250) == written; })) << "the synthesizer stores it";
    EXPECT_TRUE(sim::processUntil([&] { return rig.synth().currentProgram == 250; }));
}

TEST_F(WriteProgram, ReactivationKeepsWhatTheUserTyped)
{
    writesnd* dialog = pressWrite();
    ASSERT_NE(dialog, nullptr);
    dialog->WriteProg->sper->setText("MY OWN");
    dialog->WriteProg->PRG_LIST->setListIndex(77);
    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(dialog, &activate);
    EXPECT_EQ(dialog->WriteProg->sper->text(), "MY OWN");
    EXPECT_EQ(dialog->WriteProg->PRG_LIST->ListIndex(), 77);

    // A new write request (the Edit menu's command) fills it again.
    const int requests = rig.synth().counters.currentRequests;
    ASSERT_TRUE(rig.menuBar().choose("EditWriteProgram"));
    ASSERT_TRUE(sim::processUntil([&] { return rig.synth().counters.currentRequests == requests + 1; }));
    EXPECT_TRUE(sim::processUntil([&] {
        return dialog->WriteProg->PRG_LIST->ListIndex() == rig.state().editor.CUR_PRG;
    }));
    EXPECT_EQ(sim::WindowRig::openWindow<writesnd>(), dialog) << "the same dialog";
    dialog->scl->click();
    EXPECT_TRUE(writeDialogClosed());
}

TEST_F(WriteProgram, WithoutAnAnswerTheTimeOutOpensItOnTheEditProgram)
{
    rig.synth().options.noReply = true;
    const int requests = rig.synth().counters.currentRequests;
    const std::size_t told = rig.outside.messages.messages.size();
    hands::clickMiddle(*rig.editor().QvzButW());
    ASSERT_TRUE(sim::processUntil([&] { return rig.synth().counters.currentRequests == requests + 1; }));
    EXPECT_EQ(sim::WindowRig::openWindow<writesnd>(), nullptr);
    ASSERT_TRUE(sim::processUntil([&] { return rig.outside.messages.messages.size() > told; }));
    EXPECT_EQ(std::vector<std::string>(rig.outside.messages.messages.begin() + static_cast<std::ptrdiff_t>(told),
                                       rig.outside.messages.messages.end()),
              (std::vector<std::string>{"Check connection."}));
    writesnd* dialog = sim::WindowRig::openWindow<writesnd>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->WriteProg->sper->text().toStdString(), rig.state().editor.EVL_EDIT.trimName());
}

TEST_F(WriteProgram, ListsFollowEachOtherAndFitTheHeight)
{
    writesnd* dialog = pressWrite();
    ASSERT_NE(dialog, nullptr);
    WriteProgContainer& panel = *dialog->WriteProg;
    panel.PRG_LIST->setListIndex(99);
    EXPECT_EQ(panel.BNK_LIST->ListIndex(), 0);
    panel.PRG_LIST->setListIndex(100);
    EXPECT_EQ(panel.BNK_LIST->ListIndex(), 1);
    panel.PRG_LIST->setListIndex(299);
    EXPECT_EQ(panel.BNK_LIST->ListIndex(), 2);

    panel.BNK_LIST->setListIndex(1);
    EXPECT_EQ(panel.PRG_LIST->indexAt(QPoint(5, 5)).row(), 100) << "the bank's first program at the top";
    EXPECT_EQ(panel.PRG_LIST->ListIndex(), 299) << "the program selection stays";

    dialog->resize(560, 554);
    dialog->ResizeMe();
    EXPECT_EQ(panel.height(), 524);
    EXPECT_EQ(panel.BNK_LIST->height(), 70);
    EXPECT_EQ(panel.PRG_LIST->y(), 130);
    EXPECT_EQ(panel.PRG_LIST->height(), 376);
    dialog->resize(500, 290);
    dialog->ResizeMe();
    EXPECT_EQ(panel.PRG_LIST->height(), 112);
    EXPECT_TRUE(dialog->But_PHANTOM->isEnabled()) << "the program writes to its phantom banks too";
    dialog->close();
    EXPECT_TRUE(writeDialogClosed());
}

using LcdTextList = WriteProgram;

TEST_F(LcdTextList, ColoursAndRows)
{
    RowPainter painter(rig.app->pictures());
    List_BoxClass list(painter, 4);
    for (int i = 0; i < 3; ++i)
        list.Add_Item(QString::number(i), i + 10)->setText(1, "x");
    EXPECT_EQ(list.TAG, (std::vector<std::int64_t>{10, 11, 12}));
    list.setSelectionMode(QAbstractItemView::ExtendedSelection);
    list.setListIndex(1);
    list.selectionModel()->select(list.model()->index(2, 0),
                                  QItemSelectionModel::Select | QItemSelectionModel::Rows);
    EXPECT_EQ(list.ListIndex(), 1);
    EXPECT_EQ(list.textColour(1, 2).rgb(), 0xFFFFFFEEu);
    EXPECT_EQ(list.textColour(2, 0).rgb(), 0xFFD3A412u);
    EXPECT_EQ(list.textColour(0, 1).rgb(), 0xFFFFFFFFu);
    EXPECT_EQ(list.textColour(0, 2).rgb(), 0xFF6098D7u);

    list.resize(200, 120);
    list.show();
    const QImage image = list.viewport()->grab().toImage();
    EXPECT_EQ(image.pixel(150, 22 + 2), 0xFF0080C0u) << "the selected row's bar";
    EXPECT_EQ(image.pixel(100, 3 * 22 + 10), 0xFF000000u) << "black below the last row";
    list.ResetTheList();
    EXPECT_TRUE(list.TAG.empty());
    EXPECT_EQ(list.topLevelItemCount(), 0);
}

// The library's copy of the edit program asks the synthesizer for it.
using ProgramClipboardRequest = WriteProgram;

TEST_F(ProgramClipboardRequest, TheSynthesizersEditBufferBecomesTheOnlyEntry)
{
    Library_Class& library = rig.state().lists.PLIB;
    library.copy_Add_OneProgram(named("OLD"), true);
    library.copy_Add_OneProgram(named("OLDER"), false);
    library.copy_Add_EditProgram();
    ASSERT_TRUE(sim::processUntil([&] { return library.COPY_COUNT() == 1; }));
    EXPECT_EQ(library.COPY[0].GetData(), rig.synth().editBuffer.GetData());
    EXPECT_EQ(sim::WindowRig::openWindow<writesnd>(), nullptr) << "only the copy was pending";
}

// The program's store dialogs, opened from the editor's Edit menu.
class StoreDialogs : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(rig.online);
        ASSERT_TRUE(closeIntro(rig));
    }
    std::int64_t libraryPrograms() const
    {
        std::int64_t count = 0;
        for (std::int64_t c = 0; c < Library_Class::kCategories; ++c)
            count += rig.app->state().lists.PLIB.getCatSize(c);
        return count;
    }

    // Edit > Write Program: the dialog once it shows and its phantom panel,
    // both null when either is missing.
    std::pair<writesnd*, WritePhantomContainer*> openWriteProgram()
    {
        if (!rig.menuBar().choose("EditWriteProgram"))
            return {};
        auto* write = dynamic_cast<WriteProgramWindows*>(rig.views().writeProgram);
        if (!write || !sim::processUntil([&] { return write->window() != nullptr; }))
            return {};
        auto* phantom = dynamic_cast<WritePhantomContainer*>(write->window()->WritePhan);
        return phantom ? std::pair{write->window(), phantom} : std::pair<writesnd*, WritePhantomContainer*>{};
    }

    sim::WindowRig rig;
};

TEST_F(StoreDialogs, TheWriteProgramNameFieldsRefuseTheThirteenthCharacter)
{
    const auto [shown, phantom] = openWriteProgram();
    ASSERT_NE(phantom, nullptr);
    writesnd& dialog = *shown;
    const std::pair<QPushButton*, QLineEdit*> modes[] = {{dialog.But_BANKS, dialog.WriteProg->sper},
                                                         {dialog.But_PHANTOM, phantom->sper}};
    for (const auto& [mode, field] : modes) {
        mode->click();
        QLineEdit& name = *field;
        ASSERT_TRUE(name.isVisible()) << mode->text().toStdString();
        name.selectAll();
        sim::typeText(name, QStringLiteral("ABCDEFGHIJKLM"));
        EXPECT_EQ(name.text(), QStringLiteral("ABCDEFGHIJKL")) << mode->text().toStdString();
        name.backspace();
        sim::typeText(name, QString(QChar(0xE9)));
        EXPECT_EQ(name.text(), QStringLiteral("ABCDEFGHIJK")) << "printable ASCII only";
    }
    dialog.scl->click();
}

TEST_F(StoreDialogs, EachPanelKeepsItsOwnNameField)
{
    const auto [shown, phantom] = openWriteProgram();
    ASSERT_NE(phantom, nullptr);
    writesnd& dialog = *shown;
    const std::string filled = rig.state().editor.EVL_EDIT.trimName();
    dialog.But_BANKS->click();
    QLineEdit& device = *dialog.WriteProg->sper;
    ASSERT_EQ(device.text().toStdString(), filled);
    ASSERT_EQ(phantom->sper->text().toStdString(), filled);
    device.selectAll();
    sim::typeText(device, QStringLiteral("TYPED BANKS"));
    dialog.But_PHANTOM->click();
    ASSERT_TRUE(phantom->sper->isVisible());
    EXPECT_EQ(phantom->sper->text().toStdString(), filled) << "the name typed in BANKS stays there";

    phantom->sper->selectAll();
    sim::typeText(*phantom->sper, QStringLiteral("TYPED PHANT"));
    dialog.But_BANKS->click();
    ASSERT_TRUE(device.isVisible());
    EXPECT_EQ(device.text().toStdString(), "TYPED BANKS");
    dialog.But_PHANTOM->click();
    EXPECT_EQ(phantom->sper->text().toStdString(), "TYPED PHANT");
    dialog.scl->click();
}

// OK in either panel under a new name: the editor shows the edit program
// under that name at once, whether it went to the bank or a phantom slot; the
// synthesizer's edit buffer takes the name too, so the editor keeps it when
// it becomes active again (it asks for the edit buffer then) and after a
// model switch.
TEST_F(StoreDialogs, AWriteUnderANewNameShowsItInTheEditorAtOnce)
{
    const auto activate = [&](QWidget& window) {
        window.activateWindow();
        QApplication::setActiveWindow(&window);
        rig.settle();
    };
    const auto soundingName = [&] { return rig.synth().editBuffer.trimName(); };
    struct Destination {
        const char* what;
        std::function<QLineEdit*(writesnd&, WritePhantomContainer&)> choose;
    };
    const auto clickRow = [&](QTreeWidget& list, int row) {
        hands::click(*list.viewport(), list.visualItemRect(list.topLevelItem(row)).center());
        rig.settle();
    };
    const Destination destinations[] = {
        {"BANKS",
         [&](writesnd& dialog, WritePhantomContainer&) {
             dialog.But_BANKS->click();
             clickRow(*dialog.WriteProg->PRG_LIST, 12);
             return dialog.WriteProg->sper;
         }},
        {"PHANTOM",
         [&](writesnd& dialog, WritePhantomContainer& panel) {
             dialog.But_PHANTOM->click();
             clickRow(*panel.Combo_Bank, 0);
             clickRow(*panel.Combo_Prog, 9);
             return panel.sper;
         }},
    };
    for (const Destination& d : destinations) {
        SCOPED_TRACE(d.what);
        const QString renamed = QStringLiteral("RENAMED ") + QString::fromLatin1(d.what).left(4);
        const auto [dialog, panel] = openWriteProgram();
        ASSERT_NE(panel, nullptr);
        QLineEdit& name = *d.choose(*dialog, *panel);
        ASSERT_TRUE(name.isVisible());
        name.selectAll();
        sim::typeText(name, renamed);
        dialog->oks->click();
        EXPECT_EQ(rig.state().editor.EVL_EDIT.trimName(), renamed.toStdString());
        EXPECT_EQ(rig.editor().OLED().PatchName.toStdString(), renamed.toStdString());
        EXPECT_TRUE(sim::processUntil([] { return sim::WindowRig::openWindow<writesnd>() == nullptr; }))
            << "OK closes the dialog";
        rig.settle();
        EXPECT_EQ(soundingName(), renamed.toStdString()) << "the synthesizer's edit buffer took the name";

        // Another window, then the editor again; then the other model.
        ASSERT_TRUE(rig.choose("FileVortaluxBankManagerLibrarian"));
        P_BANK* manager = sim::WindowRig::openWindow<P_BANK>();
        ASSERT_NE(manager, nullptr);
        activate(*manager);
        const int asked = rig.synth().counters.currentRequests;
        activate(rig.editor());
        ASSERT_GT(rig.synth().counters.currentRequests, asked) << "the editor asked for the edit buffer";
        rig.settle();
        EXPECT_EQ(rig.state().editor.EVL_EDIT.trimName(), renamed.toStdString()) << "after another window";
        ASSERT_TRUE(rig.choose(rig.state().synth.VX_ARC ? "VortaluxModelVortalux" : "VortaluxModelVortaluxARC"));
        activate(*manager);
        activate(rig.editor());
        EXPECT_EQ(rig.state().editor.EVL_EDIT.trimName(), renamed.toStdString()) << "after a model switch";
        EXPECT_EQ(rig.editor().OLED().PatchName.toStdString(), renamed.toStdString());
    }
    EXPECT_TRUE(sim::saveWindowPictures(rig.editor(), QStringLiteral("editor-after-phantom-write")));
}

// Every field a program name is typed into, opened the user's way on a
// program whose name may hold bytes a name cannot hold (read from a file),
// and what was written once the user confirmed.
struct ProgramNameField {
    const char* what;
    // Opens the field on a program named `name` (Latin-1 bytes).
    std::function<QLineEdit*(const std::string& name)> open;
    std::function<void(QLineEdit&)> confirm;
    std::function<std::string()> written;
};

TEST_F(StoreDialogs, ProgramNameFieldsRefuseWhatANameCannotHoldAndWriteWhatTheyShow)
{
    AppState& state = rig.state();
    // The edit program, and the synthesizer's edit buffer the write commands
    // ask for first, both named so.
    const auto nameTheEditProgram = [&](const std::string& name) {
        rig.synth().editBuffer.SetName(name);
        state.editor.EVL_EDIT.SetName(name);
    };
    const auto clickRow = [&](QTreeWidget& list, int row) {
        hands::click(*list.viewport(), list.visualItemRect(list.topLevelItem(row)).center());
        rig.settle();
    };
    PhantomClass& phantom = state.lists.PhC;
    const std::int64_t slot = 7;
    std::int64_t libraryBefore = 0;
    const ProgramNameField fields[] = {
        {"Write Program, BANKS",
         [&](const std::string& name) -> QLineEdit* {
             nameTheEditProgram(name);
             state.editor.CUR_PRG = slot;
             const auto [dialog, panel] = openWriteProgram();
             if (!dialog)
                 return nullptr;
             dialog->But_BANKS->click();
             return dialog->WriteProg->sper;
         },
         [&](QLineEdit&) {
             sim::WindowRig::openWindow<writesnd>()->oks->click();
             rig.settle();
         },
         [&] { return rig.synth().programs[slot].trimName(); }},
        {"Write Program, PHANTOM",
         [&](const std::string& name) -> QLineEdit* {
             nameTheEditProgram(name);
             const auto [dialog, panel] = openWriteProgram();
             if (!panel)
                 return nullptr;
             dialog->But_PHANTOM->click();
             clickRow(*panel->Combo_Bank, 0);
             clickRow(*panel->Combo_Prog, static_cast<int>(slot));
             return panel->sper;
         },
         [&](QLineEdit&) {
             sim::WindowRig::openWindow<writesnd>()->oks->click();
             rig.settle();
         },
         [&] { return programOf(phantom.get_prgData(0, slot)).trimName(); }},
        {"Rename Program",
         [&](const std::string& name) -> QLineEdit* {
             nameTheEditProgram(name);
             rig.choose("EditRenameProgram");
             renwin* dialog = sim::WindowRig::openWindow<renwin>();
             return dialog ? dialog->EText : nullptr;
         },
         [&](QLineEdit&) {
             sim::WindowRig::openWindow<renwin>()->PushButton2->click();
             rig.settle();
         },
         [&] { return rig.synth().editBuffer.trimName(); }},
        {"Add To Library",
         [&](const std::string& name) -> QLineEdit* {
             nameTheEditProgram(name);
             libraryBefore = libraryPrograms();
             rig.choose("EditAddtoLibrary");
             AddToWin* dialog = sim::WindowRig::openWindow<AddToWin>();
             return dialog ? dialog->EText : nullptr;
         },
         [&](QLineEdit& field) {
             sim::pressKey(field, Qt::Key_Return);
             rig.settle();
         },
         [&] {
             const Library_Class& library = state.lists.PLIB;
             if (libraryPrograms() != libraryBefore + 1)
                 return std::string("(nothing filed)");
             return programOf(library.getItem(library.getCatSize(library.Current_Cat) - 1, library.Current_Cat))
                 .trimName();
         }},
        {"a phantom slot renamed in its row",
         [&](const std::string& name) -> QLineEdit* {
             VX_Program named = programOf(phantom.get_prgData(0, slot));
             named.SetName(name);
             phantom.set_prgData(0, slot, named.GetData());
             rig.choose("FilePhantomBanks");
             PhanSnd* w = sim::WindowRig::openWindow<PhanSnd>();
             if (!w)
                 return nullptr;
             clickRow(*w->PCON->Combo_Bank, 0);
             PhantomProgListClass& list = *w->PCON->Combo_Prog;
             list.scrollTo(list.model()->index(static_cast<int>(slot), 0));
             const QPoint at = list.cellBox(static_cast<int>(slot), PhantomProgListClass::Column::Name).center();
             hands::doubleClick(*list.viewport(), at);
             return InPlaceNameEditor::at(list, list.model()->index(static_cast<int>(slot), 0));
         },
         [&](QLineEdit& field) {
             sim::pressKey(field, Qt::Key_Return);
             rig.settle();
             if (PhanSnd* w = sim::WindowRig::openWindow<PhanSnd>())
                 w->close();
         },
         [&] { return programOf(phantom.get_prgData(0, slot)).trimName(); }},
        {"a snapshot renamed in its row",
         [&](const std::string& name) -> QLineEdit* {
             nameTheEditProgram(name);
             rig.choose("SnapShotAddSnapshot");
             rig.choose("SnapShotViewSnapShots");
             SNAP* w = sim::WindowRig::openWindow<SNAP>();
             if (!w)
                 return nullptr;
             const int row = static_cast<int>(state.snapshots.SnapPrgCount()) - 1;
             hands::doubleClick(*w->SnGrid->viewport(), w->SnGrid->cellBox(row, SnapshotRows::Program).center());
             return w->SnGrid->nameEditor(row);
         },
         [&](QLineEdit& field) {
             sim::pressKey(field, Qt::Key_Return);
             rig.settle();
             if (SNAP* w = sim::WindowRig::openWindow<SNAP>())
                 w->close();
         },
         [&] { return state.snapshots.snapshot(state.snapshots.SnapPrgCount() - 1)->trimName(); }},
    };
    // What the program held, whether the typing replaces the name (else it
    // goes on at its end), what is typed, and what the field then shows.
    struct Typing {
        std::string held;
        bool replace;
        QString typed;
        QString shown;
    };
    const Typing typings[] = {
        {"PLAIN", true, QStringLiteral("Caf\u00E9 Ol\u00E9"), QStringLiteral("Caf Ol")},
        {"PLAIN", false, QStringLiteral(" \u00E0\u00C7\u20AC\tx"), QStringLiteral("PLAIN x")},
        {"Caf\xE9 Ol\xE9", false, QStringLiteral("\u00E92"), QStringLiteral("Caf Ol2")},
        {"Caf\xE9 Ol\xE9", true, QStringLiteral("\u00FCber 12345678"), QStringLiteral("ber 12345678")},
    };
    for (const ProgramNameField& field : fields) {
        for (const Typing& typing : typings) {
            const std::string where = std::string(field.what) + ", typed \"" + typing.typed.toStdString() + "\"";
            QLineEdit* name = field.open(typing.held);
            ASSERT_NE(name, nullptr) << where;
            ASSERT_TRUE(name->isVisible()) << where;
            EXPECT_EQ(name->text().toStdString(), VX_Program::printableName(typing.held)) << where
                << ": the field shows what a name holds of the program's";
            if (typing.replace)
                name->selectAll();
            else
                name->end(false);
            sim::typeText(*name, typing.typed);
            EXPECT_EQ(name->text().toStdString(), typing.shown.toStdString()) << where;
            field.confirm(*name);
            EXPECT_EQ(field.written(), typing.shown.toStdString()) << where << ": written as shown";
        }
    }
}

TEST_F(StoreDialogs, EscapeInAddToLibrarianFilesNothingAndReturnFiles)
{
    const std::int64_t before = libraryPrograms();
    const Block edit = rig.state().editor.EVL_EDIT.GetData();
    ASSERT_TRUE(rig.menuBar().choose("EditAddtoLibrary"));
    AddToWin* dialog = sim::WindowRig::openWindow<AddToWin>();
    ASSERT_NE(dialog, nullptr);
    sim::typeText(*dialog->EText, QStringLiteral("ESCAPED"));
    sim::pressKey(*dialog->EText, Qt::Key_Escape);
    ASSERT_TRUE(sim::processUntil([] { return sim::WindowRig::openWindow<AddToWin>() == nullptr; }));
    EXPECT_EQ(libraryPrograms(), before) << "nothing filed";
    EXPECT_EQ(sim::WindowRig::openWindow<P_BANK>(), nullptr) << "the library is not shown";
    EXPECT_EQ(rig.state().editor.EVL_EDIT.GetData(), edit);

    // Return is OK: the name typed is filed.
    ASSERT_TRUE(rig.menuBar().choose("EditAddtoLibrary"));
    dialog = sim::WindowRig::openWindow<AddToWin>();
    ASSERT_NE(dialog, nullptr);
    sim::typeText(*dialog->EText, QStringLiteral("RETURNED"));
    sim::pressKey(*dialog->EText, Qt::Key_Return);
    ASSERT_TRUE(sim::processUntil([] { return sim::WindowRig::openWindow<AddToWin>() == nullptr; }));
    const Library_Class& library = rig.state().lists.PLIB;
    ASSERT_EQ(libraryPrograms(), before + 1);
    const std::int64_t last = library.getCatSize(library.Current_Cat) - 1;
    VX_Program filed;
    filed.SetData(library.getItem(last, library.Current_Cat));
    EXPECT_EQ(filed.Name(), "RETURNED    ");
}

} // namespace
