#include "app/AppWindows.h"

#include "app/AppState.h"
#include "app/Dialogs.h"
#include "app/PrefWin.h"
#include "app/WindowRegistry.h"
#include "controls/ControlArt.h"
#include "globals/GlbW.h"
#include "library/WriteProgram.h"
#include "lists/RowPainter.h"
#include "midi/Engine.h"
#include "midisetup/DebugSeq.h"
#include "midisetup/DebugWin.h"
#include "midisetup/MidiWindows.h"

namespace vx {

MidiWindows& registerMidiWindows(WindowRegistry& registry, const AppWindowParts& parts)
{
    MidiWindows& midi = registry.keep(std::make_unique<MidiWindows>(
        *parts.state, *parts.engine, registry.views(), *parts.pictures, parts.popups,
        registry.flag(&WindowFlags::Win_MIDI_IO), parts.helpPage));
    registry.setOpener(FeatureWindow::SysexLog, [&midi] {
        midi.debug.Debug_Window_Action();
        return true;
    });
    registry.setOpener(FeatureWindow::ParameterTable, [&midi] {
        midi.debug.Debug_Seq_Data_Action();
        return true;
    });
    return midi;
}

namespace {

void registerGlobals(WindowRegistry& registry, const AppWindowParts& parts)
{
    ControlArt& art = registry.keep(std::make_unique<ControlArt>(*parts.pictures));
    GlobalWindowServices services;
    services.state = parts.state;
    services.midi = &parts.engine->midi();
    services.art = &art;
    GlobalsWindowHost& host =
        registry.keep(std::make_unique<GlobalsWindowHost>(services, registry.flag(&WindowFlags::Win_Main)));
    registry.setView(&EngineViews::globals, static_cast<GlobalsView*>(&host));
    // Showing it makes it the active window, which asks for the global data.
    registry.setOpener(FeatureWindow::GlobalParameters, [&host] {
        showInFront(host.window());
        return true;
    });
}

void registerWriteProgram(WindowRegistry& registry, const AppWindowParts& parts)
{
    RowPainter& painter = registry.keep(std::make_unique<RowPainter>(*parts.pictures));
    WriteProgramServices services;
    services.app = parts.state;
    services.sender = &parts.engine->sysexSender();
    services.display = &parts.engine->display();
    services.selector = &parts.engine->programs();
    services.painter = &painter;
    services.popups = parts.popups;
    WriteProgramWindow& write = registry.keep(std::make_unique<WriteProgramWindow>(services, parts.mainWindow));
    registry.setView(&EngineViews::writeProgram, static_cast<WriteProgramView*>(&write));
}

void registerPreferences(WindowRegistry& registry, const AppWindowParts& parts)
{
    AppState* state = parts.state;
    QWidget* parent = parts.mainWindow;
    auto writePrefs = parts.writePreferences;
    auto& slot = registry.keep(std::make_unique<WindowSlot<PrefWin>>([state, parent, writePrefs] {
        // Closing it writes the preferences and ends it.
        auto* window = new PrefWin(std::span(state->prefs.Pref_Control), writePrefs, parent);
        window->setAttribute(Qt::WA_DeleteOnClose);
        return window;
    }));
    registry.setOpener(FeatureWindow::Preferences, [&slot] {
        showInFront(slot.get());
        return true;
    });
}

} // namespace

void registerWindows(WindowRegistry& registry, const AppWindowParts& parts)
{
    registerGlobals(registry, parts);
    registerWriteProgram(registry, parts);
    registerPreferences(registry, parts);
}

} // namespace vx
