// The phantom banks window through the program's own wiring: its ways in,
// its menu bar and the panel switch, its lists' clicks, the exchange of a
// slot with the synthesizer's edit buffer, the Write Program dialog's
// phantom panel and a drop of a program onto a slot.

#include "PhantomWindowFixture.h"

#include <QDropEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QStyle>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QToolTip>

#include <functional>
#include <map>
#include <set>

#include "state/GonotGuard.h"
#include "library/WriteProgram.h"
#include "lists/DragCarrier.h"
#include "phantom/PhantomBanks.h"
#include "support/ProgramRuns.h"
#include "phantom/WritePhantomPanel.h"
#include "support/NameTyping.h"
#include "support/TextInk.h"

namespace vx::phantomwin {
namespace {

using Column = PhantomProgListClass::Column;

// The program a slot's record holds.
VX_Program programOf(const Block& record)
{
    VX_Program program;
    program.Data = record;
    return program;
}

class PhantomWindowTest : public PhantomWindowFixture {};

TEST_F(PhantomWindowTest, EveryWayInOpensTheWindow)
{
    const std::vector<std::pair<const char*, std::function<void()>>> ways{
        {"the PHANTOM side button", [this] { clickButton(*rig.editor().QvzButPH()); }},
        {"File > Phantom Program Banks", [this] { rig.choose("FilePhantomBanks"); }},
        {"command 508", [this] { rig.registry().openByCode(508); }},
    };
    for (const auto& [way, run] : ways) {
        if (PhanSnd* w = window())
            w->close();
        rig.settle();
        ASSERT_EQ(window(), nullptr) << way;
        run();
        rig.settle();
        PhanSnd* w = window();
        ASSERT_NE(w, nullptr) << way;
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Phantom Banks")) << way;
        EXPECT_TRUE(store().ACTIVE) << way << ": it opens on the phantom banks";
    }
}

TEST_F(PhantomWindowTest, TheMenuBarHasItsItemsTextsAndShortcutsOnce)
{
    PhanSnd& w = open();
    const std::vector<std::tuple<const char*, const char*, const char*>> items{
        {"EditNewCollection", "New Collection", ""},
        {"FileLoadBankCollectionFile", "Load Bank Collection File", "Ctrl+L"},
        {"FileSaveBankCollectionFile", "Save Bank Collection File As", "Ctrl+S"},
        {"FileLoadBankFrom", "Load Banks From", ""},
        {"LoadBankFromFromFile", "From File...", ""},
        {"UserBankBank0", "Bank ROM 001-100", ""},
        {"UserBankBank1", "Bank ROM 101-200", ""},
        {"UserBankBank2", "Bank USER 201-300", ""},
        {"LoadFromGeneticsTopOffSpring", "Genetics Top OffSpring", "Ctrl+G"},
        {"FileExportBankasSysExFile", "Export Bank as SysEx File ", ""},
        {"ExportBankSyx0", "Bank ROM 001-100", ""},
        {"ExportBankSyx1", "Bank ROM 101-200", ""},
        {"ExportBankSyx2", "Bank USER 201-300", ""},
        {"FileClose", "Close", "Ctrl+W"},
        {"EditCopyX", "Copy Program", "Ctrl+C"},
        {"EditPaste", "Paste Program", "Ctrl+V"},
        {"EditAddCurrentProgram", "Add Current Program", "Ctrl+A"},
        {"EditInitialize", "Initialize", "Ctrl+I"},
        {"EditClearBank", "Remove Bank", ""},
        {"EditAddIntializedbank", "Add Intialized bank", ""},
        {"DumptoUserBank0", "Send to Bank ROM 001-100", ""},
        {"DumptoUserBank1", "Send to Bank ROM 101-200", ""},
        {"DumptoUserBank2", "Send to Bank USER 201-300", ""},
    };
    for (const auto& [name, text, shortcut] : items) {
        QAction* item = w.menus()->item(name);
        ASSERT_NE(item, nullptr) << name;
        EXPECT_EQ(item->text().toStdString(), text) << name;
        EXPECT_EQ(item->shortcut().toString().toStdString(), shortcut) << name;
    }
    std::set<QString> shortcuts;
    for (QAction* item : w.menus()->items()) {
        if (item->shortcut().isEmpty())
            continue;
        EXPECT_TRUE(shortcuts.insert(item->shortcut().toString()).second) << item->shortcut().toString().toStdString();
    }
    // Every command has its handler: all are enabled while the window is open.
    w.menus()->updateEnabled();
    for (QAction* command : w.menus()->commands())
        EXPECT_TRUE(command->isEnabled()) << command->objectName().toStdString();
}

TEST_F(PhantomWindowTest, TheFactoryPanelHidesExactlyTheItemsThatChangeBanks)
{
    PhanSnd& w = open();
    const std::set<std::string> phantomOnly{"EditPaste",        "EditClearBank",
                                            "sepMenu0",         "sepMenu1",
                                            "FileLoadBankFrom", "FileLoadBankCollectionFile",
                                            "FileSaveBankCollectionFile", "EditNewCollection",
                                            "EditAddCurrentProgram",      "EditAddIntializedbank"};
    // Every item of the bar but those inside the "Load Banks From" submenu,
    // which go with their holder.
    const std::vector<std::string> topItems{
        "EditNewCollection", "FileLoadBankCollectionFile", "FileSaveBankCollectionFile", "sepMenu0",
        "FileLoadBankFrom",  "FileExportBankasSysExFile",  "ExportBankSyx0",             "ExportBankSyx1",
        "ExportBankSyx2",    "UntitledSeparator",          "FileClose",                  "EditCopyX",
        "EditPaste",         "EditAddCurrentProgram",      "EditInitialize",             "sepMenu1",
        "EditClearBank",     "EditAddIntializedbank",      "DumptoUserBank0",            "DumptoUserBank1",
        "DumptoUserBank2"};
    const auto expectShown = [&](bool phantomPanel) {
        for (const std::string& name : topItems) {
            QAction* item = w.menus()->item(name);
            ASSERT_NE(item, nullptr) << name;
            EXPECT_EQ(item->isVisible(), phantomPanel || !phantomOnly.contains(name)) << name << phantomPanel;
        }
    };
    expectShown(true);
    clickButton(*w.PCON->But_Factory);
    EXPECT_FALSE(store().ACTIVE);
    EXPECT_FALSE(w.PCON->Combo_Bank->isVisible());
    EXPECT_TRUE(w.PCON->FacList->isVisible());
    expectShown(false);
    clickButton(*w.PCON->ButPhantomBanks);
    EXPECT_TRUE(store().ACTIVE);
    expectShown(true);
}

TEST_F(PhantomWindowTest, TheLayoutFollowsThePanelsHeight)
{
    PhanSnd& w = open();
    Phantom_control& panel = *w.PCON;
    const std::vector<std::pair<int, int>> heights{{558, 16}, {559, 16}, {560, 17}};
    for (const auto& [height, rows] : heights) {
        panel.resize(PhanSnd::kWidth, height);
        EXPECT_EQ(panel.LabelB->y(), 50);
        EXPECT_EQ(panel.Combo_Bank->geometry(), QRect(10, 70, 445, 90));
        EXPECT_EQ(panel.LabelP->y(), 160);
        EXPECT_EQ(panel.Combo_Prog->y(), 180);
        EXPECT_EQ(panel.Combo_Prog->height(), rows * 22 + 2) << height;
    }
}

TEST_F(PhantomWindowTest, ThePanelHasTheWholeSizeWithTheMenuBarAboveIt)
{
    PhanSnd& w = open();
    ASSERT_TRUE(sim::processUntil([&] { return w.PCON->size() == QSize(PhanSnd::kWidth, PhanSnd::kHeight); }))
        << w.PCON->width() << " x " << w.PCON->height();
    EXPECT_EQ(w.height(), PhanSnd::kHeight + w.menuBar()->height());
    EXPECT_GE(w.PCON->y(), w.menuBar()->geometry().bottom()) << "the bar covers none of it";
    EXPECT_EQ(w.PCON->Combo_Prog->height(), 16 * 22 + 2) << "sixteen whole rows";
    w.resize(PhanSnd::kWidth, 0);
    EXPECT_TRUE(sim::processUntil([&] { return w.PCON->height() == PhanSnd::kMinHeight; })) << w.PCON->height();
}

TEST_F(PhantomWindowTest, LoadBankCollectionFileAsksToSaveTheCurrentCollectionFirst)
{
    const QString folder = rig.outside.tmp.path();
    const std::string other = (folder + QStringLiteral("/other.vx_banks")).toStdString();
    const std::string savedAs = (folder + QStringLiteral("/saved.vx_banks")).toStdString();
    const std::string unwritable = (folder + QStringLiteral("/no such folder/saved.vx_banks")).toStdString();
    Block otherBanks;
    for (int b = 0; b < 2; ++b)
        for (int s = 0; s < 100; ++s) {
            const Block record = SimSynth::makeRecord(500 + 100 * b + s);
            otherBanks.insert(otherBanks.end(), record.begin(), record.end());
        }
    const std::vector<Block> banks{Block(otherBanks.begin(), otherBanks.begin() + 31600),
                                   Block(otherBanks.begin() + 31600, otherBanks.end())};
    const Block otherFile = PhantomBanks::collectionImage(banks, std::vector<std::string>{"OTHER A", "OTHER B"});
    ASSERT_TRUE(sim::writeFileBytes(QString::fromStdString(other), otherFile));

    PhanSnd& w = open();
    using Boxes = fakes::FakeMessageBoxes;
    struct Case {
        const char* what;
        int answer;
        std::vector<std::string> paths;   // the save dialog's, then the open dialog's
        bool loaded;
    };
    const Case cases[] = {
        {"Cancel", Boxes::kCancel, {other}, false},
        {"Yes, the save dialog cancelled", Boxes::kYes, {"", other}, false},
        {"Yes, the save failed", Boxes::kYes, {unwritable, other}, false},
        {"No", Boxes::kNo, {other}, true},
        {"Yes, saved", Boxes::kYes, {savedAs, other}, true},
    };
    Block replacedBySave;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        addBank(c.what, 900);   // the collection differs from the file's
        const Block before = store().image();
        if (c.paths.front() == savedAs)
            replacedBySave = before;
        rig.outside.messages.yesNoCancelAsked.clear();
        rig.outside.messages.yesNoCancelAnswers = {c.answer};
        rig.outside.dialogs.asked.clear();
        rig.outside.dialogs.answers = {c.paths.begin(), c.paths.end()};
        EXPECT_TRUE(choose(w, "FileLoadBankCollectionFile"));
        EXPECT_EQ(rig.outside.messages.yesNoCancelAsked, std::vector<std::string>{"Save Current Collection?"});
        const bool opened = std::any_of(rig.outside.dialogs.asked.begin(), rig.outside.dialogs.asked.end(),
                                        [](const auto& asked) { return !asked.save; });
        EXPECT_EQ(opened, c.loaded) << "the file is chosen only once the collection may go";
        if (c.loaded) {
            EXPECT_EQ(store().image(), otherFile);
            EXPECT_EQ(w.PCON->Combo_Bank->topLevelItemCount(), 2);
        } else {
            EXPECT_EQ(store().image(), before) << "the collection is kept";
        }
    }
    EXPECT_EQ(sim::fileBytes(QString::fromStdString(savedAs)), replacedBySave)
        << "the collection saved was the one replaced";
    EXPECT_EQ(rig.outside.failures.paths, std::vector<std::string>{unwritable});
}

TEST_F(PhantomWindowTest, ACollectionWithLatin1NamesATabAndAnOverlongNameLoadsWholeAndIsSavedAsRead)
{
    std::vector<Block> banks;
    for (int b = 0; b < 3; ++b) {
        Block bank;
        for (int s = 0; s < 100; ++s) {
            const Block record = SimSynth::makeRecord(700 + 100 * b + s);
            bank.insert(bank.end(), record.begin(), record.end());
        }
        banks.push_back(std::move(bank));
    }
    const std::string accented = "Cr\xE8me br\xFBl\xE9" "e";
    const std::string tabbed = "Lead\tPads";
    const std::string overlong(1 << 20, 'N');
    const Block file = PhantomBanks::collectionImage(banks, std::vector<std::string>{accented, tabbed, overlong});
    const QString path = rig.outside.tmp.filePath(QStringLiteral("latin.vx_banks"));
    const QString savedAs = rig.outside.tmp.filePath(QStringLiteral("saved.vx_banks"));
    ASSERT_TRUE(sim::writeFileBytes(path, file));

    PhanSnd& w = open();
    rig.outside.messages.yesNoCancelAnswers = {fakes::FakeMessageBoxes::kNo};
    rig.outside.dialogs.answers = {path.toStdString()};
    EXPECT_TRUE(choose(w, "FileLoadBankCollectionFile"));
    EXPECT_TRUE(rig.outside.messages.messages.empty()) << rig.outside.messages.messages.front();
    ASSERT_EQ(store().bankCount(), 3);
    PhantomBankListClass& list = *w.PCON->Combo_Bank;
    ASSERT_EQ(list.topLevelItemCount(), 3);
    EXPECT_EQ(list.topLevelItem(0)->text(1), QString::fromLatin1(accented.data(), qsizetype(accented.size())));
    EXPECT_EQ(list.topLevelItem(1)->text(1), QStringLiteral("Lead Pads")) << "the TAB is shown as a space";
    EXPECT_EQ(list.topLevelItem(2)->text(1), QString(255, QLatin1Char('N'))) << "a name is cut at 255 bytes";
    for (int row : {2, 0, 1}) {
        hands::click(*list.viewport(), list.visualItemRect(list.topLevelItem(row)).center());
        rig.settle();
        EXPECT_EQ(store().phan_BANK, row);
        EXPECT_EQ(store().PHAN_P[0].GetData(), SimSynth::makeRecord(700 + 100 * row)) << row;
    }

    rig.outside.dialogs.answers = {savedAs.toStdString()};
    EXPECT_TRUE(choose(w, "FileSaveBankCollectionFile"));
    EXPECT_EQ(sim::fileBytes(savedAs),
              PhantomBanks::collectionImage(banks, std::vector<std::string>{accented, tabbed, overlong.substr(0, 255)}))
        << "the names written back as they were read, the overlong one as cut";
}

TEST_F(PhantomWindowTest, ABankNameEditedInPlaceKeepsItsLatin1LettersThroughToTheCollectionFile)
{
    std::vector<Block> banks;
    for (int b = 0; b < 2; ++b) {
        Block bank;
        for (int s = 0; s < 100; ++s) {
            const Block record = SimSynth::makeRecord(900 + 100 * b + s);
            bank.insert(bank.end(), record.begin(), record.end());
        }
        banks.push_back(std::move(bank));
    }
    const std::string first = "PLAIN";
    const QString path = rig.outside.tmp.filePath(QStringLiteral("cafe.vx_banks"));
    const QString savedAs = rig.outside.tmp.filePath(QStringLiteral("cafe-saved.vx_banks"));
    ASSERT_TRUE(sim::writeFileBytes(
        path, PhantomBanks::collectionImage(banks, std::vector<std::string>{first, "Caf\xE9 \xE0 la carte"})));
    PhanSnd& w = open();
    rig.outside.messages.yesNoCancelAnswers = {fakes::FakeMessageBoxes::kNo};
    rig.outside.dialogs.answers = {path.toStdString()};
    ASSERT_TRUE(choose(w, "FileLoadBankCollectionFile"));
    ASSERT_EQ(store().bankCount(), 2);

    // Whether the typing replaces the name (else it goes on at its end), what
    // is typed, and the name the bank then has (Latin-1 bytes).
    struct Edit {
        bool replace;
        QString typed;
        std::string name;
    };
    const Edit edits[] = {
        {false, QStringLiteral(" 2"), "Caf\xE9 \xE0 la carte 2"},
        // The euro sign and the omega are no Latin-1 characters: refused.
        {false, QStringLiteral("\u20AC\u03A9!"), "Caf\xE9 \xE0 la carte 2!"},
        {true, QStringLiteral("Cr\u00E8me br\u00FBl\u00E9e \u00D7\u00BD"), "Cr\xE8me br\xFBl\xE9" "e \xD7\xBD"},
    };
    PhantomBankListClass& list = *w.PCON->Combo_Bank;
    for (const Edit& edit : edits) {
        const std::string where = edit.typed.toStdString();
        const QString shown = QString::fromLatin1(edit.name.data(), qsizetype(edit.name.size()));
        QTreeWidgetItem* row = list.topLevelItem(1);
        hands::doubleClick(*list.viewport(), list.visualItemRect(row).center());
        rig.settle();
        auto* field = qobject_cast<QLineEdit*>(list.itemWidget(row, 1));
        ASSERT_NE(field, nullptr) << where;
        if (edit.replace)
            field->selectAll();
        else
            field->end(false);
        sim::typeText(*field, edit.typed);
        EXPECT_EQ(field->text().toStdString(), shown.toStdString()) << where;
        sim::pressKey(*field, Qt::Key_Return);
        rig.settle();
        EXPECT_EQ(row->text(1).toStdString(), shown.toStdString()) << where;
        EXPECT_EQ(store().BANK_NAME[1], edit.name) << where;

        rig.outside.dialogs.answers = {savedAs.toStdString()};
        ASSERT_TRUE(choose(w, "FileSaveBankCollectionFile"));
        const std::vector<std::string> names{first, edit.name};
        EXPECT_EQ(sim::fileBytes(savedAs), PhantomBanks::collectionImage(banks, names)) << where;
    }
}

TEST_F(PhantomWindowTest, ABankFileRefusedIsNamedAsItsFileNameReads)
{
    const QString path = rig.outside.tmp.filePath(QStringLiteral("Cr\u00E8me.vx_bank"));
    ASSERT_TRUE(sim::writeFileBytes(path, Block(100, 0x41)));
    PhanSnd& w = open();
    const Block before = store().image();
    rig.outside.dialogs.answers = {path.toStdString()};
    EXPECT_TRUE(choose(w, "LoadBankFromFromFile"));
    ASSERT_EQ(rig.outside.messages.messages.size(), 1u);
    EXPECT_EQ(rig.outside.messages.messages.front(),
              "The file \"Cr\xC3\xA8me.vx_bank\" is not a bank of 100 programs: nothing was loaded.");
    EXPECT_EQ(store().image(), before);
}

TEST_F(PhantomWindowTest, TheFactoryListLeavesAChoiceMadeUnderTheEchoGuardUnshown)
{
    PhanSnd& w = open();
    clickButton(*w.PCON->But_Factory);
    ASSERT_EQ(store().shownFactoryList(), 0);
    PhantomBankListClass& list = *w.PCON->FacList;
    const auto clickRow = [&](int row) {
        hands::click(*list.viewport(), list.visualItemRect(list.topLevelItem(row)).center());
    };
    {
        GonotGuard guard(rig.state().editor.GONOT);
        clickRow(2);
    }
    EXPECT_EQ(store().shownFactoryList(), 0);
    clickRow(3);
    EXPECT_EQ(store().shownFactoryList(), 3);
}

TEST_F(PhantomWindowTest, GeneticsTopOffspringSaysNothingToPasteBeforeTheGeneticsWindowWasOpened)
{
    PhanSnd& w = open();
    const std::int64_t before = store().bankCount();
    rig.outside.messages.messages.clear();
    EXPECT_TRUE(choose(w, "LoadFromGeneticsTopOffSpring"));
    EXPECT_EQ(rig.outside.messages.messages, std::vector<std::string>{"Nothing to paste!"});
    EXPECT_EQ(store().bankCount(), before);
}

TEST_F(PhantomWindowTest, BankCommandsOfTheMenuChangeTheListsShown)
{
    PhanSnd& w = open();
    const std::int64_t before = store().bankCount();
    EXPECT_TRUE(choose(w, "EditAddIntializedbank"));
    EXPECT_EQ(store().bankCount(), before + 1);
    EXPECT_EQ(w.PCON->Combo_Bank->topLevelItemCount(), before + 1);
    EXPECT_EQ(w.PCON->Combo_Bank->ListIndex(), before) << "the new bank is shown";
    EXPECT_EQ(w.PCON->Combo_Prog->rowCount(), 100);
    EXPECT_TRUE(choose(w, "EditClearBank"));
    EXPECT_EQ(store().bankCount(), before);
    EXPECT_EQ(w.PCON->Combo_Bank->topLevelItemCount(), before);
}

TEST_F(PhantomWindowTest, CloseHidesTheWindowAndTheNextOpeningShowsItAsItWas)
{
    addBank("SECOND", 300);
    PhanSnd& w = open();
    w.PCON->Combo_Bank->rows().selectRow(1);
    store().Select_Bank();
    clickCell(w, 7, Column::Name);
    EXPECT_TRUE(choose(w, "FileClose"));
    EXPECT_EQ(window(), nullptr);
    PhanSnd& again = open();
    EXPECT_EQ(&again, &w);
    EXPECT_EQ(again.PCON->Combo_Bank->ListIndex(), 1);
    EXPECT_EQ(again.PCON->Combo_Prog->selectedRow(), 7);
}

TEST_F(PhantomWindowTest, TheSendColumnAuditionsTheRowAndSaysSo)
{
    addBank("AUDITION", 500);
    PhanSnd& w = open();
    w.PCON->Combo_Bank->rows().selectRow(store().uCount);
    store().Select_Bank();
    for (const bool factory : {false, true}) {
        if (factory)
            clickButton(*w.PCON->But_Factory);
        const VX_Program shown = store().PHAN_P[4];
        ASSERT_TRUE(shown.hasWholeRecord()) << factory;
        const std::size_t channelBefore = rig.synth().heardChannelMessages.size();
        clickCell(w, 4, Column::Send);
        EXPECT_EQ(w.PCON->Combo_Prog->selectedRow(), 4) << factory;
        EXPECT_EQ(rig.synth().editBuffer.Data, shown.Data) << factory;
        EXPECT_EQ(w.PCON->Stat->text().toStdString(), "Sent: " + shown.Name()) << factory;
        // Then All Notes Off on every channel.
        std::vector<std::vector<std::uint8_t>> silenced(rig.synth().heardChannelMessages.begin()
                                                            + static_cast<std::ptrdiff_t>(channelBefore),
                                                        rig.synth().heardChannelMessages.end());
        std::vector<std::vector<std::uint8_t>> everyChannel;
        for (std::uint8_t channel = 0; channel < 16; ++channel)
            everyChannel.push_back({static_cast<std::uint8_t>(0xB0 | channel), 123, 0});
        EXPECT_EQ(silenced, everyChannel) << factory;
    }
}

TEST_F(PhantomWindowTest, EditSendsTheSlotAndTheSynthesizerHoldsIt)
{
    addBank("EXCHANGE", 700);
    PhanSnd& w = open();
    w.PCON->Combo_Bank->rows().selectRow(store().uCount);
    store().Select_Bank();
    clickCell(w, 12, Column::Name);
    const Block slot = store().get_prgData(store().uCount, 12);
    clickButton(*w.PCON->But_Edit);
    EXPECT_EQ(rig.synth().editBuffer.Data, slot);
    EXPECT_EQ(rig.state().editor.EVL_EDIT.Data, slot);
}

TEST_F(PhantomWindowTest, AddCurrentProgramStoresTheSynthesizersEditProgramInTheSlot)
{
    store().EXE_AddInitializedBank();
    PhanSnd& w = open();
    w.PCON->Combo_Bank->rows().selectRow(store().uCount);
    store().Select_Bank();
    clickCell(w, 9, Column::Name);
    rig.synth().editBuffer.SetData(SimSynth::makeRecord(4242));
    const Block synthProgram = *rig.synth().editBuffer.Data;
    EXPECT_TRUE(choose(w, "EditAddCurrentProgram"));
    rig.settle();
    EXPECT_EQ(store().get_prgData(store().uCount, 9), synthProgram);
    EXPECT_EQ(rig.outside.messages.yesNoCancelAsked.size(), 0u) << "an initial slot is replaced without a question";
    EXPECT_EQ(w.PCON->Combo_Prog->cell(9, 1), programOf(synthProgram).Name());
}

TEST_F(PhantomWindowTest, TheWriteProgramDialogWritesTheEditProgramIntoAPhantomSlot)
{
    store().EXE_AddInitializedBank();
    const std::int64_t bank = store().uCount;
    open();
    ASSERT_TRUE(rig.choose("EditWriteProgram"));
    rig.settle();
    writesnd* dialog = sim::WindowRig::openWindow<writesnd>();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(dialog->But_PHANTOM->isEnabled());
    dialog->But_PHANTOM->click();
    auto* panel = dynamic_cast<WritePhantomContainer*>(dialog->WritePhan);
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->isVisible());
    panel->Combo_Bank->setListIndex(static_cast<int>(bank));
    panel->Combo_Prog->setListIndex(21);
    rig.settle();
    panel->sper->setText(QStringLiteral("NEW NAME"));
    EXPECT_TRUE(sim::saveWindowPictures(*dialog, QStringLiteral("write-program-phantom")));
    dialog->oks->click();
    rig.settle();
    EXPECT_EQ(sim::WindowRig::openWindow<writesnd>(), nullptr) << "the dialog closes after the store";
    const VX_Program slot = programOf(store().get_prgData(bank, 21));
    EXPECT_EQ(slot.Name(), "NEW NAME    ");
    EXPECT_EQ(slot.Data, rig.state().editor.EVL_EDIT.Data);
    EXPECT_EQ(rig.state().editor.EVL_EDIT.Name(), "NEW NAME    ");
    // The window has the store back once the dialog has gone.
    ASSERT_NE(window(), nullptr);
    EXPECT_EQ(store().LIST_PROG, static_cast<PhantomListView*>(window()->PCON->Combo_Prog));
}

