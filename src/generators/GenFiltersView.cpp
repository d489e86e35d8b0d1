#include "generators/GenFiltersView.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>

#include <map>

#include "base/UiFonts.h"
#include "controls/WholeTexts.h"
#include "generators/GenFilters.h"

namespace vx {

namespace {
constexpr int kRowRole = Qt::UserRole + 1;
constexpr int kFilterButtonHeight = 20;
} // namespace

GenFiltersView::GenFiltersView(GenFilters& filters, QWidget* parent) : QWidget(parent), m_filters(filters)
{
    PPGrid = new QTreeWidget(this);
    PPGrid->setColumnCount(1);
    PPGrid->setHeaderLabels({tr("Keep unchanged")});
    PPGrid->header()->setSectionResizeMode(QHeaderView::Stretch);
    PPGrid->setFont(systemFont(12));
    PPGrid->setUniformRowHeights(true);
    PPGrid->setFocusPolicy(Qt::NoFocus);
    PPGrid->setItemDelegate(new WholeTextTips(PPGrid));
    // One branch per group, in the order the groups first appear; the rows
    // inside a branch keep parameter order.
    std::map<std::int64_t, QTreeWidgetItem*> groups;
    m_rows.reserve(static_cast<std::size_t>(m_filters.rowCount()));
    for (int r = 0; r < m_filters.rowCount(); ++r) {
        const std::int64_t g = m_filters.PRP[static_cast<std::size_t>(r)];
        QTreeWidgetItem*& branch = groups[g];
        if (!branch) {
            const char* timbre = (g >= 1 && g <= 12) ? " (A)" : (g >= 13 && g <= 24) ? " (B)" : "";
            branch = new QTreeWidgetItem(PPGrid, {latin1Text(m_filters.groupName(r)) + QLatin1String(timbre)});
            branch->setFlags(Qt::ItemIsEnabled);
        }
        auto* item = new QTreeWidgetItem(branch, {latin1Text(m_filters.SPC[static_cast<std::size_t>(r)])});
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        item->setData(0, kRowRole, r);
        item->setCheckState(0, Qt::Unchecked);
        m_rows.push_back(item);
    }
    PPGrid->expandAll();
    connect(PPGrid, &QTreeWidget::itemChanged, this, &GenFiltersView::itemChanged);

    ResetButton = new QPushButton(tr("Reset All"), this);
    ResetButton->setFont(systemFont(11));
    ResetButton->setFocusPolicy(Qt::NoFocus);
    connect(ResetButton, &QPushButton::clicked, this, [this] {
        m_filters.ResetAll();
        refresh();
    });
}

QTreeWidgetItem* GenFiltersView::rowItem(int row) const
{
    if (row < 0 || static_cast<std::size_t>(row) >= m_rows.size())
        return nullptr;
    return m_rows[static_cast<std::size_t>(row)];
}

void GenFiltersView::refresh()
{
    m_refreshing = true;
    for (std::size_t r = 0; r < m_rows.size(); ++r)
        m_rows[r]->setCheckState(0, m_filters.excluded(static_cast<int>(r)) ? Qt::Checked : Qt::Unchecked);
    m_refreshing = false;
}

void GenFiltersView::itemChanged(QTreeWidgetItem* item, int column)
{
    if (m_refreshing || column != 0 || !item)
        return;
    const QVariant row = item->data(0, kRowRole);
    if (!row.isValid())
        return;
    m_filters.setExcluded(row.toInt(), item->checkState(0) == Qt::Checked);
}

void GenFiltersView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    ResetButton->setGeometry(0, 0, 90, kFilterButtonHeight);
    PPGrid->setGeometry(0, kFilterButtonHeight + 4, width(), std::max(10, height() - kFilterButtonHeight - 4));
}

} // namespace vx
