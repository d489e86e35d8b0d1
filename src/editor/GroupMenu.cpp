#include "editor/GroupMenu.h"

#include "program/Copy_Module.h"

namespace vx::GroupMenu {

std::vector<PopupEntry> entries(std::int64_t group, bool sync)
{
    std::vector<PopupEntry> menu;
    PopupEntry syncItem{"Sync Timbre A-B Parameters", kSync, false};
    syncItem.checked = sync;
    menu.push_back(syncItem);
    const std::string name(Copy_Module::CopyFunName(group));
    if (!name.empty()) {
        menu.push_back(PopupEntry{{}, 0, true});
        menu.push_back(PopupEntry{"Copy " + name, kCopySection, false});
        menu.push_back(PopupEntry{"Paste " + name, kPasteSection, false});
    }
    menu.push_back(PopupEntry{{}, 0, true});
    switch (Copy_Module::CopyFunTimbreNo(group)) {
    case 0:
        menu.push_back(PopupEntry{"Copy Timbre A", kCopyTimbreA, false});
        menu.push_back(PopupEntry{"Paste Timbre to A", kPasteTimbreA, false});
        break;
    case 1:
        menu.push_back(PopupEntry{"Copy Timbre B", kCopyTimbreB, false});
        menu.push_back(PopupEntry{"Paste Timbre to B", kPasteTimbreB, false});
        break;
    default:
        break;
    }
    return menu;
}

} // namespace vx::GroupMenu
