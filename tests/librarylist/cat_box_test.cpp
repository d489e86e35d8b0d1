// The category box on its own: the events it raises for presses on its two
// areas, hover and drags, what it draws from its window's answers (and from
// none), and pictures of a column of boxes at both densities.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QEnterEvent>
#include <QImage>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

#include <memory>
#include <string>
#include <vector>

#include "library/CatBox_Class.h"
#include "support/SimEventLoop.h"
#include "support/WindowRig.h"

namespace vx {
namespace {

// Every event of one box, written down as "<event>" or "<event>(x,y)" or
// "Notify:<text>", with answers the test sets.
struct CatBoxRecorder {
    std::vector<std::string> seen;
    std::string caption = "BASS";
    std::string count = "(12)";
    std::int64_t current = 0;
    QColor back = QColor::fromRgb(0x7F6A55);
    bool takeDrops = true;

    CatBox_Class::Events events()
    {
        CatBox_Class::Events e;
        e.GetCaption = [this] { return caption; };
        e.getNumOfItems = [this] { return count; };
        e.getBackColor = [this] { return back; };
        e.getCurCat = [this] { return current; };
        e.MouseEnterCnt = [this] { seen.push_back("MouseEnterCnt"); };
        e.MouseDown_Name = [this] { seen.push_back("MouseDown_Name"); };
        e.MouseDown_NUM = [this] { seen.push_back("MouseDown_NUM"); };
        e.PopUp_Name = [this](int x, int y) { seen.push_back("PopUp_Name(" + std::to_string(x) + "," + std::to_string(y) + ")"); };
        e.PopUp_Num = [this](int x, int y) { seen.push_back("PopUp_Num(" + std::to_string(x) + "," + std::to_string(y) + ")"); };
        e.Notify = [this](const std::string& text) { seen.push_back("Notify:" + text); };
        e.DropObject = [this](const QMimeData& data) {
            seen.push_back("Drop:" + data.text().toStdString());
            return takeDrops;
        };
        return e;
    }
};

struct CatBoxTest : ::testing::Test {
    sim::AppFirst first;
    CatBoxRecorder recorder;
    std::unique_ptr<CatBox_Class> box = std::make_unique<CatBox_Class>(2);

    CatBoxTest()
    {
        box->setEvents(recorder.events());
        box->resize(300, 20); // the box keeps its own width
    }

    void press(Qt::MouseButton button, int x, int y)
    {
        QMouseEvent event(QEvent::MouseButtonPress, QPointF(x, y), box->mapToGlobal(QPointF(x, y)), button, button,
                          Qt::NoModifier);
        QApplication::sendEvent(box.get(), &event);
    }

