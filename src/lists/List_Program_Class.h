#pragma once
// The program copy list: a list that holds programs of its own, the one the
// morpher and the program genetics pick their parents, children and kept
// children from. Each row is a copy of the program it was taken from
// (renaming a row changes only the copy; later changes of the source do not
// reach it). Two cells a row, drawn by the program row painters: the row's
// number (40 pixels) and the program; a row whose texts the cell cannot hold
// whole shows them whole in its tooltip.
//
// Filled from a source the owner picks (one category of the bank mirror,
// the bank programs whose arpeggiator is on, one device bank, the whole bank,
// the shown phantom bank, another copy list), or appended to one program at
// a time. A fill that yields rows selects row 0; an append selects nothing.
// A selection the user makes raises SET_PROGRAM with the selected row's
// program (the first selected row when there are several).
//
// The context menu copies the selected rows to the program clipboard, pastes
// the clipboard's programs after the last row, renames the clicked row's
// program, initialises the named rows' programs and clears the list. A
// right-click outside the selection selects the clicked row first, so the
// menu's labels and its commands name the same rows.
//
// Rows drag out to the other program lists; drops of the program's own drags
// from another list are appended (a drop back onto the list a drag started
// from adds nothing). At most 1001 programs: an append beyond is refused.

#include <QPointer>

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "controls/RenameDialog.h"
#include "library/Library_Class.h"
#include "lists/DragCarrier.h"
#include "lists/List_Module.h"
#include "lists/ProgramListBox.h"
#include "program/VX_Program.h"

namespace vx {

struct BankState;
struct ListsState;
struct SynthState;
class PopupMenus;
class RowPainter;
class ProgramCopyRowModel;

struct ProgramCopyListServices {
    BankState* bank = nullptr;       // the bank mirror the fills read
    SynthState* synth = nullptr;     // the model (category names)
    ListsState* lists = nullptr;     // the program clipboard and the drag carrier
    RowPainter* painter = nullptr;
    PopupMenus* popups = nullptr;    // the context menu; none: no menu
    std::function<renwin*()> openRename;
    // Shows the phantom banks window and answers the programs of its shown
    // bank (none while no bank is shown).
    std::function<std::vector<VX_Program>()> phantomPrograms;
    FactorySource factory;           // the initial program (Initialize)
};

class List_Program_Class : public ProgramListBox,
                           public RenameList,
                           public ViewModeFollower,
                           public ProgramAppendList {
    Q_OBJECT
public:
    static constexpr std::int64_t kCapacity = 1001;
    static constexpr int kNumberWidth = 40;

    // The context menu's entries (empty ones are not shown).
    enum MenuEntry { kCopy = 0, kPaste = 1, kRename = 2, kInitialize = 3, kSeparator = 4, kClearAll = 5 };

    explicit List_Program_Class(ProgramCopyListServices services, QWidget* parent = nullptr);
    ~List_Program_Class() override;

    bool blocked = false;            // while set, a selection raises no SET_PROGRAM
    bool disable_Paste = false;      // the context menu's paste does nothing
    std::string DRAG_TYPE{DragTags::kCopyList};

    // The programs, row i showing PROG(i).
    std::int64_t PRG_COUNT() const { return static_cast<std::int64_t>(m_programs.size()); }
    const VX_Program* PROG(std::int64_t row) const;
    std::span<const VX_Program> programs() const { return m_programs; }

    void Populate_Cat(std::int64_t category);
    void Populate_Bank(std::int64_t bank);
    void Populate_Arp();
    void Populate_ALL();
    void Populate_PHAN();
    // Every program of the source in row order; nothing at all when it has none.
    void Populate_KIDS(const List_Program_Class& source);
    // Appends a copy (after emptying the list when reset); nothing selected
    // afterwards. False when the list is full.
    bool addProgram(const VX_Program& program, bool reset) override;
    void Reset();

    // Selects the row without raising SET_PROGRAM.
    void setListindex(std::int64_t row);
    void RefreshMe() override;
    void Change_View(std::int64_t mode) override;
    std::int64_t rowHeight() const { return m_rowHeight; }
    // Selected rows, ascending.
    std::vector<std::int64_t> get_Selected() const;
    // A row is selected and the list has rows.
    bool assertSelection() const;

    // The context menu's texts for a click on `row` (empty texts: no item).
    std::vector<std::string> menuTexts(std::int64_t row) const;
    // The context menu for a click on `row` at a point of the viewport.
    void PopUp_Menu(std::int64_t row, const QPoint& at);
    void EXE_CopyFromBank();
    void EXE_PasteToBank();
    void EXE_RenameProgram(std::int64_t row);
    void EXE_Initialize();

    // RenameList
    VX_Program* programAt(std::int64_t row) override;

    // Drag and drop without the platform's drag loop: a drag from `row`
    // (loads the carrier) and a drop of a decoded payload (none: foreign).
    std::optional<DragPayload> dragRow(std::int64_t row);
    bool dropPayload(const std::optional<DragPayload>& payload) override;

signals:
    // The user's selection: the list's own program of the selected row.
    void SET_PROGRAM(const vx::VX_Program& program);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;
    void startDrag(Qt::DropActions supportedActions) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;

private:
    // Fills from the programs (at most the capacity), then selects row 0.
    void fill(std::vector<VX_Program> programs);
    // Rebuilds the rows from the programs; nothing selected afterwards.
    void Render();
    void try_to_set_list();
    std::vector<VX_Program> bankPrograms(const std::function<bool(const VX_Program&)>& take) const;

    ProgramCopyListServices m_services;
    ProgramCopyRowModel* m_model = nullptr;
    std::vector<VX_Program> m_programs;
    std::int64_t m_rowHeight = List_Module::kNamesAndCategoriesHeight;
    QPoint m_pressPos;
    // The drag this list started last (0: none), so a drop back onto it adds nothing.
    std::uint64_t m_ownDrag = 0;
    QPointer<renwin> m_rename;
};

} // namespace vx
