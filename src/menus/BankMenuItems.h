#pragma once
// The bank manager window's bar "Menu_Bank" as data (MenuItemDef rows, built
// by MenuBar): nine menus from "&File" to "&Help", one submenu "Load
// Factory Preset Bank" under "&File".

#include <span>
#include <string_view>

#include "menus/MenuItems.h"

namespace vx {

std::span<const MenuItemDef> MenuBankItems();

// Item names other parts of the bank manager reach.
namespace MenuBankNames {
inline constexpr std::string_view kLibrarianLoadFile = "Librarian_LoadFile";
// The text that item takes once the window has opened.
inline constexpr std::string_view kLoadVortaluxFileText = "Load Vortalux File";
} // namespace MenuBankNames

} // namespace vx
