#pragma once
// A sound-generator window opened from its Sound Generators menu item in the
// program's own wiring, over the simulated synthesizer, with what the
// synthesizer has heard counted from the start of the test.

#include <gtest/gtest.h>

#include <cstddef>

#include "editor/IntroCon.h"
#include "editor/EditX.h"
#include "support/WindowRig.h"

namespace vx {

template <class Window>
class GeneratorWindowFixture : public ::testing::Test {
protected:
    explicit GeneratorWindowFixture(const char* menuItem) : m_menuItem(menuItem) {}

    void SetUp() override
    {
        ASSERT_TRUE(rig.online);
        // The editor's menu items wait for the intro to close.
        rig.editor().Intro_Panel().HideMe();
        rig.settle();
        heardBefore = rig.synth().heardMessages.size();
        editDumpsBefore = rig.synth().counters.editDumps;
    }

    Window* window() { return sim::WindowRig::openWindow<Window>(); }
    Window& openFromMenu()
    {
        EXPECT_TRUE(rig.choose(m_menuItem));
        Window* w = window();
        EXPECT_NE(w, nullptr);
        return *w;
    }
    int editDumps() const { return rig.outside.synth.counters.editDumps - editDumpsBefore; }

    sim::WindowRig rig;
    std::size_t heardBefore = 0;
    int editDumpsBefore = 0;

private:
    const char* m_menuItem;
};

} // namespace vx
