// The phantom collection on the paths the user waits for: loading
// "vxphantombanks.dat" of 1,001 banks (the most a collection holds) at
// start-up (read whole from the settings folder, checked and taken into the
// store), and writing it at quit (image built, written to a temporary file,
// flushed and renamed over the old one). Both through the program's own
// store and its settings-folder link. Goal: under 300 ms each.

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include <random>

#include "app/SettingsStore.h"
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

} // namespace
