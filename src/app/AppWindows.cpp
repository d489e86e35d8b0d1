#include "app/AppWindows.h"

#include "state/AppState.h"
#include "base/Dialogs.h"
#include "controls/PrefWin.h"
#include "app/WindowRegistry.h"
#include "controls/ControlArt.h"
#include "controls/KeyPicker.h"
#include "controls/ProgramRenameHost.h"
#include "base/Resources.h"
#include "bankmanager/BankCategoryBoxes.h"
#include "bankmanager/BankLista_cont.h"
#include "bankmanager/BankMenuCommands.h"
#include "bankmanager/P_BANK.h"
#include "editor/EditX.h"
#include "generators/GeneticsWindow.h"
#include "generators/MorpherWindow.h"
#include "generators/PatchMaker.h"
#include "globals/GlbW.h"
#include "keyboard/KeyboardNotes.h"
#include "keyboard/VPiano.h"
#include "library/LibraryWindows.h"
#include "library/SnapshotsWindow.h"
#include "library/WriteProgram.h"
#include "lists/BankWrites.h"
#include "lists/RowPainter.h"
#include "midi/BankReceiveWindow.h"
#include "midi/DUMP_Class.h"
#include "midi/Engine.h"
#include "midi/VX_MIDI_Module.h"
#include "midisetup/DebugWin.h"
#include "midisetup/MIDIIndicator.h"
#include "midisetup/MidiWindows.h"
#include "files/PstLoader.h"
#include "library/LibraryLink.h"
#include "phantom/PhantomLink.h"
#include "params/Codes.h"
#include "phantom/PhantomWindow.h"
#include "phantom/WritePhantomPanel.h"
#include "templates/Templates_Win.h"

