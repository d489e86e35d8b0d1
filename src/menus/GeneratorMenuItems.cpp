#include "menus/GeneratorMenuItems.h"

#include <array>
#include <cstddef>

namespace vx {

namespace {

template <std::size_t A, std::size_t B>
constexpr std::array<MenuItemDef, A + B> joinedMenuItems(const std::array<MenuItemDef, A>& first,
                                                          const std::array<MenuItemDef, B>& second)
{
    std::array<MenuItemDef, A + B> out{};
    for (std::size_t i = 0; i < A; ++i)
        out[i] = first[i];
    for (std::size_t i = 0; i < B; ++i)
        out[A + i] = second[i];
    return out;
}

// The File menu both bars open with.
constexpr std::array kGeneratorFileMenu{
    MenuItemDef{"FileMenu", "&File", "", ""},
    MenuItemDef{"FileBankManagerLibrarian", "Vortalux Bank Manager / Librarian", "Cmd+L", "FileMenu"},
    MenuItemDef{"FilePhantomProgramBanks", "Phantom Program Banks", "Cmd+Shift+L", "FileMenu"},
    MenuItemDef{"UntitledSeparator", "-", "", "FileMenu"},
    MenuItemDef{"FileQuit", "Close", "Cmd+W", "FileMenu"},
};

// The Morpher's Edit menu is named "EdMenu", the genetics window's "EditMenu".
constexpr auto kMenuMorp = joinedMenuItems(kGeneratorFileMenu, std::array{
    MenuItemDef{"EdMenu", "Edit", "", ""},
    MenuItemDef{"EditAddtoLibrary", "Add to Library", "Cmd+A", "EdMenu"},
    MenuItemDef{"EditWrite", "Write", "Cmd+Shift+W", "EdMenu"},
});

constexpr auto kMenuSndM = joinedMenuItems(kGeneratorFileMenu, std::array{
    MenuItemDef{"EditMenu", "Edit", "", ""},
    MenuItemDef{"EditAddtoLibrary", "Add to Library", "Cmd+A", "EditMenu"},
    MenuItemDef{"EditWrite", "Write", "Cmd+Shift+W", "EditMenu"},

    MenuItemDef{"FunctionsMenu", "Functions", "", ""},
    MenuItemDef{"genFunction0", "MIX", "Cmd+1", "FunctionsMenu"},
    MenuItemDef{"genFunction1", "MORPH", "Cmd+2", "FunctionsMenu"},
    MenuItemDef{"genFunction2", "MUTATE", "Cmd+3", "FunctionsMenu"},
    MenuItemDef{"genFunction3", "RANDOM", "Cmd+4", "FunctionsMenu"},
});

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
