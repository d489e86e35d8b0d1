#pragma once
// The menu bars as data: every item of a bar in the order it is appended,
// with its name (the key handlers are registered under), its text, its
// stored shortcut and its parent. A bar is built from such a table by
// MenuBar; the tables are written once here and read by the builder, the
// dispatcher and the tests alike.
//
// Stored shortcut notation: modifier words "Cmd", "Shift", "Option",
// "Control", each followed by "+", then the key ("Cmd+Shift+S", "Control+S",
// "Cmd+'", "F3"). MenuBar turns it into a key sequence of this platform.
// A text "-" makes a separator; "&" marks the access key.

#include <span>
#include <string_view>

namespace vx {

enum class MenuItemKind {
    Plain,
    ApplicationMenu, // shown in the application menu where the platform has one (Preferences, About)
    Quit,            // the platform's Quit item
};

struct MenuItemDef {
    std::string_view name;
    std::string_view text;
    std::string_view shortcut; // stored notation; empty for none
    std::string_view parent;   // empty: a top-level menu; else the name of its menu or submenu holder
    MenuItemKind kind = MenuItemKind::Plain;

    bool isSeparator() const { return text == "-"; }
};

// The editor window's bar "MenuEdit": 87 items, ten top-level menus from
// "&File" to "Help", two submenus under "&Edit".
std::span<const MenuItemDef> MenuEditItems();

// The application's default bar "MenuBarApp": one menu "Edit" with two
// commands. No window shows it; its commands answer their keys (Ctrl+L,
// Ctrl+E) in every window without a bar of its own (ApplicationShortcuts.h).
std::span<const MenuItemDef> MenuBarAppItems();

// Item names of the editor bar that other parts set check marks on.
namespace MenuEditNames {
inline constexpr std::string_view kModelVortalux = "VortaluxModelVortalux";
inline constexpr std::string_view kModelVortaluxARC = "VortaluxModelVortaluxARC";
inline constexpr std::string_view kSyncEditing = "ParametersSyncEditingofTimbreAB";
} // namespace MenuEditNames

namespace MenuBarAppNames {
inline constexpr std::string_view kBankManager = "EditVortaluxBankManagerLibrarian";
inline constexpr std::string_view kEditPanel = "VoiceMenu";
} // namespace MenuBarAppNames

} // namespace vx
