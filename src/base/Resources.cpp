#include "base/Resources.h"

#include <fstream>
#include <system_error>
#include <utility>

namespace vx {

std::span<const std::uint8_t> sliceRange(std::span<const std::uint8_t> data, ByteRange range)
{
    if (range.offset >= data.size())
        return {};
    const std::size_t available = data.size() - range.offset;
    return data.subspan(range.offset, range.length < available ? range.length : available);
}

std::string pictureFileName(PictureId id)
{
    const PictureInfo& info = pictureInfo(id);
    std::string name(info.name);
    name += '.';
    name += info.extension;
    return name;
}

std::string pictureFileName2x(PictureId id)
{
    const PictureInfo& info = pictureInfo(id);
    std::string name(info.name);
    name += "@2x.";
    name += info.extension;
    return name;
}

Resources::Resources(std::filesystem::path folder)
    : m_folder(std::move(folder))
{
}

std::filesystem::path Resources::filePath(std::string_view fileName) const
{
    if (m_folder.empty())
        return {};
    return m_folder / std::filesystem::path(fileName);
}

Block Resources::readWholeFile(const std::filesystem::path& path, std::uintmax_t cap)
{
    if (path.empty())
        return {};
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec) || ec)
        return {};
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    if (ec || size > cap)
        return {};

    std::ifstream in(path, std::ios::binary);
    if (!in)
        return {};
    Block bytes(static_cast<std::size_t>(size));
    if (size > 0) {
        in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size));
        // A file that shrank between the size query and the read gives what was read.
        bytes.resize(static_cast<std::size_t>(in.gcount()));
    }
    // A file that grew meanwhile is read up to its size at the query; more
    // than the cap never comes in.
    return bytes;
}

const Block& Resources::cached(Cached& entry, std::string_view fileName)
{
    if (entry.loaded)
        return entry.permaText;
    // Set before any file access: one attempt per file and run, success or not.
    entry.loaded = true;
    entry.permaText = readWholeFile(filePath(fileName));
    return entry.permaText;
}

const Block& Resources::thevorta()
{
    return cached(m_thevorta, ResourceFile::thevorta);
}

const Block& Resources::thevorta_arc()
{
    return cached(m_thevortaArc, ResourceFile::thevorta_arc);
}

const Block& Resources::Dravik_Vortalux_Private_Collection_Best_of_the_1980s()
{
    return cached(m_dravik, ResourceFile::Dravik_Vortalux_Private_Collection_Best_of_the_1980s);
}

const Block& Resources::Retro_SIGILS()
{
    return cached(m_retroSigils, ResourceFile::Retro_SIGILS);
}

const Block& Resources::basicrez()
{
    return cached(m_basicrez, ResourceFile::basicrez);
}

} // namespace vx
