// The template collections and their files: the image written, read back
// byte for byte, damaged files refused whole, and the parameters each kind
// applies.

#include "TemplateTestData.h"

#include "templates/Templates_Module.h"

#include <gtest/gtest.h>

#include <set>

namespace vx {
namespace {

using templatetest::append;
using templatetest::factoryProgram;
using templatetest::programOf;

TEST(TemplateCollections, AnEmptyCollectionIsItsTwoTagsAndReadsBackEmpty)
{
    Templates_Module t;
    const Block image = t.Save_Templates(kTimbreTemplates);
    EXPECT_EQ(std::string(image.begin(), image.end()), "VortTimTempl><VortTimTempl");
    const TemplateFileRead read = t.Load_Template(kTimbreTemplates, image);
    EXPECT_TRUE(read.ok());
    EXPECT_EQ(t.count(kTimbreTemplates), 0);
}

TEST(TemplateCollections, EveryKindRoundTripsByteForByte)
{
    for (const TemplateKind& kind : kTemplateKinds) {
        Templates_Module written;
        for (std::size_t n : {3u, 77u, 150u})
            written.Template_Add(kind.code, factoryProgram(n));
        const Block image = written.Save_Templates(kind.code);
        ASSERT_EQ(image.size(), 26u + 3u * 316u) << kind.code;
        Templates_Module read;
        ASSERT_TRUE(read.Load_Template(kind.code, image).ok()) << kind.code;
        ASSERT_EQ(read.count(kind.code), 3);
        EXPECT_EQ(read.collection(kind.code).templates[1].Data, factoryProgram(77));
        EXPECT_EQ(read.Save_Templates(kind.code), image) << kind.code;
        // Only that kind's collection was touched.
        for (const TemplateKind& other : kTemplateKinds) {
            if (other.code != kind.code) {
                EXPECT_EQ(read.count(other.code), 0);
            }
        }
    }
}

TEST(TemplateCollections, AnEndTagInsideARecordDoesNotCutTheCollection)
{
    Block record = factoryProgram(10);
    const std::string_view tag = "<VortArpTempl";
    std::copy(tag.begin(), tag.end(), record.begin() + 100);
    Templates_Module t;
    t.Template_Add(kArpTemplates, record);
    t.Template_Add(kArpTemplates, factoryProgram(11));
    const Block image = t.Save_Templates(kArpTemplates);
    Templates_Module back;
    ASSERT_TRUE(back.Load_Template(kArpTemplates, image).ok());
    EXPECT_EQ(back.count(kArpTemplates), 2);
    EXPECT_EQ(back.Save_Templates(kArpTemplates), image);
}

TEST(TemplateCollections, LoadingAppendsAndADamagedFileAddsNothing)
{
    Templates_Module source;
    source.Template_Add(kFxTemplates, factoryProgram(1));
    source.Template_Add(kFxTemplates, factoryProgram(2));
    const Block good = source.Save_Templates(kFxTemplates);

    Block cut(good.begin(), good.end() - 1);
    Block shortRecord(good.begin(), good.begin() + 13 + 300);
    append(shortRecord, "<VortFX_Templ");
    Block junkAfter = good;
    append(junkAfter, "\n");
    Block junkBefore;
    append(junkBefore, "x");
    append(junkBefore, good);
    Block noEnd(good.begin(), good.end() - 13);
    append(noEnd, "<VortFX_Tempx");
    Block lowerCase = good;
    lowerCase[0] = 'v';
    Templates_Module timbres;
    timbres.Template_Add(kTimbreTemplates, factoryProgram(1));
    const Block otherKind = timbres.Save_Templates(kTimbreTemplates);

    Block byteLost = good;
    byteLost.erase(byteLost.begin() + 13 + 316 + 7);
    Block byteAdded = good;
    byteAdded.insert(byteAdded.begin() + 13 + 100, 0x41);
    const struct {
        const char* what;
        Block image;
        const char* says;
    } cases[] = {
        {"empty", {}, "empty"},
        {"a tag and a half", Block(good.begin(), good.begin() + 20), "damaged"},
        {"last byte cut", cut, "damaged"},
        {"a record cut short", shortRecord, "damaged"},
        {"a byte lost in the second template", byteLost, "damaged"},
        {"a byte added in the first template", byteAdded, "damaged"},
        {"end tag damaged", noEnd, "damaged"},
        {"start tag in other letters", lowerCase, "not a file of FX Templates"},
        {"another kind's file", otherKind, "holds Timbre Templates"},
    };
    for (const auto& c : cases) {
        Templates_Module t;
        ASSERT_TRUE(t.Load_Template(kFxTemplates, good).ok());
        const TemplateFileRead read = t.Load_Template(kFxTemplates, c.image);
        EXPECT_FALSE(read.ok()) << c.what;
        EXPECT_NE(read.refusal.find(c.says), std::string::npos) << c.what << ": " << read.refusal;
        EXPECT_EQ(t.count(kFxTemplates), 2) << c.what;
        EXPECT_EQ(t.Save_Templates(kFxTemplates), good) << c.what;
    }
    // Bytes before the start tag or after the end tag are not the collection's.
    for (const Block& around : {junkBefore, junkAfter}) {
        Templates_Module t;
        ASSERT_TRUE(t.Load_Template(kFxTemplates, around).ok());
        EXPECT_EQ(t.Save_Templates(kFxTemplates), good);
    }
    // A good file loaded twice doubles the collection.
    Templates_Module twice;
    twice.Load_Template(kFxTemplates, good);
    twice.Load_Template(kFxTemplates, good);
    EXPECT_EQ(twice.count(kFxTemplates), 4);
}

TEST(TemplateCollections, DeleteAndResetKeepOrderAndIgnoreBadPositions)
{
    Templates_Module t;
    for (std::size_t n : {5u, 6u, 7u})
        t.Template_Add(kVocoderTemplates, factoryProgram(n));
    for (std::int64_t bad : {-1, 3, 100})
        t.Template_Delete(kVocoderTemplates, bad);
    ASSERT_EQ(t.count(kVocoderTemplates), 3);
    t.Template_Delete(kVocoderTemplates, 0);
    ASSERT_EQ(t.count(kVocoderTemplates), 2);
    EXPECT_EQ(t.collection(kVocoderTemplates).templates[0].Data, factoryProgram(6));
    EXPECT_EQ(t.collection(kVocoderTemplates).templates[1].Data, factoryProgram(7));
    t.Template_Reset(kVocoderTemplates);
    EXPECT_EQ(t.Save_Templates(kVocoderTemplates).size(), 26u);
}

TEST(TemplateCollections, ATemplateKeepsItsBytesWhenItsSourceChanges)
{
    VX_Program source = programOf(factoryProgram(9));
    Templates_Module t;
    t.Template_Add(kTimbreTemplates, *source.Data);
    (*source.Data)[20] ^= 0xFF;
    EXPECT_EQ(t.collection(kTimbreTemplates).templates[0].Data, factoryProgram(9));
}

TEST(TemplateApplying, EachKindSendsExactlyItsParametersWithItsSwitchOn)
{
    const struct {
        std::int64_t kind;
        std::int64_t first, last, on;
    } kinds[] = {
        {kArpTemplates, 221, 232, 222},
        {kFxTemplates, 176, 186, -1},
        {kVocoderTemplates, 187, 200, 187},
    };
    // A template whose switches are off: the kind still switches them on.
    VX_Program tmpl = programOf(factoryProgram(42));
    std::vector<std::int64_t> values = tmpl.VX_Decode();
    values[222] = 0;
    values[187] = 0;
    tmpl.SetData(tmpl.VX_Encode(values));
    values = tmpl.VX_Decode();
    for (const auto& k : kinds) {
        const std::vector<TemplateSend> sends = templateSends(*templateKind(k.kind), tmpl);
        ASSERT_EQ(static_cast<std::int64_t>(sends.size()), k.last - k.first + 1) << k.kind;
        for (std::size_t i = 0; i < sends.size(); ++i) {
            const std::int64_t p = k.first + static_cast<std::int64_t>(i);
            EXPECT_EQ(sends[i].param, p);
            EXPECT_EQ(sends[i].value, p == k.on ? 1 : values[static_cast<std::size_t>(p)]) << p;
        }
    }
    EXPECT_TRUE(templateSends(*templateKind(kTimbreTemplates), tmpl).empty());
    EXPECT_TRUE(templateSends(*templateKind(kArpTemplates), VX_Program()).empty());
}

TEST(TemplateApplying, ATimbreGoesIntoTheChosenTimbreAndNothingElse)
{
    const Block tmplRecord = factoryProgram(30);
    const Block editRecord = factoryProgram(31);
    for (std::int64_t from : {0, 1})
        for (std::int64_t to : {0, 1}) {
            VX_Program edit = programOf(editRecord);
            ASSERT_TRUE(applyTimbreTemplate(programOf(tmplRecord), from, to, edit));
            const std::size_t src = from == 0 ? 16 : 124;
            const std::size_t dst = to == 0 ? 16 : 124;
            for (std::size_t b = 0; b < 316; ++b) {
                const bool inTarget = b >= dst && b < dst + 108;
                const std::uint8_t expected = inTarget ? tmplRecord[src + (b - dst)] : editRecord[b];
                ASSERT_EQ((*edit.Data)[b], expected) << from << to << " byte " << b;
            }
        }
    VX_Program none;
    VX_Program edit = programOf(editRecord);
    EXPECT_FALSE(applyTimbreTemplate(none, 0, 0, edit));
    EXPECT_EQ(edit.Data, editRecord);
}

} // namespace
} // namespace vx
