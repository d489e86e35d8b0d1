#pragma once
// The layer check. The program is built in three layers, one CMake target
// each, and a layer may use only itself and the layers below it:
//   vxcore  standard C++ only: no Qt, no ALSA, nothing of vxmidi or vxapp
//   vxmidi  Qt Core and ALSA: no Qt Gui or Qt Widgets, nothing of vxapp
//   vxapp   Qt Widgets: anything below it
// and the program itself (an add_executable target) sits on top. Within
// vxapp, only the wiring (app/) includes the aggregate of the shared state
// (state/AppState.h); every window takes the parts it uses.
//
// The owner of a file is read from the CMake lists under the source folder
// (target_sources, add_library and add_executable lines), so a folder added
// later is checked as soon as its CMakeLists.txt adds its files. Linking
// alone does not catch a header-only breach, nor a header that no target
// lists; this check does.

#include <filesystem>
#include <string>
#include <vector>

namespace layercheck {

// The include folders of the Qt modules: a header found in one of them
// belongs to that module.
struct QtDirs {
    std::filesystem::path core;
    std::filesystem::path gui;
    std::filesystem::path widgets;
};

// Every breach in the tree under srcDir, one readable line each, naming the
// file, what it includes and why that is outside its layer. Empty when the
// tree keeps its layers.
std::vector<std::string> findings(const std::filesystem::path& srcDir, const QtDirs& qt);

} // namespace layercheck
