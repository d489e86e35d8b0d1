// A panel's full repaint through its kept still layer draws what drawing
// every layer anew draws, pixel for pixel, on every page, for both models,
// at device pixel ratios 1 and 2; and the kept layer follows what it was
// made from.

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "state/GonotGuard.h"
#include "editor/EditACon.h"
#include "editor/EditorRig.h"
#include "editor/Group_Class.h"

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

} // namespace
} // namespace vx
