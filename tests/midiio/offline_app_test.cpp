// The program without a MIDI sequencer device (as on build machines): start-up
// says so once with the client-failure message and everything else goes on,
// quit included.

#include "app/AppContext.h"
#include "midi/AlsaMidiService.h"
#include "midi/EngineViews.h"
#include "support/FakeDialogs.h"
#include "support/SimEventLoop.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QTemporaryDir>

namespace vx {
namespace {

TEST(OffLine, ProgramStartsAndQuitsWithoutTheSequencer)
{
    sim::ensureApp();
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const bool haveSequencer = QFileInfo::exists(QStringLiteral("/dev/snd/seq"));
    AlsaMidiService alsa(haveSequencer ? QStringLiteral("vx-no-such-sequencer") : QStringLiteral("default"));
    fakes::FakeMessageBoxes messages;
    fakes::FakeMessageBoxes yes;
    yes.yesNoAnswers = {true};
    {
        AppContext ctx(tmp.path() + "/Vortalux Editor", std::filesystem::path(tmp.path().toStdString()) / "Resources");
        ctx.views().messages = &messages;
        ctx.setQuitQuestion(&yes);
        ctx.setMidiService(&alsa);
        ctx.Open();
        ASSERT_NE(ctx.midiBackend(), nullptr);
        EXPECT_TRUE(ctx.midiBackend()->isOffline());
        EXPECT_EQ(messages.messages, std::vector<std::string>{"Couldn't create a MIDI Client..."});
        // Sending goes nowhere and harms nothing.
        ctx.engine().midi().Poll();
        ctx.engine().midi().Send_REQUEST(16, 0);
        EXPECT_FALSE(ctx.QuitApp());
        const QString midiFile = ctx.store().filePath(ctx.FILE_Name_MIDI());
        EXPECT_TRUE(QFileInfo::exists(midiFile)) << midiFile.toStdString();
        ctx.setMidiService(nullptr);
    }
    EXPECT_EQ(messages.messages.size(), 1u);
}

} // namespace
} // namespace vx
