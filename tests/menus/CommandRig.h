#pragma once
// The whole program over a simulated synthesizer, its editor window opened
// and past the splash, with the editor's menu bar and commands as the
// program attaches them (every window opens as the program opens it), and
// recording stand-ins for the rename dialog, Add To Library, the snapshots
// and the browser.

#include <memory>
#include <string>
#include <vector>

#include "support/WindowRig.h"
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

using fakes::OkRename;
using fakes::RecordingAddToLibrary;
using fakes::RecordingUrls;

struct CommandRig : sim::WindowRig {
    CommandRig() : WindowRig(Options{true, 0, false, true, {}})
    {
        if (!app->editor() || !app->menus())
            return;
        // Past the intro, as the user is after two and a half seconds (the
        // start-up splash timer is stopped by the start-up above).
        app->editor()->Intro_Panel().HideMe();
        // The intro's end asks for the current program: its answer is in
        // before any command runs.
        sim::processUntil([this] { return !editor().EdBufRequest.isActive(); });
        sim::processUntil([this] { return !outside.service.hasPendingInput(); });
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
        bar = app->menus()->bar();
        commands = &app->menus()->commands();
        ready = online;
    }

    // The program's own Write Program dialog while it is open, else null.
    writesnd* writeDialog()
    {
        auto* window = dynamic_cast<WriteProgramWindows*>(app->context().views().writeProgram);
        return window ? window->window() : nullptr;
    }

    bool ready = false;
    OkRename rename;
    RenameView* programRename = nullptr; // the program's own, replaced by `rename`
    RecordingAddToLibrary library;
    RecordingUrls urls;
    fakes::FakeSnapshots snapshots;
    EditMenuCommands* commands = nullptr;
    MenuBar* bar = nullptr;
};

} // namespace vx::menutest