// A bank name wider than the Write Program dialog's bank list ends in "..."
// and shows whole in the row's tooltip; a short one shows as it is.
TEST_F(PhantomWindowTest, ALongBankNameInTheWriteDialogIsElidedAndWholeInItsTooltip)
{
    const std::string longName = "A BANK NAME FAR TOO LONG TO FIT THE DESTINATION LIST OF THE DIALOG";
    addBank(longName, 300);
    addBank("SHORT", 400);
    ASSERT_TRUE(rig.choose("EditWriteProgram"));
    rig.settle();
    writesnd* dialog = sim::WindowRig::openWindow<writesnd>();
    ASSERT_NE(dialog, nullptr);
    dialog->But_PHANTOM->click();
    rig.settle();
    auto* panel = dynamic_cast<WritePhantomContainer*>(dialog->WritePhan);
    ASSERT_NE(panel, nullptr);
    PhantomBankListClass& banks = *panel->Combo_Bank;
    const auto rowOf = [&](const std::string& name) {
        for (int r = 0; r < banks.topLevelItemCount(); ++r)
            if (banks.topLevelItem(r)->text(1).toStdString() == name)
                return r;
        return -1;
    };
    const int longRow = rowOf(longName), shortRow = rowOf("SHORT");
    ASSERT_GE(longRow, 0);
    ASSERT_GE(shortRow, 0);
    EXPECT_TRUE(sim::saveWindowPictures(*dialog, QStringLiteral("write-program-long-bank-name")));

    const auto tooltipOf = [&](int row) {
        banks.scrollToItem(banks.topLevelItem(row));
        const QPoint at = banks.visualRect(banks.model()->index(row, 1)).center();
        QHelpEvent hover(QEvent::ToolTip, at, banks.viewport()->mapToGlobal(at));
        QApplication::sendEvent(banks.viewport(), &hover);
        // An ignored hover offers no tooltip.
        return hover.isAccepted() && QToolTip::isVisible() ? QToolTip::text().toStdString() : std::string();
    };
    EXPECT_EQ(tooltipOf(shortRow), "");
    EXPECT_EQ(tooltipOf(longRow), longName);
    QToolTip::hideText();

    dialog->scl->click();
}

