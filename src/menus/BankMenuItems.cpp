#include "menus/BankMenuItems.h"

#include <array>

namespace vx {

namespace {

// Append order, as the bar shows it. Item names are the handlers' keys and do
// not always follow their menus: the Bank menu is "FileMenu", the File menu
// "UntitledMenu8", the genetics item "OptionsGenetics" under Sound Generators.
//
// Items with no text carry no command and are left out: two nameless
// top-level menus, the blank last rows of four menus, and the one blank child
// under each of twelve commands and a separator. In a Qt bar they would only
// show as empty titles and rows, and a command holding a blank child would
// become a submenu that can no longer be chosen; here every such command is a
// plain item.
//
// Shortcuts that two items share ("Cmd+G", "Cmd+M", "Cmd+P") stay with the
// first in menu order (MIDI Setup, Global Settings, Patch Maker); MenuBar
// gives the later one none.
constexpr std::array kMenuBank{
    MenuItemDef{"UntitledMenu8", "&File", "", ""},
    MenuItemDef{"FileLoadVortaluxData", "Load Vortalux Data", "Cmd+O", "UntitledMenu8"},
    MenuItemDef{"FileSaveVortaluxData", "Save Vortalux Data", "Cmd+S", "UntitledMenu8"},
    MenuItemDef{"UntitledSeparator", "-", "", "UntitledMenu8"},
    MenuItemDef{"FileLoadUserBank201300", "Load User Bank", "", "UntitledMenu8"},
    MenuItemDef{"FileSaveUserBank201300", "Save User Bank (201 - 300)", "", "UntitledMenu8"},
    MenuItemDef{"FileSaveUserBank101200", "Save User Bank (101 - 200)", "", "UntitledMenu8"},
    MenuItemDef{"FileSaveUserBank001100", "Save User Bank (001 - 100)", "", "UntitledMenu8"},
    MenuItemDef{"UntitledSeparator3", "-", "", "UntitledMenu8"},
    MenuItemDef{"FileLoadFactoryPresetBank", "Load Factory Preset Bank", "", "UntitledMenu8"},
    MenuItemDef{"LoadFactoryPresetBankVortaluxFactoryPresets", "Vortalux - Factory Presets", "",
                "FileLoadFactoryPresetBank"},
    MenuItemDef{"UntitledSeparator0", "-", "", "UntitledMenu8"},
    MenuItemDef{"File_PhantomProgramBanks", "Phantom Program Banks", "Cmd+Shift+B", "UntitledMenu8"},
    MenuItemDef{"UntitledSeparator1", "-", "", "UntitledMenu8"},
    // Closes (hides) this window only; the program goes on.
    MenuItemDef{"File_Quit", "Quit", "", "UntitledMenu8"},

    MenuItemDef{"FileMenu", "&Bank", "", ""},
    MenuItemDef{"Bank_Copy", "Copy", "Cmd+C", "FileMenu"},
    MenuItemDef{"Bank_Paste", "Paste", "Cmd+V", "FileMenu"},
    MenuItemDef{"Bank_Rename", "Rename", "Cmd+N", "FileMenu"},
    MenuItemDef{"Bank_Initialize", "Initialize", "Cmd+I", "FileMenu"},
    MenuItemDef{"Bank_EditProgramFromBank", "Edit Program From Bank", "Cmd+E", "FileMenu"},
    MenuItemDef{"UntitledMenu6", "-", "", "FileMenu"},
    MenuItemDef{"Bank_NewBank", "New Bank", "", "FileMenu"},
    MenuItemDef{"UntitledMenu5", "-", "", "FileMenu"},
    MenuItemDef{"Bank_LoadUserBank", "Load User Bank Data", "Cmd+Shift+O", "FileMenu"},
    MenuItemDef{"Bank_SaveUserBank", "Save User Bank Data As", "Cmd+Shift+S", "FileMenu"},
    MenuItemDef{"UntitledSeparator4", "-", "", "FileMenu"},
    MenuItemDef{"Bank_Search", "Search", "Cmd+F", "FileMenu"},

    MenuItemDef{"LibrarianMenu", "&Librarian", "", ""},
    MenuItemDef{"Librarian_Copy", "Copy", "Cmd+Shift+Option+C", "LibrarianMenu"},
    MenuItemDef{"Librarian_Paste", "Paste", "Cmd+Shift+Option+V", "LibrarianMenu"},
    MenuItemDef{"Librarian_Cut", "Cut", "Cmd+Shift+Option+X", "LibrarianMenu"},
    MenuItemDef{"Librarian_Delete", "Delete", "Cmd+Shift+Option+D", "LibrarianMenu"},
    MenuItemDef{"Librarian_EditProgramFromLib", "Edit Program From Lib", "Cmd+Shift+Option+E", "LibrarianMenu"},
    MenuItemDef{"Librarian_Rename", "Rename Program", "Cmd+Shift+Option+N", "LibrarianMenu"},
    MenuItemDef{"UntitledMenu3", "-", "", "LibrarianMenu"},
    MenuItemDef{"Librarian_New", "New Library", "", "LibrarianMenu"},
    MenuItemDef{"UntitledMenu2", "-", "", "LibrarianMenu"},
    MenuItemDef{"Librarian_ClearCategory", "Clear Category", "", "LibrarianMenu"},
    MenuItemDef{"UntitledMenu1", "-", "", "LibrarianMenu"},
    // Reads "Load Vortalux File" once the window has opened.
    MenuItemDef{"Librarian_LoadFile", "Load File", "", "LibrarianMenu"},
    MenuItemDef{"Librarian_Save", "Save Library As", "", "LibrarianMenu"},
    MenuItemDef{"Librarian_LoadSingleProgram", "Load Single Program", "", "LibrarianMenu"},
    MenuItemDef{"UntitledMenu0", "-", "", "LibrarianMenu"},
    MenuItemDef{"Librarian_LoadFromUserBank", "Load From User Bank Data", "", "LibrarianMenu"},
    MenuItemDef{"Librarian_AddTopOffspring", "Add From Top Offspring", "", "LibrarianMenu"},

    // The row height of the window's bank list and library list, as its view
    // button's menu sets it.
    MenuItemDef{"ViewMenu", "&View", "", ""},
    MenuItemDef{"ViewExpanded", "Expanded", "", "ViewMenu"},
    MenuItemDef{"ViewNamesandCategory", "Names and Categories", "", "ViewMenu"},
    MenuItemDef{"ViewNameOnly", "Names Only", "", "ViewMenu"},

    MenuItemDef{"MIDIMenu", "&MIDI", "", ""},
    MenuItemDef{"MIDI_MidiSetup", "MIDI Setup", "Cmd+M", "MIDIMenu"},
    MenuItemDef{"MIDI_GlobalSettings", "Global Settings", "Cmd+G", "MIDIMenu"},
    MenuItemDef{"UntitledSeparator2", "-", "", "MIDIMenu"},
    // No handler in this window: shown disabled, its shortcut does nothing.
    MenuItemDef{"MIDIReceiveAllProgramData", "Receive All Program Data", "Cmd+R", "MIDIMenu"},
    MenuItemDef{"MIDITransmitAllProgramData", "Transmit All Program Data", "Cmd+T", "MIDIMenu"},

    MenuItemDef{"SequencerMenu", "Sequencer", "", ""},
    MenuItemDef{"SequencerSequencerPlay", "Sequencer Play", "F3", "SequencerMenu"},
    MenuItemDef{"SequencerSequencerRecord", "Sequencer Record", "Cmd+Shift+F3", "SequencerMenu"},
    MenuItemDef{"UntitledSeparator5", "-", "", "SequencerMenu"},
    MenuItemDef{"SequencerArpOnOff", "Arp On/Off", "Cmd+F4", "SequencerMenu"},

    MenuItemDef{"SoundGeneratorsMenu", "Sound &Generators", "", ""},
    MenuItemDef{"SoundGeneratorsPatchMaker", "Patch Maker", "Cmd+P", "SoundGeneratorsMenu"},
    MenuItemDef{"UntitledSeparator6", "-", "", "SoundGeneratorsMenu"},
    MenuItemDef{"OptionsGenetics", "Program Genetics", "Cmd+G", "SoundGeneratorsMenu"},
    MenuItemDef{"SoundGeneratorsMorpher", "Morpher", "Cmd+M", "SoundGeneratorsMenu"},

    MenuItemDef{"Options", "&Options", "", ""},
    MenuItemDef{"Options_Piano", "V-Piano", "Cmd+P", "Options"},

    MenuItemDef{"HelpMenu", "&Help", "", ""},
    MenuItemDef{"Help_About", "About", "", "HelpMenu", MenuItemKind::ApplicationMenu},
    // Two blanks between the words, as the item has always read.
    MenuItemDef{"Help_HelpOnLine", "On-Line  Help", "", "HelpMenu"},
    MenuItemDef{"Help_OSUpdate", "OS Updater", "", "HelpMenu"},
};

} // namespace

std::span<const MenuItemDef> MenuBankItems()
{
    return kMenuBank;
}

} // namespace vx