    QImage render(int ratio = 1)
    {
        QImage image(box->size() * ratio, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::magenta);
        QPainter g(&image);
        box->render(&g);
        return image;
    }
};

TEST_F(CatBoxTest, PressesRaiseTheCaptionsEventOnlyLeftOfTheCountArea)
{
    const struct {
        Qt::MouseButton button;
        int x;
        std::vector<std::string> events;
    } cases[] = {
        {Qt::LeftButton, 0, {"MouseDown_Name", "MouseDown_NUM"}},
        {Qt::LeftButton, 169, {"MouseDown_Name", "MouseDown_NUM"}},
        {Qt::LeftButton, 170, {"MouseDown_NUM"}},
        {Qt::LeftButton, 209, {"MouseDown_NUM"}},
        {Qt::RightButton, 20, {"PopUp_Name(20,7)", "PopUp_Num(20,7)"}},
        {Qt::RightButton, 169, {"PopUp_Name(169,7)", "PopUp_Num(169,7)"}},
        {Qt::RightButton, 180, {"PopUp_Num(180,7)"}},
        {Qt::MiddleButton, 20, {}},
    };
    for (const auto& c : cases) {
        recorder.seen.clear();
        press(c.button, c.x, 7);
        EXPECT_EQ(recorder.seen, c.events) << "button " << int(c.button) << " at x " << c.x;
    }
}

TEST_F(CatBoxTest, TheMouseOverTheBoxLightsTheCaptionAndLeavingItTellsTheWindow)
{
    EXPECT_EQ(box->textcolor(), QColor::fromRgb(0xFFFFFF));
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(box.get(), &enter);
    EXPECT_EQ(box->textcolor(), QColor::fromRgb(0xFFE9D2));
    EXPECT_EQ(recorder.seen, std::vector<std::string>{"MouseEnterCnt"});
    EXPECT_EQ(render().pixelColor(box->width() / 2, 0).rgb() & 0xFFFFFF, 0x2C2C2Cu); // the frame is unchanged

    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(box.get(), &leave);
    EXPECT_EQ(box->textcolor(), QColor::fromRgb(0xFFFFFF));
    EXPECT_EQ(recorder.seen, (std::vector<std::string>{"MouseEnterCnt", "Notify:"}));
}

TEST_F(CatBoxTest, ADragPassingOverIsNeverRefusedAndItsDropGoesToTheWindow)
{
    QMimeData data;
    data.setText(QStringLiteral("payload"));
    QDragEnterEvent enter(QPoint(40, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box.get(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDragLeaveEvent leave;
    QApplication::sendEvent(box.get(), &leave);
    EXPECT_EQ(recorder.seen, (std::vector<std::string>{"Notify:Drag to ", "Notify:"}));

    for (const bool take : {true, false}) {
        recorder.seen.clear();
        recorder.takeDrops = take;
        QDragEnterEvent again(QPoint(40, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(box.get(), &again);
        QDragMoveEvent move(QPoint(40, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(box.get(), &move);
        QDropEvent drop(QPointF(40, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(box.get(), &drop);
        EXPECT_EQ(drop.isAccepted(), take);
        EXPECT_EQ(recorder.seen, (std::vector<std::string>{"Notify:Drag to ", "Drop:payload"}));
    }
}

TEST_F(CatBoxTest, TheCurrentCategorysBoxIsMarkedAndTheCountAreaTakesTheWindowsColour)
{
    EXPECT_EQ(box->width(), 210);
    const struct {
        std::int64_t current;
        QRgb fill;
        QRgb frame;
    } cases[] = {{2, 0x0078D7, 0x000000}, {0, 0x000000, 0x2C2C2C}, {12, 0x000000, 0x2C2C2C}};
    for (const auto& c : cases) {
        recorder.current = c.current;
        for (const int ratio : {1, 2}) {
            const QImage image = render(ratio);
            auto at = [&](int x, int y) { return image.pixel(x * ratio, y * ratio) & 0xFFFFFF; };
            EXPECT_EQ(at(100, 18), c.fill) << c.current;
            EXPECT_EQ(at(100, 0), c.frame) << c.current;
            EXPECT_EQ(at(0, 10), c.frame) << c.current;
            EXPECT_EQ(at(169, 10), c.frame) << c.current;
            EXPECT_EQ(at(100, 19), c.frame) << c.current;
            EXPECT_EQ(at(172, 2), 0x7F6A55u);
            EXPECT_EQ(at(209, 19), 0x7F6A55u);
        }
    }
}

TEST_F(CatBoxTest, WithNoAnswersTheFirstBoxIsCurrentAndTheCountAreaBlack)
{
    CatBox_Class first(0);
    CatBox_Class other(3);
    for (CatBox_Class* b : {&first, &other}) {
        QImage image(b->size(), QImage::Format_ARGB32_Premultiplied);
        QPainter g(&image);
        b->render(&g);
        g.end();
        EXPECT_EQ(image.pixel(100, 10) & 0xFFFFFF, b->index() == 0 ? 0x0078D7u : 0x000000u);
        EXPECT_EQ(image.pixel(190, 10) & 0xFFFFFF, 0x000000u);
    }
}

TEST_F(CatBoxTest, TheCountIsCentredInItsAreaCutTowardZero)
{
    const std::pair<int, int> cases[] = {{20, 180}, {25, 177}, {50, 165}, {40, 170}, {0, 190}, {41, 170}};
    for (const auto& [width, left] : cases)
        EXPECT_EQ(CatBox_Class::countTextLeft(width), left) << width;
    EXPECT_FALSE(box->PopUp(10, 10));
}

TEST_F(CatBoxTest, PicturesOfAColumnOfBoxes)
{
    QWidget column;
    column.setStyleSheet(QString());
    auto* layout = new QVBoxLayout(&column);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(14);
    const char* names[] = {"SYNTH", "LEAD", "BASS", "PAD/AIRY", "BELL/DECAY", "MOTION", "SE/VOC", "MISC", "USER"};
    const char* counts[] = {"(3)", "-", "(12)", "(128)", "(9999)", "-", "(1)", "(40)", "-"};
    std::vector<CatBoxRecorder> answers(9);
    for (int i = 0; i < 9; ++i) {
        answers[i].caption = names[i];
        answers[i].count = counts[i];
        answers[i].current = 2;
        auto* b = new CatBox_Class(i, &column);
        b->setFixedHeight(20);
        b->setEvents(answers[i].events());
        layout->addWidget(b);
    }
    column.adjustSize();
    // The mouse over one box.
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(column.findChildren<CatBox_Class*>()[4], &enter);
    EXPECT_TRUE(sim::saveWindowPictures(column, QStringLiteral("category-boxes")));
}

} // namespace
} // namespace vx
