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

std::vector<const FileType*> FileFilter::types() const
{
    std::vector<const FileType*> all;
    for (const FileType* type : {first, second})
        if (type)
            all.push_back(type);
    for (const FileType* type : more)
        if (type)
            all.push_back(type);
    return all;
}

std::string FileFilter::text() const
{
    const std::vector<const FileType*> all = types();
    if (all.size() == 1)
        return all.front()->filter();
    if (all.empty())
        return {};
    std::string names;
    std::string patterns;
    std::string lines;
    for (const FileType* type : all) {
        names += (names.empty() ? "" : ", ") + std::string(type->name);
        patterns += (patterns.empty() ? "*." : " *.") + std::string(type->suffix());
        lines += ";;" + type->filter();
    }
    return names + " (" + patterns + ")" + lines;
}

const FileType* FileFilter::typeOfLine(int line) const
{
    const std::vector<const FileType*> all = types();
    if (all.empty())
        return nullptr;
    // Line 0 offers them all and writes the first; line k is type k - 1.
    return line >= 1 && line <= static_cast<int>(all.size()) ? all[static_cast<std::size_t>(line - 1)] : all.front();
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
    for (const FileType* type : types())
        if (type->matches(fileName))
            return true;
    return false;
}

} // namespace vx
