#pragma once
// Whole programs the user puts into the editor through the program's own
// windows, the user's way, for the tests of what such an edit outlasts (an
// answer on its way, the end of a write).

#include "controls/QvzBut.h"
#include "generators/MorpherWindow.h"
#include "support/UserHands.h"
#include "support/WindowRig.h"
#include "templates/TemplateGridCont.h"
#include "templates/Templates_Win.h"

#include <gtest/gtest.h>

#include <QSlider>

#include <cstdint>

namespace vx::sim {

// Templates > Timbre Templates, loaded from bank 2, a click on the
// template's row.
inline void loadTimbreTemplate(WindowRig& rig, std::int64_t row)
{
    ASSERT_TRUE(rig.choose("TemplatesTimbreTemplates"));
    auto* w = WindowRig::openWindow<Templates_Win>();
    ASSERT_NE(w, nullptr);
    rig.outside.popups.answers = {Templates_Win::kFromBank2};
    hands::click(*w->ButLoad, {5, 5});
    rig.settle();
    ASSERT_TRUE(w->TGrid->isVisible());
    const int y = int((row - w->TGrid->TopIndex) * w->TGrid->RowHeight + w->TGrid->RowHeight / 2);
    hands::click(*w->TGrid, QPoint(60, y));
}

// Sound Generators > Morpher, a click on the slider's groove: the morph
// moves and is sent.
inline void sendFromMorpher(WindowRig& rig)
{
    ASSERT_TRUE(rig.choose("OptionsMorpher"));
    auto* w = WindowRig::openWindow<Morpher_Win>();
    ASSERT_NE(w, nullptr);
    const int before = w->SCR->value();
    hands::click(*w->SCR, QPoint(w->SCR->width() - 4, w->SCR->height() / 2));
    ASSERT_NE(w->SCR->value(), before);
}

} // namespace vx::sim
