#pragma once
// What the library list's commands will do, decided before anything
// changes: the texts of its context menu, the question and the bank
// locations of a write to the bank, the count a category box shows and the
// height the list takes. Plain functions of the library, the list's
// selection (rows of the current category, ascending) and the bank.

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "program/VX_Program.h"

namespace vx {

class Library_Class;

namespace LibraryListPlans {

// Context-menu indices; 5 is a separator.
enum MenuIndex : std::int64_t {
    kCopy = 0,
    kPaste = 1,
    kCut = 2,
    kDelete = 3,
    kRename = 4,
    kSeparator = 5,
    kSelectAll = 6,
    kMenuSize = 7
};

// "(25)" for a category of 25 records, "-" for an empty one.
std::string fun_getCatSizeString(std::int64_t count);

// Row r of category c as menus name it: r + 1, two blanks and the record's
// 12 name bytes (blanks kept), shown as Latin-1.
std::string rowText(Library_Class& library, std::int64_t c, std::int64_t r);
// One selected row: its row text; several: the first's, " ... ", the last's.
std::string selectionText(Library_Class& library, std::int64_t c, std::span<const std::int64_t> rows);

// Copy, Paste (only while the clipboard holds programs), Cut, Delete and
// Rename of the selection, a separator and "Select All". Empty texts (no
// item) for no selection at all.
std::array<std::string, kMenuSize> menuTexts(Library_Class& library, std::int64_t c,
                                             std::span<const std::int64_t> rows);

// A write of selected library records into the bank from location `first`:
// the locations first..last (last = first + count - 1, at most 299) and the
// question, its title included. Empty (no locations) for a negative first,
// a first past the bank or no rows.
struct LibraryWritePlan {
    std::int64_t first = -1;
    std::int64_t last = -1;
    std::string title;    // "Write to/Replace Program: " or "... Programs: "
    std::string question; // "001 NAME?" or "299NAME  . . .  300NAME?"
    bool empty() const { return first < 0; }
    std::int64_t count() const { return empty() ? 0 : last - first + 1; }
};
LibraryWritePlan planWrite(std::span<const VX_Program> bank, std::int64_t first, std::int64_t selectedCount);

// The list's height: its rows and 4 pixels, or, when that reaches the room
// left in its window (the window's height less the list's top less 20),
// that room with a scroll bar.
struct ListHeight {
    std::int64_t height = 0;
    bool scrollBar = false;
};
ListHeight setHeight(std::int64_t parentHeight, std::int64_t top, std::int64_t rows, std::int64_t rowHeight);

} // namespace LibraryListPlans
} // namespace vx
