#pragma once
// The phantom banks window in the program's own wiring over the simulated
// synthesizer: opened from the editor's File menu, reached with clicks on
// its buttons and lists and with its own menu bar.

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>

#include <string>

#include "editor/IntroCon.h"
#include "controls/QvzBut.h"
#include "editor/EditX.h"
#include "phantom/PhantomClass.h"
#include "phantom/PhantomLists.h"
#include "phantom/PhantomWindow.h"
#include "support/WindowRig.h"
#include "support/UserHands.h"

namespace vx::phantomwin {

class PhantomWindowFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(rig.online);
        // The editor's menu items and side buttons wait for the intro to close.
        rig.editor().Intro_Panel().HideMe();
        rig.editor().ON_Intro = false;
        rig.settle();
    }

    PhantomClass& store() { return rig.state().lists.PhC; }
    static PhanSnd* window() { return sim::WindowRig::openWindow<PhanSnd>(); }
    PhanSnd& open()
    {
        EXPECT_TRUE(rig.choose("FilePhantomBanks"));
        PhanSnd* w = window();
        EXPECT_NE(w, nullptr);
        return *w;
    }
    // Chooses an item of the window's own menu bar.
    bool choose(PhanSnd& w, std::string_view name)
    {
        const bool handled = w.menus()->choose(name);
        rig.settle();
        return handled;
    }
    // A click in a cell of the program list (row as shown, 0-based).
    void clickCell(PhanSnd& w, int row, PhantomProgListClass::Column column)
    {
        PhantomProgListClass& list = *w.PCON->Combo_Prog;
        list.scrollTo(list.model()->index(row, 0));
        hands::click(*list.viewport(), list.cellBox(row, column).center());
        rig.settle();
    }
    void clickButton(QWidget& button)
    {
        hands::click(button, QPoint(10, 7));
        rig.settle();
    }
    // Adds a bank whose slot s holds the simulated synthesizer's record s + seed.
    void addBank(const std::string& name, int seed)
    {
        Block bank;
        for (int s = 0; s < 100; ++s) {
            const Block record = SimSynth::makeRecord(seed + s);
            bank.insert(bank.end(), record.begin(), record.end());
        }
        ASSERT_TRUE(store().add_Bank(bank, name, false));
    }

    sim::WindowRig rig;
};

} // namespace vx::phantomwin
