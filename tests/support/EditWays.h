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

// The amplifier panel's first small knob of at least 12 steps, where the
// knobs follow vertical drags: what a knob edit turns.
struct AmplifierKnob {
    Group_Class* panel = nullptr;       // null when the panel is not shown
    const QvzVirCont* knob = nullptr;   // null when no such knob is shown
};

inline AmplifierKnob amplifierKnob(WindowRig& rig)
{
    AmplifierKnob found;
    Group_Class* panel = rig.editor().EdP().ParGroupA(4);
    if (!panel || !panel->isVisible)
        return found;
    found.panel = panel;
    for (std::int64_t p : panel->CntNo) {
        const QvzVirCont& c = rig.state().VX.ParV[static_cast<std::size_t>(p)];
        if (c.CntType == QvzVirCont::kSmallKnob && c.Visible && c.Max - c.Min >= 12) {
            found.knob = &c;
            break;
        }
    }
    return found;
}

// The knob dragged by `delta` steps (the other way where it would leave its
// range), then what the drag set off let arrive: the delta dragged.
inline int dragKnob(WindowRig& rig, const AmplifierKnob& k, int delta)
{
    const std::int64_t before = k.knob->xValue;
    if (before + delta > k.knob->Max || before + delta < k.knob->Min)
        delta = -delta;
    const QPointF at(double(k.knob->Left + k.knob->Width / 2), double(k.knob->Top + k.knob->Height / 2));
    hands::press(*k.panel, at);
    hands::moveTo(*k.panel, at - QPointF(0, delta));
    hands::release(*k.panel, at - QPointF(0, delta));
    rig.settle();
    return delta;
}

// The amplifier page shown with knobs that follow vertical drags, and its
// knob turned by `delta` steps; the knob shows the value.
inline void turnAmplifierKnob(WindowRig& rig, int delta)
{
    rig.state().prefs.Pref_Control[1] = 1;
    rig.editor().EdP().ArrangeMe(2);
    rig.settle();
    const AmplifierKnob k = amplifierKnob(rig);
    ASSERT_NE(k.knob, nullptr) << "a knob on the amplifier panel";
    const std::int64_t before = k.knob->xValue;
    const int dragged = dragKnob(rig, k, delta);
    ASSERT_EQ(k.knob->xValue, before + dragged) << "the knob shows the value dragged to";
}

} // namespace vx::sim
