#include "phantom/PhantomLink.h"

#include "state/ListsState.h"
#include "base/Resources.h"
#include "state/SettingsStore.h"
#include "files/WholeFile.h"
#include "midi/DUMP_Class.h"
#include "midi/Dump_req_Module.h"

namespace vx {

std::optional<Block> PhantomLink::readSettingsFile(const std::string& name)
{
    if (!m_services.store || !SettingsStore::isPlainFileName(name) || !m_services.store->exists(name))
        return std::nullopt;
    // A collection file that exists but cannot be read counts as refused
    // (an empty block), so it is kept aside rather than replaced at quit.
    return readWholeFile(m_services.store->filePath(name)).value_or(Block());
}

bool PhantomLink::writeSettingsFile(const std::string& name, std::span<const std::uint8_t> bytes)
{
    return m_services.store && m_services.store->Save_PREFER(name, bytes);
}

void PhantomLink::keepSettingsFileAside(const std::string& name, const std::string& consequence)
{
    if (m_services.store)
        m_services.store->keepAside(name, QString::fromStdString(consequence));
}

bool PhantomLink::saveDocument(std::span<const std::uint8_t> bytes, const std::string& title,
                               const FileFilter& filter, const std::string& suggestedName)
{
    return m_services.dialogs
        && FileH::Save_Document(*m_services.dialogs, m_services.failures, bytes, QString::fromStdString(title),
                                filter, QString::fromStdString(suggestedName));
}

std::optional<Block> PhantomLink::openDocument(const std::string& title, const FileFilter& filter,
                                               std::string& chosenName)
{
    if (!m_services.dialogs)
        return std::nullopt;
    return FileH::Open_Document(*m_services.dialogs, QString::fromStdString(title), filter, chosenName);
}

void PhantomLink::status(const std::string& text)
{
    if (statusLine)
        statusLine(text);
}

FactorySource PhantomLink::initialProgramSource()
{
    Resources* resources = m_services.resources;
    return [resources]() -> const Block& {
        static const Block none;
        return resources ? resources->thevorta() : none;
    };
}

const Block& PhantomLink::resource(const std::string& fileName)
{
    static const Block none;
    Resources* resources = m_services.resources;
    if (!resources)
        return none;
    if (fileName == ResourceFile::thevorta)
        return resources->thevorta();
    if (fileName == ResourceFile::thevorta_arc)
        return resources->thevorta_arc();
    if (fileName == ResourceFile::Retro_SIGILS)
        return resources->Retro_SIGILS();
    if (fileName == ResourceFile::Dravik_Vortalux_Private_Collection_Best_of_the_1980s)
        return resources->Dravik_Vortalux_Private_Collection_Best_of_the_1980s();
    return none;
}

std::int64_t PhantomLink::channel() const
{
    return m_services.program ? m_services.program->synth.MIDI_CH : 0;
}

void PhantomLink::audition(const VX_Program& program)
{
    const std::optional<ProgramParts>& app = m_services.program;
    if (app && m_services.sender && m_services.display)
        program.Send_To_Edit(app->editor.LIVEEDIT, dumpRoute(*app, *m_services.sender), app->editor.EVL_EDIT,
                             *m_services.display);
}

void PhantomLink::sendToEditAndShow(const VX_Program& program)
{
    // Taken into the editor to be edited: the user's edit.
    const std::optional<ProgramParts>& app = m_services.program;
    if (app && m_services.sender && m_services.display)
        app->editor.sendEdit(program, true, dumpRoute(*app, *m_services.sender), *m_services.display);
    if (showEditor)
        showEditor();
}

VX_Program* PhantomLink::editProgram()
{
    return m_services.program ? &m_services.program->editor.EVL_EDIT : nullptr;
}

void PhantomLink::requestEditBufferForPhantom()
{
    if (m_services.requests)
        m_services.requests->req_DUMP_toPhan();
}

std::span<const VX_Program> PhantomLink::bank() const
{
    if (!m_services.program)
        return {};
    return std::span<const VX_Program>(m_services.program->bank.EVL_PROG).first(static_cast<std::size_t>(kBankProgramCount));
}

bool PhantomLink::transmitBank(std::span<const VX_Program> programs, std::int64_t first)
{
    DUMP_Class* queue = m_services.queue ? m_services.queue() : nullptr;
    if (!queue || first < 0 || first + static_cast<std::int64_t>(programs.size()) > kBankProgramCount)
        return false;
    for (std::size_t i = 0; i < programs.size(); ++i) {
        const auto slot = static_cast<std::int64_t>(i);
        if (!queue->add_Item(programs[i], first + slot, slot))
            return false;
    }
    queue->Show_Transmit(first, first + static_cast<std::int64_t>(programs.size()) - 1, true);
    return true;
}

std::optional<std::vector<VX_Program>> PhantomLink::topOffspring()
{
    if (!keptChildren)
        return std::nullopt;
    return keptChildren();
}

bool PhantomLink::EXE_AddCurrentProg(const std::string& name, std::int64_t category, bool ask)
{
    return m_services.lists && m_services.lists->PhC.EXE_AddCurrentProg(name, category, ask);
}

} // namespace vx
