#pragma once
// The whole program built over a temporary settings folder, the generated
// resources and a simulated synthesizer on the virtual MIDI service, with
// every blocking question answered from a script.

#include <QString>
#include <QTemporaryDir>

#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/VortaluxApp.h"
#include "editor/EditX.h"
#include "filesapp/FilesAppFakes.h"
#include "midi/MIDI_OSX_Module.h"
#include "midi/VirtualMidiService.h"
#include "support/SimEventLoop.h"
#include "support/SimRig.h"
#include "support/SimSynth.h"

namespace vx::wiringtest {

// Answers the quit question from a script (No once the script is used up).
class ScriptedQuestion : public YesNoQuestion {
public:
    bool askYesNo(const QString& text) override
    {
        asked.push_back(text);
        if (answers.empty())
            return false;
        const bool yes = answers.front();
        answers.pop_front();
        return yes;
    }
    std::deque<bool> answers;
    std::vector<QString> asked;
};

class RecordingMessages : public MessageBoxes {
public:
    void message(const std::string& text) override { texts.push_back(text); }
    std::vector<std::string> texts;
};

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

    QTemporaryDir tmp;
    VirtualMidiService service;
    SimSynth synth{service};
    ScriptedQuestion question;
    RecordingMessages messages;
    filestest::RecordingFailures failures;
    filestest::ScriptedDialogs dialogs;
    filestest::RecordingNotice notices;
    filestest::RecordingBankLoader bankLoader;
    sim::ShowOnlyRunner runner;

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
        s.quitQuestion = &question;
        s.saveFailures = &failures;
        s.messages = &messages;
        s.fileDialogs = &dialogs;
        s.notices = &notices;
        s.bankLoader = &bankLoader;
        return s;
    }

    // A program over the simulated synthesizer (or the given service).
    std::unique_ptr<VortaluxApp> makeApp(MidiService* midi = nullptr)
    {
        return std::make_unique<VortaluxApp>(settingsFolder(), resourcesFolder(), services(midi ? midi : &service));
    }
};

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
