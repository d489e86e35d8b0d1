#pragma once
// The menu bars of the two sound-generator windows, as item tables in the
// form of MenuItems.h: the Morpher's "Menu_Morp" (File, Edit) and Program
// Genetics' "Menu_SndM" (File, Edit, Functions). Both share the File menu
// (bank manager, phantom banks, Close) and Add to Library and Write in Edit.

#include <span>
#include <string_view>

#include "menus/MenuItems.h"

namespace vx {

std::span<const MenuItemDef> MenuMorpItems();
std::span<const MenuItemDef> MenuSndMItems();

// Item names the generator windows register their handlers under.
namespace GeneratorMenuNames {
inline constexpr std::string_view kBankManager = "FileBankManagerLibrarian";
inline constexpr std::string_view kPhantomBanks = "FilePhantomProgramBanks";
inline constexpr std::string_view kClose = "FileQuit";
inline constexpr std::string_view kAddToLibrary = "EditAddtoLibrary";
inline constexpr std::string_view kWrite = "EditWrite";
// The Functions menu's four ways of breeding, MIX, MORPH, MUTATE and
// RANDOM, one item name each (the bar finds items by unique names).
inline constexpr std::string_view kGenerate[] = {"genFunction0", "genFunction1", "genFunction2", "genFunction3"};
} // namespace GeneratorMenuNames

} // namespace vx
