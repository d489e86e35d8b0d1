#include "bankmanager/BankMenuCommands.h"

#include <QAction>
#include <QLayout>

#include "base/FeatureWindows.h"
#include "bankmanager/BankCategoryBoxes.h"
#include "base/UiFonts.h"
#include "bankmanager/P_BANK.h"
#include "files/SysexFileDialogs.h"
#include "menus/BankMenuItems.h"
#include "midi/EngineViews.h"
#include "params/Codes.h"

namespace vx {

BankMenuCommands::BankMenuCommands(P_BANK& window, BankMenuServices services, QObject* owner)
    : QObject(owner), m_window(&window), m_services(std::move(services))
{
    // The window's own commands, each under its item's name.
    using WindowCommand = bool (P_BANK::*)();
    const std::pair<std::string_view, WindowCommand> windowCommands[] = {
        {"FileLoadVortaluxData", &P_BANK::FileLoadVortaluxData},
        {"FileSaveVortaluxData", &P_BANK::FileSaveVortaluxData},
        {"FileLoadUserBank201300", &P_BANK::FileLoadUserBank201300},
        {"FileSaveUserBank201300", &P_BANK::FileSaveUserBank201300},
        {"FileSaveUserBank101200", &P_BANK::FileSaveUserBank101200},
        {"FileSaveUserBank001100", &P_BANK::FileSaveUserBank001100},
        {"File_Quit", &P_BANK::File_Quit},
        {"Bank_Copy", &P_BANK::Bank_Copy},
        {"Bank_Paste", &P_BANK::Bank_Paste},
        {"Bank_Rename", &P_BANK::Bank_Rename},
        {"Bank_Initialize", &P_BANK::Bank_Initialize},
        {"Bank_EditProgramFromBank", &P_BANK::Bank_EditProgramFromBank},
        {"Bank_NewBank", &P_BANK::Bank_NewBank},
        {"Bank_LoadUserBank", &P_BANK::Bank_LoadUserBank},
        {"Bank_SaveUserBank", &P_BANK::Bank_SaveUserBank},
        {"Bank_Search", &P_BANK::Bank_Search},
        {"Librarian_Copy", &P_BANK::Librarian_Copy},
        {"Librarian_Paste", &P_BANK::Librarian_Paste},
        {"Librarian_Cut", &P_BANK::Librarian_Cut},
        {"Librarian_Delete", &P_BANK::Librarian_Delete},
        {"Librarian_EditProgramFromLib", &P_BANK::Librarian_EditProgramFromLib},
        {"Librarian_Rename", &P_BANK::Librarian_Rename},
        {"Librarian_New", &P_BANK::Librarian_New},
        {"Librarian_ClearCategory", &P_BANK::Librarian_ClearCategory},
        {"Librarian_LoadFile", &P_BANK::Librarian_LoadFile},
        {"Librarian_Save", &P_BANK::Librarian_Save},
        {"Librarian_LoadSingleProgram", &P_BANK::Librarian_LoadSingleProgram},
        {"Librarian_LoadFromUserBank", &P_BANK::Librarian_LoadFromUserBank},
        {"Librarian_AddTopOffspring", &P_BANK::Librarian_AddTopOffspring},
        {"ViewExpanded", &P_BANK::ViewExpanded},
        {"ViewNamesandCategory", &P_BANK::ViewNamesandCategory},
        {"ViewNameOnly", &P_BANK::ViewNameOnly},
        {"MIDI_GlobalSettings", &P_BANK::MIDI_GlobalSettings},
        {"MIDITransmitAllProgramData", &P_BANK::MIDITransmitAllProgramData},
    };
    for (const auto& [name, command] : windowCommands)
        m_handlers.add(name, [this, command] { return m_window && (m_window->*command)(); });

    m_handlers.add("File_PhantomProgramBanks", [this] { return File_PhantomProgramBanks_Action(); });
    m_handlers.add("MIDI_MidiSetup", [this] { return MIDI_MidiSetup_Action(); });
    m_handlers.add("SoundGeneratorsPatchMaker", [this] { return SoundGeneratorsPatchMaker_Action(); });
    m_handlers.add("OptionsGenetics", [this] { return OptionsGenetics_Action(); });
    m_handlers.add("SoundGeneratorsMorpher", [this] { return SoundGeneratorsMorpher_Action(); });
    m_handlers.add("Options_Piano", [this] { return Options_Piano_Action(); });
    m_handlers.add("Help_About", [this] { return Help_About_Action(); });
    m_handlers.add("Help_HelpOnLine", [this] { return Help_HelpOnLine_Action(); });
    // The raw sysex files, by name only: no bar holds these.
    const auto sysexLoad = [this](int subMode) {
        return [this, subMode] {
            if (m_services.sysexFiles)
                m_services.sysexFiles->F_LOAD(kRawSysexType, QString(), subMode);
            return true;
        };
    };
    m_handlers.add("File_LoadSysexFile", sysexLoad(kSubModeLoadSysex));
    m_handlers.add("LibrarianLoadSysexFile", sysexLoad(kSubModeLibraryImport));
    m_handlers.add("FileSaveAllBanksasSysexFile", [this] {
        if (m_services.sysexFiles)
            m_services.sysexFiles->F_SAVE(kRawSysexType, QString());
        return true;
    });
    // Enabled, and nothing to carry out.
    for (const std::string_view idle : {"SequencerSequencerPlay", "SequencerSequencerRecord", "SequencerArpOnOff",
                                        "File_SaveAllBanksasSysexFile"})
        m_handlers.add(idle, [] { return true; });
}

void BankMenuCommands::openByCode(std::int64_t code)
{
    if (CommandHost* host = m_services.commands ? m_services.commands() : nullptr)
        host->OpenByCode(code);
}

bool BankMenuCommands::File_PhantomProgramBanks_Action()
{
    openByCode(CommandCode::kPhantomBanks);
    return true;
}

bool BankMenuCommands::MIDI_MidiSetup_Action()
{
    if (m_services.windows)
        m_services.windows->showWindow(FeatureWindow::MidiSetup);
    return true;
}

bool BankMenuCommands::SoundGeneratorsPatchMaker_Action()
{
    if (m_services.windows)
        m_services.windows->showWindow(FeatureWindow::PatchMaker);
    return true;
}

bool BankMenuCommands::OptionsGenetics_Action()
{
    openByCode(CommandCode::kProgramGenetics);
    return true;
}

bool BankMenuCommands::SoundGeneratorsMorpher_Action()
{
    openByCode(CommandCode::kMorpher);
    return true;
}

bool BankMenuCommands::Options_Piano_Action()
{
    if (CommandHost* host = m_services.commands ? m_services.commands() : nullptr)
        host->EditorsListMenu("Piano");
    return true;
}

bool BankMenuCommands::Help_About_Action()
{
    if (m_services.showAbout)
        m_services.showAbout();
    return true;
}

bool BankMenuCommands::Help_HelpOnLine_Action()
{
    if (m_services.openHelp)
        m_services.openHelp();
    return true;
}

MenuBar* installBankMenuBar(P_BANK& window, BankMenuServices services)
{
    auto* bar = new MenuBar(MenuBankItems());
    auto* commands = new BankMenuCommands(window, std::move(services), bar);
    bar->setHandlers({&commands->handlers()});
    if (QAction* load = bar->item(MenuBankNames::kLibrarianLoadFile))
        load->setText(latin1Text(MenuBankNames::kLoadVortaluxFileText));
    // The window keeps its content area's size and grows by the bar: lay the
    // content out first, as it is before the window is ever shown.
    if (QLayout* layout = window.layout())
        layout->activate();
    window.installMenuBar(bar);
    return bar;
}

std::function<void(P_BANK&)> bankManagerFittings(BankMenuServices services, CategoryBoxParts boxes)
{
    if (!services.showAbout && services.windows)
        services.showAbout = [windows = services.windows] { windows->showWindow(FeatureWindow::About); };
    return [boxes, services](P_BANK& window) {
        wireCategoryBoxes(window, boxes);
        installBankMenuBar(window, services);
    };
}

} // namespace vx
