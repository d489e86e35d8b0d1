// Every file of the generated resources folder, read back through the
// program's own loaders and checked against what its users rely on.

#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <algorithm>
#include <array>
#include <filesystem>
#include <set>
#include <string>

#include "base/Pictures.h"
#include "base/Resources.h"
#include "files/TaggedData.h"
#include "params/OscTypes.h"
#include "params/ParamTable.h"
#include "program/OscControls.h"
#include "program/VX_Program.h"

namespace {

using vx::Block;
using vx::PictureId;

const std::filesystem::path kFolder{VX_RESOURCES_DIR};

vx::Resources& resources()
{
    static vx::Resources r{kFolder};
    return r;
}

vx::Pictures& pictures()
{
    static vx::Pictures p{resources()};
    return p;
}

// What the users of each picture rely on, independent of the catalogue: the
// catalogue (and so the generator) must stay inside these bounds.
struct SizeRule {
    PictureId id;
    int minWidth, minHeight, maxWidth, maxHeight;
};

constexpr int kAny = 100000;

const SizeRule kSizeRules[] = {
    {PictureId::Arrowleft, 28, 31, 28, 31},
    {PictureId::Arrowright, 28, 31, 28, 31},
    {PictureId::ButtSlvL, 150, 15, kAny, kAny},   // buttons up to 160 wide
    {PictureId::ButtSlvR, 10, 15, 10, kAny},
    {PictureId::ButtSlvL18, 130, 18, kAny, kAny}, // up to 140 wide
    {PictureId::ButtSlvR18, 10, 18, 10, kAny},
    {PictureId::msButtSlvL, 188, 16, kAny, kAny},
    {PictureId::msButtSlvR, 10, 16, 10, kAny},
    {PictureId::msButtSlvL18, 1, 18, kAny, kAny},
    {PictureId::msButtSlvR18, 10, 18, 10, kAny},
    {PictureId::LED_Ch0, 12, 12, 30, 12},
    {PictureId::LED_Ch1, 12, 12, 30, 12},
    {PictureId::LCD_Back, 180, 76, kAny, kAny},
    {PictureId::Top_Ver, 16, 16, 16, 16},
    {PictureId::Bottom_Ver, 16, 16, 16, 16},
    {PictureId::Thumb_Ver, 16, 42, 16, 42},
    {PictureId::Left_Hor, 16, 16, 16, 16},
    {PictureId::right_Hor, 16, 16, 16, 16},
    {PictureId::Thumb_Hor, 42, 16, 42, 16},
    {PictureId::Vortalux_Splashscreen_TS, 720, 256, 1024, 290},
    {PictureId::vxBack, 700, 1000, kAny, kAny},   // slices to y 632; the tile at (0, 700) is 300 x 300
    {PictureId::arcBack, 700, 1000, kAny, kAny},
    {PictureId::uOct127, 269, 18, kAny, 18},
    {PictureId::uOct127drk, 269, 18, kAny, 18},
    {PictureId::Display_sm_L, 100, 51, kAny, 51},
    {PictureId::Display_sm_R, 20, 51, 20, 51},
    {PictureId::Display_md_L, 100, 65, kAny, 65},
    {PictureId::Display_md_R, 20, 65, 20, 65},
    {PictureId::Display_tn_L, 100, 41, kAny, 41},
    {PictureId::Display_tn_R, 20, 41, 20, 41},
    {PictureId::LabelBoxL, 100, 19, kAny, 19},
    {PictureId::LabelBoxR, 1, 19, 1, 19},
    {PictureId::LED_Rect0, 20, 12, kAny, kAny},
    {PictureId::LED_Rect1, 20, 12, kAny, kAny},
    {PictureId::LabelGFav, 1, 1, 96, 52},         // the favourite slot is 96 x 52
    {PictureId::EnvBkNew, 1, 1, kAny, kAny},
    {PictureId::Vortalux_Logo_200, 1, 1, 240, 70},
    {PictureId::ENV_Back, 1, 1, 670 - 309, 135 - 24}, // inside the EG panel from (309, 24)
    {PictureId::SmallArr, 12, 12, 12, 12},
    {PictureId::MoLCD, 240, 48, kAny, kAny},
    {PictureId::MoLCD_sm, 240, 20, kAny, kAny},
    {PictureId::SendPh_up, 1, 1, 43, 16},         // click area 42 x 15
    {PictureId::morphpic, 170, 170, kAny, kAny},
    {PictureId::lockBut, 24, 12, 24, 12},
    {PictureId::grayBack, 1600, 74, 1600, 74},
    {PictureId::Plistrow, 208, 45, kAny, kAny},
    {PictureId::TimbAbut, 1, 1, 64, 21},
    {PictureId::TimbBbut, 1, 1, 64, 21},
    {PictureId::key_Su, 11, 63, 11, 63},
    {PictureId::key_Sd, 11, 63, 11, 63},
    {PictureId::SliderVBlue, 1, 90, kAny, 90},
    {PictureId::OctaveLG127, 676, 48, 676, 48},
    {PictureId::keyGS, 1, 29, 9, 29},
    {PictureId::LED_vx_v_ON, 28, 50, 28, 50},
    {PictureId::LED_vx_h_ON, 36, 15, kAny, kAny},
    {PictureId::FXselImg, 40, 55, 40, kAny},
};

TEST(GeneratedPictures, EveryPictureExistsDecodesAtItsCatalogueSize)
{
    for (const vx::PictureInfo& info : vx::kPictures) {
        SCOPED_TRACE(std::string(info.name));
        EXPECT_TRUE(std::filesystem::is_regular_file(kFolder / vx::pictureFileName(info.id)));
        const QImage& image = pictures().picture(info.id);
        EXPECT_TRUE(pictures().isLoaded(info.id));
        EXPECT_EQ(image.size(), QSize(info.width, info.height));
        EXPECT_EQ(image.format(), QImage::Format_ARGB32_Premultiplied);
    }
}

TEST(GeneratedPictures, SizesMeetWhatTheirUsersRelyOn)
{
    for (const SizeRule& rule : kSizeRules) {
        const QImage& image = pictures().picture(rule.id);
        SCOPED_TRACE(std::string(vx::pictureInfo(rule.id).name));
        EXPECT_GE(image.width(), rule.minWidth);
        EXPECT_GE(image.height(), rule.minHeight);
        EXPECT_LE(image.width(), rule.maxWidth);
        EXPECT_LE(image.height(), rule.maxHeight);
    }
    // White piano keys: 18 wide and as high as the 94-pixel piano; key
    // picker white keys as high as its keyboard.
    for (const PictureId id : {PictureId::key_Cu, PictureId::key_Du, PictureId::key_Eu, PictureId::key_Fu,
                               PictureId::key_Gu, PictureId::key_Au, PictureId::key_Bu, PictureId::key_Cd,
                               PictureId::key_Dd, PictureId::key_Ed, PictureId::key_Fd, PictureId::key_Gd,
                               PictureId::key_Ad, PictureId::key_Bd})
        EXPECT_EQ(pictures().picture(id).size(), QSize(18, 94)) << vx::pictureInfo(id).name;
    for (const PictureId id : {PictureId::keyGB, PictureId::keyGC, PictureId::keyGD})
        EXPECT_EQ(pictures().picture(id).height(), 48) << vx::pictureInfo(id).name;
    // Masks have their pictures' sizes.
    EXPECT_EQ(pictures().LED_vx_v_Mask().size(), pictures().LED_vx_v_OFF().size());
    EXPECT_EQ(pictures().LED_vx_h_Mask().size(), pictures().LED_vx_h_OFF().size());
    EXPECT_EQ(pictures().FXselImg_mask().size(), pictures().FXselImg().size());
}

TEST(GeneratedPictures, FilesHoldTheFormatTheirExtensionNames)
{
    for (const vx::PictureInfo& info : vx::kPictures) {
        const Block bytes = vx::Resources::readWholeFile(kFolder / vx::pictureFileName(info.id));
        ASSERT_GE(bytes.size(), 8u) << info.name;
        if (info.extension == "png")
            EXPECT_TRUE(bytes[0] == 0x89 && bytes[1] == 'P' && bytes[2] == 'N' && bytes[3] == 'G') << info.name;
        else
            EXPECT_TRUE(bytes[0] == 'B' && bytes[1] == 'M') << info.name;
    }
}

TEST(GeneratedPictures, WhiteKeysLeaveTheBlackKeysPlaceClear)
{
    // A white key lit on its own must not cover its black neighbours, which
    // reach into it within the top 63 rows.
    struct Clear {
        PictureId id;
        int x;
    } cases[] = {{PictureId::key_Cu, 11}, {PictureId::key_Du, 3}, {PictureId::key_Du, 14},
                 {PictureId::key_Ed, 6},  {PictureId::key_Fd, 11}, {PictureId::key_Gu, 3},
                 {PictureId::key_Gu, 12}, {PictureId::key_Au, 4},  {PictureId::key_Au, 14},
                 {PictureId::key_Bd, 6}};
    for (const Clear& c : cases) {
        const QImage& key = pictures().picture(c.id);
        EXPECT_EQ(qAlpha(key.pixel(c.x, 10)), 0) << vx::pictureInfo(c.id).name << " x " << c.x;
        EXPECT_EQ(qAlpha(key.pixel(c.x, 80)), 255) << vx::pictureInfo(c.id).name << " x " << c.x;
    }
}

TEST(GeneratedBasicrez, IsExactlyItsSizeWithSixDecodableRanges)
{
    const Block& all = resources().basicrez();
    ASSERT_EQ(all.size(), vx::Basicrez::kTotalSize);
    EXPECT_TRUE(std::all_of(all.begin(), all.begin() + vx::Basicrez::kFreeBytes, [](auto b) { return b == 0; }));
    for (const vx::KnobStripLayout* layout :
         {&vx::Basicrez::kFxStrip, &vx::Basicrez::kLargeStrip, &vx::Basicrez::kSmallStrip}) {
        const auto image = vx::sliceRange(all, layout->image);
        const auto mask = vx::sliceRange(all, layout->mask);
        const QImage decodedImage = QImage::fromData(image.data(), static_cast<int>(image.size()));
        const QImage decodedMask = QImage::fromData(mask.data(), static_cast<int>(mask.size()));
        EXPECT_EQ(decodedImage.size(), QSize(layout->width(), layout->height()));
        EXPECT_EQ(decodedMask.size(), decodedImage.size());
    }
}

class StartupPictures : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        if (!s_built) {
            pictures().InitPics();
            s_built = true;
        }
    }
    static inline bool s_built = false;

    static QImage frame(const QImage& strip, int pitch, int size, int n)
    {
        return strip.copy(pitch * n, 0, size, size);
    }

    // The two knob strips built at start-up, with the layout each follows.
    struct KnobStrip {
        const QImage* strip;
        vx::KnobStripLayout layout;
    };
    static std::array<KnobStrip, 2> knobStrips()
    {
        return {{{&pictures().Vortalux_Knob_SM, vx::Basicrez::kSmallStrip},
                 {&pictures().Vortalux_Knob_LG, vx::Basicrez::kLargeStrip}}};
    }
};

