#include "app/VortaluxApp.h"

#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QDesktopServices>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <QUrl>
#include <QWidget>
#if QT_CONFIG(sessionmanager)
#include <QSessionManager>
#endif

#include "app/AppWindows.h"
#include "app/QtDialogs.h"
#include "app/QuitSignals.h"
#include "state/IniFiles.h"
#include "bankmanager/BankLista_cont.h"
#include "editor/EditX.h"
#include "generators/GeneticsWindow.h"
#include "lists/List_Program_Class.h"
#include "menus/EditXMenuHost.h"
#include "menus/EditorMenus.h"
#include "files/DataFileStore.h"
#include "library/LibraryLink.h"
#include "phantom/PhantomLink.h"
#include "midi/AlsaMidiService.h"
#include "midi/Engine.h"
#include "midisetup/MIDIIndicator.h"
#include "midisetup/MidiWindows.h"

namespace vx {

namespace {

// The Loading window: shown and hidden again during start-up, never used after.
std::unique_ptr<QWidget> makeLoadingWindow()
{
    auto window = std::make_unique<QWidget>(
        nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint);
    window->setWindowTitle(QStringLiteral("Loading"));
    window->setFixedSize(107, 64);
    return window;
}

// Told when another program holds the settings folder.
QString folderInUseMessage(const QString& folder)
{
    return QStringLiteral("Vortalux Editor is already running with the settings folder \"%1\". "
                          "Only one can use it at a time: this one ends without changing anything.")
        .arg(QDir::toNativeSeparators(folder));
}

} // namespace

// ---- VortaluxApp ---------------------------------------------------------

struct VortaluxApp::OwnServices {
    ExecModalRunner modalRunner;
    MessageBoxSaveFailureReporter saveFailures;
    QtMessageBoxes messages;
    QtPopupMenus popups;
    QtFileDialogs fileDialogs;
};

namespace {

template <class T, class Own>
T* orOwn(T* given, Own& own)
{
    return given ? given : &own;
}

} // namespace

VortaluxApp::VortaluxApp()
    : VortaluxApp(SettingsStore::defaultFolder(), defaultResourcesFolder())
{
}

VortaluxApp::VortaluxApp(QString settingsFolder, std::filesystem::path resourcesFolder, AppServices services)
    : m_own(std::make_unique<OwnServices>())
    , m_services(services)
    , m_alsa(services.midi ? nullptr : std::make_unique<AlsaMidiService>())
    , m_context(std::move(settingsFolder), std::move(resourcesFolder))
    , m_pictures(m_context.resources())
{
    if (QCoreApplication::instance()) {
        QCoreApplication::setApplicationName(QString::fromLatin1(kProgramName));
        QCoreApplication::setApplicationVersion(QString::fromLatin1(kVersion));
    }
    m_services.midi = services.midi ? services.midi : m_alsa.get();
    m_services.modalRunner = orOwn(services.modalRunner, m_own->modalRunner);
    m_services.saveFailures = orOwn(services.saveFailures, m_own->saveFailures);
    m_services.messages = orOwn(services.messages, m_own->messages);
    m_services.fileDialogs = orOwn(services.fileDialogs, m_own->fileDialogs);
    m_services.popups = orOwn(services.popups, m_own->popups);
    if (!m_services.openUrl)
        m_services.openUrl = [](const QUrl& url) { QDesktopServices::openUrl(url); };
    // The Bank Loader needs the file commands' staging slots: made in Open.

    m_context.setParts(this);
    m_context.setQuitQuestion(m_services.messages);
    m_context.setFailureReporter(m_services.saveFailures);
    m_context.setMidiService(m_services.midi);
    m_registry = std::make_unique<WindowRegistry>(state(), m_context.views());
    m_registry->setView(&EngineViews::messages, m_services.messages);
    m_registry->setView(&EngineViews::popups, m_services.popups);
    m_midiWindows = &registerMidiWindows(*m_registry, windowParts());
}

AppWindowParts VortaluxApp::windowParts()
{
    AppWindowParts parts;
    parts.state = &state();
    parts.engine = &m_context.engine();
    parts.pictures = &m_pictures;
    parts.mainWindow = m_editor.get();
    parts.popups = m_services.popups;
    // The setup window offers the README beside the resources as its page of help.
    parts.helpPage = readmeUrl();
    parts.openUrl = m_services.openUrl;
    parts.writePreferences = [this] { m_context.ReadWrite_PREF('W'); };
    parts.statusFlash = m_midiWindows ? &m_midiWindows->flash : nullptr;
    parts.files = m_files.get();
    parts.resources = &m_context.resources();
    parts.messages = m_services.messages;
    return parts;
}

VortaluxApp::~VortaluxApp()
{
    // No polite end reaches a program that is going.
    m_quitSignals.reset();
    // Input must find no window that is gone: every registered window
    // (the editor's views among them) leaves the engine's views first, then
    // the back end stops, before any member goes.
    m_midiWindows = nullptr;
    m_registry.reset();
    m_context.setMidiService(nullptr);
    m_context.setParts(nullptr);
    state().lists.PLIB.setHost(nullptr);
    state().lists.PhC.setHost(nullptr);
}

bool VortaluxApp::Open()
{
    if (m_opened)
        return !m_refused;
    m_opened = true;
    SettingsStore& store = m_context.store();
    if (!store.lockFolder()) {
        m_refused = true;
        m_services.messages->message(folderInUseMessage(store.folder()).toStdString());
        return false;
    }
    // The folder is this program's now: no save of another is under way there.
    store.removeInterruptedSaves();
    m_context.Open();

    Engine& engine = m_context.engine();
    FileManagerServices files;
    files.dialogs = m_services.fileDialogs;
    files.failures = m_services.saveFailures;
    files.notices = m_services.messages;
    files.sender = &engine.sysexSender();
    files.display = &engine.display();
    files.snapshots = &state().snapshots;
    m_files = std::make_unique<File_Manager>(state(), files);
    if (!m_services.bankLoader)
        m_services.bankLoader = &m_registry->keep(std::make_unique<BankLoaderWindows>(
            state(), state().lists, m_files->OBJ_P, bankLoaderServices(), *m_services.modalRunner));
    files.bankLoader = m_services.bankLoader;
    m_files->setServices(files);

    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
        // No windows without a GUI application: the model the settings left
        // is selected as the main window's opening would, which loads its bank.
        ModelSelect::SetModel(state().synth, state().synth.VX_ARC, ModelSelect::ModelChoice::WindowOpened, *this);
    } else {
        openEditor();
    }
    // Files that could not be loaded were kept aside: the user hears of it
    // once start-up is over (and at once for a later model selection).
    m_startedUp = true;
    tellKeptAsideFiles();
    watchPoliteEnds();
    return true;
}

