#include "globals/BankMirrorNames.h"

namespace vx {

BankMirrorNames::BankMirrorNames(const std::array<VX_Program, 301>& bank)
    : m_bank(bank)
{
}

std::string BankMirrorNames::programName(std::int64_t slot) const
{
    if (slot < 0 || slot >= kBankProgramCount)
        return {};
    return m_bank[static_cast<std::size_t>(slot)].Name();
}

} // namespace vx
