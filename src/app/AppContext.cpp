#include "app/AppContext.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <utility>
#include <vector>

#include "files/DataFileStore.h"
#include "files/UnsentFile.h"
#include "midi/DUMP_Class.h"
#include "midi/ControllerNames.h"
#include "midi/MIDI_OSX_Module.h"
#include "params/ModelSelect.h"
#include "state/ProgramNumber.h"
#include "templates/TemplateFiles.h"

namespace vx {

namespace {

// Runs one quit step so that a failure in it cannot keep the later steps from running.
template <typename Step>
bool runStep(Step&& step)
{
    try {
        return step();
    } catch (...) {
        return false;
    }
}

} // namespace

std::string quitWhileWritingQuestion(const std::string& named)
{
    return std::string(kQuitQuestionText) + "\n\nThese programs are still being written to the synthesizer:\n" + named
           + "\n\nYes: wait until they are written, then exit."
             "\nNo: exit now. The synthesizer keeps its old programs where these are not written yet; the bank "
             "file keeps yours (send them with TRANSMIT at the next start)."
             "\nCancel: do not exit.";
}

std::string quitWithoutWritingLine(const std::string& named)
{
    // The queue's naming on one line: "201 A, 202 B, ... 5 more: 150-153, 201".
    std::string line;
    for (std::size_t i = named.starts_with('\n') ? 1 : 0; i < named.size(); ++i) {
        if (named[i] != '\n')
            line += named[i];
        else if (line.ends_with(" up to"))
            line += ' ';
        else
            line += ", ";
    }
    return "Vortalux Editor: quit before these programs were written to the synthesizer, which keeps its old "
           "ones there (the bank file keeps them): "
           + line;
}

AppContext::AppContext(QString settingsFolder, std::filesystem::path resourcesFolder)
    : m_store(std::move(settingsFolder))
    , m_resources(std::move(resourcesFolder))
    , m_engine(std::make_unique<Engine>(m_state, m_views))
{
    // The back end reads and writes the model's MIDI settings file through
    // the engine at its start and close.
    m_engine->setMidiSettingsHandler([this](bool write) { ReadWrite_MIDI(write ? 'W' : 'R'); });
    // Edits on the parameter controls leave through the engine's senders.
    m_state.VX.setParamSink(&m_engine->paramSink());
    m_state.VX.setArpSink(&m_engine->arpSink());
    m_state.VX.setGlobalSink(&m_engine->globalSink());
    m_quitWhenWritten.setSingleShot(true);
    m_quitWhenWritten.setInterval(0);
    m_quitWhenWritten.callOnTimeout([this] { writesEnded(); });
    m_engine->transmitQueue().setMarksChanged([this] { keepMarks(); });
    m_engine->transmitQueue().addLineEmptied([this] {
        if (m_waitingToQuit)
            m_quitWhenWritten.start();
        // The question about the writes, if it is up, has become untrue.
        if (m_askingAboutWrites && m_question)
            m_question->withdrawQuestion();
    });
}

AppContext::~AppContext()
{
    // The back end calls into the engine: it goes first.
    m_engine->setBackend(nullptr);
    m_backend.reset();
}

void AppContext::setMidiService(MidiService* service)
{
    m_engine->setBackend(nullptr);
    m_backend.reset();
    if (!service)
        return;
    m_backend = std::make_unique<MIDI_OSX_Module>(*service, m_state.ports, m_state.portLists, *m_engine);
    m_engine->setBackend(m_backend.get());
}

void AppContext::Open()
{
    m_parts->createDragCarrier();
    m_parts->createLibrary();
    m_parts->createPhantomBanks();
    m_parts->createTransmitQueue();
    m_parts->InitPics();
    m_parts->MakePar_GBack();
    m_state.VX.Construct_Parameters();
    LoadLabels(m_state.engine.CCCol);
    // Both clipboards start empty.
    m_state.Copy.COPY_Timbre.clear();
    m_state.Copy.CopyCls = Copy_Class();
    // The queue of received parameter changes is the engine's, made with the context.

    // The ARC model is in force until the main settings file says otherwise.
    m_state.synth.VX_ARC = true;
    m_state.synth.VX_ORG = false;
    m_state.prefs.Pref_Control[0] = 1;   // scrolling down increases a value
#ifdef _WIN32
    m_state.engine.MACX = false;
#else
    m_state.engine.MACX = true;
#endif
    m_parts->showLoadingWindow();
    m_state.engine.Receive_TYPE = -1;
    StartMeUp();
    ModelSelect::Adjust_for_ARC(m_state.VX.ParV, m_state.synth.VX_ARC);
    m_state.editor.EVL_EDIT.INITIALIZE([this]() -> const Block& { return m_resources.thevorta(); });
    m_state.synth.GlobalObj = Block(176, 0);
    PreLoad_Templates(m_state.templates, m_store);
    startMidi();
}

void AppContext::StartMeUp()
{
    m_state.keys.MIDIVolume = kDefaultVelocity;
    m_state.keys.octave = 36;
    m_state.editor.LIVEEDIT = true;
    ReadWrite_INI('R');
    ReadWrite_PREF('R');
}

void AppContext::startMidi()
{
    // The MIDI engine starts from the MIDI settings of the model in force;
    // the back end reads them itself as its first step.
    if (m_backend)
        m_backend->Initialize();
    else
        ReadWrite_MIDI('R');
}

void AppContext::closeMidi()
{
    // The MIDI settings are written first, then client and ports are closed
    // (nothing to close when there is no client).
    if (m_backend)
        m_backend->Kill();
    else
        ReadWrite_MIDI('W');
}

bool AppContext::QuitApp()
{
    if (m_state.session.QUITED)
        return false;
    const DUMP_Class& queue = m_engine->transmitQueue();
    if (m_waitingToQuit && !queue.isWriting()) {
        // What the quit waited for has ended: it was asked already.
        m_waitingToQuit = false;
        runQuitSteps();
        return false;
    }
    // Requests that the question's own activity would trigger are dropped
    // while it is up.
    m_state.engine.MIDI_DIS = true;
    // The question asks about the writes only when it has programs to name
    // (a run whose transmit window was closed is not waited for).
    while (!queue.inLine().empty()) {
        m_askingAboutWrites = true;
        const int answer = m_question ? m_question->askYesNoCancel(quitWhileWritingQuestion(
                                            queue.namedPrograms(queue.inLine())))
                                      : MessageBoxes::kCancel;
        m_askingAboutWrites = false;
        if (m_state.session.QUITED)
            return false;
        if (answer == MessageBoxes::kWithdrawn) {
            // The line ended while the question was up. A quit that waited
            // for that goes on; otherwise the user is asked what is true now.
            if (m_waitingToQuit && !queue.isWriting()) {
                runQuitSteps();
                return false;
            }
            continue;
        }
        m_state.engine.MIDI_DIS = false;
        // The line may have ended while the question was up: then there is
        // nothing left to wait for.
        if (answer == MessageBoxes::kNo || (answer == MessageBoxes::kYes && queue.inLine().empty())) {
            m_waitingToQuit = false;
            runQuitSteps();
            return false;
        }
        const bool wait = answer == MessageBoxes::kYes;
        if (wait != m_waitingToQuit) {
            m_waitingToQuit = wait;
            m_parts->showQuitWait(wait);
        }
        return true;
    }
    const bool yes = m_question && m_question->askYesNo(kQuitQuestionText);
    // A polite end while the question was up has quit already.
    if (m_state.session.QUITED)
        return false;
    if (!yes) {
        // Staying open drops no later request, and a quit that waited for
        // a run the user closed the window of waits no longer.
        m_state.engine.MIDI_DIS = false;
        stopWaitingToQuit();
        return true;
    }
    runQuitSteps();
    return false;
}

void AppContext::quitWithoutQuestion()
{
    if (m_state.session.QUITED)
        return;
    m_state.engine.MIDI_DIS = true;
    const DUMP_Class& queue = m_engine->transmitQueue();
    if (const auto inLine = queue.inLine(); !inLine.empty()) {
        const std::string line = quitWithoutWritingLine(queue.namedPrograms(inLine)) + "\n";
        std::fputs(line.c_str(), stderr);
        std::fflush(stderr);
    }
    runQuitSteps();
}

void AppContext::stopWaitingToQuit()
{
    if (!m_waitingToQuit)
        return;
    m_waitingToQuit = false;
    m_parts->showQuitWait(false);
}

void AppContext::quitWithoutWaiting()
{
    if (m_state.session.QUITED)
        return;
    m_waitingToQuit = false;
    runQuitSteps();
    m_parts->endApplication();
}

void AppContext::writesEnded()
{
    if (!m_waitingToQuit || m_state.session.QUITED || m_engine->transmitQueue().isWriting())
        return;
    if (!QuitApp())
        m_parts->endApplication();
}

void AppContext::runQuitSteps()
{
    m_state.session.QUITED = true;
    m_waitingToQuit = false;
    m_quitWhenWritten.stop();
    // File names follow the model selected now. Each step runs whatever the
    // earlier ones did; the saves report their own failures.
    runStep([&] { m_parts->closeWindows(); return true; });
    runStep([&] { closeMidi(); return true; });
    runStep([&] { return PreSave_App(); });
    // The other model's bank was saved when it was left; its guards may
    // have ended since, as the writes of it in line were acknowledged.
    runStep([&] { return saveUnsent(!m_state.synth.VX_ARC, true); });
    runStep([&] { return m_parts->PreSave_Lib(); });
    runStep([&] { return ReadWrite_INI('W'); });
    runStep([&] { return m_parts->PreSave_PHANTOM(); });
    runStep([&] { return PreSave_Templates(m_state.templates, m_store); });
}

bool AppContext::PreSave_App()
{
    // The marks first: until the bank's rename the old bank file is on disk
    // with them (a mark too many there keeps the lists' program), after it
    // the new one, which they name exactly.
    saveUnsent(m_state.synth.VX_ARC, true);
    return QXR_FileL_Module::PreSave_App(m_state, m_store);
}

bool AppContext::saveUnsent(bool arc, bool atBankSave)
{
    const std::size_t model = arc ? 1 : 0;
    if (!m_unsentLoaded[model])
        return true;
    const std::vector<std::int64_t> marks = m_engine->transmitQueue().unsent(arc);
    if (!atBankSave && marks == m_marksOnDisk[model])
        return true;
    SaveTelling telling;
    // Between saves of the bank a failure is tried again at the next change
    // and told at the bank's save, where it costs the user something.
    telling.told = atBankSave;
    telling.cost = [&] { return marksLostText(arc, marks); };
    if (!QXR_FileL_Module::PreSave_Unsent(arc, marks, m_store, telling))
        return false;
    m_marksOnDisk[model] = marks;
    return true;
}

void AppContext::keepMarks()
{
    for (const bool arc : {false, true})
        saveUnsent(arc, false);
}

std::string AppContext::marksLostText(bool arc, const std::vector<std::int64_t>& marks) const
{
    const auto bytes = readWholeFile(m_store.filePath(App_Module::Unsent_File_Name(arc)));
    const std::vector<std::int64_t> kept =
        (bytes ? QXR_FileL_Module::parseUnsentPrograms(*bytes) : std::nullopt).value_or(std::vector<std::int64_t>{});
    const DUMP_Class& queue = m_engine->transmitQueue();
    std::vector<DUMP_Class::WrittenProgram> lost;
    for (const std::int64_t n : marks) {
        if (std::find(kept.begin(), kept.end(), n) != kept.end())
            continue;
        // The other model's bank is not in the lists: its programs go by number.
        const std::string name =
            arc == m_state.synth.VX_ARC ? m_state.bank.EVL_PROG[static_cast<std::size_t>(n)].shownName() : std::string();
        lost.push_back(DUMP_Class::WrittenProgram{n, arc, name});
    }
    if (lost.empty())
        return {};
    const bool one = lost.size() == 1;
    return (one ? "The synthesizer was not sent this program of the bank, or did not confirm it, and the next start "
                  "will not know it:"
                : "The synthesizer was not sent these programs of the bank, or did not confirm them, and the next "
                  "start will not know it:")
           + queue.namedPrograms(lost)
           + (one ? "\n\nAt the next start, send it with TRANSMIT before you click on it: a click takes the "
                    "synthesizer's program in its place."
                  : "\n\nAt the next start, send them with TRANSMIT before you click on them: a click takes the "
                    "synthesizer's programs in their place.");
}

namespace {

// Programs 0-299 as the lists number them, runs of them as ranges: "102, 150-153".
std::string programRanges(const std::vector<std::int64_t>& locations)
{
    std::string text;
    for (std::size_t i = 0; i < locations.size();) {
        std::size_t last = i;
        while (last + 1 < locations.size() && locations[last + 1] == locations[last] + 1)
            ++last;
        if (!text.empty())
            text += ", ";
        text += Declaration_Module::FormatPrg(locations[i]);
        if (last > i) {
            text += '-';
            text += Declaration_Module::FormatPrg(locations[last]);
        }
        i = last + 1;
    }
    return text;
}

} // namespace

void AppContext::PreLoad_Unsent(BankFound found)
{
    const bool arc = m_state.synth.VX_ARC;
    const std::size_t model = arc ? 1 : 0;
    if (std::exchange(m_unsentLoaded[model], true))
        return;
    const std::vector<std::int64_t> locations = QXR_FileL_Module::PreLoad_Unsent(arc, m_store);
    m_marksOnDisk[model] = locations;
    if (found == BankFound::DataFile) {
        m_engine->transmitQueue().setUnsent(arc, locations);
        return;
    }
    // Guards of a bank the lists do not show (the factory programs loaded
    // in its place) would keep those over the synthesizer's. The file
    // follows the queue's guards at once.
    m_engine->transmitQueue().setUnsent(arc, {});
    if (locations.empty())
        return;
    const std::string_view marks = App_Module::Unsent_File_Name(arc);
    const std::string_view bank = App_Module::Data_File_Name(arc);
    std::string text = "The file \"" + std::string(marks) + "\" marked ";
    text += locations.size() == 1 ? "program " : "programs ";
    text += programRanges(locations);
    text += " of the bank file \"" + std::string(bank) + "\" as missing from the synthesizer. That bank file ";
    text += found == BankFound::Missing ? "is missing" : "could not be loaded";
    text += ", so the marks were dropped with it: the factory programs loaded in its place are not marked.";
    m_store.addNotice(QString::fromStdString(text));
}

template <typename Settings>
bool AppContext::readWriteSettings(char mode, std::string_view name,
                                   std::optional<Settings> (*parse)(std::span<const std::uint8_t>),
                                   Block (*format)(const Settings&),
                                   void (*apply)(const Settings&, AppState&),
                                   Settings (*collect)(const AppState&))
{
    // Every mode makes sure the settings folder exists first.
    const bool folder = m_store.GET_FOLDER();
    if (mode == 'R') {
        const auto bytes = readWholeFile(m_store.filePath(name));
        if (!bytes)
            return false;
        const auto settings = parse(*bytes);
        if (!settings)
            return false;
        apply(*settings, m_state);
        return true;
    }
    if (mode == 'W')
        return m_store.Save_PREFER(name, format(collect(m_state)));
    return folder;
}

bool AppContext::ReadWrite_INI(char mode)
{
    return readWriteSettings(mode, App_Module::FILE_Name_INI(), parseMainSettings, formatMainSettings,
                             applyMainSettings, mainSettingsFrom);
}

bool AppContext::ReadWrite_MIDI(char mode)
{
    return readWriteSettings<MidiSettings>(
        mode, FILE_Name_MIDI(), parseMidiSettings, formatMidiSettings,
        [](const MidiSettings& s, AppState& state) { applyMidiSettings(s, state.ports); },
        [](const AppState& state) { return state.ports; });
}

bool AppContext::ReadWrite_PREF(char mode)
{
    return readWriteSettings(mode, App_Module::FILE_Name_PREF(), parsePreferences, formatPreferences,
                             applyPreferences, preferencesFrom);
}

} // namespace vx