void VortaluxApp::watchPoliteEnds()
{
    if (!QCoreApplication::instance())
        return;
    m_quitSignals = std::make_unique<QuitSignals>([this](int) { endPolitely(); });
#if QT_CONFIG(sessionmanager)
    if (auto* gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        QObject::connect(gui, &QGuiApplication::commitDataRequest, m_quitSignals.get(),
                         [this](QSessionManager&) { endPolitely(); });
    }
#endif
    // An event loop ended by anything but Quit still saves as Quit does.
    QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, m_quitSignals.get(),
                     [this] { m_context.quitWithoutQuestion(); });
}

void VortaluxApp::endPolitely()
{
    m_context.quitWithoutQuestion();
    QCoreApplication::exit(0);
}

void VortaluxApp::closeWindows()
{
    m_registry->closeAll(m_editor.get());
}

void VortaluxApp::openEditor()
{
    EditXServices services;
    services.quitApp = [this] { return QuitApp(); };
    services.quitApplication = [] { QCoreApplication::exit(0); };
    services.selectModelOnOpen = [this](bool arc) {
        ModelSelect::SetModel(state().synth, arc, ModelSelect::ModelChoice::WindowOpened, *this);
    };
    services.selectModel = [this](bool arc) {
        ModelSelect::SetModel(state().synth, arc, ModelSelect::ModelChoice::MenuChoice, *this);
    };
    services.dropProgramFile = [this](const QString& path) { m_files->Drop_File(path, QStringLiteral("ProgEdit")); };
    takeEditorOpeners(*m_registry, services);
    services.popups = [this] { return m_services.popups; };
    services.openUrl = m_services.openUrl;
    services.bankQueue = transfers().queue.get();
    services.bankQuestions = m_services.messages;
    services.factoryData = [this]() -> const Block& { return factoryData(); };
    services.dropAllDataFile = [this](const QString& path) { m_files->Drop_File(path, QStringLiteral("AllData")); };
    services.supportLink = readmeUrl();
    services.availableWidth = m_services.availableWidth;
    AppState& s = state();
    m_editor = std::make_unique<EditX>(EditorParts{{s.editor, s.bank, s.synth, s.engine}, s.VX, s.lists, s.windows, s.Copy},
                                       m_context.engine(), m_pictures, services);
    m_registry->setView(&EngineViews::editor, static_cast<EditorView*>(m_editor.get()));
    m_registry->setView(&EngineViews::onLine, static_cast<OnLineIndicator*>(m_editor.get()));
    m_registry->setView(&EngineViews::lamps, static_cast<ActivityLamps*>(m_editor->M_INDI));
    m_registry->setView(&EngineViews::editorList, static_cast<ProgramListView*>(&m_editor->bankPane()));
    m_registry->setOpener(FeatureWindow::Editor, [this] {
        showInFront(*m_editor);
        return true;
    });
    // The about panel shows on the editor window, brought to the front for it.
    m_registry->setOpener(FeatureWindow::About, [this] {
        showInFront(*m_editor);
        m_editor->ShowAbout();
        return true;
    });
    registerWindows(*m_registry, windowParts());
    attachMenus();
    m_editor->Event_Open();
}

