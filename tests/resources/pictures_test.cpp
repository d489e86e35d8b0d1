#include <gtest/gtest.h>

#include <QBuffer>
#include <QTemporaryDir>

#include <filesystem>
#include <fstream>

#include "base/Pictures.h"
#include "test_app.h"
#include "WriteBytes.h"

namespace {

using vx::Block;
using vx::PictureId;
using vx::Pictures;
using vx::Resources;

Block encoded(const QImage& image, const char* format = "PNG")
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return Block(bytes.begin(), bytes.end());
}

QImage solid(int w, int h, QColor colour)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

QImage grey(int w, int h, int level)
{
    return solid(w, h, QColor(level, level, level));
}

TEST(GetPicMem, MaskOfTenBytesOrFewerIsNotApplied)
{
    const Block image = encoded(solid(4, 3, QColor(10, 20, 30)));
    const Block mask = encoded(grey(4, 3, 255));
    const QImage result = Pictures::get_PicMem(image, std::span(mask).first(10));
    ASSERT_EQ(result.size(), QSize(4, 3));
    EXPECT_EQ(result.format(), QImage::Format_ARGB32_Premultiplied);
    EXPECT_EQ(result.pixel(2, 1), qRgb(10, 20, 30));
}

TEST(GetPicMem, UndecodableMaskLeavesThePictureOpaque)
{
    const Block image = encoded(solid(4, 3, QColor(10, 20, 30)));
    const Block garbage(11, 0x42);
    const QImage result = Pictures::get_PicMem(image, garbage);
    ASSERT_EQ(result.size(), QSize(4, 3));
    EXPECT_EQ(qAlpha(result.pixel(0, 0)), 255);
}

TEST(GetPicMem, BlackMaskIsOpaqueWhiteTransparentGreyPartial)
{
    const Block image = encoded(solid(3, 1, QColor(200, 100, 50)));
    QImage maskImage(3, 1, QImage::Format_RGB32);
    maskImage.setPixel(0, 0, qRgb(0, 0, 0));
    maskImage.setPixel(1, 0, qRgb(255, 255, 255));
    maskImage.setPixel(2, 0, qRgb(128, 128, 128));
    const QImage result = Pictures::get_PicMem(image, encoded(maskImage));
    ASSERT_EQ(result.size(), QSize(3, 1));
    EXPECT_EQ(qAlpha(result.pixel(0, 0)), 255);
    EXPECT_EQ(qAlpha(result.pixel(1, 0)), 0);
    EXPECT_EQ(qAlpha(result.pixel(2, 0)), 127);
    // The colour stays the source's wherever something shows.
    const QRgb partial = qUnpremultiply(reinterpret_cast<const QRgb*>(result.constScanLine(0))[2]);
    EXPECT_NEAR(qRed(partial), 200, 2);
    EXPECT_NEAR(qGreen(partial), 100, 2);
    EXPECT_NEAR(qBlue(partial), 50, 2);
}

TEST(GetPicMem, LargerMaskIsCutAtThePicturesEdges)
{
    const Block image = encoded(solid(4, 2, Qt::red));
    const QImage result = Pictures::get_PicMem(image, encoded(grey(10, 10, 255)));
    ASSERT_EQ(result.size(), QSize(4, 2));
    EXPECT_EQ(qAlpha(result.pixel(3, 1)), 0);
}

TEST(GetPicMem, SmallerMaskLeavesTheRestOpaque)
{
    const Block image = encoded(solid(4, 2, Qt::red));
    const QImage result = Pictures::get_PicMem(image, encoded(grey(2, 1, 255)));
    ASSERT_EQ(result.size(), QSize(4, 2));
    EXPECT_EQ(qAlpha(result.pixel(1, 0)), 0);
    EXPECT_EQ(qAlpha(result.pixel(2, 0)), 255);
    EXPECT_EQ(qAlpha(result.pixel(0, 1)), 255);
}

TEST(GetPicMem, ImageFollowedByPaddingDecodesAndTruncatedImageDoesNot)
{
    Block image = encoded(solid(5, 5, Qt::blue));
    Block padded = image;
    padded.resize(image.size() + 1000, 0);
    EXPECT_EQ(Pictures::get_PicMem(padded, {}).size(), QSize(5, 5));
    EXPECT_TRUE(Pictures::get_PicMem(std::span(image).first(image.size() / 2), {}).isNull());
    EXPECT_TRUE(Pictures::get_PicMem({}, {}).isNull());
}

TEST(WithMask, NullSourceGivesNullAndNullMaskGivesAnOpaqueCopy)
{
    EXPECT_TRUE(Pictures::withMask(QImage(), grey(2, 2, 0)).isNull());
    const QImage copy = Pictures::withMask(solid(2, 2, Qt::green), QImage());
    EXPECT_EQ(copy.format(), QImage::Format_ARGB32_Premultiplied);
    EXPECT_EQ(copy.pixel(1, 1), qRgb(0, 255, 0));
}

