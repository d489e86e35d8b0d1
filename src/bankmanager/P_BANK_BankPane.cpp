// The bank pane of the bank manager and the commands that act on the bank.
#include "bankmanager/P_BANK.h"

#include "bankmanager/BankLista_cont.h"
#include "controls/LedChecks.h"
#include "files/FileManager.h"
#include "lists/BankWrites.h"
#include "midi/BankReceive.h"
#include "midi/DUMP_Class.h"
#include "program/ProgramServices.h"

namespace vx {

namespace {

inline constexpr const char* kNewBankQuestion = "Would you like to save changes to the  Vortalux  Bank?";
inline constexpr const char* kUserBankName = "Vortalux User Bank";
// The user bank: programs 201-300.
constexpr std::int64_t kUserBankIndex = 2;
constexpr std::int64_t kUserBankFirst = 200;
constexpr std::int64_t kUserBankLast = 299;

} // namespace

void P_BANK::PrgGrid_Action(std::int64_t n)
{
    if (!m_services.selector || n < 0 || n >= kBankProgramCount)
        return;
    // "Use Loaded Data": the bank's own copy goes to the edit buffer only;
    // the current program and the lit category button stay.
    m_services.selector->Select_Program(n, m_AutoBLD->Value, true);
}

void P_BANK::ButB_Changed(int index)
{
    m_PrgGrid->Populate_Bank(index);
    m_PrgGrid->setProgramListindex(currentProgram());
}

void P_BANK::ButALL_Changed()
{
    m_PrgGrid->Populate_All();
    m_PrgGrid->setProgramListindex(currentProgram());
}

void P_BANK::ChangeCategory(std::int64_t n)
{
    // Turned dark, the list goes on showing the category until another
    // button is pressed.
    if (BankLista_cont::toggleCategoryButton(m_CatBut, n)) {
        m_PrgGrid->Populate_Cat(n);
        m_PrgGrid->setProgramListindex(currentProgram());
    }
}

void P_BANK::selectVXCategory(std::int64_t category)
{
    BankLista_cont::lightCategoryButton(m_CatBut, category);
}

void P_BANK::RefreshMe()
{
    m_PrgGrid->RefreshMe();
}

void P_BANK::setProgramListindex(std::int64_t program)
{
    m_PrgGrid->setProgramListindex(program);
}

void P_BANK::CatArr_MouseDown(const QPoint& global)
{
    BankLista_cont::chooseViewMode(m_services.bankList, global);
}

bool P_BANK::ViewExpanded()
{
    m_services.bankList.viewModes->Change_List_View_Mode(List_Module::kViewExpanded);
    return true;
}

bool P_BANK::ViewNamesandCategory()
{
    m_services.bankList.viewModes->Change_List_View_Mode(List_Module::kViewNamesAndCategories);
    return true;
}

bool P_BANK::ViewNameOnly()
{
    m_services.bankList.viewModes->Change_List_View_Mode(List_Module::kViewNamesOnly);
    return true;
}

std::int64_t P_BANK::commandProgram() const
{
    const std::int64_t row = m_PrgGrid->ListIndex();
    const std::int64_t selected = row < 0 ? -1 : m_PrgGrid->get_ITEM(row);
    return selected >= 0 ? selected : currentProgram();
}

bool P_BANK::Bank_Copy()
{
    m_PrgGrid->EXE_CopyFromBank();
    return true;
}

bool P_BANK::Bank_Paste()
{
    m_PrgGrid->EXE_PasteToBank();
    return true;
}

bool P_BANK::Bank_Rename()
{
    const std::int64_t n = commandProgram();
    if (m_services.bankList.renamer && n >= 0 && n < kBankProgramCount)
        m_services.bankList.renamer->renameBankProgram(n);
    return true;
}

bool P_BANK::Bank_Initialize()
{
    const std::int64_t n = commandProgram();
    if (n < 0 || n >= kBankProgramCount || !m_services.bankList.writes)
        return true;
    VX_Program fresh;
    if (!fresh.INITIALIZE(m_services.factory))
        return true;
    // Through the queue as every bank write: after any write still waiting.
    const std::int64_t location[] = {n};
    m_services.bankList.writes->write(location, std::span<const VX_Program>(&fresh, 1));
    return true;
}

void P_BANK::handOverToEditor()
{
    hide();
    if (m_services.showEditor)
        m_services.showEditor();
}

bool P_BANK::Bank_EditProgramFromBank()
{
    const std::int64_t n = currentProgram();
    if (n < 0 || n >= kBankProgramCount || !m_services.sender || !m_services.display)
        return true;
    ProgramParts app = *m_services.program;
    // A copy: showing it must not reach into what is being sent.
    const VX_Program program = app.bank.EVL_PROG[static_cast<std::size_t>(n)];
    app.editor.sendEdit(program, true, dumpRoute(app, *m_services.sender), *m_services.display);
    handOverToEditor();
    return true;
}

bool P_BANK::Bank_NewBank()
{
    const int answer = askYesNoCancel(kNewBankQuestion);
    if (answer == MessageBoxes::kCancel)
        return true;
    // The bank is cleared only once it is safely in a file.
    if (answer == MessageBoxes::kYes && (!m_services.files || !m_services.files->Save_All_Data_As(QString())))
        return true;
    ProgramParts app = *m_services.program;
    VX_Program initial;
    if (!initial.INITIALIZE(m_services.factory))
        return true;
    // Only the computer's mirror is cleared: nothing is sent.
    for (std::size_t i = 0; i < static_cast<std::size_t>(kBankProgramCount); ++i)
        app.bank.EVL_PROG[i] = initial;
    if (m_services.display)
        m_services.display->UpdateBanks(true);
    return true;
}

bool P_BANK::Bank_LoadUserBank()
{
    if (m_services.files)
        m_services.files->Load_User_Bank_As();
    return true;
}

bool P_BANK::Bank_SaveUserBank()
{
    return FileSaveUserBank201300();
}

bool P_BANK::Bank_Search()
{
    return true;
}

bool P_BANK::FileLoadVortaluxData()
{
    if (m_services.files)
        m_services.files->Load_All_Data_As();
    return true;
}

bool P_BANK::FileSaveVortaluxData()
{
    if (m_services.files)
        m_services.files->Save_All_Data_As(QString());
    return true;
}

bool P_BANK::FileLoadUserBank201300()
{
    return Bank_LoadUserBank();
}

bool P_BANK::FileSaveUserBank001100()
{
    if (m_services.files)
        m_services.files->Save_User_Bank_As(0, 99, QString::fromLatin1(kUserBankName));
    return true;
}

bool P_BANK::FileSaveUserBank101200()
{
    if (m_services.files)
        m_services.files->Save_User_Bank_As(100, 199, QString::fromLatin1(kUserBankName));
    return true;
}

bool P_BANK::FileSaveUserBank201300()
{
    if (m_services.files)
        m_services.files->Save_User_Bank_As(kUserBankFirst, kUserBankLast, QString::fromLatin1(kUserBankName));
    return true;
}

bool P_BANK::File_Quit()
{
    // Only hides the window (its close does).
    close();
    return true;
}

bool P_BANK::MIDI_GlobalSettings()
{
    return true;
}

bool P_BANK::MIDITransmitAllProgramData()
{
    if (m_services.queue)
        m_services.queue->Transmit_All();
    return true;
}

void P_BANK::but_Bank_REC_Changed()
{
    if (m_services.receive)
        m_services.receive->ShowMe(BankReceiveView::kReceiveUser);
}

void P_BANK::but_Bank_TRAN_Changed()
{
    if (m_services.queue)
        m_services.queue->Transmit_Bank(kUserBankIndex);
}

} // namespace vx
