#include "params/ParCaptions.h"

namespace vx {

namespace {

// By parameter index. Timbre B (96-175) repeats timbre A (16-95) except the
// filter's keyboard track, which reads "KEYBD TRACK" in timbre B.
constexpr std::array<std::string_view, 234> kParCaptions{
    "NAME",                // 0
    "NAME",                // 1
    "NAME",                // 2
    "NAME",                // 3
    "NAME",                // 4
    "NAME",                // 5
    "NAME",                // 6
    "NAME",                // 7
    "NAME",                // 8
    "NAME",                // 9
    "NAME",                // 10
    "NAME",                // 11
    "CATEGORY",            // 12
    "VOICE MODE",          // 13
    "T-B CHANNEL",         // 14
    "SPLIT KEY",           // 15
    "VOICE ASSIGN ",       // 16
    "SWITCH",              // 17
    "DETUNE",              // 18
    "SPREAD",              // 19
    "TRANSPOSE",           // 20
    "DETUNE",              // 21
    "LFO2 MOD INT",        // 22
    "LFO2 & JS+Y",         // 23
    "BEND RANGE",          // 24
    "SWITCH",              // 25
    "TIME",                // 26
    "ANALOG TUNING",       // 27
    "OSC TYPE",            // 28
    "SEMITONE ",           // 29
    "TUNE",                // 30
    "CTRL 1",              // 31
    "CTRL 2",              // 32
    "OSC TYPE",            // 33
    "SEMITONE ",           // 34
    "TUNE",                // 35
    "CTRL 1",              // 36
    "CTRL 2",              // 37
    "OSC TYPE",            // 38
    "SEMITONE ",           // 39
    "TUNE",                // 40
    "CTRL 1",              // 41
    "CTRL 2",              // 42
    "LEVEL",               // 43
    "LEVEL",               // 44
    "LEVEL",               // 45
    "TYPE",                // 46
    "CUTOFF",              // 47
    "RESONANCE",           // 48
    "EG1 INTENS.",         // 49
    "LFO1 MOD INT",        // 50
    "LFO1 & JS-Y",         // 51
    "KEYB TRACK",          // 52
    "VEL. SENS",           // 53
    "LEVEL",               // 54
    "PANPOT",              // 55
    "PUNCH LEVEL",         // 56
    "KEY TRACK",           // 57
    "ATTACK",              // 58
    "DECAY",               // 59
    "SUSTAIN",             // 60
    "RELEASE",             // 61
    "LEVEL VELO INT.",     // 62
    "ATTACK",              // 63
    "DECAY",               // 64
    "SUSTAIN",             // 65
    "RELEASE",             // 66
    "LEVEL VELO INT.",     // 67
    "WAVE",                // 68
    "FREQUENCY",           // 69
    "KEY SYNC",            // 70
    "TEMPO SYNC",          // 71
    "SYNC NOTE",           // 72
    "WAVE",                // 73
    "FREQUENCY",           // 74
    "KEY SYNC",            // 75
    "TEMPO SYNC",          // 76
    "SYNC NOTE",           // 77
    "SOURCE",              // 78
    "DESTINATION",         // 79
    "INTENSITY",           // 80
    "SOURCE",              // 81
    "DESTINATION",         // 82
    "INTENSITY",           // 83
    "SOURCE",              // 84
    "DESTINATION",         // 85
    "INTENSITY",           // 86
    "SOURCE",              // 87
    "DESTINATION",         // 88
    "INTENSITY",           // 89
    "SOURCE",              // 90
    "DESTINATION",         // 91
    "INTENSITY",           // 92
    "SOURCE",              // 93
    "DESTINATION",         // 94
    "INTENSITY",           // 95
    "VOICE ASSIGN ",       // 96
    "SWITCH",              // 97
    "DETUNE",              // 98
    "SPREAD",              // 99
    "TRANSPOSE",           // 100
    "DETUNE",              // 101
    "LFO2 MOD INT",        // 102
    "LFO2 & JS+Y",         // 103
    "BEND RANGE",          // 104
    "SWITCH",              // 105
    "TIME",                // 106
    "ANALOG TUNING",       // 107
    "OSC TYPE",            // 108
    "SEMITONE ",           // 109
    "TUNE",                // 110
    "CTRL 1",              // 111
    "CTRL 2",              // 112
    "OSC TYPE",            // 113
    "SEMITONE ",           // 114
    "TUNE",                // 115
    "CTRL 1",              // 116
    "CTRL 2",              // 117
    "OSC TYPE",            // 118
    "SEMITONE ",           // 119
    "TUNE",                // 120
    "CTRL 1",              // 121
    "CTRL 2",              // 122
    "LEVEL",               // 123
    "LEVEL",               // 124
    "LEVEL",               // 125
    "TYPE",                // 126
    "CUTOFF",              // 127
    "RESONANCE",           // 128
    "EG1 INTENS.",         // 129
    "LFO1 MOD INT",        // 130
    "LFO1 & JS-Y",         // 131
    "KEYBD TRACK",         // 132
    "VEL. SENS",           // 133
    "LEVEL",               // 134
    "PANPOT",              // 135
    "PUNCH LEVEL",         // 136
    "KEY TRACK",           // 137
    "ATTACK",              // 138
    "DECAY",               // 139
    "SUSTAIN",             // 140
    "RELEASE",             // 141
    "LEVEL VELO INT.",     // 142
    "ATTACK",              // 143
    "DECAY",               // 144
    "SUSTAIN",             // 145
    "RELEASE",             // 146
    "LEVEL VELO INT.",     // 147
    "WAVE",                // 148
    "FREQUENCY",           // 149
    "KEY SYNC",            // 150
    "TEMPO SYNC",          // 151
    "SYNC NOTE",           // 152
    "WAVE",                // 153
    "FREQUENCY",           // 154
    "KEY SYNC",            // 155
    "TEMPO SYNC",          // 156
    "SYNC NOTE",           // 157
    "SOURCE",              // 158
    "DESTINATION",         // 159
    "INTENSITY",           // 160
    "SOURCE",              // 161
    "DESTINATION",         // 162
    "INTENSITY",           // 163
    "SOURCE",              // 164
    "DESTINATION",         // 165
    "INTENSITY",           // 166
    "SOURCE",              // 167
    "DESTINATION",         // 168
    "INTENSITY",           // 169
    "SOURCE",              // 170
    "DESTINATION",         // 171
    "INTENSITY",           // 172
    "SOURCE",              // 173
    "DESTINATION",         // 174
    "INTENSITY",           // 175
    "TYPE",                // 176
    "SWITCH",              // 177
    "DRIVE / FREQ",        // 178
    "TYPE",                // 179
    "SWITCH",              // 180
    "DEPTH",               // 181
    "SPEED",               // 182
    "TYPE",                // 183
    "SWITCH",              // 184
    "DEPTH",               // 185
    " TIME",               // 186
    "OFF/ON",              // 187
    "TIMB A LEVEL",        // 188
    "TIMB B LEVEL",        // 189
    "AUDIO SOURCE",        // 190
    "GATE SENS",           // 191
    "THRESHOLD",           // 192
    "HPF LEVEL",           // 193
    "HPF GATE",            // 194
    "FORMANTO SHIFT",      // 195
    "FC OFFSET",           // 196
    "RESONANCE",           // 197
    "FC MOD SOURCE",       // 198
    "FC MOD INTENSITY",    // 199
    "E.F.SENS",            // 200
    "BAND 1 PAR",          // 201
    "BAND 2 PAR",          // 202
    "BAND 3 PAR",          // 203
    "BAND 4 PAR",          // 204
    "BAND 5 PAR",          // 205
    "BAND 6 PAR",          // 206
    "BAND 7 PAR",          // 207
    "BAND 8 PAR",          // 208
    "BAND 9 PAR",          // 209
    "BAND 10 PAR",         // 210
    "BAND 11 PAR",         // 211
    "BAND 12 PAR",         // 212
    "BAND 13 PAR",         // 213
    "BAND 14 PAR",         // 214
    "BAND 15 PAR",         // 215
    "BAND 16 PAR",         // 216
    "VOCODER LEVEL",       // 217
    "DIRECT LEVEL",        // 218
    "WET SPREAD",          // 219
    "WET LEVEL",           // 220
    "TEMPO",               // 221
    "ARP OFF/ON",          // 222
    "LATCH",               // 223
    "KEY SYNC",            // 224
    "TIMBRE ASSIGN",       // 225
    "TYPE",                // 226
    "RESOLUTION",          // 227
    "GATE TIME",           // 228
    "SWING",               // 229
    "LAST STEP",           // 230
    "OCTAVE RANGE",        // 231
    "STEPS",               // 232
    "KEY RESPONSE",        // 233
};

} // namespace

std::string_view ParCaptionOf(std::int64_t index)
{
    if (index < 0 || index >= static_cast<std::int64_t>(kParCaptions.size()))
        return {};
    return kParCaptions[static_cast<std::size_t>(index)];
}

void GetParameterCaptions(std::array<std::string, kParCaptionSlots>& captions)
{
    for (std::size_t i = 0; i < kParCaptions.size(); ++i)
        captions[i] = std::string(kParCaptions[i]);
}

} // namespace vx
