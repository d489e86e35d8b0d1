#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "base/Resources.h"
#include "WriteBytes.h"

namespace {

using vx::Block;
using vx::Resources;

std::filesystem::path folderOf(const QTemporaryDir& dir)
{
    return std::filesystem::path(dir.path().toStdString());
}

struct Accessor {
    const char* label;
    std::string_view fileName;
    std::function<const Block&(Resources&)> read;
};

const std::vector<Accessor>& accessors()
{
    static const std::vector<Accessor> all{
        {"thevorta", vx::ResourceFile::thevorta, [](Resources& r) -> const Block& { return r.thevorta(); }},
        {"thevorta_arc", vx::ResourceFile::thevorta_arc,
         [](Resources& r) -> const Block& { return r.thevorta_arc(); }},
        {"Dravik", vx::ResourceFile::Dravik_Vortalux_Private_Collection_Best_of_the_1980s,
         [](Resources& r) -> const Block& { return r.Dravik_Vortalux_Private_Collection_Best_of_the_1980s(); }},
        {"Retro_SIGILS", vx::ResourceFile::Retro_SIGILS,
         [](Resources& r) -> const Block& { return r.Retro_SIGILS(); }},
        {"basicrez", vx::ResourceFile::basicrez, [](Resources& r) -> const Block& { return r.basicrez(); }},
    };
    return all;
}

TEST(ResourceFiles, EachAccessorReadsItsOwnFileByteForByte)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    std::uint8_t tag = 1;
    for (const Accessor& a : accessors()) {
        // Bytes that a text read would change: NUL, CR LF, 0xFF.
        writeBytes(folderOf(dir) / a.fileName, Block{0x00, 0x0D, 0x0A, 0xFF, tag++});
    }
    Resources resources(folderOf(dir));
    tag = 1;
    for (const Accessor& a : accessors()) {
        SCOPED_TRACE(a.label);
        EXPECT_EQ(a.read(resources), (Block{0x00, 0x0D, 0x0A, 0xFF, tag++}));
    }
}

TEST(ResourceFiles, MissingFileGivesEmptyBytesForTheWholeRun)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    Resources resources(folderOf(dir));
    for (const Accessor& a : accessors()) {
        SCOPED_TRACE(a.label);
        EXPECT_TRUE(a.read(resources).empty());
        // Put in place after the first call: still not read.
        writeBytes(folderOf(dir) / a.fileName, Block{1, 2, 3});
        EXPECT_TRUE(a.read(resources).empty());
    }
}

TEST(ResourceFiles, LaterCallsReturnTheCachedBytesEvenWhenTheFileChanged)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const auto path = folderOf(dir) / vx::ResourceFile::thevorta;
    writeBytes(path, Block{7, 8, 9});
    Resources resources(folderOf(dir));
    const Block& first = resources.thevorta();
    writeBytes(path, Block{1});
    const Block& second = resources.thevorta();
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(second, (Block{7, 8, 9}));
    std::filesystem::remove(path);
    EXPECT_EQ(resources.thevorta(), (Block{7, 8, 9}));
}

TEST(ResourceFiles, EmptyFileAndNoFolderGiveEmptyBytes)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    writeBytes(folderOf(dir) / vx::ResourceFile::basicrez, Block{});
    Resources resources(folderOf(dir));
    EXPECT_TRUE(resources.basicrez().empty());

    Resources nowhere{std::filesystem::path()};
    EXPECT_TRUE(nowhere.filePath("thevorta.dat").empty());
    EXPECT_TRUE(nowhere.thevorta().empty());
}

TEST(ResourceFiles, AFolderInPlaceOfAFileIsRefused)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    std::filesystem::create_directory(folderOf(dir) / vx::ResourceFile::thevorta);
    Resources resources(folderOf(dir));
    EXPECT_TRUE(resources.thevorta().empty());
}

TEST(ResourceFiles, FilesAboveTheCapAreRefused)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const auto path = folderOf(dir) / "big";
    writeBytes(path, Block(100, 0x5A));
    EXPECT_EQ(Resources::readWholeFile(path, 100).size(), 100u);
    EXPECT_TRUE(Resources::readWholeFile(path, 99).empty());
}

