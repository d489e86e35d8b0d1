// The editor's pages: which panels, graphs, headers and the bank pane each
// page shows at a window width, and the page bar that chooses them.

#include <gtest/gtest.h>

#include "controls/QvzBut.h"
#include "controls/ScrollBars.h"
#include <QLayout>

#include "bankmanager/BankLista_cont.h"
#include "editor/EditACon.h"
#include "editor/EnvClass.h"
#include "editor/Group_Class.h"
#include "editor/GroupMenu.h"
#include "editor/ParBar.h"
#include "editor/EditorRig.h"

namespace vx {
namespace {

using editortest::EditorRig;

std::vector<std::int64_t> shownGroups(const EditACon& pages)
{
    std::vector<std::int64_t> shown;
    for (std::int64_t g = 1; g <= 27; ++g) {
        if (pages.ParGroupA(g)->isVisible)
            shown.push_back(g);
    }
    return shown;
}

TEST(EditorPages, TheProgramsPageShowsTheBankPaneAndTheTimbrePanels)
{
    EditorRig e(true, 1254);
    EditACon& pages = e.editor->EdP();
    EXPECT_EQ(pages.width(), 1254);
    EXPECT_EQ(pages.geometry(), QRect(0, 120, 1254, 732));
    pages.ArrangeMe(0);
    QWidget* bank = pages.BankHolder();
    EXPECT_TRUE(bank->isVisibleTo(&pages));
    EXPECT_EQ(bank->geometry(), QRect(0, 0, 310, 572));
    // The holder is filled by the bank-list pane, whose list ends 4 pixels above it.
    bank->layout()->activate();
    EXPECT_EQ(e.editor->bankPane().geometry(), QRect(0, 0, 310, 572));
    EXPECT_EQ(e.editor->bankPane().PgGrid->geometry(), QRect(14, 80, 270, 572 - 80 - 4));
    // Oscillators, pitch, filter, amp and voice of both timbres.
    EXPECT_EQ(shownGroups(pages), (std::vector<std::int64_t>{1, 4, 7, 8, 9, 10, 11, 13, 16, 19, 20, 21, 22, 23}));
    for (std::int64_t g : {2, 3, 14, 15})
        EXPECT_FALSE(pages.EnvA(g)->isVisibleTo(&pages));
    EXPECT_EQ(pages.TMBA()->geometry(), QRect(311, 1, 1254 - 311, 14));
    EXPECT_EQ(pages.TMBB()->geometry(), QRect(311, 287, 1254 - 311, 14));
    EXPECT_EQ(e.editor->ParamBar().value(), 0);
}

TEST(EditorPages, TheEnvelopePagePlacesAndFillsTheGraphs)
{
    EditorRig e(true, 1024);
    EditACon& pages = e.editor->EdP();
    ASSERT_EQ(pages.width(), 1024);
    e.app().editor.EVL_EDIT.storeParamValue(58, 10);
    e.app().editor.EVL_EDIT.storeParamValue(59, 20);
    e.app().editor.EVL_EDIT.storeParamValue(60, 100);
    e.app().editor.EVL_EDIT.storeParamValue(61, 30);
    pages.ArrangeMe(3);
    EXPECT_EQ(e.app().editor.DispIndex, 3);
    // EG and LFO panels, and the virtual parameters as a sliver at x 1022.
    EXPECT_EQ(shownGroups(pages), (std::vector<std::int64_t>{2, 3, 5, 6, 12, 14, 15, 17, 18, 24}));
    for (std::int64_t g : {2, 3, 14, 15}) {
        const Group_Class& panel = *pages.ParGroupA(g);
        EnvClass& graph = *pages.EnvA(g);
        EXPECT_TRUE(graph.isVisibleTo(&pages));
        EXPECT_EQ(graph.geometry(), QRect(int(panel.mLeft + 320), int(panel.mTop + 32), 218, 80)) << g;
    }
    EnvClass& eg1 = *pages.EnvA(2);
    EXPECT_EQ(eg1.stageValue(0), 10);
    EXPECT_EQ(eg1.stageValue(1), 20);
    EXPECT_EQ(eg1.stageValue(2), 100);
    EXPECT_EQ(eg1.stageValue(3), 30);
}

TEST(EditorPages, PagesBeyondTheTimbresPutTheHeadersOutOfView)
{
    EditorRig e(false, 1024);
    EditACon& pages = e.editor->EdP();
    for (std::int64_t page : {6, 7, 100}) {
        pages.ArrangeMe(page);
        EXPECT_EQ(pages.TMBA()->x(), -3000) << page;
        EXPECT_EQ(pages.TMBB()->width(), 10) << page;
        EXPECT_FALSE(pages.BankHolder()->isVisibleTo(&pages)) << page;
    }
    EXPECT_TRUE(shownGroups(pages).empty()); // page 100 shows nothing
    pages.ArrangeMe(4); // the vocoder is in view: the headers stop one pixel short of it
    EXPECT_TRUE(pages.ParGroupA(27)->isVisible);
    EXPECT_EQ(pages.TMBA()->x() + pages.TMBA()->width(), pages.ParGroupA(27)->x() - 1);
}

TEST(EditorPages, APanelIsShownWhileItsLeftEdgeIsInside)
{
    EditorRig e(true, 1024);
    EditACon& pages = e.editor->EdP();
    const auto& L = e.app().VX.Grp_L;
    // Page 1 scrolls by OSC 1's left edge; widen until the vocoder's left
    // edge lands exactly on the right edge, then one pixel narrower.
    const std::int64_t edge = L[27] - L[7];
    pages.ArrangeMe(1);
    e.editor->content()->resize(int(edge), 700);
    EXPECT_TRUE(pages.ParGroupA(27)->isVisible);
    e.editor->content()->resize(int(edge - 1), 700);
    EXPECT_FALSE(pages.ParGroupA(27)->isVisible);
    EXPECT_EQ(EditACon::pageOffset(8, L), 0);
    EXPECT_EQ(EditACon::pageOffset(100, L), -10000);
    EXPECT_EQ(EditACon::pageOffset(-1, L), 0);
}

TEST(EditorPages, TabsAndTheScrollerShowTheirPage)
{
    EditorRig e;
    ParBar& bar = e.editor->ParamBar();
    EXPECT_EQ(bar.width(), 1254 - 310);
    EXPECT_EQ(bar.HorScr()->width(), 1254 - 310 - 656);
    bar.BUT(3)->Clicked();
    EXPECT_EQ(e.app().editor.DispIndex, 3);
    EXPECT_EQ(bar.value(), 3);
    bar.HorScr()->SetPosition(7);
    EXPECT_EQ(e.app().editor.DispIndex, 7);
    bar.BUT(0)->Clicked();
    EXPECT_EQ(e.app().editor.DispIndex, 0);
    EXPECT_EQ(QString::fromLatin1(ParBar::caption(3)), QStringLiteral("EG-1  EG-2"));
}

TEST(EditorPages, ResizingKeepsThePageAndMovesTheLogoAndTheBar)
{
    EditorRig e(true, 1254);
    e.editor->EdP().ArrangeMe(2);
    e.editor->content()->resize(900, 700);
    EXPECT_EQ(e.app().editor.DispIndex, 2);
    EXPECT_EQ(e.editor->EdP().width(), 900);
    EXPECT_EQ(e.editor->Logo().x(), 680);
    EXPECT_EQ(e.editor->ParamBar().width(), 590);
    e.editor->content()->resize(1254, 700);
    EXPECT_EQ(e.editor->Logo().x(), 994);
}

TEST(EditorPages, TheSyncLedsAndTheGroupMenuToggleOneSwitch)
{
    EditorRig e;
    bool tick = false;
    e.editor->onSyncChanged = [&](bool on) { tick = on; };
    EditACon& pages = e.editor->EdP();
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(pages.SyncON(1), &press);
    EXPECT_TRUE(e.app().editor.PAR_SYNC);
    EXPECT_TRUE(tick);
    // The group menu of an oscillator panel, its sync item checked; choosing it switches off.
    e.popups.answers.push_back(GroupMenu::kSync);
    pages.ParGroupA(7)->MouseDown(10, 10);
    ASSERT_EQ(e.popups.shown.size(), 1u);
    const std::vector<MenuEntry>& menu = e.popups.shown[0];
    ASSERT_EQ(menu.size(), 7u);
    EXPECT_TRUE(menu[0].checked);
    EXPECT_EQ(menu[2].caption, "Copy Oscilators and EG");
    EXPECT_EQ(menu[5].caption, "Copy Timbre A");
    EXPECT_FALSE(e.app().editor.PAR_SYNC);
    EXPECT_FALSE(tick);
}

TEST(GroupMenu, EachKindOfPanelHasItsItems)
{
    auto captions = [](std::int64_t group) {
        std::vector<std::string> c;
        for (const MenuEntry& e : GroupMenu::entries(group, false))
            c.push_back(e.separator ? "-" : e.caption);
        return c;
    };
    EXPECT_EQ(captions(0), (std::vector<std::string>{"Sync Timbre A-B Parameters", "-"}));
    EXPECT_EQ(captions(25), (std::vector<std::string>{"Sync Timbre A-B Parameters", "-", "Copy  FX", "Paste  FX", "-"}));
    EXPECT_EQ(captions(17), (std::vector<std::string>{"Sync Timbre A-B Parameters", "-", "Copy LFO", "Paste LFO", "-",
                                                      "Copy Timbre B", "Paste Timbre to B"}));
}

} // namespace
} // namespace vx
