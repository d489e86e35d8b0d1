#pragma once
// The Bank Loader: the modal window through which the programs of a bank
// file or an all-data file that has just been read reach the bank. It lists
// the staged programs and, by mode:
//   556 (all data, 300 programs): "Load" copies them into the bank mirror;
//       "Load and Transmit" queues them for locations 001-300 and opens the
//       transmit window, which writes them into the bank mirror as it starts;
//   555 (user bank, 100 programs): "Load to:" 001-100, 101-200 or 201-300
//       queues them for that device bank and opens the transmit window; the
//       Bank Loader stays open for another bank.
// Off-line the queued programs go straight into the bank mirror and the
// lists, and the user is told nothing was sent (TRANSMIT sends them later).
// A contextual click on a program's name offers Copy (the program becomes
// the only one on the program clipboard the program lists share) and Send (it becomes the edit
// program and goes to the synthesizer's edit buffer).
// Programs without a whole 316-byte record are never loaded, queued or sent.
// The window only reads the staged programs.

#include <QDialog>

#include <array>

#include "base/Dialogs.h"
#include "base/WindowSlot.h"
#include "files/FileServices.h"
#include "program/ProgramServices.h"
#include "program/VX_Program.h"
#include "state/ProgramParts.h"

class QLabel;
class QPushButton;
class QTreeWidget;

namespace vx {

struct ListsState;
class DUMP_Class;

// `sender` for Send; `display` shows in the editor and the bank views.
struct BankLoaderServices : ProgramOutput {
    DUMP_Class* queue = nullptr;      // the shared transmit queue
};

class PstLoader : public QDialog {
    Q_OBJECT
public:
    PstLoader(ProgramParts app, ListsState& lists, const std::array<VX_Program, 301>& staged, BankLoaderServices services,
              QWidget* parent = nullptr);

    // Fills the list with staged programs first..last and shows the mode's
    // buttons, without showing the window.
    void prepare(int mode, int first, int last);

    int LoadType = 0; // 556 all data, 555 user bank
    int toSend = 0;   // row last offered in the pop-up

    // The commands (also what the buttons do).
    void ButAllL_Action();
    void ButAllLT_Action();
    void PushA_Action(int n);
    void PushC_Action();
    void PushS_Action();
    // A contextual click on row `row` of the "Program" column.
    bool PopUp(int row);

    // Controls, for the tests and the layout.
    QLabel* StaticText2 = nullptr;
    QTreeWidget* LDbank = nullptr;
    std::array<QPushButton*, 3> PushA{};
    QPushButton* PushC = nullptr;
    QPushButton* PushS = nullptr;
    QPushButton* ButAllL = nullptr;
    QPushButton* ButAllLT = nullptr;
    QPushButton* ButClose = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void ResizeMe();
    // Queues the valid staged programs 0..count-1 for locations base + j, in
    // consecutive slots from 0; the number queued.
    int queuePrograms(int count, int base);
    static bool valid(const VX_Program& program);

    ProgramParts m_app;
    ListsState& m_lists;
    const std::array<VX_Program, 301>& m_staged;
    BankLoaderServices m_services;
};

// The Bank Loader as the file commands reach it: a fresh window for every
// showing, so each starts from its initial state, run through the modal
// runner. Its slot discards it when it closes.
class BankLoaderWindows final : public BankLoaderView {
public:
    BankLoaderWindows(ProgramParts app, ListsState& lists, const std::array<VX_Program, 301>& staged, BankLoaderServices services,
                      ModalRunner& runner, QWidget* parent = nullptr);
    void Show_PST(int mode, int first, int last) override;
    // The open window, or null.
    PstLoader* window() const { return m_slot.window(); }

private:
    ModalRunner& m_runner;
    WindowSlot<PstLoader> m_slot;
};

} // namespace vx
