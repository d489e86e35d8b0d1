#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>

#include <unistd.h>

#include "LayerCheck.h"

namespace fs = std::filesystem;

namespace {

const layercheck::QtDirs kQt{VX_QT_CORE_DIR, VX_QT_GUI_DIR, VX_QT_WIDGETS_DIR};

std::string joined(const std::vector<std::string>& lines)
{
    std::string s;
    for (const auto& l : lines)
        s += "  " + l + "\n";
    return s;
}

} // namespace

TEST(Layers, TheSourceTreeKeepsItsLayers)
{
    const auto found = layercheck::findings(VX_SOURCE_DIR, kQt);
    EXPECT_TRUE(found.empty()) << "Layer breaches:\n" << joined(found);
}

TEST(Layers, TheQtModuleFoldersAreKnown)
{
    // Without them a Qt Gui header in the MIDI layer would pass unseen.
    EXPECT_TRUE(fs::exists(kQt.core / "QString"));
    EXPECT_TRUE(fs::exists(kQt.gui / "QImage"));
    EXPECT_TRUE(fs::exists(kQt.widgets / "QWidget"));
}

// A small tree with one breach each, so the check is seen to catch what it
// is there for.
struct BreachCase {
    const char* name;
    std::map<std::string, std::string> files; // added to the base tree
    const char* expected;                     // part of the one finding
};

void PrintTo(const BreachCase& c, std::ostream* os)
{
    *os << c.name;
}

class LayerBreaches : public ::testing::TestWithParam<BreachCase> {
protected:
    void SetUp() override
    {
        m_root = fs::temp_directory_path()
                 / ("vx_layers_" + std::to_string(::getpid()) + "_" + GetParam().name);
        fs::remove_all(m_root);
        write("CMakeLists.txt",
              "add_library(vxcore STATIC)\nadd_library(vxmidi STATIC)\nadd_library(vxapp STATIC)\n"
              "add_executable(prog main.cpp)\n");
        write("main.cpp", "#include \"ui/Window.h\"\n");
        write("core/CMakeLists.txt",
              "# the record\ntarget_sources(vxcore PRIVATE Record.h Record.cpp)\n");
        write("core/Record.h", "#pragma once\n#include <vector>\n");
        write("core/Record.cpp", "#include \"core/Record.h\"\n#include \"Record.h\"\n");
        write("io/CMakeLists.txt", "target_sources(vxmidi PRIVATE\n    Port.h  # the port\n    Port.cpp)\n");
        write("io/Port.h", "#pragma once\n#include <QObject>\n#include <alsa/asoundlib.h>\n#include \"core/Record.h\"\n");
        write("io/Port.cpp", "#include \"io/Port.h\"\n");
        write("ui/CMakeLists.txt", "target_sources(vxapp PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/Window.h)\n");
        write("ui/Window.h", "#pragma once\n#include <QWidget>\n#include \"io/Port.h\"\n");
        for (const auto& [path, text] : GetParam().files)
            write(path, text);
    }
    void TearDown() override { fs::remove_all(m_root); }

    void write(const std::string& path, const std::string& text)
    {
        const fs::path p = m_root / path;
        fs::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << text;
    }

    fs::path m_root;
};

TEST_P(LayerBreaches, IsReportedOnce)
{
    const auto found = layercheck::findings(m_root, kQt);
    const std::string expected = GetParam().expected;
    if (expected.empty()) {
        EXPECT_TRUE(found.empty()) << joined(found);
        return;
    }
    ASSERT_EQ(found.size(), 1u) << joined(found);
    EXPECT_NE(found.front().find(expected), std::string::npos) << found.front();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LayerBreaches,
    ::testing::Values(
        BreachCase{"none", {}, ""},
        BreachCase{"core_qt", {{"core/Record.h", "#include <QString>\n"}}, "<QString>, a Qt header"},
        BreachCase{"core_alsa", {{"core/Record.h", "#include <alsa/asoundlib.h>\n"}}, "an ALSA header"},
        BreachCase{"core_up", {{"core/Record.cpp", "#include \"io/Port.h\"\n"}}, "core/Record.cpp (vxcore) includes \"io/Port.h\" of vxmidi"},
        BreachCase{"core_app", {{"core/Record.h", "#include \"ui/Window.h\"\n"}}, "includes \"ui/Window.h\" of vxapp"},
        BreachCase{"midi_widgets", {{"io/Port.cpp", "#include <QWidget>\n"}}, "a Qt Widgets header"},
        BreachCase{"midi_gui", {{"io/Port.cpp", "#include <QtGui/QImage>\n"}}, "a Qt Gui header"},
        BreachCase{"midi_app", {{"io/Port.cpp", "#include \"ui/Window.h\"\n"}}, "of vxapp"},
        BreachCase{"unlisted", {{"io/Stray.h", "#pragma once\n"}}, "io/Stray.h belongs to no target"},
        BreachCase{"missing", {{"io/Port.cpp", "#include \"io/Gone.h\"\n"}}, "no file of the source tree"},
        BreachCase{"twice", {{"ui/CMakeLists.txt", "target_sources(vxapp PRIVATE Window.h ../core/Record.h)\n"}},
                   "more than one layer"},
        BreachCase{"window_aggregate",
                   {{"state/CMakeLists.txt", "target_sources(vxcore PRIVATE AppState.h Part.h)\n"},
                    {"state/AppState.h", "#pragma once\n#include \"state/Part.h\"\n"},
                    {"state/Part.h", "#pragma once\n"},
                    {"ui/Window.h", "#pragma once\n#include <QWidget>\n#include \"state/AppState.h\"\n"}},
                   "ui/Window.h (vxapp) includes \"state/AppState.h\", the whole shared state"},
        BreachCase{"window_part",
                   {{"state/CMakeLists.txt", "target_sources(vxcore PRIVATE AppState.h Part.h)\n"},
                    {"state/AppState.h", "#pragma once\n#include \"state/Part.h\"\n"},
                    {"state/Part.h", "#pragma once\n"},
                    {"ui/Window.h", "#pragma once\n#include <QWidget>\n#include \"state/Part.h\"\n"},
                    {"app/CMakeLists.txt", "target_sources(vxapp PRIVATE Wiring.cpp)\n"},
                    {"app/Wiring.cpp", "#include \"state/AppState.h\"\n#include \"ui/Window.h\"\n"},
                    {"io/Engine.cpp", "#include \"state/AppState.h\"\n"},
                    {"io/CMakeLists.txt", "target_sources(vxmidi PRIVATE Port.h Port.cpp Engine.cpp)\n"}},
                   ""},
        BreachCase{"foreign", {{"ui/CMakeLists.txt", "target_sources(vxapp PRIVATE Window.h)\nadd_library(extra STATIC)\n"}},
                   "none of the layers"}),
    [](const auto& info) { return std::string(info.param.name); });
