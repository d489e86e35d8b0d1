#include "menus/ModPop.h"

#include "files/FileManager.h"
#include "library/CatLabel.h"
#include "midi/Dump_req_Module.h"
#include "midi/SysexMessages.h"
#include "midi/VX_MIDI_Module.h"
#include "program/VX_Program.h"

namespace vx {

void ModPop::show(FeatureWindow window)
{
    if (m_services.windows)
        m_services.windows->showWindow(window);
}

void ModPop::OpenByCode(std::int64_t code, std::int64_t, std::int64_t)
{
    using namespace CommandCode;
    switch (code) {
    case kBankManager:
        show(FeatureWindow::BankManager);
        return;
    case kProgramGenetics:
        show(FeatureWindow::ProgramGenetics);
        return;
    case kMorpher:
        show(FeatureWindow::Morpher);
        return;
    case kSnapshots:
        show(FeatureWindow::Snapshots);
        return;
    case kPhantomBanks:
        show(FeatureWindow::PhantomBanks);
        return;
    case kAddSnapshot:
        // The edit program as held: its record follows every edit.
        if (m_services.snapshots)
            m_services.snapshots->AddSnapShot(m_state.editor.EVL_EDIT);
        return;
    default:
        return;
    }
}

void ModPop::EditorsListMenu(const std::string& name)
{
    if (name == "Receive") {
        if (m_services.midi)
            m_services.midi->Send_REQUEST(sysex::kReqCurrent, 0);
    } else if (name == "Send") {
        if (m_services.sender && m_services.display)
            m_state.editor.EVL_EDIT.Send_To_Edit(true, dumpRoute(m_state, *m_services.sender), m_state.editor.EVL_EDIT, *m_services.display);
    } else if (name == "Snap") {
        OpenByCode(CommandCode::kAddSnapshot, 0, 0);
    } else if (name == "Write") {
        if (m_services.requests)
            m_services.requests->req_DUMP_toWRITE();
    } else if (name == "Layer A") {
        show(FeatureWindow::Editor);
    } else if (name == "Global") {
        show(FeatureWindow::GlobalParameters);
    } else if (name == "Piano") {
        show(FeatureWindow::VirtualPiano);
    } else if (name == "MIDI") {
        show(FeatureWindow::MidiSetup);
    } else if (name == "Load All") {
        // The all-data file through the Bank Loader, as File > Load Vortalux Data.
        if (m_services.files)
            m_services.files->Load_All_Data_As();
    } else if (name == "Morpher") {
        OpenByCode(CommandCode::kMorpher, 0, 0);
    } else if (name == "Genetics") {
        OpenByCode(CommandCode::kProgramGenetics, 0, 0);
    }
    // "Controls", "Banks" and any other name: nothing.
}

void ModPop::ProgramListMenu(std::int64_t code, std::int64_t n)
{
    using namespace ProgramListCode;
    const bool bankProgram = n >= 0 && n < 300;
    switch (code) {
    case kAppendBankProgram: {
        if (!bankProgram || m_state.bank.COPY_PROG_COUNT < 0 || m_state.bank.COPY_PROG_COUNT >= kProgramClipboardSize)
            return;
        const auto at = static_cast<std::size_t>(m_state.bank.COPY_PROG_COUNT);
        if (m_state.bank.COPY_PRG.size() <= at)
            m_state.bank.COPY_PRG.resize(at + 1);
        VX_Program copy;
        copy.CopyFrom(m_state.bank.EVL_PROG[static_cast<std::size_t>(n)]);
        m_state.bank.COPY_PRG[at] = copy;
        ++m_state.bank.COPY_PROG_COUNT;
        return;
    }
    case kCopyEditProgram: {
        // Element 0 becomes a new copy of the edit program; later elements
        // keep what they held but no longer count.
        m_state.bank.COPY_PROG_COUNT = 1;
        if (m_state.bank.COPY_PRG.empty())
            m_state.bank.COPY_PRG.resize(1);
        VX_Program copy;
        copy.CopyFrom(m_state.editor.EVL_EDIT);
        m_state.bank.COPY_PRG[0] = copy;
        return;
    }
    case kRenameBankProgram:
        if (bankProgram && m_services.rename)
            m_services.rename->Set_Rename(m_state.bank.EVL_PROG[static_cast<std::size_t>(n)], 0, n, "BN");
        return;
    case kSaveSingleProgram:
        if (m_services.files)
            m_services.files->Save_Edit_Program();
        return;
    case kLoadSingleProgram:
        if (m_services.files)
            m_services.files->Load_RAM_Program_As();
        return;
    default:
        return;
    }
}

std::int64_t ModPop::SetCategory()
{
    // Categories 0-7 of the selected model; "USER" (8) is not offered.
    std::vector<std::string> labels;
    for (std::int64_t i = 0; i < 8; ++i)
        labels.push_back(Cat_Label(i, m_state.synth.VX_ARC));
    return popUpTexts(m_services.popups, labels, MenuPlace::mouse());
}

} // namespace vx
