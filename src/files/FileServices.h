#pragma once
// The neighbouring windows that the file commands call: narrow interfaces,
// so that the commands run in tests without a nested event loop. The
// blocking questions themselves (file dialogs, message boxes) are those of
// base/Dialogs.h.

#include <QString>

#include <vector>

#include "base/Dialogs.h"
#include "files/FileTypes.h"
#include "library/QSnapShots.h"
#include "program/VX_Program.h"

namespace vx {

// Bank Loader modes.
inline constexpr int kBankLoaderUserBank = 555; // 100 staged programs, 0-99
inline constexpr int kBankLoaderAllData = 556;  // 300 staged programs, 0-299

// The Bank Loader window shown modally over staged programs first..last:
// mode kBankLoaderAllData for an all-data file (0-299), kBankLoaderUserBank
// for a user bank (0-99).
class BankLoaderView {
public:
    virtual ~BankLoaderView() = default;
    virtual void Show_PST(int mode, int first, int last) = 0;
};

// The sysex log window: one line per message.
class SysexLog {
public:
    virtual ~SysexLog() = default;
    virtual void PrintXR(const Block& message) = 0;
};

} // namespace vx
