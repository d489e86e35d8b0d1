#pragma once
// Features reached by a number or a name: the editor's menus, the
// owner-drawn buttons' commands and other windows open feature windows and
// run program operations through here, so a window of a later part only
// has to be registered to be reachable.
//
// - OpenByCode: 501 bank manager, 503 program genetics, 505 morpher,
//   506 snapshots, 508 phantom banks (windows), 800 adds the edit program to
//   the snapshots; any other code does nothing.
// - EditorsListMenu: named commands ("Receive", "Send", "Write", "Piano" ...),
//   compared as whole strings; an unknown name does nothing.
// - ProgramListMenu: program operations by code (copy to the program
//   clipboard, save or load a single-program file, rename a bank program).
// - SetCategory: the categories 0-7 at the mouse; -1 when none was chosen.
//
// Nothing here keeps state. A window that does not exist yet (its part is
// not built) is simply not shown.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "base/FeatureWindows.h"
#include "midi/EngineViews.h"
#include "params/Codes.h"
#include "state/ProgramParts.h"

namespace vx {

class Dump_req_Module;
class File_Manager;
class ProgramDisplay;
class SnapshotList;
class SysexSender;
class VX_MIDI_Module;
class VX_Program;

// The rename dialog on a program: mode "ED" renames the edit program and
// sends it, "BN" renames bank program `second` and writes it to that slot.
class RenameView {
public:
    virtual ~RenameView() = default;
    virtual void Set_Rename(VX_Program& program, std::int64_t first, std::int64_t second, const std::string& mode) = 0;
};

// The program clipboard holds at most this many programs (elements 0-10000).
inline constexpr std::int64_t kProgramClipboardSize = 10001;

class ModPop final : public CommandHost {
public:
    struct Services {
        FeatureWindows* windows = nullptr;
        SnapshotList* snapshots = nullptr;
        VX_MIDI_Module* midi = nullptr;
        Dump_req_Module* requests = nullptr;
        SysexSender* sender = nullptr;
        ProgramDisplay* display = nullptr;
        File_Manager* files = nullptr;
        RenameView* rename = nullptr;
        PopupMenus* popups = nullptr;
    };

    ModPop(ProgramParts state, Services services) : m_state(state), m_services(services) {}
    void setServices(const Services& services) { m_services = services; }
    const Services& services() const { return m_services; }

    // CommandHost: what the button commands reach.
    void OpenByCode(std::int64_t code) override { OpenByCode(code, 0, 0); }
    void EditorsListMenu(const std::string& name) override;

    void OpenByCode(std::int64_t code, std::int64_t, std::int64_t);
    void ProgramListMenu(std::int64_t code, std::int64_t n);
    std::int64_t SetCategory();

private:
    void show(FeatureWindow window);

    ProgramParts m_state;
    Services m_services;
};

} // namespace vx
