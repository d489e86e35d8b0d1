// The whole program with its editor window over a temporary settings folder,
// the generated resources and the simulated synthesizer: start-up, the
// program asked for when the splash ends, and quitting by closing the window.

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include "editor/IntroCon.h"
#include "support/WindowRig.h"
#include "editor/EditX.h"

namespace vx {
namespace {

using wiringtest::Outside;

TEST(Program, StartsWithTheEditorShowingTheInitialProgramThenAsksTheSynthesizer)
{
    Outside outside;
    outside.synth.editBuffer.SetData(SimSynth::makeRecord(3131));
    auto app = outside.makeApp();
    app->Open();
    EditX* editor = app->editor();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(app->context().views().editor, editor);
    // The bank mirror was loaded as the window opened, the edit program shown.
    EXPECT_EQ(app->bankProgramCount(), 300);
    EXPECT_EQ(editor->displayName(), QStringLiteral("Init Program"));
    EXPECT_TRUE(editor->ON_Intro);
    EXPECT_TRUE(editor->TimerIntr.isActive());
    EXPECT_EQ(outside.synth.counters.currentRequests, 0);

    app->context().midiBackend()->SearchForIF_Action();
    ASSERT_TRUE(sim::processUntil([&] { return editor->Intro_Panel().TimerStart.isActive(); }));
    // The splash ends now, not by its own ticks.
    editor->Intro_Panel().TimerStart.stop();
    editor->Intro_Panel().TimerClose_Action();
    ASSERT_TRUE(sim::processUntil(
        [&] { return app->state().editor.EVL_EDIT.GetData() == outside.synth.editBuffer.GetData(); }));
    EXPECT_EQ(outside.synth.counters.currentRequests, 1);
    std::string name = outside.synth.editBuffer.Name();
    EXPECT_TRUE(name.starts_with(editor->displayName().toStdString()));
}

TEST(Program, ClosingTheEditorAsksOnceAndNoKeepsEverything)
{
    Outside outside;
    auto app = outside.makeApp();
    app->Open();
    EditX* editor = app->editor();
    editor->show();
    outside.messages.yesNoAnswers = {false};
    EXPECT_FALSE(editor->close());
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(outside.messages.yesNoAsked.size(), 1u);
    // Staying open drops no later request.
    EXPECT_FALSE(app->state().engine.MIDI_DIS);
    EXPECT_FALSE(QFileInfo::exists(outside.settingsFile("qvzvxpro.ini")));

    outside.messages.yesNoAnswers = {true};
    EXPECT_TRUE(editor->close());
    EXPECT_EQ(outside.messages.yesNoAsked.size(), 2u);
    EXPECT_TRUE(app->state().session.QUITED);
    for (const char* file : {"vxmidst_arc.ini", "thevorta_arc.dat", "qvzvxpro.ini"})
        EXPECT_TRUE(QFileInfo(outside.settingsFile(file)).isFile()) << file;
    // Once confirmed, nothing asks or saves again.
    EXPECT_FALSE(app->QuitApp());
    EXPECT_EQ(outside.messages.yesNoAsked.size(), 2u);
}

TEST(Program, QuitSavesInOrderAndEveryStepRunsWhenEarlierOnesFail)
{
    Outside outside;
    auto app = outside.makeApp();
    app->Open();
    // Folders where the files should go: every save fails, and each is tried.
    for (const char* file : {"vxmidst_arc.ini", "thevorta_arc.dat", "qvzvxpro.ini"})
        ASSERT_TRUE(QDir().mkpath(outside.settingsFile(file)));
    outside.messages.yesNoAnswers = {true};
    EXPECT_TRUE(app->editor()->close());
    std::vector<QString> names;
    for (const std::string& path : outside.failures.paths)
        names.push_back(QFileInfo(QString::fromStdString(path)).fileName());
    EXPECT_EQ(names, (std::vector<QString>{QStringLiteral("vxmidst_arc.ini"), QStringLiteral("thevorta_arc.dat"),
                                           QStringLiteral("qvzvxpro.ini")}));
}

} // namespace
} // namespace vx
