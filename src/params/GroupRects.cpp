#include "params/GroupRects.h"

namespace vx {

// Columns left to right, each 1 pixel right of the previous: oscillators
// (311, 480 wide), pitch/filter/amp+voice (792, 620), envelopes (1413, 670),
// LFOs (2084, 350), virtual parameters (2435, 560), vocoder (2996, 560),
// effects and arpeggiator (3557, 600). Timbre A panels stack from top 16,
// timbre B panels 16 pixels below the last timbre A panel; the last two
// columns start at 0. AMP and VOICE share the pitch column's third row:
// widths trunc(619 / 2 - 20) = 289 and trunc(619 / 2 + 22) = 331.
constexpr std::array<GroupRect, kGroupCount> kGroupRects{{
    /*  0 COMMON     */ { 331,   0, 370,  84},
    /*  1 AMP        */ { 792, 196, 289,  90},
    /*  2 EG 1       */ {1413,  16, 670, 135},
    /*  3 EG 2       */ {1413, 151, 670, 135},
    /*  4 FILTER     */ { 792, 106, 620,  90},
    /*  5 LFO 1      */ {2084,  16, 350, 135},
    /*  6 LFO 2      */ {2084, 151, 350, 135},
    /*  7 OSC 1      */ { 311,  16, 480,  90},
    /*  8 OSC 2      */ { 311, 106, 480,  90},
    /*  9 OSC 3      */ { 311, 196, 480,  90},
    /* 10 PITCH      */ { 792,  16, 620,  90},
    /* 11 VOICE      */ {1081, 196, 331,  90},
    /* 12 VIRTUAL P  */ {2435,  16, 560, 270},
    /* 13 AMP B      */ { 792, 482, 289,  90},
    /* 14 EG 1 B     */ {1413, 302, 670, 135},
    /* 15 EG 2 B     */ {1413, 437, 670, 135},
    /* 16 FILTER B   */ { 792, 392, 620,  90},
    /* 17 LFO 1 B    */ {2084, 302, 350, 135},
    /* 18 LFO 2 B    */ {2084, 437, 350, 135},
    /* 19 OSC 1 B    */ { 311, 302, 480,  90},
    /* 20 OSC 2 B    */ { 311, 392, 480,  90},
    /* 21 OSC 3 B    */ { 311, 482, 480,  90},
    /* 22 PITCH B    */ { 792, 302, 620,  90},
    /* 23 VOICE B    */ {1081, 482, 331,  90},
    /* 24 VIRTUAL PB */ {2435, 302, 560, 270},
    /* 25 EFFECT     */ {3557,   0, 600, 285},
    /* 26 ARPEGGIO   */ {3557, 286, 600, 286},
    /* 27 VOCODER    */ {2996,   0, 560, 572},
}};

void SetGroup_LTWH(std::array<std::int64_t, kGroupNameSlots>& grpL, std::array<std::int64_t, kGroupNameSlots>& grpT,
                   std::array<std::int64_t, kGroupNameSlots>& grpW, std::array<std::int64_t, kGroupNameSlots>& grpH)
{
    for (std::size_t g = 0; g < kGroupRects.size(); ++g) {
        grpL[g] = kGroupRects[g].L;
        grpT[g] = kGroupRects[g].T;
        grpW[g] = kGroupRects[g].W;
        grpH[g] = kGroupRects[g].H;
    }
}

} // namespace vx
