// The library pane of the bank manager and the transfers between the bank
// and the library.
#include "bankmanager/P_BANK.h"

#include "state/ListsState.h"
#include "controls/LedChecks.h"
#include "library/LibraryWindows.h"
#include "lists/LibraryCommands.h"
#include "midi/Dump_req_Module.h"

namespace vx {

namespace {

inline constexpr const char* kNothingToPaste = "Nothing to paste!";

} // namespace

void P_BANK::Add_FromBankToLib()
{
    const std::vector<std::int64_t> programs = m_PrgGrid->get_Selected();
    if (programs.empty())
        return;
    LibraryCommands& commands = m_LibGrid->commands();
    ProgramParts app = *m_services.program;
    if (programs.size() == 1) {
        // Filed under its own category, which the library then shows.
        const VX_Program& program = app.bank.EVL_PROG[static_cast<std::size_t>(programs.front())];
        if (program.hasWholeRecord())
            commands.fun_Add_Program(*program.Data, program.category());
        return;
    }
    const int answer = askYesNoCancel(kSortIntoCategoriesQuestion);
    if (answer == MessageBoxes::kCancel)
        return;
    // Yes: each under its own category; No: all under the shown one.
    const std::int64_t category = answer == MessageBoxes::kYes ? -1 : m_services.lists->PLIB.Current_Cat;
    commands.fun_Add_ProgramsFromBankToLIB(programs, 0, category);
}

void P_BANK::but_ARROW_toLib_Action()
{
    if (m_PrgGrid->assertSelection())
        Add_FromBankToLib();
}

void P_BANK::but_ARROW_toBank_Action()
{
    m_LibGrid->fun_WriteProgramsFromLib();
}

void P_BANK::AutoLAA_Clicked()
{
    // The rows draw their send icon only while Auto Audition is off.
    m_LibGrid->viewport()->update();
}

void P_BANK::CopyFromTopToLib()
{
    std::optional<std::vector<VX_Program>> top =
        m_services.topOffspring ? m_services.topOffspring() : std::nullopt;
    if (!top || top->empty()) {
        if (m_services.messages)
            m_services.messages->message(kNothingToPaste);
        return;
    }
    m_LibGrid->commands().fun_Add_ProgramsToCat(*top, m_services.lists->PLIB.Current_Cat);
    DISPLAY_CATS();
    if (m_services.showBankManager)
        m_services.showBankManager();
}

void P_BANK::editLibraryRow(bool firstPage)
{
    const std::int64_t row = m_LibGrid->ListIndex();
    if (m_LibGrid->notAsserted(row))
        return;
    if (firstPage && m_services.showFirstPage)
        m_services.showFirstPage();
    m_LibGrid->SEND(row);
    handOverToEditor();
}

void P_BANK::PushEdL_Changed()
{
    editLibraryRow(true);
}

bool P_BANK::Librarian_Copy()
{
    m_LibGrid->fun_CopyProgramsFromLib();
    return true;
}

bool P_BANK::Librarian_Paste()
{
    m_LibGrid->commands().fun_Add_FromCopyToLib(m_services.lists->PLIB.Current_Cat);
    return true;
}

bool P_BANK::Librarian_Cut()
{
    if (!m_LibGrid->Assert())
        return true;
    m_LibGrid->fun_CopyProgramsFromLib();
    m_LibGrid->fun_DeleteSelected();
    return true;
}

bool P_BANK::Librarian_Delete()
{
    if (m_LibGrid->Assert())
        m_LibGrid->fun_DeleteSelected();
    return true;
}

bool P_BANK::Librarian_EditProgramFromLib()
{
    editLibraryRow(false);
    return true;
}

bool P_BANK::Librarian_Rename()
{
    if (m_LibGrid->Assert())
        m_LibGrid->RenameItem();
    return true;
}

bool P_BANK::Librarian_New()
{
    m_LibGrid->commands().fun_New_Library();
    return true;
}

bool P_BANK::Librarian_ClearCategory()
{
    m_LibGrid->commands().fun_DeleteCurrentCat();
    return true;
}

bool P_BANK::Librarian_LoadFile()
{
    m_LibGrid->commands().Load_LibraryPrg_Import_As();
    return true;
}

bool P_BANK::Librarian_Load()
{
    m_LibGrid->commands().Load_LibraryPrg_As();
    return true;
}

bool P_BANK::Librarian_Save()
{
    m_services.lists->PLIB.file_Save_Library_As(std::string());
    return true;
}

bool P_BANK::Librarian_LoadSingleProgram()
{
    return true;
}

bool P_BANK::Librarian_LoadFromUserBank()
{
    m_LibGrid->commands().fun_Add_BankToLib();
    return true;
}

bool P_BANK::Librarian_AddTopOffspring()
{
    CopyFromTopToLib();
    return true;
}

bool P_BANK::Librarian_AddCurrentProgram()
{
    if (m_services.requests)
        m_services.requests->req_DUMP_toLIB();
    return true;
}

} // namespace vx
