#include "controls/PopupMenus.h"

#include <QAction>
#include <QMenu>

namespace vx {

std::optional<std::int64_t> QMenuPopupPresenter::popup(const std::vector<PopupItem>& items, QPoint screenTopLeft)
{
    QMenu menu;
    for (const PopupItem& item : items) {
        if (item.text == QLatin1String("-")) {
            menu.addSeparator();
            continue;
        }
        QAction* action = menu.addAction(item.text);
        action->setData(QVariant::fromValue<qlonglong>(item.tag));
        if (item.checked) {
            action->setCheckable(true);
            action->setChecked(true);
        }
    }
    const QAction* chosen = menu.exec(screenTopLeft);
    if (chosen == nullptr)
        return std::nullopt;
    return chosen->data().toLongLong();
}

PopupPresenter& defaultPopupPresenter()
{
    static QMenuPopupPresenter presenter;
    return presenter;
}

} // namespace vx
