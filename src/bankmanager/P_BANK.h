#pragma once
// The bank manager ("Program Bank Manager"): the 300-program bank mirror on
// the left, the program library on the right, and two arrows between them
// that move programs across.
//
// Bank pane: the bank list (all 300, one device bank, or one category),
// the range buttons, eight category buttons (at most one lit) with the
// view-mode arrow, LOAD / SAVE / RECEIVE / TRANSMIT of the user bank
// (programs 201-300 whatever the list shows), EDIT, and "Use Loaded Data"
// (a picked row is only auditioned, the current program stays).
// Library pane: the library list of the current category, its name, the
// nine category boxes, the library buttons and "Auto Audition".
//
// The window exists at most once. Its close box only hides it, so it keeps
// its lists, selections and lit buttons until the program quits; while it
// exists the engine keeps its bank list in step (ProgramListView).
//
// Every control is reached through an accessor of its name (PrgGrid(),
// ButB(i), CatBox(i) ...). Controls sit at fixed pixel places inside the
// content area (below the menu bar); only the two lists follow the window's
// height. Nothing here waits for the synthesizer: receive and transmit run
// in their own windows, driven by its answers.

#include <QMainWindow>
#include <QPointer>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "base/WindowSlot.h"
#include "lists/ListBox_ProgLib_Class.h"
#include "lists/ListBox_Prog_Class.h"
#include "midi/EngineViews.h"
#include "program/VX_Program.h"
#include "program/ProgramServices.h"

class QLabel;
class QMenuBar;

namespace vx {

struct ListsState;
struct SessionState;
struct WindowFlags;
class ArrowButton;
class BankReceiveOpener;
class CatButClass;
class ControlArt;
class DUMP_Class;
class Dump_req_Module;
class File_Manager;
class LedCheckClassLb;
class LibraryWindows;
class MessageBoxes;
class Pictures;
class ProgramDisplay;
class ProgramSelector;
class QvzBut;
class SysexSender;

// `display` refreshes the bank lists.
struct BankManagerServices : ProgramOutput {
    std::optional<ProgramParts> program;   // the edit program, the bank mirror, the model
    ListsState* lists = nullptr;           // the library
    WindowFlags* flags = nullptr;          // the question box's answer (OKSelect)
    SessionState* session = nullptr;       // QUITED
    BankListServices bankList;             // what the bank list reads and writes through
    LibraryWindows* library = nullptr;     // makes the library list; the library's commands
    ControlArt* art = nullptr;             // buttons, lamps, arrows
    Pictures* pictures = nullptr;          // the view-mode arrow
    ProgramSelector* selector = nullptr;   // a picked row becomes current
    File_Manager* files = nullptr;         // user-bank and all-data files
    DUMP_Class* queue = nullptr;           // the shared transmit queue
    BankReceiveOpener* receive = nullptr;  // the bank receive window
    Dump_req_Module* requests = nullptr;   // ADD CURRENT PROGRAM
    MessageBoxes* messages = nullptr;      // questions and notices; none: No / Cancel
    FactorySource factory;                 // the initial program
    std::function<void()> showEditor;
    std::function<void()> showFirstPage;   // the editor's first parameter page
    std::function<void(const QString&)> playKey;
    // The Program Genetics window's "Top Offspring" programs; nothing while
    // that window has never been opened.
    std::function<std::optional<std::vector<VX_Program>>()> topOffspring;
    // Shows the bank manager (made if needed) in front.
    std::function<void()> showBankManager;
    // The category box of category `index` (0-8) inside `parent`; none: an
    // empty place of the box's size is kept for it.
    std::function<QWidget*(int index, QWidget* parent)> makeCatBox;
};

class P_BANK : public QMainWindow, public ProgramListView {
    Q_OBJECT
public:
    static constexpr int kWidth = 1068;
    static constexpr int kHeight = 760;
    static constexpr int kMinWidth = 400;
    static constexpr int kMinHeight = 200;
    static constexpr int kRangeButtons = 3;
    static constexpr int kCategoryBoxes = 9;
    static constexpr int kCategoryButtons = 8;
    // Below each list the window keeps this much free.
    static constexpr int kListBottomGap = 20;
    // A category box's width once it has opened.
    static constexpr int kOpenedCatBoxWidth = 210;

    explicit P_BANK(BankManagerServices services, QWidget* parent = nullptr);
    ~P_BANK() override;

    // The menu bar the window shows above its controls (the window owns it).
    void installMenuBar(QMenuBar* bar);
    // The area the controls are placed in (below the menu bar).
    QWidget* content() const { return m_content; }

