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
#include "editor/EditX.h"
#include "midi/EngineViews.h"
#include "params/ModelSelect.h"
#include "support/SimEventLoop.h"
#include "support/SimRig.h"

namespace vx::editortest {

// Answers pop-up menus from a script (0, dismissed, once it is used up).
class ScriptedPopups : public PopupMenus {
public:
    std::int64_t exec(const std::vector<PopupEntry>& entries, std::int64_t, std::int64_t) override
    {
        shown.push_back(entries);
        if (answers.empty())
            return 0;
        const std::int64_t tag = answers.front();
        answers.pop_front();
        return tag;
    }
    std::int64_t Menu_Parameter(std::int64_t) override { return -99999; }
    std::int64_t Menu_Global(std::int64_t) override { return -99999; }
    std::deque<std::int64_t> answers;
    std::vector<std::vector<PopupEntry>> shown;
};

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
        editor = std::make_unique<EditX>(app, *rig.engine, pictures, services);
        rig.views.editor = editor.get();
        rig.views.onLine = editor.get();
        editor->Event_Open();
        editor->show();
        editor->TimerIntr.stop();
        rig.settle();
    }
    ~EditorRig()
    {
        rig.views.editor = nullptr;
        rig.views.onLine = nullptr;
        editor.reset();
    }

    AppState& app() { return rig.app; }
    QvzVirCont& par(std::int64_t n) { return rig.app.VX.ParV[static_cast<std::size_t>(n)]; }

    sim::SimRig rig;
    Resources resources{std::filesystem::path(VX_RESOURCES_DIR)};
    Pictures pictures{resources};
    ScriptedPopups popups;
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
