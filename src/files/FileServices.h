#pragma once
// The blocking user interface and the neighbouring windows that the file
// commands call: narrow interfaces, so that the commands run in tests
// without a nested event loop. The program answers them with Qt dialogs and
// its own windows; tests answer them with scripted fakes.

#include <QString>

#include <vector>

#include "files/FileTypes.h"
#include "program/VX_Program.h"

namespace vx {

// Modal open and save dialogs filtered by document file types.
class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    // The native path of the chosen file; empty when the user cancelled.
    virtual QString openFile(const QString& title, const FileFilter& filter,
                             const QString& suggestedName) = 0;
    // The native path the user confirmed (the dialog has asked about
    // replacing an existing file); empty when the user cancelled. The path
    // follows FileFilter::savedName: a name typed with an offered extension
    // keeps it, any other gets the extension of the filter line chosen.
    virtual QString saveFile(const QString& title, const FileFilter& filter,
                             const QString& suggestedName) = 0;
};

// A plain message box with an OK button.
class MessageNotice {
public:
    virtual ~MessageNotice() = default;
    virtual void showMessage(const QString& text) = 0;
};

// The question box with Cancel, OK and No: the index of the button pressed
// (0 Cancel, 1 OK, 2 No; 0 when the box was closed without a button).
class QuestionBox {
public:
    virtual ~QuestionBox() = default;
    virtual int askOkNo(const QString& text) = 0;
};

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

// The in-memory snapshot list.
class SnapshotList {
public:
    virtual ~SnapshotList() = default;
    // The snapshots in list order.
    virtual std::vector<VX_Program> snapshots() const = 0;
    // Appends a copy of the program (and shows it when the list's window is open).
    virtual void AddSnapShot(const VX_Program& program) = 0;
};

// The sysex log window: one line per message.
class SysexLog {
public:
    virtual ~SysexLog() = default;
    virtual void PrintXR(const Block& message) = 0;
};

} // namespace vx