TEST_F(StartupPictures, KnobStripsHoldFiftyFiveDistinctFrames)
{
    const auto strips = knobStrips();
    for (const auto& s : strips) {
        ASSERT_EQ(s.strip->size(), QSize(s.layout.width(), s.layout.height()));
        for (int n = 1; n < vx::Basicrez::kKnobFrames; ++n) {
            EXPECT_NE(frame(*s.strip, s.layout.pitch, s.layout.frameWidth, n - 1),
                      frame(*s.strip, s.layout.pitch, s.layout.frameWidth, n))
                << "frames " << n - 1 << " and " << n << " look the same";
        }
    }
}

// Pixels of a frame lit in the accent (blue well above red).
int accentPixels(const QImage& frame)
{
    int n = 0;
    for (int y = 0; y < frame.height(); ++y) {
        for (int x = 0; x < frame.width(); ++x) {
            const QRgb px = frame.pixel(x, y);
            n += qAlpha(px) > 128 && qBlue(px) > qRed(px) + 100 ? 1 : 0;
        }
    }
    return n;
}

TEST_F(StartupPictures, FrameZeroIsTheMinimumAndTheLastFrameTheMaximum)
{
    // The accent arc runs from the minimum to the value: nothing lit at
    // frame 0, more at every later frame sampled.
    const auto strips = knobStrips();
    for (const auto& s : strips) {
        int previous = -1;
        // Frames 0, 6, ... 54: the last one sampled is the maximum.
        for (int n = 0; n < vx::Basicrez::kKnobFrames; n += 6) {
            const int lit = accentPixels(frame(*s.strip, s.layout.pitch, s.layout.frameWidth, n));
            if (n == 0) {
                EXPECT_EQ(lit, 0);
            } else {
                EXPECT_GT(lit, previous) << "frame " << n;
            }
            previous = lit;
        }
    }
}

