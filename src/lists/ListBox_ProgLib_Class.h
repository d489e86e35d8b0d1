#pragma once
// The library list: an item view over one category of the library (the
// library's current category), whose rows the row painters draw from the
// library at paint time; the list keeps no program of its own. Row i is
// record i of the category. Every command goes through the library's one
// set of commands (LibraryCommands), which tell the list when the library or
// its current category changed: the owner then redisplays the list
// (fun_DisplayCat), or, without an owner, the list redisplays itself.
//
// Auditioning: with the owner's Auto Audition on, picking a row (click or
// key) sends its record to the synthesizer's edit buffer; with it off, each
// row shows a send icon whose click does the same. Nothing else is sent and
// nothing else changes. A row picked while received data is being shown
// (the echo guard is set), or by the program itself (a refill, Select All),
// auditions nothing.
//
// A contextual click on a row outside the selection selects that row first,
// so the menu's texts and its command name the same rows. A double-click
// renames the selected record. Rows drag out to the other program lists;
// drops of the program's own drags and of library files are taken, anything
// else is refused. Keys: as every program list (ProgramListBox.h).

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "lists/DragCarrier.h"
#include "lists/List_Module.h"
#include "lists/ProgramListBox.h"
#include "state/ProgramParts.h"

namespace vx {

struct ListsState;

class LibraryCommands;
class LibraryRowModel;
class Pictures;
class PopupMenus;
class RowPainter;
class renwin;

// What the list asks of the window that holds it; each answer has a default
// for a list without one.
class LibraryListOwner {
public:
    virtual ~LibraryListOwner() = default;
    // The window's "Auto Audition" check box (default off: the send icons show).
    virtual bool isAUTO() { return false; }
    // The list has opened.
    virtual void OpenMe() {}
    // The window's height, for the list's own (0: the list keeps its height).
    virtual std::int64_t getParentHeight() { return 0; }
    // The library or its current category changed: redisplay the library.
    virtual void ChangeCategory() = 0;
    // The program (0-299) selected in the window's bank list, -1 for none.
    virtual std::int64_t getCurProgram() { return -1; }
};

struct LibraryListServices {
    std::optional<ProgramParts> program;
    ListsState* lists = nullptr;
    LibraryCommands* commands = nullptr;
    ListViewModes* viewModes = nullptr;   // the shared view mode (the list follows it)
    RowPainter* painter = nullptr;
    Pictures* pictures = nullptr;         // the send icon
    PopupMenus* popups = nullptr;         // the context menu; none: no menu
    std::function<renwin*()> openRename;  // the rename dialog; none: no renaming
};

class ListBox_ProgLib_Class : public ProgramListBox, public ViewModeFollower {
    Q_OBJECT
public:
    // One column, no header, several rows selectable, rows draggable, row
    // height from the shared view mode; the current category shown.
    explicit ListBox_ProgLib_Class(LibraryListServices services, QWidget* parent = nullptr);
    ~ListBox_ProgLib_Class() override;

    void setOwner(LibraryListOwner* owner) { m_owner = owner; }
    LibraryCommands& commands() { return *m_services.commands; }

    // Moves selected programs to this category when the owner's arrow is pressed.
    std::int64_t Cur_MoveTo = 0;

    // Rows and selection ------------------------------------------------
    std::int64_t rowCount() const { return m_rows; }
    // The lowest selected row, -1 for none.
    std::int64_t ListIndex() const;
    // The selected rows, ascending.
    std::vector<std::int64_t> get_Selected() const;
    // Rows and a selection.
    bool Assert() const;
    // True for an index that is no row.
    bool notAsserted(std::int64_t index) const;
    // The record's 12-character name.
    std::string get_Name(std::int64_t index) const;
    // Selects only `row` (-1: none) without auditioning.
    void selectRow(std::int64_t row);

    // Display -------------------------------------------------------------
    // Makes c the current category and rebuilds the rows from it; an empty
    // category hides the list.
    void fun_DisplayCat(std::int64_t c);
    // Makes c current, redisplays the library and scrolls to the first row.
    void Select_CurCat(std::int64_t c);
    // Fits the height to the rows within the owner's window.
    void setHeight();
    // Selects the selected index again (the others are deselected).
    void RefreshMe();
    void Change_View(std::int64_t mode) override;
    std::int64_t rowHeight() const { return m_rowHeight; }
    bool isAUTO() const;

    // Auditions ---------------------------------------------------------
    // Picking a row with Auto Audition on.
    void Change_LibSelection(std::int64_t row);
    // The send icon with Auto Audition off.
    void send_LibSelection(std::int64_t row);
    // The selected record with Auto Audition on, guarded.
    void Action();
    void SEND(std::int64_t index);

    // The send icon of a row `rowHeight` high in a cell `width` wide: its
    // top-left corner in the cell, and whether a point of the cell hits it.
    static QPointF sendIconPlace(std::int64_t rowHeight, int width);
    static bool hitsSendIcon(std::int64_t rowHeight, int width, QPointF inCell);

    // Commands on the selection -------------------------------------------
    // The context menu at a position in the list (its own coordinates).
    void PopUp(const QPoint& at);
    void RenameItem();
    void fun_DeleteSelected();
    void fun_CopyProgramsFromLib();
    void fun_MoveFromCurCatToOtherCat(std::int64_t c);
    // The selected records written to the bank from the owner's selected program on.
    void fun_WriteProgramsFromLib();
    // A dropped file: a library, program or bank file is imported.
    void Drop_File_toLib(const QString& path);

    // Drag and drop without the platform's drag loop ----------------------
    // A drag from `row`: loads the carrier; the payload when a drag starts.
    std::optional<DragPayload> dragRow(std::int64_t row);
    void dragOverRow(std::int64_t row);
    bool dropPayload(const std::optional<DragPayload>& payload) override;
    // The picture of the rows dragged.
    QPixmap dragPicture() const;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;
    void startDrag(Qt::DropActions supportedActions) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void changed();
    // Makes c the current category and the rows its records, nothing else.
    void rebuildRows(std::int64_t c);
    std::int64_t currentCategory() const;
    // The send icon under a point of the viewport: its row, -1 for none.
    std::int64_t sendIconRowAt(const QPoint& at) const;
    static QStringList libraryFilesOf(const class QMimeData* mime);

    LibraryListServices m_services;
    LibraryListOwner* m_owner = nullptr;
    LibraryRowModel* m_model = nullptr;
    std::int64_t m_rows = 0;
    std::int64_t m_rowHeight = List_Module::kExpandedHeight;
    bool m_blocked = false;
    bool m_opened = false;
    QPoint m_pressPos;
};

} // namespace vx
