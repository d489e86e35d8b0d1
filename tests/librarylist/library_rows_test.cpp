#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <filesystem>

#include "LibraryTestData.h"
#include "base/Pictures.h"
#include "base/Resources.h"
#include "library/CatLabel.h"
#include "lists/RowLayouts.h"
#include "lists/RowPainter.h"
#include "support/FakeDialogs.h"
#include "support/SimEventLoop.h"

using namespace vx;
using namespace vx::librarytest;

namespace {

const RowText* findText(const RowPicture& row, const std::string& text)
{
    for (const RowText& t : row.texts)
        if (t.text == text)
            return &t;
    return nullptr;
}

// A library with one record in category 2: reverb 0, modulation 1, pre-effect 5, arpeggiator on.
struct OneRecord {
    OneRecord()
    {
        Block r = libRecord("GLASS BELLS", 2, true);
        r[kRevFxByte] = 0;
        r[kModFxByte] = 1;
        r[kPreFxByte] = 5;
        library.AddItem(r, 2);
    }
    Library_Class library;
};

} // namespace

TEST(CategoryLabels, NamedPerModelAndNumberedBeyond)
{
    struct Case {
        std::int64_t n;
        const char* org;
        const char* arc;
        const char* arcShort;
    };
    const Case cases[] = {
        {0, "SYNTH", "SYNTH", "SYNTH"},        {2, "BASS", "BASS", "BASS"},
        {3, "BRASS", "PAD/AIRY", "PAD/AIR"},   {4, "STRINGS", "BELL/DECAY", "BELL/DY"},
        {5, "PIANO", "MOTION", "MOTION"},      {7, "SE/VOC", "MISC", "MISC"},
        {8, "USER", "USER", "USER"},           {9, "- 9 -", "- 9 -", "- 9 -"},
        {30, "- 30 -", "- 30 -", "- 30 -"},    {-1, "- -1 -", "- -1 -", "- -1 -"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        EXPECT_EQ(Cat_Label(c.n, false), c.org);
        EXPECT_EQ(Cat_Label(c.n, true), c.arc);
        EXPECT_EQ(Cat_Label_short(c.n, false), c.org);
        EXPECT_EQ(Cat_Label_short(c.n, true), c.arcShort);
    }
}

TEST(CategoryLabels, EffectLabelsReadTheRecordsTypes)
{
    OneRecord t;
    EXPECT_EQ(FX_REV(t.library, 2, 0), "HALL");
    EXPECT_EQ(FX_MOD(t.library, 2, 0), "CHOR");
    EXPECT_EQ(FX_PRE(t.library, 2, 0), "TONE");
    EXPECT_EQ(FX_REV(t.library, 2, 1), "") << "past the end of the category";
    EXPECT_EQ(FX_MOD(t.library, 31, 0), "");

    Block r = t.library.getItem(0, 2);
    r[kModFxByte] = 6;
    t.library.ReplaceItem(2, 0, r);
    EXPECT_EQ(FX_MOD(t.library, 2, 0), "") << "a type outside 0-5 has no label";
    EXPECT_EQ(FX_REV(t.library, 2, 0), "HALL");
}

TEST(CategoryLabels, TheCategoryMenuOffersTheNineNamedCategories)
{
    fakes::FakePopupMenus popups;
    EXPECT_EQ(pop_Category(&popups, true), -1) << "dismissed";
    ASSERT_EQ(popups.lastEntries.size(), 9u);
    EXPECT_EQ(popups.lastEntries[3].caption, "PAD/AIRY");
    EXPECT_EQ(popups.lastEntries[8].caption, "USER");
    EXPECT_TRUE(popups.lastPlace.atMouse);

    popups.chooseCaption = "BRASS";
    EXPECT_EQ(pop_Category(&popups, false), 3) << "the fourth item";
    EXPECT_EQ(pop_Category(nullptr, false), -1);
}

TEST(LibraryRows, ExpandedRowPlacesEveryElement)
{
    OneRecord t;
    for (const bool selected : {false, true}) {
        SCOPED_TRACE(selected);
        const RowPicture row = libraryRowPicture(RowLayout::Expanded, t.library, 2, 0, selected, 240, false);
        EXPECT_EQ(row.selected, selected);
        EXPECT_FALSE(row.smallLcd);
        struct Expect {
            const char* text;
            int x, baseline, size;
            bool bold;
            std::uint32_t unselected, selected;
        };
        const Expect expected[] = {
            {"1", 6, 15, 12, true, 0xECB613, 0xF0C646},
            {"GLASS BELLS ", 50, 15, 12, true, 0xF4F4F4, 0xFFFFFE},
            {"BASS", 50, 30, 11, false, 0x8BB5E2, 0x8BB5E2},
            {"ARP", 122, 42, 10, false, 0xE18324, 0xE18324},
            {"BPM 120", 166, 42, 10, false, 0x51C7FF, 0xC4ECFF},
            {"HALL", 10, 42, 10, false, 0xCA9AF5, 0xDDBFF9},
            {"CHOR", 50, 42, 10, false, 0xCA9AF5, 0xDDBFF9},
            {"TONE", 90, 42, 10, false, 0xCA9AF5, 0xDDBFF9},
        };
        ASSERT_EQ(row.texts.size(), std::size(expected));
        for (const Expect& e : expected) {
            const RowText* text = findText(row, e.text);
            ASSERT_NE(text, nullptr) << e.text;
            EXPECT_EQ(text->x, e.x) << e.text;
            EXPECT_EQ(text->baseline, e.baseline) << e.text;
            EXPECT_EQ(text->size, e.size) << e.text;
            EXPECT_EQ(text->bold, e.bold) << e.text;
            EXPECT_EQ(text->rgb, selected ? e.selected : e.unselected) << e.text;
        }
    }
}

TEST(LibraryRows, NoArpMarkWithTheArpeggiatorOffAndAnEmptyPlaceForAnUnknownEffect)
{
    Library_Class library;
    Block r = libRecord("QUIET", 0, false);
    r[kModFxByte] = 6;
    r[kTempoLowByte] = 44;
    r[kTempoHighByte] = 1;
    library.AddItem(r, 0);
    const RowPicture row = libraryRowPicture(RowLayout::Expanded, library, 0, 0, false, 300, false);
    EXPECT_EQ(findText(row, "ARP"), nullptr);
    ASSERT_NE(findText(row, "BPM 300"), nullptr);
    EXPECT_EQ(findText(row, "BPM 300")->x, 226);
    EXPECT_NE(findText(row, "HALL"), nullptr) << "the other labels are still drawn";
    EXPECT_NE(findText(row, "DIST"), nullptr);
    for (const RowText& t : row.texts)
        EXPECT_NE(t.x == 50 && t.baseline == 42 && !t.text.empty(), true) << "modulation place stays empty";
}

TEST(LibraryRows, OtherLayoutsDrawFewerElementsAndNothingBold)
{
    OneRecord t;
    RowPicture row = libraryRowPicture(RowLayout::NamesAndCategories, t.library, 2, 0, false, 240, true);
    ASSERT_EQ(row.texts.size(), 3u);
    EXPECT_FALSE(row.smallLcd);
    EXPECT_EQ(row.texts[2].text, "BASS");
    EXPECT_EQ(row.texts[2].x, 100);
    EXPECT_EQ(row.texts[2].baseline, 28);
    for (const RowText& text : row.texts)
        EXPECT_FALSE(text.bold);

    row = libraryRowPicture(RowLayout::NamesOnly, t.library, 2, 0, true, 240, true);
    ASSERT_EQ(row.texts.size(), 2u);
    EXPECT_TRUE(row.smallLcd);
    EXPECT_EQ(row.texts[0].baseline, 13);
    EXPECT_EQ(row.texts[1].baseline, 13);
    EXPECT_EQ(row.texts[1].x, 50);
    for (const RowText& text : row.texts)
        EXPECT_FALSE(text.bold);
}

TEST(LibraryRows, RowNumbersHaveNoLeadingZeros)
{
    Library_Class library;
    fillCategory(library, 1, 100);
    for (const auto& [index, shown] : {std::pair{0, "1"}, {9, "10"}, {99, "100"}}) {
        const RowPicture row = libraryRowPicture(RowLayout::NamesOnly, library, 1, index, false, 240, false);
        EXPECT_EQ(row.texts[0].text, shown);
    }
}

TEST(LibraryRows, TheRowNamesTheRecordsOwnCategoryAndBlanksControlBytesOfTheName)
{
    Library_Class library;
    library.AddItem(libRecord("X", 0), 3);
    Block stray = libRecord("ODD", 20);
    stray[1] = 0;
    library.ReplaceItem(3, 0, stray);   // a record whose byte 12 differs from the category listed
    const RowPicture row = libraryRowPicture(RowLayout::NamesAndCategories, library, 3, 0, false, 240, false);
    EXPECT_EQ(row.texts[2].text, "- 20 -");
    EXPECT_EQ(row.texts[1].text, "O D         ");
    EXPECT_EQ(library.getItem(0, 3)[1], ' ') << "the library keeps the blank";
}

namespace {

struct Painted {
    Painted() { sim::ensureApp(); }
    QImage render(int height, bool selected, std::int64_t index = 0)
    {
        QImage image(300, height, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::magenta);
        QPainter g(&image);
        painter.paintLibraryCell(g, QRect(0, 0, 300, height), height, t.library, 2, index, selected, false);
        return image;
    }
    OneRecord t;
    Resources resources{std::filesystem::path(VX_RESOURCES_DIR)};
    Pictures pictures{resources};
    RowPainter painter{pictures};
};

} // namespace

TEST(LibraryRows, PaintedBackgroundsFollowTheLayoutAndTheSelection)
{
    Painted p;
    for (const int height : {48, 32, 20}) {
        SCOPED_TRACE(height);
        const QImage selected = p.render(height, true);
        EXPECT_EQ(selected.pixel(297, 2), 0xFF0078D7u) << "a selected row is the blue fill";
        EXPECT_EQ(selected.pixel(150, height - 1), 0xFF8F8F8Fu) << "the line along the bottom";

        const QImage unselected = p.render(height, false);
        QImage expected(300, height, QImage::Format_ARGB32_Premultiplied);
        {
            QPainter g(&expected);
            g.drawPixmap(0, 0, p.painter.background(height == 20, 300, height));
        }
        EXPECT_EQ(unselected.pixel(297, 2), expected.pixel(297, 2)) << "the LCD picture of the layout";
        EXPECT_NE(unselected.pixel(297, 2), 0xFF0078D7u);
    }
}

TEST(LibraryRows, DragPictureOfOneRecordAndOfSeveral)
{
    Painted p;
    const VX_Program a = libProgram("FIRST", 0);
    const VX_Program b = libProgram("LAST", 0);
    const QPixmap one = p.painter.get_DragPicture({a}, 4, 4, 260, 32, false);
    EXPECT_EQ(one.size(), QSize(260, 32));
    const QPixmap several = p.painter.get_DragPicture({a, b}, 4, 5, 260, 20, false);
    EXPECT_EQ(several.size(), QSize(260, 48)) << "several records: always 48 high";
    EXPECT_TRUE(p.painter.get_DragPicture({}, 0, 0, 260, 48, false).isNull());
}
