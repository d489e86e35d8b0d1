#pragma once
// What a program row shows, where and in which colour, for the three view
// layouts; the row painters of the application layer draw exactly this.
//
// Three kinds of row cell:
//   Bank    a bank program with its number (bank lists)
//   Copy    a program without a number (column 1 of the copy lists)
//   Number  only a position number (column 0 of the copy lists)
// and the library's rows: a record of a library category with its position
// in the category from 1 (libraryRowPicture).
// Every cell has a background (a 0x0078D7 fill when selected, else the LCD
// picture: the small one for names-only rows), its texts drawn at x with
// their baseline at y, without wrapping, and a one-pixel 0x8F8F8F line along
// its bottom row.

#include <cstdint>
#include <string>
#include <vector>

#include "lists/List_Module.h"
#include "library/Library_Class.h"
#include "program/VX_Program.h"

namespace vx {

enum class RowCell { Bank, Copy, Number };

struct RowText {
    std::string text;
    int x = 0;
    int baseline = 0;
    int size = 12;        // pixels
    bool bold = false;
    std::uint32_t rgb = 0; // 0xRRGGBB
};

struct RowPicture {
    bool selected = false;
    bool smallLcd = false;            // the names-only background picture
    std::vector<RowText> texts;       // in drawing order
};

inline constexpr std::uint32_t kRowSelectedFill = 0x0078D7;
inline constexpr std::uint32_t kRowSeparator = 0x8F8F8F;
inline constexpr int kRowMargin = 24; // right margin the lists keep free for their scroll bar

// The row of a cell `width` pixels wide. `number` is the program number
// (Bank) or the row position (Number), shown + 1 with three digits; the
// program is not read for a Number cell. `margin` moves the right-hand texts
// of the expanded layout in from the right edge; `arc` picks the category
// names of the ARC model.
RowPicture rowPicture(RowCell cell, RowLayout layout, const VX_Program& program, std::int64_t number,
                      bool selected, int width, int margin, bool arc);

// The row of record i of library category c in a cell `width` pixels wide:
// i + 1 without leading zeros, the name, the category named by the record's
// own category byte and, expanded, the arpeggiator mark ("ARP", at
// width - 118), the tempo ("BPM 120", at width - 74) and the three effect
// types. Read through the library's accessors, which blank name bytes below
// 20 in the stored record. A record that does not exist shows what the
// accessors answer for it (its number, empty texts).
RowPicture libraryRowPicture(RowLayout layout, Library_Class& library, std::int64_t c, std::int64_t i,
                             bool selected, int width, bool arc);

} // namespace vx
