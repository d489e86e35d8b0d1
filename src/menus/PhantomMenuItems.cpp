#include "menus/PhantomMenuItems.h"

namespace vx {

namespace {

// Append order: each top-level menu, then its items; a submenu's items follow
// its holder's menu.
constexpr std::array kMenuPhantom{
    MenuItemDef{"FileMenu", "&File", "", ""},
    MenuItemDef{"EditNewCollection", "New Collection", "", "FileMenu"},
    MenuItemDef{"FileLoadBankCollectionFile", "Load Bank Collection File", "Cmd+L", "FileMenu"},
    MenuItemDef{"FileSaveBankCollectionFile", "Save Bank Collection File As", "Cmd+S", "FileMenu"},
    MenuItemDef{"sepMenu0", "-", "", "FileMenu"},
    MenuItemDef{"FileLoadBankFrom", "Load Banks From", "", "FileMenu"},
    MenuItemDef{"FileExportBankasSysExFile", "Export Bank as SysEx File ", "", "FileMenu"},
    MenuItemDef{"UntitledSeparator", "-", "", "FileMenu"},
    MenuItemDef{"FileClose", "Close", "Cmd+W", "FileMenu"},

    MenuItemDef{"LoadBankFromFromFile", "From File...", "", "FileLoadBankFrom"},
    MenuItemDef{"UntitledSeparator0", "-", "", "FileLoadBankFrom"},
    MenuItemDef{"UserBankBank0", "Untitled", "", "FileLoadBankFrom"},
    MenuItemDef{"UserBankBank1", "Untitled", "", "FileLoadBankFrom"},
    MenuItemDef{"UserBankBank2", "Untitled", "", "FileLoadBankFrom"},
    MenuItemDef{"UntitledMenu1", "-", "", "FileLoadBankFrom"},
    MenuItemDef{"LoadFromGeneticsTopOffSpring", "Genetics Top OffSpring", "Cmd+G", "FileLoadBankFrom"},

    MenuItemDef{"ExportBankSyx0", "Untitled", "", "FileExportBankasSysExFile"},
    MenuItemDef{"ExportBankSyx1", "Untitled", "", "FileExportBankasSysExFile"},
    MenuItemDef{"ExportBankSyx2", "Untitled", "", "FileExportBankasSysExFile"},

    MenuItemDef{"EditMenu", "&Edit", "", ""},
    MenuItemDef{"EditCopyX", "Copy Program", "Cmd+C", "EditMenu"},
    MenuItemDef{"EditPaste", "Paste Program", "Cmd+V", "EditMenu"},
    MenuItemDef{"EditAddCurrentProgram", "Add Current Program", "Cmd+A", "EditMenu"},
    MenuItemDef{"EditInitialize", "Initialize", "Cmd+I", "EditMenu"},
    MenuItemDef{"sepMenu1", "-", "", "EditMenu"},
    MenuItemDef{"EditClearBank", "Remove Bank", "", "EditMenu"},
    MenuItemDef{"EditAddIntializedbank", "Add Intialized bank", "", "EditMenu"},

    MenuItemDef{"MIDIMenu", "MIDI", "", ""},
    MenuItemDef{"DumptoUserBank0", "Untitled", "", "MIDIMenu"},
    MenuItemDef{"DumptoUserBank1", "Untitled", "", "MIDIMenu"},
    MenuItemDef{"DumptoUserBank2", "Untitled", "", "MIDIMenu"},
};

} // namespace

std::span<const MenuItemDef> MenuPhantomItems()
{
    return kMenuPhantom;
}

std::string phantomArrayItem(std::string_view array, std::int64_t n)
{
    return std::string(array) + std::to_string(n);
}

std::string phantomArrayText(std::string_view array, std::string_view bankShortName)
{
    std::string text = "Bank " + std::string(bankShortName);
    if (array == MenuPhantomNames::kSendToBank)
        text.insert(0, "Send to ");
    return text;
}

} // namespace vx
