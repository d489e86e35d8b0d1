// Texts that come from data (value texts, program names) are shown as
// written in menus and on buttons: an "&" in them is shown, never taken as
// the mark of an access key.

#include <gtest/gtest.h>

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QPushButton>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "state/AppState.h"
#include "app/QtDialogs.h"
#include "files/PstLoader.h"
#include "params/ControlServices.h"
#include "params/ValueMenu.h"
#include "support/FakeDialogs.h"
#include "support/SimEventLoop.h"
#include "support/SimSynth.h"

namespace vx {
namespace {

// What Qt shows for a menu item or button caption: access-key marks taken
// out, "&&" shown as one "&".
QString shown(const QString& caption)
{
    QAction action;
    action.setText(caption);
    return action.iconText();
}

// Runs a pop-up menu through the program's QMenu pop-ups, keeping the
// captions as the menu holds them, and answers the item titled `choose`.
struct ShownMenu {
    QStringList captions;
    QString choose;
    QtPopupMenus popups{[this](QMenu& menu, const QPoint&) -> QAction* {
        QAction* pick = nullptr;
        for (QAction* action : menu.actions()) {
            if (action->isSeparator())
                continue;
            captions << action->text();
            if (shown(action->text()) == choose)
                pick = action;
        }
        return pick;
    }};
};

void expectShownAsWritten(const QString& caption, const QString& text, const std::string& where)
{
    EXPECT_EQ(shown(caption), text) << where;
    EXPECT_TRUE(QKeySequence::mnemonic(caption).isEmpty()) << where << ": \"" << caption.toStdString() << "\"";
}

TEST(LiteralCaptions, PopUpEntriesShowEveryAmpersand)
{
    sim::ensureApp();
    const std::vector<MenuEntry> entries{
        {"DisLow", 0}, {"DispOff", 1}, {"Disp&LEDOff", 2}, {"LFO1 & JS-Y", 3}, {"R&&B", 4}, {"&", 5}, {"TONE&", 6}};
    ShownMenu menu;
    menu.choose = QStringLiteral("Disp&LEDOff");
    EXPECT_EQ(menu.popups.popUp(entries, MenuPlace::mouse()), 2);
    ASSERT_EQ(menu.captions.size(), static_cast<qsizetype>(entries.size()));
    for (std::size_t i = 0; i < entries.size(); ++i)
        expectShownAsWritten(menu.captions[static_cast<qsizetype>(i)], QString::fromStdString(entries[i].caption),
                             entries[i].caption);
}

// Every value text of every program parameter (both models) and global
// entry, as its value pop-up shows it.
TEST(LiteralCaptions, TheValuePopUpsShowTheirTextsAsWritten)
{
    sim::ensureApp();
    AppState state;
    state.VX.Construct_Parameters();
    fakes::FakeOscTypeChooser chooser;
    int withAmpersand = 0;
    auto check = [&](const std::vector<ValueMenuItem>& items, const std::string& where, auto&& showMenu) {
        const bool hasAmpersand = std::any_of(items.begin(), items.end(), [](const ValueMenuItem& item) {
            return item.caption.find('&') != std::string::npos;
        });
        if (!hasAmpersand)
            return;
        ++withAmpersand;
        ShownMenu menu;
        showMenu(menu.popups);
        ASSERT_EQ(menu.captions.size(), static_cast<qsizetype>(items.size())) << where;
        for (std::size_t i = 0; i < items.size(); ++i)
            expectShownAsWritten(menu.captions[static_cast<qsizetype>(i)], QString::fromStdString(items[i].caption),
                                 where + " " + items[i].caption);
    };
    for (const bool arc : {false, true}) {
        for (std::int64_t index = 0; index < static_cast<std::int64_t>(state.VX.ParV.size()); ++index) {
            const QvzVirCont& c = state.VX.ParV[static_cast<std::size_t>(index)];
            check(BuildValueMenuItems(c.Min, c.Max, c.Param, arc), "parameter " + std::to_string(index),
                  [&](PopupMenus& popups) {
                      Ult5Module::Menu_Parameter(index, 0, 0, {c.Min, c.Max, c.Param}, arc, popups, chooser);
                  });
        }
    }
    for (std::int64_t index = 0; index < static_cast<std::int64_t>(state.VX.GlbV.size()); ++index) {
        const QvzGlbCont& c = state.VX.GlbV[static_cast<std::size_t>(index)];
        if (c.Group < 0)
            continue;
        check(BuildGlobalValueMenuItems(c.Min, c.Max, c.Param, c.Services ? c.Services->programNames : nullptr), "global " + std::to_string(index),
              [&](PopupMenus& popups) { Ult5Module::Menu_Global(index, 0, state.VX.GlbV, popups); });
    }
    EXPECT_GT(withAmpersand, 0) << "the tables have value texts with an ampersand";
}

// The Bank Loader's Copy and Send buttons name the program picked.
TEST(LiteralCaptions, TheBankLoaderButtonsShowTheProgramName)
{
    sim::ensureApp();
    AppState state;
    std::array<VX_Program, 301> staged{};
    for (int n = 0; n < 100; ++n)
        staged[static_cast<std::size_t>(n)].SetData(SimSynth::makeRecord(n));
    staged[4].SetName("R&B &TONE");
    PstLoader loader(state, state.lists, staged, {});
    loader.prepare(kBankLoaderUserBank, 0, 99);
    loader.PopUp(4);
    expectShownAsWritten(loader.PushC->text(), QStringLiteral("Copy: 005  R&B &TONE"), "Copy");
    expectShownAsWritten(loader.PushS->text(), QStringLiteral("Send: 005  R&B &TONE"), "Send");
}

} // namespace
} // namespace vx