    // Controls, by name (an array member by index; null outside the array).
    ListBox_ProgLib_Class* LibGrid() const { return m_LibGrid; }
    ListBox_Prog_Class* PrgGrid() const { return m_PrgGrid; }
    QvzBut* ButB(int i) const;
    QvzBut* ButALL() const { return m_ButALL; }
    QvzBut* but_Bank_LOAD() const { return m_but_Bank_LOAD; }
    QvzBut* but_Bank_SAVE() const { return m_but_Bank_SAVE; }
    QvzBut* but_Bank_REC() const { return m_but_Bank_REC; }
    QvzBut* but_Bank_TRAN() const { return m_but_Bank_TRAN; }
    QvzBut* but_Lib_LOAD() const { return m_but_Lib_LOAD; }
    QvzBut* but_Lib_AddCur() const { return m_but_Lib_AddCur; }
    QvzBut* but_Lib_NEW() const { return m_but_Lib_NEW; }
    QvzBut* PushEdL() const { return m_PushEdL; }
    QvzBut* PushEdB() const { return m_PushEdB; }
    QvzBut* but_Lib_SAVE() const { return m_but_Lib_SAVE; }
    QvzBut* but_Lib_IMPORT() const { return m_but_Lib_IMPORT; }
    LedCheckClassLb* AutoBLD() const { return m_AutoBLD; }
    LedCheckClassLb* AutoLAA() const { return m_AutoLAA; }
    ArrowButton* but_ARROW_toLib() const { return m_but_ARROW_toLib; }
    ArrowButton* but_ARROW_toBank() const { return m_but_ARROW_toBank; }
    QLabel* CurCLab() const { return m_CurCLab; }
    // The library category's name follows the model selected now; the rest
    // (background, category labels, boxes) is painted from the model.
    void followModel();
    // The category boxes: the plain place holders until the boxes are given
    // (BankManagerServices::makeCatBox).
    QWidget* CatBox(int i) const;
    QLabel* NotifyT() const { return m_NotifyT; }
    // The drop notice as the window opens: no drag passing over a box.
    void clearNotice();
    CatButClass* CatBut(int i) const;
    QWidget* CatArr() const { return m_CatArr; }

    // The window ------------------------------------------------------------
    // True when the last question box was answered OK/Yes or No.
    bool Bank_Warning() const;
    // Fits the two lists to the window's height.
    void ResizeMe();
    // The library list shows the current category, the label its name, the
    // category boxes repaint.
    void DISPLAY_CATS();
    // The label over bank category button k for the selected model.
    QString categoryButtonLabel(int k) const;
    // Whether the window's opening has run.
    bool isOpened() const { return m_opened; }

    // Bank pane -------------------------------------------------------------
    // Toggles category button n (0-7); lit, the list shows category n; dark,
    // the list keeps its rows.
    void ChangeCategory(std::int64_t n);
    // The view-mode menu at a screen position.
    void CatArr_MouseDown(const QPoint& global);
    // The View menu: the row height of every bank list and of the library list.
    bool ViewExpanded();
    bool ViewNamesandCategory();
    bool ViewNameOnly();
    // Sends the program picked in the bank list to the edit buffer, or makes
    // it current ("Use Loaded Data" off).
    void PrgGrid_Action(std::int64_t n);
    // Range buttons: one device bank (0-2), or all 300 programs.
    void ButB_Changed(int index);
    void ButALL_Changed();
    // ProgramListView: the engine's refreshes.
    void RefreshMe() override;
    void setProgramListindex(std::int64_t program) override;
    // Lights button n alone (outside 0-7: all dark); the list keeps its rows.
    void selectVXCategory(std::int64_t category) override;

    // The program the bank commands act on: the selected row's, else the current program.
    std::int64_t commandProgram() const;
    // Bank commands (buttons and the menu's Bank, File and MIDI items).
    bool Bank_Copy();
    bool Bank_Paste();
    bool Bank_Rename();
    bool Bank_Initialize();
    bool Bank_EditProgramFromBank();
    bool Bank_NewBank();
    bool Bank_LoadUserBank();
    bool Bank_SaveUserBank();
    bool Bank_Search();
    bool FileLoadVortaluxData();
    bool FileSaveVortaluxData();
    bool FileLoadUserBank201300();
    bool FileSaveUserBank001100();
    bool FileSaveUserBank101200();
    bool FileSaveUserBank201300();
    bool File_Quit();
    bool MIDI_GlobalSettings();
    bool MIDITransmitAllProgramData();
    // The bank buttons.
    void but_Bank_REC_Changed();
    void but_Bank_TRAN_Changed();

