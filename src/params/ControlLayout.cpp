#include "params/ControlLayout.h"

#include "params/QvzVirCont.h"

namespace vx {

// Columns: Left, Top, Width, Height, CntType, Param, NoCap. A timbre B
// control (index + 80) sits where its timbre A twin sits in the matching
// panel, except ANALOG TUNING (107, width 65), PANPOT (135, left 75), EG 2's
// LEVEL VELO INT. (147, width 65), LFO 2's FREQUENCY (154, left 138 like LFO
// 1's) and the second-row INTENSITY knobs (169, 172, 175, top 176).
// Parameters 0-12 (name characters and category) have no drawn control.
constexpr std::array<ControlLayoutRow, kProgramParamCount> kControlLayout{{
    /*   0 */ {   0,   0,   0,   0,   0,  0, false}, // NAME
    /*   1 */ {   0,  22,   0,   0,   0,  0, true }, // NAME
    /*   2 */ {   0,  22,   0,   0,   0,  0, true }, // NAME
    /*   3 */ {   0,  22,   0,   0,   0,  0, true }, // NAME
    /*   4 */ {   0,  22,   0,   0,   0,  0, true }, // NAME
    /*   5 */ {   0,  22,   0,   0,   0,  0, true }, // NAME
    /*   6 */ {   0,  22,   0,   0,   0,  0, true }, // NAME
    /*   7 */ {   0,  22,   0,   0,   0,  0, true }, // NAME
    /*   8 */ {   0,  22,   0,   0,   0,  0, true }, // NAME
    /*   9 */ {   0,  22,   0,   0,   0,  0, true }, // NAME
    /*  10 */ {   0,  22,   0,   0,   0,  0, true }, // NAME
    /*  11 */ {   0,  22,   0,   0,   0,  0, true }, // NAME
    /*  12 */ {   0,  22,   0,   0,   0,  0, true }, // CATEGORY
    /*  13 */ {  10,  18,  80,  41,  87, 21, true }, // VOICE MODE
    /*  14 */ { 310,  18,  40,  20,   0, 22, true }, // TIMBRE B CHANNEL
    /*  15 */ { 120,  18,  40,  20,   0,  2, true }, // SPLIT KEY
    /*  16 */ {   0,  22,  80,  41,  87,  7, true }, // VOICE ASSIGN
    /*  17 */ {  90,  32,  66,  22,   0, 71, true }, // UNISON SW
    /*  18 */ { 250,  22,  65,  52,   3, 14, true }, // UNISON DETUNE
    /*  19 */ { 170,  22,  65,  52,   3,  0, true }, // UNISON SPREAD
    /*  20 */ {   5,  22,  65,  52,   3,  8, true }, // TRANSPOSE
    /*  21 */ {  75,  22,  65,  52,   3,  3, true }, // DETUNE
    /*  22 */ { 460,  22,  65,  52,   3,  9, true }, // LFO2 MOD INT
    /*  23 */ { 540,  22,  65,  52,   3, 10, true }, // LFO2 & JS+Y
    /*  24 */ { 235,  32,  40,  22,   0, 11, true }, // BEND RANGE
    /*  25 */ { 305,  34,  60,  20, 101,  1, true }, // PORTAMENTO SW
    /*  26 */ { 380,  22,  65,  52,   3,  0, true }, // PORTAMENTO TIME
    /*  27 */ { 145,  22,  60,  52,   3,  0, true }, // ANALOG TUNING
    /*  28 */ {  10,  20, 100,  65,  89, 60, false}, // OSC TYPE
    /*  29 */ { 115,  22,  65,  65,   3, 24, false}, // SEMITONE
    /*  30 */ { 180,  22,  65,  65,   3,  9, false}, // TUNE
    /*  31 */ { 245,  22,  85,  65,   3, 25, false}, // CTRL 1
    /*  32 */ { 330,  22,  85,  65,   3, 26, false}, // CTRL 2
    /*  33 */ {  10,  20, 100,  65,  89, 60, false}, // OSC TYPE
    /*  34 */ { 115,  22,  65,  65,   3, 24, false}, // SEMITONE
    /*  35 */ { 180,  22,  65,  65,   3,  9, false}, // TUNE
    /*  36 */ { 245,  22,  85,  65,   3, 25, false}, // CTRL 1
    /*  37 */ { 330,  22,  85,  65,   3, 26, false}, // CTRL 2
    /*  38 */ {  10,  20, 100,  65,  89, 60, false}, // OSC TYPE
    /*  39 */ { 115,  22,  65,  65,   3, 24, false}, // SEMITONE
    /*  40 */ { 180,  22,  65,  65,   3,  9, false}, // TUNE
    /*  41 */ { 245,  22,  85,  65,   3, 25, false}, // CTRL 1
    /*  42 */ { 330,  22,  85,  65,   3, 26, false}, // CTRL 2
    /*  43 */ { 415,  22,  65,  65,   3,  0, false}, // LEVEL
    /*  44 */ { 415,  22,  65,  65,   3,  0, false}, // LEVEL
    /*  45 */ { 415,  22,  65,  65,   3,  0, false}, // LEVEL
    /*  46 */ {   8,  22,  85,  51,  88, 29, false}, // TYPE
    /*  47 */ {  95,  22,  65,  52,   3,  0, true }, // CUTOFF
    /*  48 */ { 165,  22,  65,  52,   3,  0, true }, // RESONANCE
    /*  49 */ { 235,  22,  65,  52,   3,  9, true }, // EG1 INTENSITY
    /*  50 */ { 460,  22,  65,  52,   3,  9, true }, // LFO1 MOD INT
    /*  51 */ { 540,  22,  65,  52,   3,  9, true }, // LFO1 & JS-Y
    /*  52 */ { 305,  22,  65,  52,   3, 12, true }, // KEYBOARD TRACK
    /*  53 */ { 380,  22,  65,  52,   3,  9, true }, // VELOCITY SENS
    /*  54 */ {   5,  22,  65,  52,   3,  0, true }, // LEVEL
    /*  55 */ {  74,  22,  65,  52,   3, 13, true }, // PANPOT
    /*  56 */ { 145,  22,  65,  52,   3,  0, true }, // PUNCH LEVEL
    /*  57 */ { 215,  22,  65,  52,   3,  9, true }, // KEY TRACK
    /*  58 */ {  10,  40,  65,  52,   3,  0, true }, // ATTACK TIME
    /*  59 */ {  80,  40,  65,  52,   3,  0, true }, // DECAY TIME
    /*  60 */ { 150,  40,  65,  52,   3,  0, true }, // SUSTAIN LEVEL
    /*  61 */ { 220,  40,  65,  52,   3,  0, true }, // RELEASE TIME
    /*  62 */ { 570,  40,  70,  52,   3,  9, true }, // LEVEL VELO INT.
    /*  63 */ {  10,  40,  65,  52,   3,  0, true }, // ATTACK TIME
    /*  64 */ {  80,  40,  65,  52,   3,  0, true }, // DECAY TIME
    /*  65 */ { 150,  40,  65,  52,   3,  0, true }, // SUSTAIN LEVEL
    /*  66 */ { 220,  40,  65,  52,   3,  0, true }, // RELEASE TIME
    /*  67 */ { 570,  40,  70,  52,   3,  9, true }, // LEVEL VELO INT.
    /*  68 */ {  20,  26, 100,  51,  88, 15, false}, // WAVE
    /*  69 */ { 138,  47,  65,  52,   3, 16, true }, // FREQUENCY
    /*  70 */ { 228,  86, 100,  22,   0, 17, true }, // KEY SYNC
    /*  71 */ {  20,  80, 100,  20, 101,  1, true }, // TEMPO SYNC
    /*  72 */ { 228,  36, 100,  22,   0, 18, true }, // SYNC NOTE
    /*  73 */ {  20,  26, 100,  51,  88, 15, false}, // WAVE
    /*  74 */ { 137,  47,  65,  52,   3, 16, true }, // FREQUENCY
    /*  75 */ { 228,  86, 100,  22,   0, 17, true }, // KEY SYNC
    /*  76 */ {  20,  80, 100,  20, 101,  1, true }, // TEMPO SYNC
    /*  77 */ { 228,  36, 100,  22,   0, 18, true }, // SYNC NOTE
    /*  78 */ {  16,  36, 100,  22,   0, 19, true }, // SOURCE
    /*  79 */ {  16,  86, 100,  22,   0, 20, true }, // DESTINATION
    /*  80 */ { 122,  40,  65,  52,   3,  9, true }, // INTENSITY
    /*  81 */ { 196,  36, 100,  22,   0, 19, true }, // SOURCE
    /*  82 */ { 196,  86, 100,  22,   0, 20, true }, // DESTINATION
    /*  83 */ { 302,  40,  65,  52,   3,  9, true }, // INTENSITY
    /*  84 */ { 376,  36, 100,  22,   0, 19, true }, // SOURCE
    /*  85 */ { 376,  86, 100,  22,   0, 20, true }, // DESTINATION
    /*  86 */ { 482,  40,  65,  52,   3,  9, true }, // INTENSITY
    /*  87 */ {  16, 172, 100,  22,   0, 19, true }, // SOURCE
    /*  88 */ {  16, 222, 100,  22,   0, 20, true }, // DESTINATION
    /*  89 */ { 122, 175,  65,  52,   3,  9, true }, // INTENSITY
    /*  90 */ { 196, 172, 100,  22,   0, 19, true }, // SOURCE
    /*  91 */ { 196, 222, 100,  22,   0, 20, true }, // DESTINATION
    /*  92 */ { 302, 175,  65,  52,   3,  9, true }, // INTENSITY
    /*  93 */ { 376, 172, 100,  22,   0, 19, true }, // SOURCE
    /*  94 */ { 376, 222, 100,  22,   0, 20, true }, // DESTINATION
    /*  95 */ { 482, 175,  65,  52,   3,  9, true }, // INTENSITY
    /*  96 */ {   0,  22,  80,  41,  87,  7, true }, // VOICE ASSIGN
    /*  97 */ {  90,  32,  66,  22,   0, 71, true }, // UNISON SW
    /*  98 */ { 250,  22,  65,  52,   3, 14, true }, // UNISON DETUNE
    /*  99 */ { 170,  22,  65,  52,   3,  0, true }, // UNISON SPREAD
    /* 100 */ {   5,  22,  65,  52,   3,  8, true }, // TRANSPOSE
    /* 101 */ {  75,  22,  65,  52,   3,  3, true }, // DETUNE
    /* 102 */ { 460,  22,  65,  52,   3,  9, true }, // LFO2 MOD INT
    /* 103 */ { 540,  22,  65,  52,   3, 10, true }, // LFO2 & JS+Y
    /* 104 */ { 235,  32,  40,  22,   0, 11, true }, // BEND RANGE
    /* 105 */ { 305,  34,  60,  20, 101,  1, true }, // PORTAMENTO SW
    /* 106 */ { 380,  22,  65,  52,   3,  0, true }, // PORTAMENTO TIME
    /* 107 */ { 145,  22,  65,  52,   3,  0, true }, // ANALOG TUNING
    /* 108 */ {  10,  20, 100,  65,  89, 60, false}, // OSC TYPE
    /* 109 */ { 115,  22,  65,  65,   3, 24, false}, // SEMITONE
    /* 110 */ { 180,  22,  65,  65,   3,  9, false}, // TUNE
    /* 111 */ { 245,  22,  85,  65,   3, 25, false}, // CTRL 1
    /* 112 */ { 330,  22,  85,  65,   3, 26, false}, // CTRL 2
    /* 113 */ {  10,  20, 100,  65,  89, 60, false}, // OSC TYPE
    /* 114 */ { 115,  22,  65,  65,   3, 24, false}, // SEMITONE
    /* 115 */ { 180,  22,  65,  65,   3,  9, false}, // TUNE
    /* 116 */ { 245,  22,  85,  65,   3, 25, false}, // CTRL 1
    /* 117 */ { 330,  22,  85,  65,   3, 26, false}, // CTRL 2
    /* 118 */ {  10,  20, 100,  65,  89, 60, false}, // OSC TYPE
    /* 119 */ { 115,  22,  65,  65,   3, 24, false}, // SEMITONE
    /* 120 */ { 180,  22,  65,  65,   3,  9, false}, // TUNE
    /* 121 */ { 245,  22,  85,  65,   3, 25, false}, // CTRL 1
    /* 122 */ { 330,  22,  85,  65,   3, 26, false}, // CTRL 2
    /* 123 */ { 415,  22,  65,  65,   3,  0, false}, // LEVEL
    /* 124 */ { 415,  22,  65,  65,   3,  0, false}, // LEVEL
    /* 125 */ { 415,  22,  65,  65,   3,  0, false}, // LEVEL
    /* 126 */ {   8,  22,  85,  51,  88, 29, false}, // TYPE
    /* 127 */ {  95,  22,  65,  52,   3,  0, true }, // CUTOFF
    /* 128 */ { 165,  22,  65,  52,   3,  0, true }, // RESONANCE
    /* 129 */ { 235,  22,  65,  52,   3,  9, true }, // EG1 INTENSITY
    /* 130 */ { 460,  22,  65,  52,   3,  9, true }, // LFO1 MOD INT
    /* 131 */ { 540,  22,  65,  52,   3,  9, true }, // LFO1 & JS-Y
    /* 132 */ { 305,  22,  65,  52,   3, 12, true }, // KEYBOARD TRACK
    /* 133 */ { 380,  22,  65,  52,   3,  9, true }, // VELOCITY SENS
    /* 134 */ {   5,  22,  65,  52,   3,  0, true }, // LEVEL
    /* 135 */ {  75,  22,  65,  52,   3, 13, true }, // PANPOT
    /* 136 */ { 145,  22,  65,  52,   3,  0, true }, // PUNCH LEVEL
    /* 137 */ { 215,  22,  65,  52,   3,  9, true }, // KEY TRACK
    /* 138 */ {  10,  40,  65,  52,   3,  0, true }, // ATTACK TIME
    /* 139 */ {  80,  40,  65,  52,   3,  0, true }, // DECAY TIME
    /* 140 */ { 150,  40,  65,  52,   3,  0, true }, // SUSTAIN LEVEL
    /* 141 */ { 220,  40,  65,  52,   3,  0, true }, // RELEASE TIME
    /* 142 */ { 570,  40,  70,  52,   3,  9, true }, // LEVEL VELO INT.
    /* 143 */ {  10,  40,  65,  52,   3,  0, true }, // ATTACK TIME
    /* 144 */ {  80,  40,  65,  52,   3,  0, true }, // DECAY TIME
    /* 145 */ { 150,  40,  65,  52,   3,  0, true }, // SUSTAIN LEVEL
    /* 146 */ { 220,  40,  65,  52,   3,  0, true }, // RELEASE TIME
    /* 147 */ { 570,  40,  65,  52,   3,  9, true }, // LEVEL VELO INT.
    /* 148 */ {  20,  26, 100,  51,  88, 15, false}, // WAVE
    /* 149 */ { 138,  47,  65,  52,   3, 16, true }, // FREQUENCY
    /* 150 */ { 228,  86, 100,  22,   0, 17, true }, // KEY SYNC
    /* 151 */ {  20,  80, 100,  20, 101,  1, true }, // TEMPO SYNC
    /* 152 */ { 228,  36, 100,  22,   0, 18, true }, // SYNC NOTE
    /* 153 */ {  20,  26, 100,  51,  88, 15, false}, // WAVE
    /* 154 */ { 138,  47,  65,  52,   3, 16, true }, // FREQUENCY
    /* 155 */ { 228,  86, 100,  22,   0, 17, true }, // KEY SYNC
    /* 156 */ {  20,  80, 100,  20, 101,  1, true }, // TEMPO SYNC
    /* 157 */ { 228,  36, 100,  22,   0, 18, true }, // SYNC NOTE
    /* 158 */ {  16,  36, 100,  22,   0, 19, true }, // SOURCE
    /* 159 */ {  16,  86, 100,  22,   0, 20, true }, // DESTINATION
    /* 160 */ { 122,  40,  65,  52,   3,  9, true }, // INTENSITY
    /* 161 */ { 196,  36, 100,  22,   0, 19, true }, // SOURCE
    /* 162 */ { 196,  86, 100,  22,   0, 20, true }, // DESTINATION
    /* 163 */ { 302,  40,  65,  52,   3,  9, true }, // INTENSITY
    /* 164 */ { 376,  36, 100,  22,   0, 19, true }, // SOURCE
    /* 165 */ { 376,  86, 100,  22,   0, 20, true }, // DESTINATION
    /* 166 */ { 482,  40,  65,  52,   3,  9, true }, // INTENSITY
    /* 167 */ {  16, 172, 100,  22,   0, 19, true }, // SOURCE
    /* 168 */ {  16, 222, 100,  22,   0, 20, true }, // DESTINATION
    /* 169 */ { 122, 176,  65,  52,   3,  9, true }, // INTENSITY
    /* 170 */ { 196, 172, 100,  22,   0, 19, true }, // SOURCE
    /* 171 */ { 196, 222, 100,  22,   0, 20, true }, // DESTINATION
    /* 172 */ { 302, 176,  65,  52,   3,  9, true }, // INTENSITY
    /* 173 */ { 376, 172, 100,  22,   0, 19, true }, // SOURCE
    /* 174 */ { 376, 222, 100,  22,   0, 20, true }, // DESTINATION
    /* 175 */ { 482, 176,  65,  52,   3,  9, true }, // INTENSITY
    /* 176 */ {  20,  80, 164, 116,  34, 30, false}, // PREFX TYPE
    /* 177 */ { 109,  46,  40,  22, 102, 31, false}, // PREFX SW
    /* 178 */ {  75, 200,  65,  52,   3,  0, true }, // PREFX DRIVE/FREQ
    /* 179 */ { 183,  80, 164, 116,  34, 32, false}, // MODFX TYPE
    /* 180 */ { 274,  46,  40,  22, 102, 33, false}, // MODFX SW
    /* 181 */ { 207, 199,  65,  52,   3,  0, true }, // MODFX DEPTH
    /* 182 */ { 272, 200,  65,  52,   3,  0, true }, // MODFX SPEED
    /* 183 */ { 346,  80, 164, 116,  34, 34, false}, // REV/DLY TYPE
    /* 184 */ { 439,  46,  40,  22, 102, 35, false}, // REV/DLY SW
    /* 185 */ { 370, 200,  65,  52,   3,  0, true }, // REV/DLY DEPTH
    /* 186 */ { 435, 200,  65,  52,   3,  0, true }, // REV/DLY TIME
    /* 187 */ {  15,  30,  80,  20, 101,  1, true }, // VOCODER OFF/ON
    /* 188 */ { 130,  30,  65,  52,   3,  0, true }, // TIMB A LEVEL
    /* 189 */ { 130, 120,  65,  52,   3,  0, true }, // TIMB B LEVEL
    /* 190 */ {  15, 120,  80,  22,   0, 40, true }, // AUDIO SOURCE
    /* 191 */ { 210, 120,  65,  52,   3,  0, true }, // GATE SENS
    /* 192 */ { 290, 120,  65,  52,   3,  0, true }, // THRESHOLD
    /* 193 */ { 460, 120,  65,  52,   3,  0, true }, // HPF LEVEL
    /* 194 */ { 370, 120,  65,  20, 101,  1, true }, // HPF GATE
    /* 195 */ { 128, 210,  65,  52,   3, 41, true }, // FORMANTO SHIFT
    /* 196 */ { 210, 210,  65,  52,   3,  9, true }, // FC OFFSET
    /* 197 */ { 290, 210,  65,  52,   3,  0, true }, // RESONANCE
    /* 198 */ {  15, 210,  80,  22,   0, 42, true }, // FC MOD SOURCE
    /* 199 */ { 460, 210,  65,  52,   3,  9, true }, // FC MOD INTENSITY
    /* 200 */ { 370, 210,  65,  52,   3, 43, true }, // E.F.SENS
    /* 201 */ {  10, 380,  65,  52,   3,  0, true }, // BAND 1 PAR
    /* 202 */ {  90, 380,  65,  52,   3,  0, true }, // BAND 2 PAR
    /* 203 */ { 170, 380,  65,  52,   3,  0, true }, // BAND 3 PAR
    /* 204 */ { 250, 380,  65,  52,   3,  0, true }, // BAND 4 PAR
    /* 205 */ { 330, 380,  65,  52,   3,  0, true }, // BAND 5 PAR
    /* 206 */ { 410, 380,  65,  52,   3,  0, true }, // BAND 6 PAR
    /* 207 */ { 490, 380,  65,  52,   3,  0, true }, // BAND 7 PAR
    /* 208 */ { 570, 380,  65,  52,   3,  0, true }, // BAND 8 PAR
    /* 209 */ {  10, 470,  65,  52,   3,  0, true }, // BAND 9 PAR
    /* 210 */ {  90, 470,  65,  52,   3,  0, true }, // BAND 10 PAR
    /* 211 */ { 170, 470,  65,  52,   3,  0, true }, // BAND 11 PAR
    /* 212 */ { 250, 470,  65,  52,   3,  0, true }, // BAND 12 PAR
    /* 213 */ { 330, 470,  65,  52,   3,  0, true }, // BAND 13 PAR
    /* 214 */ { 410, 470,  65,  52,   3,  0, true }, // BAND 14 PAR
    /* 215 */ { 490, 470,  65,  52,   3,  0, true }, // BAND 15 PAR
    /* 216 */ { 570, 470,  65,  52,   3,  0, true }, // BAND 16 PAR
    /* 217 */ { 460,  30,  65,  52,   3,  0, true }, // VOCODER LEVEL
    /* 218 */ { 370,  30,  65,  52,   3,  0, true }, // DIRECT LEVEL
    /* 219 */ { 290,  30,  65,  52,   3,  0, true }, // WET SPREAD
    /* 220 */ { 210,  30,  65,  52,   3,  0, true }, // WET LEVEL
    /* 221 */ { 136,  70,  65,  52,   3,  6, true }, // TEMPO
    /* 222 */ {  45,  30,  80,  20, 101,  1, true }, // ARP OFF/ON
    /* 223 */ { 216, 145,  65,  20, 101,  1, true }, // LATCH
    /* 224 */ { 292, 145,  65,  20, 101,  1, true }, // KEY SYNC
    /* 225 */ { 310,  32,  65,  20, 101, 50, true }, // TIMBRE ASSIGN
    /* 226 */ {  46,  80,  80,  41,  87, 51, true }, // TYPE
    /* 227 */ { 211,  70,  65,  52,   3, 52, true }, // RESOLUTION
    /* 228 */ { 286,  70,  65,  52,   3, 53, true }, // GATE TIME
    /* 229 */ { 361,  70,  65,  52,   3, 53, true }, // SWING
    /* 230 */ {  46, 199,  46,  22,   0, 54, true }, // LAST STEP
    /* 231 */ { 138, 146,  60,  22,   0, 55, true }, // OCTAVE RANGE
    /* 232 */ { 105, 201, 320,  30, 202,  0, false}, // STEPS
    /* 233 */ { 195,  18,  80,  20,   0, 23, true }, // KEY RESPONSE
}};

void Construct_Controls(std::span<QvzVirCont> parV)
{
    const std::size_t count = parV.size() < kControlLayout.size() ? parV.size() : kControlLayout.size();
    for (std::size_t i = 0; i < count; ++i) {
        const ControlLayoutRow& row = kControlLayout[i];
        parV[i].Set_Controls(row.Left, row.Top, row.Width, row.Height, row.CntType, row.Param, row.NoCap);
    }
}

} // namespace vx