TEST(Placeholder, HasTheAskedSizeAndNothingBelowOnePixel)
{
    EXPECT_EQ(Pictures::placeholder(7, 3).size(), QSize(7, 3));
    EXPECT_TRUE(Pictures::placeholder(0, 3).isNull());
    EXPECT_TRUE(Pictures::placeholder(3, -1).isNull());
}

TEST(ResourcesFolder, IsResourcesBesideTheExecutablesFolder)
{
    ensureGuiApplication();
    // The tests live in <build>/bin, the resources in <build>/Resources.
    EXPECT_TRUE(std::filesystem::equivalent(vx::defaultResourcesFolder(), std::filesystem::path(VX_RESOURCES_DIR)));
    EXPECT_EQ(vx::defaultResourcesFolder().filename(), "Resources");
}

TEST(MousePointerCross, YieldsNoCursor)
{
    EXPECT_FALSE(Pictures::MousePointer_Cross().has_value());
    EXPECT_FALSE(Pictures::MousePointer_Cross().has_value());
}

class PictureAccessors : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }
    std::filesystem::path folder() const { return std::filesystem::path(m_dir.path().toStdString()); }
    QTemporaryDir m_dir;
};

TEST_F(PictureAccessors, MissingFileGivesAPlaceholderOfTheCatalogueSizeUntilItAppears)
{
    Resources resources(folder());
    Pictures pictures(resources);
    const QImage& before = pictures.SmallArr();
    EXPECT_FALSE(pictures.isLoaded(PictureId::SmallArr));
    EXPECT_EQ(before.size(), QSize(12, 12));
    EXPECT_EQ(&pictures.SmallArr(), &before);

    writeBytes(folder() / "SmallArr.png", encoded(solid(12, 12, Qt::yellow)));
    const QImage& after = pictures.SmallArr();
    EXPECT_TRUE(pictures.isLoaded(PictureId::SmallArr));
    EXPECT_EQ(after.pixel(5, 5), qRgb(255, 255, 0));
    // From now on the same object, even when the file goes away.
    std::filesystem::remove(folder() / "SmallArr.png");
    EXPECT_EQ(&pictures.SmallArr(), &after);
}

TEST_F(PictureAccessors, AnotherProgramOverAChangedFileShowsTheNewPicture)
{
    // A picture decoded once is shared with later Pictures objects only while
    // its file is unchanged.
    writeBytes(folder() / "SmallArr.png", encoded(solid(12, 12, Qt::yellow)));
    Resources firstResources(folder());
    Pictures first(firstResources);
    EXPECT_EQ(first.SmallArr().pixel(5, 5), qRgb(255, 255, 0));

    writeBytes(folder() / "SmallArr.png", encoded(solid(14, 12, Qt::blue)));
    Resources secondResources(folder());
    Pictures second(secondResources);
    EXPECT_EQ(second.SmallArr().pixel(5, 5), qRgb(0, 0, 255));
    EXPECT_EQ(second.SmallArr().width(), 14);
    EXPECT_EQ(first.SmallArr().pixel(5, 5), qRgb(255, 255, 0));

    std::filesystem::remove(folder() / "SmallArr.png");
    Resources thirdResources(folder());
    Pictures third(thirdResources);
    EXPECT_FALSE(third.isLoaded(PictureId::SmallArr));
}

TEST_F(PictureAccessors, UndecodableFileGivesThePlaceholder)
{
    writeBytes(folder() / "key_Su.bmp", Block(64, 0x11));
    Resources resources(folder());
    Pictures pictures(resources);
    EXPECT_EQ(pictures.key_Su().size(), QSize(11, 63));
    EXPECT_FALSE(pictures.isLoaded(PictureId::key_Su));
}

TEST_F(PictureAccessors, ReadsBmpAndPngByTheirNames)
{
    writeBytes(folder() / "LED_Ch1.bmp", encoded(solid(20, 12, Qt::cyan), "BMP"));
    writeBytes(folder() / "LED_Rect1.png", encoded(solid(20, 12, Qt::magenta)));
    Resources resources(folder());
    Pictures pictures(resources);
    EXPECT_EQ(pictures.LED_Ch1().pixel(0, 0), qRgb(0, 255, 255));
    EXPECT_EQ(pictures.LED_Rect1().pixel(0, 0), qRgb(255, 0, 255));
    EXPECT_EQ(pictures.LED_Ch1().format(), QImage::Format_ARGB32_Premultiplied);
}

