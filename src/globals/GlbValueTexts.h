#pragma once
// Display texts of global-parameter values, chosen by the value-text kind of
// the global control (its `Param`). Every function answers for any value: a
// received global block hands the controls raw bytes 0-255, which may lie
// outside a parameter's own range. Texts are returned exactly as the
// instrument spells them, blanks at the edges included.

#include <cstdint>
#include <string>

namespace vx {

// Program names of the bank mirror, for the favourite slots ("007 " + name).
class ProgramNameSource {
public:
    virtual ~ProgramNameSource() = default;
    // The name of bank-mirror slot 0-299 as shown in lists.
    virtual std::string programName(std::int64_t slot) const = 0;
};

namespace GlobalTexts {

// The text of `value` under global value-text kind `kind`; the empty text for a
// kind that has none. Kind -24 (favourite slot) names program `value` of
// `names`; without a name source the name part is empty, and a value outside
// the bank's slots 0-299 gives the empty text.
std::string GlbValDes(std::int64_t kind, std::int64_t value, const ProgramNameSource* names = nullptr);

std::string Desc_MasterTune(std::int64_t value);     // "440.0 Hz" for 0, else 440 + value / 10
std::string Desc_Scale(std::int64_t value);
std::string Desc_ScaleKey(std::int64_t value);
std::string Desc_PowerSaveMode(std::int64_t value);
std::string Desc_PowerSaveTime(std::int64_t value);
std::string Desc_IlluminateMode(std::int64_t value);
std::string Desc_MIDICtrl(std::int64_t value);
std::string Desc_CtrlChangeType(std::int64_t value);
std::string Desc_SwPedalFunc(std::int64_t value);
std::string Desc_SwSWFunc(std::int64_t value);
std::string Desc_LowFreq(std::int64_t value);
std::string Desc_HiFreq(std::int64_t value);

} // namespace GlobalTexts
} // namespace vx
