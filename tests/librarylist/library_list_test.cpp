// The library list as the program builds it (the library family registered
// by the program's own register functions), over the simulated synthesizer:
// auditions, writes into the bank, the context menu, drops, the Add To
// Librarian dialog reached by Edit > Add to Library, the edit buffer filed
// when the program asks for it, and pictures of the three view modes.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

#include <memory>

#include "LibraryTestData.h"
#include "controls/RenameDialog.h"
#include "library/AddToWin.h"
#include "library/LibraryWindows.h"
#include "midi/Dump_req_Module.h"
#include "support/WindowRig.h"

namespace vx {
namespace {

using librarytest::libRecord;

// Stands in for the window that will hold the list (the bank manager).
struct Owner : LibraryListOwner {
    bool autoAudition = false;
    std::int64_t selectedProgram = -1;
    std::int64_t height = 0;
    int changes = 0;
    ListBox_ProgLib_Class* list = nullptr;
    AppState* app = nullptr;
    bool isAUTO() override { return autoAudition; }
    std::int64_t getParentHeight() override { return height; }
    std::int64_t getCurProgram() override { return selectedProgram; }
    void ChangeCategory() override
    {
        ++changes;
        list->fun_DisplayCat(app->lists.PLIB.Current_Cat);
    }
};

struct LibraryList : ::testing::Test {
    LibraryList()
    {
        family = rig.registry().kept<LibraryWindows>();
        if (!family)
            return;
        list.reset(family->makeList(nullptr));
        owner.list = list.get();
        owner.app = &rig.state();
        list->setOwner(&owner);
        list->resize(341, 400);
        list->show();
        rig.settle();
    }
    ~LibraryList() override { list.reset(); }

    Library_Class& lib() { return rig.state().lists.PLIB; }
    SimSynth& synth() { return rig.synth(); }