// The labels of the Write Program dialog stand where they stood when the
// user switches from BANKS to PHANTOM: their texts start at the same point of
// the dialog in the same font, and each reads whole.
TEST_F(PhantomWindowTest, TheWriteDialogLabelsStayInPlaceBetweenThePanels)
{
    store().EXE_AddInitializedBank();
    ASSERT_TRUE(rig.choose("EditWriteProgram"));
    rig.settle();
    writesnd* dialog = sim::WindowRig::openWindow<writesnd>();
    ASSERT_NE(dialog, nullptr);
    auto* device = dynamic_cast<WriteProgContainer*>(dialog->WriteProg);
    ASSERT_NE(device, nullptr);
    // Where a label's text starts in the dialog while its panel shows.
    const auto textStart = [&](const QLabel& label) {
        const QRect text = label.style()->itemTextRect(label.fontMetrics(), label.contentsRect(),
                                                       int(label.alignment()), true, label.text());
        return label.mapTo(dialog, text.topLeft());
    };
    std::vector<std::pair<QPoint, QFont>> banks;
    for (const QLabel* label : {device->Label3, device->Categ11, device->Categ, device->Label1}) {
        banks.emplace_back(textStart(*label), label->font());
        EXPECT_TRUE(sim::labelReadsWhole(*label));
    }
    dialog->But_PHANTOM->click();
    rig.settle();
    auto* phantom = dynamic_cast<WritePhantomContainer*>(dialog->WritePhan);
    ASSERT_NE(phantom, nullptr);
    ASSERT_TRUE(phantom->isVisible());
    const QLabel* labels[] = {phantom->Label3, phantom->Categ11, phantom->Categ, phantom->Label1};
    for (std::size_t i = 0; i < banks.size(); ++i) {
        const QLabel& label = *labels[i];
        SCOPED_TRACE(label.text().toStdString());
        EXPECT_EQ(textStart(label), banks[i].first);
        EXPECT_EQ(label.font().family(), banks[i].second.family());
        EXPECT_EQ(label.font().pixelSize(), banks[i].second.pixelSize());
        EXPECT_TRUE(sim::labelReadsWhole(label));
    }
    EXPECT_TRUE(sim::saveWindowPictures(*dialog, QStringLiteral("write-program-labels-phantom")));
    dialog->But_BANKS->click();
    rig.settle();
    EXPECT_TRUE(sim::saveWindowPictures(*dialog, QStringLiteral("write-program-labels-banks")));
    dialog->scl->click();
}

