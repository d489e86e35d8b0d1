#include <gtest/gtest.h>

#include <QDir>
#include <QDropEvent>
#include <QMimeData>
#include <QPainter>
#include <QUrl>

#include "bankmanager/BankLista_cont.h"
#include "controls/ControlArt.h"
#include "controls/LedChecks.h"
#include "lists/BankListRig.h"

using namespace vx;
using namespace vx::liststest;

namespace {

struct PaneRig : BankListRig {
    PaneRig()
    {
        BankPaneServices s;
        s.list.program.emplace(rig->app);
        s.list.writes = writes.get();
        s.list.viewModes = &rig->app.lists.listViews;
        s.list.painter = &painter;
        s.list.popMenu = [this](const std::vector<std::string>& texts, std::int64_t, std::int64_t) {
            return answers.popMenu(texts);
        };
        s.list.renamer = &answers;
        s.selector = &rig->engine->programs();
        s.pictures = &pictures;
        s.art = &art;
        s.paintBackground = [this](QPainter& p, const QWidget& pane) {
            // The model's background band behind the pane, as the editor paints it.
            const QImage& back = rig->app.synth.VX_ARC ? pictures.arcBack() : pictures.vxBack();
            p.drawImage(QRect(0, 0, pane.width(), pane.height()), back,
                        QRect(0, pane.y(), pane.width(), pane.height()));
        };
        s.dropAllData = [this](const QString& path) { dropped.push_back(path); };
        s.loadBank = [this] { ++loads; };
        pane = std::make_unique<BankLista_cont>(s);
        pane->resize(288, 560);
        rig->views.editorList = pane.get();
    }
    ~PaneRig()
    {
        rig->views.editorList = nullptr;
        pane.reset();
    }
    std::vector<bool> lit() const
    {
        std::vector<bool> states;
        for (CatButClass* b : pane->CatBut)
            states.push_back(b->Value);
        return states;
    }
    ControlArt art{pictures};
    std::vector<QString> dropped;
    int loads = 0;
    std::unique_ptr<BankLista_cont> pane;
};

std::vector<bool> onlyLit(int n)
{
    std::vector<bool> states(8, false);
    if (n >= 0 && n < 8)
        states[static_cast<std::size_t>(n)] = true;
    return states;
}

} // namespace

TEST(BankPane, CategoryButtonsFilterTheList)
{
    PaneRig r;
    for (int n = 0; n < 300; ++n)
        r.rig->app.bank.EVL_PROG[static_cast<std::size_t>(n)].SetCat(n % 4 == 0 ? 5 : 2);
    EXPECT_EQ(r.pane->PgGrid->rowCount(), 300);
    r.pane->ChangeCategory(2);
    EXPECT_EQ(r.lit(), onlyLit(2));
    EXPECT_EQ(r.pane->PgGrid->rowCount(), 225);
    r.pane->ChangeCategory(5);
    EXPECT_EQ(r.lit(), onlyLit(5));
    EXPECT_EQ(r.pane->PgGrid->rowCount(), 75);
    EXPECT_EQ(r.pane->PgGrid->get_ITEM(1), 4);
    r.pane->ChangeCategory(5);
    EXPECT_EQ(r.lit(), onlyLit(-1)) << "the lit button pressed again shows all";
    EXPECT_EQ(r.pane->PgGrid->rowCount(), 300);
    EXPECT_EQ(r.pane->PgGrid->VIEW_TYPE, 0);
    r.pane->ChangeCategory(6);
    EXPECT_EQ(r.pane->PgGrid->rowCount(), 0) << "a category no program has";
    EXPECT_EQ(r.lit(), onlyLit(6));
}

TEST(BankPane, TheCurrentProgramsCategoryLightsItsButtonOnly)
{
    PaneRig r;
    r.rig->app.bank.EVL_PROG[40].SetCat(3);
    r.rig->app.bank.EVL_PROG[41].SetCat(8);
    r.rig->engine->programs().Select_Program(40, false, false);
    EXPECT_EQ(r.lit(), onlyLit(3));
    EXPECT_EQ(r.pane->PgGrid->ListIndex(), 40);
    r.rig->engine->programs().Select_Program(41, false, false);
    EXPECT_EQ(r.lit(), onlyLit(-1));
    EXPECT_EQ(r.pane->PgGrid->rowCount(), 300) << "the list keeps its rows";
}

TEST(BankPane, PickingAProgramSelectsItOnTheSynthesizer)
{
    PaneRig r;
    const int before = r.rig->synth.counters.programChanges;
    const int requests = r.rig->synth.counters.programRequests;
    r.select(*r.pane->PgGrid, {123});
    EXPECT_EQ(r.rig->app.editor.CUR_PRG, 123);
    EXPECT_TRUE(sim::processUntil([&] { return r.rig->synth.counters.programChanges == before + 1; }));
    EXPECT_TRUE(sim::processUntil([&] { return r.rig->synth.counters.programRequests == requests + 1; }));
    EXPECT_EQ(r.rig->synth.currentProgram, 123);
    EXPECT_EQ(r.editor.shown.back(), r.bankRecord(123));
}