    // Category c holds `count` records "LIB <n>" of distinct contents, and shows.
    void fill(std::int64_t c, int count)
    {
        for (int n = 1; n <= count; ++n) {
            VX_Program p;
            p.SetData(SimSynth::makeRecord(500 + n));
            p.SetName("LIB " + std::to_string(n));
            lib().AddItem(*p.Data, c);
        }
        list->fun_DisplayCat(c);
        rig.settle();
    }
    void forgetHeard()
    {
        synth().heardMessages.clear();
        synth().counters = {};
    }
    std::vector<Block> bankMirror()
    {
        std::vector<Block> bank;
        for (std::size_t n = 0; n < 300; ++n)
            bank.push_back(rig.state().bank.EVL_PROG[n].GetData());
        return bank;
    }
    // A press of a button at a point of row `row` (x, y within the row).
    void press(std::int64_t row, QPoint inRow, Qt::MouseButton button = Qt::LeftButton)
    {
        const QRect cell = list->visualRect(list->model()->index(static_cast<int>(row), 0));
        const QPoint at = cell.topLeft() + inRow;
        QMouseEvent down(QEvent::MouseButtonPress, at, list->viewport()->mapToGlobal(at), button, button,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(list->viewport(), &down);
        QMouseEvent up(QEvent::MouseButtonRelease, at, list->viewport()->mapToGlobal(at), button, Qt::NoButton,
                       Qt::NoModifier);
        QCoreApplication::sendEvent(list->viewport(), &up);
        rig.settle();
    }
    Block editDumpOf(const Block& record)
    {
        VX_Program p;
        p.SetData(record);
        return p.Format_Program_EDIT(rig.state().synth.MIDI_CH);
    }

    sim::WindowRig rig;
    LibraryWindows* family = nullptr;
    Owner owner;
    std::unique_ptr<ListBox_ProgLib_Class> list;
};

TEST_F(LibraryList, AClickOnARowAuditionsItAndChangesNothingElse)
{
    ASSERT_TRUE(rig.online);
    ASSERT_NE(family, nullptr);
    owner.autoAudition = true;
    fill(2, 5);
    const Block library = lib().file_LibCollect();
    const std::vector<Block> bank = bankMirror();
    forgetHeard();

    press(3, {100, 20});
    EXPECT_EQ(list->get_Selected(), (std::vector<std::int64_t>{3}));
    EXPECT_EQ(synth().heardMessages, (std::vector<std::vector<std::uint8_t>>{editDumpOf(lib().getItem(3, 2))}));
    EXPECT_EQ(synth().editBuffer.GetData(), lib().getItem(3, 2));
    EXPECT_EQ(lib().file_LibCollect(), library);
    EXPECT_EQ(bankMirror(), bank);

    // A row picked while received data is shown auditions nothing.
    forgetHeard();
    rig.state().editor.GONOT = true;
    press(1, {100, 20});
    rig.state().editor.GONOT = false;
    EXPECT_TRUE(synth().heardMessages.empty());
}

TEST_F(LibraryList, WithAutoAuditionOffTheSendIconAuditionsAndAClickBesideItOnlySelects)
{
    ASSERT_TRUE(rig.online);
    fill(0, 6);
    forgetHeard();

    press(1, {100, 20});
    EXPECT_EQ(list->get_Selected(), (std::vector<std::int64_t>{1}));
    EXPECT_TRUE(synth().heardMessages.empty()) << "beside the icon: only selected";

    press(4, {260, 15});   // the icon of an expanded row lies at (240, 8)
    EXPECT_EQ(list->get_Selected(), (std::vector<std::int64_t>{4}));
    EXPECT_EQ(synth().heardMessages, (std::vector<std::vector<std::uint8_t>>{editDumpOf(lib().getItem(4, 0))}));

    forgetHeard();
    owner.autoAudition = true;
    press(4, {260, 15});
    EXPECT_EQ(synth().counters.editDumps, 0) << "with Auto Audition on the icon is gone";
}

TEST(LibraryListIcon, PlaceAndHitAreaFollowTheRowHeight)
{
    EXPECT_EQ(ListBox_ProgLib_Class::sendIconPlace(48, 341), QPointF(240, 8));
    EXPECT_EQ(ListBox_ProgLib_Class::sendIconPlace(20, 341), QPointF(261, 2.5));
    EXPECT_EQ(ListBox_ProgLib_Class::sendIconPlace(32, 341), QPointF(261, 8.5));
    struct Case {
        std::int64_t height;
        QPointF at;
        bool hit;
    };
    const Case cases[] = {
        {48, {240, 15}, false}, {48, {241, 15}, true}, {48, {282, 15}, true}, {48, {283, 15}, false},
        {48, {260, 7}, false},  {48, {260, 8}, true},  {48, {260, 22}, true}, {48, {260, 23}, false},
        {20, {261, 10}, false}, {20, {262, 10}, true}, {20, {303, 10}, true}, {20, {304, 10}, false},
        {20, {280, 2.5}, false}, {20, {280, 3}, true}, {20, {280, 17}, true}, {20, {280, 17.5}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ListBox_ProgLib_Class::hitsSendIcon(c.height, 341, c.at), c.hit)
            << c.height << " at " << c.at.x() << "," << c.at.y();
}

TEST_F(LibraryList, WritingRecordsToTheBankAsksAndWritesOneProgramPerAcknowledgement)
{
    ASSERT_TRUE(rig.online);
    fill(3, 4);
    list->selectRow(0);
    list->selectionModel()->select(list->model()->index(2, 0), QItemSelectionModel::Select);
    list->selectionModel()->select(list->model()->index(3, 0), QItemSelectionModel::Select);

    owner.selectedProgram = -1;
    list->fun_WriteProgramsFromLib();
    EXPECT_TRUE(rig.outside.messages.yesNoAsked.empty()) << "no bank program selected: nothing asked";

    owner.selectedProgram = 298;
    synth().options.holdAcknowledgements = true;
    synth().storedOrder.clear();
    rig.outside.messages.yesNoAnswers = {true};
    const std::string name298 = rig.state().bank.EVL_PROG[298].shownName();
    const std::string name299 = rig.state().bank.EVL_PROG[299].shownName();
    list->fun_WriteProgramsFromLib();
    ASSERT_EQ(rig.outside.messages.yesNoAsked.size(), 1u);
    EXPECT_EQ(rig.outside.messages.yesNoAsked[0],
              "Write to/Replace Programs: 299" + name298 + "  . . .  300" + name299 + "?");
    EXPECT_EQ(rig.state().bank.EVL_PROG[298].GetData(), lib().getItem(0, 3)) << "the lists show the write at once";
    EXPECT_EQ(rig.state().bank.EVL_PROG[299].GetData(), lib().getItem(2, 3));
    rig.settle();
    EXPECT_EQ(synth().storedOrder, std::vector<int>{298}) << "one program until it is acknowledged";
    synth().releaseAcknowledgements(1);
    rig.settle();
    EXPECT_EQ(synth().storedOrder, (std::vector<int>{298, 299}));
    synth().options.holdAcknowledgements = false;
    synth().releaseAcknowledgements();
    rig.settle();
    EXPECT_EQ(synth().storedOrder, (std::vector<int>{298, 299})) << "the third record has no slot past 300";
    EXPECT_EQ(synth().programs[299].GetData(), lib().getItem(2, 3));

    // One record to program 001, answered No: asked, nothing written.
    list->selectRow(1);
    owner.selectedProgram = 0;
    const Block before = rig.state().bank.EVL_PROG[0].GetData();
    list->fun_WriteProgramsFromLib();
    EXPECT_EQ(rig.outside.messages.yesNoAsked.back(),
              "Write to/Replace Program: 001 " + rig.state().bank.EVL_PROG[0].shownName() + "?");
    rig.settle();
    EXPECT_EQ(rig.state().bank.EVL_PROG[0].GetData(), before);
    EXPECT_EQ(synth().storedOrder.size(), 2u);
}

TEST_F(LibraryList, ARightClickActsOnTheRowItNames)
{
    fill(1, 6);
    list->selectRow(0);
    list->selectionModel()->select(list->model()->index(1, 0), QItemSelectionModel::Select);
    const std::string row4 = "5  " + lib().get_Name(1, 4);
    rig.outside.popups.chooseCaption = "Delete: " + row4;

    press(4, {100, 20}, Qt::RightButton);
    ASSERT_FALSE(rig.outside.popups.shown.empty());
    EXPECT_EQ(rig.outside.popups.lastEntries.front().caption, "Copy: " + row4);
    ASSERT_EQ(lib().getCatSize(1), 5) << "the clicked row, not the earlier selection, was deleted";
    for (std::int64_t i = 0; i < 5; ++i)
        EXPECT_NE(lib().get_Name(1, i), "LIB 5       ");
    EXPECT_EQ(list->rowCount(), 5) << "the list shows the library again";
}

TEST_F(LibraryList, CutPutsTheRecordsOnTheClipboardAndPasteFilesThemAgain)
{
    fill(4, 3);
    list->selectRow(0);
    list->selectionModel()->select(list->model()->index(2, 0), QItemSelectionModel::Select);
    const Block first = lib().getItem(0, 4);
    rig.outside.popups.chooseCaption = "Cut: 1  " + lib().get_Name(4, 0) + " ... 3  " + lib().get_Name(4, 2);
    list->PopUp({10, 10});
    EXPECT_EQ(lib().getCatSize(4), 1);
    EXPECT_EQ(lib().COPY_COUNT(), 2);

    list->selectRow(0);
    rig.outside.popups.chooseCaption = "Paste: LIB 1 and LIB 3";
    list->PopUp({10, 10});
    ASSERT_EQ(lib().getCatSize(4), 3);
    EXPECT_EQ(lib().getItem(1, 4), first);
}

TEST_F(LibraryList, DropsFileProgramsFromOtherListsAndExchangeRecordsWithinTheLibrary)
{
    fill(5, 4);
    drag_Class_Prg& carrier = rig.state().lists.DRAG_P;
    const auto bank = std::span<const VX_Program>(rig.state().bank.EVL_PROG).first(300);
    const std::int64_t dragged[] = {2, 4, 7};
    const std::uint8_t category7 = static_cast<std::uint8_t>(bank[7].category());
    auto payload = carrier.drag_row_PRG(bank, dragged, DragTags::kBank, 0, 2);
    ASSERT_TRUE(payload);
    EXPECT_TRUE(list->dropPayload(payload));
    ASSERT_EQ(lib().getCatSize(5), 7);
    EXPECT_EQ(lib().get_Name(5, 6), bank[7].Name());
    EXPECT_EQ(lib().get_Cat(5, 6), 5);
    EXPECT_EQ(bank[7].category(), category7) << "the bank programs keep their categories";
    EXPECT_EQ(carrier.DRAG_COUNT(), 0);

    // One record from row 0 onto row 3: the two change places.
    const Block row0 = lib().getItem(0, 5);
    const Block row3 = lib().getItem(3, 5);
    list->selectRow(0);
    payload = list->dragRow(0);
    ASSERT_TRUE(payload);
    list->dragOverRow(3);
    EXPECT_TRUE(list->dropPayload(payload));
    EXPECT_EQ(lib().getItem(0, 5), row3);
    EXPECT_EQ(lib().getItem(3, 5), row0);

    // Two records within the list change nothing and empty the carrier.
    const Block library = lib().file_LibCollect();
    list->selectRow(1);
    list->selectionModel()->select(list->model()->index(2, 0), QItemSelectionModel::Select);
    payload = list->dragRow(1);
    list->dragOverRow(4);
    EXPECT_FALSE(list->dropPayload(payload));
    EXPECT_EQ(lib().file_LibCollect(), library);
    EXPECT_EQ(carrier.DRAG_COUNT(), 0);

    // Foreign text, and a drag that has ended, change nothing.
    EXPECT_FALSE(list->dropPayload(std::nullopt));
    payload = carrier.drag_row_PRG(bank, dragged, DragTags::kBank, 0, 2);
    carrier.dragEnded(payload->generation);
    EXPECT_FALSE(list->dropPayload(payload));
    EXPECT_EQ(lib().file_LibCollect(), library);
}

TEST_F(LibraryList, ImportThroughTheOpenDialogTakesTheFileOrSaysNothingImported)
{
    const VX_Program single = rig.state().bank.EVL_PROG[12];
    const QString dir = rig.outside.tmp.path();
    auto write = [&](const QString& name, const Block& bytes) {
        QFile file(dir + QStringLiteral("/") + name);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(reinterpret_cast<const char*>(bytes.data()), qint64(bytes.size()));
        return file.fileName();
    };
    const QString program = write(QStringLiteral("one.syx"), single.Format_Program_EDIT(0));
    const QString junk = write(QStringLiteral("junk.syx"), Block(1500, 0x12));

    rig.outside.dialogs.answerWith(program);
    EXPECT_TRUE(family->commands.Load_LibraryPrg_Import_As());
    ASSERT_EQ(rig.outside.dialogs.asked.size(), 1u);
    EXPECT_EQ(rig.outside.dialogs.asked[0].title, kLoadProgramsTitle);
    const std::string filter = rig.outside.dialogs.asked[0].filter;
    for (const char* type : {"Raw Sysex Data", "Vortalux Program", "Vortalux  Banks Data", "Vortalux Program Library"})
        EXPECT_NE(filter.find(type), std::string::npos) << type;
    const std::int64_t c = single.category();
    EXPECT_EQ(lib().Current_Cat, c);
    EXPECT_EQ(list->rowCount(), 1) << "the list shows the program's category";
    EXPECT_EQ(lib().getItem(0, c), single.GetData());

    rig.outside.dialogs.answerWith(junk);
    EXPECT_FALSE(family->commands.Load_LibraryPrg_Import_As());
    EXPECT_EQ(rig.outside.messages.messages.back(), kNothingImported);

    const std::size_t told = rig.outside.messages.messages.size();
    rig.outside.dialogs.answerWith("");
    EXPECT_FALSE(family->commands.Load_LibraryPrg_Import_As()) << "cancelled";
    EXPECT_EQ(rig.outside.messages.messages.size(), told) << "a cancelled dialog tells nothing";
}

TEST_F(LibraryList, TheEditBufferAskedForIsFiledWhenItArrives)
{
    ASSERT_TRUE(rig.online);
    Block record = SimSynth::makeRecord(77);
    record[12] = 6;
    synth().editBuffer.SetData(record);
    synth().editBuffer.SetName("FROM SYNTH");
    forgetHeard();

    rig.engine().requests().req_DUMP_toLIB();
    EXPECT_EQ(lib().getCatSize(6), 0) << "nothing filed before the reply";
    rig.settle();
    EXPECT_EQ(synth().counters.currentRequests, 1);
    ASSERT_EQ(lib().getCatSize(6), 1);
    EXPECT_EQ(lib().getItem(0, 6), synth().editBuffer.GetData());
    EXPECT_EQ(lib().Current_Cat, 6);
    EXPECT_EQ(list->rowCount(), 1);
}

// ---- Add To Librarian -----------------------------------------------------------

TEST_F(LibraryList, EditAddToLibraryFilesACopyUnderTheNameAndCategoryChosen)
{
    VX_Program& edit = rig.state().editor.EVL_EDIT;
    edit.SetName("  WARM PAD  ");
    edit.SetCat(4);
    const Block editRecord = edit.GetData();
    int bankManagerShown = 0;
    rig.registry().setOpener(FeatureWindow::BankManager, [&] {
        ++bankManagerShown;
        return true;
    });

    ASSERT_TRUE(rig.choose("EditAddtoLibrary"));
    AddToWin* dialog = sim::WindowRig::openWindow<AddToWin>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->SText->text(), QStringLiteral("Add To Librarian:"));
    EXPECT_EQ(dialog->EText->text(), QStringLiteral("WARM PAD")) << "shown trimmed";
    EXPECT_EQ(dialog->Categ->text(), QStringLiteral("BELL/DECAY"));

    rig.outside.popups.chooseCaption = "BASS";
    QMouseEvent click(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(dialog->Categ, &click);
    EXPECT_EQ(dialog->Categ->text(), QStringLiteral("BASS"));
    rig.outside.popups.chooseCaption.clear();
    QCoreApplication::sendEvent(dialog->Categ1, &click);
    EXPECT_EQ(dialog->categX, 2) << "a dismissed menu keeps the category";

    dialog->EText->setText(QStringLiteral("  NEW NAME"));
    dialog->PushButton2->click();
    rig.settle();
    EXPECT_EQ(sim::WindowRig::openWindow<AddToWin>(), nullptr) << "OK closes it";
    ASSERT_EQ(lib().getCatSize(2), 1);
    EXPECT_EQ(lib().get_Name(2, 0), "  NEW NAME  ") << "leading blanks kept";
    EXPECT_EQ(lib().get_Cat(2, 0), 2);
    EXPECT_EQ(lib().Current_Cat, 2);
    EXPECT_EQ(list->rowCount(), 1);
    EXPECT_EQ(bankManagerShown, 1) << "OK opens the bank manager, where the library shows";
    EXPECT_EQ(edit.GetData(), editRecord) << "the edit program keeps its name and category";
}

TEST_F(LibraryList, CancelFilesNothingAndANewRequestTakesTheProgramGivenThen)
{
    VX_Program& edit = rig.state().editor.EVL_EDIT;
    edit.SetName("FIRST");
    ASSERT_TRUE(rig.choose("EditAddtoLibrary"));
    AddToWin* dialog = sim::WindowRig::openWindow<AddToWin>();
    ASSERT_NE(dialog, nullptr);
    dialog->EText->setText(QStringLiteral("TYPED"));

    edit.SetName("SECOND");
    ASSERT_TRUE(rig.choose("EditAddtoLibrary"));
    EXPECT_EQ(sim::WindowRig::openWindow<AddToWin>(), dialog) << "the one dialog, prepared again";
    EXPECT_EQ(dialog->EText->text(), QStringLiteral("SECOND"));

    dialog->PushButton1->click();
    rig.settle();
    EXPECT_EQ(sim::WindowRig::openWindow<AddToWin>(), nullptr);
    EXPECT_FALSE(lib().hasData());
    EXPECT_EQ(edit.Name(), "SECOND      ");

    // OK with an empty name files a program named with twelve blanks.
    ASSERT_TRUE(rig.choose("EditAddtoLibrary"));
    dialog = sim::WindowRig::openWindow<AddToWin>();
    ASSERT_NE(dialog, nullptr);
    dialog->EText->clear();
    dialog->PushButton2->click();
    rig.settle();
    const std::int64_t c = edit.category();
    ASSERT_EQ(lib().getCatSize(c), 1);
    EXPECT_EQ(lib().get_Name(c, 0), std::string(12, ' '));
}

// ---- what it looks like -----------------------------------------------------------

QString pictureFolder()
{
    QDir dir(QCoreApplication::applicationDirPath());
    dir.cdUp();
    dir.mkpath(QStringLiteral("window-pictures"));
    return dir.filePath(QStringLiteral("window-pictures"));
}

TEST_F(LibraryList, PicturesOfTheThreeViewModesWithLongNamesAndEveryCategory)
{
    // One category holding a record named for each of the 31 categories, as
    // wide as names get, with arpeggiator and effects set.
    for (int c = 0; c < 31; ++c) {
        Block r = SimSynth::makeRecord(900 + c);
        const std::string name = c % 2 ? "WWWWWWWWWWWW" : "MMMMMMMMMMMM";
        std::copy(name.begin(), name.end(), r.begin());
        r[298] = c % 3 ? 1 : 0;
        r[296] = static_cast<std::uint8_t>(40 + c * 7);
        r[297] = c > 25 ? 1 : 0;
        lib().AddItem(r, 7);
        r[12] = static_cast<std::uint8_t>(c);
        lib().ReplaceItem(7, c, r);   // the row names the record's own category
    }
    rig.state().synth.VX_ARC = true;
    list->fun_DisplayCat(7);
    list->selectRow(2);
    const struct {
        std::int64_t mode;
        const char* name;
        int rowHeight;
    } modes[] = {{0, "expanded", 48}, {1, "names", 20}, {2, "names-categories", 32}};
    for (const auto& m : modes) {
        rig.state().lists.listViews.Change_List_View_Mode(m.mode);
        EXPECT_EQ(list->rowHeight(), m.rowHeight);
        EXPECT_EQ(list->visualRect(list->model()->index(1, 0)).height(), m.rowHeight);
        list->resize(341, m.rowHeight * 31 + 4);
        rig.settle();
        for (const bool autoOn : {false, true}) {
            owner.autoAudition = autoOn;
            for (const int ratio : {1, 2}) {
                QImage image(list->size() * ratio, QImage::Format_ARGB32_Premultiplied);
                image.setDevicePixelRatio(ratio);
                image.fill(Qt::magenta);
                QPainter g(&image);
                list->render(&g);
                g.end();
                const QString file = QStringLiteral("%1/library-list-%2%3@%4x.png")
                                         .arg(pictureFolder(), QString::fromLatin1(m.name),
                                              autoOn ? QStringLiteral("-auto") : QString())
                                         .arg(ratio);
                EXPECT_TRUE(image.save(file)) << file.toStdString();
                EXPECT_NE(image.pixel(5 * ratio, 5 * ratio), qRgb(255, 0, 255)) << "rows painted";
            }
        }
    }
    rig.state().lists.listViews.Change_List_View_Mode(0);
}

TEST_F(LibraryList, PicturesOfTheAddToLibrarianDialogWithItsTextsWhole)
{
    rig.state().editor.EVL_EDIT.SetName("WWWWWWWWWWWW");
    rig.state().editor.EVL_EDIT.SetCat(4);
    ASSERT_TRUE(rig.choose("EditAddtoLibrary"));
    AddToWin* dialog = sim::WindowRig::openWindow<AddToWin>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->size(), QSize(AddToWin::kWidth, AddToWin::kHeight));
    for (const QLabel* label : dialog->findChildren<QLabel*>())
        EXPECT_LE(QFontMetrics(label->font()).horizontalAdvance(label->text()), label->width())
            << label->text().toStdString();
    for (const QPushButton* button : dialog->findChildren<QPushButton*>())
        EXPECT_LE(QFontMetrics(button->font()).horizontalAdvance(button->text()) + 8, button->width());
    EXPECT_LE(QFontMetrics(dialog->EText->font()).horizontalAdvance(dialog->EText->text()) + 8,
              dialog->EText->width());
    for (const int ratio : {1, 2}) {
        QImage image(dialog->size() * ratio, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::magenta);
        QPainter g(&image);
        dialog->render(&g);
        g.end();
        EXPECT_TRUE(image.save(QStringLiteral("%1/add-to-librarian@%2x.png").arg(pictureFolder()).arg(ratio)));
    }
}

TEST_F(LibraryList, AnEmptyCategoryHidesTheListAndTheHeightFollowsTheWindow)
{
    fill(8, 10);
    EXPECT_TRUE(list->isVisible());
    list->fun_DisplayCat(9);
    EXPECT_FALSE(list->isVisible());
    EXPECT_EQ(list->rowCount(), 0);

    owner.height = 600;
    list->move(0, 70);
    list->fun_DisplayCat(8);
    EXPECT_EQ(list->height(), 484);
    lib().AddItem(libRecord("ONE MORE", 8), 8);
    list->fun_DisplayCat(8);
    EXPECT_EQ(list->height(), 510);
    EXPECT_EQ(list->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
}

TEST_F(LibraryList, RefreshKeepsOnlyTheSelectedIndexAndRenameOpensTheDialogForOneRecord)
{
    fill(0, 8);
    list->selectRow(2);
    list->selectionModel()->select(list->model()->index(5, 0), QItemSelectionModel::Select);
    list->selectionModel()->select(list->model()->index(7, 0), QItemSelectionModel::Select);
    list->RefreshMe();
    EXPECT_EQ(list->get_Selected(), (std::vector<std::int64_t>{2}));

    EXPECT_TRUE(list->notAsserted(-1));
    EXPECT_TRUE(list->notAsserted(8));
    EXPECT_FALSE(list->notAsserted(7));

    list->selectRow(5);
    list->selectionModel()->select(list->model()->index(6, 0), QItemSelectionModel::Select);
    list->RenameItem();
    renwin* dialog = sim::WindowRig::openWindow<renwin>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->EText->text(), QStringLiteral("LIB 6"));
    dialog->EText->setText(QStringLiteral("RENAMED"));
    dialog->PushButton2->click();
    rig.settle();
    EXPECT_EQ(lib().get_Name(0, 5), "RENAMED     ");
    EXPECT_EQ(lib().get_Name(0, 6), "LIB 7       ");
}

} // namespace
} // namespace vx
