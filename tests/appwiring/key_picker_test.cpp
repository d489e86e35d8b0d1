// The key picker through the program's own wiring: a click on the editor's
// key-zone strip opens it, a click on one of its keys sets the split key to
// that key and sends it to the synthesizer, and a second click on the same
// key closes it.

#include "KeyboardRig.h"

#include "controls/KeyPicker.h"
#include "controls/ZoneKeyClass_V.h"
#include "editor/Group_Class.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>

#include <algorithm>

namespace vx {
namespace {

using keystest::KeyboardRig;
using keystest::MouseHand;

constexpr std::int64_t kSplitKey = 15;

// A click on the editor's key-zone strip: the key picker it opened, or null.
SplitW* openPicker(KeyboardRig& rig)
{
    Group_Class& common = rig.editor().ParCommon();
    if (!common.Zones)
        return nullptr;
    KeyboardRig::click(common, QPoint(static_cast<int>(common.Zones->Left + 20), static_cast<int>(common.Zones->Top + 5)));
    return sim::WindowRig::openWindow<SplitW>();
}

TEST(KeyPickerWiring, AClickedKeyBecomesTheSplitKeyOnTheSynthesizer)
{
    KeyboardRig rig;
    ASSERT_TRUE(rig.online);
    SplitW* picker = openPicker(rig);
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

// Another button pressed or released while a key is held changes nothing:
// the key is set once at the press and drawn up again at the left button's
// release, wherever that happens.
TEST(KeyPickerWiring, AKeyHeldIsReleasedByTheLeftButtonWhateverOtherButtonCameBetween)
{
    KeyboardRig rig;
    ASSERT_TRUE(rig.online);
    SplitW* picker = openPicker(rig);
    ASSERT_NE(picker, nullptr);
    GrandPiano_Cl& keys = *picker->GrandPiano_Cl1;
    const QImage up = keys.grab().toImage();

    struct Order {
        const char* name;
        std::int64_t key;
        QPoint at;
        bool rightUpFirst;
        QPoint releasedAt;
    };
    const QPoint outside(-30, 90);
    for (const Order& o : {Order{"left, right, left up, right up", 60, {5 * 63 + 3, 40}, false, {5 * 63 + 3, 40}},
                           Order{"left, right, right up, left up", 25, {2 * 63 + 8, 10}, true, {2 * 63 + 8, 10}},
                           Order{"left up beyond the keyboard", 40, {3 * 63 + 20, 40}, false, outside}}) {
        const int changes = rig.synth().counters.paramChanges;
        MouseHand hand(keys);
        hand.press(Qt::LeftButton, o.at);
        hand.press(Qt::RightButton, o.at);
        if (o.rightUpFirst)
            hand.release(Qt::RightButton, o.at);
        EXPECT_TRUE(keys.KON[static_cast<std::size_t>(o.key)]) << o.name << ": held";
        hand.release(Qt::LeftButton, o.releasedAt);
        if (!o.rightUpFirst)
            hand.release(Qt::RightButton, o.at);
        EXPECT_FALSE(std::any_of(keys.KON.begin(), keys.KON.end(), [](bool held) { return held; })) << o.name;
        EXPECT_EQ(keys.grab().toImage(), up) << o.name << ": drawn up again";
        EXPECT_TRUE(sim::processUntil([&] { return rig.synth().editBuffer.VX_Decode()[kSplitKey] == o.key; })) << o.name;
        EXPECT_EQ(rig.synth().counters.paramChanges, changes + 1) << o.name;
        ASSERT_NE(sim::WindowRig::openWindow<SplitW>(), nullptr) << o.name << ": a first click leaves it open";
    }
}

} // namespace
} // namespace vx