    // Library pane ----------------------------------------------------------
    // Files the bank programs selected in the bank list into the library.
    void Add_FromBankToLib();
    // Files the Program Genetics window's "Top Offspring" into the current category.
    void CopyFromTopToLib();
    void but_ARROW_toLib_Action();
    void but_ARROW_toBank_Action();
    void AutoLAA_Clicked();
    // Library commands (buttons and the menu's Librarian items).
    bool Librarian_Copy();
    bool Librarian_Paste();
    bool Librarian_Cut();
    bool Librarian_Delete();
    bool Librarian_EditProgramFromLib();
    bool Librarian_Rename();
    bool Librarian_New();
    bool Librarian_ClearCategory();
    bool Librarian_LoadFile();
    bool Librarian_Save();
    bool Librarian_LoadSingleProgram();
    bool Librarian_LoadFromUserBank();
    bool Librarian_AddTopOffspring();
    bool Librarian_AddCurrentProgram();
    bool Librarian_Load();
    // EDIT of the library pane: also shows the editor's first page.
    void PushEdL_Changed();

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class LibraryOwner;
    friend class LibraryOwner;

    void Layout();
    void CreateControls();
    void createLibraryControls();
    void createBankControls();
    void createTransferControls();
    void Event_Open();
    void Event_Activate();
    // Moves the arrows, boxes, add button and library list to their working places.
    void placeOpenedControls();
    void paintCategoryLabels(QPainter& g);
    // The label above the library list names its category in the model's words.
    void showCategoryName();
    // The height of the menu bar above the content (0 without one).
    int barHeight() const;
    // Edits library row `row` (invalid: nothing): to the edit buffer, then the editor.
    void editLibraryRow(bool firstPage);
    // Hides the window and shows the editor.
    void handOverToEditor();
    QvzBut* makeBankButton(const QString& caption, const QRect& place);
    int askYesNoCancel(const std::string& text);
    std::int64_t currentProgram() const;

    BankManagerServices m_services;
    std::unique_ptr<LibraryOwner> m_libraryOwner;
    QWidget* m_content = nullptr;

    ListBox_ProgLib_Class* m_LibGrid = nullptr;
    ListBox_Prog_Class* m_PrgGrid = nullptr;
    std::array<QvzBut*, kRangeButtons> m_ButB{};
    QvzBut* m_ButALL = nullptr;
    QvzBut* m_but_Bank_LOAD = nullptr;
    QvzBut* m_but_Bank_SAVE = nullptr;
    QvzBut* m_but_Bank_REC = nullptr;
    QvzBut* m_but_Bank_TRAN = nullptr;
    QvzBut* m_but_Lib_LOAD = nullptr;
    QvzBut* m_but_Lib_AddCur = nullptr;
    QvzBut* m_but_Lib_NEW = nullptr;
    QvzBut* m_PushEdL = nullptr;
    QvzBut* m_PushEdB = nullptr;
    QvzBut* m_but_Lib_SAVE = nullptr;
    QvzBut* m_but_Lib_IMPORT = nullptr;
    LedCheckClassLb* m_AutoBLD = nullptr;
    LedCheckClassLb* m_AutoLAA = nullptr;
    ArrowButton* m_but_ARROW_toLib = nullptr;
    ArrowButton* m_but_ARROW_toBank = nullptr;
    QLabel* m_CurCLab = nullptr;
    std::array<QWidget*, kCategoryBoxes> m_CatBox{};
    QLabel* m_NotifyT = nullptr;
    std::array<CatButClass*, kCategoryButtons> m_CatBut{};
    QWidget* m_CatArr = nullptr;

    bool m_opened = false;
};

// The one bank manager: made on first use, kept while hidden (its close box
// only hides it), closed when the program quits. While it exists the engine's
// refreshes of the bank lists reach its bank list.
class BankManagerWindows final : public ProgramListView {
public:
    BankManagerWindows(BankManagerServices services, OpenFlag open);
    BankManagerWindows(const BankManagerWindows&) = delete;
    BankManagerWindows& operator=(const BankManagerWindows&) = delete;

    P_BANK& show() { return m_slot.show(); }
    P_BANK* window() const { return m_slot.window(); }
    WindowSlot<P_BANK>& slot() { return m_slot; }

    void RefreshMe() override;
    void setProgramListindex(std::int64_t program) override;
    void selectVXCategory(std::int64_t category) override;

    // What every new window is given before it shows (the menu bar ...).
    std::function<void(P_BANK&)> onMade;

private:
    BankManagerServices m_services;
    WindowSlot<P_BANK> m_slot;
};

} // namespace vx