TEST_F(StartupPictures, KnobsAreSolidInTheMiddleAndClearAroundThem)
{
    const QImage& small = pictures().Vortalux_Knob_SM;
    // The small knob keeps to its frame's top left 36 pixels (the control
    // centres 36 pixels and writes its value below): clear at the right and
    // below the value line.
    for (int n : {0, 27, 54}) {
        const int x = 56 * n;
        EXPECT_EQ(qAlpha(small.pixel(x + 18, 8)), 255) << n;
        EXPECT_EQ(qAlpha(small.pixel(x + 50, 18)), 0) << n;
        EXPECT_EQ(qAlpha(small.pixel(x + 18, 45)), 0) << n;
    }
    const QImage& large = pictures().Vortalux_Knob_LG;
    EXPECT_EQ(qAlpha(large.pixel(82 * 10 + 40, 20)), 255);
    EXPECT_EQ(qAlpha(large.pixel(82 * 10 + 81, 40)), 0); // the spare column between frames
    const QImage& fx = pictures().Vortalux_Knob_FX_Filmstrip;
    for (int n = 1; n < 6; ++n)
        EXPECT_NE(frame(fx, 121, 120, n - 1), frame(fx, 121, 120, n)) << n;
}

TEST_F(StartupPictures, LampsDifferLitAndDarkAndShareTheirShape)
{
    const struct {
        const QImage* on;
        const QImage* off;
        QPoint inside;
    } lamps[] = {{&pictures().LED_v_x_v_ON, &pictures().LED_v_x_v_OFF, {14, 25}},
                 {&pictures().LED_v_x_h_ON, &pictures().LED_v_x_h_OFF, {18, 7}}};
    for (const auto& lamp : lamps) {
        EXPECT_EQ(lamp.on->size(), lamp.off->size());
        EXPECT_EQ(qAlpha(lamp.on->pixel(lamp.inside)), 255);
        EXPECT_EQ(qAlpha(lamp.off->pixel(lamp.inside)), 255);
        EXPECT_EQ(qAlpha(lamp.on->pixel(0, 0)), qAlpha(lamp.off->pixel(0, 0)));
        // Lit is plainly brighter than dark.
        EXPECT_GT(qGray(lamp.on->pixel(lamp.inside)), qGray(lamp.off->pixel(lamp.inside)) + 80);
    }
    // The selector's frames: both off, left on, right on, both on.
    const QImage& sel = pictures().FX_selImg;
    const auto lit = [&sel](int frame, int x) { return qGray(sel.pixel(x, 14 * frame + 6)) > 120; };
    EXPECT_FALSE(lit(0, 9));
    EXPECT_FALSE(lit(0, 30));
    EXPECT_TRUE(lit(1, 9));
    EXPECT_FALSE(lit(1, 30));
    EXPECT_FALSE(lit(2, 9));
    EXPECT_TRUE(lit(2, 30));
    EXPECT_TRUE(lit(3, 9));
    EXPECT_TRUE(lit(3, 30));
    EXPECT_EQ(qAlpha(sel.pixel(20, 13)), 0); // between frames
}