// A drop as the platform delivers it: enter, move over the row, drop.
void dropOn(PhantomProgListClass& list, int row, const DragPayload& payload)
{
    QMimeData mime;
    hands::putPayload(mime, payload);
    hands::dragAndDrop(*list.viewport(), mime, list.cellBox(row, PhantomProgListClass::Column::Name).center());
}

TEST_F(PhantomWindowTest, AProgramDroppedOnASlotReplacesItAfterTheQuestion)
{
    addBank("DROPS", 900);
    PhanSnd& w = open();
    w.PCON->Combo_Bank->rows().selectRow(store().uCount);
    store().Select_Bank();
    clickCell(w, 5, Column::Name);
    const VX_Program& dragged = rig.state().bank.EVL_PROG[20];
    drag_Class_Prg& carrier = rig.state().lists.DRAG_P;
    const auto payload = carrier.startDrag(DragTags::kBank, {dragged}, 0, 20);
    ASSERT_TRUE(payload);
    const std::string replaced = store().PHAN_P[5].trimName();
    rig.outside.messages.yesNoAnswers = {true};
    dropOn(*w.PCON->Combo_Prog, 5, *payload);
    rig.settle();
    EXPECT_EQ(rig.outside.messages.yesNoAsked, std::vector<std::string>{"Replace: 6 " + replaced + "?"});
    EXPECT_EQ(store().get_prgData(store().uCount, 5), *dragged.Data);
    EXPECT_EQ(carrier.DRAG_COUNT(), 0);
    // Foreign text or a finished drag changes nothing.
    const Block kept = store().get_prgData(store().uCount, 5);
    dropOn(*w.PCON->Combo_Prog, 5, *payload);
    rig.settle();
    EXPECT_EQ(store().get_prgData(store().uCount, 5), kept);
}

