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
    MenuItemSpec{"FileMenu", "&File", "", ""},
    MenuItemSpec{"FileLoadVortaluxData", "Load Vortalux Data", "Cmd+O", "FileMenu"},
    MenuItemSpec{"FileSaveVortaluxData", "Save Vortalux Data", "Cmd+S", "FileMenu"},
    MenuItemSpec{"UntitledSeparator5", "-", "", "FileMenu"},
    MenuItemSpec{"FileLoadUserBank201300", "Load Bank", "", "FileMenu"},
    MenuItemSpec{"FileSaveUserBank001100", "Save User Bank (001 - 100)", "", "FileMenu"},
    MenuItemSpec{"FileSaveUserBank101200", "Save User Bank (101 - 200)", "", "FileMenu"},
    MenuItemSpec{"FileSaveUserBank201300", "Save User Bank (201 - 300)", "", "FileMenu"},
    MenuItemSpec{"UntitledSeparator1", "-", "", "FileMenu"},
    MenuItemSpec{"FileLoadSingleProgram", "Load Single Program", "Cmd+Shift+P", "FileMenu"},
    MenuItemSpec{"FileSaveSingleProgram", "Save Single Program", "Cmd+Shift+S", "FileMenu"},
    MenuItemSpec{"UntitledSeparator3", "-", "", "FileMenu"},
    MenuItemSpec{"FileVortaluxBankManagerLibrarian", "Vortalux Bank Manager / Librarian", "Cmd+L", "FileMenu"},
    MenuItemSpec{"FilePhantomBanks", "Phantom Program Banks", "Cmd+Shift+Option+L", "FileMenu"},
    MenuItemSpec{"UntitledSeparator12", "-", "", "FileMenu"},
    MenuItemSpec{"FilePreferences", "Preferences", "Cmd+'", "FileMenu", K::ApplicationMenu},
    MenuItemSpec{"UntitledSeparator4", "-", "", "FileMenu"},
    MenuItemSpec{"FileQuit", "Quit", "Cmd+Q", "FileMenu", K::Quit},

    MenuItemSpec{"EditMenu", "&Edit", "", ""},
    MenuItemSpec{"EditPasteProgram", "Paste Program", "Cmd+V", "EditMenu"},
    MenuItemSpec{"EditCopyProgram", "Copy Program", "Cmd+C", "EditMenu"},
    MenuItemSpec{"EditWriteProgram", "Write Program", "Cmd+Shift+W", "EditMenu"},
    MenuItemSpec{"UntitledSeparator6", "-", "", "EditMenu"},
    MenuItemSpec{"EditAddtoLibrary", "Add to Library", "Cmd+A", "EditMenu"},
    MenuItemSpec{"UntitledSeparator13", "-", "", "EditMenu"},
    MenuItemSpec{"EditRenameProgram", "Rename Program", "Cmd+N", "EditMenu"},
    MenuItemSpec{"EditInitializeProgram", "Initialize Program", "Cmd+I", "EditMenu"},
    MenuItemSpec{"UntitledSeparator9", "-", "", "EditMenu"},
    MenuItemSpec{"EditCopyTimbre", "Copy Timbre", "", "EditMenu"},
    MenuItemSpec{"EditPasteTimbreto", "Paste Timbre to", "", "EditMenu"},
    MenuItemSpec{"CopyTimbreTimbreA", "Timbre A", "", "EditCopyTimbre"},
    MenuItemSpec{"CopyTimbreTimbreB", "Timbre B", "", "EditCopyTimbre"},
    MenuItemSpec{"PasteTimbretoTimbreA", "Timbre A", "", "EditPasteTimbreto"},
    MenuItemSpec{"PasteTimbretoTimbreB", "Timbre B", "", "EditPasteTimbreto"},

    MenuItemSpec{"MIDImnu", "MIDI", "", ""},
    MenuItemSpec{"meuMIDISet", "MIDI Setup", "Cmd+M", "MIDImnu"},
    MenuItemSpec{"UntitledMenu14", "-", "", "MIDImnu"},
    MenuItemSpec{"MIDIGlobalSettings", "Global Settings", "Cmd+G", "MIDImnu"},
    MenuItemSpec{"UntitledMenu13", "-", "", "MIDImnu"},
    MenuItemSpec{"MIDIReceiveCurrentProgram", "Receive Current Program", "Cmd+R", "MIDImnu"},
    MenuItemSpec{"MIDITransmitCurrentProgram", "Transmit Current Program", "Cmd+T", "MIDImnu"},
    MenuItemSpec{"UntitledSeparator7", "-", "", "MIDImnu"},
    MenuItemSpec{"MIDIReceiveAllProgramData", "Receive All Program Data", "", "MIDImnu"},
    MenuItemSpec{"MIDITransmitAllProgramData", "Transmit All Program Data", "", "MIDImnu"},
    MenuItemSpec{"UntitledSeparator", "-", "", "MIDImnu"},
    MenuItemSpec{"MIDIReceiveUserBank201300", "Receive User Bank (201 - 300)", "", "MIDImnu"},
    MenuItemSpec{"MIDITransmitUserBank201300", "Transmit User Bank (201 - 300)", "", "MIDImnu"},

    MenuItemSpec{"ParametersMenu", "Parameters", "", ""},
    MenuItemSpec{"ParametersViewPrograms", "View Programs", "Cmd+1", "ParametersMenu"},
    MenuItemSpec{"UntitledSeparator8", "-", "", "ParametersMenu"},
    MenuItemSpec{"ParametersOscillators", "Oscillators", "Cmd+2", "ParametersMenu"},
    MenuItemSpec{"ParametersFilterAmp", "Filter / Amp", "Cmd+3", "ParametersMenu"},
    MenuItemSpec{"ParametersEG1andEG2", "EG-1 / EG-2", "Cmd+4", "ParametersMenu"},
    MenuItemSpec{"ParametersLFO", "LFO", "Cmd+5", "ParametersMenu"},
    MenuItemSpec{"ParametersVirtualParameters", "Virtual Parameters", "Cmd+6", "ParametersMenu"},
    MenuItemSpec{"ParametersVocoder", "Vocoder", "Cmd+7", "ParametersMenu"},
    MenuItemSpec{"ParametersARPandEffect", "ARP / Effect", "Cmd+8", "ParametersMenu"},
    MenuItemSpec{"UntitledSeparator0", "-", "", "ParametersMenu"},
    MenuItemSpec{"ParametersTheLasyChanged", "Last Changed", "Cmd+9", "ParametersMenu"},
    MenuItemSpec{"UntitledSeparator10", "-", "", "ParametersMenu"},
    MenuItemSpec{"ParametersSyncEditingofTimbreAB", "Sync Editing of Timbre A B", "Control+S", "ParametersMenu"},

    MenuItemSpec{"SnapShotMenu", "Snap Shots", "", ""},
    MenuItemSpec{"SnapShotAddSnapshot", "Add Snapshot", "Cmd+A", "SnapShotMenu"},
    MenuItemSpec{"SnapShotViewSnapShots", "View Snap Shots", "Cmd+Shift+Option+A", "SnapShotMenu"},

    MenuItemSpec{"SoundGeneratorsMenu", "Sound Generators", "", ""},
    MenuItemSpec{"SoundGeneratorsPatchMaker", "Patch Maker", "Cmd+P", "SoundGeneratorsMenu"},
    MenuItemSpec{"UntitledSeparator11", "-", "", "SoundGeneratorsMenu"},
    MenuItemSpec{"OptionsProgramGenetics", "Program Genetics", "Cmd+G", "SoundGeneratorsMenu"},
    MenuItemSpec{"OptionsMorpher", "Morpher", "Cmd+M", "SoundGeneratorsMenu"},

    MenuItemSpec{"TemplatesMenu", "Templates", "", ""},
    MenuItemSpec{"TemplatesArpTemplates", "Arp Templates", "", "TemplatesMenu"},
    MenuItemSpec{"TemplatesFXTemplates", "FX Templates", "", "TemplatesMenu"},
    MenuItemSpec{"TemplatesVocoderTemplates", "Vocoder Templates", "", "TemplatesMenu"},
    MenuItemSpec{"TemplatesTimbreTemplates", "Timbre Templates", "", "TemplatesMenu"},

    MenuItemSpec{"ModelMenu", "Vortalux Model", "", ""},
    MenuItemSpec{"VortaluxModelVortalux", "Vortalux", "", "ModelMenu"},
    MenuItemSpec{"VortaluxModelVortaluxARC", "Vortalux ARC", "", "ModelMenu"},

    MenuItemSpec{"OptionMenu", "Options", "", ""},
    MenuItemSpec{"DisplayFullScreen", "Full Screen (Esc Key to exit)", "", "OptionMenu"},
    MenuItemSpec{"UntitledSeparator2", "-", "", "OptionMenu"},
    MenuItemSpec{"OptionsVPiano", "V-Piano", "Cmd+P", "OptionMenu"},

    MenuItemSpec{"HelpMenu", "Help", "", ""},
    MenuItemSpec{"AppleAbout", "About", "", "HelpMenu", K::ApplicationMenu},
    MenuItemSpec{"HelpHelpOnLine", "Help On Line", "", "HelpMenu"},
};

constexpr std::array kMenuBarApp{
    MenuItemSpec{"EditMenu", "Edit", "", ""},
    MenuItemSpec{"EditVortaluxBankManagerLibrarian", "Vortalux Bank Manager / Librarian", "", "EditMenu"},
    MenuItemSpec{"VoiceMenu", "Edit Panel", "", "EditMenu"},
};

} // namespace

std::span<const MenuItemSpec> MenuEditItems()
{
    return kMenuEdit;
}

std::span<const MenuItemSpec> MenuBarAppItems()
{
    return kMenuBarApp;
}

} // namespace vx
