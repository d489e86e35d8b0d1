#pragma once
// The windows commands open by name. Each is opened through the window
// registry's opener for it (WindowRegistry::setOpener, AppWindows.h); a
// window whose family is not registered yet is simply not shown.

#include <cstddef>

namespace vx {

enum class FeatureWindow {
    Editor,
    BankManager,
    ProgramGenetics,
    Morpher,
    Snapshots,
    PhantomBanks,
    GlobalParameters,
    VirtualPiano,
    PatchMaker,
    Preferences,
    ArpTemplates,     // templates window of kind 111
    FxTemplates,      // kind 222
    VocoderTemplates, // kind 333
    TimbreTemplates,  // kind 444
    SysexLog,         // the editor's "Debug_Window" command
    ParameterTable,   // the editor's "Debug_Seq_Data" command, filled with the edit program
    MidiSetup,        // MIDI > MIDI Setup, the "MIDI" command, a click on the on-line indicator
    About,            // Help > About: the about panel on the editor window
    AddToLibrary,     // Edit > Add to Library: the Add To Librarian dialog on the edit program
};
inline constexpr std::size_t kFeatureWindowCount = static_cast<std::size_t>(FeatureWindow::AddToLibrary) + 1;

// Shows a feature window (created on first use) and brings it to the front.
// False when that window is not available in this program (yet).
class FeatureWindows {
public:
    virtual ~FeatureWindows() = default;
    virtual bool showWindow(FeatureWindow window) = 0;
};

} // namespace vx
