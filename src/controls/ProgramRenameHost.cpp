#include "controls/ProgramRenameHost.h"

#include "library/QSnapShots.h"
#include "midi/DUMP_Class.h"
#include "program/VX_Program.h"

namespace vx {

bool ProgramRenameHost::isArc() const
{
    return m_app.synth.VX_ARC;
}

void ProgramRenameHost::applyRename(const RenameRequest& request)
{
    if (request.mode == "ED") {
        VX_Program& edit = m_app.editor.EVL_EDIT;
        edit.SetNameText(request.name);
        edit.SetCat(request.category);
        m_app.editor.sendEdit(edit, true, dumpRoute(m_app, m_sender), m_display);
        return;
    }
    if (request.mode == "BN") {
        // Only the 300 programs of the bank mirror have a number to send to.
        if (request.program < 0 || request.program >= kBankProgramCount)
            return;
        VX_Program renamed;
        renamed.CopyFrom(m_app.bank.EVL_PROG[static_cast<std::size_t>(request.program)]);
        renamed.SetNameText(request.name);
        renamed.SetCat(request.category);
        // In line behind any write still waiting: its acknowledgement is
        // never taken for another's, and a dump not confirmed is named.
        m_queue.writeOne(renamed, request.program, false);
        return;
    }
    if (request.mode == "SN") {
        // The name first, then the category; the list tells its window.
        m_snapshots.rename(request.program, request.name);
        m_snapshots.setCategory(request.program, request.category);
        return;
    }
    if (renameElsewhere)
        renameElsewhere(request);
}

std::optional<std::string> ProgramRenameHost::libraryName(std::int64_t category, std::int64_t index)
{
    return libraryEntryName ? libraryEntryName(category, index) : std::nullopt;
}

std::optional<VX_Program> ProgramRenameHost::phantomProgram(std::int64_t slot)
{
    return phantomSlot ? phantomSlot(slot) : std::nullopt;
}

} // namespace vx
