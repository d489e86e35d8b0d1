// A panel's full repaint through its kept still layer draws what drawing
// every layer anew draws, pixel for pixel, on every page, for both models,
// at device pixel ratios 1 and 2; and the kept layer follows what it was
// made from.

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QScreen>
#include <QWheelEvent>
#include <QWindow>

#include "state/GonotGuard.h"
#include "editor/EditACon.h"
#include "editor/EditorRig.h"
#include "editor/Group_Class.h"
#include "controls/ParamControlPainter.h"
#include "params/QvzVirCont.h"
#include "support/UserHands.h"

namespace vx {
namespace {

using editortest::EditorRig;

enum class Way { Kept, Anew };

QImage paintPanel(Group_Class& panel, qreal ratio, Way way)
{
    QImage image(QSize(int(panel.width() * ratio), int(panel.height() * ratio)), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::magenta);
    QPainter g(&image);
    if (way == Way::Kept)
        panel.DRAW_GRP(g);
    else
        panel.drawLayers(g);
    return image;
}

TEST(PanelPaint, TheKeptLayerDrawsWhatEveryLayerAnewDraws)
{
    for (const bool arc : {false, true}) {
        EditorRig e(arc);
        for (std::int64_t page = 0; page <= 7; ++page) {
            e.editor->EdP().ArrangeMe(page);
            for (std::int64_t n = 1; n <= EditACon::kGroups; ++n) {
                Group_Class& panel = *e.editor->EdP().ParGroupA(n);
                if (!panel.isVisible)
                    continue;
                for (const qreal ratio : {1.0, 2.0}) {
                    // Twice: once making the layer, once reusing it.
                    const QImage anew = paintPanel(panel, ratio, Way::Anew);
                    EXPECT_EQ(paintPanel(panel, ratio, Way::Kept), anew) << arc << " " << page << " " << n << " " << ratio;
                    EXPECT_EQ(paintPanel(panel, ratio, Way::Kept), anew) << arc << " " << page << " " << n << " " << ratio;
                }
            }
        }
    }
}

TEST(PanelPaint, TheKeptLayerFollowsControlsShownAndHidden)
{
    EditorRig e;
    e.editor->EdP().ArrangeMe(1);
    Group_Class& osc = *e.editor->EdP().ParGroupA(7);
    const QImage before = paintPanel(osc, 1.0, Way::Kept);
    // An oscillator switched off hides its controls.
    e.app().editor.EVL_EDIT.storeParamValue(28, 0);
    {
        GonotGuard guard(e.app().editor.GONOT);
        e.editor->Display_Sound(e.app().editor.EVL_EDIT);
    }
    const QImage after = paintPanel(osc, 1.0, Way::Kept);
    EXPECT_NE(after, before);
    EXPECT_EQ(after, paintPanel(osc, 1.0, Way::Anew));
}

// What the user sees of a widget: its part of its window's backing store.
QImage shownOnScreen(QWidget& w)
{
    QWidget& window = *w.window();
    const QPixmap whole = window.windowHandle()->screen()->grabWindow(window.winId());
    const QPoint at = w.mapTo(&window, QPoint(0, 0));
    return whole.copy(QRect(at, w.size())).toImage().convertToFormat(QImage::Format_RGB32);
}

TEST(PanelPaint, WheelingAnEffectKnobKeepsTheEffectNamesAroundIt)
{
    EditorRig e;
    e.editor->EdP().ArrangeMe(7);
    Group_Class* fx = nullptr;
    for (std::int64_t n = 1; n <= EditACon::kGroups; ++n) {
        Group_Class* panel = e.editor->EdP().ParGroupA(n);
        if (panel && panel->GroupType == 25 && panel->isVisible)
            fx = panel;
    }
    ASSERT_NE(fx, nullptr) << "the ARP/FX page shows the effect panel";
    e.rig.settle();
    sim::processUntilIdle([] { return false; });
    const QImage before = shownOnScreen(*fx);
    ASSERT_EQ(before, fx->grab().toImage().convertToFormat(QImage::Format_RGB32)) << "the page is shown whole first";

    // A wheel step on each effect-type knob (pre, modulation, reverb) turns it.
    for (const std::int64_t knob : {176, 179, 183}) {
        const QvzVirCont& c = e.par(knob);
        const std::int64_t value = c.xValue;
        const QPointF at(double(c.Left + c.Width / 2), double(c.Top + c.Height / 2));
        hands::moveTo(*fx, at, Qt::NoButton);
        // A step down, or up from the lowest value.
        QWheelEvent wheel(at, fx->mapToGlobal(at), QPoint(), QPoint(0, value > c.Min ? 120 : -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(fx, &wheel);
        e.rig.settle();
        sim::processUntilIdle([] { return false; });
        ASSERT_NE(c.xValue, value) << knob;

        // The one-control repaint left on screen what a whole repaint draws:
        // the knob turned and every effect name around it still there.
        const QImage after = shownOnScreen(*fx);
        EXPECT_NE(after, before) << knob;
        const QImage whole = fx->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QRect area = ParamControlPainter::controlRect(c);
        int differ = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                differ += after.pixel(x, y) != whole.pixel(x, y) ? 1 : 0;
        EXPECT_EQ(differ, 0) << knob << ": pixels of the knob's area unlike the whole panel's";
    }
}

} // namespace
} // namespace vx
