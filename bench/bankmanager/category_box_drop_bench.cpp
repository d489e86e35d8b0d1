// The bank manager's category boxes: a drag of bank programs started in the
// bank list and dropped onto a category box (the programs filed, the
// library display and the boxes refreshed), in the program over the
// simulated synthesizer.

#include <benchmark/benchmark.h>

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QItemSelectionModel>
#include <QMimeData>

#include "app/WindowRegistry.h"
#include "bankmanager/P_BANK.h"
#include "editor/EditX.h"
#include "editor/IntroCon.h"
#include "library/CatBox_Class.h"
#include "lists/DragCarrier.h"
#include "support/WindowRig.h"

namespace {

void BM_BankDragDroppedOnCategoryBox(benchmark::State& st)
{
    vx::sim::WindowRig rig;
    rig.editor().Intro_Panel().HideMe();
    rig.settle();
    rig.registry().showWindow(vx::FeatureWindow::BankManager);
    rig.settle();
    vx::P_BANK* window = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* found = dynamic_cast<vx::P_BANK*>(top))
            window = found;
    auto* box = window ? qobject_cast<vx::CatBox_Class*>(window->CatBox(3)) : nullptr;
    if (!box) {
        st.SkipWithError("no bank manager");
        return;
    }
    vx::Library_Class& library = rig.state().lists.PLIB;
    vx::ListBox_Prog_Class* list = window->PrgGrid();
    const int rows = static_cast<int>(st.range(0));
    list->selectionModel()->clearSelection();
    for (int p = 0; p < rows; ++p)
        list->selectionModel()->select(list->model()->index(p, 0), QItemSelectionModel::Select);
    rig.settle();
    // The library list shows the box's category: every drop rebuilds its rows (the costlier case).
    library.Current_Cat = 3;
    window->DISPLAY_CATS();
    st.counters["dragged"] = static_cast<double>(list->get_Selected().size());
    const QPoint at(40, 10);
    for (auto _ : st) {
        const auto payload = list->dragRow(0);
        QMimeData mime;
        const std::string bytes = payload ? payload->encode() : std::string();
        mime.setData(QString::fromLatin1(vx::kProgramDragMime), QByteArray(bytes.data(), qsizetype(bytes.size())));
        QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(box, &enter);
        QDragMoveEvent move(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(box, &move);
        QDropEvent drop(QPointF(at), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(box, &drop);
        // The boxes' and the list's repaints that the drop asked for.
        QCoreApplication::sendPostedEvents();
        st.PauseTiming();
        if (library.getCatSize(3) > 2000)
            library.ClearCat(3);
        st.ResumeTiming();
    }
    st.counters["filed"] = static_cast<double>(library.getCatSize(3));
}
BENCHMARK(BM_BankDragDroppedOnCategoryBox)->Arg(1)->Arg(100)->Arg(300)->Unit(benchmark::kMillisecond);

} // namespace
