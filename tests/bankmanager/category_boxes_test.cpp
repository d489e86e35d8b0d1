// The bank manager's nine category boxes in the program as it runs: drops
// from the bank and from the library list, clicks that list a category, the
// boxes' context menu, the drop notice, and pictures of the boxes.

#include <QDragEnterEvent>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMimeData>

#include "OpenBankManager.h"
#include "bankmanager/BankCategoryBoxes.h"
#include "library/CatBox_Class.h"
#include "lists/DragCarrier.h"
#include "support/UserHands.h"

namespace vx {
namespace {

struct CategoryBoxes : bankmanagertest::OpenBankManager {
    CatBox_Class& box(int i)
    {
        auto* b = qobject_cast<CatBox_Class*>(w->CatBox(i));
        EXPECT_NE(b, nullptr) << i;
        return *b;
    }
    std::string countText(int i) { return box(i).events().getNumOfItems(); }

    void press(QWidget& target, Qt::MouseButton button, QPoint at)
    {
        QMouseEvent event(QEvent::MouseButtonPress, QPointF(at), target.mapToGlobal(QPointF(at)), button, button,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(&target, &event);
        r.rig.settle();
    }

    // Selects the bank rows of programs `programs` and starts a drag from the first.
    std::optional<DragPayload> dragBankPrograms(const std::vector<int>& programs)
    {
        ListBox_Prog_Class* list = w->PrgGrid();
        list->selectionModel()->clearSelection();
        for (const int p : programs)
            list->selectionModel()->select(list->model()->index(p, 0), QItemSelectionModel::Select);
        // Picking rows asks the synthesizer for their programs: the answers land first.
        r.rig.settle();
        return list->dragRow(programs.front());
    }

    static std::unique_ptr<QMimeData> mimeOf(const DragPayload& payload)
    {
        auto mime = std::make_unique<QMimeData>();
        hands::putPayload(*mime, payload);
        return mime;
    }

    // The drag passes over box i and is dropped there; answers whether the box took it.
    bool dropOn(int i, const QMimeData& mime)
    {
        const bool taken = hands::dragAndDrop(box(i), mime, QPoint(40, 10)).taken;
        r.rig.settle();
        return taken;
    }

    void fill(std::int64_t c, int count, int seed = 500)
    {
        for (int n = 0; n < count; ++n) {
            Block record = SimSynth::makeRecord(seed + n);
            record[12] = static_cast<std::uint8_t>(c);
            lib().AddItem(record, c);
        }
        w->DISPLAY_CATS();
    }
};

TEST_F(CategoryBoxes, DroppingBankProgramsFilesCopiesUnderTheBoxsCategory)
{
    lib().Current_Cat = 0;
    w->DISPLAY_CATS();
    ASSERT_EQ(countText(2), "-");
    const auto payload = dragBankPrograms({4, 5, 6});
    ASSERT_TRUE(payload);
    const auto bankBefore = r.state().bank.EVL_PROG;
    const auto mime = mimeOf(*payload);
    EXPECT_TRUE(dropOn(2, *mime));

    ASSERT_EQ(lib().getCatSize(2), 3);
    for (int k = 0; k < 3; ++k) {
        Block expected = *bankBefore[static_cast<std::size_t>(4 + k)].Data;
        expected[12] = 2;
        EXPECT_EQ(lib().getItem(k, 2), expected) << k;
    }
    EXPECT_EQ(countText(2), "(3)");
    EXPECT_EQ(lib().Current_Cat, 0) << "the listed category stays";
    EXPECT_EQ(r.state().lists.DRAG_P.DRAG_COUNT(), 0) << "the carrier is emptied";
    for (std::size_t p = 0; p < 300; ++p)
        EXPECT_EQ(r.state().bank.EVL_PROG[p].Data, bankBefore[p].Data) << "the bank is unchanged at " << p;
    // The drop notice names the box while the drag is over it.
    EXPECT_EQ(w->NotifyT()->text(), "Drag to BASS");
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&box(2), &leave);
    EXPECT_EQ(w->NotifyT()->text(), "BASS");

