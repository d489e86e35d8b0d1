#include "lists/RowLayouts.h"

#include <algorithm>

#include "state/ProgramNumber.h"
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

// What a row shows, before it is placed; the expanded-only texts are read
// only for expanded rows.
struct RowContent {
    std::string number;          // empty: no number
    bool hasName = true;         // false: a number cell alone
    std::string name;
    int nameX = 50;
    std::string category;
    bool arp = false;
    int arpX = 0;
    std::string tempo;
    int tempoX = 0;
    std::string rev, mod, pre;   // effect types
};

RowPicture compose(RowLayout layout, bool selected, const RowContent& content)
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

    if (!content.number.empty())
        add(content.number, 6, line1, 12, expanded, c.number);
    if (!content.hasName)
        return row;
    add(content.name, content.nameX, line1, 12, expanded, c.name);
    if (layout == RowLayout::NamesOnly)
        return row;
    if (!expanded) {
        add(content.category, 100, 28, 11, false, c.category);
        return row;
    }
    add(content.category, 50, 30, 11, false, c.category);
    if (content.arp)
        add("ARP", content.arpX, 42, 10, false, c.arp);
    add(content.tempo, content.tempoX, 42, 10, false, c.tempo);
    add(content.rev, 10, 42, 10, false, c.effects);
    add(content.mod, 50, 42, 10, false, c.effects);
    add(content.pre, 90, 42, 10, false, c.effects);
    return row;
}

} // namespace

RowPicture rowPicture(RowCell cell, RowLayout layout, const VX_Program& program, std::int64_t number,
                      bool selected, int width, int margin, bool arc)
{
    RowContent content;
    if (cell != RowCell::Copy)
        content.number = Declaration_Module::FormatPrg(number);
    content.hasName = cell != RowCell::Number;
    if (content.hasName) {
        content.name = program.Name();
        content.nameX = cell == RowCell::Bank ? 50 : 6;
    }
    if (content.hasName && layout != RowLayout::NamesOnly)
        content.category = Cat_Label(program.category(), arc);
    if (content.hasName && layout == RowLayout::Expanded) {
        content.arp = program.Arp_ON();
        content.arpX = width - margin - (selected ? 72 : 94);
        content.tempo = program.Arp_Tempo();
        content.tempoX = width - margin - 50;
        content.rev = program.FX_REV();
        content.mod = program.FX_MOD();
        content.pre = program.FX_PRE();
    }
    return compose(layout, selected, content);
}

RowPicture libraryRowPicture(RowLayout layout, Library_Class& library, std::int64_t c, std::int64_t i,
                             bool selected, int width, bool arc)
{
    RowContent content;
    content.number = std::to_string(i + 1);
    content.name = library.get_Name(c, i);
    if (layout != RowLayout::NamesOnly)
        content.category = Cat_Label(library.get_Cat(c, i), arc);
    if (layout == RowLayout::Expanded) {
        content.arp = library.getPar_Arp(c, i);
        content.arpX = width - 118;
        content.tempo = library.get_BPM(c, i);
        content.tempoX = width - 74;
        content.rev = FX_REV(library, c, i);
        content.mod = FX_MOD(library, c, i);
        content.pre = FX_PRE(library, c, i);
    }
    return compose(layout, selected, content);
}

RowPicture libraryRowPicture(RowLayout layout, const VX_Program& program, std::int64_t index, bool selected,
                             int width, bool arc)
{
    RowContent content;
    content.number = std::to_string(index + 1);
    content.name = program.Name();
    if (layout != RowLayout::NamesOnly)
        content.category = Cat_Label(program.category(), arc);
    if (layout == RowLayout::Expanded) {
        content.arp = program.Arp_ON();
        content.arpX = width - 118;
        if (const auto tempo = VX_Program::arpTempo(program.GetData()))
            content.tempo = "BPM " + std::to_string(*tempo);
        content.tempoX = width - 74;
        content.rev = program.FX_REV();
        content.mod = program.FX_MOD();
        content.pre = program.FX_PRE();
    }
    return compose(layout, selected, content);
}

} // namespace vx
