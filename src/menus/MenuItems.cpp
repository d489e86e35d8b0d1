#include "menus/MenuItems.h"

#include <array>

namespace vx {

namespace {

using K = MenuItemKind;

// Append order: each top-level menu, then its items; a submenu's items follow
// its holder's menu. Item names are the handlers' keys and do not always
// follow the menus they stand in (the generator and morpher items are
// "Options..." under "Sound Generators"); they are kept as they are because
// other parts find items by these names.
constexpr std::array kMenuEdit{
    MenuItemDef{"FileMenu", "&File", "", ""},
    MenuItemDef{"FileLoadVortaluxData", "Load Vortalux Data", "Cmd+O", "FileMenu"},
    MenuItemDef{"FileSaveVortaluxData", "Save Vortalux Data", "Cmd+S", "FileMenu"},
    MenuItemDef{"UntitledSeparator5", "-", "", "FileMenu"},
    MenuItemDef{"FileLoadUserBank201300", "Load Bank", "", "FileMenu"},
    MenuItemDef{"FileSaveUserBank001100", "Save User Bank (001 - 100)", "", "FileMenu"},
    MenuItemDef{"FileSaveUserBank101200", "Save User Bank (101 - 200)", "", "FileMenu"},
    MenuItemDef{"FileSaveUserBank201300", "Save User Bank (201 - 300)", "", "FileMenu"},
    MenuItemDef{"UntitledSeparator1", "-", "", "FileMenu"},
    MenuItemDef{"FileLoadSingleProgram", "Load Single Program", "Cmd+Shift+P", "FileMenu"},
    MenuItemDef{"FileSaveSingleProgram", "Save Single Program", "Cmd+Shift+S", "FileMenu"},
    MenuItemDef{"UntitledSeparator3", "-", "", "FileMenu"},
    MenuItemDef{"FileVortaluxBankManagerLibrarian", "Vortalux Bank Manager / Librarian", "Cmd+L", "FileMenu"},
    MenuItemDef{"FilePhantomBanks", "Phantom Program Banks", "Cmd+Shift+Option+L", "FileMenu"},
    MenuItemDef{"UntitledSeparator12", "-", "", "FileMenu"},
    MenuItemDef{"FilePreferences", "Preferences", "Cmd+'", "FileMenu", K::ApplicationMenu},
    MenuItemDef{"UntitledSeparator4", "-", "", "FileMenu"},
    MenuItemDef{"FileQuit", "Quit", "Cmd+Q", "FileMenu", K::Quit},

    MenuItemDef{"EditMenu", "&Edit", "", ""},
    MenuItemDef{"EditPasteProgram", "Paste Program", "Cmd+V", "EditMenu"},
    MenuItemDef{"EditCopyProgram", "Copy Program", "Cmd+C", "EditMenu"},
    MenuItemDef{"EditWriteProgram", "Write Program", "Cmd+Shift+W", "EditMenu"},
    MenuItemDef{"UntitledSeparator6", "-", "", "EditMenu"},
    MenuItemDef{"EditAddtoLibrary", "Add to Library", "Cmd+A", "EditMenu"},
    MenuItemDef{"UntitledSeparator13", "-", "", "EditMenu"},
    MenuItemDef{"EditRenameProgram", "Rename Program", "Cmd+N", "EditMenu"},
    MenuItemDef{"EditInitializeProgram", "Initialize Program", "Cmd+I", "EditMenu"},
    MenuItemDef{"UntitledSeparator9", "-", "", "EditMenu"},
    MenuItemDef{"EditCopyTimbre", "Copy Timbre", "", "EditMenu"},
    MenuItemDef{"EditPasteTimbreto", "Paste Timbre to", "", "EditMenu"},
    MenuItemDef{"CopyTimbreTimbreA", "Timbre A", "", "EditCopyTimbre"},
    MenuItemDef{"CopyTimbreTimbreB", "Timbre B", "", "EditCopyTimbre"},
    MenuItemDef{"PasteTimbretoTimbreA", "Timbre A", "", "EditPasteTimbreto"},
    MenuItemDef{"PasteTimbretoTimbreB", "Timbre B", "", "EditPasteTimbreto"},

    MenuItemDef{"MIDImnu", "MIDI", "", ""},
    MenuItemDef{"meuMIDISet", "MIDI Setup", "Cmd+M", "MIDImnu"},
    MenuItemDef{"UntitledMenu14", "-", "", "MIDImnu"},
    MenuItemDef{"MIDIGlobalSettings", "Global Settings", "Cmd+G", "MIDImnu"},
    MenuItemDef{"UntitledMenu13", "-", "", "MIDImnu"},
    MenuItemDef{"MIDIReceiveCurrentProgram", "Receive Current Program", "Cmd+R", "MIDImnu"},
    MenuItemDef{"MIDITransmitCurrentProgram", "Transmit Current Program", "Cmd+T", "MIDImnu"},
    MenuItemDef{"UntitledSeparator7", "-", "", "MIDImnu"},
    MenuItemDef{"MIDIReceiveAllProgramData", "Receive All Program Data", "", "MIDImnu"},
    MenuItemDef{"MIDITransmitAllProgramData", "Transmit All Program Data", "", "MIDImnu"},
    MenuItemDef{"UntitledSeparator", "-", "", "MIDImnu"},
    MenuItemDef{"MIDIReceiveUserBank201300", "Receive User Bank (201 - 300)", "", "MIDImnu"},
    MenuItemDef{"MIDITransmitUserBank201300", "Transmit User Bank (201 - 300)", "", "MIDImnu"},
    // The two diagnostic windows: the messages sent and received, and the
    // edit program's parameter table. Reachable here so a user can see them.
    MenuItemDef{"UntitledSeparatorDebug", "-", "", "MIDImnu"},
    MenuItemDef{"Debug_Window", "Sysex Log", "", "MIDImnu"},
    MenuItemDef{"Debug_Seq_Data", "Parameter Table", "", "MIDImnu"},

    MenuItemDef{"ParametersMenu", "Parameters", "", ""},
    MenuItemDef{"ParametersViewPrograms", "View Programs", "Cmd+1", "ParametersMenu"},
    MenuItemDef{"UntitledSeparator8", "-", "", "ParametersMenu"},
    MenuItemDef{"ParametersOscillators", "Oscillators", "Cmd+2", "ParametersMenu"},
    MenuItemDef{"ParametersFilterAmp", "Filter / Amp", "Cmd+3", "ParametersMenu"},
    MenuItemDef{"ParametersEG1andEG2", "EG-1 / EG-2", "Cmd+4", "ParametersMenu"},
    MenuItemDef{"ParametersLFO", "LFO", "Cmd+5", "ParametersMenu"},
    MenuItemDef{"ParametersVirtualParameters", "Virtual Parameters", "Cmd+6", "ParametersMenu"},
    MenuItemDef{"ParametersVocoder", "Vocoder", "Cmd+7", "ParametersMenu"},
    MenuItemDef{"ParametersARPandEffect", "ARP / Effect", "Cmd+8", "ParametersMenu"},
    MenuItemDef{"UntitledSeparator0", "-", "", "ParametersMenu"},
    MenuItemDef{"ParametersTheLasyChanged", "Last Changed", "Cmd+9", "ParametersMenu"},
    MenuItemDef{"UntitledSeparator10", "-", "", "ParametersMenu"},
    MenuItemDef{"ParametersSyncEditingofTimbreAB", "Sync Editing of Timbre A B", "Control+S", "ParametersMenu"},

    MenuItemDef{"SnapShotMenu", "Snap Shots", "", ""},
    MenuItemDef{"SnapShotAddSnapshot", "Add Snapshot", "Cmd+A", "SnapShotMenu"},
    MenuItemDef{"SnapShotViewSnapShots", "View Snap Shots", "Cmd+Shift+Option+A", "SnapShotMenu"},

    MenuItemDef{"SoundGeneratorsMenu", "Sound Generators", "", ""},
    MenuItemDef{"SoundGeneratorsPatchMaker", "Patch Maker", "Cmd+P", "SoundGeneratorsMenu"},
    MenuItemDef{"UntitledSeparator11", "-", "", "SoundGeneratorsMenu"},
    MenuItemDef{"OptionsProgramGenetics", "Program Genetics", "Cmd+G", "SoundGeneratorsMenu"},
    MenuItemDef{"OptionsMorpher", "Morpher", "Cmd+M", "SoundGeneratorsMenu"},

    MenuItemDef{"TemplatesMenu", "Templates", "", ""},
    MenuItemDef{"TemplatesArpTemplates", "Arp Templates", "", "TemplatesMenu"},
    MenuItemDef{"TemplatesFXTemplates", "FX Templates", "", "TemplatesMenu"},
    MenuItemDef{"TemplatesVocoderTemplates", "Vocoder Templates", "", "TemplatesMenu"},
    MenuItemDef{"TemplatesTimbreTemplates", "Timbre Templates", "", "TemplatesMenu"},

    MenuItemDef{"ModelMenu", "Vortalux Model", "", ""},
    MenuItemDef{"VortaluxModelVortalux", "Vortalux", "", "ModelMenu"},
    MenuItemDef{"VortaluxModelVortaluxARC", "Vortalux ARC", "", "ModelMenu"},

    MenuItemDef{"OptionMenu", "Options", "", ""},
    MenuItemDef{"DisplayFullScreen", "Full Screen (Esc Key to exit)", "", "OptionMenu"},
    MenuItemDef{"UntitledSeparator2", "-", "", "OptionMenu"},
    MenuItemDef{"OptionsVPiano", "V-Piano", "Cmd+P", "OptionMenu"},

    MenuItemDef{"HelpMenu", "Help", "", ""},
    MenuItemDef{"AppleAbout", "About", "", "HelpMenu", K::ApplicationMenu},
    MenuItemDef{"HelpHelpOnLine", "Help On Line", "", "HelpMenu"},
};

constexpr std::array kMenuBarApp{
    MenuItemDef{"EditMenu", "Edit", "", ""},
    MenuItemDef{"EditVortaluxBankManagerLibrarian", "Vortalux Bank Manager / Librarian", "Cmd+L", "EditMenu"},
    MenuItemDef{"VoiceMenu", "Edit Panel", "Cmd+E", "EditMenu"},
};

} // namespace

std::span<const MenuItemDef> MenuEditItems()
{
    return kMenuEdit;
}

std::span<const MenuItemDef> MenuBarAppItems()
{
    return kMenuBarApp;
}

} // namespace vx
