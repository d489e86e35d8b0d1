#include "menus/GeneratorMenuItems.h"

#include <array>

namespace vx {

namespace {

constexpr std::array kMenuMorp{
    MenuItemDef{"FileMenu", "&File", "", ""},
    MenuItemDef{"FileBankManagerLibrarian", "Vortalux Bank Manager / Librarian", "Cmd+L", "FileMenu"},
    MenuItemDef{"FilePhantomProgramBanks", "Phantom Program Banks", "Cmd+Shift+L", "FileMenu"},
    MenuItemDef{"UntitledSeparator", "-", "", "FileMenu"},
    MenuItemDef{"FileQuit", "Close", "Cmd+W", "FileMenu"},

    MenuItemDef{"EdMenu", "Edit", "", ""},
    MenuItemDef{"EditAddtoLibrary", "Add to Library", "Cmd+A", "EdMenu"},
    MenuItemDef{"EditWrite", "Write", "Cmd+Shift+W", "EdMenu"},
};

constexpr std::array kMenuSndM{
    MenuItemDef{"FileMenu", "&File", "", ""},
    MenuItemDef{"FileBankManagerLibrarian", "Vortalux Bank Manager / Librarian", "Cmd+L", "FileMenu"},
    MenuItemDef{"FilePhantomProgramBanks", "Phantom Program Banks", "Cmd+Shift+L", "FileMenu"},
    MenuItemDef{"UntitledSeparator", "-", "", "FileMenu"},
    MenuItemDef{"FileQuit", "Close", "Cmd+W", "FileMenu"},

    MenuItemDef{"EditMenu", "Edit", "", ""},
    MenuItemDef{"EditAddtoLibrary", "Add to Library", "Cmd+A", "EditMenu"},
    MenuItemDef{"EditWrite", "Write", "Cmd+Shift+W", "EditMenu"},

    MenuItemDef{"FunctionsMenu", "Functions", "", ""},
    MenuItemDef{"genFunction0", "MIX", "Cmd+1", "FunctionsMenu"},
    MenuItemDef{"genFunction1", "MORPH", "Cmd+2", "FunctionsMenu"},
    MenuItemDef{"genFunction2", "MUTATE", "Cmd+3", "FunctionsMenu"},
    MenuItemDef{"genFunction3", "RANDOM", "Cmd+4", "FunctionsMenu"},
};

} // namespace

std::span<const MenuItemDef> MenuMorpItems()
{
    return kMenuMorp;
}

std::span<const MenuItemDef> MenuSndMItems()
{
    return kMenuSndM;
}

} // namespace vx
