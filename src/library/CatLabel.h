#pragma once
// The texts that name categories and effect types, for every list, menu,
// dialog and file header that shows one.
//
// Categories 0-8 are the synthesizer's program categories, named after the
// selected model (looked up at each call, so a change of model renames them
// all at once); the library's own categories 9-30, and any other number, are
// "- n -". Effect types are the four-letter labels of a record's reverb or
// delay, modulation and pre-effect types (values 0-5; any other value has no
// label).

#include <cstdint>
#include <string>

namespace vx {

class Library_Class;
class PopupMenus;

// 0-8: the model's category names ("SYNTH" ... "USER"); any other n: "- n -".
std::string Cat_Label(std::int64_t n, bool arc);
// The same for narrow places: the ARC model's 3 and 4 are "PAD/AIR" and "BELL/DY".
std::string Cat_Label_short(std::int64_t n, bool arc);

// The effect-type labels of record i of library category c; empty for a
// record that does not exist or a type outside 0-5. The byte read is the
// one the parameter table gives for the effect type.
std::string FX_REV(const Library_Class& library, std::int64_t c, std::int64_t i); // "HALL" ... "BPMD"
std::string FX_MOD(const Library_Class& library, std::int64_t c, std::int64_t i); // "FLAN" ... "ROTR"
std::string FX_PRE(const Library_Class& library, std::int64_t c, std::int64_t i); // "DIST" ... "TONE"

// A menu of the nine named categories at the mouse: the category chosen,
// 0-8, or -1 when the menu was dismissed (or there are no menus to show).
std::int64_t pop_Category(PopupMenus* popups, bool arc);

} // namespace vx