    // The same payload again, or anything foreign, changes nothing.
    QMimeData text;
    text.setText(QStringLiteral("drag bank prg"));
    EXPECT_FALSE(dropOn(2, *mime));
    EXPECT_FALSE(dropOn(2, text));
    EXPECT_EQ(lib().getCatSize(2), 3);
}

TEST_F(CategoryBoxes, DroppingLibraryRowsMovesTheSelectedOnesOutOfTheListedCategory)
{
    fill(1, 5);
    lib().Current_Cat = 1;
    w->DISPLAY_CATS();
    const Block second = lib().getItem(1, 1);
    ListBox_ProgLib_Class* list = w->LibGrid();
    list->selectionModel()->clearSelection();
    for (const int row : {1, 3, 4})
        list->selectionModel()->select(list->model()->index(row, 0), QItemSelectionModel::Select);
    auto payload = list->dragRow(1);
    ASSERT_TRUE(payload);
    // Onto the listed category's own box: nothing moves.
    EXPECT_TRUE(dropOn(1, *mimeOf(*payload)));
    EXPECT_EQ(lib().getCatSize(1), 5);

    EXPECT_TRUE(dropOn(6, *mimeOf(*payload)));
    EXPECT_EQ(lib().getCatSize(1), 2);
    ASSERT_EQ(lib().getCatSize(6), 3);
    Block moved = second;
    moved[12] = 6;
    EXPECT_EQ(lib().getItem(0, 6), moved);
    EXPECT_EQ(lib().Current_Cat, 1) << "several moved: the listed category stays";
    EXPECT_EQ(countText(1), "(2)");
    EXPECT_EQ(countText(6), "(3)");

    // One row moved: its new category is listed.
    list->selectRow(0);
    payload = list->dragRow(0);
    ASSERT_TRUE(payload);
    EXPECT_TRUE(dropOn(7, *mimeOf(*payload)));
    EXPECT_EQ(lib().Current_Cat, 7);
    EXPECT_EQ(w->CurCLab()->text().toStdString(), "MISC");
}

// How a drag that passes over a category box ends.
enum class DragEnd { CancelledOverTheBox, DroppedAwayFromTheBoxes, DroppedOnTheBox };

// What the platform delivers to a category box while the user's drag from
// the library list is on its way. The offscreen platform ends a drag as soon
// as it starts, so the drag passes over the box when the list makes it (the
// list's new child); the carrier then holds the drag's generation.
class DragOverCategoryBox final : public QObject {
public:
    DragOverCategoryBox(CatBox_Class& box, const QLabel& notice, const drag_Class_Prg& carrier, DragEnd end)
        : m_box(box), m_notice(notice), m_carrier(carrier), m_end(end)
    {
    }

