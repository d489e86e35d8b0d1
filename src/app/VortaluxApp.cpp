#include "app/VortaluxApp.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>

#include "app/AppDialogs.h"
#include "app/IniFiles.h"
#include "files/DataFileStore.h"
#include "files/QtFileDialogs.h"
#include "midi/AlsaMidiService.h"
#include "midi/Engine.h"

namespace vx {

namespace {

// The engine's notices (the MIDI client failure) in a plain message box.
class EngineMessageBoxes final : public MessageBoxes {
public:
    void message(const std::string& text) override
    {
        MessageBoxNotice notice;
        notice.showMessage(QString::fromStdString(text));
    }
};

// The Loading window: shown and hidden again during start-up, never used after.
std::unique_ptr<QWidget> makeLoadingWindow()
{
    auto window = std::make_unique<QWidget>(
        nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint);
    window->setWindowTitle(QStringLiteral("Loading"));
    window->setFixedSize(107, 64);
    return window;
}

} // namespace

// ---- MidiTransfers -------------------------------------------------------

MidiTransfers::~MidiTransfers()
{
    // The windows refer to the queue: they go first.
    receiveWindows.reset();
    transmitWindows.reset();
    queue.reset();
}

void MidiTransfers::wire(AppState& app, Engine& engine, EngineViews& views, ModalRunner& runner,
                         QWidget* parent)
{
    unwire(views);
    queue = std::make_unique<DUMP_Class>(app, engine.sysexSender(), engine.display(), engine.programs());
    transmitWindows = std::make_unique<TransmitWindows>(*queue, app, runner, parent);
    queue->setTransmitWindow(transmitWindows.get());
    receiveWindows = std::make_unique<BankReceiveWindows>(app, engine.midi(), parent);
    views.transmit = &queue->engineQueue();
    views.bankReceive = &receiveWindows->view();
}

void MidiTransfers::unwire(EngineViews& views)
{
    if (queue && views.transmit == &queue->engineQueue())
        views.transmit = nullptr;
    if (receiveWindows && views.bankReceive == &receiveWindows->view())
        views.bankReceive = nullptr;
    receiveWindows.reset();
    transmitWindows.reset();
    queue.reset();
}

// ---- MessageBoxStatusWindow ----------------------------------------------

std::unique_ptr<QMessageBox> MessageBoxStatusWindow::makeBox(const QString& text)
{
    auto box = std::make_unique<QMessageBox>(QMessageBox::Information, QString::fromLatin1(VortaluxApp::kProgramName),
                                             text, QMessageBox::Close);
    box->setEscapeButton(QMessageBox::Close);
    return box;
}

void MessageBoxStatusWindow::showStatus(const std::function<QString()>& text)
{
    const auto box = makeBox(text ? text() : QString());
    QTimer refresh;
    refresh.setInterval(kRefreshMs);
    QObject::connect(&refresh, &QTimer::timeout, box.get(), [&box, &text] {
        if (text)
            box->setText(text());
    });
    refresh.start();
    box->exec();
}

// ---- VortaluxApp ---------------------------------------------------------

struct VortaluxApp::OwnServices {
    ExecModalRunner modalRunner;
    MessageBoxYesNoQuestion quitQuestion;
    MessageBoxSaveFailureReporter saveFailures;
    EngineMessageBoxes messages;
    QtFileDialogs fileDialogs;
    MessageBoxNotice notices;
    MessageBoxStatusWindow statusWindow;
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
    m_services.quitQuestion = orOwn(services.quitQuestion, m_own->quitQuestion);
    m_services.saveFailures = orOwn(services.saveFailures, m_own->saveFailures);
    m_services.messages = orOwn(services.messages, m_own->messages);
    m_services.fileDialogs = orOwn(services.fileDialogs, m_own->fileDialogs);
    m_services.notices = orOwn(services.notices, m_own->notices);
    m_services.statusWindow = orOwn(services.statusWindow, m_own->statusWindow);
    // The Bank Loader needs the file commands' staging slots: made in Open.

