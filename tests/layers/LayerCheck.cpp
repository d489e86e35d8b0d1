#include "LayerCheck.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace fs = std::filesystem;

namespace layercheck {
namespace {

// The aggregate of the shared state, and the folder of the program's wiring,
// the one place of the window layer that holds it.
constexpr const char* kAggregate = "state/AppState.h";
constexpr const char* kWiringDir = "app/";

// Layers in order: a file may include files of its own layer and below.
enum Layer { Core = 0, Midi = 1, App = 2, Program = 3 };

const char* layerName(int layer)
{
    static const char* const names[] = {"vxcore", "vxmidi", "vxapp", "the program"};
    return names[layer];
}

struct Command {
    std::string name;
    std::vector<std::string> args;
};

std::string readFile(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The commands of one CMake list: names with their arguments, comments and
// quotes removed. Enough of the language for the lines that list sources.
std::vector<Command> readCommands(const std::string& text)
{
    std::vector<Command> out;
    std::size_t i = 0;
    const std::size_t n = text.size();
    auto skipComment = [&] {
        while (i < n && text[i] != '\n')
            ++i;
    };
    while (i < n) {
        const char c = text[i];
        if (c == '#') {
            skipComment();
            continue;
        }
        if (!(std::isalpha(static_cast<unsigned char>(c)) || c == '_')) {
            ++i;
            continue;
        }
        std::size_t start = i;
        while (i < n && (std::isalnum(static_cast<unsigned char>(text[i])) || text[i] == '_'))
            ++i;
        Command cmd{text.substr(start, i - start), {}};
        while (i < n && (text[i] == ' ' || text[i] == '\t'))
            ++i;
        if (i >= n || text[i] != '(')
            continue;
        ++i;
        int depth = 1;
        std::string word;
        bool quoted = false;
        auto flush = [&] {
            if (!word.empty())
                cmd.args.push_back(word);
            word.clear();
        };
        while (i < n && depth > 0) {
            const char d = text[i];
            if (quoted) {
                if (d == '"') {
                    quoted = false;
                    flush();
                } else {
                    word += d;
                }
            } else if (d == '"') {
                flush();
                quoted = true;
            } else if (d == '#') {
                flush();
                skipComment();
                continue;
            } else if (d == '(') {
                ++depth;
                word += d;
            } else if (d == ')') {
                if (--depth > 0)
                    word += d;
            } else if (std::isspace(static_cast<unsigned char>(d))) {
                flush();
            } else {
                word += d;
            }
            ++i;
        }
        flush();
        std::transform(cmd.name.begin(), cmd.name.end(), cmd.name.begin(),
                       [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
        out.push_back(std::move(cmd));
    }
    return out;
}

std::string shortName(const fs::path& p, const fs::path& root)
{
    return p.lexically_normal().lexically_relative(root).generic_string();
}

bool isSourceFile(const fs::path& p)
{
    const auto ext = p.extension().string();
    return ext == ".h" || ext == ".hpp" || ext == ".cpp" || ext == ".cc";
}

// Which layer every file belongs to, from the CMake lists.
struct Owners {
    std::map<std::string, std::set<int>> layers; // file (relative to src) -> layers listing it
    std::vector<std::string> problems;
};

Owners readOwners(const fs::path& src)
{
    static const std::map<std::string, int> libraryLayers = {
        {"vxcore", Core}, {"vxmidi", Midi}, {"vxapp", App}};
    static const std::set<std::string> keywords = {
        "PRIVATE", "PUBLIC", "INTERFACE", "STATIC", "SHARED", "OBJECT", "MODULE",
        "EXCLUDE_FROM_ALL", "WIN32", "MACOSX_BUNDLE"};

    Owners owners;
    std::map<std::string, int> targets(libraryLayers);
    std::vector<std::pair<fs::path, Command>> listings;

    std::vector<fs::path> lists;
    for (const auto& e : fs::recursive_directory_iterator(src))
        if (e.is_regular_file() && e.path().filename() == "CMakeLists.txt")
            lists.push_back(e.path());
    std::sort(lists.begin(), lists.end());

    for (const auto& list : lists) {
        for (auto& cmd : readCommands(readFile(list))) {
            if (cmd.args.empty())
                continue;
            const std::string& target = cmd.args.front();
            if (cmd.name == "add_library") {
                if (!libraryLayers.count(target))
                    owners.problems.push_back(shortName(list, src) + " adds library " + target
                                              + ", which is none of the layers vxcore, vxmidi, vxapp");
                listings.emplace_back(list, std::move(cmd));
            } else if (cmd.name == "add_executable") {
                targets[target] = Program;
                listings.emplace_back(list, std::move(cmd));
            } else if (cmd.name == "target_sources") {
                listings.emplace_back(list, std::move(cmd));
            }
        }
    }

    for (const auto& [list, cmd] : listings) {
        const std::string& target = cmd.args.front();
        const auto t = targets.find(target);
        if (t == targets.end()) {
            if (cmd.name == "target_sources")
                owners.problems.push_back(shortName(list, src) + " adds sources to " + target
                                          + ", which is none of the layers vxcore, vxmidi, vxapp");
            continue;
        }
        const fs::path folder = list.parent_path();
        for (std::size_t a = 1; a < cmd.args.size(); ++a) {
            std::string arg = cmd.args[a];
            if (keywords.count(arg))
                continue;
            for (const char* var : {"${CMAKE_CURRENT_SOURCE_DIR}", "${CMAKE_CURRENT_LIST_DIR}"}) {
                const std::string v(var);
                if (arg.rfind(v, 0) == 0)
                    arg = folder.string() + arg.substr(v.size());
            }
            if (arg.find("${") != std::string::npos || arg.find("$<") != std::string::npos) {
                owners.problems.push_back(shortName(list, src) + " lists " + arg
                                          + " through a variable; list source files by name");
                continue;
            }
            const fs::path file = fs::path(arg).is_absolute() ? fs::path(arg) : folder / arg;
            if (!fs::exists(file)) {
                owners.problems.push_back(shortName(list, src) + " lists " + arg + ", which does not exist");
                continue;
            }
            owners.layers[shortName(file, src)].insert(t->second);
        }
    }
    return owners;
}

bool startsWith(const std::string& s, const char* prefix)
{
    return s.rfind(prefix, 0) == 0;
}

// `#include <x>` or `#include "x"`: the opening character and x.
bool parseInclude(const std::string& line, char& open, std::string& header)
{
    std::size_t i = line.find_first_not_of(" \t");
    if (i == std::string::npos || line[i] != '#')
        return false;
    i = line.find_first_not_of(" \t", i + 1);
    if (i == std::string::npos || line.compare(i, 7, "include") != 0)
        return false;
    i = line.find_first_not_of(" \t", i + 7);
    if (i == std::string::npos || (line[i] != '<' && line[i] != '"'))
        return false;
    open = line[i];
    const std::size_t end = line.find(open == '<' ? '>' : '"', i + 1);
    if (end == std::string::npos)
        return false;
    header = line.substr(i + 1, end - i - 1);
    return true;
}

bool inDir(const fs::path& dir, const std::string& header)
{
    return !dir.empty() && fs::exists(dir / header);
}

// Why a system header <header> is outside the given layer, or "" when it is not.
std::string systemHeaderBreach(int layer, const std::string& header, const QtDirs& qt)
{
    const bool gui = startsWith(header, "QtGui/") || inDir(qt.gui, header);
    const bool widgets = startsWith(header, "QtWidgets/") || inDir(qt.widgets, header);
    const bool anyQt = gui || widgets || startsWith(header, "Qt") || inDir(qt.core, header)
                       || (header.size() > 1 && header[0] == 'Q' && std::isupper(static_cast<unsigned char>(header[1])));
    if (layer == Core) {
        if (anyQt)
            return "a Qt header: vxcore is standard C++ only";
        if (startsWith(header, "alsa/"))
            return "an ALSA header: vxcore is standard C++ only";
    }
    if (layer == Midi && (gui || widgets))
        return std::string(widgets ? "a Qt Widgets" : "a Qt Gui")
               + " header: vxmidi uses Qt Core and ALSA only (windows belong to vxapp)";
    return "";
}

} // namespace

std::vector<std::string> findings(const fs::path& srcDir, const QtDirs& qt)
{
    const fs::path src = srcDir.lexically_normal();
    Owners owners = readOwners(src);
    std::vector<std::string> out = owners.problems;

    std::vector<fs::path> files;
    for (const auto& e : fs::recursive_directory_iterator(src))
        if (e.is_regular_file() && isSourceFile(e.path()))
            files.push_back(e.path());
    std::sort(files.begin(), files.end());

    for (const auto& file : files) {
        const std::string name = shortName(file, src);
        const auto own = owners.layers.find(name);
        if (own == owners.layers.end()) {
            out.push_back(name + " belongs to no target: add it to a target_sources() line of "
                          + shortName(file.parent_path() / "CMakeLists.txt", src));
            continue;
        }
        if (own->second.size() > 1) {
            std::string which;
            for (int l : own->second)
                which += std::string(which.empty() ? "" : ", ") + layerName(l);
            out.push_back(name + " is listed in more than one layer (" + which + ")");
        }
        const int layer = *own->second.begin();

        std::istringstream lines(readFile(file));
        std::string line;
        while (std::getline(lines, line)) {
            char open = 0;
            std::string header;
            if (!parseInclude(line, open, header))
                continue;
            const std::string what = name + " (" + layerName(layer) + ") includes ";
            if (open == '<') {
                const std::string why = systemHeaderBreach(layer, header, qt);
                if (!why.empty())
                    out.push_back(what + "<" + header + ">, " + why);
                continue;
            }
            if (header.size() > 4 && header.substr(header.size() - 4) == ".moc")
                continue; // written by the build's meta-object compiler
            // Found beside the including file first, then from the source folder.
            fs::path target = file.parent_path() / header;
            if (!fs::exists(target))
                target = src / header;
            if (!fs::exists(target)) {
                out.push_back(what + "\"" + header + "\", which is no file of the source tree");
                continue;
            }
            const auto inc = owners.layers.find(shortName(target, src));
            if (inc == owners.layers.end())
                continue; // reported above as belonging to no target
            const int incLayer = *inc->second.begin();
            if (incLayer > layer)
                out.push_back(what + "\"" + header + "\" of " + layerName(incLayer)
                              + ": a layer may include only its own files and those of the layers below it");
            if (layer == App && shortName(target, src) == kAggregate && !startsWith(name, kWiringDir))
                out.push_back(what + "\"" + header + "\", the whole shared state: a window takes the parts it "
                              "uses (state/*.h); only the wiring (" + kWiringDir + ") holds the aggregate");
        }
    }
    return out;
}

} // namespace layercheck