TEST_F(PhantomWindowTest, OneSlotDraggedOntoAnotherOfTheListChangesPlaces)
{
    addBank("SWAPS", 1100);
    PhanSnd& w = open();
    const std::int64_t bank = store().uCount;
    w.PCON->Combo_Bank->rows().selectRow(bank);
    store().Select_Bank();
    const Block first = store().get_prgData(bank, 0);
    const Block fourth = store().get_prgData(bank, 3);
    drag_Class_Prg& carrier = rig.state().lists.DRAG_P;
    const auto payload = carrier.startDrag(DragTags::kPhantom, {store().PHAN_P[0]}, 0, 0);
    ASSERT_TRUE(payload);
    dropOn(*w.PCON->Combo_Prog, 3, *payload);
    rig.settle();
    EXPECT_EQ(store().get_prgData(bank, 0), fourth);
    EXPECT_EQ(store().get_prgData(bank, 3), first);
}

TEST_F(PhantomWindowTest, KeysPlayNotesAndEscapeDoesNotClose)
{
    PhanSnd& w = open();
    const std::vector<std::tuple<int, QString, bool>> keys{
        {Qt::Key_Escape, QString(QChar(27)), false},
        {Qt::Key_A, QString(QChar(1)), false},
        {Qt::Key_Z, QStringLiteral("z"), true},
    };
    for (const auto& [key, text, plays] : keys) {
        const std::size_t before = rig.synth().heardChannelMessages.size();
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(&w, &press);
        rig.settle();
        EXPECT_EQ(rig.synth().heardChannelMessages.size() > before, plays) << text.toStdString();
        EXPECT_NE(window(), nullptr) << "the window stays open";
    }
}