    m_context.setParts(this);
    m_context.setQuitQuestion(m_services.quitQuestion);
    m_context.setFailureReporter(m_services.saveFailures);
    m_context.views().messages = m_services.messages;
    m_context.setMidiService(m_services.midi);
}

VortaluxApp::~VortaluxApp()
{
    // Input must find no window that is gone: the transfer windows leave the
    // engine's views first, then the back end stops, before any member goes.
    m_transfers.unwire(m_context.views());
    m_context.views().messages = nullptr;
    m_context.setMidiService(nullptr);
    m_context.setParts(nullptr);
}

void VortaluxApp::Open()
{
    if (m_opened)
        return;
    m_opened = true;
    m_context.Open();

    Engine& engine = m_context.engine();
    FileManagerServices files;
    files.dialogs = m_services.fileDialogs;
    files.failures = m_services.saveFailures;
    files.notices = m_services.notices;
    files.sender = &engine.sysexSender();
    files.display = &engine.display();
    m_files = std::make_unique<File_Manager>(state(), files);
    if (!m_services.bankLoader) {
        m_bankLoader = std::make_unique<PstLoaderView>(state(), m_files->OBJ_P, bankLoaderServices());
        m_services.bankLoader = m_bankLoader.get();
    }
    files.bankLoader = m_services.bankLoader;
    m_files->setServices(files);

    // As the main window does when it opens: the model the settings left is
    // selected, which loads its bank mirror.
    ModelSelect::SetModel(state(), state().synth.VX_ARC, ModelSelect::ModelChoice::WindowOpened, *this);
    // Files that could not be loaded were kept aside: the user hears of it
    // once start-up is over (and at once for a later model selection).
    m_startedUp = true;
    tellKeptAsideFiles();
}

void VortaluxApp::tellKeptAsideFiles()
{
    for (const QString& text : m_context.store().takeNotices())
        m_services.notices->showMessage(text);
}

int VortaluxApp::run()
{
    Open();
    do {
        m_services.statusWindow->showStatus([this] { return statusText(); });
    } while (QuitApp());
    return 0;
}

BankLoaderServices VortaluxApp::bankLoaderServices()
{
    BankLoaderServices services;
    services.queue = m_transfers.queue.get();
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

QString VortaluxApp::statusText()
{
    const AppState& app = state();
    const QString model = app.synth.VX_ARC ? QStringLiteral("Vortalux ARC") : QStringLiteral("Vortalux");
    QString text = QStringLiteral("%1 %2\n\n").arg(QString::fromLatin1(kProgramName), QString::fromLatin1(kVersion));

    const MidiBackend* backend = m_context.midiBackend();
    if (!backend || backend->isOffline())
        text += QStringLiteral("MIDI off-line: the system's MIDI service could not be opened.");
    else if (app.engine.ON_LINE)
        text += QStringLiteral("MIDI on-line: the %1 answers.").arg(model);
    else
        text += QStringLiteral("MIDI off-line: no answer from the %1 yet.").arg(model);
    text += QStringLiteral("\n");

    const int programs = bankProgramCount();
    if (!m_bankSource) {
        text += QStringLiteral("The bank is not loaded.");
    } else if (*m_bankSource == QXR_FileL_Module::BankSource::DataFile) {
        const std::string_view name = App_Module::Data_File_Name(app.synth.VX_ARC);
        text += QStringLiteral("The bank holds %1 programs from the data file \"%2\".")
                    .arg(programs)
                    .arg(QString::fromLatin1(name));
    } else {
        text += QStringLiteral("The bank holds %1 programs from the %2 factory data.").arg(programs).arg(model);
    }

    text += QStringLiteral("\n\nThe editor window is not built yet. Close this window to quit.");
    return text;
}

void VortaluxApp::createTransmitQueue()
{
    m_transfers.wire(state(), m_context.engine(), m_context.views(), *m_services.modalRunner);
}

void VortaluxApp::InitPics()
{
    m_pictures.InitPics();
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
