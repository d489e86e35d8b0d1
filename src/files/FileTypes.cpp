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
    if (first && second) {
        const std::string both = std::string(first->name) + ", " + std::string(second->name) + " (*."
            + std::string(first->suffix()) + " *." + std::string(second->suffix()) + ")";
        return both + ";;" + first->filter() + ";;" + second->filter();
    }
    const FileType* only = first ? first : second;
    return only ? only->filter() : std::string();
}

const FileType* FileFilter::typeOfLine(int line) const
{
    if (first && second)
        return line == 2 ? second : first;
    return first ? first : second;
}

std::string FileFilter::savedName(std::string_view typed, int line) const
{
    if (typed.empty() || matches(typed))
        return std::string(typed);
    const FileType* type = typeOfLine(line);
    if (!type || type->suffix().empty())
        return std::string(typed);
    std::string name(typed);
    if (!name.ends_with('.'))
        name += '.';
    return name + std::string(type->suffix());
}

bool FileFilter::matches(std::string_view fileName) const
{
    return (first && first->matches(fileName)) || (second && second->matches(fileName));
}

} // namespace vx
