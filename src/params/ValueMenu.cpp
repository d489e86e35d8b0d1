#include "params/ValueMenu.h"

#include "globals/GlbValueTexts.h"
#include "params/ControlServices.h"
#include "params/ParamTable.h"
#include "params/ValueTexts.h"

namespace vx {

namespace {

// Items for min, min + 1 ... max while each value has a text. The loop steps
// without ever computing max + 1, so a range ending at the largest value is safe.
template <typename TextOf>
std::vector<ValueMenuItem> buildItems(std::int64_t min, std::int64_t max, TextOf textOf)
{
    std::vector<ValueMenuItem> items;
    if (min > max)
        return items;
    for (std::int64_t v = min; items.size() < kMaxValueMenuItems; ++v) {
        std::string title = textOf(v);
        if (title.empty())
            break;
        items.push_back({std::move(title), v});
        if (v == max)
            break;
    }
    return items;
}

// A menu answer is taken only when it is one of the items' values.
std::int64_t checkedChoice(const std::vector<ValueMenuItem>& items, std::int64_t chosen)
{
    for (const ValueMenuItem& item : items)
        if (item.tag == chosen)
            return chosen;
    return kMenuNoChoice;
}

} // namespace

std::vector<ValueMenuItem> BuildValueMenuItems(std::int64_t min, std::int64_t max, std::int64_t kind, bool arc)
{
    return buildItems(min, max, [&](std::int64_t v) { return ValueTexts::SndValDes(kind, v, arc); });
}

std::vector<ValueMenuItem> BuildGlobalValueMenuItems(std::int64_t min, std::int64_t max, std::int64_t kind,
                                                     const ProgramNameSource* names)
{
    return buildItems(min, max, [&](std::int64_t v) { return GlobalTexts::GlbValDes(kind, v, names); });
}

namespace Ult5Module {

std::int64_t Menu_Parameter(std::int64_t index, std::int64_t xOffset, std::int64_t /*spare*/,
                            const ValueMenuParam& param, bool arc, PopupMenus& presenter,
                            OscTypeChooser& chooser)
{
    if (index < 0 || index >= kProgramParamCount)
        return kMenuNoChoice;
    if (param.Param == ValueKind::kOscType) {
        chooser.ShowMe(index);
        return kMenuChooserShown;
    }
    const std::vector<ValueMenuItem> items = BuildValueMenuItems(param.Min, param.Max, param.Param, arc);
    return checkedChoice(items, presenter.popUp(items, MenuPlace::mouse(xOffset)));
}

std::int64_t Menu_Global(std::int64_t index, std::int64_t xOffset, const GlobalTable& GlbV,
                         PopupMenus& presenter)
{
    if (index < 0 || index >= kGlobalEntryCount)
        return kMenuNoChoice;
    const QvzGlbCont& entry = GlbV[static_cast<std::size_t>(index)];
    const std::vector<ValueMenuItem> items =
        BuildGlobalValueMenuItems(entry.Min, entry.Max, entry.Param,
                                  entry.Services != nullptr ? entry.Services->programNames : nullptr);
    return checkedChoice(items, presenter.popUp(items, MenuPlace::mouse(xOffset)));
}

} // namespace Ult5Module
} // namespace vx
