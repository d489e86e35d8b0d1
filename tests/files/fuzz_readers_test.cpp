// Every file reader over generated input: random bytes, bytes drawn from the
// formats' own vocabulary (framing, header, tags) and damaged copies of valid
// files. No reader may crash, read out of bounds (the sanitizers watch) or
// answer something of the wrong shape; a refusal changes nothing.

#include <gtest/gtest.h>

#include <random>

#include "FilesTestData.h"
#include "files/AppDataFile.h"
#include "files/ProgramFiles.h"
#include "files/TaggedData.h"

using namespace vx;
using namespace vx::QXR_FileL_Module;
namespace ft = vx::filestest;

namespace {

constexpr int kInputs = 100000;

class InputGenerator {
public:
    explicit InputGenerator(std::uint32_t seed) : m_gen(seed)
    {
        const auto bank = ft::makeBank(seed);
        VX_Program p;
        p.SetData(bank[3].GetData());
        m_small = {
            bank[3].GetData(),
            p.Format_Program_EDIT(1),
            p.Format_Program_ROM(200, 2),
            snapFileImage(std::span<const VX_Program>(bank.data(), 2)),
            Collect_Programs_Syx(bank, 0, 2, 0),
            File_Collect_Programs(bank, 0, 1),
        };
        m_large = {
            SaveAllBanksasSysexFile(bank, 0),
            Collect_Programs_Syx(bank, 100, 199, 5),
            File_Collect_Programs(bank, 0, 299),
            File_Collect_Programs(bank, 0, 99),
        };
    }

    Block next()
    {
        const int kind = pick(0, 999);
        if (kind < 400)
            return randomBytes(pick(0, 700));
        if (kind < 650)
            return vocabulary(pick(0, 1200));
        if (kind < 995)
            return mutate(m_small[static_cast<std::size_t>(pick(0, int(m_small.size()) - 1))]);
        return mutate(m_large[static_cast<std::size_t>(pick(0, int(m_large.size()) - 1))]);
    }

private:
    int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(m_gen); }

    Block randomBytes(int n)
    {
        Block b(static_cast<std::size_t>(n));
        for (auto& x : b)
            x = static_cast<std::uint8_t>(pick(0, 255));
        return b;
    }

    Block vocabulary(int n)
    {
        static const std::string_view words[] = {"\xF0", "\xF7", "\x42", "\x30", "\x3F", "\x00", "\x01",
                                                 "\x18", "\x4C", "\x40", "\x7F", "\x80",
                                                 "VortaluxData>", "<VortaluxData", "VortaluxBank>",
                                                 "<VortaluxBank", "VortaluxLibr>", "<VortaluxLibr",
                                                 std::string_view("\xF0\x42\x30\x00\x01\x18\x4C", 7),
                                                 std::string_view("\xF0\x42\x30\x00\x01\x18\x40", 7)};
        Block b;
        while (static_cast<int>(b.size()) < n) {
            const std::string_view w = words[pick(0, int(std::size(words)) - 1)];
            if (pick(0, 3) == 0)
                b.push_back(static_cast<std::uint8_t>(pick(0, 255)));
            else
                b.insert(b.end(), w.begin(), w.end());
        }
        return b;
    }

    Block mutate(Block b)
    {
        const int steps = pick(1, 4);
        for (int s = 0; s < steps; ++s) {
            const auto size = static_cast<int>(b.size());
            switch (pick(0, 5)) {
            case 0: // change a byte
                if (size > 0)
                    b[static_cast<std::size_t>(pick(0, size - 1))] = static_cast<std::uint8_t>(pick(0, 255));
                break;
            case 1: // truncate
                b.resize(static_cast<std::size_t>(pick(0, size)));
                break;
            case 2: { // insert bytes
                const Block more = randomBytes(pick(1, 8));
                b.insert(b.begin() + pick(0, size), more.begin(), more.end());
                break;
            }
            case 3: // delete a range
                if (size > 0) {
                    const int at = pick(0, size - 1);
                    b.erase(b.begin() + at, b.begin() + std::min(size, at + pick(1, 400)));
                }
                break;
            case 4: // duplicate a stretch
                if (size > 0) {
                    const int at = pick(0, size - 1);
                    const Block part(b.begin() + at, b.begin() + std::min(size, at + pick(1, 400)));
                    b.insert(b.begin() + pick(0, size), part.begin(), part.end());
                }
                break;
            default: // leave it valid
                break;
            }
        }
        return b;
    }