QUrl VortaluxApp::readmeUrl()
{
    // The README beside the resources is the program's page of help.
    if (m_context.resources().folder().empty())
        return {};
    const std::filesystem::path readme = m_context.resources().folder() / ResourceFile::readme;
    return QUrl::fromLocalFile(QString::fromStdString(readme.string()));
}

void VortaluxApp::tellKeptAsideFiles()
{
    for (const QString& text : m_context.store().takeNotices())
        m_services.messages->message(text.toStdString());
}

void VortaluxApp::attachMenus()
{
    m_editorHost = std::make_unique<EditXMenuHost>(*m_editor);

    Engine& engine = m_context.engine();
    EditorMenus::Parts parts;
    parts.engine = &engine;
    parts.views = &m_context.views();
    parts.modalRunner = m_services.modalRunner;
    parts.popups = m_services.popups;
    parts.windows = m_registry.get();
    parts.window = m_editor.get();
    EditMenuServices commands;
    commands.editor = m_editorHost.get();
    commands.rename = m_editorHost.get();
    commands.pages = m_editor.get();
    commands.files = m_files.get();
    commands.queue = transfers().queue.get();
    commands.receive = transfers().receiveWindows.get();
    commands.initialProgram = [this]() -> const Block& { return m_context.resources().thevorta(); };
    commands.helpPage = readmeUrl().toString();
    ModPop::Services pop;
    pop.files = m_files.get();
    pop.snapshots = &state().snapshots;
    m_menus = std::make_unique<EditorMenus>(programParts(state()), state().Copy, parts, commands, pop);
    m_registry->setView(&EngineViews::commands, static_cast<CommandHost*>(&m_menus->pop()));
    m_registry->setView(&EngineViews::oscChooser, static_cast<OscTypeChooser*>(&m_menus->chooser()));
    m_editor->setMenuBar(m_menus->bar());
    m_editor->onModelTicks = [this](bool vortalux, bool arc) { m_menus->commands().setModelTicks(vortalux, arc); };
    m_editor->onSyncChanged = [this](bool on) { m_menus->commands().syncChanged(on); };
}

int VortaluxApp::run()
{
    if (!Open())
        return 1;
    if (!m_editor)
        return 0;
    m_editor->show();
    // The editor's close asks the quit question; a confirmed quit ends the loop.
    QApplication::exec();
    return 0;
}

BankLoaderServices VortaluxApp::bankLoaderServices()
{
    BankLoaderServices services;
    services.queue = transfers().queue.get();
    services.sender = &m_context.engine().sysexSender();
    services.display = &m_context.engine().display();
    return services;
}

int VortaluxApp::bankProgramCount() const
{
    int count = 0;
    for (std::size_t i = 0; i < static_cast<std::size_t>(kBankProgramCount); ++i) {
        const VX_Program& program = state().bank.EVL_PROG[i];
        if (program.hasWholeRecord())
            ++count;
    }
    return count;
}

