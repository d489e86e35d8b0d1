#pragma once
// The editor's two clipboards.
//
// The section clipboard (CopyCls) holds the values of program sections,
// fixed sets of parameters that belong together. A copy takes the values the
// parameter controls show (edits on screen included); a paste sets them on
// the controls of the same section, in either timbre, each through the
// control with sending on, so every value goes the way a mouse edit goes
// (shown, kept in the edit program's record, sent, repeated on the other
// timbre when the timbres are linked). Values are held by timbre-A parameter
// number, so a section copied from one timbre pastes into either.
//
// The timbre clipboard (COPY_Timbre) holds the 108 record bytes of one timbre
// of the edit program in a 200-byte block; a paste writes them into timbre A
// or B of the edit program, shows it and sends it as one edit-buffer dump.
//
// Neither clipboard is saved; both start empty.

#include <array>
#include <cstdint>
#include <string_view>

#include "program/VX_Program.h"

namespace vx {

class VX_Module;
struct EditorState;

class Copy_Class {
public:
    // Copied values by timbre-A parameter number; only 16-95, 176-200 and
    // 221-232 are ever written.
    std::array<std::int64_t, 501> ParC{};
    bool Copy_AmpFlt = false;  // "Amp Filter Pitch"
    bool Copy_Arp = false;     // "Arp"
    bool Copy_FX = false;      // " FX"
    bool Copy_Osc = false;     // "Oscilators and EG"
    bool Copy_VirPar = false;  // "Virtual Parameters"
    bool Copy_Voc = false;     // "Vocoder" (187-200 only)
    bool Copy_LFO = false;     // "LFO"

    // timbre: 0 timbre A, any other value timbre B (parameter number + 80).
    void Fun_Copy_Arp(const VX_Module& model);
    void Fun_Copy_Voc(const VX_Module& model);
    void Fun_Copy_FX(const VX_Module& model);
    void Fun_Copy_AmpFlt(std::int64_t timbre, const VX_Module& model);
    void Fun_Copy_OSC(std::int64_t timbre, const VX_Module& model);
    void Fun_Copy_VirPar(std::int64_t timbre, const VX_Module& model);
    void Fun_Copy_LFO(std::int64_t timbre, const VX_Module& model);

    // The paste operations do not test the section's flag; PasteParFun does.
    void Fun_Paste_AmpFlt(std::int64_t timbre, VX_Module& model) const;
    void Fun_Paste_Arp(VX_Module& model) const;
    void Fun_Paste_FX(VX_Module& model) const;
    void Fun_Paste_OSC(std::int64_t timbre, VX_Module& model) const;
    void Fun_Paste_VirPar(std::int64_t timbre, VX_Module& model) const;
    void Fun_Paste_Voc(VX_Module& model) const;
    void Fun_Paste_LFO(std::int64_t timbre, VX_Module& model) const;
};

class Copy_Module {
public:
    // The timbre clipboard: empty until the first timbre copy, then 200 bytes.
    Block COPY_Timbre;
    // The section clipboard.
    Copy_Class CopyCls;

    // The label of the section that holds parameter group 1-27; "" for group
    // 0 and any number outside 1-27.
    static std::string_view CopyFunName(std::int64_t group);
    // 0 for groups 1-12, 1 for groups 13-24, -1 for every other number.
    static std::int64_t CopyFunTimbreNo(std::int64_t group);

    // Copies the section of the group from the group's own timbre.
    void CopyParFun(std::int64_t group, const VX_Module& model);
    // Pastes the section of the group into the group's own timbre, but only
    // once that section has been copied.
    void PasteParFun(std::int64_t group, VX_Module& model) const;

    // The timbre clipboard := timbre 0 (A) or other (B) of the edit program's
    // record. A record without that timbre leaves the clipboard as it was.
    bool Copy_Timbre_Fun(std::int64_t timbre, const VX_Program& edit);
    // Writes the timbre clipboard into the edit program's timbre, then shows
    // the edit program and sends it as one edit-buffer dump: the user's
    // edit. An empty clipboard (nothing copied yet) does nothing at all.
    bool Paste_Timbre(std::int64_t timbre, EditorState& editor, const DumpRoute& route,
                      ProgramDisplay& display) const;
};

} // namespace vx