    std::mt19937 m_gen;
    std::vector<Block> m_small;
    std::vector<Block> m_large;
};

bool allRecords(const std::vector<Block>& records)
{
    return std::all_of(records.begin(), records.end(), [](const Block& r) { return r.size() == kRecordSize; });
}

} // namespace

TEST(FuzzReaders, EveryReaderSurvivesAndAnswersWellFormedResults)
{
    InputGenerator inputs(20261214);
    const auto reference = ft::makeBank(77);
    std::array<VX_Program, 301> bank = reference;
    ft::RecordingDisplay display;
    int accepted[6] = {};

    for (int i = 0; i < kInputs; ++i) {
        const Block data = inputs.next();
        SCOPED_TRACE(i);

        for (const auto& [start, end] : {std::pair{kDataStartTag, kDataEndTag}, std::pair{kBankStartTag, kBankEndTag},
                                         std::pair{kLibrStartTag, kLibrEndTag}}) {
            const Block section = GET_DATA_FROM_FILE(start, end, data);
            ASSERT_LE(section.size() + (section.empty() ? 0 : 26), data.size());
        }
        ASSERT_LE(GET_DATA_FROM_FILE("\xF0", "\xF7", data).size(), data.size());

        if (const auto record = singleProgramRecord(data)) {
            ASSERT_EQ(record->size(), kRecordSize);
            ++accepted[0];
        } else {
            ASSERT_NE(data.size(), kRecordSize);
        }

        if (const auto dumps = programDumpsOf(data)) {
            for (const Block& d : *dumps)
                ASSERT_TRUE(isProgramDump(d));
            ASSERT_LE(dumps->size() * kNumberedDumpSize, data.size());
            ++accepted[1];
        }
        if (const auto all = readAllDataFile(data)) {
            ASSERT_EQ(all->size(), 300u);
            ASSERT_TRUE(allRecords(*all));
            ++accepted[2];
        }
        if (const auto user = readUserBankFile(data)) {
            ASSERT_EQ(user->size(), 100u);
            ASSERT_TRUE(allRecords(*user));
            ++accepted[3];
        }
        if (const auto snaps = readSnapFile(data)) {
            ASSERT_TRUE(allRecords(*snaps));
            ++accepted[4];
        }
        std::size_t total = 0;
        for (const Block& m : SortSysexFile(data)) {
            ASSERT_GE(m.size(), 2u);
            ASSERT_EQ(m.front(), 0xF0);
            ASSERT_EQ(m.back(), 0xF7);
            total += m.size();
        }
        ASSERT_LE(total, data.size());

        const bool wholeBank = dataSection(data).has_value();
        ASSERT_EQ(Load_Synth_All(bank, data), wholeBank);
        if (wholeBank) {
            ++accepted[5];
            bank = reference;
        } else if (i % 1000 == 0) {
            for (std::size_t n = 0; n < 301; ++n)
                ASSERT_EQ(bank[n], reference[n]) << "a refused file changed slot " << n;
        }
    }
    // The generator reaches the accepting paths too, not only the refusals.
    for (int k = 0; k < 6; ++k)
        EXPECT_GT(accepted[k], 0) << "reader " << k << " never accepted an input";
}

TEST(FuzzReaders, PreLoadAlwaysFillsEverySlot)
{
    InputGenerator inputs(7);
    const auto factoryBank = ft::makeBank(8);
    const Block factory = File_Collect_Programs(factoryBank, 0, 299);
    ft::RecordingDisplay display;
    std::array<VX_Program, 301> bank{};
    for (int i = 0; i < 2000; ++i) {
        const Block data = inputs.next();
        const Block factoryInput = i % 2 ? factory : inputs.next();
        PreLoad_App(bank, data, factoryInput, display);
        for (std::size_t n = 0; n < 300; ++n)
            ASSERT_TRUE(bank[n].Data.has_value()) << i << " slot " << n;
    }
}