    QString noticeOverTheBox; // what the notice read while the drag was over the box

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::ChildAdded || !noticeOverTheBox.isNull())
            return false;
        QMimeData mime;
        hands::putPayload(mime, DragPayload{std::string(DragTags::kLibrary), m_carrier.generation()});
        const QPoint at(40, 10);
        const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction;
        QDragEnterEvent enter(at, actions, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&m_box, &enter);
        noticeOverTheBox = m_notice.text();
        if (m_end == DragEnd::DroppedAwayFromTheBoxes) {
            QDragLeaveEvent leave;
            QCoreApplication::sendEvent(&m_box, &leave);
        } else if (m_end == DragEnd::DroppedOnTheBox) {
            QDropEvent drop(QPointF(at), actions, &mime, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(&m_box, &drop);
        }
        return false;
    }

private:
    CatBox_Class& m_box;
    const QLabel& m_notice;
    const drag_Class_Prg& m_carrier;
    DragEnd m_end;
};

// A drag from the library list names the box it passes over in the notice;
// however the drag ends, the notice goes with it.
TEST_F(CategoryBoxes, TheDropNoticeGoesWhenTheDragEnds)
{
    fill(1, 4);
    lib().Current_Cat = 1;
    w->DISPLAY_CATS();
    r.rig.settle();
    ListBox_ProgLib_Class& list = *w->LibGrid();
    const std::string name = box(2).events().GetCaption();
    const struct {
        const char* how;
        DragEnd end;
    } ends[] = {{"cancelled over the box", DragEnd::CancelledOverTheBox},
                {"dropped away from the boxes", DragEnd::DroppedAwayFromTheBoxes},
                {"dropped on the box", DragEnd::DroppedOnTheBox}};
    for (const auto& e : ends) {
        SCOPED_TRACE(e.how);
        DragOverCategoryBox over(box(2), *w->NotifyT(), r.state().lists.DRAG_P, e.end);
        const QPoint at = list.visualRect(list.model()->index(0, 0)).center();
        hands::press(*list.viewport(), at);
        list.installEventFilter(&over);
        for (const int down : {20, 40})
            hands::moveTo(*list.viewport(), at + QPoint(0, down));
        list.removeEventFilter(&over);
        hands::release(*list.viewport(), at + QPoint(0, 40));
        r.rig.settle();
        EXPECT_EQ(over.noticeOverTheBox.toStdString(), "Drag to " + name);
        EXPECT_EQ(w->NotifyT()->text().toStdString(), "-") << "the drag is over";
    }
    EXPECT_EQ(lib().getCatSize(2), 1) << "the drop on the box moved the dragged row";
    EXPECT_EQ(r.state().lists.DRAG_P.DRAG_COUNT(), 0);
}

TEST_F(CategoryBoxes, AClickOnANameListsThatCategoryAndOneOnTheCountDoesNothing)
{
    fill(4, 12);
    lib().Current_Cat = 0;
    w->DISPLAY_CATS();
    EXPECT_EQ(countText(4), "(12)");
    press(box(4), Qt::LeftButton, QPoint(CatBox_Class::kCaptionWidth, 10));
    EXPECT_EQ(lib().Current_Cat, 0);
    press(box(4), Qt::RightButton, QPoint(180, 10));
    EXPECT_EQ(r.rig.outside.popups.calls, 0);

    press(box(4), Qt::LeftButton, QPoint(CatBox_Class::kCaptionWidth - 1, 10));
    EXPECT_EQ(lib().Current_Cat, 4);
    EXPECT_EQ(w->CurCLab()->text().toStdString(), "BELL/DECAY"); // the ARC model's name
    EXPECT_EQ(w->LibGrid()->rowCount(), 12);
    EXPECT_EQ(box(4).events().getCurCat(), 4);

    // While the library list is disabled a click changes nothing.
    w->LibGrid()->setEnabled(false);
    press(box(2), Qt::LeftButton, QPoint(20, 10));
    EXPECT_EQ(lib().Current_Cat, 4);
}

TEST_F(CategoryBoxes, TheContextMenuPastesTheClipboardAndClearsTheCategory)
{
    auto& popups = r.rig.outside.popups;
    lib().Current_Cat = 0;
    w->DISPLAY_CATS();
    // Nothing to act on: an empty menu, nothing changes.
    press(box(5), Qt::RightButton, QPoint(20, 7));
    ASSERT_EQ(popups.calls, 1);
    EXPECT_TRUE(popups.lastEntries.empty());
    EXPECT_EQ(popups.lastPlace.atMouse, false);
    const QPoint at = box(5).mapToGlobal(QPoint(20, 7));
    EXPECT_EQ(popups.lastPlace.x, at.x());
    EXPECT_EQ(popups.lastPlace.y, at.y());

    // One program whose name ends in blanks.
    Block one = SimSynth::makeRecord(77);
    const std::string name = "SOFT PAD    ";
    std::copy(name.begin(), name.end(), one.begin());
    one[12] = 3;
    VX_Program copy;
    copy.SetData(one);
    lib().COPY = {copy};
    popups.answer = CategoryBoxMenu::kPaste;
    press(box(5), Qt::RightButton, QPoint(20, 7));
    EXPECT_EQ(popups.lastEntries, (std::vector<MenuEntry>{{"Paste: SOFT PAD", CategoryBoxMenu::kPaste}}));
    ASSERT_EQ(lib().getCatSize(5), 1);
    EXPECT_EQ(lib().getItem(0, 5)[12], 5);
    EXPECT_EQ((*lib().COPY[0].Data)[12], 3) << "the clipboard keeps its own category";
    EXPECT_EQ(lib().Current_Cat, 5);

    // Five programs: named by the first and the last, the listed category stays.
    lib().COPY.clear();
    for (int n = 0; n < 5; ++n) {
        Block b = SimSynth::makeRecord(200 + n);
        const std::string nm = "PROG " + std::to_string(n + 1) + "      ";
        std::copy(nm.begin(), nm.begin() + 12, b.begin());
        VX_Program p;
        p.SetData(b);
        lib().COPY.push_back(p);
    }
    lib().Current_Cat = 0;
    w->DISPLAY_CATS();
    for (int twice = 0; twice < 2; ++twice)
        press(box(5), Qt::RightButton, QPoint(20, 7));
    EXPECT_EQ(popups.lastEntries,
              (std::vector<MenuEntry>{{"Paste: PROG 1 ... PROG 5", CategoryBoxMenu::kPaste},
                                      {"Clear MOTION Category", CategoryBoxMenu::kClear}}));
    EXPECT_EQ(lib().getCatSize(5), 11) << "each paste adds the clipboard again";
    EXPECT_EQ(lib().Current_Cat, 0);
    EXPECT_EQ(countText(5), "(11)");

    // Clear, on the listed category: emptied at once, the list left with no rows.
    lib().Current_Cat = 5;
    w->DISPLAY_CATS();
    popups.answer = CategoryBoxMenu::kClear;
    const auto& m = r.messages();
    const std::size_t questions = m.yesNoAsked.size() + m.yesNoCancelAsked.size() + m.okNoAsked.size();
    press(box(5), Qt::RightButton, QPoint(20, 7));
    EXPECT_EQ(lib().getCatSize(5), 0);
    EXPECT_EQ(countText(5), "-");
    EXPECT_EQ(lib().Current_Cat, 5);
    EXPECT_EQ(w->LibGrid()->rowCount(), 0);
    EXPECT_EQ(m.yesNoAsked.size() + m.yesNoCancelAsked.size() + m.okNoAsked.size(), questions) << "no question asked";
}

TEST_F(CategoryBoxes, NamesFollowTheModelAndNoBoxIsMarkedForTheHigherCategories)
{
    const char* arc[] = {"SYNTH", "LEAD", "BASS", "PAD/AIRY", "BELL/DECAY", "MOTION", "SE/VOC", "MISC", "USER"};
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(box(i).events().GetCaption(), arc[i]) << i;
    r.state().synth.VX_ARC = false;
    EXPECT_EQ(box(3).events().GetCaption(), "BRASS");
    r.state().synth.VX_ARC = true;
    // The count sits on the colour the window paints: the model's second accent colour.
    EXPECT_EQ(box(3).events().getBackColor(), QColor::fromRgb(0xEAEAEA));
    r.state().synth.VX_ORG = true;
    r.state().synth.VX_ARC = false;
    EXPECT_EQ(box(3).events().getBackColor(), QColor::fromRgb(0xAAAAAA));
    r.state().synth.VX_ORG = false;
    r.state().synth.VX_ARC = true;
    lib().Current_Cat = 12;
    for (int i = 0; i < 9; ++i)
        EXPECT_NE(box(i).events().getCurCat(), box(i).index());
    EXPECT_EQ(box(0).width(), CatBox_Class::kWidth);
}

TEST_F(CategoryBoxes, PicturesOfTheBoxesInTheWindow)
{
    fill(0, 3);
    fill(2, 12, 600);
    fill(8, 128, 700);
    lib().Current_Cat = 2;
    w->DISPLAY_CATS();
    r.rig.settle();
    QWidget& first = box(0);
    const QRect column(first.geometry().topLeft() - QPoint(8, 8), QSize(CatBox_Class::kWidth + 16, 34 * 9 + 8));
    for (const int ratio : {1, 2}) {
        QImage image(column.size() * ratio, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::magenta);
        QPainter g(&image);
        w->content()->render(&g, QPoint(), QRegion(column));
        g.end();
        EXPECT_TRUE(image.save(sim::windowPictureFolder() + QStringLiteral("/bank-category-boxes@%1x.png").arg(ratio)));
    }
    EXPECT_TRUE(sim::saveWindowPictures(*w, QStringLiteral("bank-manager-with-boxes")));
}

} // namespace
} // namespace vx