namespace vx {

namespace {

// The feature opens the holder's window (made if needed, in front).
template <class Holder>
void opensWindow(WindowRegistry& registry, FeatureWindow feature, Holder& holder)
{
    registry.setOpener(feature, [&holder] {
        holder.show();
        return true;
    });
}

// The holder's window, when it has been made, follows a model switch.
template <class Holder>
void followModel(Holder& holder)
{
    if (auto* window = holder.window())
        window->followModel();
}

// The one note player, for a window's note keys.
std::function<void(const QString&)> registryNotePlayer(WindowRegistry& registry)
{
    return [r = &registry](const QString& key) { r->playKey(key); };
}

// All notes off on every channel: what the space bar does, through the one note player.
std::function<void()> registrySilencer(WindowRegistry& registry)
{
    return [r = &registry] { r->playKey(QStringLiteral(" ")); };
}

// Brings a feature's window to the front (the editor, the Add To Librarian dialog ...).
std::function<void()> registryShows(WindowRegistry& registry, FeatureWindow feature)
{
    return [r = &registry, feature] { r->showWindow(feature); };
}

// The rename dialog, once its family has set the hook.
std::function<renwin*()> registryRenameOpener(WindowRegistry& registry)
{
    return [r = &registry]() -> renwin* { return r->hooks().openRename ? r->hooks().openRename() : nullptr; };
}

// The factory's initial program; none without the factory data.
FactorySource factoryInitialProgram(const AppWindowParts& parts)
{
    if (Resources* resources = parts.resources)
        return [resources]() -> const Block& { return resources->thevorta(); };
    return {};
}

} // namespace

MidiWindows& registerMidiWindows(WindowRegistry& registry, const AppWindowParts& parts)
{
    MidiWindows& midi = registry.keep(std::make_unique<MidiWindows>(
        MidiWindows::Parts{parts.state->ports, parts.state->portLists, parts.state->synth, parts.state->editor,
                           parts.state->VX},
        *parts.engine, *parts.pictures, parts.popups, registry.flag(&WindowFlags::Win_MIDI_IO),
        parts.helpPage, parts.openUrl));
    registry.setView(&EngineViews::midiSetup, static_cast<MidiSetupView*>(&midi.setup));
    // The engine logs only while the log window is open.
    registry.setViewWhileOpen(&EngineViews::messageLog, midi.debug.logSlot());
    midi.flash.setKeyHandler([&registry](const QString& key) { registry.playKey(key); });
    registry.setOpener(FeatureWindow::MidiSetup, [&midi] {
        midi.setup.showSetup();
        return true;
    });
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

// A store's outside (the library's, the phantom banks'), kept while the
// store may reach it: the store is its host's only while both exist.
template <class Link, class Services, class Store>
struct StoreLink {
    StoreLink(Services services, Store& store) : link(std::move(services)), store(store) { store.setHost(&link); }
    ~StoreLink() { store.setHost(nullptr); }
    StoreLink(const StoreLink&) = delete;
    StoreLink& operator=(const StoreLink&) = delete;
    Link link;
    Store& store;
};
using LibraryLinkFamily = StoreLink<LibraryLink, LibraryLinkServices, Library_Class>;
using PhantomLinkFamily = StoreLink<PhantomLink, PhantomLinkServices, PhantomClass>;

// What the library's and the phantom banks' links share: the program's
// parts, their settings files, dialogs, and the synthesizer through the
// engine's transmit queue.
template <class Services>
Services linkServices(const AppWindowParts& parts)
{
    AppState& state = *parts.state;
    Engine* engine = parts.engine;
    Services services;
    services.program.emplace(state);
    services.lists = &state.lists;
    services.store = parts.store;
    services.dialogs = parts.fileDialogs;
    services.failures = parts.saveFailures;
    services.messages = parts.messages;
    services.setOutput(engine->programOutput());
    services.requests = &engine->requests();
    services.queue = [engine] { return &engine->transmitQueue(); };
    return services;
}

} // namespace

void registerLibraryLink(WindowRegistry& registry, const AppWindowParts& parts)
{
    registry.keep(std::make_unique<LibraryLinkFamily>(linkServices<LibraryLinkServices>(parts),
                                                      parts.state->lists.PLIB));
}

void registerPhantomLink(WindowRegistry& registry, const AppWindowParts& parts)
{
    Engine& engine = *parts.engine;
    PhantomLinkServices services = linkServices<PhantomLinkServices>(parts);
    services.resources = parts.resources;
    services.popups = parts.popups;
    PhantomLinkFamily& family =
        registry.keep(std::make_unique<PhantomLinkFamily>(std::move(services), parts.state->lists.PhC));
    WindowRegistry* r = &registry;
    // A slot sent to the editor is shown there on its program page, in front.
    family.link.showEditor = [r, &engine] {
        engine.senders().SendCommandMessage(0, CommandCode::kFirstPage);
        r->showWindow(FeatureWindow::Editor);
    };
    // The genetics' kept children, only while its window is open.
    family.link.keptChildren = [r] { return keptTopOffspring(r->kept<GeneticsWindows>()); };
    registry.setView(&EngineViews::phantom, static_cast<PhantomStore*>(&family.link));
}

MidiTransfers::MidiTransfers(Engine& engine, ModalRunner& runner, OpenFlag transmitOpen)
    : queue(&engine.transmitQueue())
    , transmitWindows(std::make_unique<TransmitWindows>(*queue, runner, std::move(transmitOpen)))
    , receiveWindows(std::make_unique<BankReceiveWindows>(engine.bankReceive()))
{
    queue->setTransmitWindow(transmitWindows.get());
}

MidiTransfers::~MidiTransfers()
{
    // The queue is the engine's and outlives its window.
    queue->setTransmitWindow(nullptr);
}

MidiTransfers& registerTransfers(WindowRegistry& registry, const AppWindowParts& parts)
{
    MidiTransfers& transfers = registry.keep(
        std::make_unique<MidiTransfers>(*parts.engine, *parts.modalRunner, registry.flag(&WindowFlags::Trn_ON)));
    registry.setView(&EngineViews::transmit, &transfers.queue->engineQueue());
    registry.setView(&EngineViews::bankReceive, &transfers.receiveWindows->view());
    transfers.queue->setMessages(parts.messages);
    return transfers;
}

QuitWaitWindows& registerQuitWait(WindowRegistry& registry, const AppWindowParts& parts,
                                  QuitWaitWindows::Actions actions)
{
    return registry.keep(std::make_unique<QuitWaitWindows>(parts.engine->transmitQueue(), std::move(actions)));
}

BankLoaderWindows& registerBankLoader(WindowRegistry& registry, const AppWindowParts& parts,
                                      const std::array<VX_Program, 301>& staged)
{
    return registry.keep(std::make_unique<BankLoaderWindows>(*parts.state, parts.state->lists, staged,
                                                             bankLoaderServices(*parts.engine), *parts.modalRunner));
}

BankLoaderServices bankLoaderServices(Engine& engine)
{
    BankLoaderServices services;
    services.queue = &engine.transmitQueue();
    services.setOutput(engine.programOutput());
    return services;
}

EditorFamily& registerEditor(WindowRegistry& registry, const AppWindowParts& parts, EditXServices services)
{
    AppState& s = *parts.state;
    Engine& engine = *parts.engine;
    takeEditorOpeners(registry, services);
    services.bankQueue = &engine.transmitQueue();
    services.bankQuestions = parts.messages;
    services.supportLink = parts.helpPage;
    services.openUrl = parts.openUrl;
    EditorFamily& family = registry.keep(std::make_unique<EditorFamily>());
    family.editor = std::make_unique<EditX>(
        EditorParts{{s.editor, s.bank, s.synth, s.engine}, s.VX, s.lists, s.windows, s.Copy}, engine, *parts.pictures,
        std::move(services));
    EditX& editor = *family.editor;
    registry.setView(&EngineViews::editor, static_cast<EditorView*>(&editor));
    registry.setView(&EngineViews::onLine, static_cast<OnLineIndicator*>(&editor));
    registry.setView(&EngineViews::lamps, static_cast<ActivityLamps*>(editor.M_INDI));
    registry.setView(&EngineViews::editorList, static_cast<ProgramListView*>(&editor.bankPane()));
    registry.setOpener(FeatureWindow::Editor, [&editor] {
        showInFront(editor);
        return true;
    });
    // The about panel shows on the editor window, brought to the front for it.
    registry.setOpener(FeatureWindow::About, [&editor] {
        showInFront(editor);
        editor.ShowAbout();
        return true;
    });

    family.host = std::make_unique<EditXMenuHost>(editor);
    EditorMenus::Parts menuParts;
    menuParts.engine = &engine;
    menuParts.views = &registry.views();
    menuParts.modalRunner = parts.modalRunner;
    menuParts.popups = parts.popups;
    menuParts.windows = &registry;
    menuParts.window = &editor;
    EditMenuServices commands;
    commands.editor = family.host.get();
    commands.rename = family.host.get();
    commands.pages = &editor;
    commands.files = parts.files;
    commands.sysexFiles = parts.sysexFiles;
    commands.queue = &engine.transmitQueue();
    if (MidiTransfers* transfers = registry.kept<MidiTransfers>())
        commands.receive = transfers->receiveWindows.get();
    commands.initialProgram = [resources = parts.resources]() -> const Block& { return resources->thevorta(); };
    commands.helpPage = parts.helpPage.toString();
    ModPop::Services pop;
    pop.files = parts.files;
    pop.snapshots = &s.snapshots;
    family.menus = std::make_unique<EditorMenus>(programParts(s), s.Copy, menuParts, commands, pop);
    EditorMenus& menus = *family.menus;
    registry.setView(&EngineViews::commands, static_cast<CommandHost*>(&menus.pop()));
    registry.setView(&EngineViews::oscChooser, static_cast<OscTypeChooser*>(&menus.chooser()));
    editor.setMenuBar(menus.bar());
    editor.onModelTicks = [&menus](bool vortalux, bool arc) { menus.commands().setModelTicks(vortalux, arc); };
    editor.onSyncChanged = [&menus](bool on) { menus.commands().syncChanged(on); };
    return family;
}

namespace {

// The one rename dialog and the host its OK writes through; its category
// menu pops up through the program's pop-up menus.
struct RenameFamily {
    RenameFamily(AppState& state, Engine& engine, PopupMenus* popups, QWidget* parent)
        : host(programParts(state), state.snapshots, engine.sysexSender(), engine.display(), engine.transmitQueue(),
               popups)
        , windows(host, parent)
    {
    }
    ProgramRenameHost host;
    RenameWindows windows;
};

void registerGlobals(WindowRegistry& registry, const AppWindowParts& parts, ControlArt& art)
{
    GlobalWindowServices services;
    services.model = &parts.state->VX;
    services.synth = &parts.state->synth;
    services.midi = &parts.engine->midi();
    services.art = &art;
    services.playKey = [&registry](const QString& key) { registry.playKey(key); };
    GlobalsWindows& globals =
        registry.keep(std::make_unique<GlobalsWindows>(services, registry.flag(&WindowFlags::Win_Main)));
    registry.setView(&EngineViews::globals, static_cast<GlobalsView*>(&globals));
    // Showing it makes it the active window, which asks for the global data.
    opensWindow(registry, FeatureWindow::GlobalParameters, globals);
}

WriteProgramWindows& registerWriteProgram(WindowRegistry& registry, const AppWindowParts& parts, RowPainter& painter)
{
    WriteProgramServices services;
    services.program.emplace(*parts.state);
    services.setOutput(parts.engine->programOutput());
    services.selector = &parts.engine->programs();
    services.queue = &parts.engine->transmitQueue();
    services.painter = &painter;
    services.popups = parts.popups;
    services.playKey = [&registry](const QString& key) { registry.playKey(key); };
    WriteProgramWindows& write = registry.keep(std::make_unique<WriteProgramWindows>(services, parts.mainWindow));
    registry.setView(&EngineViews::writeProgram, static_cast<WriteProgramView*>(&write));
    return write;
}

void registerPreferences(WindowRegistry& registry, const AppWindowParts& parts)
{
    // Closing it writes the preferences.
    PreferencesWindows& prefs = registry.keep(std::make_unique<PreferencesWindows>(
        std::span(parts.state->prefs.Pref_Control), parts.writePreferences, parts.mainWindow));
    opensWindow(registry, FeatureWindow::Preferences, prefs);
}

void registerKeyPicker(WindowRegistry& registry, const AppWindowParts& parts, ControlArt& art)
{
    KeyPickerWindows& picker = registry.keep(
        std::make_unique<KeyPickerWindows>(art, parts.state->VX, registry.flag(&WindowFlags::Win_split)));
    registry.hooks().openKeyPicker = [&picker](std::int64_t param, QPoint at) { picker.open(param, at); };
    registry.hooks().closeKeyPicker = [&picker] { picker.close(); };
}

// The note player every window's keys reach, and the virtual piano: notes
// played on the computer keyboard light its keys.
struct KeyboardFamily {
    KeyboardFamily(KeyboardNotesServices notesServices, VPianoServices pianoServices, OpenFlag pianoOpen,
                   QWidget* parent)
        : notes(std::move(notesServices)), piano(std::move(pianoServices), std::move(pianoOpen), parent)
    {
    }
    KeyboardNotes notes;
    VPianoWindows piano;
};

void registerKeyboard(WindowRegistry& registry, const AppWindowParts& parts, ControlArt& art)
{
    AppState& state = *parts.state;
    KeyboardNotesServices notes;
    notes.synth = &state.synth;
    notes.keys = &state.keys;
    notes.windows = &state.windows;
    notes.views = &registry.views();
    notes.midi = &parts.engine->midi();
    if (StatusFlashWindows* flash = parts.statusFlash)
        notes.feedback = [flash](const QString& text) { flash->flash(text); };
    VPianoServices piano;
    piano.synth = &state.synth;
    piano.keys = &state.keys;
    piano.session = &state.session;
    piano.midi = &parts.engine->midi();
    piano.art = &art;
    piano.playKey = [&registry](const QString& key) { registry.playKey(key); };
    KeyboardFamily& keyboard = registry.keep(std::make_unique<KeyboardFamily>(
        notes, piano, registry.flag(&WindowFlags::VPiano_Win), parts.mainWindow));
    registry.hooks().playKey = [&keyboard](const QString& key) { keyboard.notes.playKey(key); };
    registry.setView(&EngineViews::piano, static_cast<PianoView*>(&keyboard.piano));
    opensWindow(registry, FeatureWindow::VirtualPiano, keyboard.piano);
}

RenameFamily& registerRename(WindowRegistry& registry, const AppWindowParts& parts)
{
    RenameFamily& rename =
        registry.keep(std::make_unique<RenameFamily>(*parts.state, *parts.engine, parts.popups, parts.mainWindow));
    registry.hooks().openRename = [&rename] { return &rename.windows.open(); };
    return rename;
}

// The library's commands, the Add To Librarian dialog (Edit > Add to Library,
// on the edit program), the library lists and the renaming of library entries.
void registerLibrary(WindowRegistry& registry, const AppWindowParts& parts, RowPainter& painter,
                     ProgramRenameHost& rename)
{
    AppState& state = *parts.state;
    AddToWinServices addTo;
    addTo.synth = &state.synth;
    addTo.referBankManager = [r = &registry] {
        BankManagerWindows* bank = r->kept<BankManagerWindows>();
        if (!bank || !bank->window())
            r->showWindow(FeatureWindow::BankManager);
    };
    addTo.popups = parts.popups;
    LibraryListServices lists;
    lists.program.emplace(state);
    lists.lists = &state.lists;
    lists.viewModes = &state.lists.listViews;
    lists.painter = &painter;
    lists.pictures = parts.pictures;
    lists.popups = parts.popups;
    lists.openRename = registryRenameOpener(registry);
    LibraryWindows& library = registry.keep(
        std::make_unique<LibraryWindows>(state.lists, state.bank, registry.views().messages, addTo, lists, parts.mainWindow));
    // The edit buffer asked for to be added to the library is filed here.
    registry.setView(&EngineViews::library, static_cast<LibraryStore*>(&library.commands));
    registry.setOpener(FeatureWindow::AddToLibrary, [&library, &state] {
        library.addTo.AddToLib(state.editor.EVL_EDIT);
        return true;
    });

    // Library entries are renamed ("LL") in the library, then shown again.
    rename.libraryEntryName = [&state](std::int64_t c, std::int64_t i) -> std::optional<std::string> {
        if (i < 0 || i >= state.lists.PLIB.getCatSize(c))
            return std::nullopt;
        return state.lists.PLIB.get_Name(c, i);
    };
    rename.renameElsewhere = [&library, elsewhere = rename.renameElsewhere](const RenameRequest& request) {
        if (request.mode == "LL")
            library.commands.renameRecord(request.bank, request.program, request.name);
        else if (elsewhere)
            elsewhere(request);
    };
}

void registerSnapshots(WindowRegistry& registry, const AppWindowParts& parts)
{
    AppState& state = *parts.state;
    SnapshotsServices services;
    services.snapshots = &state.snapshots;
    services.setParts(state);
    services.setOutput(parts.engine->programOutput());
    services.popups = parts.popups;
    services.files = parts.files;
    services.pictures = parts.pictures;
    services.session = &state.session;
    services.openRename = registryRenameOpener(registry);
    services.silence = registrySilencer(registry);
    services.showEditor = registryShows(registry, FeatureWindow::Editor);
    services.playKey = registryNotePlayer(registry);
    SnapshotsWindows& snapshots =
        registry.keep(std::make_unique<SnapshotsWindows>(services, registry.flag(&WindowFlags::Win_Open_SN)));
    opensWindow(registry, FeatureWindow::Snapshots, snapshots);
}

// The program copy lists of a generator window: the bank, the clipboard,
// the rename dialog and the initial program.
ProgramCopyListServices copyListServices(WindowRegistry& registry, const AppWindowParts& parts, RowPainter& painter)
{
    AppState& state = *parts.state;
    WindowRegistry* r = &registry;
    ProgramCopyListServices lists;
    lists.bank = &state.bank;
    lists.synth = &state.synth;
    lists.lists = &state.lists;
    lists.painter = &painter;
    lists.popups = parts.popups;
    lists.openRename = registryRenameOpener(registry);
    // The PHANTOM source: the phantom banks window comes up and the list takes
    // the programs it shows.
    lists.phantomPrograms = [r, &state] {
        r->showWindow(FeatureWindow::PhantomBanks);
        const auto& shown = state.lists.PhC.PHAN_P;
        return std::vector<VX_Program>(shown.begin(), shown.begin() + PhantomClass::kSlots);
    };
    lists.factory = factoryInitialProgram(parts);
    return lists;
}

// What both generator windows reach of the program.
void fillGeneratorServices(GeneratorServices& services, WindowRegistry& registry, const AppWindowParts& parts,
                           RowPainter& painter, ControlArt& art)
{
    AppState& state = *parts.state;
    services.lists = copyListServices(registry, parts, painter);
    services.setParts(state);
    services.session = &state.session;
    services.setOutput(parts.engine->programOutput());
    services.playKey = registryNotePlayer(registry);
    services.params = &state.VX;
    services.windows = &registry;
    services.requests = &parts.engine->requests();
    services.art = &art;
    services.pictures = parts.pictures;
}

void registerMorpher(WindowRegistry& registry, const AppWindowParts& parts, RowPainter& painter, ControlArt& art)
{
    MorpherServices services;
    fillGeneratorServices(services, registry, parts, painter, art);
    MorpherWindows& morpher = registry.keep(std::make_unique<MorpherWindows>(services));
    opensWindow(registry, FeatureWindow::Morpher, morpher);
    registry.onModelSwitched([&morpher] { followModel(morpher); });
}

void registerGenetics(WindowRegistry& registry, const AppWindowParts& parts, RowPainter& painter, ControlArt& art)
{
    GeneticsServices services;
    fillGeneratorServices(services, registry, parts, painter, art);
    services.messages = parts.messages;
    // Win_GENE tells that the top offspring may be taken: set when the window
    // is first made, never cleared.
    WindowFlags* flags = &parts.state->windows;
    GeneticsWindows& genetics = registry.keep(std::make_unique<GeneticsWindows>(services, [flags](bool open) {
        if (open)
            flags->Win_GENE = 1;
    }));
    opensWindow(registry, FeatureWindow::ProgramGenetics, genetics);
    registry.onModelSwitched([&genetics] { followModel(genetics); });
}

// The bank manager (code 501, "Vortalux Bank Manager / Librarian"): the
// bank mirror beside the library, kept while hidden. The engine refreshes
// its bank list while it exists.
void registerBankManager(WindowRegistry& registry, const AppWindowParts& parts, RowPainter& painter, ControlArt& art)
{
    AppState& state = *parts.state;
    Engine& engine = *parts.engine;
    WindowRegistry* r = &registry;
    const FactorySource factory = factoryInitialProgram(parts);
    BankWriteServices writes;
    writes.program.emplace(state);
    writes.library = &state.lists.PLIB;
    writes.carrier = &state.lists.DRAG_P;
    writes.queue = &engine.transmitQueue();
    writes.setOutput(engine.programOutput());
    writes.messages = parts.messages;
    writes.question = parts.messages;
    writes.factory = factory;
    BankWrites& bankWrites = registry.keep(std::make_unique<BankWrites>(writes));
    BankRenameOpener& renamer = registry.keep(std::make_unique<BankRenameOpener>(
        state.bank, registryRenameOpener(registry)));

    BankManagerServices services;
    services.program.emplace(state);
    services.lists = &state.lists;
    services.flags = &state.windows;
    services.session = &state.session;
    services.bankList.program.emplace(state);
    services.bankList.writes = &bankWrites;
    services.bankList.viewModes = &state.lists.listViews;
    services.bankList.painter = &painter;
    services.bankList.popMenu = [&engine](const std::vector<std::string>& items, std::int64_t x, std::int64_t y) {
        return engine.programs().PopMenu(items, x, y);
    };
    services.bankList.updateMenu = [popups = parts.popups](const std::vector<std::string>& items) {
        updatePopUpTexts(popups, items);
    };
    services.bankList.renamer = &renamer;
    services.library = registry.kept<LibraryWindows>();
    services.art = &art;
    services.pictures = parts.pictures;
    services.selector = &engine.programs();
    services.setOutput(engine.programOutput());
    services.files = parts.files;
    services.queue = &engine.transmitQueue();
    if (MidiTransfers* transfers = registry.kept<MidiTransfers>())
        services.receive = transfers->receiveWindows.get();
    services.requests = &engine.requests();
    services.messages = parts.messages;
    services.factory = factory;
    services.showEditor = registryShows(registry, FeatureWindow::Editor);
    services.showFirstPage = [&engine] { engine.senders().SendCommandMessage(0, CommandCode::page(0), 0, 0); };
    services.playKey = registryNotePlayer(registry);
    services.topOffspring = [r] { return keptTopOffspring(r->kept<GeneticsWindows>()); };
    services.showBankManager = [r] { r->showWindow(FeatureWindow::BankManager); };
    services.makeCatBox = makeCategoryBox;
    // Kept after what it uses, so it goes first.
    BankManagerWindows& windows =
        registry.keep(std::make_unique<BankManagerWindows>(services, registry.flag(&WindowFlags::Win_Lib)));
    BankMenuServices menu;
    menu.windows = &registry;
    menu.sysexFiles = parts.sysexFiles;
    // The dispatch is looked up when used: the editor's menus make it after the windows are registered.
    menu.commands = [r] { return r->views().commands; };
    menu.openHelp = [openUrl = parts.openUrl, helpPage = parts.helpPage] {
        if (openUrl && !helpPage.isEmpty())
            openUrl(helpPage);
    };
    windows.onMade = bankManagerFittings(menu, {&state.lists, &state.synth, parts.popups});
    registry.setView(&EngineViews::bankManagerList, static_cast<ProgramListView*>(&windows));
    opensWindow(registry, FeatureWindow::BankManager, windows);
    registry.onModelSwitched([&windows] { followModel(windows); });
}

// The phantom banks window, and the Write Program dialog's phantom panel
// over the same store; the window takes the store back when the dialog goes.
void registerPhantomBanks(WindowRegistry& registry, const AppWindowParts& parts, ControlArt& art, RowPainter& painter,
                          WriteProgramWindows& write)
{
    AppState& state = *parts.state;
    WindowRegistry* r = &registry;
    PhantomWindowServices services;
    services.store = &state.lists.PhC;
    services.carrier = &state.lists.DRAG_P;
    services.gonot = &state.editor.GONOT;
    services.arc = &state.synth.VX_ARC;
    services.art = &art;
    services.painter = &painter;
    services.pictures = parts.pictures;
    services.messages = parts.messages;
    services.silence = registrySilencer(registry);
    services.playKey = registryNotePlayer(registry);
    PhantomWindows& phantom = registry.keep(std::make_unique<PhantomWindows>(services));
    opensWindow(registry, FeatureWindow::PhantomBanks, phantom);
    registry.onModelSwitched([&phantom] { followModel(phantom); });

    WritePhantomServices panel;
    panel.store = &state.lists.PhC;
    panel.edit = &state.editor.EVL_EDIT;
    panel.arc = &state.synth.VX_ARC;
    panel.painter = &painter;
    write.setPhantomPanel([panel](QWidget* parent) -> WritePanel* { return new WritePhantomContainer(panel, parent); });
    // Looked up at each close: at quit the dialog may go after the phantom window.
    write.slot().onClosed([r] {
        if (PhantomWindows* phantom = r->kept<PhantomWindows>())
            phantom->rebind();
    });
}

// The patch maker: it assembles the edit program from the bank mirror, and
// its locked values go back without the other timbre's twin.
void registerPatchMaker(WindowRegistry& registry, const AppWindowParts& parts, ControlArt& art)
{
    AppState& state = *parts.state;
    Engine* engine = parts.engine;
    PatchMakerServices services;
    services.model = &state.VX;
    services.setParts(state);
    services.setOutput(engine->programOutput());
    services.art = &art;
    services.popups = parts.popups;
    services.sendParamAlone = [engine](std::int64_t index, std::int64_t value) {
        engine->senders().sendWithoutTwin(index, value);
    };
    services.requestWrite = [engine] { engine->requests().req_DUMP_toWRITE(); };
    services.addToLibrary = registryShows(registry, FeatureWindow::AddToLibrary);
    services.playKey = registryNotePlayer(registry);
    PatchMakerWindows& patchMaker = registry.keep(std::make_unique<PatchMakerWindows>(services));
    opensWindow(registry, FeatureWindow::PatchMaker, patchMaker);
}

// The four templates windows, one per kind, each opened by its Templates item.
void registerTemplates(WindowRegistry& registry, const AppWindowParts& parts, ControlArt& art)
{
    AppState& state = *parts.state;
    TemplatesServices services;
    services.templates = &state.templates;
    services.setParts(state);
    services.session = &state.session;
    services.model = &state.VX;
    services.setOutput(parts.engine->programOutput());
    services.art = &art;
    services.popups = parts.popups;
    services.files = parts.files;
    services.playKey = registryNotePlayer(registry);
    TemplatesWindows& templates = registry.keep(std::make_unique<TemplatesWindows>(services, parts.mainWindow));
    const std::pair<FeatureWindow, std::int64_t> openers[] = {
        {FeatureWindow::TimbreTemplates, kTimbreTemplates},
        {FeatureWindow::ArpTemplates, kArpTemplates},
        {FeatureWindow::FxTemplates, kFxTemplates},
        {FeatureWindow::VocoderTemplates, kVocoderTemplates},
    };
    for (const auto& [feature, kind] : openers) {
        registry.setOpener(feature, [&templates, kind = kind] {
            templates.show(kind);
            return true;
        });
    }
}

} // namespace

void registerWindows(WindowRegistry& registry, const AppWindowParts& parts)
{
    ControlArt& art = registry.keep(std::make_unique<ControlArt>(*parts.pictures));
    RowPainter& painter = registry.keep(std::make_unique<RowPainter>(*parts.pictures));
    // The one list of the families, in the order they are made: the Write
    // Program dialog before the phantom banks (its phantom panel), the rename
    // dialog before the library (library entries are renamed through it).
    registerGlobals(registry, parts, art);
    WriteProgramWindows& write = registerWriteProgram(registry, parts, painter);
    registerPreferences(registry, parts);
    registerKeyPicker(registry, parts, art);
    RenameFamily& rename = registerRename(registry, parts);
    registerLibrary(registry, parts, painter, rename.host);
    registerKeyboard(registry, parts, art);
    registerSnapshots(registry, parts);
    registerMorpher(registry, parts, painter, art);
    registerGenetics(registry, parts, painter, art);
    registerBankManager(registry, parts, painter, art);
    registerPhantomBanks(registry, parts, art, painter, write);
    registerPatchMaker(registry, parts, art);
    registerTemplates(registry, parts, art);
}

void takeEditorOpeners(WindowRegistry& registry, EditXServices& services)
{
    WindowRegistry* r = &registry;
    services.openByCode = [r](std::int64_t code) { r->openByCode(code); };
    services.showMidiSetup = [r] { r->showWindow(FeatureWindow::MidiSetup); };
    services.openKeyPicker = [r](std::int64_t param, QPoint at) {
        if (r->hooks().openKeyPicker)
            r->hooks().openKeyPicker(param, at);
    };
    services.closeKeyPicker = [r] {
        if (r->hooks().closeKeyPicker)
            r->hooks().closeKeyPicker();
    };
    services.openRename = registryRenameOpener(registry);
    services.playKey = registryNotePlayer(registry);
}

} // namespace vx
