#pragma once
// How the snapshots window's list paints its cells.
//
// In the light appearance every row is filled, even rows (0, 2, ...) in
// 0x353535 and odd rows in 0x242424, the rows below the last one included;
// the number is amber, the name white and the category blue. The selected
// row keeps the list's own highlight, with black texts. In the dark
// appearance the list's own background stays, with the amber number and the
// blue category. The Send cell of every snapshot shows the send picture at
// (2, 2), at its own size.

#include <QStyledItemDelegate>

#include <optional>

namespace vx {

class Pictures;

class SnapshotCellDelegate final : public QStyledItemDelegate {
public:
    static constexpr QRgb kEvenRow = 0x353535;
    static constexpr QRgb kOddRow = 0x242424;
    static constexpr QRgb kNumberText = 0xEEC139;
    static constexpr QRgb kNameText = 0xFFFFFF;
    static constexpr QRgb kCategoryText = 0x6098D7;
    static constexpr int kRowHeight = 22;

    SnapshotCellDelegate(Pictures& pictures, QObject* parent);

    // True in the dark appearance: a dark window colour.
    static bool darkAppearance(const QPalette& palette);
    // The fill of a row that is not selected; none in the dark appearance.
    static std::optional<QColor> rowFill(int row, const QPalette& palette);
    // The colour of a cell's text.
    static QColor textColour(int column, bool selected, const QPalette& palette);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // An editor over a cell takes the whole cell.
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;

private:
    Pictures& m_pictures;
};

} // namespace vx
