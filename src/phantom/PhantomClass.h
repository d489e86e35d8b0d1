#pragma once
// The phantom-bank store: the collection of banks of 100 programs kept only
// on the computer, and the working state that the phantom-banks window and
// the Write Program dialog share (the two lists it fills, the 100 programs
// shown, the selected bank and slot, the panel mode). One instance for the
// whole run (AppState::lists.PhC), loaded at start-up, written at quit.
//
// Collection: banks 0 .. uCount (at most 1001), each exactly 31,600 bytes
// (slot s = record bytes 316 s .. 316 s + 315), each with a name. The file
// format and the bank import/export formats live in phantom/PhantomBanks.h.
//
// Lists. The store never sees a widget: it fills and reads two lists through
// PhantomListView, the bank list (column 0 "n.", column 1 the name) and the
// program list (column 0 the slot number 1-100, column 1 the 12 name bytes as
// stored, column 2 the category label). How the window side uses it:
//   - Each listbox class derives from PhantomListView and implements its
//     row operations on the widget. selectRow() must NOT call back into the
//     store (block the widget's signals while selecting): the store itself
//     shows a bank after it selected a bank row.
//   - The window (or the Write Program dialog) binds its pair with
//     populate(&bankList, &programList) on opening and on each activation.
//     A list that is destroyed unbinds itself (the base destructor), so the
//     store never reaches a dead list.
//   - The user's selection change in the bank list calls Select_Bank(); a
//     click in the program list's name column sets phan_PROG (clickedName);
//     a click in its category column calls EXE_ChangeCategory(); an edited
//     name cell calls EXE_renamePhantomRow(row), an edited bank name cell
//     EXE_renamePhantomBank(row); a contextual click calls
//     construct_PROG_Popmenu(x, y); the send column calls audition(row).
//   - The panel switch sets ACTIVE (true: phantom banks, false: a factory
//     list) and calls Change_FactoryList(n) or populate() again; the
//     factory panel does not call Change_FactoryList while the echo guard
//     is set.
//   - The menus call the menu_* entry points; drops go through dropPrograms()
//     and exchangeSlots(). A model switch calls showCategories().
//
// Everything outside (files, dialogs, questions, the synthesizer, the edit
// program, the genetics' kept children) the store asks of its PhantomHost.
// Unbound or without a host, the operations that need them do nothing.
//
// Modes: every operation that changes a bank or a slot, and every collection
// file command, does nothing while ACTIVE is false (a factory list is shown);
// those that only read the shown programs (copy, audition, export, send to a
// device bank) work in both.

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "program/VX_Program.h"

namespace vx {

class Library_Class;
class PhantomClass;
namespace PhantomBanks {
struct Collection;
}
class PhantomHost;
class Resources;

// One list the store fills and reads. Rows and columns are 0-based.
class PhantomListView {
public:
    PhantomListView() = default;
    PhantomListView(const PhantomListView&) = delete;
    PhantomListView& operator=(const PhantomListView&) = delete;
    // Unbinds the list from the store it is bound to.
    virtual ~PhantomListView();

    virtual void removeAllRows() = 0;
    // Appends a row holding the texts (missing cells empty).
    virtual void addRow(const std::vector<std::string>& cells) = 0;
    virtual void setCell(std::int64_t row, std::int64_t column, const std::string& text) = 0;
    virtual std::string cell(std::int64_t row, std::int64_t column) const = 0;
    virtual std::int64_t rowCount() const = 0;
    // The lowest selected row; -1 when none is.
    virtual std::int64_t selectedRow() const = 0;
    // Every selected row, ascending.
    virtual std::vector<std::int64_t> selectedRows() const = 0;
    // Makes the row the only selected one (-1 or a row outside the list:
    // none selected). Tells no one: the store acts on its own choice itself.
    virtual void selectRow(std::int64_t row) = 0;
    // Adds the row to the selection (the program list allows several).
    virtual void addToSelection(std::int64_t row) = 0;

private:
    friend class PhantomClass;
    PhantomClass* m_boundStore = nullptr;
};

class PhantomClass {
public:
    static constexpr std::int64_t kMaxBanks = 1001;
    static constexpr std::int64_t kSlots = 100;
    static constexpr std::size_t kBankSize = kRecordSize * 100;   // 31,600
    static constexpr std::int64_t kPhanPrograms = 128;
    // The default collection file in the settings folder.
    static constexpr std::string_view kFileName = "vxphantombanks.dat";
    static constexpr std::string_view kInitialBankName = "INITIAL PROGRAMS";

