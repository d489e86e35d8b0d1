#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QPainter>

#include <filesystem>
#include <functional>

#include "BankListRig.h"
#include "ListsTestData.h"
#include "lists/KeptScrollBar.h"
#include "lists/RowPainter.h"

using namespace vx;
using namespace vx::liststest;

namespace {

struct Painted {
    Painted() { sim::ensureApp(); }
    QImage render(RowCell cell, int height, const VX_Program& p, bool selected, int width = 300)
    {
        QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::magenta);
        QPainter g(&image);
        painter.paintCell(g, QRect(0, 0, width, height), cell, height, p, 4, selected, false);
        return image;
    }
    Resources resources{std::filesystem::path(VX_RESOURCES_DIR)};
    Pictures pictures{resources};
    RowPainter painter{pictures};
};

// True when some pixel of the area is near the colour (text is antialiased).
bool hasColour(const QImage& image, QRect area, QRgb colour, int tolerance = 40)
{
    area = area.intersected(image.rect());
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (std::abs(c.red() - qRed(colour)) + std::abs(c.green() - qGreen(colour)) +
                    std::abs(c.blue() - qBlue(colour)) <= tolerance)
                return true;
        }
    return false;
}

VX_Program richProgram()
{
    Block r = namedRecord("GLASS BELLS", 4);
    r[298] = 1;   // arpeggiator on
    VX_Program p;
    p.SetData(r);
    return p;
}

} // namespace

TEST(RowPainting, EachLayoutDrawsItsElements)
{
    Painted t;
    const VX_Program p = richProgram();
    struct Case {
        int height;
        bool category, arp;
        QRect categoryArea;
    };
    const Case cases[] = {
        {48, true, true, {50, 20, 40, 12}},
        {32, true, false, {100, 18, 40, 12}},
        {20, false, false, {}},
    };
    for (const Case& c : cases) {
        for (const bool selected : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.height << (selected ? " selected" : ""));
            const QImage image = t.render(RowCell::Bank, c.height, p, selected);
            EXPECT_EQ(image.pixel(150, c.height - 1), 0xFF8F8F8Fu) << "separator";
            if (selected)
                EXPECT_EQ(image.pixel(297, 2), 0xFF0078D7u) << "selection bar";
            else
                EXPECT_NE(image.pixel(297, 2), 0xFF0078D7u);
            EXPECT_FALSE(hasColour(image, image.rect(), qRgb(255, 0, 255), 0)) << "the whole cell is painted";
            EXPECT_TRUE(hasColour(image, {6, 2, 30, 14}, selected ? 0xF0C646 : 0xECB613)) << "number";
            EXPECT_TRUE(hasColour(image, {50, 2, 90, 14}, selected ? 0xFFFFFE : 0xF4F4F4, 30)) << "name";
            EXPECT_EQ(hasColour(image, c.categoryArea, 0x8BB5E2), c.category) << "category";
            const QRect arpArea(300 - 24 - (selected ? 72 : 94), 32, 20, 11);
            EXPECT_EQ(hasColour(image, arpArea, 0xE18324), c.arp) << "ARP mark";
        }
    }
}

TEST(RowPainting, NoArpMarkWhenTheArpeggiatorIsOffButTheTempoStays)
{
    Painted t;
    const QImage image = t.render(RowCell::Bank, 48, named("QUIET"), false);
    EXPECT_FALSE(hasColour(image, {182, 32, 22, 11}, 0xE18324));
    EXPECT_TRUE(hasColour(image, {226, 32, 40, 11}, 0x51C7FF)) << "tempo";
}

TEST(RowPainting, CopyAndNumberCells)
{
    Painted t;
    const QImage copy = t.render(RowCell::Copy, 32, richProgram(), false);
    EXPECT_TRUE(hasColour(copy, {6, 2, 40, 14}, 0xF4F4F4, 30)) << "the name at the left edge";
    EXPECT_FALSE(hasColour(copy, {6, 2, 40, 14}, 0xECB613)) << "no number";
    const QImage number = t.render(RowCell::Number, 20, richProgram(), true, 40);
    EXPECT_TRUE(hasColour(number, {6, 2, 30, 12}, 0xF0C646));
}

