#pragma once
// The value pop-up in the program: a QMenu at the mouse with one item per
// value (its text, the value as the item's data), no item marked; and the
// engine's pop-up view, which asks that menu, or the oscillator-type
// chooser, for the value of a program or global parameter.

#include <QPoint>

#include <functional>
#include <memory>
#include <vector>

#include "midi/EngineViews.h"
#include "params/ValueMenu.h"

class QAction;
class QMenu;
class QWidget;

namespace vx {

struct AppState;

// The menu of the items, each action carrying its value as data.
std::unique_ptr<QMenu> makeValueMenu(const std::vector<ValueMenuItem>& items, QWidget* parent = nullptr);

// Runs the menu at the mouse moved left by xOffset. The menu is shown by an
// exec function (QMenu::exec in the program), so tests answer without a loop.
class QtValueMenuPresenter final : public ValueMenuPresenter {
public:
    using Exec = std::function<QAction*(QMenu&, const QPoint&)>;
    explicit QtValueMenuPresenter(Exec exec = {}, QWidget* parent = nullptr);
    std::int64_t showValueMenu(const std::vector<ValueMenuItem>& items, std::int64_t xOffset) override;

private:
    Exec m_exec;
    QWidget* m_parent;
};

// Command pop-ups (a panel's group menu) as a QMenu at the given screen
// position, with separators and check marks; the chosen entry's tag, 0 when
// dismissed. Shown by an exec function as the value menu is.
class QtCommandPopups final : public PopupMenus {
public:
    explicit QtCommandPopups(QtValueMenuPresenter::Exec exec = {}, QWidget* parent = nullptr);
    std::int64_t exec(const std::vector<PopupEntry>& entries, std::int64_t x, std::int64_t y) override;
    std::int64_t Menu_Parameter(std::int64_t) override { return kMenuNoChoice; }
    std::int64_t Menu_Global(std::int64_t) override { return kMenuNoChoice; }

private:
    QtValueMenuPresenter::Exec m_exec;
    QWidget* m_parent;
};

// What the parameter sender asks when a value box is clicked: the value
// pop-up of a program parameter (its control's range and text kind from the
// parameter model) or of a global entry, or the oscillator-type chooser.
class ParamPopups final : public PopupMenus {
public:
    // `commands` runs the command pop-ups (with their check marks); without
    // one they run through the value menu.
    ParamPopups(AppState& state, ValueMenuPresenter& presenter, OscTypeChooser& chooser,
                PopupMenus* commands = nullptr)
        : m_state(state), m_presenter(presenter), m_chooser(chooser), m_commands(commands)
    {
    }
    std::int64_t exec(const std::vector<PopupEntry>& entries, std::int64_t x, std::int64_t y) override;
    std::int64_t Menu_Parameter(std::int64_t index) override;
    std::int64_t Menu_Global(std::int64_t index) override;

private:
    AppState& m_state;
    ValueMenuPresenter& m_presenter;
    OscTypeChooser& m_chooser;
    PopupMenus* m_commands;
};

} // namespace vx
