#pragma once
// The program's rename host: the edit program and the programs of the bank
// mirror are renamed here and sent to the synthesizer (the edit program as
// one edit-buffer dump and shown again, a bank program as a run of one in the
// transmit queue, which writes the bank mirror and refreshes the bank lists
// at once and sends the dump to its number in its turn), and the snapshots of the
// snapshot list (which tells its window). The places other windows own
// (library entries, phantom slots) are written through the
// handlers those windows set; while a handler is unset nothing is written
// there. The category menu opens through the pop-up menus given.

#include <functional>
#include <optional>
#include <string>

#include "controls/RenameDialog.h"
#include "state/ProgramParts.h"

namespace vx {

class DUMP_Class;
class QSnapShots;
class ProgramDisplay;
class SysexSender;

class ProgramRenameHost final : public RenameHost {
public:
    ProgramRenameHost(ProgramParts app, QSnapShots& snapshots, SysexSender& sender, ProgramDisplay& display,
                      DUMP_Class& queue, PopupMenus* popups)
        : m_app(app), m_snapshots(snapshots), m_sender(sender), m_display(display), m_queue(queue), m_popups(popups)
    {
    }

    bool isArc() const override;
    PopupMenus* popups() override { return m_popups; }
    void applyRename(const RenameRequest& request) override;
    std::optional<std::string> libraryName(std::int64_t category, std::int64_t index) override;
    std::optional<VX_Program> phantomProgram(std::int64_t slot) override;

    // Renames in places other windows own ("LL", "PHAN").
    std::function<void(const RenameRequest&)> renameElsewhere;
    std::function<std::optional<std::string>(std::int64_t, std::int64_t)> libraryEntryName;
    std::function<std::optional<VX_Program>(std::int64_t)> phantomSlot;

private:
    ProgramParts m_app;
    QSnapShots& m_snapshots;
    SysexSender& m_sender;
    ProgramDisplay& m_display;
    DUMP_Class& m_queue;
    PopupMenus* m_popups;
};

} // namespace vx