TEST(BankPane, LabelsFollowTheModel)
{
    PaneRig r;
    const std::vector<QString> org{"SYNTH", "LEAD", "BASS", "BRASS", "STRINGS", "PIANO", "KEY", "SE/VOC"};
    const std::vector<QString> arc{"SYNTH", "LEAD", "BASS", "PAD/AIRY", "BELL/DY", "MOTION", "SE/VOC", "MISC"};
    for (int n = 0; n < 8; ++n)
        EXPECT_EQ(r.pane->categoryLabel(n), org[static_cast<std::size_t>(n)]);
    r.rig->app.synth.VX_ARC = true;
    r.rig->app.synth.VX_ORG = false;
    for (int n = 0; n < 8; ++n)
        EXPECT_EQ(r.pane->categoryLabel(n), arc[static_cast<std::size_t>(n)]);
}

TEST(BankPane, ViewMenuSetsTheModeOfEveryList)
{
    PaneRig r;
    r.answers.menuAnswers = {0, 1, -1, 2};
    const std::vector<std::int64_t> heights{20, 32, 32, 48};
    for (const std::int64_t h : heights) {
        r.pane->CatArr_MouseDown({0, 0});
        EXPECT_EQ(r.pane->PgGrid->rowHeight(), h);
        EXPECT_EQ(r.rig->app.lists.listViews.RowsHeight, h);
    }
    EXPECT_EQ(r.answers.menus.front(),
              (std::vector<std::string>{"Names only ", "Names and Categories", "Expanded"}));
}

TEST(BankPane, ListEndsFourPixelsAboveThePanesBottom)
{
    PaneRig r;
    r.pane->show();
    for (const int h : {416, 300, 700}) {
        r.pane->resize(288, h);
        EXPECT_EQ(r.pane->PgGrid->geometry().bottom() + 1, h - 4);
        EXPECT_EQ(r.pane->PgGrid->geometry().topLeft(), QPoint(14, 80));
        EXPECT_EQ(r.pane->PgGrid->width(), 270);
    }
}

TEST(BankPane, AllDataFilesDropBesideTheListOnly)
{
    PaneRig r;
    r.pane->show();
    QMimeData file;
    file.setUrls({QUrl::fromLocalFile(QStringLiteral("/tmp/some bank.vxdat"))});
    QMimeData other;
    other.setUrls({QUrl::fromLocalFile(QStringLiteral("/tmp/notes.txt"))});

    // A drop reaches the widget that took the drag's entry.
    auto dropAt = [&](QWidget* target, QPoint at, QMimeData& mime) {
        QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &enter);
        QDropEvent drop(QPointF(at), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &drop);
        return enter.isAccepted();
    };
    EXPECT_TRUE(dropAt(r.pane.get(), {200, 40}, file));
    EXPECT_EQ(r.dropped, (std::vector<QString>{"/tmp/some bank.vxdat"}));
    EXPECT_FALSE(dropAt(r.pane.get(), {200, 40}, other));
    EXPECT_FALSE(dropAt(r.pane->PgGrid->viewport(), {50, 50}, file)) << "a file dropped on the list is not taken";
    EXPECT_EQ(r.dropped.size(), 1u);
}

TEST(BankPane, PreLoadRefillsTheWholeBank)
{
    PaneRig r;
    r.pane->ChangeCategory(1);
    r.pane->PRE_LOAD_APP();
    EXPECT_EQ(r.loads, 1);
    EXPECT_EQ(r.pane->PgGrid->rowCount(), 300);
    EXPECT_EQ(r.lit(), onlyLit(1)) << "the buttons are left as they are";
}

// Pictures of the pane in each view mode for both models, for looking at.
TEST(BankPane, Screenshots)
{
    PaneRig r;
    const QString folder = QDir(QStringLiteral(VX_RESOURCES_DIR "/..")).absoluteFilePath(QStringLiteral("screenshots"));
    QDir().mkpath(folder);
    r.pane->show();
    for (const bool arc : {false, true}) {
        r.rig->app.synth.VX_ARC = arc;
        r.rig->app.synth.VX_ORG = !arc;
        r.rig->engine->programs().Select_Program(2, false, false);
        for (const std::int64_t mode : {0, 1, 2}) {
            r.rig->app.lists.listViews.Change_List_View_Mode(mode);
            const QImage image = r.pane->grab().toImage();
            const QString name = QStringLiteral("%1/bank_pane_%2_mode%3.png").arg(folder, arc ? "arc" : "vx").arg(mode);
            EXPECT_TRUE(image.save(name)) << name.toStdString();
        }
    }
}

TEST(BankPane, RowsPaintRightAfterACategorySwitch)
{
    PaneRig r;
    r.pane->show();
    for (int n = 0; n < 300; ++n)
        r.rig->app.bank.EVL_PROG[static_cast<std::size_t>(n)].SetCat(n % 3);
    r.pane->ChangeCategory(1);
    // No event-loop turn between the refill and the paint.
    QImage image(r.pane->PgGrid->viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    QPainter p(&image);
    r.pane->PgGrid->viewport()->render(&p);
    p.end();
    int lit = 0;
    for (int x = 0; x < image.width(); ++x)
        lit += image.pixel(x, 10) != QColor(Qt::black).rgb();
    EXPECT_GT(lit, image.width() / 2) << "the first row is painted, not the black below the rows";
}
