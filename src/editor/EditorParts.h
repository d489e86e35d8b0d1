#pragma once
// The parts of the shared state the editor window, its pages and its sync
// read and write: the program parts, the parameter model, the lists' shared
// state (the bank pane), the window flags (the key picker's) and the
// editor's clipboards. Named as the aggregate names them, so the editor's
// code reads the same through either.

#include "state/ProgramParts.h"

namespace vx {

class Copy_Module;
class VX_Module;
struct ListsState;
struct WindowFlags;

struct EditorParts : ProgramParts {
    VX_Module& VX;
    ListsState& lists;
    WindowFlags& windows;
    Copy_Module& Copy;
};

} // namespace vx
