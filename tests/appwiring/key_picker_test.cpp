// The key picker through the program's own wiring: a click on the editor's
// key-zone strip opens it, a click on one of its keys sets the split key to
// that key and sends it to the synthesizer, and a second click on the same
// key closes it.

#include "KeyboardRig.h"

#include "controls/KeyPicker.h"
#include "controls/ZoneKeyClass_V.h"
#include "editor/Group_Class.h"

#include <gtest/gtest.h>

#include <QLabel>

namespace vx {
namespace {

using keystest::KeyboardRig;

constexpr std::int64_t kSplitKey = 15;

TEST(KeyPickerWiring, AClickedKeyBecomesTheSplitKeyOnTheSynthesizer)
{
    KeyboardRig rig;
    ASSERT_TRUE(rig.online);
    Group_Class& common = rig.editor().ParCommon();
    ASSERT_TRUE(common.Zones);
    KeyboardRig::click(common, QPoint(static_cast<int>(common.Zones->Left + 20), static_cast<int>(common.Zones->Top + 5)));
    SplitW* picker = sim::WindowRig::openWindow<SplitW>();
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(rig.state().windows.Win_split, 1);
    EXPECT_EQ(picker->ParamX, kSplitKey);

    struct Case {
        QPoint at;
        std::int64_t key;
        const char* name;
    };
    // C5 low on the keyboard, C#2 among the black keys, G10 at the right end.
    for (const Case& c : {Case{{5 * 63 + 3, 40}, 60, "C5"}, Case{{2 * 63 + 8, 10}, 25, "C#2"},
                          Case{{10 * 63 + 40, 40}, 127, "G10"}}) {
        const int changes = rig.synth().counters.paramChanges;
        KeyboardRig::hover(*picker->GrandPiano_Cl1, c.at);
        EXPECT_EQ(picker->STAT->text(), QString::fromLatin1(c.name));
        KeyboardRig::mouse(*picker->GrandPiano_Cl1, QEvent::MouseButtonPress, c.at);
        EXPECT_TRUE(picker->GrandPiano_Cl1->KON[static_cast<std::size_t>(c.key)]) << c.name << " shown pressed";
        KeyboardRig::mouse(*picker->GrandPiano_Cl1, QEvent::MouseButtonRelease, c.at);
        rig.settle();
        EXPECT_EQ(rig.state().VX.ParV[kSplitKey].xValue, c.key) << c.name;
        EXPECT_EQ(rig.synth().counters.paramChanges, changes + 1) << c.name;
        EXPECT_EQ(rig.synth().editBuffer.VX_Decode()[kSplitKey], c.key) << c.name;
    }
    // The same key again closes the picker and sends nothing new.
    const int changes = rig.synth().counters.paramChanges;
    KeyboardRig::click(*picker->GrandPiano_Cl1, QPoint(10 * 63 + 40, 40));
    rig.settle();
    EXPECT_EQ(rig.synth().counters.paramChanges, changes);
    EXPECT_EQ(sim::WindowRig::openWindow<SplitW>(), nullptr);
    EXPECT_EQ(rig.state().windows.Win_split, 0);
}

} // namespace
} // namespace vx
