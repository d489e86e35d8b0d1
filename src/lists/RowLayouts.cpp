#include "lists/RowLayouts.h"

#include <algorithm>

#include "app/AppState.h"
#include "library/CatLabel.h"

namespace vx {

namespace {

struct Colours {
    std::uint32_t number, name, category, arp, tempo, effects;
};
constexpr Colours kSelected{0xF0C646, 0xFFFFFE, 0x8BB5E2, 0xE18324, 0xC4ECFF, 0xDDBFF9};
constexpr Colours kUnselected{0xECB613, 0xF4F4F4, 0x8BB5E2, 0xE18324, 0x51C7FF, 0xCA9AF5};

// First line: baseline 15 (13 in names-only rows); bold only when expanded.
int firstBaseline(RowLayout layout)
{
    return layout == RowLayout::NamesOnly ? 13 : 15;
}

struct Placed {
    int x, baseline, size;
    bool bold;
};

} // namespace

RowPicture rowPicture(RowCell cell, RowLayout layout, const VX_Program& program, std::int64_t number,
                      bool selected, int width, int margin, bool arc)
{
    RowPicture row;
    row.selected = selected;
    row.smallLcd = layout == RowLayout::NamesOnly;
    const Colours& c = selected ? kSelected : kUnselected;
    const bool expanded = layout == RowLayout::Expanded;
    const int line1 = firstBaseline(layout);
    auto add = [&](std::string text, int x, int y, int size, bool bold, std::uint32_t rgb) {
        row.texts.push_back(RowText{std::move(text), x, y, size, bold, rgb});
    };

    if (cell != RowCell::Copy)
        add(Declaration_Module::FormatPrg(number), 6, line1, 12, expanded, c.number);
    if (cell == RowCell::Number)
        return row;

    add(program.Name(), cell == RowCell::Bank ? 50 : 6, line1, 12, expanded, c.name);
    if (layout == RowLayout::NamesOnly)
        return row;

    const std::string category = Cat_Label(program.category(), arc);
    if (!expanded) {
        add(category, 100, 28, 11, false, c.category);
        return row;
    }
    add(category, 50, 30, 11, false, c.category);
    if (program.Arp_ON())
        add("ARP", width - margin - (selected ? 72 : 94), 42, 10, false, c.arp);
    add(program.Arp_Tempo(), width - margin - 50, 42, 10, false, c.tempo);
    add(program.FX_REV(), 10, 42, 10, false, c.effects);
    add(program.FX_MOD(), 50, 42, 10, false, c.effects);
    add(program.FX_PRE(), 90, 42, 10, false, c.effects);
    return row;
}

RowPicture libraryRowPicture(RowLayout layout, Library_Class& library, std::int64_t c, std::int64_t i,
                             bool selected, int width, bool arc)
{
    RowPicture row;
    row.selected = selected;
    row.smallLcd = layout == RowLayout::NamesOnly;
    const Colours& colours = selected ? kSelected : kUnselected;
    const bool expanded = layout == RowLayout::Expanded;
    const int line1 = firstBaseline(layout);
    auto add = [&](std::string text, Placed at, std::uint32_t rgb) {
        row.texts.push_back(RowText{std::move(text), at.x, at.baseline, at.size, at.bold, rgb});
    };

    add(std::to_string(i + 1), {6, line1, 12, expanded}, colours.number);
    add(library.get_Name(c, i), {50, line1, 12, expanded}, colours.name);
    if (layout == RowLayout::NamesOnly)
        return row;

    const std::string category = Cat_Label(library.get_Cat(c, i), arc);
    if (!expanded) {
        add(category, {100, 28, 11, false}, colours.category);
        return row;
    }
    add(category, {50, 30, 11, false}, colours.category);
    if (library.getPar_Arp(c, i))
        add("ARP", {width - 118, 42, 10, false}, colours.arp);
    add(library.get_BPM(c, i), {width - 74, 42, 10, false}, colours.tempo);
    add(FX_REV(library, c, i), {10, 42, 10, false}, colours.effects);
    add(FX_MOD(library, c, i), {50, 42, 10, false}, colours.effects);
    add(FX_PRE(library, c, i), {90, 42, 10, false}, colours.effects);
    return row;
}

} // namespace vx
