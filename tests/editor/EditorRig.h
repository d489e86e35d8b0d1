#pragma once
// The editor window of the program itself (the one window rig), with every
// pop-up menu answered from a script. The splash timer is stopped: tests
// drive the splash themselves.

#include <QDir>
#include <QString>

#include <filesystem>

#include "support/WindowRig.h"

namespace vx::editortest {

struct EditorRig {
    explicit EditorRig(bool arc = true, int screenWidth = 1254)
        : window(sim::WindowRig::Options{arc, screenWidth, false, true, {}})
        , rig(window.parts())
        , editor(&window.editor())
        , popups(window.outside.popups)
        , messages(window.outside.messages)
        , resources(window.app->context().resources())
    {
        window.state().prefs.Pref_Control[1] = 1; // knobs follow vertical drags
        rig.settle();
    }

    AppState& app() { return window.state(); }
    QvzVirCont& par(std::int64_t n) { return app().VX.ParV[static_cast<std::size_t>(n)]; }

    sim::WindowRig window;
    sim::ProgramParts rig;
    EditX* editor;
    fakes::FakePopupMenus& popups;
    fakes::FakeMessageBoxes& messages;
    Resources& resources;
};

// The folder beside the resources where the screenshots go.
inline QString screenshotFolder()
{
    const QString dir = QString::fromStdString((std::filesystem::path(VX_RESOURCES_DIR).parent_path() / "screenshots").string());
    QDir().mkpath(dir);
    return dir;
}

} // namespace vx::editortest
