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
#include "editor/EditX.h"
#include "files/DataFileStore.h"
#include "midi/AlsaMidiService.h"
#include "midi/Engine.h"
#include "midisetup/MidiWindows.h"

#include <cstring>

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
QString folderInUseMessage(const SettingsStore& store)
{
    const SettingsStore::LockHolder& holder = store.lockHolder();
    if (holder.pid <= 0) {
        // Held by its flock, the lock names no holder (a full disk left it
        // empty or cut it short): there is nothing it says to quote.
        return QStringLiteral("A running program holds the settings folder \"%1\", though its lock file \"%2\" "
                              "names no program. Only one can use the folder at a time: this one ends without "
                              "changing anything.")
            .arg(QDir::toNativeSeparators(store.folder()), QDir::toNativeSeparators(store.lockFilePath()));
    }
    QString process;
    if (holder.otherComputer)
        process = QStringLiteral(" (process %1 on the computer \"%2\")").arg(holder.pid).arg(holder.host);
    else
        process = QStringLiteral(" (process %1)").arg(holder.pid);
    return QStringLiteral("Vortalux Editor is already running%1 with the settings folder \"%2\", as its lock file "
                          "\"%3\" says. Only one can use it at a time: this one ends without changing anything.")
        .arg(process, QDir::toNativeSeparators(store.folder()), QDir::toNativeSeparators(store.lockFilePath()));
}

// Told when what stands at the lock file's name can be neither taken over
// nor moved aside.
QString folderBlockedMessage(const SettingsStore& store)
{
    const SettingsStore::LockHolder& holder = store.lockHolder();
    const QString why = QString::fromLocal8Bit(std::strerror(holder.error));
    const QString folder = QDir::toNativeSeparators(store.folder());
    const QString lockFile = QDir::toNativeSeparators(store.lockFilePath());
    if (!holder.notALock.isEmpty())
        return QStringLiteral("Vortalux Editor cannot take the settings folder \"%1\": in the place of its lock file "
                              "\"%2\" stands %3, not a lock of this program, and it could not be moved aside (%4). "
                              "Move it elsewhere, then start again. This one ends without changing anything.")
            .arg(folder, lockFile, holder.notALock, why);
    return QStringLiteral("Vortalux Editor cannot take the settings folder \"%1\": its lock file \"%2\", which no "
                          "running program holds, could not be removed (%3). Remove it, then start again. This one "
                          "ends without changing anything.")
        .arg(folder, lockFile, why);
}

// Asked when the settings folder's lock names a program of another computer,
// which cannot be checked from here.
QString otherComputerQuestion(const SettingsStore& store)
{
    const SettingsStore::LockHolder& holder = store.lockHolder();
    return QStringLiteral("The settings folder \"%1\" is used by %2 (process %3) on the computer \"%4\", as its "
                          "lock file \"%5\" says. Two programs using it at once overwrite each other's files.\n\n"
                          "Start anyway? Answer Yes only if that program no longer runs: this one then takes the "
                          "folder over. No ends without changing anything.")
        .arg(QDir::toNativeSeparators(store.folder()),
             holder.program.isEmpty() ? QStringLiteral("a program") : QStringLiteral("\"%1\"").arg(holder.program),
             QString::number(holder.pid), holder.host, QDir::toNativeSeparators(store.lockFilePath()));
}

// Asked when the settings folder lies on a file system that locks no file:
// no start can tell whether another program holds the folder.
QString uncheckedQuestion(const SettingsStore& store)
{
    const SettingsStore::LockHolder& holder = store.lockHolder();
    const QString lockFile = QDir::toNativeSeparators(store.lockFilePath());
    QString found;
    if (!holder.notALock.isEmpty())
        found = QStringLiteral("In the place of its lock file \"%1\" stands %2, not a lock of this program.")
                    .arg(lockFile, holder.notALock);
    else if (holder.pid > 0)
        found = QStringLiteral("Its lock file \"%1\" names %2 (process %3) on this computer.")
                    .arg(lockFile,
                         holder.program.isEmpty() ? QStringLiteral("a program")
                                                  : QStringLiteral("\"%1\"").arg(holder.program))
                    .arg(holder.pid);
    else
        found = QStringLiteral("Its lock file \"%1\" names no program.").arg(lockFile);
    return QStringLiteral("The settings folder \"%1\" lies on a file system that cannot lock files, so whether "
                          "another Vortalux Editor uses it cannot be told. %2 Two programs using the folder at once "
                          "overwrite each other's files.\n\n"
                          "Start anyway? Answer Yes only if no other Vortalux Editor uses the folder: this one then "
                          "takes it over. No ends without changing anything.")
        .arg(QDir::toNativeSeparators(store.folder()), found);
}

