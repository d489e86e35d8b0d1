#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "BankListRig.h"
#include "ListsTestData.h"
#include "bankmanager/P_BANK.h"
#include "editor/IntroCon.h"
#include "library/AddToWin.h"
#include "library/Library_Class.h"
#include "library/WriteProgram.h"
#include "lists/List_BoxClass.h"
#include "phantom/WritePhantomPanel.h"
#include "state/ListsState.h"
#include "support/FakeDialogs.h"
#include "support/NameTyping.h"
#include "support/WindowRig.h"

using namespace vx;
using namespace vx::liststest;

namespace {

struct WriteRig : BankListRig {
    WriteRig()
    {
        WriteProgramServices s;
        s.program.emplace(rig->app);
        s.sender = &rig->engine->sysexSender();
        s.display = &rig->engine->display();
        s.selector = &rig->engine->programs();
        s.painter = &painter;
        s.popups = &popups;
        window = std::make_unique<WriteProgramWindows>(s);
        rig->views.writeProgram = window.get();
        rig->views.messages = &answers;
    }
    ~WriteRig()
    {
        rig->views.writeProgram = nullptr;
        rig->views.messages = nullptr;
    }
    writesnd* openByWriteCommand()
    {
        rig->engine->requests().req_DUMP_toWRITE();
        sim::processUntil([&] { return window->window() != nullptr; });
        return window->window();
    }
    fakes::FakePopupMenus popups;
    std::unique_ptr<WriteProgramWindows> window;
};

} // namespace

TEST(WriteProgram, TheWriteCommandAsksForTheEditBufferThenOkWritesTheChosenSlot)
{
    WriteRig r;
    r.rig->app.editor.CUR_PRG = 5;
    const int requests = r.rig->synth.counters.currentRequests;
    writesnd* dialog = r.openByWriteCommand();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(r.rig->synth.counters.currentRequests, requests + 1);
    EXPECT_EQ(dialog->windowTitle(), "Write Program to Vortalux");
    EXPECT_EQ(r.rig->app.editor.EVL_EDIT.GetData(), r.rig->synth.editBuffer.GetData()) << "the dump arrived first";
    WriteProgContainer& panel = *dialog->WriteProg;
    EXPECT_EQ(panel.sper->text().toStdString(), r.rig->synth.editBuffer.trimName());
    EXPECT_EQ(panel.PRG_LIST->ListIndex(), 5);
    EXPECT_EQ(panel.BNK_LIST->ListIndex(), 0);
    EXPECT_EQ(panel.PRG_LIST->topLevelItem(5)->text(0), "006");
    EXPECT_EQ(panel.BNK_LIST->topLevelItem(2)->text(1), "USER 201-300");

    panel.sper->setText("NEW NAME");
    r.popups.chooseCaption = "BRASS";
    dialog->PopCatMenu();
    EXPECT_EQ(panel.categX, 3);
    EXPECT_EQ(panel.Categ->text(), "BRASS");
    panel.PRG_LIST->setListIndex(250);
    EXPECT_EQ(panel.BNK_LIST->ListIndex(), 2);

    dialog->oks_Action();
    EXPECT_TRUE(sim::processUntil([&] { return r.window->window() == nullptr; })) << "OK closes the dialog";
    const Block written = r.rig->app.editor.EVL_EDIT.GetData();
    EXPECT_EQ(r.rig->app.editor.EVL_EDIT.Name(), "NEW NAME    ");
    EXPECT_EQ(written[12], 3);
    EXPECT_EQ(r.bankRecord(250), written);
    EXPECT_EQ(r.rig->app.editor.CUR_PRG, 250);
    EXPECT_TRUE(sim::processUntil([&] { return r.synthRecord(250) == written; })) << "the synthesizer stores it";
    EXPECT_TRUE(sim::processUntil([&] { return r.rig->synth.currentProgram == 250; }));
}

TEST(WriteProgram, ReactivationKeepsWhatTheUserTyped)
{
    WriteRig r;
    writesnd* dialog = r.openByWriteCommand();
    ASSERT_NE(dialog, nullptr);
    dialog->WriteProg->sper->setText("MY OWN");
    dialog->WriteProg->PRG_LIST->setListIndex(77);
    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(dialog, &activate);
    EXPECT_EQ(dialog->WriteProg->sper->text(), "MY OWN");
    EXPECT_EQ(dialog->WriteProg->PRG_LIST->ListIndex(), 77);

    // A new write request fills it again.
    r.window->showWriteProgram();
    EXPECT_EQ(dialog->WriteProg->PRG_LIST->ListIndex(), r.rig->app.editor.CUR_PRG);
    dialog->scl_Action();
    EXPECT_TRUE(sim::processUntil([&] { return r.window->window() == nullptr; }));
}

