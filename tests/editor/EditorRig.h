#pragma once
// The editor window over the MIDI side of the program wired to a simulated
// synthesizer (SimRig), with the generated pictures and every pop-up menu
// answered from a script. The splash timer is stopped: tests drive the
// splash themselves.

#include <QDir>
#include <QImage>
#include <QString>

#include <deque>
#include <filesystem>
#include <memory>

#include "app/Pictures.h"
#include "app/Resources.h"
#include "bankmanager/BankLista_cont.h"
#include "editor/EditX.h"
#include "midi/EngineViews.h"
#include "params/ModelSelect.h"
#include "support/FakeDialogs.h"
#include "support/SimEventLoop.h"
#include "support/SimRig.h"

namespace vx::editortest {

struct EditorRig {
    explicit EditorRig(bool arc = true, int screenWidth = 1254)
    {
        sim::ensureApp();
        AppState& app = rig.app;
        app.VX.Construct_Parameters();
        app.synth.VX_ARC = arc;
        app.synth.VX_ORG = !arc;
        ModelSelect::Adjust_for_ARC(app.VX.ParV, arc);
        app.VX.setParamSink(&rig.engine->paramSink());
        app.VX.setArpSink(&rig.engine->arpSink());
        app.prefs.Pref_Control[0] = 1;
        app.prefs.Pref_Control[1] = 1; // knobs follow vertical drags
        EditXServices services;
        services.popups = [this] { return &popups; };
        services.availableWidth = [screenWidth] { return screenWidth; };
        services.openByCode = [this](std::int64_t code) { opened.push_back(code); };
        services.bankQueue = rig.queue;
        services.bankQuestions = &messages;
        services.factoryData = [this]() -> const Block& {
            return rig.app.synth.VX_ARC ? resources.thevorta_arc() : resources.thevorta();
        };
        services.dropAllDataFile = [this](const QString& path) { droppedFiles.push_back(path); };
        rig.views.popups = &popups;
        editor = std::make_unique<EditX>(app, *rig.engine, pictures, services);
        rig.views.editor = editor.get();
        rig.views.onLine = editor.get();
        rig.views.editorList = &editor->bankPane();
        editor->Event_Open();
        editor->show();
        editor->TimerIntr.stop();
        rig.settle();
    }
    ~EditorRig()
    {
        rig.views.editor = nullptr;
        rig.views.onLine = nullptr;
        rig.views.editorList = nullptr;
        rig.views.popups = nullptr;
        editor.reset();
    }

    AppState& app() { return rig.app; }
    QvzVirCont& par(std::int64_t n) { return rig.app.VX.ParV[static_cast<std::size_t>(n)]; }

    sim::SimRig rig;
    Resources resources{std::filesystem::path(VX_RESOURCES_DIR)};
    Pictures pictures{resources};
    fakes::FakePopupMenus popups;
    fakes::FakeMessageBoxes messages;
    std::vector<QString> droppedFiles;
    std::vector<std::int64_t> opened;
    std::unique_ptr<EditX> editor;
};

// The folder beside the resources where the screenshots go.
inline QString screenshotFolder()
{
    const QString dir = QString::fromStdString((std::filesystem::path(VX_RESOURCES_DIR).parent_path() / "screenshots").string());
    QDir().mkpath(dir);
    return dir;
}

} // namespace vx::editortest
