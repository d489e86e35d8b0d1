// The templates' speed over the simulated synthesizer: applying a template of
// each kind up to its messages leaving (editor, edit record and sends), and
// a collection of 1,000 templates read, and loaded into a window and drawn.

#include <benchmark/benchmark.h>

#include <QCheckBox>
#include <QFile>

#include "templates/TemplatesWindowRig.h"

namespace {

using vx::templatetest::TemplatesRig;

// A program of the bank mirror for every template, n of them.
vx::Block thousandTemplates(vx::AppState& state, std::int64_t kind, std::size_t n)
{
    vx::Templates_Module t;
    for (std::size_t i = 0; i < n; ++i)
        t.Template_Add(kind, *state.bank.EVL_PROG[i % 300].Data);
    return t.Save_Templates(kind);
}

void applyTemplates(benchmark::State& st, std::int64_t kind)
{
    TemplatesRig r;
    vx::Templates_Win* w = r.open(kind);
    if (!w) {
        st.SkipWithError("no window");
        return;
    }
    r.chooseFromMenu(*w->ButLoad, vx::Templates_Win::kFromBank1);
    w->CheckAuto->setChecked(false);
    std::int64_t row = 0;
    std::size_t applied = 0;
    for (auto _ : st) {
        w->TGrid->ListIndex(row);
        row = (row + 1) % 100;
        w->Send_it();
        // Now and then what was sent is let through, outside the timing.
        if (++applied % 512 == 0) {
            st.PauseTiming();
            r.rig.settle();
            st.ResumeTiming();
        }
    }
    r.rig.settle();
}

void BM_ApplyTimbreTemplate(benchmark::State& st) { applyTemplates(st, vx::kTimbreTemplates); }
void BM_ApplyArpTemplate(benchmark::State& st) { applyTemplates(st, vx::kArpTemplates); }
void BM_ApplyFxTemplate(benchmark::State& st) { applyTemplates(st, vx::kFxTemplates); }
void BM_ApplyVocoderTemplate(benchmark::State& st) { applyTemplates(st, vx::kVocoderTemplates); }
BENCHMARK(BM_ApplyTimbreTemplate)->Unit(benchmark::kMicrosecond)->MinTime(0.2);
BENCHMARK(BM_ApplyArpTemplate)->Unit(benchmark::kMicrosecond)->MinTime(0.2);
BENCHMARK(BM_ApplyFxTemplate)->Unit(benchmark::kMicrosecond)->MinTime(0.2);
BENCHMARK(BM_ApplyVocoderTemplate)->Unit(benchmark::kMicrosecond)->MinTime(0.2);

void BM_ReadThousandTemplates(benchmark::State& st)
{
    TemplatesRig r;
    const vx::Block image = thousandTemplates(r.rig.state(), vx::kArpTemplates, 1000);
    for (auto _ : st) {
        vx::Templates_Module t;
        const vx::TemplateFileRead read = t.Load_Template(vx::kArpTemplates, image);
        benchmark::DoNotOptimize(read.records.size());
    }
}
BENCHMARK(BM_ReadThousandTemplates)->Unit(benchmark::kMillisecond);

// From the LOAD FROM menu's "From File..." to the window drawn with the rows.
void BM_LoadThousandTemplatesIntoTheWindow(benchmark::State& st)
{
    TemplatesRig r;
    vx::Templates_Win* w = r.open(vx::kFxTemplates);
    if (!w) {
        st.SkipWithError("no window");
        return;
    }
    const QString path = r.rig.outside.tmp.path() + QStringLiteral("/thousand.vxfx");
    const vx::Block image = thousandTemplates(r.rig.state(), vx::kFxTemplates, 1000);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)
        || file.write(reinterpret_cast<const char*>(image.data()), qint64(image.size())) != qint64(image.size())) {
        st.SkipWithError("no file");
        return;
    }
    file.close();
    for (auto _ : st) {
        st.PauseTiming();
        r.templates().Template_Reset(vx::kFxTemplates);
        r.rig.outside.dialogs.answers.push_back(path.toStdString());
        st.ResumeTiming();
        w->ButLoad_PopMenu(vx::Templates_Win::kFromFile);
        benchmark::DoNotOptimize(w->grab());
    }
    if (r.templates().count(vx::kFxTemplates) != 1000)
        st.SkipWithError("not loaded");
}
BENCHMARK(BM_LoadThousandTemplatesIntoTheWindow)->Unit(benchmark::kMillisecond);

} // namespace
