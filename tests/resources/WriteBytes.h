#pragma once
// Writes bytes to a file whole, as the resource tests lay out their folders.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

inline void writeBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}
