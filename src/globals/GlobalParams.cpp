#include "globals/GlobalParams.h"

#include <algorithm>

namespace vx {

// Captions keep their own spelling here; the control stores them upper-cased.
// "MIDI Routing " ends in a blank. The reserved entries are all captioned "D".
const std::array<GlobalDescriptor, kGlobalSettingCount> kGlobalParams{{
    {0, "Master Tune", -100, 100},                  // 0
    {0, "Transpose", -12, 12},                      // 1
    {0, "Position", 0, 1},                          // 2
    {0, "Velocity Curve", 0, 7},                    // 3
    {0, "Scale", 0, 9},                             // 4
    {0, "Scale Key", 0, 11},                        // 5
    {0, "Power Save Mode", 0, 2},                   // 6
    {0, "Power Save Time", 0, 3},                   // 7
    {0, "Main Display Brightness", 0, 10},          // 8
    {0, "OSC Display Brightness", 0, 10},           // 9
    {0, "Flt Display Brightness", 0, 10},           // 10
    {0, "Page Jump", 0, 1},                         // 11
    {0, "Knob Mode", 0, 2},                         // 12
    {0, "Auto Power Off", 0, 1},                    // 13
    {0, "Memory Protect", 0, 1},                    // 14
    {0, "Illuminate Mode", 0, 8},                   // 15
    {1, "Global MIDI Ch.", 0, 15},                  // 16
    {1, "Local Control", 0, 1},                     // 17
    {1, "MIDI Routing ", 0, 2},                     // 18
    {1, "Clock", 0, 3},                             // 19
    {1, "MIDI1 Ctrl Source", 0, 120},               // 20
    {1, "MIDI2 Ctrl Source", 0, 120},               // 21
    {1, "MIDI3 Ctrl Source", 0, 120},               // 22
    {1, "Program Change Filter", 0, 1},             // 23
    {1, "Bank Change Filter", 0, 1},                // 24
    {1, "Ctrl Change Filter", 0, 1},                // 25
    {1, "P.Bend Filter", 0, 1},                     // 26
    {1, "SysEx Filter", 0, 1},                      // 27
    {2, "Portamento", -1, 119},                     // 28
    {2, "Portamento SW", -1, 119},                  // 29
    {2, "Unison SW", -1, 119},                      // 30
    {2, "OSC1 Type", -1, 119},                      // 31
    {2, "OSC1 Control1", -1, 119},                  // 32
    {2, "OSC1 Control2", -1, 119},                  // 33
    {2, "OSC2 Type", -1, 119},                      // 34
    {2, "OSC2 Control1", -1, 119},                  // 35
    {2, "OSC2 Control2", -1, 119},                  // 36
    {2, "OSC3 Type", -1, 119},                      // 37
    {2, "OSC3 Control1", -1, 119},                  // 38
    {2, "OSC3 Control2", -1, 119},                  // 39
    {2, "OSC1 Level", -1, 119},                     // 40
    {2, "OSC2 Level", -1, 119},                     // 41
    {2, "OSC3 Level", -1, 119},                     // 42
    {2, "Filter Cutoff", -1, 119},                  // 43
    {2, "Filter Resonance", -1, 119},               // 44
    {2, "Filter EG1 Int", -1, 119},                 // 45
    {2, "Filter KeyTrack", -1, 119},                // 46
    {2, "Amp Level", -1, 119},                      // 47
    {2, "Panpot", -1, 119},                         // 48
    {2, "EG1 Attack", -1, 119},                     // 49
    {2, "EG1 Decay", -1, 119},                      // 50
    {2, "EG1 Sustain", -1, 119},                    // 51
    {2, "EG1 Release", -1, 119},                    // 52
    {2, "EG2 Attack", -1, 119},                     // 53
    {2, "EG2 Decay", -1, 119},                      // 54
    {2, "EG2 Sustain", -1, 119},                    // 55
    {2, "EG2 Release", -1, 119},                    // 56
    {2, "LFO1 Intensity", -1, 119},                 // 57
    {2, "LFO1 Frequency", -1, 119},                 // 58
    {2, "LFO2 Intensity", -1, 119},                 // 59
    {2, "LFO2 Frequency", -1, 119},                 // 60
    {2, "Patch1 Int.", -1, 119},                    // 61
    {2, "Patch2 Int.", -1, 119},                    // 62
    {2, "Patch3 Int.", -1, 119},                    // 63
    {2, "Patch4 Int.", -1, 119},                    // 64
    {2, "Patch5 Int.", -1, 119},                    // 65
    {2, "Patch6 Int.", -1, 119},                    // 66
    {2, "EQ Hi.Gain", -1, 119},                     // 67
    {2, "EQ Low.Gain", -1, 119},                    // 68
    {2, "PreFx Drive", -1, 119},                    // 69
    {2, "ModFx Depth", -1, 119},                    // 70
    {2, "ModFx Speed", -1, 119},                    // 71
    {2, "Rev/Delay time", -1, 119},                 // 72
    {2, "PreFx SW", -1, 119},                       // 73
    {2, "ModFx SW", -1, 119},                       // 74
    {2, "Rev/Delay Depth", -1, 119},                // 75
    {2, "Rev/Delay SW", -1, 119},                   // 76
    {2, "Vocoder Threshold", -1, 119},              // 77
    {2, "Voc. HPF Level", -1, 119},                 // 78
    {2, "Voc. HPF Gate", -1, 119},                  // 79
    {2, "Voc. Direct Level", -1, 119},              // 80
    {2, "Voc. In Timb A Level", -1, 119},           // 81
    {2, "Voc. In Timb B Level", -1, 119},           // 82
    {2, "Voc. Level", -1, 119},                     // 83
    {2, "Voc. Formant Shift", -1, 119},             // 84
    {2, "Voc. FC Offset", -1, 119},                 // 85
    {2, "Voc. Resonance", -1, 119},                 // 86
    {2, "Voc. Fc Mod.Int", -1, 119},                // 87
    {2, "Voc. E.F. Sens", -1, 119},                 // 88
    {kNoGlobalGroup, "D", 0, 100},                  // 89
    {kNoGlobalGroup, "D", 0, 100},                  // 90
    {kNoGlobalGroup, "D", 0, 100},                  // 91
    {3, "Damper Polarity", 0, 1},                   // 92
    {3, "Assignable Type", 0, 1},                   // 93
    {3, "Assig. Pedal Func.", 0, 6},                // 94
    {3, "Assig. SW Func.", 0, 10},                  // 95
    {3, "Assig. SW Polarity", 0, 1},                // 96
    {3, "Assig. SW Mode", 0, 1},                    // 97
    {kNoGlobalGroup, "D", 0, 100},                  // 98
    {kNoGlobalGroup, "D", 0, 100},                  // 99
    {4, "C", -99, 99},                              // 100
    {4, "C#", -99, 99},                             // 101
    {4, "D", -99, 99},                              // 102
    {4, "D#", -99, 99},                             // 103
    {4, "E", -99, 99},                              // 104
    {4, "F", -99, 99},                              // 105
    {4, "F#", -99, 99},                             // 106
    {4, "G", -99, 99},                              // 107
    {4, "G#", -99, 99},                             // 108
    {4, "A", -99, 99},                              // 109
    {4, "A#", -99, 99},                             // 110
    {4, "B", -99, 99},                              // 111
    {5, "Low Freq", 0, 33},                         // 112
    {kNoGlobalGroup, "D", 0, 100},                  // 113
    {5, "Hi Freq", 0, 25},                          // 114
    {kNoGlobalGroup, "D", 0, 100},                  // 115
    {6, "Tube SW", 0, 1},                           // 116
    {6, "Boost SW", 0, 1},                          // 117
    {kNoGlobalGroup, "D", 0, 100},                  // 118
    {kNoGlobalGroup, "D", 0, 100},                  // 119
    {7, "Mode", 0, 99},                             // 120
    {7, "CV Type", 0, 99},                          // 121
    {7, "CV Range", 0, 99},                         // 122
    {7, "Gate Polarity", 0, 99},                    // 123
    {kNoGlobalGroup, "D", 0, 100},                  // 124
    {kNoGlobalGroup, "D", 0, 100},                  // 125
    {kNoGlobalGroup, "D", 0, 100},                  // 126
    {kNoGlobalGroup, "D", 0, 100},                  // 127
}};

const std::array<std::string_view, kGlobalGroupCount> kGlobalGroupNames{
    "COMMON", "MIDI", "CONTROL CHANGE NO. MAP", "DAMPER & FOOT CONTROL", "USER KEY TUNE",
    "EQ", "TUBE", "CV / GATE", "FAVORITES",
};

const std::array<std::string_view, kFavouriteRows> kFavouriteRowCaptions{
    "Category", "A", "B", "C", "D", "E",
};

// Index, left, top, width, height, control kind, value-text kind, caption
// drawn by the panel. The user key tune knobs (100-111) stand in a row
// 65 pixels apart.
const std::array<GlobalControlPlace, 54> kGlobalControlPlaces{{
    {0, 30, 30, 90, 65, 3, -17, false},
    {1, 110, 30, 90, 65, 3, 0, false},
    {2, 20, 100, 100, 22, 0, -21, true},
    {3, 20, 140, 50, 22, 0, -34, true},
    {4, 151, 140, 100, 22, 0, -25, true},
    {5, 150, 100, 100, 22, 0, -26, true},
    {6, 21, 180, 100, 22, 0, -22, true},
    {7, 150, 179, 100, 22, 0, -23, true},
    {8, 230, 220, 100, 22, 0, -16, true},
    {9, 70, 260, 100, 22, 0, -20, true},
    {10, 70, 220, 100, 22, 0, -10, true},
    {11, 280, 142, 100, 20, 1, 1, false},
    {12, 280, 100, 100, 22, 0, -14, true},
    {13, 280, 180, 100, 22, 0, -2, true},
    {14, 204, 62, 140, 20, 1, 1, false},
    {15, 230, 260, 100, 22, 0, -13, true},
    {16, 87, 20, 50, 22, 0, -11, true},
    {17, 177, 21, 127, 20, 1, 1, false},
    {18, 20, 60, 100, 22, 0, -19, true},
    {19, 20, 99, 100, 22, 0, -3, true},
    {20, 20, 140, 100, 22, 0, -18, true},
    {21, 140, 140, 100, 22, 0, -18, true},
    {22, 260, 140, 100, 22, 0, -18, true},
    {23, 140, 60, 170, 20, 1, 1, false},
    {24, 140, 80, 143, 20, 1, 1, false},
    {25, 140, 100, 141, 20, 1, 1, false},
    {26, 140, 120, 114, 20, 1, 1, false},
    {27, 260, 120, 117, 20, 1, 1, false},
    {92, 45, 30, 50, 22, 0, -29, true},
    {93, 20, 70, 100, 22, 0, -31, true},
    {94, 150, 30, 100, 22, 0, -28, true},
    {95, 150, 70, 100, 22, 0, -30, true},
    {96, 305, 30, 50, 22, 0, -29, true},
    {97, 280, 70, 100, 22, 0, -27, true},
    {100, 20, 100, 65, 70, 3, -33, false},
    {101, 85, 100, 65, 70, 3, -33, false},
    {102, 150, 100, 65, 70, 3, -33, false},
    {103, 215, 100, 65, 70, 3, -33, false},
    {104, 280, 100, 65, 70, 3, -33, false},
    {105, 345, 100, 65, 70, 3, -33, false},
    {106, 410, 100, 65, 70, 3, -33, false},
    {107, 475, 100, 65, 70, 3, -33, false},
    {108, 540, 100, 65, 70, 3, -33, false},
    {109, 605, 100, 65, 70, 3, -33, false},
    {110, 670, 100, 65, 70, 3, -33, false},
    {111, 735, 100, 65, 70, 3, -33, false},
    {112, 30, 30, 65, 65, 3, -15, false},
    {114, 110, 30, 65, 65, 3, -12, false},
    {116, 20, 50, 100, 20, 1, 1, false},
    {117, 20, 30, 100, 20, 1, 1, false},
    {120, 20, 30, 80, 22, 0, -5, true},
    {121, 20, 70, 80, 22, 0, -8, true},
    {122, 130, 30, 80, 22, 0, -7, true},
    {123, 130, 70, 80, 22, 0, -6, true},
}};

namespace {

constexpr std::int64_t kFavouriteFirst = 128;
constexpr std::int64_t kFavouriteGroup = 8;
constexpr std::int64_t kFavouriteMax = 99;

// The control-change map: entries 28-88, six to a row; the last row holds 88 alone.
constexpr std::int64_t kCcMapFirst = 28;
constexpr std::int64_t kCcMapLast = 88;
constexpr std::int64_t kCcMapColumns = 6;

} // namespace

void Construct_GlbCntr(GlobalTable& GlbV)
{
    for (const GlobalControlPlace& p : kGlobalControlPlaces)
        GlbV[static_cast<std::size_t>(p.Index)].Set_Controls(p.Left, p.Top, p.Width, p.Height, p.Kind,
                                                             p.Param, p.NoCap);
}

void Construct_GlbParam(GlobalTable& GlbV, GlobalGroupNames& GrpGlbName, const ControlServices* services)
{
    for (QvzGlbCont& entry : GlbV) {
        entry = QvzGlbCont{};
        entry.Services = services;
    }
    for (std::size_t g = 0; g < kGlobalGroupNames.size(); ++g)
        GrpGlbName[g] = std::string(kGlobalGroupNames[g]);

    for (std::size_t i = 0; i < kGlobalParams.size(); ++i) {
        const GlobalDescriptor& d = kGlobalParams[i];
        GlbV[i].Set_Parameters(d.Group, std::string(d.Caption), d.Min, d.Max, 0, 0, 0);
    }
    for (int r = 0; r < kFavouriteRows; ++r)
        for (int c = 0; c < kFavouriteColumns; ++c)
            GlbV[static_cast<std::size_t>(kFavouriteFirst + kFavouriteColumns * r + c)].Set_Parameters(
                kFavouriteGroup, std::string(kFavouriteRowCaptions[static_cast<std::size_t>(r)]), 0,
                kFavouriteMax, 0, 0, 0);
    for (std::int64_t i = 0; i < kGlobalEntryCount; ++i)
        GlbV[static_cast<std::size_t>(i)].xIndex = i;

    // Layout last: a knob takes its travel from Min and Max.
    Construct_GlbCntr(GlbV);
    for (int r = 0; r < kFavouriteRows; ++r)
        for (int c = 0; c < kFavouriteColumns; ++c)
            GlbV[static_cast<std::size_t>(kFavouriteFirst + kFavouriteColumns * r + c)].Set_Controls(
                10 + 100 * c, 20 + 60 * r, 96, 52, QvzGlbCont::kFavouriteLabel, -24, true);
    for (std::int64_t i = kCcMapFirst; i <= kCcMapLast; ++i) {
        const std::int64_t row = (i - kCcMapFirst) / kCcMapColumns;
        const std::int64_t column = (i - kCcMapFirst) % kCcMapColumns;
        GlbV[static_cast<std::size_t>(i)].Set_Controls(16 + 136 * column, 20 + 38 * row, 100, 32,
                                                       QvzGlbCont::kValueBox, -4, true);
    }
}

std::int64_t GlobalByteValue(const QvzGlbCont& entry, std::uint8_t byte)
{
    const std::int64_t v = byte;
    if (entry.Min < 0 && v >= 128 && v > entry.Max)
        return v - 256;
    return v;
}

void storeGlobalBlock(GlobalTable& GlbV, std::span<const std::uint8_t> block)
{
    const std::size_t n = std::min(block.size(), GlbV.size());
    for (std::size_t i = 0; i < n; ++i)
        GlbV[i].xValue = GlobalByteValue(GlbV[i], block[i]);
}

} // namespace vx