// The range a value must lie in for a model: the table's, with the model's
// oscillator types and the CTRL ranges of each oscillator's type.
std::pair<std::int64_t, std::int64_t> rangeFor(std::size_t i, const std::vector<std::int64_t>& values, bool arc)
{
    const int index = static_cast<int>(i);
    if (std::find(vx::kOscTypeParams.begin(), vx::kOscTypeParams.end(), index) != vx::kOscTypeParams.end())
        return {0, vx::oscTypeMax(arc)};
    if (const int ctrl = vx::oscCtrlNumber(index); ctrl != 0) {
        const auto range =
            vx::oscCtrlRange(ctrl, values[static_cast<std::size_t>(vx::oscTypeParamOfCtrl(index))], arc);
        return {range.Min, range.Max};
    }
    return {vx::kProgramParams[i].Min, vx::kProgramParams[i].Max};
}

void expectValidRecord(std::span<const std::uint8_t> record, bool arc, const std::string& where)
{
    SCOPED_TRACE(where);
    ASSERT_EQ(record.size(), vx::kRecordSize);
    vx::VX_Program program;
    program.SetData(record);
    const std::vector<std::int64_t> values = program.VX_Decode();
    ASSERT_EQ(values.size(), 234u);
    for (std::size_t i = 0; i < values.size(); ++i) {
        const auto [lo, hi] = rangeFor(i, values, arc);
        EXPECT_GE(values[i], lo) << "parameter " << i;
        EXPECT_LE(values[i], hi) << "parameter " << i;
    }
    for (std::size_t k = 0; k < 12; ++k)
        EXPECT_TRUE(record[k] >= 0x20 && record[k] <= 0x7E) << "name byte " << k;
    // Encoding the decoded values gives the record back: every byte of no
    // parameter is 0.
    EXPECT_EQ(program.VX_Encode(values), Block(record.begin(), record.end()));
}

