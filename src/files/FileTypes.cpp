#include "files/FileTypes.h"

#include <algorithm>
#include <cctype>

namespace vx {

namespace {

bool endsWithNoCase(std::string_view text, std::string_view tail)
{
    if (tail.size() > text.size())
        return false;
    return std::equal(tail.begin(), tail.end(), text.end() - static_cast<std::ptrdiff_t>(tail.size()),
                      [](char a, char b) {
                          return std::tolower(static_cast<unsigned char>(a))
                              == std::tolower(static_cast<unsigned char>(b));
                      });
}

} // namespace

bool FileType::matches(std::string_view fileName) const
{
    const std::string_view s = suffix();
    if (s.empty() || fileName.size() <= s.size())
        return false;
    return endsWithNoCase(fileName, s) && fileName[fileName.size() - s.size() - 1] == '.';
}

std::string FileType::filter() const
{
    return std::string(name) + " (*." + std::string(suffix()) + ")";
}

std::string FileFilter::text() const
{
    std::string out = first ? first->filter() : std::string();
    if (second)
        out += (out.empty() ? "" : ";;") + second->filter();
    return out;
}

bool FileFilter::matches(std::string_view fileName) const
{
    return (first && first->matches(fileName)) || (second && second->matches(fileName));
}

} // namespace vx