// Asked when no lock can be placed in the settings folder: nothing would
// keep a second program from using the folder beside this one.
QString noLockQuestion(const SettingsStore& store)
{
    using Unplaced = SettingsStore::LockHolder::Unplaced;
    const SettingsStore::LockHolder& holder = store.lockHolder();
    QString why;
    switch (holder.unplaced) {
    case Unplaced::FolderNotMade:
        why = QStringLiteral("the folder cannot be made");
        break;
    case Unplaced::NeitherLinksNorNoReplaceRenames:
        why = QStringLiteral("the folder's file system can neither link files nor rename them without replacing");
        break;
    case Unplaced::NotPutInPlace:
        why = QStringLiteral("the lock file cannot be put in place");
        break;
    case Unplaced::No:
    case Unplaced::FileNotMade:
        why = QStringLiteral("the lock file cannot be made");
        break;
    }
    if (holder.error != 0)
        why += QStringLiteral(" (%1)").arg(QString::fromLocal8Bit(std::strerror(holder.error)));
    return QStringLiteral("Vortalux Editor cannot lock the settings folder \"%1\" with its lock file \"%2\": %3. "
                          "Without it, nothing keeps another Vortalux Editor from using the folder at the same time, and "
                          "two programs using it at once overwrite each other's files.\n\n"
                          "Start anyway? Answer Yes only if no other Vortalux Editor uses the folder. No ends without "
                          "changing anything.")
        .arg(QDir::toNativeSeparators(store.folder()), QDir::toNativeSeparators(store.lockFilePath()), why);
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
    m_registry = std::make_unique<WindowRegistry>(state().windows, m_context.views());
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
    parts.mainWindow = editor();
    parts.popups = m_services.popups;
    // The setup window offers the README beside the resources as its page of help.
    parts.helpPage = readmeUrl();
    parts.openUrl = m_services.openUrl;
    parts.writePreferences = [this] { m_context.ReadWrite_PREF('W'); };
    parts.statusFlash = m_midiWindows ? &m_midiWindows->flash : nullptr;
    parts.files = m_files.get();
    parts.sysexFiles = m_sysexFiles.get();
    parts.resources = &m_context.resources();
    parts.messages = m_services.messages;
    parts.modalRunner = m_services.modalRunner;
    parts.store = &m_context.store();
    parts.fileDialogs = m_services.fileDialogs;
    parts.saveFailures = m_services.saveFailures;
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
    m_transfers = nullptr;
    m_quitWait = nullptr;
    m_editorFamily = nullptr;
    m_registry.reset();
    m_context.setMidiService(nullptr);
    m_context.setParts(nullptr);
}