    // Context-menu codes of the program list.
    enum MenuCode : std::int64_t { kMenuCopy = 1, kMenuPaste = 2, kMenuInitialize = 4, kMenuAddCurrent = 5 };

    PhantomClass();
    ~PhantomClass();
    PhantomClass(const PhantomClass&) = delete;
    PhantomClass& operator=(const PhantomClass&) = delete;

    // What the store uses of the program around it (not owned; null: none).
    void setHost(PhantomHost* host) { m_host = host; }
    PhantomHost* host() const { return m_host; }
    // The program clipboard it copies to and pastes from.
    void setClipboard(Library_Class* library) { m_clipboard = library; }
    // The selected model (read at every call) for category labels.
    void bindModel(const bool* arc) { m_arc = arc; }
    bool arc() const { return m_arc && *m_arc; }

    // Start-up: reads the default file (PreLoad_PHANTOM(Path_PhantomData())).
    // No file: one bank "INITIAL PROGRAMS". A file that is refused is kept
    // aside through the host, the user is told, and the store starts with
    // one bank "INITIAL PROGRAMS".
    void Constructor();

    // Collection file ------------------------------------------------------

    // Writes the collection as the file at path (the settings file's name
    // for the default one, else a native path). An emptied collection is
    // written as an empty collection. False when the write failed (the old
    // file stays; the host told the user).
    bool PreSave_PHANTOM(const std::string& path);
    // Reads the file at path; true when accepted. A refused file changes
    // nothing in memory.
    bool PreLoad_PHANTOM(const std::string& path);
    // The default collection file: its name in the settings folder.
    std::string Path_PhantomData() const { return std::string(kFileName); }
    // The collection as a file image.
    Block image() const;
    void File_Save_Set();
    // Asks "Save Current Collection?" first, as "New Collection" does; a
    // refused file is named and keeps the collection.
    void menu_FileLoadBankCollectionFile();
    void menu_FileSaveBankCollectionFile() { File_Save_Set(); }

    // Banks ----------------------------------------------------------------

    // Appends a bank of exactly 31,600 bytes (name under 3 bytes: its
    // number); false, nothing changed, for any other size or a full
    // collection (the user is told of the latter when `tellFull`).
    bool add_Bank(std::span<const std::uint8_t> data, const std::string& name, bool tellFull = true);
    Block get_prgData(std::int64_t bank, std::int64_t slot) const;
    bool set_prgData(std::int64_t bank, std::int64_t slot, std::span<const std::uint8_t> record);
    void Select_Bank();
    void populate(PhantomListView* bankList, PhantomListView* progList);
    // Forgets a list (the lists' own destructor calls it).
    void unbind(const PhantomListView* list);
    std::vector<std::int64_t> get_Selected();
    bool assert_BP();
    void EXE_renamePhantomBank(std::int64_t row);
    void EXE_AddInitializedBank();
    void menu_EditAddIntializedbank();
    void menu_EditClearBank();
    void menu_EditNewCollection();
    static std::string FormatPhan(std::int64_t slot);

    // Slots ----------------------------------------------------------------

