#include "ProgramSets.h"

#include "Draw.h"

#include "files/ProgramFiles.h"
#include "files/TaggedData.h"
#include "params/OscTypes.h"
#include "params/ParamTable.h"
#include "program/OscControls.h"
#include "program/VX_Program.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

namespace resgen {

namespace {

constexpr std::size_t kValues = vx::kProgramParamCount;

// Parameter numbers of timbre A; timbre B is 80 higher.
namespace P {
constexpr int VoiceAssign = 16, UnisonSw = 17, UnisonDetune = 18, UnisonSpread = 19;
constexpr int Transpose = 20, Detune = 21, Lfo2ModInt = 22, Lfo2Joy = 23, BendRange = 24;
constexpr int PortamentoSw = 25, PortamentoTime = 26, AnalogTuning = 27;
constexpr int OscType[3] = {28, 33, 38};      // then SEMITONE, TUNE, CTRL 1, CTRL 2
constexpr int OscLevel[3] = {43, 44, 45};
constexpr int FilterType = 46, Cutoff = 47, Resonance = 48, Eg1Int = 49, Lfo1ModInt = 50;
constexpr int Lfo1Joy = 51, KeyboardTrack = 52, VelocitySens = 53;
constexpr int AmpLevel = 54, Panpot = 55, Punch = 56, AmpKeyTrack = 57;
constexpr int Eg1 = 58, Eg2 = 63;             // ATTACK, DECAY, SUSTAIN, RELEASE, VELO INT
constexpr int Lfo1 = 68, Lfo2 = 73;           // WAVE, FREQUENCY, KEY SYNC, TEMPO SYNC, SYNC NOTE
constexpr int Virtual = 78;                   // six of SOURCE, DESTINATION, INTENSITY
constexpr int VoiceMode = 13, TimbreBChannel = 14, SplitKey = 15;
constexpr int FxFirst = 176;                  // 176-186
constexpr int VocOn = 187, VocTimbA = 188, VocTimbB = 189, VocSource = 190, VocGate = 191;
constexpr int VocThreshold = 192, VocHpfLevel = 193, VocHpfGate = 194, VocFormant = 195;
constexpr int VocFcOffset = 196, VocResonance = 197, VocFcModSource = 198, VocFcModInt = 199;
constexpr int VocEfSens = 200, VocBand1 = 201, VocLevel = 217, VocDirect = 218, VocSpread = 219;
constexpr int VocWet = 220;
constexpr int Tempo = 221, ArpOn = 222, Latch = 223, ArpKeySync = 224, ArpTimbre = 225, ArpType = 226;
constexpr int Resolution = 227, GateTime = 228, Swing = 229, LastStep = 230, OctaveRange = 231;
constexpr int Steps = 232, KeyResponse = 233;
} // namespace P

void setName(std::vector<std::int64_t>& v, std::string_view name)
{
    for (std::size_t k = 0; k < 12; ++k)
        v[k] = k < name.size() ? static_cast<unsigned char>(name[k]) : ' ';
}

std::int64_t around(Rng& rng, std::int64_t centre, std::int64_t spread)
{
    return centre + rng.range(-spread, spread);
}

void neutralTimbre(std::vector<std::int64_t>& v, int b)
{
    v[b + P::VoiceAssign] = 2;
    v[b + P::UnisonSpread] = 64;
    v[b + P::BendRange] = 2;
    v[b + P::OscType[0]] = 1; // Saw
    v[b + P::OscLevel[0]] = 127;
    v[b + P::Cutoff] = 127;
    v[b + P::AmpLevel] = 110;
    v[b + P::Panpot] = 64;
    // EG 1 (filter) and EG 2 (amplifier): instant attack, full sustain.
    v[b + P::Eg1 + 1] = 64;
    v[b + P::Eg1 + 2] = 127;
    v[b + P::Eg2 + 1] = 64;
    v[b + P::Eg2 + 2] = 127;
    v[b + P::Eg2 + 3] = 10;
    v[b + P::Lfo1 + 1] = 64;
    v[b + P::Lfo2 + 1] = 64;
}

void commonNeutral(std::vector<std::int64_t>& v)
{
    v[P::SplitKey] = 60;
    v[P::VocTimbA] = 127;
    v[P::VocTimbB] = 127;
    v[P::VocLevel] = 100;
    v[P::VocDirect] = 0;
    v[P::VocSpread] = 64;
    v[P::VocWet] = 100;
    v[P::Tempo] = 120;
    v[P::GateTime] = 75;
    v[P::LastStep] = 8;
    v[P::OctaveRange] = 1;
    v[P::Steps] = 255;
}

std::int64_t pickOscType(Rng& rng, std::int64_t maxType, bool first)
{
    if (!first && rng.chance(0.4))
        return 0;
    if (rng.chance(0.45))
        return rng.range(1, std::min<std::int64_t>(4, maxType));
    return rng.range(1, maxType);
}

void generatedTimbre(std::vector<std::int64_t>& v, int b, Rng& rng, const ProgramStyle& style)
{
    v[b + P::VoiceAssign] = rng.range(0, 2);
    v[b + P::UnisonSw] = rng.chance(0.7) ? 0 : rng.range(1, 3);
    v[b + P::UnisonDetune] = rng.range(0, 40);
    v[b + P::UnisonSpread] = around(rng, 64, 40);
    static constexpr std::int64_t transposes[] = {0, 0, 0, 0, 12, -12, 24, -24, 7};
    v[b + P::Transpose] = transposes[rng.range(0, 8)];
    v[b + P::Detune] = around(rng, 0, 8);
    v[b + P::Lfo2ModInt] = rng.chance(0.7) ? 0 : around(rng, 0, 20);
    v[b + P::Lfo2Joy] = rng.chance(0.8) ? 0 : around(rng, 0, 30);
    v[b + P::BendRange] = rng.chance(0.7) ? 2 : rng.range(-12, 12);
    v[b + P::PortamentoSw] = rng.chance(0.85) ? 0 : 1;
    v[b + P::PortamentoTime] = rng.range(0, 80);
    v[b + P::AnalogTuning] = rng.range(0, 40);

    for (int k = 0; k < 3; ++k) {
        const int o = b + P::OscType[k];
        const std::int64_t type = pickOscType(rng, style.maxOscType, k == 0);
        v[o] = type;
        static constexpr std::int64_t semitones[] = {0, 0, 0, 12, -12, 7, -5, 24};
        v[o + 1] = semitones[rng.range(0, 7)];
        v[o + 2] = around(rng, 0, 10);
        const vx::OscCtrlRange c1 = vx::oscCtrlRange(1, type, style.arc);
        const vx::OscCtrlRange c2 = vx::oscCtrlRange(2, type, style.arc);
        v[o + 3] = rng.range(c1.Min, c1.Max);
        v[o + 4] = rng.range(c2.Min, c2.Max);
        v[b + P::OscLevel[k]] = type == 0 ? 0 : (k == 0 ? around(rng, 110, 17) : around(rng, 80, 40));
    }

    v[b + P::FilterType] = rng.range(0, 17);
    v[b + P::Cutoff] = around(rng, 80, 45);
    v[b + P::Resonance] = rng.range(0, 70);
    v[b + P::Eg1Int] = around(rng, 15, 30);
    v[b + P::Lfo1ModInt] = rng.chance(0.7) ? 0 : around(rng, 0, 25);
    v[b + P::Lfo1Joy] = rng.chance(0.8) ? 0 : around(rng, 0, 30);
    v[b + P::KeyboardTrack] = around(rng, 0, 30);
    v[b + P::VelocitySens] = around(rng, 10, 20);

    v[b + P::AmpLevel] = around(rng, 105, 20);
    v[b + P::Panpot] = around(rng, 64, 24);
    v[b + P::Punch] = rng.range(0, 40);
    v[b + P::AmpKeyTrack] = around(rng, 0, 12);

    for (const int eg : {P::Eg1, P::Eg2}) {
        v[b + eg] = rng.chance(0.6) ? rng.range(0, 10) : rng.range(0, 100);
        v[b + eg + 1] = rng.range(20, 110);
        v[b + eg + 2] = eg == P::Eg2 ? rng.range(50, 127) : rng.range(0, 127);
        v[b + eg + 3] = rng.range(5, 90);
        v[b + eg + 4] = around(rng, 0, 25);
    }
    for (const int lfo : {P::Lfo1, P::Lfo2}) {
        v[b + lfo] = rng.range(0, 4);
        v[b + lfo + 1] = rng.range(10, 100);
        v[b + lfo + 2] = rng.range(0, 2);
        v[b + lfo + 3] = rng.chance(0.8) ? 0 : 1;
        v[b + lfo + 4] = rng.range(0, 16);
    }
    for (int k = 0; k < 6; ++k) {
        const int s = b + P::Virtual + 3 * k;
        v[s] = rng.range(0, 11);
        v[s + 1] = rng.range(0, 41);
        v[s + 2] = rng.chance(0.6) ? 0 : around(rng, 0, 40);
    }
}

Block encode(const std::vector<std::int64_t>& values)
{
    Block record = vx::VX_Program{}.VX_Encode(values);
    if (record.size() != vx::kRecordSize)
        throw std::runtime_error("the program codec gave no 316-byte record");
    return record;
}

// The records as the program's own bank writer stores them: "VortaluxData"
// tags for 300 records, "VortaluxBank" for 100, and the empty trailing pair.
Block tagged(const std::vector<Block>& records)
{
    std::vector<vx::VX_Program> programs(records.size());
    for (std::size_t n = 0; n < records.size(); ++n)
        programs[n].SetData(records[n]);
    return vx::QXR_FileL_Module::File_Collect_Programs(programs, 0, static_cast<std::int64_t>(records.size()) - 1);
}

std::string numbered(std::string_view prefix, std::size_t n)
{
    char digits[8];
    std::snprintf(digits, sizeof digits, "%03zu", n);
    std::string name(prefix);
    name += ' ';
    name += digits;
    return name;
}

} // namespace

void clampToRanges(std::vector<std::int64_t>& values, bool arc)
{
    if (values.size() < kValues)
        values.resize(kValues, 0);
    // Types first: the CTRL ranges follow the clamped types.
    for (const int t : vx::kOscTypeParams)
        values[static_cast<std::size_t>(t)] = std::clamp<std::int64_t>(values[static_cast<std::size_t>(t)], 0,
                                                                       vx::oscTypeMax(arc));
    for (std::size_t i = 0; i < kValues; ++i) {
        const int index = static_cast<int>(i);
        std::int64_t lo = vx::kProgramParams[i].Min;
        std::int64_t hi = vx::kProgramParams[i].Max;
        if (std::find(vx::kOscTypeParams.begin(), vx::kOscTypeParams.end(), index) != vx::kOscTypeParams.end()) {
            hi = vx::oscTypeMax(arc);
        } else if (const int ctrl = vx::oscCtrlNumber(index); ctrl != 0) {
            const auto type = values[static_cast<std::size_t>(vx::oscTypeParamOfCtrl(index))];
            const vx::OscCtrlRange range = vx::oscCtrlRange(ctrl, type, arc);
            lo = range.Min;
            hi = range.Max;
        }
        values[i] = std::clamp(values[i], lo, hi);
    }
}

std::vector<std::int64_t> initProgramValues()
{
    std::vector<std::int64_t> v(kValues, 0);
    setName(v, "Init Program");
    commonNeutral(v);
    neutralTimbre(v, 0);
    neutralTimbre(v, vx::kTimbreTwinDistance);
    clampToRanges(v, false);
    return v;
}

std::vector<std::int64_t> generatedProgramValues(std::uint64_t seed, std::string_view name, std::int64_t category,
                                                 const ProgramStyle& style)
{
    Rng rng(seed);
    std::vector<std::int64_t> v(kValues, 0);
    commonNeutral(v);
    setName(v, name);
    v[vx::kCategoryParam] = category;
    // Mostly single-timbre sounds, some layers and splits.
    v[P::VoiceMode] = rng.chance(0.7) ? 0 : rng.range(1, 2);
    v[P::TimbreBChannel] = rng.chance(0.85) ? 0 : rng.range(0, 16);
    v[P::SplitKey] = around(rng, 60, 12);
    v[P::KeyResponse] = rng.range(0, 2);
    generatedTimbre(v, 0, rng, style);
    generatedTimbre(v, vx::kTimbreTwinDistance, rng, style);

    for (int i = P::FxFirst; i <= P::FxFirst + 10; ++i) {
        const auto& d = vx::kProgramParams[static_cast<std::size_t>(i)];
        v[static_cast<std::size_t>(i)] = rng.range(d.Min, d.Max);
    }

    v[P::VocOn] = rng.chance(0.1) ? 1 : 0;
    v[P::VocTimbA] = around(rng, 110, 17);
    v[P::VocTimbB] = around(rng, 110, 17);
    v[P::VocSource] = rng.range(0, 1);
    v[P::VocGate] = rng.range(0, 127);
    v[P::VocThreshold] = rng.range(0, 60);
    v[P::VocHpfLevel] = rng.range(0, 127);
    v[P::VocHpfGate] = rng.range(0, 1);
    v[P::VocFormant] = rng.range(0, 4);
    v[P::VocFcOffset] = around(rng, 0, 20);
    v[P::VocResonance] = rng.range(0, 100);
    v[P::VocFcModSource] = rng.range(0, 11);
    v[P::VocFcModInt] = rng.chance(0.6) ? 0 : around(rng, 0, 30);
    v[P::VocEfSens] = rng.range(0, 127);
    for (int k = 0; k < 16; ++k)
        v[static_cast<std::size_t>(P::VocBand1 + k)] = rng.range(8000, 32767);
    v[P::VocLevel] = around(rng, 100, 20);
    v[P::VocDirect] = rng.range(0, 40);
    v[P::VocSpread] = rng.range(0, 127);
    v[P::VocWet] = around(rng, 100, 20);

    v[P::Tempo] = rng.chance(0.5) ? 120 : rng.range(60, 180);
    v[P::ArpOn] = rng.chance(0.15) ? 1 : 0;
    v[P::Latch] = rng.chance(0.8) ? 0 : 1;
    v[P::ArpKeySync] = rng.range(0, 1);
    v[P::ArpTimbre] = rng.range(0, 1);
    v[P::ArpType] = rng.range(0, 5);
    v[P::Resolution] = rng.range(0, 8);
    v[P::GateTime] = rng.range(20, 100);
    v[P::Swing] = rng.chance(0.7) ? 0 : around(rng, 0, 40);
    v[P::LastStep] = rng.chance(0.6) ? 8 : rng.range(1, 8);
    v[P::OctaveRange] = rng.range(1, 4);
    v[P::Steps] = rng.chance(0.6) ? 255 : rng.range(0, 255);

    clampToRanges(v, style.arc);
    return v;
}

Block factoryFile(bool arc)
{
    std::vector<Block> records;
    records.reserve(vx::QXR_FileL_Module::kAllDataPrograms);
    const ProgramStyle style{arc, arc ? 137 : 126};
    const std::uint64_t base = arc ? 0xa5c0'0000'0000ull : 0x7f00'0000'0000ull;
    for (std::size_t n = 0; n + 1 < vx::QXR_FileL_Module::kAllDataPrograms; ++n) {
        const std::string name = numbered(arc ? "ARC F" : "VX F", n + 1);
        records.push_back(encode(generatedProgramValues(base + n, name, static_cast<std::int64_t>(n % 8), style)));
    }
    records.push_back(encode(initProgramValues()));
    return tagged(records);
}

Block soundSetFile(std::string_view prefix, std::uint64_t seed)
{
    std::vector<Block> records;
    records.reserve(vx::QXR_FileL_Module::kUserBankPrograms);
    // Types 0-39 carry the same sounds on both models.
    const ProgramStyle style{false, 39};
    Rng categories(seed ^ 0x5bd1e995u);
    for (std::size_t n = 0; n < vx::QXR_FileL_Module::kUserBankPrograms; ++n) {
        const std::string name = numbered(prefix, n + 1);
        records.push_back(encode(generatedProgramValues(seed + n, name, categories.range(0, 7), style)));
    }
    return tagged(records);
}

} // namespace resgen
