#pragma once
// The whole program over a simulated synthesizer, its editor window opened
// and past the splash, with the editor's menu bar and commands as the
// program attaches them, and recording stand-ins for the windows and
// dialogs other parts build.

#include <memory>
#include <string>
#include <vector>

#include "appwiring/AppWiringFakes.h"
#include "editor/EditX.h"
#include "library/WriteProgram.h"
#include "menus/EditMenuCommands.h"
#include "menus/EditXMenuHost.h"
#include "menus/EditorMenus.h"
#include "menus/MenuBar.h"
#include "menus/MenuItems.h"
#include "menus/ModPop.h"
#include "midi/Engine.h"
#include "midi/ModuleNew.h"

namespace vx::menutest {

struct RecordingWindows : FeatureWindows {
    std::vector<FeatureWindow> shown;
    bool showWindow(FeatureWindow window) override
    {
        shown.push_back(window);
        return true;
    }
};

// The rename dialog answered at once with OK and the scripted name, as its
// OK does in mode "ED": the name goes into the program, which is sent.
struct OkRename : RenameView {
    std::string name = "Renamed";
    std::vector<std::string> modes;
    AppState* state = nullptr;
    Engine* engine = nullptr;
    void Set_Rename(VX_Program& program, std::int64_t, std::int64_t, const std::string& mode) override
    {
        modes.push_back(mode);
        program.SetNameText(name);
        if (mode == "ED")
            program.Send_To_Edit(true, dumpRoute(*state, engine->sysexSender()), state->editor.EVL_EDIT, engine->display());
    }
};

struct RecordingAddToLibrary : AddToLibraryView {
    std::vector<VX_Program> offered;
    void AddToLib(const VX_Program& program) override { offered.push_back(program); }
};

struct RecordingUrls : UrlOpener {
    std::vector<QString> opened;
    void openUrl(const QString& address) override { opened.push_back(address); }
};

struct CommandRig {
    CommandRig()
    {
        app = outside.makeApp();
        online = wiringtest::openAndFindSynth(*app);
        if (!app->editor() || !app->menus())
            return;
        // Past the intro, as the user is after two and a half seconds (the
        // start-up splash timer is stopped by the start-up above).
        app->editor()->Intro_Panel().HideMe();
        settle();
        Engine& engine = app->context().engine();
        rename.state = &app->state();
        rename.engine = &engine;

        ModPop::Services pop = app->menus()->pop().services();
        pop.snapshots = &snapshots;
        pop.rename = &rename;
        app->menus()->pop().setServices(pop);
        EditMenuServices& s = app->menus()->commands().services();
        programRename = s.rename;
        s.rename = &rename;
        s.addToLibrary = &library;
        s.urls = &urls;
        // Stand-ins for the windows whose parts are not built yet; the
        // program's own windows stay.
        for (int w = static_cast<int>(FeatureWindow::BankManager); w <= static_cast<int>(FeatureWindow::TimbreTemplates);
             ++w) {
            const auto window = static_cast<FeatureWindow>(w);
            if (window != FeatureWindow::Preferences && window != FeatureWindow::GlobalParameters)
                app->windows().setOpener(window, [this, window] { return windows.showWindow(window); });
        }
        bar = app->menus()->bar();
        commands = &app->menus()->commands();
        ready = online;
    }

    AppState& state() { return app->state(); }
    SimSynth& synth() { return outside.synth; }
    Engine& engine() { return app->context().engine(); }
    EditX& editor() { return *app->editor(); }
    // Chooses a menu item and lets the synthesizer's answers arrive.
    bool choose(std::string_view name)
    {
        const bool handled = bar->choose(name);
        settle();
        return handled;
    }
    void settle() { sim::processFor(80); }
    // The program's own Write Program dialog while it is open, else null.
    writesnd* writeDialog()
    {
        auto* window = dynamic_cast<WriteProgramWindow*>(app->context().views().writeProgram);
        return window ? window->dialog() : nullptr;
    }

    wiringtest::Outside outside;
    std::unique_ptr<VortaluxApp> app;
    bool online = false;
    bool ready = false;
    RecordingWindows windows;
    OkRename rename;
    RenameView* programRename = nullptr; // the program's own, replaced by `rename`
    RecordingAddToLibrary library;
    RecordingUrls urls;
    filestest::FakeSnapshots snapshots;
    EditMenuCommands* commands = nullptr;
    MenuBar* bar = nullptr;
};

} // namespace vx::menutest