TEST_F(PictureAccessors, InitPicsWithNothingInPlaceGivesPlaceholdersOfTheExpectedSizes)
{
    Resources resources(folder());
    Pictures pictures(resources);
    pictures.InitPics();
    EXPECT_EQ(pictures.Vortalux_Knob_SM.size(), QSize(vx::Basicrez::kSmallStrip.width(), 56));
    EXPECT_EQ(pictures.Vortalux_Knob_LG.size(), QSize(vx::Basicrez::kLargeStrip.width(), 81));
    EXPECT_EQ(pictures.Vortalux_Knob_FX_Filmstrip.size(), QSize(vx::Basicrez::kFxStrip.width(), 120));
    EXPECT_EQ(pictures.LED_v_x_v_ON.size(), QSize(28, 50));
    EXPECT_EQ(pictures.LED_v_x_v_OFF.size(), QSize(28, 50));
    EXPECT_EQ(pictures.LED_v_x_h_ON.size(), QSize(36, 15));
    EXPECT_EQ(pictures.LED_v_x_h_OFF.size(), QSize(36, 15));
    EXPECT_EQ(pictures.FX_selImg.size(), QSize(40, 55));
}

TEST_F(PictureAccessors, InitPicsCopiesSourcesPixelForPixelWithTheirMasksAsAlpha)
{
    QImage source(36, 15, QImage::Format_RGB32);
    QImage mask(36, 15, QImage::Format_RGB32);
    for (int y = 0; y < 15; ++y) {
        for (int x = 0; x < 36; ++x) {
            source.setPixel(x, y, qRgb(x * 7, y * 17, 99));
            mask.setPixel(x, y, x < 18 ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
        }
    }
    writeBytes(folder() / "LED_vx_h_ON.bmp", encoded(source, "BMP"));
    writeBytes(folder() / "LED_vx_h_Mask.bmp", encoded(mask, "BMP"));
    Resources resources(folder());
    Pictures pictures(resources);
    pictures.InitPics();
    const QImage& built = pictures.LED_v_x_h_ON;
    ASSERT_EQ(built.size(), QSize(36, 15));
    for (int y = 0; y < 15; ++y) {
        for (int x = 0; x < 36; ++x) {
            const QRgb px = built.pixel(x, y);
            if (x < 18) {
                EXPECT_EQ(px, source.pixel(x, y)) << x << "," << y;
            } else {
                EXPECT_EQ(qAlpha(px), 0) << x << "," << y;
            }
        }
    }
    // The dark state's source is missing: its placeholder takes the shared mask.
    EXPECT_EQ(qAlpha(pictures.LED_v_x_h_OFF.pixel(30, 5)), 0);
    EXPECT_EQ(qAlpha(pictures.LED_v_x_h_OFF.pixel(3, 5)), 255);
}

TEST_F(PictureAccessors, InitKnobsCutsEachRangeOnItsOwnAndSurvivesATruncatedFile)
{
    Block file(vx::Basicrez::kTotalSize, 0);
    const auto put = [&file](const vx::ByteRange& range, const QImage& image) {
        const Block bytes = encoded(image);
        ASSERT_LE(bytes.size(), range.length);
        std::copy(bytes.begin(), bytes.end(), file.begin() + static_cast<std::ptrdiff_t>(range.offset));
    };
    put(vx::Basicrez::kFxStrip.image, solid(30, 20, Qt::red));
    put(vx::Basicrez::kFxStrip.mask, grey(30, 20, 0));
    put(vx::Basicrez::kLargeStrip.image, solid(40, 10, Qt::green));
    put(vx::Basicrez::kLargeStrip.mask, grey(40, 10, 255));
    put(vx::Basicrez::kSmallStrip.image, solid(50, 5, Qt::blue));
    put(vx::Basicrez::kSmallStrip.mask, grey(50, 5, 0));
    // Cut inside the small strip's image: that strip cannot be decoded.
    file.resize(vx::Basicrez::kSmallStrip.image.offset + 20);
    writeBytes(folder() / "basicrez", file);

    Resources resources(folder());
    Pictures pictures(resources);
    pictures.init_Knobs();
    EXPECT_EQ(pictures.Vortalux_Knob_FX_Filmstrip.size(), QSize(30, 20));
    EXPECT_EQ(qAlpha(pictures.Vortalux_Knob_FX_Filmstrip.pixel(3, 3)), 255);
    EXPECT_EQ(pictures.Vortalux_Knob_LG.size(), QSize(40, 10));
    EXPECT_EQ(qAlpha(pictures.Vortalux_Knob_LG.pixel(3, 3)), 0);
    EXPECT_EQ(pictures.Vortalux_Knob_SM.size(), QSize(vx::Basicrez::kSmallStrip.width(), 56));
}

} // namespace
