// The phantom collection on the paths the user waits for: loading
// "vxphantombanks.dat" of 1,001 banks (the most a collection holds) at
// start-up (read whole from the settings folder, checked and taken into the
// store), and writing it at quit (image built, written to a temporary file,
// flushed and renamed over the old one). Both through the program's own
// store and its settings-folder link. Goal: under 300 ms each.
//
// Reading damaged or hostile files as large as a settings file may be
// (64 MiB): the marker at every bank boundary with name-text lines after
// it, and one byte that spoils the name text near the end (refused) or at the
// very start (the reader must walk the whole file). Goal: linear, a 32 MiB
// file under 0.5 s.

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include <algorithm>
#include <random>
#include <string>

#include "state/SettingsStore.h"
#include "phantom/PhantomBanks.h"
#include "phantom/PhantomClass.h"
#include "phantom/PhantomLink.h"

namespace {

constexpr std::int64_t kBanks = 1001;

// 1,001 banks of random bytes.
void fillPhantomBanks(vx::PhantomClass& store)
{
    std::mt19937 gen(17);
    std::uniform_int_distribution<int> byte(0, 255);
    vx::Block bank(vx::PhantomClass::kBankSize);
    for (std::int64_t k = 0; k < kBanks; ++k) {
        for (auto& b : bank)
            b = static_cast<std::uint8_t>(byte(gen));
        store.add_Bank(bank, "Bank number " + std::to_string(k + 1), false);
    }
}

struct PhantomFolder {
    QTemporaryDir dir;
    vx::SettingsStore store{dir.path()};
    vx::PhantomLink link{[this] {
        vx::PhantomLinkServices services;
        services.store = &store;
        return services;
    }()};
};

void BM_PhantomLoad1001Banks(benchmark::State& state)
{
    PhantomFolder folder;
    {
        vx::PhantomClass store;
        store.setHost(&folder.link);
        fillPhantomBanks(store);
        if (!store.PreSave_PHANTOM(store.Path_PhantomData())) {
            state.SkipWithError("collection file not written");
            return;
        }
    }
    for (auto _ : state) {
        vx::PhantomClass store;
        store.setHost(&folder.link);
        if (!store.PreLoad_PHANTOM(store.Path_PhantomData()) || store.bankCount() != kBanks) {
            state.SkipWithError("collection not loaded");
            return;
        }
        benchmark::DoNotOptimize(store);
    }
}
BENCHMARK(BM_PhantomLoad1001Banks)->Unit(benchmark::kMillisecond);

void BM_PhantomSave1001Banks(benchmark::State& state)
{
    PhantomFolder folder;
    vx::PhantomClass store;
    store.setHost(&folder.link);
    fillPhantomBanks(store);
    for (auto _ : state) {
        if (!store.PreSave_PHANTOM(store.Path_PhantomData())) {
            state.SkipWithError("collection file not written");
            return;
        }
    }
    const vx::Block written = folder.store.Load_PREFER(vx::PhantomClass::kFileName);
    if (written != store.image())
        state.SkipWithError("the file does not hold the collection");
}
BENCHMARK(BM_PhantomSave1001Banks)->Unit(benchmark::kMillisecond);

// `bytes` of printable name lines ("Bank name 1234" CR LF ...) with the
// marker written over them at every bank boundary, and one control byte at
// `spoiled` (a position; past the end: none).
vx::Block craftedPhantomFile(std::size_t bytes, std::size_t spoiled)
{
    const std::string line = "Bank name 1234\r\n";
    vx::Block file(bytes);
    for (std::size_t k = 0; k < bytes; ++k)
        file[k] = static_cast<std::uint8_t>(line[k % line.size()]);
    const std::string_view marker = vx::PhantomBanks::kMarker;
    for (std::size_t at = 0; at + marker.size() <= bytes; at += vx::PhantomClass::kBankSize)
        std::copy(marker.begin(), marker.end(), file.begin() + static_cast<std::ptrdiff_t>(at));
    if (spoiled < bytes)
        file[spoiled] = 0x01;
    return file;
}

// Argument: the file's size in MiB; spoiled near the end, so no place qualifies.
void BM_PhantomReadCraftedSpoiledAtTheEnd(benchmark::State& state)
{
    const std::size_t size = static_cast<std::size_t>(state.range(0)) << 20;
    const vx::Block file = craftedPhantomFile(size, size - 3);
    for (auto _ : state) {
        const vx::PhantomBanks::Collection read = vx::PhantomBanks::parseCollection(file);
        if (read.ok()) {
            state.SkipWithError("a spoiled file was accepted");
            return;
        }
        benchmark::DoNotOptimize(read);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(size));
}
BENCHMARK(BM_PhantomReadCraftedSpoiledAtTheEnd)->Arg(32)->Arg(64)->Unit(benchmark::kMillisecond);

// Spoiled at the first byte: every later byte is name text, so the reader
// walks the whole file; its last marker ends more banks than a collection holds.
void BM_PhantomReadCraftedSpoiledAtTheStart(benchmark::State& state)
{
    const std::size_t size = static_cast<std::size_t>(state.range(0)) << 20;
    const vx::Block file = craftedPhantomFile(size, 0);
    for (auto _ : state) {
        const vx::PhantomBanks::Collection read = vx::PhantomBanks::parseCollection(file);
        if (read.refusal != vx::PhantomBanks::Refusal::TooManyBanks) {
            state.SkipWithError("the crafted file was not refused for its banks");
            return;
        }
        benchmark::DoNotOptimize(read);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(size));
}
BENCHMARK(BM_PhantomReadCraftedSpoiledAtTheStart)->Arg(32)->Arg(64)->Unit(benchmark::kMillisecond);

} // namespace
