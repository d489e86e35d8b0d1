#pragma once
// Program names for the favourite texts, read from the bank mirror at the
// moment a text is built (so a renamed or received program shows at once).

#include <array>
#include <cstdint>
#include <string>

#include "globals/GlbValueTexts.h"
#include "program/VX_Program.h"

namespace vx {

class BankMirrorNames : public ProgramNameSource {
public:
    // The bank mirror (slots 0-299 are programs 001-300); not owned, must outlive this.
    explicit BankMirrorNames(const std::array<VX_Program, 301>& bank);
    // The 12 name bytes of slot 0-299 as the record holds them; empty for any other slot.
    std::string programName(std::int64_t slot) const override;

private:
    const std::array<VX_Program, 301>& m_bank;
};

} // namespace vx
