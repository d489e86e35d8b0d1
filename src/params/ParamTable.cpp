#include "params/ParamTable.h"

namespace vx {

// Columns: Group, Caption, Min, Max, Offset, mID, sID. The index is the row
// number. Values are as the controls show them and the messages carry them;
// the codec turns them into record bytes (Min below 0: two's-complement byte).
constexpr std::array<ParamDescriptor, kProgramParamCount> kProgramParams{{
    // Common: name characters, category, voice mode, timbre B channel, split key.
    /*   0 */ { 0, "NAME",                 0,   127,   0, 0,  0},
    /*   1 */ { 0, "NAME",                 0,   127,   1, 0,  1},
    /*   2 */ { 0, "NAME",                 0,   127,   2, 0,  2},
    /*   3 */ { 0, "NAME",                 0,   127,   3, 0,  3},
    /*   4 */ { 0, "NAME",                 0,   127,   4, 0,  4},
    /*   5 */ { 0, "NAME",                 0,   127,   5, 0,  5},
    /*   6 */ { 0, "NAME",                 0,   127,   6, 0,  6},
    /*   7 */ { 0, "NAME",                 0,   127,   7, 0,  7},
    /*   8 */ { 0, "NAME",                 0,   127,   8, 0,  8},
    /*   9 */ { 0, "NAME",                 0,   127,   9, 0,  9},
    /*  10 */ { 0, "NAME",                 0,   127,  10, 0, 10},
    /*  11 */ { 0, "NAME",                 0,   127,  11, 0, 11},
    /*  12 */ { 0, "CATEGORY",             0,     8,  12, 0, 12},
    /*  13 */ { 0, "VOICE MODE",           0,     2,  13, 0, 13},
    /*  14 */ { 0, "TIMBRE B CHANNEL",     0,    16,  14, 0, 14},
    /*  15 */ { 0, "SPLIT KEY",            0,   127,  15, 0, 15},

    // Timbre A (record bytes 16-123).
    /*  16 */ {11, "VOICE ASSIGN ",        0,     2,  16, 2,  0},
    /*  17 */ {11, "UNISON SW",            0,     3,  17, 2,  1},
    /*  18 */ {11, "UNISON DETUNE",        0,    99,  18, 2,  2},
    /*  19 */ {11, "UNISON SPREAD",        0,   127,  19, 2,  3},
    /*  20 */ {10, "TRANSPOSE",          -48,    48,  20, 2,  4},
    /*  21 */ {10, "DETUNE",             -50,    50,  21, 2,  5},
    /*  22 */ {10, "LFO2 MOD INT",       -63,    63,  22, 2,  6},
    /*  23 */ {10, "LFO2 & JS+Y",        -63,    63,  23, 2,  7},
    /*  24 */ {10, "BEND RANGE",         -12,    12,  24, 2,  8},
    /*  25 */ {10, "PORTAMENTO SW",        0,     1,  25, 2,  9},
    /*  26 */ {10, "PORTAMENTO TIME",      0,   127,  26, 2, 10},
    /*  27 */ {10, "ANALOG TUNING",        0,   127,  27, 2, 11},
    /*  28 */ { 7, "OSC TYPE",             0,   127,  28, 2, 12},
    /*  29 */ { 7, "SEMITONE ",          -24,    24,  29, 2, 13},
    /*  30 */ { 7, "TUNE",               -63,    63,  30, 2, 14},
    /*  31 */ { 7, "CTRL 1",               0,   127,  31, 2, 15},
    /*  32 */ { 7, "CTRL 2",               0,   127,  32, 2, 16},
    /*  33 */ { 8, "OSC TYPE",             0,   127,  36, 2, 17},
    /*  34 */ { 8, "SEMITONE ",          -24,    24,  37, 2, 18},
    /*  35 */ { 8, "TUNE",               -63,    63,  38, 2, 19},
    /*  36 */ { 8, "CTRL 1",               0,   127,  39, 2, 20},
    /*  37 */ { 8, "CTRL 2",               0,   127,  40, 2, 21},
    /*  38 */ { 9, "OSC TYPE",             0,   127,  44, 2, 22},
    /*  39 */ { 9, "SEMITONE ",          -24,    24,  45, 2, 23},
    /*  40 */ { 9, "TUNE",               -63,    63,  46, 2, 24},
    /*  41 */ { 9, "CTRL 1",               0,   127,  47, 2, 25},
    /*  42 */ { 9, "CTRL 2",               0,   127,  48, 2, 26},
    /*  43 */ { 7, "LEVEL",                0,   127,  52, 2, 27},
    /*  44 */ { 8, "LEVEL",                0,   127,  53, 2, 28},
    /*  45 */ { 9, "LEVEL",                0,   127,  54, 2, 29},
    /*  46 */ { 4, "TYPE",                 0,    17,  55, 2, 30},
    /*  47 */ { 4, "CUTOFF",               0,   127,  56, 2, 31},
    /*  48 */ { 4, "RESONANCE",            0,   127,  57, 2, 32},
    /*  49 */ { 4, "EG1 INTENSITY",      -63,    63,  58, 2, 33},
    /*  50 */ { 4, "LFO1 MOD INT",       -63,    63,  59, 2, 34},
    /*  51 */ { 4, "LFO1 & JS-Y",        -63,    63,  60, 2, 35},
    /*  52 */ { 4, "KEYBOARD TRACK",     -63,    63,  61, 2, 36},
    /*  53 */ { 4, "VELOCITY SENS",      -63,    63,  62, 2, 37},
    /*  54 */ { 1, "LEVEL",                0,   127,  63, 2, 38},
    /*  55 */ { 1, "PANPOT",               0,   127,  64, 2, 39},
    /*  56 */ { 1, "PUNCH LEVEL",          0,   127,  65, 2, 40},
    /*  57 */ { 1, "KEY TRACK",          -63,    63,  66, 2, 41},
    /*  58 */ { 2, "ATTACK TIME",          0,   127,  68, 2, 42},
    /*  59 */ { 2, "DECAY TIME",           0,   127,  69, 2, 43},
    /*  60 */ { 2, "SUSTAIN LEVEL",        0,   127,  70, 2, 44},
    /*  61 */ { 2, "RELEASE TIME",         0,   127,  71, 2, 45},
    /*  62 */ { 2, "LEVEL VELO INT.",    -63,    63,  72, 2, 46},
    /*  63 */ { 3, "ATTACK TIME",          0,   127,  76, 2, 47},
    /*  64 */ { 3, "DECAY TIME",           0,   127,  77, 2, 48},
    /*  65 */ { 3, "SUSTAIN LEVEL",        0,   127,  78, 2, 49},
    /*  66 */ { 3, "RELEASE TIME",         0,   127,  79, 2, 50},
    /*  67 */ { 3, "LEVEL VELO INT.",    -63,    63,  80, 2, 51},
    /*  68 */ { 5, "WAVE",                 0,     4,  84, 2, 52},
    /*  69 */ { 5, "FREQUENCY",            0,   127,  85, 2, 53},
    /*  70 */ { 5, "KEY SYNC",             0,     2,  86, 2, 54},
    /*  71 */ { 5, "TEMPO SYNC",           0,     1,  87, 2, 55},
    /*  72 */ { 5, "SYNC NOTE",            0,    16,  88, 2, 56},
    /*  73 */ { 6, "WAVE",                 0,     4,  92, 2, 57},
    /*  74 */ { 6, "FREQUENCY",            0,   127,  93, 2, 58},
    /*  75 */ { 6, "KEY SYNC",             0,     2,  94, 2, 59},
    /*  76 */ { 6, "TEMPO SYNC",           0,     1,  95, 2, 60},
    /*  77 */ { 6, "SYNC NOTE",            0,    16,  96, 2, 61},
    /*  78 */ {12, "SOURCE",               0,    11, 100, 3,  0},
    /*  79 */ {12, "DESTINATION",          0,    41, 101, 3,  1},
    /*  80 */ {12, "INTENSITY",          -63,    63, 102, 3,  2},
    /*  81 */ {12, "SOURCE",               0,    11, 104, 3,  3},
    /*  82 */ {12, "DESTINATION",          0,    41, 105, 3,  4},
    /*  83 */ {12, "INTENSITY",          -63,    63, 106, 3,  5},
    /*  84 */ {12, "SOURCE",               0,    11, 108, 3,  6},
    /*  85 */ {12, "DESTINATION",          0,    41, 109, 3,  7},
    /*  86 */ {12, "INTENSITY",          -63,    63, 110, 3,  8},
    /*  87 */ {12, "SOURCE",               0,    11, 112, 3,  9},
    /*  88 */ {12, "DESTINATION",          0,    41, 113, 3, 10},
    /*  89 */ {12, "INTENSITY",          -63,    63, 114, 3, 11},
    /*  90 */ {12, "SOURCE",               0,    11, 116, 3, 12},
    /*  91 */ {12, "DESTINATION",          0,    41, 117, 3, 13},
    /*  92 */ {12, "INTENSITY",          -63,    63, 118, 3, 14},
    /*  93 */ {12, "SOURCE",               0,    11, 120, 3, 15},
    /*  94 */ {12, "DESTINATION",          0,    41, 121, 3, 16},
    /*  95 */ {12, "INTENSITY",          -63,    63, 122, 3, 17},

    // Timbre B: each row is its timbre A twin 80 lower, Group + 12, Offset + 108, mID + 2.
    /*  96 */ {23, "VOICE ASSIGN ",        0,     2, 124, 4,  0},
    /*  97 */ {23, "UNISON SW",            0,     3, 125, 4,  1},
    /*  98 */ {23, "UNISON DETUNE",        0,    99, 126, 4,  2},
    /*  99 */ {23, "UNISON SPREAD",        0,   127, 127, 4,  3},
    /* 100 */ {22, "TRANSPOSE",          -48,    48, 128, 4,  4},
    /* 101 */ {22, "DETUNE",             -50,    50, 129, 4,  5},
    /* 102 */ {22, "LFO2 MOD INT",       -63,    63, 130, 4,  6},
    /* 103 */ {22, "LFO2 & JS+Y",        -63,    63, 131, 4,  7},
    /* 104 */ {22, "BEND RANGE",         -12,    12, 132, 4,  8},
    /* 105 */ {22, "PORTAMENTO SW",        0,     1, 133, 4,  9},
    /* 106 */ {22, "PORTAMENTO TIME",      0,   127, 134, 4, 10},
    /* 107 */ {22, "ANALOG TUNING",        0,   127, 135, 4, 11},
    /* 108 */ {19, "OSC TYPE",             0,   127, 136, 4, 12},
    /* 109 */ {19, "SEMITONE ",          -24,    24, 137, 4, 13},
    /* 110 */ {19, "TUNE",               -63,    63, 138, 4, 14},
    /* 111 */ {19, "CTRL 1",               0,   127, 139, 4, 15},
    /* 112 */ {19, "CTRL 2",               0,   127, 140, 4, 16},
    /* 113 */ {20, "OSC TYPE",             0,   127, 144, 4, 17},
    /* 114 */ {20, "SEMITONE ",          -24,    24, 145, 4, 18},
    /* 115 */ {20, "TUNE",               -63,    63, 146, 4, 19},
    /* 116 */ {20, "CTRL 1",               0,   127, 147, 4, 20},
    /* 117 */ {20, "CTRL 2",               0,   127, 148, 4, 21},
    /* 118 */ {21, "OSC TYPE",             0,   127, 152, 4, 22},
    /* 119 */ {21, "SEMITONE ",          -24,    24, 153, 4, 23},
    /* 120 */ {21, "TUNE",               -63,    63, 154, 4, 24},
    /* 121 */ {21, "CTRL 1",               0,   127, 155, 4, 25},
    /* 122 */ {21, "CTRL 2",               0,   127, 156, 4, 26},
    /* 123 */ {19, "LEVEL",                0,   127, 160, 4, 27},
    /* 124 */ {20, "LEVEL",                0,   127, 161, 4, 28},
    /* 125 */ {21, "LEVEL",                0,   127, 162, 4, 29},
    /* 126 */ {16, "TYPE",                 0,    17, 163, 4, 30},
    /* 127 */ {16, "CUTOFF",               0,   127, 164, 4, 31},
    /* 128 */ {16, "RESONANCE",            0,   127, 165, 4, 32},
    /* 129 */ {16, "EG1 INTENSITY",      -63,    63, 166, 4, 33},
    /* 130 */ {16, "LFO1 MOD INT",       -63,    63, 167, 4, 34},
    /* 131 */ {16, "LFO1 & JS-Y",        -63,    63, 168, 4, 35},
    /* 132 */ {16, "KEYBOARD TRACK",     -63,    63, 169, 4, 36},
    /* 133 */ {16, "VELOCITY SENS",      -63,    63, 170, 4, 37},
    /* 134 */ {13, "LEVEL",                0,   127, 171, 4, 38},
    /* 135 */ {13, "PANPOT",               0,   127, 172, 4, 39},
    /* 136 */ {13, "PUNCH LEVEL",          0,   127, 173, 4, 40},
    /* 137 */ {13, "KEY TRACK",          -63,    63, 174, 4, 41},
    /* 138 */ {14, "ATTACK TIME",          0,   127, 176, 4, 42},
    /* 139 */ {14, "DECAY TIME",           0,   127, 177, 4, 43},
    /* 140 */ {14, "SUSTAIN LEVEL",        0,   127, 178, 4, 44},
    /* 141 */ {14, "RELEASE TIME",         0,   127, 179, 4, 45},
    /* 142 */ {14, "LEVEL VELO INT.",    -63,    63, 180, 4, 46},
    /* 143 */ {15, "ATTACK TIME",          0,   127, 184, 4, 47},
    /* 144 */ {15, "DECAY TIME",           0,   127, 185, 4, 48},
    /* 145 */ {15, "SUSTAIN LEVEL",        0,   127, 186, 4, 49},
    /* 146 */ {15, "RELEASE TIME",         0,   127, 187, 4, 50},
    /* 147 */ {15, "LEVEL VELO INT.",    -63,    63, 188, 4, 51},
    /* 148 */ {17, "WAVE",                 0,     4, 192, 4, 52},
    /* 149 */ {17, "FREQUENCY",            0,   127, 193, 4, 53},
    /* 150 */ {17, "KEY SYNC",             0,     2, 194, 4, 54},
    /* 151 */ {17, "TEMPO SYNC",           0,     1, 195, 4, 55},
    /* 152 */ {17, "SYNC NOTE",            0,    16, 196, 4, 56},
    /* 153 */ {18, "WAVE",                 0,     4, 200, 4, 57},
    /* 154 */ {18, "FREQUENCY",            0,   127, 201, 4, 58},
    /* 155 */ {18, "KEY SYNC",             0,     2, 202, 4, 59},
    /* 156 */ {18, "TEMPO SYNC",           0,     1, 203, 4, 60},
    /* 157 */ {18, "SYNC NOTE",            0,    16, 204, 4, 61},
    /* 158 */ {24, "SOURCE",               0,    11, 208, 5,  0},
    /* 159 */ {24, "DESTINATION",          0,    41, 209, 5,  1},
    /* 160 */ {24, "INTENSITY",          -63,    63, 210, 5,  2},
    /* 161 */ {24, "SOURCE",               0,    11, 212, 5,  3},
    /* 162 */ {24, "DESTINATION",          0,    41, 213, 5,  4},
    /* 163 */ {24, "INTENSITY",          -63,    63, 214, 5,  5},
    /* 164 */ {24, "SOURCE",               0,    11, 216, 5,  6},
    /* 165 */ {24, "DESTINATION",          0,    41, 217, 5,  7},
    /* 166 */ {24, "INTENSITY",          -63,    63, 218, 5,  8},
    /* 167 */ {24, "SOURCE",               0,    11, 220, 5,  9},
    /* 168 */ {24, "DESTINATION",          0,    41, 221, 5, 10},
    /* 169 */ {24, "INTENSITY",          -63,    63, 222, 5, 11},
    /* 170 */ {24, "SOURCE",               0,    11, 224, 5, 12},
    /* 171 */ {24, "DESTINATION",          0,    41, 225, 5, 13},
    /* 172 */ {24, "INTENSITY",          -63,    63, 226, 5, 14},
    /* 173 */ {24, "SOURCE",               0,    11, 228, 5, 15},
    /* 174 */ {24, "DESTINATION",          0,    41, 229, 5, 16},
    /* 175 */ {24, "INTENSITY",          -63,    63, 230, 5, 17},

    // Effects.
    /* 176 */ {25, "PREFX TYPE",           0,     5, 232, 6,  0},
    /* 177 */ {25, "PREFX SW",             0,     3, 233, 6,  1},
    /* 178 */ {25, "PREFX DRIVE/FREQ",     0,   127, 234, 6,  2},
    /* 179 */ {25, "MODFX TYPE",           0,     5, 235, 6,  3},
    /* 180 */ {25, "MODFX SW",             0,     3, 236, 6,  4},
    /* 181 */ {25, "MODFX DEPTH",          0,   127, 237, 6,  5},
    /* 182 */ {25, "MODFX SPEED",          0,   127, 238, 6,  6},
    /* 183 */ {25, "REV/DLY TYPE",         0,     5, 239, 6,  7},
    /* 184 */ {25, "REV/DLY SW",           0,     3, 240, 6,  8},
    /* 185 */ {25, "REV/DLY DEPTH",        0,   127, 241, 6,  9},
    /* 186 */ {25, "REV/DLY TIME",         0,   127, 242, 6, 10},

    // Vocoder; the sixteen band values 201-216 are two bytes, low byte first.
    /* 187 */ {27, "VOCODER OFF/ON",       0,     1, 244, 7,  0},
    /* 188 */ {27, "TIMB A LEVEL",         0,   127, 245, 7,  1},
    /* 189 */ {27, "TIMB B LEVEL",         0,   127, 246, 7,  2},
    /* 190 */ {27, "AUDIO SOURCE",         0,     1, 247, 7,  3},
    /* 191 */ {27, "GATE SENS",            0,   127, 248, 7,  4},
    /* 192 */ {27, "THRESHOLD",            0,   127, 249, 7,  5},
    /* 193 */ {27, "HPF LEVEL",            0,   127, 250, 7,  6},
    /* 194 */ {27, "HPF GATE",             0,     1, 251, 7,  7},
    /* 195 */ {27, "FORMANTO SHIFT",       0,     4, 252, 7,  8},
    /* 196 */ {27, "FC OFFSET",          -63,    63, 253, 7,  9},
    /* 197 */ {27, "RESONANCE",            0,   127, 254, 7, 10},
    /* 198 */ {27, "FC MOD SOURCE",        0,    11, 255, 7, 11},
    /* 199 */ {27, "FC MOD INTENSITY",   -63,    63, 256, 7, 12},
    /* 200 */ {27, "E.F.SENS",             0,   127, 257, 7, 13},
    /* 201 */ {27, "BAND 1 PAR",           0, 32767, 260, 7, 14},
    /* 202 */ {27, "BAND 2 PAR",           0, 32767, 262, 7, 15},
    /* 203 */ {27, "BAND 3 PAR",           0, 32767, 264, 7, 16},
    /* 204 */ {27, "BAND 4 PAR",           0, 32767, 266, 7, 17},
    /* 205 */ {27, "BAND 5 PAR",           0, 32767, 268, 7, 18},
    /* 206 */ {27, "BAND 6 PAR",           0, 32767, 270, 7, 19},
    /* 207 */ {27, "BAND 7 PAR",           0, 32767, 272, 7, 20},
    /* 208 */ {27, "BAND 8 PAR",           0, 32767, 274, 7, 21},
    /* 209 */ {27, "BAND 9 PAR",           0, 32767, 276, 7, 22},
    /* 210 */ {27, "BAND 10 PAR",          0, 32767, 278, 7, 23},
    /* 211 */ {27, "BAND 11 PAR",          0, 32767, 280, 7, 24},
    /* 212 */ {27, "BAND 12 PAR",          0, 32767, 282, 7, 25},
    /* 213 */ {27, "BAND 13 PAR",          0, 32767, 284, 7, 26},
    /* 214 */ {27, "BAND 14 PAR",          0, 32767, 286, 7, 27},
    /* 215 */ {27, "BAND 15 PAR",          0, 32767, 288, 7, 28},
    /* 216 */ {27, "BAND 16 PAR",          0, 32767, 290, 7, 29},
    /* 217 */ {27, "VOCODER LEVEL",        0,   127, 292, 7, 30},
    /* 218 */ {27, "DIRECT LEVEL",         0,   127, 293, 7, 31},
    /* 219 */ {27, "WET SPREAD",           0,   127, 294, 7, 32},
    /* 220 */ {27, "WET LEVEL",            0,   127, 295, 7, 33},

    // Arpeggiator; TEMPO is two bytes (value - 256 with high byte 1 above 255).
    /* 221 */ {26, "TEMPO",               20,   300, 296, 8,  1},
    /* 222 */ {26, "ARP OFF/ON",           0,     1, 298, 8,  0},
    /* 223 */ {26, "LATCH",                0,     1, 299, 8,  2},
    /* 224 */ {26, "KEY SYNC",             0,     1, 300, 8,  3},
    /* 225 */ {26, "TIMBRE ASSIGN",        0,     1, 301, 8,  4},
    /* 226 */ {26, "TYPE",                 0,     5, 302, 8,  5},
    /* 227 */ {26, "RESOLUTION",           0,     8, 303, 8,  6},
    /* 228 */ {26, "GATE TIME",            0,   100, 304, 8,  7},
    /* 229 */ {26, "SWING",             -100,   100, 305, 8,  8},
    /* 230 */ {26, "LAST STEP",            1,     8, 306, 8,  9},
    /* 231 */ {26, "OCTAVE RANGE",         1,     4, 307, 8, 10},
    /* 232 */ {26, "STEPS",                0,   255, 308, 8, 11},

    // Key response: group 0, but stored after the arpeggiator and alone in section 1.
    /* 233 */ { 0, "KEY RESPONSE",         0,     2, 312, 1,  0},
}};

const std::array<std::string_view, kGroupNameSlots> GrpName{
    "COMMON",
    "AMP", "EG 1", "EG 2", "FILTER", "LFO 1", "LFO 2",
    "OSC 1", "OSC 2", "OSC 3", "PITCH", "VOICE", "VIRTUAL PARAM",
    "AMP", "EG 1", "EG 2", "FILTER", "LFO 1", "LFO 2",
    "OSC 1", "OSC 2", "OSC 3", "PITCH", "VOICE", "VIRTUAL PARAM",
    "EFFECT", "ARPEGGIO", "VOCODER",
    "", "", "",
};

const std::array<std::string_view, kGroupNameSlots> GrpNameS{
    "COMMON",
    "AMP", "EG 1", "EG 2", "FILTER", "LFO 1", "LFO 2",
    "OSC 1", "OSC 2", "OSC 3 ", "PITCH", "VOICE", "VIR P",
    "AMP", "EG 1", "EG 2", "FILTER", "LFO 1", "LFO 2",
    "OSC 1", "OSC 2", "OSC 3 ", "PITCH", "VOICE", "VIR P",
    "FX", "ARP", "VOC",
    "", "", "",
};

namespace {

// Section ids run 0-8 and sub ids 0-61; the reverse lookup is one array
// indexed by both, built from the table at compile time.
constexpr int kSectionCount = 9;
constexpr int kSubIdsPerSection = 64;

using ReverseIndex = std::array<std::int16_t, kSectionCount * kSubIdsPerSection>;

constexpr ReverseIndex buildReverseIndex()
{
    ReverseIndex r{};
    for (auto& e : r)
        e = -1;
    for (int i = 0; i < kProgramParamCount; ++i) {
        const auto& p = kProgramParams[static_cast<std::size_t>(i)];
        const auto slot = static_cast<std::size_t>(p.mID * kSubIdsPerSection + p.sID);
        if (r[slot] < 0) // the first entry with a pair wins
            r[slot] = static_cast<std::int16_t>(i);
    }
    return r;
}

constexpr bool idsInLookupRange()
{
    for (const auto& p : kProgramParams) {
        if (p.mID < 0 || p.mID >= kSectionCount || p.sID < 0 || p.sID >= kSubIdsPerSection)
            return false;
    }
    return true;
}
static_assert(idsInLookupRange(), "every (mID, sID) pair must fit the reverse lookup");

constexpr ReverseIndex kReverseIndex = buildReverseIndex();

} // namespace

std::int64_t Get_Param_Index(std::int64_t mID, std::int64_t sID)
{
    if (mID < 0 || mID >= kSectionCount || sID < 0 || sID >= kSubIdsPerSection)
        return -1;
    return kReverseIndex[static_cast<std::size_t>(mID * kSubIdsPerSection + sID)];
}

} // namespace vx
