#include "library/LibraryLink.h"

#include <QFile>
#include <QFileInfo>

#include "state/ListsState.h"
#include "state/SettingsStore.h"
#include "files/WholeFile.h"
#include "midi/DUMP_Class.h"
#include "midi/Dump_req_Module.h"

namespace vx {

bool LibraryLink::settingsFileExists(std::string_view name)
{
    return m_services.store && m_services.store->exists(name);
}

bool LibraryLink::readSettingsFile(std::string_view name,
                                   const std::function<void(std::span<const std::uint8_t>)>& use)
{
    if (!m_services.store || !SettingsStore::isPlainFileName(name))
        return false;
    const QString path = m_services.store->filePath(name);
    const QFileInfo info(path);
    if (!info.isFile() || info.size() > kMaxWholeFileBytes)
        return false;
    // Mapped, the file is read where it lies: a large library costs no
    // second copy of itself at start-up. A file that cannot be mapped is read.
    QFile file(path);
    if (info.size() > 0 && file.open(QIODevice::ReadOnly)) {
        if (uchar* bytes = file.map(0, info.size())) {
            use(std::span<const std::uint8_t>(bytes, static_cast<std::size_t>(info.size())));
            file.unmap(bytes);
            return true;
        }
    }
    const std::optional<Block> bytes = readWholeFile(path);
    if (!bytes)
        return false;
    use(*bytes);
    return true;
}

bool LibraryLink::writeSettingsFile(std::string_view name, std::span<const std::uint8_t> bytes)
{
    return m_services.store && m_services.store->Save_PREFER(name, bytes);
}

void LibraryLink::keepSettingsFileAside(std::string_view name, const std::string& consequence)
{
    if (m_services.store)
        m_services.store->keepAside(name, QString::fromStdString(consequence));
}

bool LibraryLink::saveDocument(std::span<const std::uint8_t> bytes, const std::string& title,
                               const FileFilter& filter, const std::string& suggestedName)
{
    return m_services.dialogs
        && FileH::Save_Document(*m_services.dialogs, m_services.failures, bytes, QString::fromStdString(title),
                                filter, QString::fromStdString(suggestedName));
}

std::optional<Block> LibraryLink::openDocument(const std::string& title, const FileFilter& filter,
                                               std::string& chosenName)
{
    if (!m_services.dialogs)
        return std::nullopt;
    return FileH::Open_Document(*m_services.dialogs, QString::fromStdString(title), filter, chosenName);
}

void LibraryLink::message(const std::string& text)
{
    if (m_services.messages)
        m_services.messages->message(text);
}

bool LibraryLink::askYesNo(const std::string& text)
{
    return m_services.messages && m_services.messages->askYesNo(text);
}

void LibraryLink::audition(const VX_Program& program)
{
    ProgramParts app = *m_services.program;
    if (m_services.sender && m_services.display)
        program.Send_To_Edit(app.editor.LIVEEDIT, dumpRoute(app, *m_services.sender), app.editor.EVL_EDIT,
                             *m_services.display);
}

void LibraryLink::sendToEdit(const VX_Program& program)
{
    ProgramParts app = *m_services.program;
    if (m_services.sender && m_services.display)
        app.editor.sendEdit(program, true, dumpRoute(app, *m_services.sender), *m_services.display);
}

std::span<const VX_Program> LibraryLink::bank() const
{
    return std::span<const VX_Program>(m_services.program->bank.EVL_PROG).first(static_cast<std::size_t>(kBankProgramCount));
}

bool LibraryLink::writeToBank(std::span<const std::int64_t> locations, std::span<const VX_Program> programs)
{
    DUMP_Class* queue = m_services.queue ? m_services.queue() : nullptr;
    if (!queue || !m_services.display)
        return false;
    BankWriteServices services;
    if (m_services.program)
        services.program.emplace(*m_services.program);
    services.library = &m_services.lists->PLIB;
    services.carrier = &m_services.lists->DRAG_P;
    services.queue = queue;
    services.sender = m_services.sender;
    services.display = m_services.display;
    return BankWrites(services).write(locations, programs);
}

void LibraryLink::requestEditBufferForCopy()
{
    if (m_services.requests)
        m_services.requests->req_DUMP_toCOPY();
}

} // namespace vx
