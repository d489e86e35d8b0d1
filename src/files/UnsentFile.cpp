#include "files/UnsentFile.h"

#include <algorithm>
#include <string>

#include "state/IniFiles.h"
#include "state/ProgramNumber.h"

namespace vx::QXR_FileL_Module {

std::optional<std::vector<std::int64_t>> parseUnsentPrograms(std::span<const std::uint8_t> bytes)
{
    if (bytes.empty())
        return std::vector<std::int64_t>{};
    // Every line the program writes is ended: a file whose last line is not
    // was cut, and its last number may be cut too ("10" of "102").
    if (bytes.back() != '\n' && bytes.back() != '\r')
        return std::nullopt;
    const auto lines = splitSettingsLines(bytes, static_cast<std::size_t>(kBankProgramCount));
    if (!lines)
        return std::nullopt;
    std::vector<std::int64_t> locations;
    for (const std::string& line : *lines) {
        if (line.size() != 3 || !std::all_of(line.begin(), line.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return std::nullopt;
        const int shown = (line[0] - '0') * 100 + (line[1] - '0') * 10 + (line[2] - '0');
        if (shown < 1 || shown > kBankProgramCount)
            return std::nullopt;
        locations.push_back(shown - 1);
    }
    std::sort(locations.begin(), locations.end());
    locations.erase(std::unique(locations.begin(), locations.end()), locations.end());
    return locations;
}

Block formatUnsentPrograms(std::span<const std::int64_t> locations)
{
    std::vector<std::int64_t> sorted;
    for (const std::int64_t n : locations)
        if (n >= 0 && n < kBankProgramCount)
            sorted.push_back(n);
    std::sort(sorted.begin(), sorted.end());
    sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
    Block bytes;
    for (const std::int64_t n : sorted) {
        const std::string line = Declaration_Module::FormatPrg(n) + "\n";
        bytes.insert(bytes.end(), line.begin(), line.end());
    }
    return bytes;
}

} // namespace vx::QXR_FileL_Module
