#include "library/QSnapShots.h"

#include "files/ProgramFiles.h"

namespace vx {

void QSnapShots::AddSnapShot(const VX_Program& program)
{
    // Only the record travels: the snapshot is a program of its own.
    VX_Program snapshot;
    snapshot.Data = program.Data;
    SnapPrg.push_back(std::move(snapshot));
    if (m_watcher)
        m_watcher->snapshotAdded(SnapPrgCount() - 1);
}

void QSnapShots::addSnapShots(std::span<const VX_Program> programs)
{
    SnapPrg.reserve(SnapPrg.size() + programs.size());
    for (const VX_Program& program : programs)
        AddSnapShot(program);
}

const VX_Program* QSnapShots::snapshot(std::int64_t i) const
{
    if (i < 0 || i >= SnapPrgCount())
        return nullptr;
    return &SnapPrg[static_cast<std::size_t>(i)];
}

bool QSnapShots::usable(std::int64_t i) const
{
    const VX_Program* p = snapshot(i);
    return p && p->hasWholeRecord();
}

bool QSnapShots::rename(std::int64_t i, std::string_view name)
{
    if (!usable(i) || !SnapPrg[static_cast<std::size_t>(i)].SetNameText(name))
        return false;
    if (m_watcher)
        m_watcher->snapshotChanged(i);
    return true;
}

bool QSnapShots::setCategory(std::int64_t i, std::int64_t category)
{
    if (!usable(i) || !SnapPrg[static_cast<std::size_t>(i)].SetCat(category))
        return false;
    if (m_watcher)
        m_watcher->snapshotChanged(i);
    return true;
}

void QSnapShots::Clear()
{
    if (SnapPrg.empty())
        return;
    SnapPrg.clear();
    if (m_watcher)
        m_watcher->snapshotsCleared();
}

std::vector<std::uint8_t> QSnapShots::fileImage() const
{
    if (SnapPrg.empty())
        return {};
    return QXR_FileL_Module::snapFileImage(SnapPrg);
}

std::int64_t QSnapShots::loadFile(std::span<const std::uint8_t> file)
{
    const auto records = QXR_FileL_Module::readSnapFile(file);
    if (!records)
        return 0;
    SnapPrg.reserve(SnapPrg.size() + records->size());
    for (const Block& record : *records) {
        VX_Program program;
        program.SetData(record);
        AddSnapShot(program);
    }
    return static_cast<std::int64_t>(records->size());
}

} // namespace vx
