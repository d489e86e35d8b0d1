// The template collections across runs of the program: read from their
// preference files at start-up, written at quit for the kinds whose window
// was opened, a damaged file kept aside and named, a failing save keeping
// the old file.

#include "TemplateTestData.h"
#include "TemplatesWindowRig.h"

#include "state/SettingsStore.h"
#include "templates/TemplateFiles.h"
#include "support/FileSizeLimit.h"
#include "support/ProgramRuns.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

namespace vx {
namespace {

using wiringtest::Outside;

Block collectionOf(std::int64_t kind, std::initializer_list<std::size_t> programs)
{
    Templates_Module t;
    for (std::size_t n : programs)
        t.Template_Add(kind, templatetest::factoryProgram(n));
    return t.Save_Templates(kind);
}

QString fileOf(const Outside& outside, std::int64_t kind)
{
    const std::string_view name = templateKind(kind)->preferenceFile;
    return outside.settingsFile(name);
}

TEST(TemplateRuns, CollectionsAreReadAtStartUpAndWrittenAtQuitForTheWindowsOpened)
{
    Outside outside;
    QDir().mkpath(outside.settingsFolder());
    const Block arp = collectionOf(kArpTemplates, {1, 2, 3});
    const Block fx = collectionOf(kFxTemplates, {4});
    ASSERT_TRUE(sim::writeFileBytes(fileOf(outside, kArpTemplates), arp));
    ASSERT_TRUE(sim::writeFileBytes(fileOf(outside, kFxTemplates), fx));
    Block arpAfter;
    sim::runProgramOnce(outside, [&](VortaluxApp& app) {
        Templates_Module& t = app.state().templates;
        EXPECT_EQ(t.Save_Templates(kArpTemplates), arp);
        EXPECT_EQ(t.Save_Templates(kFxTemplates), fx);
        EXPECT_EQ(t.count(kTimbreTemplates), 0);
        // Only the arp window is opened; a template is added there.
        app.windows().showWindow(FeatureWindow::ArpTemplates);
        t.Template_Add(kArpTemplates, templatetest::factoryProgram(9));
        t.Template_Add(kFxTemplates, templatetest::factoryProgram(9));
        arpAfter = t.Save_Templates(kArpTemplates);
    });
    EXPECT_EQ(sim::fileBytes(fileOf(outside, kArpTemplates)), arpAfter);
    EXPECT_EQ(sim::fileBytes(fileOf(outside, kFxTemplates)), fx) << "its window never opened";
    EXPECT_FALSE(QFile::exists(fileOf(outside, kTimbreTemplates)));
    EXPECT_TRUE(outside.messages.messages.empty());

    sim::runProgramOnce(outside, [&](VortaluxApp& app) {
        EXPECT_EQ(app.state().templates.Save_Templates(kArpTemplates), arpAfter);
    });
}

TEST(TemplateRuns, ADamagedPreferenceFileIsKeptAsideAndNamed)
{
    const Block good = collectionOf(kVocoderTemplates, {5, 6});
    const Block cut(good.begin(), good.end() - 5);
    const Block otherKind = collectionOf(kTimbreTemplates, {5});
    const std::string text = "[templates]\n";
    const struct {
        const char* what;
        Block bytes;
    } cases[] = {
        {"cut short", cut},
        {"another kind's file", otherKind},
        {"text", Block(text.begin(), text.end())},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Outside outside;
        QDir().mkpath(outside.settingsFolder());
        const QString file = fileOf(outside, kVocoderTemplates);
        ASSERT_TRUE(sim::writeFileBytes(file, c.bytes));
        sim::runProgramOnce(outside, [&](VortaluxApp& app) {
            EXPECT_EQ(app.state().templates.count(kVocoderTemplates), 0);
            ASSERT_EQ(outside.messages.messages.size(), 1u);
            const std::string& notice = outside.messages.messages[0];
            EXPECT_NE(notice.find("VXvoclib.ini.unreadable"), std::string::npos) << notice;
            app.windows().showWindow(FeatureWindow::VocoderTemplates);
        });
        EXPECT_EQ(sim::fileBytes(file + QStringLiteral(".unreadable")), c.bytes) << "kept as it was";
        EXPECT_EQ(sim::fileBytes(file), collectionOf(kVocoderTemplates, {}));
    }
}

TEST(TemplateRuns, AnEmptyPreferenceFileIsAnEmptyCollectionWithoutAWord)
{
    Outside outside;
    QDir().mkpath(outside.settingsFolder());
    const QString file = fileOf(outside, kArpTemplates);
    ASSERT_TRUE(sim::writeFileBytes(file, Block()));
    sim::runProgramOnce(outside, [&](VortaluxApp& app) {
        EXPECT_EQ(app.state().templates.count(kArpTemplates), 0);
        EXPECT_TRUE(outside.messages.messages.empty());
        app.windows().showWindow(FeatureWindow::ArpTemplates);
    });
    EXPECT_FALSE(QFile::exists(file + QStringLiteral(".unreadable"))) << "nothing kept aside";
    EXPECT_EQ(sim::fileBytes(file), collectionOf(kArpTemplates, {}));
}

TEST(TemplateRuns, ALoadedFileThatIsRefusedOrHoldsNoTemplatesSaysSo)
{
    Outside outside;
    const Block good = collectionOf(kArpTemplates, {3, 4});
    Block shifted = good;
    shifted.insert(shifted.begin() + 200, 0x20);
    const struct {
        const char* name;
        Block bytes;
        std::string says;
    } cases[] = {
        {"shifted.vxarp", shifted,
         "The template file \"shifted.vxarp\" was not loaded. It is damaged: its templates are cut short, or have "
         "bytes missing or added. Nothing was taken from it."},
        {"timbres.vxarp", collectionOf(kTimbreTemplates, {1}),
         "The template file \"timbres.vxarp\" was not loaded. It holds Timbre Templates, not Arp Templates. "
         "Nothing was taken from it."},
        {"none.vxarp", collectionOf(kArpTemplates, {}), "Nothing imported."},
    };
    sim::runProgramOnce(outside, [&](VortaluxApp& app) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            const QString path = outside.tmp.filePath(QString::fromLatin1(c.name));
            ASSERT_TRUE(sim::writeFileBytes(path, c.bytes));
            outside.dialogs.answerWith(path);
            EXPECT_FALSE(Load_Template_As(app.state().templates, kArpTemplates, *app.fileManager()));
            ASSERT_FALSE(outside.messages.messages.empty());
            EXPECT_EQ(outside.messages.messages.back(), c.says);
            EXPECT_EQ(app.state().templates.count(kArpTemplates), 0);
        }
    });
}

TEST(TemplateRuns, AFailingSaveAtQuitKeepsTheOldFileAndNamesIt)
{
    Outside outside;
    QDir().mkpath(outside.settingsFolder());
    const Block old = collectionOf(kTimbreTemplates, {7});
    const QString file = fileOf(outside, kTimbreTemplates);
    ASSERT_TRUE(sim::writeFileBytes(file, old));
    auto app = outside.makeApp();
    ASSERT_TRUE(app->Open());
    app->windows().showWindow(FeatureWindow::TimbreTemplates);
    for (std::size_t n = 0; n < 40; ++n)
        app->state().templates.Template_Add(kTimbreTemplates, templatetest::factoryProgram(n));
    outside.messages.yesNoAnswers = {true};
    {
        // Room for less than the new collection.
        fakes::FileSizeLimit diskFull(old.size() + 1000);
        EXPECT_FALSE(app->QuitApp());
    }
    EXPECT_EQ(sim::fileBytes(file), old);
    const std::string path = file.toStdString();
    EXPECT_NE(std::find(outside.failures.paths.begin(), outside.failures.paths.end(), path),
              outside.failures.paths.end());
}

} // namespace
} // namespace vx