struct SliceCase {
    std::size_t dataSize;
    vx::ByteRange range;
    std::size_t expectedOffset;
    std::size_t expectedLength;
};

class SliceRange : public ::testing::TestWithParam<SliceCase> {};

TEST_P(SliceRange, NeverReachesPastTheEnd)
{
    const SliceCase& c = GetParam();
    Block data(c.dataSize);
    for (std::size_t i = 0; i < data.size(); ++i)
        data[i] = static_cast<std::uint8_t>(i);
    const auto slice = vx::sliceRange(data, c.range);
    ASSERT_EQ(slice.size(), c.expectedLength);
    if (!slice.empty()) {
        EXPECT_EQ(slice.data(), data.data() + c.expectedOffset);
    }
}

INSTANTIATE_TEST_SUITE_P(Ranges, SliceRange,
                         ::testing::Values(SliceCase{100, {10, 20}, 10, 20},   // inside
                                           SliceCase{100, {90, 20}, 90, 10},   // runs past the end
                                           SliceCase{100, {100, 5}, 0, 0},     // starts at the end
                                           SliceCase{100, {500, 5}, 0, 0},     // starts beyond
                                           SliceCase{0, {0, 5}, 0, 0},         // no data
                                           SliceCase{100, {0, 0}, 0, 0}));     // empty range

TEST(BasicrezLayout, RangesFollowOneAnotherFromTheFreeBlockToTheEnd)
{
    const vx::ByteRange ranges[] = {vx::Basicrez::kFxStrip.image,    vx::Basicrez::kFxStrip.mask,
                                    vx::Basicrez::kLargeStrip.image, vx::Basicrez::kLargeStrip.mask,
                                    vx::Basicrez::kSmallStrip.image, vx::Basicrez::kSmallStrip.mask};
    std::size_t next = vx::Basicrez::kFreeBytes;
    for (const vx::ByteRange& r : ranges) {
        EXPECT_EQ(r.offset, next);
        next = r.offset + r.length;
    }
    EXPECT_EQ(next, vx::Basicrez::kTotalSize);
}

TEST(BasicrezLayout, LastKnobFramesSitWhereTheControlsLookForThem)
{
    EXPECT_EQ(vx::Basicrez::kSmallStrip.pitch * 54, 3024);
    EXPECT_EQ(vx::Basicrez::kLargeStrip.pitch * 54, 4428);
    EXPECT_GE(vx::Basicrez::kSmallStrip.width(), 3024 + 56);
    EXPECT_GE(vx::Basicrez::kLargeStrip.width(), 4428 + 81);
    // Effect types 0-5: frame 5 at x 605.
    EXPECT_GE(vx::Basicrez::kFxStrip.width(), 121 * 5 + 120);
}

TEST(PictureCatalogue, NamesAreUniqueAndFileNamesCarryTheirExtension)
{
    std::set<std::string> names;
    for (const vx::PictureInfo& info : vx::kPictures) {
        EXPECT_TRUE(names.insert(std::string(info.name)).second) << info.name;
        EXPECT_TRUE(info.extension == "png" || info.extension == "bmp") << info.name;
        EXPECT_EQ(&vx::pictureInfo(info.id), &info);
    }
    EXPECT_EQ(vx::pictureFileName(vx::PictureId::key_Su), "key_Su.bmp");
    EXPECT_EQ(vx::findPicture("vxBack"), vx::PictureId::vxBack);
    EXPECT_EQ(vx::findPicture("right_Hor"), vx::PictureId::right_Hor);
    EXPECT_FALSE(vx::findPicture("Right_Hor").has_value());
    EXPECT_FALSE(vx::findPicture("vxBack.png").has_value());
    EXPECT_EQ(vx::pictureFileName(vx::PictureId::Vortalux_Splashscreen_TS), "Vortalux_Splashscreen_TS.png");
}

} // namespace
