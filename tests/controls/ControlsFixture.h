#pragma once
// A built parameter model with recording senders (the recorder plays the
// editor: it puts each applied value back into its control), the generated
// pictures, and helpers to render into images at a device pixel ratio.

#include <QImage>
#include <QPainter>

#include <filesystem>

#include "base/Pictures.h"
#include "controls/ControlArt.h"
#include "controls/PaintBlit.h"
#include "controls/ParamControlPainter.h"
#include "model/ModelFixture.h"
#include "support/SimEventLoop.h"

namespace vxtest {

// A transparent image of w x h logical pixels at the ratio.
inline QImage logicalImage(int w, int h, qreal ratio)
{
    QImage image(static_cast<int>(w * ratio), static_cast<int>(h * ratio), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    return image;
}

// The colour at logical (x, y) of an image of any ratio (its top-left
// device pixel there).
inline QRgb at(const QImage& image, int x, int y)
{
    const qreal r = image.devicePixelRatio();
    return image.pixel(static_cast<int>(x * r), static_cast<int>(y * r));
}

class ControlsTest : public ModelTest {
protected:
    void SetUp() override
    {
        vx::sim::ensureApp();
        ModelTest::SetUp();
    }

    // The control alone, at (0, 0) of an image of its size.
    QImage render(const vx::QvzVirCont& c, qreal ratio = 1.0)
    {
        QImage image = logicalImage(static_cast<int>(c.Width), static_cast<int>(c.Height), ratio);
        QPainter g(&image);
        painter.Paint(g, c, 0, 0);
        return image;
    }

    // A picture part drawn alone at (x, y) over the control's background
    // slice, the way the control should show it.
    QImage expected(const vx::QvzVirCont& c, const QImage& picture, const QRectF& source, qreal x, qreal y,
                    qreal ratio = 1.0)
    {
        QImage image = logicalImage(static_cast<int>(c.Width), static_cast<int>(c.Height), ratio);
        QPainter g(&image);
        const QImage& back = art.background(c.isArc(), ratio);
        const qreal top = static_cast<qreal>(c.Top + (c.Group == 0 ? 0 : 120));
        vx::drawPicturePart(g, 0, 0, back, QRectF(0, top, c.Width, c.Height));
        vx::drawPicturePart(g, x, y, picture, source);
        return image;
    }

    vx::Resources resources{std::filesystem::path(VX_RESOURCES_DIR)};
    vx::Pictures pictures{resources};
    vx::ControlArt art{pictures};
    vx::ParamControlPainter painter{art, &vx};
};

// True when the two images agree in the logical rectangle.
inline bool sameIn(const QImage& a, const QImage& b, const QRect& logical)
{
    const qreal r = a.devicePixelRatio();
    const QRect device(static_cast<int>(logical.x() * r), static_cast<int>(logical.y() * r),
                       static_cast<int>(logical.width() * r), static_cast<int>(logical.height() * r));
    for (int y = device.top(); y <= device.bottom(); ++y)
        for (int x = device.left(); x <= device.right(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                return false;
    return true;
}

} // namespace vxtest
