// The library file on the paths the user waits for: loading "vx_QvzLib.ini"
// of 10,000 programs at start-up (read whole from the settings folder,
// checked through and filed into the categories), and writing it at quit
// (image built, written to a temporary file, flushed to disk and renamed
// over the old one). Both through the program's own library and its
// settings-folder link. Goals: under 50 ms each.

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include <random>

#include "state/SettingsStore.h"
#include "library/LibraryFile.h"
#include "library/LibraryLink.h"
#include "library/Library_Class.h"

namespace {

constexpr int kPrograms = 10000;

// 10,000 programs of random bytes spread over the 31 categories.
void fill(vx::Library_Class& lib)
{
    std::mt19937 gen(11);
    std::uniform_int_distribution<int> byte(0, 255);
    vx::Block r(vx::kRecordSize);
    for (int k = 0; k < kPrograms; ++k) {
        for (auto& b : r)
            b = static_cast<std::uint8_t>(byte(gen));
        lib.AddItem(r, k % vx::Library_Class::kCategories);
    }
}

std::int64_t count(const vx::Library_Class& lib)
{
    std::int64_t n = 0;
    for (std::int64_t c = 0; c < vx::Library_Class::kCategories; ++c)
        n += lib.getCatSize(c);
    return n;
}

struct Folder {
    QTemporaryDir dir;
    vx::SettingsStore store{dir.path()};
    vx::LibraryLink link{[this] {
        vx::LibraryLinkServices services;
        services.store = &store;
        return services;
    }()};
};

void BM_LibraryLoad10000(benchmark::State& state)
{
    Folder folder;
    {
        vx::Library_Class lib;
        lib.setHost(&folder.link);
        fill(lib);
        if (!lib.PreSave_Lib()) {
            state.SkipWithError("library file not written");
            return;
        }
    }
    for (auto _ : state) {
        vx::Library_Class lib;
        lib.setHost(&folder.link);
        lib.PreLoad_Lib();
        if (count(lib) != kPrograms) {
            state.SkipWithError("library not loaded");
            return;
        }
        benchmark::DoNotOptimize(lib);
    }
}
BENCHMARK(BM_LibraryLoad10000)->Unit(benchmark::kMillisecond);

void BM_LibrarySave10000(benchmark::State& state)
{
    Folder folder;
    vx::Library_Class lib;
    lib.setHost(&folder.link);
    fill(lib);
    for (auto _ : state) {
        if (!lib.PreSave_Lib()) {
            state.SkipWithError("library file not written");
            return;
        }
    }
    const vx::Block written = folder.store.Load_PREFER(vx::LibraryFile::kFileName);
    if (written != lib.file_LibCollect())
        state.SkipWithError("the file does not hold the library");
}
BENCHMARK(BM_LibrarySave10000)->Unit(benchmark::kMillisecond);

} // namespace
