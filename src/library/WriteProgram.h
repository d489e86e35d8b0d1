#pragma once
// The Write Program dialog: stores the edit program, under a new name and a
// chosen category, into one of the synthesizer's 300 program slots (device
// mode) or into a phantom-bank slot (phantom mode, whose panel the phantom
// banks plug in).
//
// The editor's write command asks the synthesizer for its edit buffer first;
// the dump handler (or the one-second time-out) then shows the dialog
// through WriteProgramWindows::showWriteProgram. Showing it for a write
// request fills the name, category and slot from the edit program and the
// current program; becoming active again later (the user switched windows)
// keeps what the user typed and chose. Each panel keeps its own name field:
// a name typed in one does not appear in the other (BANKS, PHANTOM).
//
// The device panel's OK writes without a question: the edit program takes the
// name and category, is copied into the bank mirror at the chosen slot and
// becomes the current program there, and its numbered program dump goes
// through the transmit queue as a run of one (after any write still waiting
// for its acknowledgements). The phantom panel's OK stores it in the phantom
// slot chosen; either way the editor shows the edit program under its new
// name at once.
// The dialog is modal to the application without a nested event loop.

#include <optional>
#include <QDialog>
#include <QPointer>
#include <QTimer>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/WindowSlot.h"
#include "midi/EngineViews.h"
#include "state/ProgramParts.h"
#include "program/ProgramServices.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace vx {

class DUMP_Class;
class List_BoxClass;
class ProgramDisplay;
class ProgramSelector;
class RowPainter;
class SysexSender;

// `display` shows in the bank lists and the editor.
struct WriteProgramServices : ProgramOutput {
    std::optional<ProgramParts> program;
    ProgramSelector* selector = nullptr;  // makes a program current
    DUMP_Class* queue = nullptr;          // the transmit queue the device write goes through
    RowPainter* painter = nullptr;        // the LCD lists' background
    PopupMenus* popups = nullptr;         // the category menu; none: it shows nothing
    // The text of a key that reaches the dialog itself (no name field took
    // it): the computer-keyboard notes. Unset: such keys do nothing.
    std::function<void(const QString&)> playKey;
};

// The panel that a write mode shows under the dialog's buttons.
class WritePanel : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
    // Takes the edit program's name and category and the destination to offer.
    virtual void fillForWrite() = 0;
    // Stores the edit program; false when nothing was stored.
    virtual bool action() = 0;
    virtual void resizeMe() = 0;
    // A category chosen in the dialog's category pop-up (label for its caption).
    virtual void setCategory(std::int64_t category, const QString& label) = 0;

    // The category pop-up was asked for (a click on the panel's category label).
    std::function<void()> onCategoryClicked;

protected:
    // The labels both panels show, each at one place in either panel (the
    // user switches between the panels and the labels stay where they are).
    enum class PanelLabel { Name, CategoryCaption, Category, Destination };
    // Makes one: its text in Helvetica 12 (bold for `bold`) in `colour`,
    // centred on the height of its box.
    QLabel* makePanelLabel(PanelLabel which, const QString& text, QRgb colour, bool bold = false);
};

// The device panel: new name, category, bank list and the 300 program slots.
class WriteProgContainer final : public WritePanel {
    Q_OBJECT
public:
    WriteProgContainer(WriteProgramServices services, QWidget* parent = nullptr);

    void Populate();
    void fillForWrite() override;
    bool action() override;
    void resizeMe() override;
    void setCategory(std::int64_t category, const QString& label) override;

    std::int64_t categX = 0;   // the category the written program gets, 0-8
    bool Block = false;        // set while the panel moves the bank list itself

    QLabel* Label3 = nullptr;
    QLineEdit* sper = nullptr;
    QLabel* Categ11 = nullptr;
    QLabel* Categ = nullptr;
    QLabel* Label1 = nullptr;
    List_BoxClass* BNK_LIST = nullptr;
    List_BoxClass* PRG_LIST = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void PRG_LIST_Change();
    void BNK_LIST_Change();

    WriteProgramServices m_services;
};

class writesnd final : public QDialog {
    Q_OBJECT
public:
    static constexpr int kWidth = 560;
    static constexpr int kHeight = 554;
    static constexpr int kPanelTop = 30;

    // `phantomPanel` makes the write-to-phantom panel (none: no phantom mode yet).
    writesnd(WriteProgramServices services, bool& writeType,
             std::function<WritePanel*(QWidget*)> phantomPanel = {}, QWidget* parent = nullptr);

    void set_Type(bool phantom);
    void ResizeMe();
    // Fills both panels for a write request.
    void fillForWrite();
    // The category pop-up: a choice goes into both panels.
    void PopCatMenu();

    void oks_Action();
    void scl_Action();

    std::int64_t PRG_NO = 0;

    QPushButton* But_BANKS = nullptr;
    QPushButton* But_PHANTOM = nullptr;
    QPushButton* scl = nullptr;
    QPushButton* oks = nullptr;
    WriteProgContainer* WriteProg = nullptr;
    WritePanel* WritePhan = nullptr;
    QTimer TimerResize;
    QTimer TimerClose;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    WriteProgramServices m_services;
    bool& m_writeType;
};

// The dialog as the editor and the engine reach it: one at a time, made
// afresh for every write request and destroyed when it closes. Holds the
// mode across dialogs for the run.
class WriteProgramWindows final : public WriteProgramView {
public:
    explicit WriteProgramWindows(WriteProgramServices services, QWidget* parent = nullptr);
    ~WriteProgramWindows() override;

    void setPhantomPanel(std::function<WritePanel*(QWidget*)> make) { m_phantomPanel = std::move(make); }

    // WriteProgramView
    void showWriteProgram() override;
    void startCloseTimer() override;

    // The dialog while it is open, else null.
    writesnd* window() const { return m_slot.window(); }
    WindowSlot<writesnd>& slot() { return m_slot; }
    bool WRITE_TYPE = false;   // the last mode chosen: true phantom banks

private:
    WriteProgramServices m_services;
    QWidget* m_parent;
    std::function<WritePanel*(QWidget*)> m_phantomPanel;
    WindowSlot<writesnd> m_slot;
};

} // namespace vx
