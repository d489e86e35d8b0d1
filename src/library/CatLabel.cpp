#include "library/CatLabel.h"

#include <array>

#include "base/Dialogs.h"
#include "library/Library_Class.h"

namespace vx {

namespace {

constexpr std::int64_t kNamedCategories = 9;

constexpr std::array<const char*, kNamedCategories> kLabelsOrg{
    "SYNTH", "LEAD", "BASS", "BRASS", "STRINGS", "PIANO", "KEY", "SE/VOC", "USER"};
constexpr std::array<const char*, kNamedCategories> kLabelsArc{
    "SYNTH", "LEAD", "BASS", "PAD/AIRY", "BELL/DECAY", "MOTION", "SE/VOC", "MISC", "USER"};
constexpr std::array<const char*, kNamedCategories> kShortLabelsArc{
    "SYNTH", "LEAD", "BASS", "PAD/AIR", "BELL/DY", "MOTION", "SE/VOC", "MISC", "USER"};

std::string labelOf(std::int64_t n, const std::array<const char*, kNamedCategories>& labels)
{
    if (n >= 0 && n < kNamedCategories)
        return labels[static_cast<std::size_t>(n)];
    return "- " + std::to_string(n) + " -";
}

// The record as a program, for the effect types its parameter bytes hold.
VX_Program recordOf(const Library_Class& library, std::int64_t c, std::int64_t i)
{
    VX_Program program;
    program.SetData(library.getItem(i, c));
    return program;
}

} // namespace

std::string Cat_Label(std::int64_t n, bool arc)
{
    return labelOf(n, arc ? kLabelsArc : kLabelsOrg);
}

std::string Cat_Label_short(std::int64_t n, bool arc)
{
    return labelOf(n, arc ? kShortLabelsArc : kLabelsOrg);
}

std::string FX_REV(const Library_Class& library, std::int64_t c, std::int64_t i)
{
    return recordOf(library, c, i).FX_REV();
}

std::string FX_MOD(const Library_Class& library, std::int64_t c, std::int64_t i)
{
    return recordOf(library, c, i).FX_MOD();
}

std::string FX_PRE(const Library_Class& library, std::int64_t c, std::int64_t i)
{
    return recordOf(library, c, i).FX_PRE();
}

std::int64_t pop_Category(PopupMenus* popups, bool arc)
{
    std::vector<std::string> labels;
    for (std::int64_t c = 0; c < kNamedCategories; ++c)
        labels.push_back(Cat_Label(c, arc));
    const std::int64_t chosen = popUpTexts(popups, labels, MenuPlace::mouse());
    return chosen >= 0 && chosen < kNamedCategories ? chosen : -1;
}

} // namespace vx