    void EXE_PROG_menu(std::int64_t code);
    void EXE_CopyFromPhantom();
    void EXE_InitializePhantom();
    void EXE_renamePhantomRow(std::int64_t row);
    void EXE_ChangeCategory();
    void Update_Row(std::int64_t row);
    // Writes the category texts of the program list again, in the model
    // selected now (after a model switch): the rest of the list stays.
    void showCategories();
    std::string String_PhantomRange(std::int64_t first, std::int64_t last) const;
    void construct_PROG_Popmenu(std::int64_t x, std::int64_t y);
    void menu_EditCopyX() { EXE_CopyFromPhantom(); }
    void menu_EditPaste() { EXE_PasteToPhantom(); }
    void menu_EditInitialize() { EXE_InitializePhantom(); }
    void EXE_PasteToPhantom();
    // A click in the program list's name column: that row is the current slot.
    void clickedName(std::int64_t row);
    // A drop of programs from another list: into consecutive slots from the
    // current one (up to slot 99), each written back. False when nothing was
    // written (factory panel, no current slot, nothing given).
    bool dropPrograms(std::span<const VX_Program> programs);
    // A program dragged within the shown bank onto another row: the two
    // slots change places. False on the factory panel.
    bool exchangeSlots(std::int64_t a, std::int64_t b);
    // Sends the shown program of the row to the edit buffer ("Sent: " name).
    void audition(std::int64_t row);

    // Edit buffer ----------------------------------------------------------

    bool EXE_AddCurrentProg(const std::string& name, std::int64_t category, bool ask);
    void Send_and_edit();
    void menu_EditAddCurrentProgram();

    // Factory lists, import, export, transmission --------------------------

    void Change_FactoryList(std::int64_t type);
    void menu_LoadBankFromFromFile();
    void menu_LoadFromProgramBank(std::int64_t b);
    // "Nothing to paste!" when the genetics window was never opened.
    void menu_LoadFromGeneticsTopOffSpring();
    void menu_ExportBank(std::int64_t b);
    Block Format_PhProgram_Bank(std::int64_t b) const;
    // Sends the shown programs to device bank b (0-2) through the transmit
    // queue, one per acknowledgement; refused with "Program Bank not
    // complete!" before anything is queued when a shown program is not a
    // whole record, or with a message when no bank is shown.
    void menu_MIDIDumpBanktoBank(std::int64_t b);
    // The suggested name of an export to device bank b: the shown bank's
    // name, or the shown factory list's.
    std::string exportName(std::int64_t b) const;
    // The factory list shown (0-5); -1 while the phantom banks are shown.
    std::int64_t shownFactoryList() const { return ACTIVE ? -1 : m_shownFactory; }

    // Fields ---------------------------------------------------------------

    std::int64_t uCount = -1;
    std::vector<Block> DATA;             // banks 0 .. uCount
    std::vector<std::string> BANK_NAME;  // names of banks 0 .. uCount
    std::string NEW_LINE = "\r\n";
    PhantomListView* LIST_PROG = nullptr;
    PhantomListView* LIST_BANK = nullptr;
    bool ACTIVE = false;
    std::array<VX_Program, kPhanPrograms> PHAN_P{};
    bool WRITE_TYPE = false;
    std::int64_t phan_BANK = -1;
    std::int64_t phan_PROG = -1;

    std::int64_t bankCount() const { return uCount + 1; }

private:
    // Selects rows first .. first + count - 1 of the program list.
    void selectProgramRun(std::int64_t first, std::int64_t count);
    // phan_BANK and phan_PROG from the lists' selected rows.
    void refreshSelection();
    std::string categoryText(const VX_Program& program) const;
    Block initialRecord() const;
    // Rewrites the row's cells and stores PHAN_P(row) into the bank shown.
    void storeRow(std::int64_t row);
    // Copies of the programs into slots first, first + 1, ... (never past
    // slot 99), each written back; the number of slots written.
    std::int64_t writeRun(std::int64_t first, std::span<const VX_Program> programs);
    // True when a bank or a factory list is shown whole (export, send).
    bool bankShown() const;
    bool saveCollectionAs();
    // "Save Current Collection?" before the collection is replaced: false
    // (keep it) for Cancel, a cancelled save dialog or a failed save.
    bool currentCollectionMayGo();
    void tell(const std::string& text);
    // Replaces the collection by an accepted file's banks and names.
    void takeCollection(const PhantomBanks::Collection& parsed);
    void bindList(PhantomListView* list);

    std::int64_t m_shownFactory = -1;

    PhantomHost* m_host = nullptr;
    Library_Class* m_clipboard = nullptr;
    const bool* m_arc = nullptr;
};

} // namespace vx
