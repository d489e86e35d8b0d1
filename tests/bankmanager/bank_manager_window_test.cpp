// The bank manager window: its ways in, its controls as they stand once
// open, its close (which only hides it), keys and the list heights.
#include <QAction>
#include <QKeyEvent>
#include <QLabel>

#include "BankManagerRig.h"
#include "controls/LedChecks.h"
#include "controls/PictureButtons.h"
#include "menus/EditorMenus.h"
#include "menus/MenuBar.h"

namespace vx {
namespace {

using bankmanagertest::BankManagerRig;
using bankmanagertest::bankManager;

struct WayIn {
    const char* name;
    std::function<void(BankManagerRig&)> take;
};

class BankManagerWaysIn : public ::testing::TestWithParam<WayIn> {};

TEST_P(BankManagerWaysIn, OpenTheOneWindowInFront)
{
    BankManagerRig r;
    ASSERT_TRUE(r.rig.online);
    EXPECT_EQ(bankManager(), nullptr);
    GetParam().take(r);
    r.rig.settle();
    P_BANK* w = bankManager();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), "Program Bank Manager");
    EXPECT_TRUE(r.state().windows.Win_Lib);
    // Taken again: the same window, not a second one.
    GetParam().take(r);
    r.rig.settle();
    int count = 0;
    for (QWidget* top : QApplication::topLevelWidgets())
        count += dynamic_cast<P_BANK*>(top) != nullptr;
    EXPECT_EQ(count, 1);
}

INSTANTIATE_TEST_SUITE_P(
    All, BankManagerWaysIn,
    ::testing::Values(
        WayIn{"LibrarianButton", [](BankManagerRig& r) { hands::click(*r.rig.editor().QvzButBM(), QPoint(10, 7)); }},
        WayIn{"FileMenuItem", [](BankManagerRig& r) { r.rig.choose("FileVortaluxBankManagerLibrarian"); }},
        WayIn{"FileMenuShortcut",
              [](BankManagerRig& r) {
                  QAction* item = r.rig.menuBar().item("FileVortaluxBankManagerLibrarian");
                  ASSERT_NE(item, nullptr);
                  ASSERT_EQ(item->shortcut(), QKeySequence(QStringLiteral("Ctrl+L")));
                  item->trigger();
              }},
        // The application's own bar (shown while no window with a bar is in front).
        WayIn{"ApplicationMenuItem",
              [](BankManagerRig& r) {
                  EXPECT_EQ(r.rig.app->menus()->applicationHandlers().run(MenuBarAppNames::kBankManager), true);
              }}),
    [](const ::testing::TestParamInfo<WayIn>& info) { return std::string(info.param.name); });

TEST(BankManagerWindow, TheLibrarianButtonDoesNothingWhileTheIntroShows)
{
    sim::WindowRig rig;
    ASSERT_TRUE(rig.editor().ON_Intro);
    hands::click(*rig.editor().QvzButBM(), QPoint(10, 7));
    rig.settle();
    EXPECT_EQ(bankManager(), nullptr);
    EXPECT_FALSE(rig.state().windows.Win_Lib);
}

struct ButtonPlace {
    const char* name;
    QvzBut* (*get)(const P_BANK&);
    const char* caption;
    QRect place;
};

TEST(BankManagerWindow, EveryButtonIsNamedAndPlacedOnceOpen)
{
    BankManagerRig r;
    P_BANK& w = r.open();
    const ButtonPlace table[] = {
        {"ButB(0)", [](const P_BANK& p) { return p.ButB(0); }, "F: 001-100", {84, 44, 74, 18}},
        {"ButB(1)", [](const P_BANK& p) { return p.ButB(1); }, "F: 101-200", {162, 44, 74, 18}},
        {"ButB(2)", [](const P_BANK& p) { return p.ButB(2); }, "U: 201-300", {240, 44, 74, 18}},
        {"ButALL", [](const P_BANK& p) { return p.ButALL(); }, "ALL: 001-300", {6, 44, 74, 18}},
        {"but_Bank_LOAD", [](const P_BANK& p) { return p.but_Bank_LOAD(); }, "LOAD", {6, 3, 60, 18}},
        {"but_Bank_SAVE", [](const P_BANK& p) { return p.but_Bank_SAVE(); }, "SAVE", {70, 3, 60, 18}},
        {"but_Bank_REC", [](const P_BANK& p) { return p.but_Bank_REC(); }, "RECEIVE", {134, 3, 60, 18}},
        {"but_Bank_TRAN", [](const P_BANK& p) { return p.but_Bank_TRAN(); }, "TRANSMIT", {198, 3, 60, 18}},
        {"but_Lib_LOAD", [](const P_BANK& p) { return p.but_Lib_LOAD(); }, "LOAD", {738, 3, 56, 18}},
        // Moved under the category boxes when the window opened.
        {"but_Lib_AddCur", [](const P_BANK& p) { return p.but_Lib_AddCur(); }, "ADD CURRENT PROGRAM",
         {395, 3, 140, 18}},
        {"but_Lib_NEW", [](const P_BANK& p) { return p.but_Lib_NEW(); }, "NEW", {677, 3, 56, 18}},
        {"PushEdL", [](const P_BANK& p) { return p.PushEdL(); }, "EDIT", {919, 3, 56, 18}},
        {"PushEdB", [](const P_BANK& p) { return p.PushEdB(); }, "EDIT", {326, 3, 60, 18}},
        {"but_Lib_SAVE", [](const P_BANK& p) { return p.but_Lib_SAVE(); }, "SAVE", {799, 3, 56, 18}},
        {"but_Lib_IMPORT", [](const P_BANK& p) { return p.but_Lib_IMPORT(); }, "IMPORT", {859, 3, 56, 18}},
    };
    for (const ButtonPlace& row : table) {
        QvzBut* button = row.get(w);
        ASSERT_NE(button, nullptr) << row.name;
        EXPECT_EQ(button->Caption, QString::fromLatin1(row.caption)) << row.name;
        EXPECT_EQ(button->geometry(), row.place) << row.name;
        EXPECT_EQ(button->parentWidget(), w.content()) << row.name;
    }
    EXPECT_EQ(w.ButB(3), nullptr);
    EXPECT_EQ(w.ButB(-1), nullptr);
}