TEST_F(PhantomWindowTest, AContextClickShowsTheSlotMenuAtTheClick)
{
    addBank("MENU", 1300);
    PhanSnd& w = open();
    w.PCON->Combo_Bank->rows().selectRow(store().uCount);
    store().Select_Bank();
    clickCell(w, 2, Column::Name);
    const int before = rig.outside.popups.calls;
    PhantomProgListClass& list = *w.PCON->Combo_Prog;
    const QPoint at = list.cellBox(2, Column::Name).center();
    hands::click(*list.viewport(), at, Qt::RightButton);
    rig.settle();
    ASSERT_EQ(rig.outside.popups.calls, before + 1);
    const QPoint global = list.viewport()->mapToGlobal(at);
    EXPECT_FALSE(rig.outside.popups.lastPlace.atMouse);
    EXPECT_EQ(rig.outside.popups.lastPlace.x, global.x());
    EXPECT_EQ(rig.outside.popups.lastPlace.y, global.y());
}

void doubleClickAt(QWidget& target, QPoint at)
{
    QMouseEvent twice(QEvent::MouseButtonDblClick, at, target.mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(&target, &twice);
}

void typeInto(QWidget& target, std::initializer_list<QString> keys)
{
    for (const QString& key : keys) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, key);
        QApplication::sendEvent(&target, &press);
    }
}

