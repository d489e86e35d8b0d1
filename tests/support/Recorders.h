#pragma once
// Recording stand-ins for the neighbours a part hands its work to, one of
// each kind, shared by every test folder: each keeps what it was given.

#include <QString>

#include <string>
#include <vector>

#include "state/AppState.h"
#include "base/FeatureWindows.h"
#include "files/FileServices.h"
#include "menus/EditMenuCommands.h"
#include "menus/ModPop.h"
#include "midi/Engine.h"

namespace vx::fakes {

class RecordingBankLoader : public BankLoaderView {
public:
    struct Shown {
        int mode, first, last;
        bool operator==(const Shown&) const = default;
    };
    void Show_PST(int mode, int first, int last) override { shown.push_back({mode, first, last}); }
    std::vector<Shown> shown;
};

class FakeSnapshots : public SnapshotList {
public:
    std::vector<VX_Program> list;
    const std::vector<VX_Program>& snapshots() const override { return list; }
    void AddSnapShot(const VX_Program& program) override { list.push_back(program); }
};

class RecordingLog : public SysexLog {
public:
    void PrintXR(const Block& message) override { lines.push_back(message); }
    std::vector<Block> lines;
};

struct RecordingWindows : FeatureWindows {
    std::vector<FeatureWindow> shown;
    bool showWindow(FeatureWindow window) override
    {
        shown.push_back(window);
        return true;
    }
};

// The rename dialog answered at once with OK and the scripted name, as its
// OK does in mode "ED": the name goes into the program, which is sent.
struct OkRename : RenameView {
    std::string name = "Renamed";
    std::vector<std::string> modes;
    AppState* state = nullptr;
    Engine* engine = nullptr;
    void Set_Rename(VX_Program& program, std::int64_t, std::int64_t, const std::string& mode) override
    {
        modes.push_back(mode);
        program.SetNameText(name);
        if (mode == "ED")
            program.Send_To_Edit(true, dumpRoute(*state, engine->sysexSender()), state->editor.EVL_EDIT, engine->display());
    }
};

struct RecordingAddToLibrary : AddToLibraryView {
    std::vector<VX_Program> offered;
    void AddToLib(const VX_Program& program) override { offered.push_back(program); }
};

struct RecordingUrls : UrlOpener {
    std::vector<QString> opened;
    void openUrl(const QString& address) override { opened.push_back(address); }
};

} // namespace vx::fakes
