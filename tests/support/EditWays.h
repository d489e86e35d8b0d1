#pragma once
// Whole programs the user puts into the editor through the program's own
// windows, the user's way, for the tests of what such an edit outlasts (an
// answer on its way, the end of a write).

#include "controls/QvzBut.h"
#include "editor/EditACon.h"
#include "editor/Group_Class.h"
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

// A small knob of the amplifier panel dragged by `delta` steps (turned the
// other way where the knob would leave its range); the knob shows the value.
inline void turnAmplifierKnob(WindowRig& rig, int delta)
{
    AppState& state = rig.state();
    // The knobs follow vertical drags; the filter and amplifier page shows.
    state.prefs.Pref_Control[1] = 1;
    rig.editor().EdP().ArrangeMe(2);
    rig.settle();
    Group_Class* panel = rig.editor().EdP().ParGroupA(4);
    ASSERT_TRUE(panel && panel->isVisible) << "the amplifier panel is shown";
    const QvzVirCont* knob = nullptr;
    for (std::int64_t p : panel->CntNo) {
        const QvzVirCont& c = state.VX.ParV[static_cast<std::size_t>(p)];
        if (c.CntType == QvzVirCont::kSmallKnob && c.Visible && c.Max - c.Min >= 12) {
            knob = &c;
            break;
        }
    }
    ASSERT_NE(knob, nullptr) << "a knob on the amplifier panel";
    const std::int64_t before = knob->xValue;
    if (before + delta > knob->Max || before + delta < knob->Min)
        delta = -delta;
    const QPointF at(double(knob->Left + knob->Width / 2), double(knob->Top + knob->Height / 2));
    hands::press(*panel, at);
    hands::moveTo(*panel, at - QPointF(0, delta));
    hands::release(*panel, at - QPointF(0, delta));
    rig.settle();
    ASSERT_EQ(knob->xValue, before + delta) << "the knob shows the value dragged to";
}

} // namespace vx::sim