void VortaluxApp::createLibrary()
{
    Engine& engine = m_context.engine();
    LibraryLinkServices services;
    services.program.emplace(state());
    services.lists = &state().lists;
    services.store = &m_context.store();
    services.dialogs = m_services.fileDialogs;
    services.failures = m_services.saveFailures;
    services.messages = m_services.messages;
    services.sender = &engine.sysexSender();
    services.display = &engine.display();
    services.requests = &engine.requests();
    services.queue = [this] { return transfers().queue.get(); };
    m_libraryLink = std::make_unique<LibraryLink>(std::move(services));
    Library_Class& library = state().lists.PLIB;
    library.setHost(m_libraryLink.get());
    library.PreLoad_Lib();
}

bool VortaluxApp::PreSave_Lib()
{
    return state().lists.PLIB.PreSave_Lib();
}

void VortaluxApp::createPhantomBanks()
{
    Engine& engine = m_context.engine();
    PhantomLinkServices services;
    services.program.emplace(state());
    services.lists = &state().lists;
    services.store = &m_context.store();
    services.resources = &m_context.resources();
    services.dialogs = m_services.fileDialogs;
    services.failures = m_services.saveFailures;
    services.messages = m_services.messages;
    services.popups = m_services.popups;
    services.sender = &engine.sysexSender();
    services.display = &engine.display();
    services.requests = &engine.requests();
    services.queue = [this] { return transfers().queue.get(); };
    m_phantomLink = std::make_unique<PhantomLink>(std::move(services));
    // A slot sent to the editor is shown there on its program page, in front.
    m_phantomLink->showEditor = [this] {
        m_context.engine().senders().SendCommandMessage(0, CommandCode::kFirstPage);
        m_registry->showWindow(FeatureWindow::Editor);
    };
    // The genetics' kept children, only while its window is open.
    m_phantomLink->keptChildren = [this] {
        return keptTopOffspring(m_registry ? m_registry->kept<GeneticsWindows>() : nullptr);
    };
    m_registry->setView(&EngineViews::phantom, static_cast<PhantomStore*>(m_phantomLink.get()));
    PhantomClass& phantom = state().lists.PhC;
    phantom.setHost(m_phantomLink.get());
    phantom.Constructor();
}

bool VortaluxApp::PreSave_PHANTOM()
{
    PhantomClass& phantom = state().lists.PhC;
    return phantom.PreSave_PHANTOM(phantom.Path_PhantomData());
}

void VortaluxApp::createTransmitQueue()
{
    m_registry->wireTransfers(m_context.engine(), *m_services.modalRunner);
    m_registry->transfers().queue->setMessages(m_services.messages);
}

void VortaluxApp::InitPics()
{
    // The start-up pictures of the density of the screen the program starts
    // on; those of another density follow if a screen of it shows them.
    const bool gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
    const QScreen* screen = gui ? QGuiApplication::primaryScreen() : nullptr;
    m_pictures.InitPics(screen ? screen->devicePixelRatio() : 1.0);
}

void VortaluxApp::showLoadingWindow()
{
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return;
    if (!m_loadingWindow)
        m_loadingWindow = makeLoadingWindow();
    m_loadingWindow->show();
    m_loadingWindow->hide();
}

bool VortaluxApp::saveBankMirror()
{
    // The context's save refuses a mirror that does not hold all 300 programs.
    return m_context.PreSave_App();
}

void VortaluxApp::loadBankMirror()
{
    m_bankSource = QXR_FileL_Module::PreLoad_App(state(), m_context.store(), [this]() -> const Block& {
        return factoryData();
    }, m_context.engine().display());
    if (m_startedUp)
        tellKeptAsideFiles();
}

void VortaluxApp::setModelTicks(bool vortalux, bool arc)
{
    if (m_editor && m_editor->onModelTicks)
        m_editor->onModelTicks(vortalux, arc);
}

void VortaluxApp::adjustForArc(bool arc)
{
    ModelSelect::Adjust_for_ARC(state().VX.ParV, arc);
}

const Block& VortaluxApp::factoryData()
{
    Resources& resources = m_context.resources();
    return state().synth.VX_ARC ? resources.thevorta_arc() : resources.thevorta();
}

} // namespace vx
