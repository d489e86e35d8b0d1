#include "program/Copy_Module.h"

#include <initializer_list>
#include <span>
#include <utility>

#include "params/VX_Module.h"
#include "state/EditorState.h"

namespace vx {

namespace {

constexpr std::int64_t kTimbreStep = 80;

// A section: runs of timbre-A parameter numbers, walked in this order by
// every copy and paste.
using Runs = std::initializer_list<std::pair<int, int>>;

// Amplifier, filter, pitch, voice.
constexpr Runs kAmpFlt = {{54, 57}, {46, 53}, {20, 27}, {16, 19}};
// Oscillators (type, semitone, tune, CTRL 1, CTRL 2 of each in turn, then the
// three levels), so each type is applied before its CTRL values; then EG 1, EG 2.
constexpr Runs kOsc = {{28, 45}, {58, 62}, {63, 67}};
constexpr Runs kLFO = {{68, 77}};
constexpr Runs kVirPar = {{78, 95}};
constexpr Runs kFX = {{176, 186}};
constexpr Runs kArp = {{221, 232}};
constexpr Runs kVoc = {{187, 200}};   // not the band levels 201-216 nor 217-220

std::int64_t shiftOf(std::int64_t timbre)
{
    return timbre == 0 ? 0 : kTimbreStep;
}

void copySection(std::array<std::int64_t, 501>& parC, Runs runs, std::int64_t shift, const VX_Module& model)
{
    for (const auto& [first, last] : runs) {
        for (int n = first; n <= last; ++n) {
            if (const QvzVirCont* control = model.control(n + shift))
                parC[static_cast<std::size_t>(n)] = control->xValue;
        }
    }
}

void pasteSection(const std::array<std::int64_t, 501>& parC, Runs runs, std::int64_t shift, VX_Module& model)
{
    for (const auto& [first, last] : runs) {
        for (int n = first; n <= last; ++n) {
            if (QvzVirCont* control = model.control(n + shift))
                control->setValue(parC[static_cast<std::size_t>(n)], true);
        }
    }
}

enum class Section { None, AmpFlt, Osc, LFO, VirPar, FX, Arp, Voc };

Section sectionOf(std::int64_t group)
{
    if (group >= 13 && group <= 24)
        group -= 12;
    switch (group) {
    case 1: case 4: case 10: case 11: return Section::AmpFlt;
    case 2: case 3: case 7: case 8: case 9: return Section::Osc;
    case 5: case 6: return Section::LFO;
    case 12: return Section::VirPar;
    case 25: return Section::FX;
    case 26: return Section::Arp;
    case 27: return Section::Voc;
    default: return Section::None;
    }
}

} // namespace

void Copy_Class::Fun_Copy_Arp(const VX_Module& model)
{
    copySection(ParC, kArp, 0, model);
    Copy_Arp = true;
}

void Copy_Class::Fun_Copy_Voc(const VX_Module& model)
{
    copySection(ParC, kVoc, 0, model);
    Copy_Voc = true;
}

void Copy_Class::Fun_Copy_FX(const VX_Module& model)
{
    copySection(ParC, kFX, 0, model);
    Copy_FX = true;
}

void Copy_Class::Fun_Copy_AmpFlt(std::int64_t timbre, const VX_Module& model)
{
    copySection(ParC, kAmpFlt, shiftOf(timbre), model);
    Copy_AmpFlt = true;
}

void Copy_Class::Fun_Copy_OSC(std::int64_t timbre, const VX_Module& model)
{
    copySection(ParC, kOsc, shiftOf(timbre), model);
    Copy_Osc = true;
}

void Copy_Class::Fun_Copy_VirPar(std::int64_t timbre, const VX_Module& model)
{
    copySection(ParC, kVirPar, shiftOf(timbre), model);
    Copy_VirPar = true;
}

void Copy_Class::Fun_Copy_LFO(std::int64_t timbre, const VX_Module& model)
{
    copySection(ParC, kLFO, shiftOf(timbre), model);
    Copy_LFO = true;
}

void Copy_Class::Fun_Paste_AmpFlt(std::int64_t timbre, VX_Module& model) const
{
    pasteSection(ParC, kAmpFlt, shiftOf(timbre), model);
}

void Copy_Class::Fun_Paste_Arp(VX_Module& model) const
{
    pasteSection(ParC, kArp, 0, model);
}

void Copy_Class::Fun_Paste_FX(VX_Module& model) const
{
    pasteSection(ParC, kFX, 0, model);
}

void Copy_Class::Fun_Paste_OSC(std::int64_t timbre, VX_Module& model) const
{
    pasteSection(ParC, kOsc, shiftOf(timbre), model);
}

void Copy_Class::Fun_Paste_VirPar(std::int64_t timbre, VX_Module& model) const
{
    pasteSection(ParC, kVirPar, shiftOf(timbre), model);
}

void Copy_Class::Fun_Paste_Voc(VX_Module& model) const
{
    pasteSection(ParC, kVoc, 0, model);
}

void Copy_Class::Fun_Paste_LFO(std::int64_t timbre, VX_Module& model) const
{
    pasteSection(ParC, kLFO, shiftOf(timbre), model);
}

std::string_view Copy_Module::CopyFunName(std::int64_t group)
{
    switch (sectionOf(group)) {
    case Section::AmpFlt: return "Amp Filter Pitch";
    case Section::Osc: return "Oscilators and EG";
    case Section::LFO: return "LFO";
    case Section::VirPar: return "Virtual Parameters";
    case Section::FX: return " FX";
    case Section::Arp: return "Arp";
    case Section::Voc: return "Vocoder";
    case Section::None: break;
    }
    return "";
}

std::int64_t Copy_Module::CopyFunTimbreNo(std::int64_t group)
{
    if (group >= 1 && group <= 12)
        return 0;
    if (group >= 13 && group <= 24)
        return 1;
    return -1;
}

void Copy_Module::CopyParFun(std::int64_t group, const VX_Module& model)
{
    const std::int64_t timbre = CopyFunTimbreNo(group) == 1 ? 1 : 0;
    switch (sectionOf(group)) {
    case Section::AmpFlt: CopyCls.Fun_Copy_AmpFlt(timbre, model); return;
    case Section::Osc: CopyCls.Fun_Copy_OSC(timbre, model); return;
    case Section::LFO: CopyCls.Fun_Copy_LFO(timbre, model); return;
    case Section::VirPar: CopyCls.Fun_Copy_VirPar(timbre, model); return;
    case Section::FX: CopyCls.Fun_Copy_FX(model); return;
    case Section::Arp: CopyCls.Fun_Copy_Arp(model); return;
    case Section::Voc: CopyCls.Fun_Copy_Voc(model); return;
    case Section::None: return;
    }
}

void Copy_Module::PasteParFun(std::int64_t group, VX_Module& model) const
{
    const std::int64_t timbre = CopyFunTimbreNo(group) == 1 ? 1 : 0;
    switch (sectionOf(group)) {
    case Section::AmpFlt:
        if (CopyCls.Copy_AmpFlt)
            CopyCls.Fun_Paste_AmpFlt(timbre, model);
        return;
    case Section::Osc:
        if (CopyCls.Copy_Osc)
            CopyCls.Fun_Paste_OSC(timbre, model);
        return;
    case Section::LFO:
        if (CopyCls.Copy_LFO)
            CopyCls.Fun_Paste_LFO(timbre, model);
        return;
    case Section::VirPar:
        if (CopyCls.Copy_VirPar)
            CopyCls.Fun_Paste_VirPar(timbre, model);
        return;
    case Section::FX:
        if (CopyCls.Copy_FX)
            CopyCls.Fun_Paste_FX(model);
        return;
    case Section::Arp:
        if (CopyCls.Copy_Arp)
            CopyCls.Fun_Paste_Arp(model);
        return;
    case Section::Voc:
        if (CopyCls.Copy_Voc)
            CopyCls.Fun_Paste_Voc(model);
        return;
    case Section::None:
        return;
    }
}

bool Copy_Module::Copy_Timbre_Fun(std::int64_t timbre, const VX_Program& edit)
{
    return edit.Copy_TimbreX(timbre, COPY_Timbre);
}

bool Copy_Module::Paste_Timbre(std::int64_t timbre, EditorState& editor, const DumpRoute& route,
                               ProgramDisplay& display) const
{
    VX_Program& edit = editor.EVL_EDIT;
    if (COPY_Timbre.size() < kTimbreSize)
        return false;
    // Check first that the whole edit program can be sent, so a paste is
    // never written without being shown and sent.
    if (edit.Format_Program_EDIT(route.channel).empty())
        return false;
    if (!edit.Paste_Timbre(timbre, COPY_Timbre))
        return false;
    return editor.sendEdit(edit, true, route, display);
}

} // namespace vx