std::string nameOf(std::span<const std::uint8_t> record)
{
    std::string name(record.begin(), record.begin() + 12);
    return name.substr(0, name.find_last_not_of(' ') + 1);
}

std::string numbered(const std::string& prefix, std::size_t n)
{
    char digits[8];
    std::snprintf(digits, sizeof digits, "%03zu", n);
    return prefix + " " + digits;
}

Block section(const Block& file, std::string_view start, std::string_view end)
{
    return vx::QXR_FileL_Module::GET_DATA_FROM_FILE(start, end, file);
}

TEST(GeneratedPrograms, FactoryDataOfBothModels)
{
    const struct {
        const Block* file;
        bool arc;
        const char* prefix;
    } models[] = {{&resources().thevorta(), false, "VX F"}, {&resources().thevorta_arc(), true, "ARC F"}};
    for (const auto& model : models) {
        SCOPED_TRACE(model.prefix);
        EXPECT_EQ(model.file->size(), 94852u);
        const Block data = section(*model.file, vx::QXR_FileL_Module::kDataStartTag, vx::QXR_FileL_Module::kDataEndTag);
        ASSERT_EQ(data.size(), vx::QXR_FileL_Module::kDataSectionSize);
        const std::span<const std::uint8_t> all(data);
        for (std::size_t n = 0; n < 300; ++n) {
            const auto record = all.subspan(316 * n, 316);
            expectValidRecord(record, model.arc, "record " + std::to_string(n));
            if (n < 299) {
                EXPECT_EQ(nameOf(record), numbered(model.prefix, n + 1));
            }
        }
    }
}

TEST(GeneratedPrograms, ArcFactoryUsesTypesOnlyTheArcHas)
{
    const Block data = section(resources().thevorta_arc(), vx::QXR_FileL_Module::kDataStartTag,
                               vx::QXR_FileL_Module::kDataEndTag);
    ASSERT_EQ(data.size(), vx::QXR_FileL_Module::kDataSectionSize);
    bool arcOnly = false;
    for (std::size_t n = 0; n < 300 && !arcOnly; ++n) {
        for (const int t : vx::kOscTypeParams)
            arcOnly = arcOnly || data[316 * n + static_cast<std::size_t>(vx::kProgramParams[t].Offset)] > 127;
    }
    EXPECT_TRUE(arcOnly);
}

