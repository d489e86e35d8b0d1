#include "base/Dialogs.h"

namespace vx {

namespace {

// Texts as menu entries, each tagged with its position.
std::vector<MenuEntry> textEntries(const std::vector<std::string>& texts, const std::vector<bool>& checked)
{
    std::vector<MenuEntry> entries;
    entries.reserve(texts.size());
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (texts[i] == "-")
            entries.push_back(MenuEntry{{}, 0, true});
        else if (!texts[i].empty())
            entries.push_back(MenuEntry{texts[i], static_cast<std::int64_t>(i), false, i < checked.size() && checked[i]});
    }
    return entries;
}

} // namespace

std::int64_t popUpTexts(PopupMenus* popups, const std::vector<std::string>& texts, const MenuPlace& place,
                        const std::vector<bool>& checked)
{
    if (popups == nullptr)
        return -1;
    const std::int64_t tag = popups->popUp(textEntries(texts, checked), place);
    // Only a tag the menu was given counts: a separator's or a skipped text's
    // position is no choice.
    if (tag < 0 || tag >= static_cast<std::int64_t>(texts.size()))
        return -1;
    const std::string& chosen = texts[static_cast<std::size_t>(tag)];
    return chosen.empty() || chosen == "-" ? -1 : tag;
}

void updatePopUpTexts(PopupMenus* popups, const std::vector<std::string>& texts, const std::vector<bool>& checked)
{
    if (popups != nullptr)
        popups->updateOpenMenu(textEntries(texts, checked));
}

} // namespace vx
