#include <gtest/gtest.h>

#include "ProgramTestData.h"
#include "files/TaggedData.h"
#include "library/CatLabel.h"

using namespace vx;
namespace td = vx::testdata;

namespace {

Block bytesOf(std::string_view s)
{
    return Block(s.begin(), s.end());
}

Block section(std::string_view data)
{
    return QXR_FileL_Module::GET_DATA_FROM_FILE("VortaluxData>", "<VortaluxData", bytesOf(data));
}

} // namespace

TEST(TaggedData, CutsTheFirstSection)
{
    struct Case {
        const char* what;
        std::string data;
        std::string expected;
    };
    const Case cases[] = {
        {"plain", "VortaluxData>ABC<VortaluxData", "ABC"},
        {"leading bytes", "xxVortaluxData>ABC<VortaluxData", "ABC"},
        {"first end tag wins", "VortaluxData>AB<VortaluxDataCD<VortaluxData", "AB"},
        {"empty payload", "VortaluxData><VortaluxData", ""},
        {"no start tag", "VortaluxBank>ABC<VortaluxData", ""},
        {"no end tag", "VortaluxData>ABCDEFGHIJKLMNOP", ""},
        {"end tag before start tag", "0123456789ABCD<VortaluxDataVortaluxData>x", ""},
        // The end tag search begins at byte 14: an end tag in the first 14
        // bytes is not seen, the next one is.
        {"end tag hidden in the first bytes", "<VortaluxDataVortaluxData>AB<VortaluxData", "AB"},
        {"case matters", "VortaluxData>AB<vortaluxdata", ""},
        {"nothing", "", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(section(c.data), bytesOf(c.expected)) << c.what;
}

TEST(TaggedData, EndTagInsideTheStartTagGivesNothing)
{
    // The end tag found from byte 14 lies inside the start tag.
    const Block out = QXR_FileL_Module::GET_DATA_FROM_FILE("0123456789ABCDEF", "EF", bytesOf("0123456789ABCDEF tail"));
    EXPECT_TRUE(out.empty());
}

TEST(TaggedData, SysexFramingAsTags)
{
    const Block data = {0x01, 0xF0, 0x42, 0x30, 0x00, 0x01, 0x18, 0x4E, 0x00, 0x00,
                        0x00, 0x00, 0x00, 0x00, 0x00, 0x11, 0xF7, 0xF0, 0x22, 0xF7};
    const Block inner = QXR_FileL_Module::GET_DATA_FROM_FILE("\xF0", "\xF7", data);
    EXPECT_EQ(inner, Block(data.begin() + 2, data.begin() + 16));
}

TEST(TaggedData, FactoryImageGivesAllRecords)
{
    const Block image = td::factoryImage(300);
    const Block s = QXR_FileL_Module::GET_DATA_FROM_FILE("VortaluxData>", "<VortaluxData", image);
    EXPECT_EQ(s.size(), 94800u);
}

TEST(CategoryLabels, BothModelsAndNumberedLabels)
{
    const char* org[] = {"SYNTH", "LEAD", "BASS", "BRASS", "STRINGS", "PIANO", "KEY", "SE/VOC", "USER"};
    const char* arc[] = {"SYNTH", "LEAD", "BASS", "PAD/AIRY", "BELL/DECAY", "MOTION", "SE/VOC", "MISC", "USER"};
    for (int n = 0; n < 9; ++n) {
        EXPECT_EQ(Cat_Label(n, false), org[n]);
        EXPECT_EQ(Cat_Label(n, true), arc[n]);
    }
    EXPECT_EQ(Cat_Label(9, false), "- 9 -");
    EXPECT_EQ(Cat_Label(30, true), "- 30 -");
    EXPECT_EQ(Cat_Label(-1, false), "- -1 -");
}
