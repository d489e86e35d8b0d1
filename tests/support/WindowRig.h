#pragma once
// The one window test rig: the program itself (VortaluxApp, with every window
// family registered by the program's own register functions) built over a
// temporary settings folder, the generated resources and a simulated
// synthesizer on the virtual MIDI service, with every blocking question
// answered from a script. Tests reach the windows as the user does: menu
// items, shortcuts, clicks, keys.

#include <QString>
#include <QTemporaryDir>

#include <deque>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QStringList>
#include <QUrl>

#include "app/VortaluxApp.h"
#include "app/WindowRegistry.h"
#include "editor/EditX.h"
#include "menus/EditorMenus.h"
#include "menus/MenuBar.h"
#include "midi/DUMP_Class.h"
#include "midi/MIDI_OSX_Module.h"
#include "midi/VirtualMidiService.h"
#include "support/FakeDialogs.h"
#include "support/Recorders.h"
#include "support/SimEventLoop.h"
#include "support/SimRig.h"
#include "support/SimSynth.h"

namespace vx::wiringtest {

inline std::filesystem::path resourcesFolder()
{
    return std::filesystem::path(VX_RESOURCES_DIR);
}

// Record n (0-299) of a tagged factory file: the records follow the 13-byte start tag.
inline Block factoryRecord(const Block& factory, std::size_t n)
{
    const std::size_t at = 13 + 316 * n;
    if (factory.size() < at + 316)
        return {};
    return Block(factory.begin() + static_cast<std::ptrdiff_t>(at),
                 factory.begin() + static_cast<std::ptrdiff_t>(at + 316));
}

// Everything one run of the program talks to, kept across runs so that a
// second start finds the first one's files and the same synthesizer.
struct Outside {
    Outside() { sim::ensureApp(); }
    // The folder made from a QTemporaryDir template (support/OwnFolders.h)
    // rather than under TMPDIR.
    explicit Outside(const QString& folderTemplate) : tmp(folderTemplate) { sim::ensureApp(); }

    QTemporaryDir tmp;
    VirtualMidiService service;
    SimSynth synth{service};
    fakes::FakeMessageBoxes messages;   // notices, and the quit question (No once the script is used up)
    fakes::FakePopupMenus popups;
    fakes::FakeSaveFailures failures;
    fakes::FakeFileDialogs dialogs;
    fakes::RecordingBankLoader bankLoader;
    sim::ShowOnlyRunner runner;
    // The main screen's available width the editor opens at (0: the screen's own).
    int screenWidth = 0;
    // Null: the Bank Loader is the program's own window.
    bool ownBankLoader = false;
    // The pages the program opened in the browser.
    QStringList pagesOpened;

    QString settingsFolder() const { return tmp.path() + QStringLiteral("/Vortalux Editor"); }
    QString settingsFile(std::string_view name) const
    {
        return settingsFolder() + QStringLiteral("/") + QString::fromLatin1(name.data(), qsizetype(name.size()));
    }

    AppServices services(MidiService* midi)
    {
        AppServices s;
        s.midi = midi;
        s.modalRunner = &runner;
        s.saveFailures = &failures;
        s.messages = &messages;
        s.popups = &popups;
        s.fileDialogs = &dialogs;
        s.bankLoader = ownBankLoader ? nullptr : &bankLoader;
        if (screenWidth > 0)
            s.availableWidth = [w = screenWidth] { return w; };
        s.openUrl = [this](const QUrl& url) { pagesOpened << url.toString(); };
        return s;
    }

    // A program over the simulated synthesizer (or the given service).
    std::unique_ptr<VortaluxApp> makeApp(MidiService* midi = nullptr)
    {
        return std::make_unique<VortaluxApp>(settingsFolder(), resourcesFolder(), services(midi ? midi : &service));
    }
};

// Lets everything on its way arrive: every message to and from the
// synthesizer, its delayed answers, and what they set off in posted events,
// the engine's apply timer and the editor's edit-buffer request. It waits for
// those to be done, not for a time; longer program timers (a window's delayed
// send, time-outs, lamps) are waited for by their effect. False when
// something was still on its way at the safety deadline.
inline bool settle(Outside& outside, VortaluxApp& app)
{
    return sim::processUntilIdle([&] {
        return outside.service.hasPendingInput() || outside.synth.delayedAnswers() > 0
               || app.context().engine().applyTimer().isActive()
               || (app.editor() && app.editor()->EdBufRequest.isActive());
    });
}

// Start-up, then the port search the program runs one second later, then
// the event loop until the identity reply has set the program on-line.
inline bool openAndFindSynth(VortaluxApp& app)
{
    app.Open();
    // No splash: it would ask for the current program when it ends.
    if (app.editor())
        app.editor()->TimerIntr.stop();
    MidiBackend* backend = app.context().midiBackend();
    if (!backend)
        return false;
    // The search runs now, by hand: its one-second timer must not run it again
    // when the start-up took a while.
    if (auto* osx = dynamic_cast<MIDI_OSX_Module*>(backend))
        osx->SearchForIF().stop();
    backend->SearchForIF_Action();
    return sim::processUntil([&] { return app.state().engine.ON_LINE; });
}

} // namespace vx::wiringtest

