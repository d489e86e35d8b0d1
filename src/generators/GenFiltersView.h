#pragma once
// The exclusion grid on screen: the 233 parameter rows under the names of
// their groups, each with a box the user ticks to keep the parameter as the
// first program has it, and "Reset All", which clears every tick. The view
// shows and changes one GenFilters; the model's Changed tells the owner.

#include <QWidget>

class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace vx {

class GenFilters;

class GenFiltersView : public QWidget {
    Q_OBJECT
public:
    GenFiltersView(GenFilters& filters, QWidget* parent = nullptr);

    QTreeWidget* PPGrid = nullptr;
    QPushButton* ResetButton = nullptr;

    // The item of grid row `row` (null outside the grid).
    QTreeWidgetItem* rowItem(int row) const;
    // Shows the model's choices again (after a change made elsewhere).
    void refresh();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void itemChanged(QTreeWidgetItem* item, int column);

    GenFilters& m_filters;
    std::vector<QTreeWidgetItem*> m_rows;
    bool m_refreshing = false;
};

} // namespace vx
