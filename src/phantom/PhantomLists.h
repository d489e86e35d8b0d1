#pragma once
// The two lists the phantom store fills (PhantomClass.h, PhantomListView):
//
// - PhantomProgListClass, the 100 programs of the bank or factory list shown:
//   columns number (38 px), name (240), category (the rest) and send (55),
//   rows 22 high in two alternating greys, the selected rows' number and name
//   on blue with black text. A click in the send column auditions the row,
//   one in the category column chooses its category, one in the name column
//   makes it the store's current slot. A double-click edits the name in place
//   (at most the 12 characters a program name holds) and every keystroke
//   renames the slot. Rows are dragged out and the
//   program's own drags are taken in.
// - PhantomBankListClass, a list of bank names on the LCD rows (the phantom
//   banks, the factory lists, the Write Program dialog's banks): one row
//   selectable; a double-click edits the name and every keystroke renames.
//
// The lists hold texts only; the store writes them, and what a click or a
// drop means is the host's (PhantomProgHooks). Selecting a row from the
// store tells no one: only the user's changes raise selection signals.

#include <QPointer>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "lists/List_BoxClass.h"
#include "lists/ProgramListBox.h"
#include "phantom/PhantomClass.h"

class QTreeWidget;

namespace vx {

class Pictures;

// The rows of any QTreeWidget as a list the store fills: the bank lists and
// the Write Program dialog's program list.
class PhantomTreeRows final : public PhantomListView {
public:
    explicit PhantomTreeRows(QTreeWidget& tree) : m_tree(tree) {}

    void removeAllRows() override;
    void addRow(const std::vector<std::string>& cells) override;
    void setCell(std::int64_t row, std::int64_t column, const std::string& text) override;
    std::string cell(std::int64_t row, std::int64_t column) const override;
    std::int64_t rowCount() const override;
    std::int64_t selectedRow() const override;
    std::vector<std::int64_t> selectedRows() const override;
    void selectRow(std::int64_t row) override;
    void addToSelection(std::int64_t row) override;

private:
    QTreeWidget& m_tree;
};

class PhantomBankListClass final : public List_BoxClass {
    Q_OBJECT
public:
    static constexpr int kNumberWidth = 38;

    PhantomBankListClass(RowPainter& painter, QWidget* parent = nullptr);

    PhantomListView& rows() { return m_rows; }
    std::int64_t Lastrow = 0;
    // An edited name cell: the row whose name the user changed.
    std::function<void(std::int64_t row)> renamed;

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    PhantomTreeRows m_rows{*this};
};

// What the program list's clicks, edits and drags do.
struct PhantomProgHooks {
    std::function<void(std::int64_t row)> nameClicked;
    std::function<void(std::int64_t row)> categoryClicked;
    std::function<void(std::int64_t row)> sendClicked;
    std::function<void(std::int64_t row)> renamed;
    // True when the row's program can be renamed (a whole record).
    std::function<bool(std::int64_t row)> canRename;
    // A contextual click with a row selected, at a point of the screen.
    std::function<void(QPoint global)> contextMenu;
    // A drag of the selected rows from `row`: the payload, none for no drag.
    std::function<std::optional<DragPayload>(std::int64_t row)> dragRows;
    std::function<QPixmap()> dragPicture;
    std::function<void(std::int64_t row)> dragOver;
    std::function<bool(const std::optional<DragPayload>&)> drop;
    // Ends every drag however it ended.
    drag_Class_Prg* carrier = nullptr;
    // The echo guard: while set, clicks only select.
    const bool* gonot = nullptr;
};

class PhantomProgRows;

class PhantomProgListClass final : public ProgramListBox, public PhantomListView {
    Q_OBJECT
public:
    static constexpr int kRowHeight = 22;
    static constexpr int kNumberWidth = 38;
    static constexpr int kNameWidth = 240;
    static constexpr int kSendWidth = 55;
    static constexpr int kShownSlots = 100;
    enum class Column { None = -1, Number = 0, Name = 1, Category = 2, Send = 3 };

    PhantomProgListClass(Pictures& pictures, PhantomProgHooks hooks, QWidget* parent = nullptr);
    ~PhantomProgListClass() override;

    void removeAllRows() override;
    void addRow(const std::vector<std::string>& cells) override;
    void setCell(std::int64_t row, std::int64_t column, const std::string& text) override;
    std::string cell(std::int64_t row, std::int64_t column) const override;
    std::int64_t rowCount() const override;
    std::int64_t selectedRow() const override;
    std::vector<std::int64_t> selectedRows() const override;
    void selectRow(std::int64_t row) override;
    void addToSelection(std::int64_t row) override;

    // The column of a point of the viewport, and the box of a cell.
    Column columnAt(int x) const;
    QRect cellBox(int row, Column column) const;
    std::int64_t Lastrow = 0;
    Pictures& pictures() const { return m_pictures; }

    bool dropPayload(const std::optional<DragPayload>& payload) override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void startDrag(Qt::DropActions supportedActions) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;

private:
    void selectOnly(int row);

    Pictures& m_pictures;
    PhantomProgHooks m_hooks;
    PhantomProgRows* m_model = nullptr;
    QPoint m_pressPos;
};

} // namespace vx