namespace vx::sim {

// <build>/window-pictures, where the tests save the pictures of the windows
// (the tests run from <build>/bin).
inline QString windowPictureFolder()
{
    QDir dir(QCoreApplication::applicationDirPath());
    dir.cdUp();
    dir.mkpath(QStringLiteral("window-pictures"));
    return dir.filePath(QStringLiteral("window-pictures"));
}

// Renders the window at device pixel ratios 1 and 2 over magenta and saves
// "<name>@1x.png" and "<name>@2x.png" there; true when both were saved and
// nothing was left unpainted at the bottom.
inline bool saveWindowPictures(QWidget& window, const QString& name)
{
    bool good = true;
    for (const int ratio : {1, 2}) {
        QImage image(window.size() * ratio, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::magenta);
        QPainter g(&image);
        window.render(&g);
        g.end();
        good = image.save(windowPictureFolder() + QStringLiteral("/%1@%2x.png").arg(name).arg(ratio)) && good;
        good = image.pixelColor(image.width() / 2, image.height() - 4 * ratio) != QColor(Qt::magenta) && good;
    }
    return good;
}

struct WindowRig;

// The program's parts under the names the tests of one window use.
struct ProgramParts {
    AppState& app;
    SimSynth& synth;
    Engine* engine;
    WindowRig& window;
    void settle();
};

// The program opened over the simulated synthesizer and on-line, its editor
// window open (the splash timer stopped: tests drive the splash themselves).
struct WindowRig {
    struct Options {
        bool arc = true;        // the model selected
        int screenWidth = 1254; // the main screen's available width
        bool ownBankLoader = false;
        // False: started, but the search for the synthesizer's ports (which
        // the program runs a second after start) has not run.
        bool findSynth = true;
        // Runs before the program starts (ports plugged in first ...).
        std::function<void(wiringtest::Outside&)> beforeStart;
    };

    WindowRig() : WindowRig(Options{}) {}
    explicit WindowRig(Options options)
    {
        outside.screenWidth = options.screenWidth;
        outside.ownBankLoader = options.ownBankLoader;
        if (options.beforeStart)
            options.beforeStart(outside);
        app = outside.makeApp();
        if (options.findSynth) {
            online = wiringtest::openAndFindSynth(*app);
        } else {
            app->Open();
            if (app->editor())
                app->editor()->TimerIntr.stop();
            if (auto* osx = dynamic_cast<MIDI_OSX_Module*>(app->context().midiBackend()))
                osx->SearchForIF().stop();
        }
        app->context().engine().transmitQueue().setGraceMs(kAcknowledgementGraceForTests);
        // Shown as the program's run shows it.
        if (app->editor())
            app->editor()->show();
        if (app->editor() && state().synth.VX_ARC != options.arc)
            app->editor()->chooseModel(options.arc);
        settle();
    }

    AppState& state() { return app->state(); }
    SimSynth& synth() { return outside.synth; }
    Engine& engine() { return app->context().engine(); }
    EngineViews& views() { return app->context().views(); }
    WindowRegistry& registry() { return app->windows(); }
    EditX& editor() { return *app->editor(); }
    MenuBar& menuBar() { return *app->menus()->bar(); }

    // Chooses an item of the editor's menu bar as the user does; true when handled.
    bool choose(std::string_view name)
    {
        const bool handled = menuBar().choose(name);
        settle();
        return handled;
    }
    // Lets everything on its way arrive (see wiringtest::settle).
    bool settle()
    {
        if (app)
            return wiringtest::settle(outside, *app);
        return sim::processUntilIdle([this] { return outside.service.hasPendingInput() || outside.synth.delayedAnswers() > 0; });
    }

    // The visible top-level windows.
    static std::set<QWidget*> shownWindows()
    {
        std::set<QWidget*> shown;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible())
                shown.insert(w);
        return shown;
    }

    // The open (visible) top-level window of type W, or null.
    template <class W>
    static W* openWindow()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* found = dynamic_cast<W*>(w); found && found->isVisible())
                return found;
        return nullptr;
    }

    ProgramParts parts() { return {state(), synth(), &engine(), *this}; }

    wiringtest::Outside outside;
    std::unique_ptr<VortaluxApp> app;
    bool online = false;
};

inline void ProgramParts::settle()
{
    window.settle();
}

} // namespace vx::sim
