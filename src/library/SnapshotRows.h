#pragma once
// The rows of the snapshots window's list: row i is snapshot i, in four
// columns ("No.", "Program", "Category", "Send"). The rows hold no copy of
// the snapshots: each cell reads its snapshot when it is shown. The list
// has as many rows as the window has been told of; the window's holder
// tells it of every snapshot added, changed, or of the list cleared.
//
// Rows are only appended or all removed together and never sorted, so a
// row's index is its snapshot's index.

#include <QAbstractTableModel>

#include "library/QSnapShots.h"

namespace vx {

class SnapshotRows final : public QAbstractTableModel {
public:
    enum Column { Number = 0, Program = 1, Category = 2, Send = 3 };
    static constexpr int kColumns = 4;

    // `arc`: the model whose category names are shown, read at each paint.
    SnapshotRows(const QSnapShots& snapshots, const bool& arc, QObject* parent);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    // The cell texts: the number (1 for snapshot 0), the stored 12-character
    // name (trailing blanks included), the category's name; Send has none.
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    // The name is edited in place by the window, never through the model.
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    const QSnapShots& snapshots() const { return m_snapshots; }

    // Snapshot `index` was appended: its row (and any row before it not yet shown) appears.
    void added(int index);
    // Snapshot `index` changed in place: its row is shown again.
    void changed(int index);
    void cleared();

private:
    const QSnapShots& m_snapshots;
    const bool& m_arc;
    int m_rows = 0;
};

} // namespace vx
