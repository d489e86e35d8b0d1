#include "files/AppDataFile.h"

#include <algorithm>

#include "files/ProgramFiles.h"
#include "files/TaggedData.h"

namespace vx::QXR_FileL_Module {

namespace {

constexpr std::size_t kBankSlots = static_cast<std::size_t>(kBankProgramCount);

} // namespace

BankSource PreLoad_App(std::span<VX_Program> bank, std::span<const std::uint8_t> data,
                       std::span<const std::uint8_t> factoryData, ProgramDisplay& display)
{
    if (const auto section = dataSection(data)) {
        Load_Synth_Bank_Data(bank, *section, display);
        return BankSource::DataFile;
    }
    const Block factory = GET_DATA_FROM_FILE(kDataStartTag, kDataEndTag, factoryData);
    Load_Synth_Bank_Data(bank, factory, display);
    return BankSource::Factory;
}

void Load_Synth_Data(std::span<VX_Program> bank, std::span<const std::uint8_t> section)
{
    const std::size_t slots = std::min(bank.size(), kBankSlots);
    for (std::size_t n = 0; n < slots; ++n) {
        VX_Program program;
        const std::size_t at = n * kRecordSize;
        if (at + kRecordSize <= section.size())
            program.SetData(section.subspan(at, kRecordSize));
        else
            program.SetData({});
        bank[n] = std::move(program);
    }
}

void Load_Synth_Bank_Data(std::span<VX_Program> bank, std::span<const std::uint8_t> section,
                          ProgramDisplay& display)
{
    Load_Synth_Data(bank, section);
    display.UpdateBanks(true);
}

bool Load_Synth_All(std::span<VX_Program> bank, std::span<const std::uint8_t> data)
{
    const auto section = dataSection(data);
    if (!section)
        return false;
    Load_Synth_Data(bank, *section);
    return true;
}

Block dataFileImage(std::span<const VX_Program> bank)
{
    return File_Collect_Programs(bank, 0, kBankProgramCount - 1);
}

} // namespace vx::QXR_FileL_Module