TEST(BankManagerWindow, OpeningPlacesTheLibraryBesideTheBankList)
{
    BankManagerRig r;
    P_BANK& w = r.open();
    EXPECT_EQ(w.content()->size(), QSize(P_BANK::kWidth, P_BANK::kHeight));
    EXPECT_EQ(w.PrgGrid()->geometry().topLeft(), QPoint(6, 138));
    EXPECT_EQ(w.but_ARROW_toLib()->geometry(), QRect(330, 138, 34, 141));
    EXPECT_EQ(w.but_ARROW_toBank()->geometry(), QRect(330, 290, 34, 141));
    EXPECT_EQ(w.but_ARROW_toLib()->Facing, 1);
    EXPECT_EQ(w.but_ARROW_toBank()->Facing, 0);
    for (int i = 0; i < P_BANK::kCategoryBoxes; ++i) {
        ASSERT_NE(w.CatBox(i), nullptr);
        EXPECT_EQ(w.CatBox(i)->geometry(), QRect(380, 138 + 34 * i, 210, 20)) << i;
    }
    EXPECT_EQ(w.CatBox(9), nullptr);
    EXPECT_EQ(w.LibGrid()->x(), 606);
    EXPECT_EQ(w.LibGrid()->y(), 70);
    EXPECT_EQ(w.CurCLab()->geometry().topLeft(), QPoint(606, 44));
    for (int i = 0; i < P_BANK::kCategoryButtons; ++i)
        EXPECT_EQ(w.CatBut(i)->geometry(), QRect(28 + 34 * i, 79, 28, 50)) << i;
    EXPECT_EQ(w.CatBut(8), nullptr);
    EXPECT_EQ(w.CatArr()->geometry(), QRect(9, 117, 12, 12));
    EXPECT_EQ(w.AutoBLD()->Caption, "Use Loaded Data");
    EXPECT_EQ(w.AutoLAA()->Caption, "Auto Audition");
    EXPECT_FALSE(w.AutoBLD()->Value);
    EXPECT_FALSE(w.AutoLAA()->Value);
    EXPECT_EQ(w.but_Lib_AddCur()->toolTip(), "Add current program to Library");
    EXPECT_EQ(w.PushEdB()->toolTip(), "Edit Program from the Bank");
    // All 300 programs, the current one selected, no category button lit.
    EXPECT_EQ(w.PrgGrid()->rowCount(), 300);
    EXPECT_EQ(w.PrgGrid()->get_ITEM(w.PrgGrid()->ListIndex()), r.state().editor.CUR_PRG);
    for (int i = 0; i < P_BANK::kCategoryButtons; ++i)
        EXPECT_FALSE(w.CatBut(i)->Value) << i;
}

TEST(BankManagerWindow, TheCloseBoxAndQuitOnlyHideIt)
{
    BankManagerRig r;
    P_BANK& w = r.open();
    w.ButB(2)->Clicked();
    w.CatBut(3)->Set(true);
    EXPECT_FALSE(w.close());
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(r.state().windows.Win_Lib);
    EXPECT_TRUE(w.File_Quit());
    P_BANK& again = r.open();
    EXPECT_EQ(&again, &w);
    EXPECT_TRUE(again.isVisible());
    EXPECT_EQ(again.PrgGrid()->rowCount(), 100);
    EXPECT_EQ(again.PrgGrid()->get_ITEM(0), 200);
    EXPECT_TRUE(again.CatBut(3)->Value);
}

