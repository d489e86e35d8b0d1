#include "params/OscTypes.h"

#include <array>

namespace vx {

namespace {

// Indexed by type number. The first model repeats some names (102-106 and
// 110-111 are the names of 84-85, 77-79 and 91-92 again).
constexpr std::array<std::string_view, 128> kOscTypeNamesOrg{
    /*   0 */ "OFF", "Saw", "Pulse", "Triangle",
    /*   4 */ "Sine", "White Noise", "Pink Noise", "Blue Noise",
    /*   8 */ "Res. Noise", "Dual Saw", "Dual Square", "Dual Triangle",
    /*  12 */ "Dual Sine", "Unison Saw", "Unison Squ.", "Unison Tri.",
    /*  16 */ "Unison Sine", "Sync Saw", "Sync Square", "Sync Triangle",
    /*  20 */ "Sync Sine", "Ring Saw", "Ring Square", "Ring Triangle",
    /*  24 */ "Ring Sine", "XMod Saw", "XMod Square", "XMod Triangle",
    /*  28 */ "XMod Sine", "XRS Saw", "XRS Square", "XRS Triangle",
    /*  32 */ "XRS Sine", "Syn Sine 1", "Syn Sine 2", "Syn Sine 3",
    /*  36 */ "Syn Sine 4", "Syn Sine 5", "Syn Sine 6", "Syn Sine 7",
    /*  40 */ "Syn Sine 8", "Syn Sine 9", "Syn Wave 1", "Syn Wave 2",
    /*  44 */ "Syn Wave 3", "Syn Wave 4", "Syn Wave 5", "Syn Wave 6",
    /*  48 */ "Syn Wave 7", "Syn Wire 1", "Syn Wire 2", "Syn Wire 3",
    /*  52 */ "Syn Wire 4", "5th Saw ", "5th Square", "Inharm 1",
    /*  56 */ "Inharm 2", "Inharm 3", "Inharm 4", "Inharm 5",
    /*  60 */ "Inharm 6", "Inharm 7", "Inharm 8", "Inharm 9",
    /*  64 */ "Digital 1", "Digital 2", "Digital 3", "Digital 4",
    /*  68 */ "Digital 5", "Digital 6", "Digital 7", "Digital 8",
    /*  72 */ "Digital 9", "E.Piano 1", "E.Piano 2", "E.Piano 3",
    /*  76 */ "E.Piano 4", "Organ 1", "Organ 2", "Organ 3",
    /*  80 */ "Organ 4", "Organ 5", "Organ 6", "Organ 7",
    /*  84 */ "Clav 1", "Clav 2", "Guitar 1", "Guitar 2",
    /*  88 */ "E.Bass 1", "E.Bass 2", "E.Bass 3", "Bell 1",
    /*  92 */ "Bell 2", "Bell 3", "Bell 4", "Syn Vox 1",
    /*  96 */ "Syn Vox 2", "A.Piano", "E.Grand", "Tine EP",
    /* 100 */ "Dyno EP", "Wurly EP", "Clav 1", "Clav 2",
    /* 104 */ "Organ 1", "Organ 2", "Organ 3", "R7 Organ",
    /* 108 */ "Lum Organ", "Marimba", "Bell 1", "Bell 2",
    /* 112 */ "Tape Flute", "Brass 1", "Brass 2", "Trumpet",
    /* 116 */ "Strings", "Tape Str.", "Choir 1", "Choir 2",
    /* 120 */ "Choir 3", "A. Guitar", "E. Guitar", "A. Bass",
    /* 124 */ "E. Bass 1", "E. Bass 2", "E. Bass 3", "Mic In",
};

constexpr std::array<std::string_view, 139> kOscTypeNamesArc{
    /*   0 */ "OFF", "Saw", "Pulse", "Triangle",
    /*   4 */ "Sine", "White Noise", "Pink Noise", "Blue Noise",
    /*   8 */ "Res. Noise", "Dual Saw", "Dual Square", "Dual Triangle",
    /*  12 */ "Dual Sine", "Unison Saw", "Unison Squ.", "Unison Tri.",
    /*  16 */ "Unison Sine", "Sync Saw", "Sync Square", "Sync Triangle",
    /*  20 */ "Sync Sine", "Ring Saw", "Ring Square", "Ring Triangle",
    /*  24 */ "Ring Sine", "XMod Saw", "XMod Square", "XMod Triangle",
    /*  28 */ "XMod Sine", "XRS Saw", "XRS Square", "XRS Triangle",
    /*  32 */ "XRS Sine", "Syn Sine 1", "Syn Sine 2", "Syn Sine 3",
    /*  36 */ "Syn Sine 4", "Syn Sine 5", "Syn Sine 6", "Syn Sine 7",
    /*  40 */ "Syn Wave 1", "Syn Wave 2", "Syn Wave 3", "Syn Wave 4",
    /*  44 */ "Syn Wave 5", "Octave Saw", "Octave Puls", "Octave Squ",
    /*  48 */ "Octave EDM", "5th Saw ", "5th Square", "5th Sine",
    /*  52 */ "DigiWave 1", "DigiWave 2", "DigiWave 3", "DigiWave 4",
    /*  56 */ "DigiWave 5", "DigiWave 6", "DigiWave 7", "DigiWave 8",
    /*  60 */ "TZ. Piano", "TZ E.P.1", "TZ E.P.2", "TZ Clavi",
    /*  64 */ "TZ Organ 1", "TZ Organ 2", "TZ Bell 1", "TZ Bell 2",
    /*  68 */ "TZ Bell 3", "TZ Bell 4", "SynVox-Ah1", "SynVox-Ah2",
    /*  72 */ "SynVox lh", "R7 Piano", "Rhds E.P.", "Wrltz E.P.",
    /*  76 */ "R7 Organ1", "R7 Organ2", "BQ5 Organ", "LUM Organ",
    /*  80 */ "Fisa Organ", "Ambi Gtr.1", "Ambi Gtr.2", "Mallet",
    /*  84 */ "Slit drum", "AmbKalimba", "Syn Mallet", "BottlePop",
    /*  88 */ "AnklungPad", "Xylo Pad", "GamelanPad", "FingSymPad",
    /*  92 */ "Bell Pad", "Digi Bell 1", "Digi Bell 2", "Digi Bell 3",
    /*  96 */ "VoicePad 1", "VoicePad 2", "Da Vox", "Uni Choir",
    /* 100 */ "Cine Choir", "Epic  Choir", "Vapour Vox", "Caawaii-Ah",
    /* 104 */ "Caawaii-Eh", "Caawaii-Oh", "EDM Eh", "PanFlt.Pad",
    /* 108 */ "Freeze Pad", "Huge Pad", "Atmos Pad", "Octa Pad",
    /* 112 */ "Ouiver Pad", "Steel Pad", "PalawanPad", "Lore Pad",
    /* 116 */ "Polo Pad", "Rave Chord", "Wobble 1", "Wobble 2",
    /* 120 */ "Cannon", "SynStr.1", "SynStr.2", "KickBass 1",
    /* 124 */ "KickBass 2", "KickBass 3", "Lofi Puls1", "Lofi Puls2",
    /* 128 */ "Lofi Squ", "Lofi Tri", "Lo-Fi Hit", "IntenseHit",
    /* 132 */ "Rave Hit", "5th Hit", "Tek Hit 1", "Tek Hit 2",
    /* 136 */ "Tek Pf Hit", "SynRaveHit", "Mic In",
};

static_assert(kOscTypeNamesOrg.size() == oscTypeMax(false) + 1);
static_assert(kOscTypeNamesArc.size() == oscTypeMax(true) + 1);

template <std::size_t N>
std::string_view lookup(const std::array<std::string_view, N>& names, std::int64_t value)
{
    if (value < 0 || value >= static_cast<std::int64_t>(N))
        return {};
    return names[static_cast<std::size_t>(value)];
}

} // namespace

std::string_view Desc_OSCType_ORG(std::int64_t value)
{
    return lookup(kOscTypeNamesOrg, value);
}

std::string_view Desc_OSCType_ARC(std::int64_t value)
{
    return lookup(kOscTypeNamesArc, value);
}

std::string_view Desc_OSCType(std::int64_t value, bool arc)
{
    return arc ? Desc_OSCType_ARC(value) : Desc_OSCType_ORG(value);
}

} // namespace vx