TEST(GeneratedPrograms, LastRecordOfBothFactoryFilesIsTheInitialProgram)
{
    Block inits[2];
    int k = 0;
    for (const Block* file : {&resources().thevorta(), &resources().thevorta_arc()}) {
        vx::VX_Program program;
        ASSERT_TRUE(program.INITIALIZE([file]() -> const Block& { return *file; }));
        EXPECT_EQ(program.Name(), "Init Program");
        ASSERT_TRUE(program.OK());
        const auto values = program.VX_Decode();
        // Oscillator types both models know, and valid for both.
        for (const int t : vx::kOscTypeParams)
            EXPECT_LE(values[static_cast<std::size_t>(t)], 39);
        expectValidRecord(*program.Data, false, "init as Vortalux");
        expectValidRecord(*program.Data, true, "init as Vortalux ARC");
        inits[k++] = *program.Data;
    }
    EXPECT_EQ(inits[0], inits[1]);
}

TEST(GeneratedPrograms, SoundSetsHoldOneHundredProgramsValidForBothModels)
{
    std::set<std::string> factoryNames;
    for (const Block* file : {&resources().thevorta(), &resources().thevorta_arc()}) {
        const Block data = section(*file, vx::QXR_FileL_Module::kDataStartTag, vx::QXR_FileL_Module::kDataEndTag);
        for (std::size_t n = 0; n + 316 <= data.size(); n += 316)
            factoryNames.insert(nameOf(std::span(data).subspan(n, 316)));
    }
    const struct {
        const Block* file;
        const char* prefix;
    } sets[] = {{&resources().Dravik_Vortalux_Private_Collection_Best_of_the_1980s(), "DRAVIK"},
                {&resources().Retro_SIGILS(), "SIGILS"}};
    for (const auto& set : sets) {
        SCOPED_TRACE(set.prefix);
        EXPECT_EQ(set.file->size(), 31652u);
        const Block data = section(*set.file, vx::QXR_FileL_Module::kBankStartTag, vx::QXR_FileL_Module::kBankEndTag);
        ASSERT_EQ(data.size(), vx::QXR_FileL_Module::kBankSectionSize);
        for (std::size_t n = 0; n < 100; ++n) {
            const auto record = std::span<const std::uint8_t>(data).subspan(316 * n, 316);
            expectValidRecord(record, false, "record " + std::to_string(n));
            expectValidRecord(record, true, "record " + std::to_string(n));
            EXPECT_EQ(nameOf(record), numbered(set.prefix, n + 1));
            EXPECT_EQ(factoryNames.count(nameOf(record)), 0u);
        }
    }
}

TEST(GeneratedFiles, ReadmeLiesBesideTheResources)
{
    const Block copy = vx::Resources::readWholeFile(kFolder / "README.md");
    const Block original = vx::Resources::readWholeFile(VX_README_PATH);
    EXPECT_FALSE(copy.empty());
    EXPECT_EQ(copy, original);
}

TEST(GeneratedFiles, AnotherRunOfTheGeneratorWritesTheSameBytes)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QProcess generator;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
    generator.setProcessEnvironment(env);
    generator.start(QStringLiteral(VX_RESGEN_PATH), {dir.path(), QStringLiteral(VX_README_PATH)});
    ASSERT_TRUE(generator.waitForFinished(120000));
    ASSERT_EQ(generator.exitStatus(), QProcess::NormalExit);
    ASSERT_EQ(generator.exitCode(), 0) << generator.readAllStandardError().toStdString();

    std::size_t files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(kFolder)) {
        const auto again = std::filesystem::path(dir.path().toStdString()) / entry.path().filename();
        EXPECT_EQ(vx::Resources::readWholeFile(entry.path()), vx::Resources::readWholeFile(again))
            << entry.path().filename();
        ++files;
    }
    // 82 pictures and their twice-size files, basicrez and the three
    // twice-size knob strips, two factory files, two sound sets, the README.
    EXPECT_EQ(files, 173u);
}

} // namespace
