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
    LibraryRowTexts texts;
    texts.index = i;
    texts.name = library.get_Name(c, i);
    texts.category = library.get_Cat(c, i);
    texts.arp = library.getPar_Arp(c, i);
    texts.tempo = library.get_BPM(c, i);
    texts.reverb = FX_REV(library, c, i);
    texts.modulation = FX_MOD(library, c, i);
    texts.preEffect = FX_PRE(library, c, i);
    return libraryRowPicture(layout, texts, selected, width, arc);
}

RowPicture libraryRowPicture(RowLayout layout, const LibraryRowTexts& texts, bool selected, int width, bool arc)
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

    add(std::to_string(texts.index + 1), {6, line1, 12, expanded}, colours.number);
    add(texts.name, {50, line1, 12, expanded}, colours.name);
    if (layout == RowLayout::NamesOnly)
        return row;

    const std::string category = Cat_Label(texts.category, arc);
    if (!expanded) {
        add(category, {100, 28, 11, false}, colours.category);
        return row;
    }
    add(category, {50, 30, 11, false}, colours.category);
    if (texts.arp)
        add("ARP", {width - 118, 42, 10, false}, colours.arp);
    add(texts.tempo, {width - 74, 42, 10, false}, colours.tempo);
    add(texts.reverb, {10, 42, 10, false}, colours.effects);
    add(texts.modulation, {50, 42, 10, false}, colours.effects);
    add(texts.preEffect, {90, 42, 10, false}, colours.effects);
    return row;
}

LibraryRowTexts libraryRowTexts(const VX_Program& program, std::int64_t index)
{
    LibraryRowTexts texts;
    texts.index = index;
    texts.name = program.Name();
    texts.category = program.category();
    texts.arp = program.Arp_ON();
    const Block record = program.GetData();
    if (const auto tempo = VX_Program::arpTempo(record))
        texts.tempo = "BPM " + std::to_string(*tempo);
    texts.reverb = program.FX_REV();
    texts.modulation = program.FX_MOD();
    texts.preEffect = program.FX_PRE();
    return texts;
}

} // namespace vx
