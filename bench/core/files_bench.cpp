// Costs of the program files on the paths the user waits for: opening a
// 300-program all-data sysex file (read whole from disk and checked through),
// and writing the bank mirror's data file at quit (image built, written to a
// temporary file, flushed to disk and renamed over the old one, as the
// program's atomic save does). Goals: under 10 ms each.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>

#include <fcntl.h>
#include <unistd.h>

#include "base/Resources.h"
#include "files/AppDataFile.h"
#include "files/ProgramFiles.h"
#include "files/TaggedData.h"

namespace {

std::array<vx::VX_Program, 301> sampleBank()
{
    std::mt19937 gen(7);
    std::uniform_int_distribution<int> byte(0, 255);
    std::array<vx::VX_Program, 301> bank;
    for (std::size_t n = 0; n < 300; ++n) {
        vx::Block r(vx::kRecordSize);
        for (auto& b : r)
            b = static_cast<std::uint8_t>(byte(gen));
        bank[n].SetData(r);
    }
    return bank;
}

std::filesystem::path benchFolder()
{
    const auto dir = std::filesystem::temp_directory_path() / "vx-files-bench";
    std::filesystem::create_directories(dir);
    return dir;
}

bool writeAtomic(const std::filesystem::path& path, const vx::Block& bytes)
{
    const std::filesystem::path temp = path.string() + ".tmp";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0)
        return false;
    const bool ok = ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size())
        && ::fsync(fd) == 0;
    ::close(fd);
    return ok && std::rename(temp.c_str(), path.c_str()) == 0;
}

// Goal: under 10 ms.
void BM_OpenAllDataSysexFile(benchmark::State& state)
{
    const auto bank = sampleBank();
    const auto path = benchFolder() / "all.syx";
    {
        const vx::Block file = vx::QXR_FileL_Module::SaveAllBanksasSysexFile(bank, 0);
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(file.data()),
                                                    static_cast<std::streamsize>(file.size()));
    }
    for (auto _ : state) {
        const vx::Block data = vx::Resources::readWholeFile(path);
        auto records = vx::QXR_FileL_Module::readAllDataFile(data);
        if (!records || records->size() != 300)
            state.SkipWithError("file refused");
        benchmark::DoNotOptimize(records);
    }
    std::filesystem::remove(path);
}
BENCHMARK(BM_OpenAllDataSysexFile)->Unit(benchmark::kMillisecond);

// The parsing alone, without the disk.
void BM_ParseAllDataSysexFile(benchmark::State& state)
{
    const vx::Block file = vx::QXR_FileL_Module::SaveAllBanksasSysexFile(sampleBank(), 0);
    for (auto _ : state) {
        auto records = vx::QXR_FileL_Module::readAllDataFile(file);
        benchmark::DoNotOptimize(records);
    }
}
BENCHMARK(BM_ParseAllDataSysexFile)->Unit(benchmark::kMicrosecond);

// Goal: under 10 ms.
void BM_WriteDataFile(benchmark::State& state)
{
    const auto bank = sampleBank();
    const auto path = benchFolder() / "thevorta.dat";
    for (auto _ : state) {
        const vx::Block image = vx::QXR_FileL_Module::dataFileImage(bank);
        if (image.size() != 94852 || !writeAtomic(path, image))
            state.SkipWithError("write failed");
    }
    std::filesystem::remove(path);
}
BENCHMARK(BM_WriteDataFile)->Unit(benchmark::kMillisecond);

void BM_BuildDataFileImage(benchmark::State& state)
{
    const auto bank = sampleBank();
    for (auto _ : state) {
        vx::Block image = vx::QXR_FileL_Module::dataFileImage(bank);
        benchmark::DoNotOptimize(image.data());
    }
}
BENCHMARK(BM_BuildDataFileImage)->Unit(benchmark::kMicrosecond);

void BM_LoadDataFileIntoBank(benchmark::State& state)
{
    const vx::Block image = vx::QXR_FileL_Module::dataFileImage(sampleBank());
    std::array<vx::VX_Program, 301> bank;
    for (auto _ : state) {
        const bool ok = vx::QXR_FileL_Module::Load_Synth_All(bank, image);
        benchmark::DoNotOptimize(ok);
    }
}
BENCHMARK(BM_LoadDataFileIntoBank)->Unit(benchmark::kMicrosecond);

} // namespace