TEST(RowPainting, TheListIsBlackBelowItsLastRow)
{
    BankListRig r;
    auto list = r.makeList("drag prx prg");
    list->resize(290, 300);
    list->Populate_Bank(0);
    for (int n = 0; n < 300; ++n)
        r.rig->app.bank.EVL_PROG[static_cast<std::size_t>(n)].SetCat(n == 5 ? 2 : 0);
    list->Populate_Cat(2);
    list->show();
    const QImage image = list->viewport()->grab().toImage();
    EXPECT_EQ(image.pixel(100, 48 + 20), 0xFF000000u);
    EXPECT_EQ(image.pixel(100, image.height() - 3), 0xFF000000u);
    EXPECT_NE(image.pixel(100, 2), 0xFF000000u) << "the one row is painted";
}

TEST(RowPainting, DragPictureNamesFirstAndLast)
{
    Painted t;
    const QPixmap one = t.painter.dragPicture({named("ALPHA")});
    EXPECT_EQ(one.size(), QSize(160, 48));
    const QImage single = one.toImage();
    EXPECT_TRUE(hasColour(single, {6, 3, 60, 13}, 0xECB613));
    EXPECT_FALSE(hasColour(single, {6, 20, 60, 13}, 0xECB613));
    const QImage two = t.painter.dragPicture({named("ALPHA"), named("BETA"), named("OMEGA")}).toImage();
    EXPECT_TRUE(hasColour(two, {6, 20, 80, 13}, 0xECB613));
}

// The columns (device pixels) of the cell's bottom line holding core ink of
// the orange "ARP" mark and of the blue tempo.
struct MarkAndTempo {
    int arpRight = -1;
    int tempoLeft = -1;
};

MarkAndTempo markAndTempoInk(const QImage& image, qreal ratio)
{
    MarkAndTempo found;
    for (int y = int(32 * ratio); y < int(45 * ratio); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() > 170 && c.green() > 90 && c.green() < 170 && c.blue() < 90)
                found.arpRight = std::max(found.arpRight, x);
            else if (c.green() > 170 && c.blue() > 220 && x > image.width() / 2
                     && (found.tempoLeft < 0 || x < found.tempoLeft))
                found.tempoLeft = x;
        }
    return found;
}

// Expanded, the "ARP" mark and the tempo after it stand apart at both
// densities, in selected rows (where the mark sits closest) and the others.
TEST(RowPainting, TheArpMarkStandsApartFromTheTempo)
{
    Painted t;
    const VX_Program p = richProgram();
    ASSERT_EQ(p.Arp_Tempo(), "120 BPM");
    for (const qreal ratio : {1.0, 2.0})
        for (const bool selected : {false, true})
            for (const int width : {270, 300}) {
                SCOPED_TRACE(testing::Message() << "ratio " << ratio << " width " << width
                                                << (selected ? " selected" : ""));
                QImage image(QSize(int(width * ratio), int(48 * ratio)), QImage::Format_ARGB32_Premultiplied);
                image.setDevicePixelRatio(ratio);
                image.fill(Qt::black);
                {
                    QPainter g(&image);
                    t.painter.paintCell(g, QRect(0, 0, width, 48), RowCell::Bank, 48, p, 4, selected, false);
                }
                const MarkAndTempo ink = markAndTempoInk(image, ratio);
                ASSERT_GE(ink.arpRight, 0);
                ASSERT_GE(ink.tempoLeft, 0);
                // The gap the lists keep between two texts of a line, clear of ink.
                EXPECT_GE(ink.tempoLeft - ink.arpRight - 1, int(4 * ratio))
                    << "ARP ends at " << ink.arpRight << ", the tempo starts at " << ink.tempoLeft;
            }
}