bool VortaluxApp::Open()
{
    if (m_opened)
        return !m_refused;
    m_opened = true;
    SettingsStore& store = m_context.store();
    if (!takeSettingsFolder(store)) {
        m_refused = true;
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
    m_sysexFiles = std::make_unique<Files_Module>(state(), files.dialogs, files.failures);
    if (!m_services.bankLoader)
        m_services.bankLoader = &registerBankLoader(*m_registry, windowParts(), m_files->OBJ_P);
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

bool VortaluxApp::takeSettingsFolder(SettingsStore& store)
{
    bool taken = store.lockFolder();
    // Asked again only when what the user agreed to was replaced meanwhile
    // by another thing that cannot be judged from here either.
    while (!taken && store.lockOutcome() == FolderLock::Outcome::AskFirst) {
        const QString question =
            store.lockHolder().otherComputer ? otherComputerQuestion(store) : uncheckedQuestion(store);
        if (!m_services.messages->askYesNoDefaultNo(question.toStdString()))
            return false;
        taken = store.takeOverLock();
    }
    if (taken)
        return true;
    // Without a lock the program runs only on the user's word.
    if (store.lockOutcome() == FolderLock::Outcome::NoLockFile)
        return m_services.messages->askYesNoDefaultNo(noLockQuestion(store).toStdString());
    const bool blocked = store.lockOutcome() == FolderLock::Outcome::Blocked;
    m_services.messages->message((blocked ? folderBlockedMessage(store) : folderInUseMessage(store)).toStdString());
    return false;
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
    m_registry->closeAll(editor());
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
    services.popups = [this] { return m_services.popups; };
    services.factoryData = [this]() -> const Block& { return factoryData(); };
    services.dropAllDataFile = [this](const QString& path) { m_files->Drop_File(path, QStringLiteral("AllData")); };
    services.availableWidth = m_services.availableWidth;
    m_editorFamily = &registerEditor(*m_registry, windowParts(), std::move(services));
    registerWindows(*m_registry, windowParts());
    editor()->Event_Open();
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

int VortaluxApp::run()
{
    if (!Open())
        return 1;
    if (!editor())
        return 0;
    editor()->show();
    // The editor's close asks the quit question; a confirmed quit ends the loop.
    QApplication::exec();
    return 0;
}

BankLoaderServices VortaluxApp::bankLoaderServices()
{
    return vx::bankLoaderServices(m_context.engine());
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
    registerLibraryLink(*m_registry, windowParts());
    state().lists.PLIB.PreLoad_Lib();
}

bool VortaluxApp::PreSave_Lib()
{
    return state().lists.PLIB.PreSave_Lib();
}

void VortaluxApp::createPhantomBanks()
{
    registerPhantomLink(*m_registry, windowParts());
    state().lists.PhC.Constructor();
}

bool VortaluxApp::PreSave_PHANTOM()
{
    PhantomClass& phantom = state().lists.PhC;
    return phantom.PreSave_PHANTOM(phantom.Path_PhantomData());
}

void VortaluxApp::createTransmitQueue()
{
    m_transfers = &registerTransfers(*m_registry, windowParts());
    QuitWaitWindows::Actions wait;
    wait.exitNow = [this] { m_context.quitWithoutWaiting(); };
    wait.cancelled = [this] { m_context.stopWaitingToQuit(); };
    m_quitWait = &registerQuitWait(*m_registry, windowParts(), std::move(wait));
}

void VortaluxApp::showQuitWait(bool waiting)
{
    if (!m_quitWait)
        return;
    if (waiting)
        m_quitWait->show();
    else
        m_quitWait->close();
}

void VortaluxApp::endApplication()
{
    // The editor's close finds the quit done and ends the event loop.
    if (editor())
        editor()->close();
    else
        QCoreApplication::exit(0);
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
    // Writes still in line go on carrying what the user wrote in the bank
    // replaced; answers the synthesizer still owes to picks in it land nowhere.
    m_context.engine().transmitQueue().keepBankLeft();
    m_context.engine().programs().bankMirrorReplaced();
    const bool fileThere = m_context.store().exists(m_context.Data_File_Name());
    m_bankSource = QXR_FileL_Module::PreLoad_App(state(), m_context.store(), [this]() -> const Block& {
        return factoryData();
    }, m_context.engine().display());
    using BankFound = AppContext::BankFound;
    m_context.PreLoad_Unsent(m_bankSource == QXR_FileL_Module::BankSource::DataFile ? BankFound::DataFile
                             : fileThere                                             ? BankFound::Unloadable
                                                                                     : BankFound::Missing);
    if (m_startedUp) {
        tellKeptAsideFiles();
        m_context.engine().transmitQueue().modelSwitched();
    }
}

void VortaluxApp::followModel()
{
    // Shown again, the edit program is held to the model selected (a type
    // the model does not have is not kept behind the display's range) and
    // its category takes the model's name.
    const VX_Program& edit = state().editor.EVL_EDIT;
    if (edit.hasWholeRecord())
        m_context.engine().display().Display_Sound(edit);
    m_registry->modelSwitched();
}

void VortaluxApp::setModelTicks(bool vortalux, bool arc)
{
    if (editor() && editor()->onModelTicks)
        editor()->onModelTicks(vortalux, arc);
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
