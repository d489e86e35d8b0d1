// Drawing of the parameter controls and the key-zone strip: the pixels that
// matter, at device pixel ratios 1 and 2.

#include <gtest/gtest.h>

#include "ControlsFixture.h"
#include "controls/PaintBlit.h"
#include "controls/ZoneKeyClass_V.h"

namespace {

using vx::QvzVirCont;
using vxtest::ControlsTest;
using vxtest::sameIn;

class ParamDrawing : public ControlsTest, public ::testing::WithParamInterface<qreal> {
protected:
    qreal ratio() const { return GetParam(); }
};

TEST_P(ParamDrawing, SmallKnobShowsTheFrameOfItsValue)
{
    QvzVirCont& knob = control(29); // SEMITONE, -24..24, 65 wide
    ASSERT_EQ(knob.CntType, QvzVirCont::kSmallKnob);
    for (const std::int64_t value : {-24, 0, 7, 24}) {
        knob.setValue(value, false);
        const QImage shown = render(knob, ratio());
        const QImage want = expected(knob, art.knobSmall(ratio()), QRectF(56.0 * knob.KnobIndex, 0, 56, 56), 14, 0,
                                     ratio());
        // Above the value text.
        EXPECT_TRUE(sameIn(shown, want, QRect(0, 0, 65, 38))) << "value " << value;
    }
    knob.setValue(-24, false);
    const QImage atMin = render(knob, ratio());
    knob.setValue(24, false);
    EXPECT_FALSE(sameIn(atMin, render(knob, ratio()), QRect(0, 0, 65, 38)));
}

TEST_P(ParamDrawing, LedButtonLitForOneAndTwoDarkForZeroNoneOtherwise)
{
    QvzVirCont& led = control(25); // PORTAMENTO SW, 60 x 20
    ASSERT_EQ(led.CntType, QvzVirCont::kLedButton);
    struct Case {
        std::int64_t value;
        int lamp; // 1 lit, 0 dark, -1 none
    };
    for (const Case& k : {Case{0, 0}, Case{1, 1}, Case{2, 1}, Case{3, -1}}) {
        led.xValue = k.value;
        const QImage want = k.lamp < 0 ? expected(led, QImage(), {}, 0, 0, ratio())
                                       : expected(led, art.lampH(k.lamp == 1, ratio()), QRectF(0, 0, 36, 15), 12, 3,
                                                  ratio());
        EXPECT_TRUE(sameIn(render(led, ratio()), want, QRect(0, 0, 60, 20))) << "value " << k.value;
    }
}

TEST_P(ParamDrawing, SwitchPairFrameFollowsTheValue)
{
    QvzVirCont& sw = control(177); // PREFX SW
    for (const auto& [value, frameY] : {std::pair{0, 0}, {1, 14}, {2, 28}, {3, 42}, {7, 0}}) {
        sw.xValue = value;
        const QImage want = expected(sw, art.selector(ratio()), QRectF(0, frameY, 40, 13), 0, 0, ratio());
        EXPECT_TRUE(sameIn(render(sw, ratio()), want, QRect(0, 0, 40, 22))) << "value " << value;
    }
}

TEST_P(ParamDrawing, StepGridLightsTheSetStepsUpToLastStep)
{
    control(vx::kLastStepParam).setValue(4, false);
    QvzVirCont& grid = control(vx::kStepsParam);
    grid.setValue(160, false); // steps 1 and 3 on
    const QImage shown = render(grid, ratio());
    for (int step = 0; step < 4; ++step) {
        const bool lit = step == 0 || step == 2;
        const QImage want = expected(grid, art.lampH(lit, ratio()), QRectF(0, 0, 36, 15), 40.0 * step, 14, ratio());
        EXPECT_TRUE(sameIn(shown, want, QRect(40 * step, 14, 36, 15))) << "step " << step + 1;
    }
    // Step 5 shows the background only.
    EXPECT_TRUE(sameIn(shown, expected(grid, QImage(), {}, 0, 0, ratio()), QRect(160, 0, 40, 30)));
}

TEST_P(ParamDrawing, EffectKnobShowsOneFramePerType)
{
    QvzVirCont& fx = control(176);
    for (const std::int64_t type : {0, 3, 5}) {
        fx.setValue(type, false);
        const QImage want = expected(fx, art.knobEffect(ratio()), QRectF(121.0 * type, 0, 120, 120), 40, 0, ratio());
        EXPECT_TRUE(sameIn(render(fx, ratio()), want, QRect(40, 0, 120, 116))) << "type " << type;
    }
}

TEST_P(ParamDrawing, BackgroundSliceDependsOnTheGroup)
{
    // Group 0 takes the rows from its Top, other groups from Top + 120.
    for (const int index : {13, 46}) {
        QvzVirCont& c = control(index);
        const QImage shown = render(c, ratio());
        const QImage& back = art.background(false, ratio());
        QImage want = vxtest::logicalImage(static_cast<int>(c.Width), static_cast<int>(c.Height), ratio());
        QPainter g(&want);
        vx::drawPicturePart(g, 0, 0, back, QRectF(0, c.Top + (c.Group == 0 ? 0 : 120), c.Width, c.Height));
        g.end();
        // The corner pixel lies outside the rounded display face.
        EXPECT_EQ(vxtest::at(shown, 0, 0), vxtest::at(want, 0, 0)) << index;
    }
}

TEST_P(ParamDrawing, MediumDisplayShowsTheFamilyOnlyForATypeInOne)
{
    QvzVirCont& osc = control(28);
    auto redInFamilyRow = [&](std::int64_t type) {
        osc.setValue(type, false);
        const QImage shown = render(osc, ratio());
        for (int y = 48; y < 62; ++y)
            for (int x = 0; x < 100; ++x) {
                const QColor c = QColor::fromRgba(vxtest::at(shown, x, y));
                if (c.red() > 180 && c.green() < 60 && c.blue() < 60)
                    return true;
            }
        return false;
    };
    EXPECT_TRUE(redInFamilyRow(96));
    EXPECT_FALSE(redInFamilyRow(0));
}

TEST_P(ParamDrawing, ZeroSizeControlDrawsNothing)
{
    QvzVirCont& name = control(0);
    QImage image = vxtest::logicalImage(10, 10, ratio());
    QPainter g(&image);
    painter.Paint(g, name, 0, 0);
    g.end();
    EXPECT_EQ(image.pixel(5, 5), 0u);
}

TEST_P(ParamDrawing, KeyZoneBrightUpToTheSplitKey)
{
    vx::ZoneKeyClass_V zone;
    zone.Constructor(0, 0, 269, 28, true);
    EXPECT_EQ(zone.Height, 18);
    struct Case {
        std::int64_t split;
        int brightEnd; // first dark column
    };
    const QImage& bright = art.picture(vx::PictureId::uOct127, ratio());
    const QImage& dark = art.picture(vx::PictureId::uOct127drk, ratio());
    for (const Case& k : {Case{60, 125}, Case{61, 129}, Case{0, 0}}) {
        QImage strip = vxtest::logicalImage(269, 18, ratio());
        QPainter g(&strip);
        zone.Set_KeyZone(0, k.split, g, 1.0f, art);
        g.end();
        for (const int x : {0, 60, 124, 125, 128, 129, 200, 268}) {
            const bool lit = x < k.brightEnd;
            EXPECT_EQ(vxtest::at(strip, x, 9), vxtest::at(lit ? bright : dark, x, 9))
                << "split " << k.split << " x " << x;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Ratios, ParamDrawing, ::testing::Values(1.0, 2.0));

TEST(OscFamily, BandsOfBothModels)
{
    struct Case {
        std::int64_t type;
        bool arc;
        const char* family;
    };
    for (const Case& k : {Case{0, false, ""}, Case{1, false, "ANALOG"}, Case{96, false, "TZGS"},
                          Case{97, false, "PCM"}, Case{127, false, "MIC IN"}, Case{128, false, ""},
                          Case{72, true, "TZGS"}, Case{96, true, "PCM"}, Case{138, true, "MIC IN"}})
        EXPECT_STREQ(vx::ParamControlPainter::oscFamily(k.type, k.arc), k.family) << k.type << " " << k.arc;
}

TEST(ZoneKey, HitTestExcludesTheBorders)
{
    vx::ZoneKeyClass_V zone;
    zone.Constructor(110, 58, 269, 28, true);
    EXPECT_FALSE(zone.IsMe(110, 60));
    EXPECT_FALSE(zone.IsMe(120, 58));
    EXPECT_TRUE(zone.IsMe(111, 59));
    EXPECT_FALSE(zone.IsMe(120, 76)); // 18 high, not 28
    zone.Visible = false;
    EXPECT_FALSE(zone.IsMe(200, 65));
}

} // namespace

// A twice-size picture part lands pixel for pixel at its logical place,
// also when the painter is shifted (a widget drawn into a larger picture)
// and when it is scaled further (then drawn scaled, as before).
TEST(PictureBlit, TwiceSizePartLandsPixelForPixel)
{
    QImage picture(40, 20, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 40; ++x)
            picture.setPixel(x, y, qRgb(x * 6, y * 12, 200));
    picture.setDevicePixelRatio(2.0);
    struct Case {
        QPointF shift;
        qreal extraScale;
    };
    for (const Case& c : {Case{{0, 0}, 1.0}, Case{{7, 3}, 1.0}, Case{{-2, 5}, 1.0}, Case{{1, 1}, 2.0}}) {
        QImage target(200, 200, QImage::Format_ARGB32_Premultiplied);
        target.setDevicePixelRatio(2.0);
        target.fill(Qt::black);
        QPainter g(&target);
        g.translate(c.shift);
        g.scale(c.extraScale, c.extraScale);
        vx::drawPicturePart(g, 10, 4, picture, QRectF(5, 2, 10, 6));
        g.end();
        // Part (5, 2) 10 x 6 logical is pixels (10, 4) 20 x 12 of the picture.
        const qreal s = c.extraScale;
        const int left = int(2 * (c.shift.x() + 10 * s)), top = int(2 * (c.shift.y() + 4 * s));
        for (int y = 0; y < 12; ++y)
            for (int x = 0; x < 20; ++x) {
                const int px = int(x * s), py = int(y * s);
                ASSERT_EQ(target.pixel(left + px, top + py), picture.pixel(10 + x, 4 + y))
                    << c.shift.x() << "," << c.shift.y() << " x" << s << " at " << x << "," << y;
            }
        // Nothing left of or above the part.
        EXPECT_EQ(target.pixel(left - 1, top), qRgb(0, 0, 0));
        EXPECT_EQ(target.pixel(left, top - 1), qRgb(0, 0, 0));
    }
}