TEST(WriteProgram, WithoutAnAnswerTheTimeOutOpensItOnTheEditProgram)
{
    WriteRig r;
    r.rig->synth.options.noReply = true;
    r.rig->engine->requests().req_DUMP_toWRITE();
    r.rig->settle();
    EXPECT_EQ(r.window->window(), nullptr);
    r.rig->engine->requests().TimerED_Action();
    EXPECT_EQ(r.answers.messages, (std::vector<std::string>{"Check connection."}));
    ASSERT_NE(r.window->window(), nullptr);
    EXPECT_EQ(r.window->window()->WriteProg->sper->text().toStdString(), r.rig->app.editor.EVL_EDIT.trimName());
}

TEST(WriteProgram, ListsFollowEachOtherAndFitTheHeight)
{
    WriteRig r;
    r.window->showWriteProgram();
    writesnd* dialog = r.window->window();
    ASSERT_NE(dialog, nullptr);
    WriteProgContainer& panel = *dialog->WriteProg;
    panel.PRG_LIST->setListIndex(99);
    EXPECT_EQ(panel.BNK_LIST->ListIndex(), 0);
    panel.PRG_LIST->setListIndex(100);
    EXPECT_EQ(panel.BNK_LIST->ListIndex(), 1);
    panel.PRG_LIST->setListIndex(299);
    EXPECT_EQ(panel.BNK_LIST->ListIndex(), 2);

    dialog->show();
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
    EXPECT_FALSE(dialog->But_PHANTOM->isEnabled()) << "no phantom banks to write to yet";
    dialog->close();
}

TEST(LcdTextList, ColoursAndRows)
{
    WriteRig r;
    List_BoxClass list(r.painter, 4);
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

TEST(ProgramClipboardRequest, TheSynthesizersEditBufferBecomesTheOnlyEntry)
{
    WriteRig r;
    r.rig->app.lists.PLIB.copy_Add_OneProgram(named("OLD"), true);
    r.rig->app.lists.PLIB.copy_Add_OneProgram(named("OLDER"), false);
    r.rig->engine->requests().req_DUMP_toCOPY();
    ASSERT_TRUE(sim::processUntil([&] { return r.rig->app.lists.PLIB.COPY_COUNT() == 1; }));
    EXPECT_EQ(r.rig->app.lists.PLIB.COPY[0].GetData(), r.rig->synth.editBuffer.GetData());
    EXPECT_EQ(r.window->window(), nullptr) << "only the copy was pending";
}

namespace {

// The program's store dialogs, opened from the editor's Edit menu.
class StoreDialogs : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(rig.online);
        rig.editor().Intro_Panel().HideMe();
        rig.settle();
    }
    std::int64_t libraryPrograms() const
    {
        std::int64_t count = 0;
        for (std::int64_t c = 0; c < Library_Class::kCategories; ++c)
            count += rig.app->state().lists.PLIB.getCatSize(c);
        return count;
    }

    sim::WindowRig rig;
};

TEST_F(StoreDialogs, TheWriteProgramNameFieldsRefuseTheThirteenthCharacter)
{
    ASSERT_TRUE(rig.choose("EditWriteProgram"));
    auto* write = dynamic_cast<WriteProgramWindows*>(rig.views().writeProgram);
    ASSERT_NE(write, nullptr);
    ASSERT_TRUE(sim::processUntil([&] { return write->window() != nullptr; }));
    writesnd& dialog = *write->window();
    auto* phantom = dynamic_cast<WritePhantomContainer*>(dialog.WritePhan);
    ASSERT_NE(phantom, nullptr);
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

TEST_F(StoreDialogs, EscapeInAddToLibrarianFilesNothingAndReturnFiles)
{
    const std::int64_t before = libraryPrograms();
    const Block edit = rig.state().editor.EVL_EDIT.GetData();
    ASSERT_TRUE(rig.choose("EditAddtoLibrary"));
    AddToWin* dialog = sim::WindowRig::openWindow<AddToWin>();
    ASSERT_NE(dialog, nullptr);
    sim::typeText(*dialog->EText, QStringLiteral("ESCAPED"));
    sim::pressKey(*dialog->EText, Qt::Key_Escape);
    ASSERT_TRUE(sim::processUntil([] { return sim::WindowRig::openWindow<AddToWin>() == nullptr; }));
    EXPECT_EQ(libraryPrograms(), before) << "nothing filed";
    EXPECT_EQ(sim::WindowRig::openWindow<P_BANK>(), nullptr) << "the library is not shown";
    EXPECT_EQ(rig.state().editor.EVL_EDIT.GetData(), edit);

    // Return is OK: the name typed is filed.
    ASSERT_TRUE(rig.choose("EditAddtoLibrary"));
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
