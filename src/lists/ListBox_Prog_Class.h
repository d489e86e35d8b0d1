#pragma once
// The bank program list: an item view over the bank mirror whose rows the
// row painters draw (no widget per row). It keeps no program data; a row map
// (mITEM) tells which program number each row shows, and every paint,
// selection and command reads the bank mirror at that moment. It shows all
// 300 programs, one device bank or one category.
//
// Picking a row whose program is not the current one raises Action(n); the
// owner makes n current. A contextual click opens the context menu (Copy,
// Paste, Rename, Initialize); a double-click renames. Rows drag out to the
// other program lists; drops of the program's own drags are taken (see
// DragCarrier.h), anything else is refused.
//
// Keys: as every program list (ProgramListBox.h); a new row picked by a
// key raises Action like a click.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "lists/DragCarrier.h"
#include "lists/List_Module.h"
#include "lists/ProgramListBox.h"
#include "state/ProgramParts.h"

namespace vx {

class BankWrites;
class RowPainter;
class BankRowModel;

// Opens the rename dialog for bank program n (its OK writes and sends it).
class BankProgramRenamer {
public:
    virtual ~BankProgramRenamer() = default;
    virtual void renameBankProgram(std::int64_t n) = 0;
};

struct BankListServices {
    std::optional<ProgramParts> program;
    BankWrites* writes = nullptr;        // clipboard, carrier, queue, questions
    ListViewModes* viewModes = nullptr;  // the shared view mode (the list follows it)
    RowPainter* painter = nullptr;
    // Shows a pop-up menu of texts at a screen position ("-" a separator,
    // "" no item) and answers the chosen index, -1 for none; none: no menu.
    std::function<std::int64_t(const std::vector<std::string>&, std::int64_t, std::int64_t)> popMenu;
    // Gives the menu popMenu has open new texts, each at its position.
    std::function<void(const std::vector<std::string>&)> updateMenu;
    BankProgramRenamer* renamer = nullptr;
};

class ListBox_Prog_Class : public ProgramListBox, public ViewModeFollower {
    Q_OBJECT
public:
    // The list as built: one column, no header, several rows selectable,
    // rows draggable, row height from the shared view mode.
    ListBox_Prog_Class(BankListServices services, std::string dragType, QWidget* parent = nullptr);
    ~ListBox_Prog_Class() override;

    // The drag tag: "drag bank prg" (bank manager) or "drag prx prg" (editor pane).
    const std::string DRAG_TYPE;
    // 0 while the rows show consecutive programs, 1 while they show a category.
    std::int64_t VIEW_TYPE = 0;

    // Row map -----------------------------------------------------------
    std::int64_t get_ITEM(std::int64_t row) const;         // -1 outside the map
    std::vector<std::int64_t> get_Selected() const;        // program numbers, top down
    std::int64_t ListIndex() const;                        // first selected row, -1 for none
    bool assertSelection() const;                          // rows and a selection
    std::int64_t rowCount() const;

    void Populate_All();
    void Populate_Bank(std::int64_t bank);   // 0-2; any other bank changes nothing
    void Populate_Cat(std::int64_t category);

    // Selects the row of program n without raising Action; nothing when no row shows n.
    void setProgramListindex(std::int64_t n);
    void RefreshMe();
    void Change_View(std::int64_t mode) override;
    std::int64_t rowHeight() const { return m_rowHeight; }

    // Commands ----------------------------------------------------------
    // The context menu at a position in the list (its own coordinates). A
    // program that arrives while it is open (the synthesizer's answer to
    // the pick the right-click made) is the one its commands act on: the
    // refresh that shows it renames the menu's entries too.
    bool PopUp(const QPoint& at);
    void EXE_CopyFromBank();
    void EXE_PasteToBank();
    void EXE_InitializeInBank();
    void EXE_RenameProgram();

    // Drag and drop without the platform's drag loop ----------------------
    // A drag from `row`: loads the carrier; the payload when a drag starts.
    std::optional<DragPayload> dragRow(std::int64_t row);
    // The drag passes over `row` of this list.
    void dragOverRow(std::int64_t row);
    // A drop of the decoded payload (none: foreign) onto this list: at the
    // row under the pointer during a drop event, else at the selected row.
    bool dropPayload(const std::optional<DragPayload>& payload) override;

    // The programs a drag picture names (160 x 48, first and last dragged name).
    QPixmap dragPicture() const;

signals:
    // The user picked a row whose program n is not the current program
    // (n is -1 for a click below the last row).
    void Action(qint64 n);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;
    void startDrag(Qt::DropActions supportedActions) override;
    // A drop writes from the row under the pointer, not from the selected one.
    void dropEvent(QDropEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void fill(std::vector<std::int64_t> items, std::int64_t viewType);
    void raiseAction(std::int64_t n);
    // A click on the current program's row: it stays the last pick.
    void keepCurrentProgram();
    std::int64_t currentProgram() const;

    BankListServices m_services;
    BankRowModel* m_model = nullptr;
    std::vector<std::int64_t> mITEM;
    // While the context menu is open: its texts, as the bank mirror names them now.
    std::function<std::vector<std::string>()> m_menuTexts;
    std::int64_t m_rowHeight = List_Module::kExpandedHeight;
    bool blocked = false;
    QPoint m_pressPos;
    // During a drop event: the row under the pointer (-1 below the last row).
    std::optional<std::int64_t> m_dropRow;
};

} // namespace vx
