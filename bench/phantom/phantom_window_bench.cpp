// Switching the bank the phantom banks window shows, as the user does it: a
// click on another row of the bank list refills the 100 program rows from
// the collection, and the panel is painted again. Goal: under 5 ms.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <filesystem>

#include "base/Pictures.h"
#include "controls/ControlArt.h"
#include "lists/RowPainter.h"
#include "phantom/PhantomClass.h"
#include "phantom/PhantomLists.h"
#include "phantom/PhantomWindow.h"

namespace {

void ensurePhantomBenchGui()
{
    static int argc = 1;
    static char name[] = "bench_phantom";
    static char* argv[] = {name, nullptr};
    if (QApplication::instance() == nullptr) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        new QApplication(argc, argv);
    }
}

// A collection of banks whose programs differ, and the panel over it.
struct PhantomBenchScene {
    PhantomBenchScene()
    {
        ensurePhantomBenchGui();
        for (int b = 0; b < 8; ++b) {
            vx::Block bank(vx::PhantomClass::kBankSize);
            for (std::size_t i = 0; i < bank.size(); ++i)
                bank[i] = static_cast<std::uint8_t>(0x20 + (i * 7 + static_cast<std::size_t>(b)) % 0x5F);
            store.add_Bank(bank, "BANK " + std::to_string(b + 1), false);
        }
        vx::PhantomWindowServices services;
        services.store = &store;
        services.art = &art;
        services.painter = &painter;
        services.pictures = &pictures;
        panel = std::make_unique<vx::Phantom_control>(services);
        panel->resize(vx::PhanSnd::kWidth, vx::PhanSnd::kHeight);
        panel->show();
        picture = QImage(panel->size(), QImage::Format_ARGB32_Premultiplied);
        // The first paint loads the fonts and decodes the pictures.
        QPainter g(&picture);
        panel->render(&g);
    }
    vx::Resources resources{std::filesystem::path(VX_RESOURCES_DIR)};
    vx::Pictures pictures{resources};
    vx::ControlArt art{pictures};
    vx::RowPainter painter{pictures};
    vx::PhantomClass store;
    std::unique_ptr<vx::Phantom_control> panel;
    QImage picture;
};

void BM_PhantomSwitchShownBank(benchmark::State& state)
{
    PhantomBenchScene scene;
    int bank = 0;
    for (auto _ : state) {
        bank = (bank + 1) % 8;
        // The user's click: the list's selection changes, the panel's
        // handler shows that bank.
        scene.panel->Combo_Bank->setListIndex(bank);
        QPainter g(&scene.picture);
        scene.panel->render(&g);
        g.end();
        benchmark::DoNotOptimize(scene.picture.constBits());
    }
    if (scene.store.phan_BANK != bank)
        state.SkipWithError("the bank clicked is not the one shown");
}
BENCHMARK(BM_PhantomSwitchShownBank)->Unit(benchmark::kMillisecond);

} // namespace
