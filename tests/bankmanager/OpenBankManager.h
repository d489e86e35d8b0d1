#pragma once
// A fixture with the bank manager open in the program over the simulated
// synthesizer, reached the user's way (the editor's LIBRARIAN button).

#include "BankManagerRig.h"

namespace vx::bankmanagertest {

struct OpenBankManager : ::testing::Test {
    BankManagerRig r;
    P_BANK* w = nullptr;

    void SetUp() override { w = &r.open(); }
    Library_Class& lib() { return r.state().lists.PLIB; }
};

} // namespace vx::bankmanagertest
