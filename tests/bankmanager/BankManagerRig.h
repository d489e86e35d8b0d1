#pragma once
// The program over the simulated synthesizer with its bank manager reached
// the user's way (the editor's LIBRARIAN button), and the clicks the tests
// of that window make.

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>

#include "editor/IntroCon.h"
#include "bankmanager/P_BANK.h"
#include "controls/QvzBut.h"
#include "editor/EditX.h"
#include "support/WindowRig.h"
#include "support/UserHands.h"

namespace vx::bankmanagertest {

// The bank manager if one exists, shown or hidden.
inline P_BANK* bankManager()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* found = dynamic_cast<P_BANK*>(w))
            return found;
    return nullptr;
}

struct BankManagerRig {
    explicit BankManagerRig(sim::WindowRig::Options options = {}) : rig(options)
    {
        // The editor's ways in wait for the intro to close.
        rig.editor().Intro_Panel().HideMe();
        rig.settle();
    }

    // Opens it with the editor's LIBRARIAN button.
    P_BANK& open()
    {
        hands::click(*rig.editor().QvzButBM(), QPoint(10, 7));
        rig.settle();
        P_BANK* w = bankManager();
        EXPECT_NE(w, nullptr);
        return *w;
    }

    AppState& state() { return rig.state(); }
    SimSynth& synth() { return rig.synth(); }
    fakes::FakeMessageBoxes& messages() { return rig.outside.messages; }
    fakes::FakeFileDialogs& dialogs() { return rig.outside.dialogs; }

    sim::WindowRig rig;
};

} // namespace vx::bankmanagertest
