#include "library/SnapshotRows.h"

#include "base/UiFonts.h"

namespace vx {

SnapshotRows::SnapshotRows(const QSnapShots& snapshots, const bool& arc, QObject* parent)
    : QAbstractTableModel(parent), m_snapshots(snapshots), m_arc(arc),
      m_rows(static_cast<int>(snapshots.SnapPrgCount()))
{
}

int SnapshotRows::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_rows;
}

int SnapshotRows::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : kColumns;
}

QVariant SnapshotRows::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid())
        return {};
    const VX_Program* p = m_snapshots.snapshot(index.row());
    if (!p)
        return {};
    switch (index.column()) {
    case Number:
        return QString::number(index.row() + 1);
    case Program:
        return latin1Text(p->Name());
    case Category:
        return latin1Text(p->Category(m_arc));
    default:
        return QString();
    }
}

QVariant SnapshotRows::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case Number:
        return QStringLiteral("No.");
    case Program:
        return QStringLiteral("Program");
    case Category:
        return QStringLiteral("Category");
    case Send:
        return QStringLiteral("Send");
    default:
        return {};
    }
}

Qt::ItemFlags SnapshotRows::flags(const QModelIndex& index) const
{
    return index.isValid() ? Qt::ItemIsSelectable | Qt::ItemIsEnabled : Qt::NoItemFlags;
}

void SnapshotRows::added(int index)
{
    if (index < m_rows)
        return;
    beginInsertRows({}, m_rows, index);
    m_rows = index + 1;
    endInsertRows();
}

void SnapshotRows::changed(int index)
{
    if (index >= 0 && index < m_rows)
        emit dataChanged(this->index(index, 0), this->index(index, kColumns - 1));
}

void SnapshotRows::cleared()
{
    beginResetModel();
    m_rows = 0;
    endResetModel();
}

} // namespace vx