TEST_F(PhantomWindowTest, TypingInTheEditedNameRenamesTheSlotAndTheBank)
{
    addBank("RENAMES", 1500);
    PhanSnd& w = open();
    const std::int64_t bank = store().uCount;
    w.PCON->Combo_Bank->rows().selectRow(bank);
    store().Select_Bank();
    clickCell(w, 3, Column::Name);
    PhantomProgListClass& list = *w.PCON->Combo_Prog;
    const QPoint at = list.cellBox(3, Column::Name).center();
    doubleClickAt(*list.viewport(), at);
    auto* edit = qobject_cast<QLineEdit*>(list.indexWidget(list.model()->index(3, 0)));
    ASSERT_NE(edit, nullptr);
    edit->clear();
    // Every key typed renames at once.
    typeInto(*edit, {QStringLiteral("N"), QStringLiteral("U")});
    rig.settle();
    EXPECT_EQ(programOf(store().get_prgData(bank, 3)).Name(), "NU          ");
    EXPECT_EQ(list.cell(3, 1), "NU          ");
    // Up to the 12 characters of a program name: the 13th is refused. The
    // typed text shows on the editor's own field, whatever the row colours.
    sim::typeText(*edit, QStringLiteral("ABCDEFGHIJK"));
    EXPECT_EQ(edit->text(), QStringLiteral("NUABCDEFGHIJ"));
    EXPECT_EQ(programOf(store().get_prgData(bank, 3)).Name(), "NUABCDEFGHIJ");
    EXPECT_TRUE(sim::textReadable(*edit));
    EXPECT_TRUE(sim::saveWindowPictures(w, QStringLiteral("phantom-banks-renaming")));

    PhantomBankListClass& banks = *w.PCON->Combo_Bank;
    QTreeWidgetItem* row = banks.topLevelItem(static_cast<int>(bank));
    const QPoint bankAt = banks.visualItemRect(row).center();
    doubleClickAt(*banks.viewport(), bankAt);
    auto* bankEdit = qobject_cast<QLineEdit*>(banks.itemWidget(row, 1));
    ASSERT_NE(bankEdit, nullptr);
    bankEdit->clear();
    typeInto(*bankEdit, {QStringLiteral("B"), QStringLiteral("K")});
    rig.settle();
    EXPECT_EQ(store().BANK_NAME[static_cast<std::size_t>(bank)], "BK");
    EXPECT_TRUE(sim::textReadable(*bankEdit));
}

TEST_F(PhantomWindowTest, Pictures)
{
    for (int b = 0; b < 5; ++b)
        addBank("BANK NUMBER " + std::to_string(b + 2), 100 * b);
    PhanSnd& w = open();
    w.PCON->Combo_Bank->rows().selectRow(2);
    store().Select_Bank();
    clickCell(w, 1, Column::Name);
    w.PCON->showStatus(QStringLiteral("Sent: PICTURE"));
    EXPECT_TRUE(sim::saveWindowPictures(w, QStringLiteral("phantom-banks")));
    clickButton(*w.PCON->But_Factory);
    EXPECT_TRUE(sim::saveWindowPictures(w, QStringLiteral("phantom-banks-factory")));
}

} // namespace
} // namespace vx::phantomwin
