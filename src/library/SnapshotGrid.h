#pragma once
// The snapshots window's list: one snapshot a row, 22 pixels high, under a
// heading row "No.", "Program", "Category", "Send" (38, 160, the rest and
// 55 pixels wide), 12-pixel Helvetica, one row selectable, a vertical scroll
// bar only, no horizontal grid lines and thin dotted vertical ones. A click
// on a heading does nothing: the list is never sorted.
//
// The list reports presses (with the cell pressed) and double clicks to the
// window, which decides what they mean. A right-click selects the row it is
// made on first, so a menu's labels and its commands name the same
// snapshot. Keys that move a selection move it; every other key is left to
// the window (a typed key may be a note to play).

#include <QTreeView>

#include <functional>

namespace vx {

class InPlaceNameEditor;
class Pictures;
class QSnapShots;
class SnapshotRows;

class SnapshotGrid final : public QTreeView {
    Q_OBJECT
public:
    static constexpr int kRowHeight = 22;
    static constexpr int kNumberWidth = 38;
    static constexpr int kNameWidth = 160;
    static constexpr int kSendWidth = 55;

    SnapshotGrid(const QSnapShots& snapshots, const bool& arc, Pictures& pictures, QWidget* parent);

    SnapshotRows& rows() { return *m_rows; }
    // The row at a point of the viewport, -1 below the last row.
    int rowAt(const QPoint& at) const;
    // The box of a cell in the viewport.
    QRect cellBox(int row, int column) const;
    // The first selected row, -1 for none.
    int selectedRow() const;
    void selectRow(int row);
    // Opens the in-place editor on the row's name, filled with `text`;
    // `edited` runs with every change typed.
    InPlaceNameEditor* editName(int row, const QString& text, std::function<void(const QString&)> edited);
    // The editor open on the row's name, or null.
    InPlaceNameEditor* nameEditor(int row) const;

    // Typed text never searches the rows.
    void keyboardSearch(const QString&) override {}

signals:
    // A press on a cell (row -1: below the last row; column -1: beside the columns).
    void rowPressed(int row, int column, bool contextual);
    void rowDoubleClicked(int row);
    void selectedRowChanged(int row);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;

private:
    SnapshotRows* m_rows = nullptr;
};

} // namespace vx
