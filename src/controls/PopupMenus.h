#pragma once
// Pop-up menus of the owner-drawn controls (a button's menu, the channel
// chooser). The controls hand their items to a presenter: the program's shows
// a QMenu and waits for the choice; tests answer at once without a nested
// event loop.

#include <QPoint>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace vx {

struct PopupItem {
    QString text;          // "-" shows a separator line
    std::int64_t tag = 0;  // what a choice answers
    bool checked = false;  // check mark
};

class PopupPresenter {
public:
    virtual ~PopupPresenter() = default;
    // Shows the items with the menu's top-left corner at the screen point and
    // answers the chosen item's tag, nothing when the menu was dismissed.
    virtual std::optional<std::int64_t> popup(const std::vector<PopupItem>& items, QPoint screenTopLeft) = 0;
};

// The program's presenter: a QMenu, run modally.
class QMenuPopupPresenter final : public PopupPresenter {
public:
    std::optional<std::int64_t> popup(const std::vector<PopupItem>& items, QPoint screenTopLeft) override;
};

// The presenter controls use until their owner sets another: the program's
// QMenu presenter, one for the whole run.
PopupPresenter& defaultPopupPresenter();

} // namespace vx
