#pragma once
// The whole program over a simulated synthesizer with the editor's menu bar
// and its commands, as the editor window wires them, and recording stand-ins
// for the windows other parts build.

#include <memory>
#include <string>
#include <vector>

#include "appwiring/AppWiringFakes.h"
#include "menus/EditMenuCommands.h"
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

// The editor window as far as the commands reach it; its sync LEDs flip
// the switch and report the new state as the window does.
struct FakeEditor : EditorWindowHost {
    bool intro = false;
    int closes = 0, fullScreens = 0, abouts = 0, modelSwitches = 0;
    AppState* state = nullptr;
    EditMenuCommands* commands = nullptr;
    bool ON_Intro() const override { return intro; }
    void closeEditor() override { ++closes; }
    void toggleFullScreen() override { ++fullScreens; }
    void showAbout() override { ++abouts; }
    void modelSwitched() override { ++modelSwitches; }
    void SetParamSync() override
    {
        state->editor.PAR_SYNC = !state->editor.PAR_SYNC;
        commands->syncChanged(state->editor.PAR_SYNC);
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
            program.Send_To_Edit(true, *state, engine->sysexSender(), engine->display());
    }
};

struct RecordingAddToLibrary : AddToLibraryView {
    std::vector<VX_Program> offered;
    void AddToLib(const VX_Program& program) override { offered.push_back(program); }
};

struct RecordingWrite : WriteProgramView {
    int shown = 0;
    void showWriteProgram() override { ++shown; }
    void startCloseTimer() override {}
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
        Engine& engine = app->context().engine();
        rename.state = &app->state();
        rename.engine = &engine;
        app->context().views().writeProgram = &write;

        ModPop::Services popServices;
        popServices.snapshots = &snapshots;
        popServices.files = app->fileManager();
        popServices.rename = &rename;

        EditMenuServices s;
        s.editor = &editor;
        s.files = app->fileManager();
        s.queue = app->transfers().queue.get();
        s.receive = app->transfers().receiveWindows.get();
        s.rename = &rename;
        s.addToLibrary = &library;
        s.models = &app->modelSwitchHost();
        s.urls = &urls;
        s.initialProgram = [this]() -> const Block& { return app->context().resources().thevorta(); };

        EditorMenus::Parts parts;
        parts.engine = &engine;
        parts.views = &app->context().views();
        parts.modalRunner = &outside.runner;
        parts.windows = &windows;
        parts.window = &window;
        menus = std::make_unique<EditorMenus>(app->state(), parts, s, popServices);
        bar = menus->bar();
        commands = &menus->commands();
        pop = &menus->pop();
        editor.state = &app->state();
        editor.commands = commands;
    }

    AppState& state() { return app->state(); }
    SimSynth& synth() { return outside.synth; }
    Engine& engine() { return app->context().engine(); }
    // Chooses a menu item and lets the synthesizer's answers arrive.
    bool choose(std::string_view name)
    {
        const bool handled = bar->choose(name);
        settle();
        return handled;
    }
    void settle() { sim::processFor(50); }

    wiringtest::Outside outside;
    std::unique_ptr<VortaluxApp> app;
    bool online = false;
    RecordingWindows windows;
    FakeEditor editor;
    OkRename rename;
    RecordingAddToLibrary library;
    RecordingWrite write;
    RecordingUrls urls;
    filestest::FakeSnapshots snapshots;
    QWidget window; // the editor window: owns the bar
    std::unique_ptr<EditorMenus> menus;
    ModPop* pop = nullptr;
    EditMenuCommands* commands = nullptr;
    MenuBar* bar = nullptr;
};

} // namespace vx::menutest
