#include "generators/PatchAssembly.h"

#include <cctype>

#include "params/ParamTable.h"

namespace vx {

namespace {

std::string lowerGroupName(std::int64_t group)
{
    std::string text(GrpName[static_cast<std::size_t>(group)]);
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

} // namespace

std::vector<int> patchRowGroups(std::int64_t row)
{
    std::vector<int> groups;
    if (row == PatchRows::kWholeProgram) {
        for (int g = 0; g < kGroupCount; ++g)
            groups.push_back(g);
    } else if (PatchRows::isGroupRow(row)) {
        groups.push_back(static_cast<int>(row));
    } else if (PatchRows::isTimbreRow(row)) {
        const int first = PatchRows::firstRowOfTimbre(row);
        for (int g = first; g < first + PatchRows::kTimbreGroupCount; ++g)
            groups.push_back(g);
    }
    return groups;
}

bool assemblePatchRow(VX_Program& edit, std::int64_t row, const VX_Program& source)
{
    if (!PatchRows::isRow(row) || !edit.hasWholeRecord() || !source.hasWholeRecord())
        return false;
    if (row == PatchRows::kWholeProgram)
        return edit.CopyFrom(source);
    bool copied = true;
    for (const int group : patchRowGroups(row))
        copied = edit.Fun_SetGroup(group, source) && copied;
    return copied;
}

std::vector<PatchPutBack> patchPutBacks(const PatchLockValues& noted, const PatchLockStates& locks)
{
    std::vector<PatchPutBack> putBacks;
    for (std::size_t k = 0; k < kPatchLockParams.size(); ++k)
        if (locks[k])
            putBacks.push_back({kPatchLockParams[k], noted[k]});
    return putBacks;
}

bool applyPutBacks(VX_Program& program, std::span<const PatchPutBack> putBacks)
{
    bool stored = true;
    for (const PatchPutBack& p : putBacks)
        stored = program.storeParamValue(p.param, p.value) && stored;
    return stored;
}

std::string patchProgramLabel(std::int64_t program)
{
    return "P " + std::to_string(program + 1);
}

std::string patchChoiceText(std::int64_t row, const std::string& label, const std::string& name)
{
    if (PatchRows::isGroupRow(row))
        return "Replace " + lowerGroupName(row) + " group  with parameters from  " + label + "  " + name;
    return "Replace with Voice  form: " + label + "  " + name;
}

std::string patchHoverText(std::int64_t row, const std::string& layer, const std::string& label,
                           const std::string& name)
{
    if (PatchRows::isGroupRow(row))
        return "Replace " + lowerGroupName(row) + " group with paramers from voice " + layer + " " + label + " " + name;
    if (PatchRows::isTimbreRow(row))
        return std::string("Replace all timbre ") + (row == PatchRows::kTimbreA ? "A" : "B")
               + " groups with parameters from voice " + label + " " + name;
    return "Replace current voice with the voice form: " + label + "  " + name;
}

} // namespace vx
