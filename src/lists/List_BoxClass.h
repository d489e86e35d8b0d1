#pragma once
// A plain text list drawn like the synthesizer's display: every row lies on
// the LCD background, the columns' texts have fixed colours (amber, white,
// blue for columns 0, 1, 2), and the selected row is a 0x0080C0 bar with
// 0xFFFFEE text. Owners put texts into its cells with the ordinary item
// operations; the list draws the background and picks the colours. The area
// below the last row is black. Rows are 22 pixels high. A text wider than its
// cell ends in "..." and shows whole in the cell's tooltip.
//
// "The selected row" is the first selected row; further selected rows keep
// the display background and their column colours under a light veil.
//
// Typed keys never search or move the rows: only the arrow keys, Page Up/Down,
// Home and End move the selection; every other key goes on to the window
// (where note keys play).

#include <QTreeWidget>

#include <cstdint>
#include <vector>

namespace vx {

class RowPainter;

class List_BoxClass : public QTreeWidget {
    Q_OBJECT
public:
    static constexpr int kRowHeight = 22;
    static constexpr QRgb kSelectedText = 0xFFFFEE;
    static constexpr QRgb kColumnText[3] = {0xD3A412, 0xFFFFFF, 0x6098D7};

    List_BoxClass(RowPainter& painter, int columns, QWidget* parent = nullptr);

    QColor ColorOfSelected{QColor::fromRgb(0x0080C0)};
    std::vector<std::int64_t> TAG;   // the kind given with each Add_Item, in row order

    // Adds a row whose column 0 holds the text.
    QTreeWidgetItem* Add_Item(const QString& text, std::int64_t kind);
    void ResetTheList();
    void RefreshMe();

    // The first selected row, -1 for none.
    int ListIndex() const;
    // Makes row the only selected row (-1: none).
    void setListIndex(int row);
    // The colour of a cell's text: the selected row's, or its column's
    // (columns past 2 keep the palette's text colour).
    QColor textColour(int row, int column) const;
    // Scrolls so that the row is the top visible row.
    void scrollRowToTop(int row);

    void keyboardSearch(const QString& search) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    RowPainter& m_painter;
    friend class LcdTextDelegate;
};

} // namespace vx