TEST(BankManagerWindow, OnlyQuittingClosesIt)
{
    BankManagerRig r;
    P_BANK& w = r.open();
    r.state().session.QUITED = true;
    EXPECT_TRUE(w.close());
    r.rig.settle();
    EXPECT_EQ(bankManager(), nullptr);
    EXPECT_FALSE(r.state().windows.Win_Lib);
}

TEST(BankManagerWindow, EscapeAndHomePlayNothingAndKeepItOpen)
{
    BankManagerRig r;
    P_BANK& w = r.open();
    const std::size_t heard = r.synth().heardChannelMessages.size();
    for (const auto& [key, text] : {std::pair{Qt::Key_Escape, QStringLiteral("\x1b")}, std::pair{Qt::Key_Home, QString()}}) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(&w, &press);
    }
    r.rig.settle();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(r.synth().heardChannelMessages.size(), heard);
    QKeyEvent z(QEvent::KeyPress, Qt::Key_Z, Qt::NoModifier, QStringLiteral("z"));
    QCoreApplication::sendEvent(&w, &z);
    r.rig.settle();
    EXPECT_GT(r.synth().heardChannelMessages.size(), heard);
}

TEST(BankManagerWindow, TheListsFollowTheWindowHeight)
{
    BankManagerRig r;
    P_BANK& w = r.open();
    EXPECT_EQ(w.PrgGrid()->height(), P_BANK::kHeight - 138 - 20);
    w.resize(w.width(), w.height() - 300);
    EXPECT_EQ(w.PrgGrid()->height(), P_BANK::kHeight - 300 - 138 - 20);
    // The smallest window still leaves the bank list a few rows.
    w.resize(P_BANK::kMinWidth, P_BANK::kMinHeight);
    EXPECT_EQ(w.content()->height(), P_BANK::kMinHeight - (w.menuWidget() ? w.menuWidget()->sizeHint().height() : 0));
    EXPECT_EQ(w.PrgGrid()->height(), w.content()->height() - 138 - 20);
}

} // namespace
} // namespace vx

namespace vx {
namespace {

class BankManagerPictures : public ::testing::TestWithParam<bool> {};

TEST_P(BankManagerPictures, AtDefaultAndMinimumSize)
{
    const bool arc = GetParam();
    sim::WindowRig::Options options;
    options.arc = arc;
    bankmanagertest::BankManagerRig r(options);
    for (int i = 0; i < 6; ++i)
        r.state().lists.PLIB.AddItem(SimSynth::makeRecord(700 + i), 0);
    P_BANK& w = r.open();
    w.DISPLAY_CATS();
    r.rig.settle();
    const QString name = arc ? QStringLiteral("bank-manager-arc") : QStringLiteral("bank-manager-vortalux");
    EXPECT_TRUE(sim::saveWindowPictures(w, name));
    w.resize(P_BANK::kMinWidth, P_BANK::kMinHeight);
    r.rig.settle();
    EXPECT_EQ(w.size(), QSize(P_BANK::kMinWidth, P_BANK::kMinHeight));
    EXPECT_TRUE(sim::saveWindowPictures(w, name + QStringLiteral("-minimum")));
}

INSTANTIATE_TEST_SUITE_P(Models, BankManagerPictures, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "Arc" : "Vortalux");
                         });

} // namespace
} // namespace vx

namespace vx {
namespace {

constexpr std::array kLibrarianItemsForTest{
    MenuItemDef{"LibrarianMenu", "Librarian", "", ""},
    MenuItemDef{"Librarian_LoadFile", "Load File", "", "LibrarianMenu"},
};

TEST(BankManagerWindow, AnInstalledMenuBarSitsAboveTheControlsAndItsFileItemIsRenamedOnOpening)
{
    bankmanagertest::BankManagerRig r;
    BankManagerWindows* holder = r.rig.registry().kept<BankManagerWindows>();
    ASSERT_NE(holder, nullptr);
    holder->onMade = [](P_BANK& w) { w.installMenuBar(new MenuBar(kLibrarianItemsForTest)); };
    P_BANK& w = r.open();
    auto* bar = qobject_cast<MenuBar*>(w.menuWidget());
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->item("Librarian_LoadFile")->text(), "Load Vortalux File");
    // The controls keep their places below the bar.
    EXPECT_EQ(w.content()->size(), QSize(P_BANK::kWidth, P_BANK::kHeight));
    EXPECT_GE(w.content()->y(), bar->height());
    EXPECT_EQ(w.PrgGrid()->height(), P_BANK::kHeight - 138 - 20);
}

} // namespace
} // namespace vx
