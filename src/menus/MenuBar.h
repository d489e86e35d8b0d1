#pragma once
// A menu bar built from its item table (MenuItems.h), and the dispatch of a
// chosen item to the handlers registered under its name.
//
// Every item is a QAction named after its item (objectName), so any part can
// find it by name. Handlers are looked up in a chain of tables, the front
// window's first and then the application's; the first handler that answers
// true has handled the command, one that answers false passes it on. An item
// is enabled exactly while some table of the chain holds a handler for its
// name; the pass runs whenever a menu of the bar is about to open and when
// the chain is set, so a shortcut of a disabled item does nothing.
//
// Shortcuts: "Cmd" becomes Ctrl, "Option" Alt, and the Mac's own "Control"
// key Ctrl+Alt. Where two items of the bar share a shortcut the first in menu
// order keeps it and the later one shows none, since Qt would fire neither.
// The keys of the application items (Preferences, Quit) answer in every
// window (ApplicationShortcuts.h), so no other item of any bar gets them.

#include <QKeySequence>
#include <QMenuBar>

#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "menus/MenuItems.h"

class QAction;
class QMenu;

namespace vx {

// The key sequence of a stored shortcut ("Cmd+Shift+S" -> Ctrl+Shift+S); an
// empty sequence for an empty text.
QKeySequence shortcutSequence(std::string_view stored);

// The keys of the application items (Preferences, Quit) of the editor's bar,
// which answer in every window.
std::vector<QKeySequence> applicationKeys();

// Menu handlers of one owner (a window or the application), by item name.
// A handler answers true when it has handled the command.
class MenuHandlers {
public:
    using Handler = std::function<bool()>;

    void add(std::string_view name, Handler handler);
    bool has(std::string_view name) const;
    // The handler's answer; nothing when no handler has this name.
    std::optional<bool> run(std::string_view name) const;
    std::vector<std::string> names() const;

private:
    std::map<std::string, Handler, std::less<>> m_handlers;
};

class MenuBar : public QMenuBar {
    Q_OBJECT
public:
    explicit MenuBar(std::span<const MenuItemDef> items, QWidget* parent = nullptr);

    // The item of that name (commands, separators, and the menu action of a
    // top-level menu or submenu holder); null when the bar has none.
    QAction* item(std::string_view name) const;
    // The menu of a top-level menu or submenu holder; null for other names.
    QMenu* menu(std::string_view name) const;
    // Every item in append order.
    const std::vector<QAction*>& items() const { return m_items; }
    // The items that carry a command (not menus, holders or separators).
    std::vector<QAction*> commands() const;

    // The handler tables searched in order (not owned; they must outlive the bar
    // or be replaced first). Runs the enabling pass.
    void setHandlers(std::vector<const MenuHandlers*> chain);
    // Enables each command exactly while a handler for its name can be reached.
    void updateEnabled();
    // Carries out the command of that name as choosing it does: nothing for
    // a disabled or unknown item. True when a handler answered true.
    bool choose(std::string_view name);

    // Sets the check mark of a command.
    void setChecked(std::string_view name, bool checked);
    bool isChecked(std::string_view name) const;

private:
    void onTriggered(QAction* action, bool checked);

    std::vector<QAction*> m_items;
    std::map<std::string, QAction*, std::less<>> m_byName;
    std::map<std::string, QMenu*, std::less<>> m_menus;
    std::vector<const MenuHandlers*> m_chain;
};

} // namespace vx
