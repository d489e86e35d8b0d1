#pragma once
// What the bank list's commands will do, decided before anything changes:
// the context-menu texts, and for paste and initialise the program numbers
// written and the question asked first. Plain functions of the bank, the
// list's selection and view, and the program clipboard.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "program/VX_Program.h"

namespace vx {

class Library_Class;

namespace BankListPlans {

// Context-menu indices; 4-8 stay empty.
enum MenuIndex : std::int64_t { kCopy = 0, kPaste = 1, kRename = 2, kInitialize = 3, kMenuSize = 9 };

// The menu texts for the selected programs (top down, non-empty) with
// `current` the program of the row the menu opened on (made current unless a
// write in line holds the pick). Several rows: Copy and Initialize of the
// range. One row: Copy, Paste while the clipboard holds programs, Rename and
// Initialize, each naming that program.
std::array<std::string, kMenuSize> menuTexts(std::span<const VX_Program> bank,
                                             std::span<const std::int64_t> selected, std::int64_t current,
                                             const Library_Class& library);

// A write into the bank: the program numbers, in queue order, and the question.
struct BankWritePlan {
    std::vector<std::int64_t> locations;
    std::string question;
    bool empty() const { return locations.empty(); }
};

// "Write to/Replace Program: 005 NAME in the Bank?" when a equals b, else
// "Write to/Replace Programs: 005  . . . 009 in the Bank?".
std::string writeReplaceQuestion(std::span<const VX_Program> bank, std::int64_t a, std::int64_t b);

// Paste of `copyCount` clipboard programs from program a on: a .. a+count-1
// (at most 299) in a view of consecutive programs, only a in a category view.
BankWritePlan planPaste(std::span<const VX_Program> bank, std::int64_t a, bool categoryView,
                        std::int64_t copyCount);
// Initialise of the selected programs (exactly those), only the first in a category view.
BankWritePlan planInitialize(std::span<const VX_Program> bank, std::span<const std::int64_t> selected,
                             bool categoryView);

} // namespace BankListPlans
} // namespace vx