// A kept row picture gives the very pixels of drawing the row anew, at
// ratios 1 and 2, in every layout, selected or not, at a row below the top.
TEST(RowPainting, KeptRowsPaintTheSamePixelsAsDrawingAnew)
{
    Painted t;
    const VX_Program p = richProgram();
    for (const qreal ratio : {1.0, 2.0})
        for (const auto& [layout, height] : {std::pair{RowLayout::Expanded, 48}, std::pair{RowLayout::NamesAndCategories, 32},
                                            std::pair{RowLayout::NamesOnly, 20}})
            for (const bool selected : {false, true}) {
                SCOPED_TRACE(testing::Message() << "ratio " << ratio << " height " << height << (selected ? " selected" : ""));
                const RowPicture row = rowPicture(RowCell::Bank, layout, p, 4, selected, 270, kRowMargin, false);
                const QRect cell(0, 2 * height, 270, height);
                auto draw = [&](bool kept) {
                    QImage image(QSize(int(280 * ratio), int(4 * height * ratio)), QImage::Format_ARGB32_Premultiplied);
                    image.setDevicePixelRatio(ratio);
                    image.fill(Qt::magenta);
                    QPainter g(&image);
                    if (kept)
                        t.painter.paint(g, cell, row);
                    else
                        t.painter.paintAnew(g, cell, row);
                    return image;
                };
                const QImage anew = draw(false);
                const int keptBefore = t.painter.keptRows();
                EXPECT_EQ(draw(true), anew) << "first paint, which keeps the row";
                EXPECT_EQ(t.painter.keptRows(), keptBefore + 1);
                EXPECT_EQ(draw(true), anew) << "a repaint from the kept row";
                EXPECT_EQ(t.painter.keptRows(), keptBefore + 1);
            }
}

// A painter that does not land on whole device pixels draws the row anew.
TEST(RowPainting, ScaledPaintersDrawAnew)
{
    Painted t;
    const RowPicture row = rowPicture(RowCell::Bank, RowLayout::Expanded, richProgram(), 4, false, 270, kRowMargin, false);
    QImage image(400, 100, QImage::Format_ARGB32_Premultiplied);
    QPainter g(&image);
    g.scale(1.3, 1.3);
    t.painter.paint(g, QRect(0, 0, 270, 48), row);
    EXPECT_EQ(t.painter.keptRows(), 0);
}

// The list's scroll bar shows the style's own drawing, drawn once while it
// stays the same and again when its value moves.
TEST(KeptScrollBar, ShowsTheStylesDrawingAndDrawsOncePerLook)
{
    sim::ensureApp();
    KeptScrollBar bar(Qt::Vertical);
    bar.setRange(0, 250);
    bar.setPageStep(8);
    bar.setValue(40);
    bar.resize(16, 300);
    for (const qreal ratio : {1.0, 2.0}) {
        SCOPED_TRACE(testing::Message() << "ratio " << ratio);
        auto picture = [&] {
            QImage image(QSize(int(16 * ratio), int(300 * ratio)), QImage::Format_ARGB32_Premultiplied);
            image.setDevicePixelRatio(ratio);
            image.fill(Qt::black);
            return image;
        };
        QImage anew = picture();
        {
            QPainter g(&anew);
            bar.paintAnew(g);
        }
        const int before = bar.styleDraws();
        for (int time = 0; time < 2; ++time) {
            QImage kept = picture();
            bar.render(&kept, QPoint(), QRegion(), QWidget::RenderFlags());
            EXPECT_EQ(kept, anew);
        }
        EXPECT_EQ(bar.styleDraws(), before + 1);
    }
    bar.setValue(120);
    QImage moved(16, 300, QImage::Format_ARGB32_Premultiplied);
    bar.render(&moved, QPoint(), QRegion(), QWidget::RenderFlags());
    EXPECT_EQ(bar.styleDraws(), 3);
}
