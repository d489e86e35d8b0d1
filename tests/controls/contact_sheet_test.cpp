// Renders every owner-drawn control in each of its states onto one sheet,
// at device pixel ratio 1 and 2, into the build folder
// (controls-sheet-1x.png, controls-sheet-2x.png), so they can be looked at.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QMouseEvent>
#include <QPainter>

#include <functional>

#include "ControlsFixture.h"
#include "base/UiFonts.h"
#include "controls/KeyPicker.h"
#include "controls/LedChecks.h"
#include "controls/MChannelClass.h"
#include "controls/PictureButtons.h"
#include "controls/ProgramDisplay.h"
#include "controls/QvzBut.h"
#include "controls/ScrollBars.h"
#include "controls/Single_Class.h"
#include "controls/ZoneKeyClass_V.h"
#include "params/GroupRects.h"

namespace {

using vx::QvzVirCont;

class ControlsSheet : public vxtest::ControlsTest, public ::testing::WithParamInterface<int> {
protected:
    static constexpr int kWidth = 1400;
    static constexpr int kHeight = 1020;

    void SetUp() override
    {
        ControlsTest::SetUp();
        for (QvzVirCont& c : vx.ParV)
            c.ApplyValue();
    }

    // A group panel: its background and every visible control at set values.
    void panel(QPainter& g, int group, QPoint at)
    {
        const vx::GroupRect r = vx::kGroupRects[static_cast<std::size_t>(group)];
        g.save();
        g.translate(at);
        g.setClipRect(QRect(0, 0, static_cast<int>(r.W), static_cast<int>(r.H)));
        const qreal ratio = vx::paintRatio(g);
        vx::drawPicturePart(g, 0, 0, art.background(false, ratio),
                            QRectF(0, group == 0 ? 0 : 100, r.W, r.H));
        g.setPen(QColor(0, 0, 0, 140));
        g.setFont(vx::systemFont(11, true));
        const std::string_view title = vx::GrpName[static_cast<std::size_t>(group)];
        g.drawText(QPointF(6, 13), QString::fromLatin1(title.data(), static_cast<qsizetype>(title.size())));
        for (int i = 13; i < vx::kProgramParamCount; ++i) {
            const QvzVirCont& c = vx.ParV[static_cast<std::size_t>(i)];
            if (c.Group == group && c.Visible)
                painter.GetImage(g, c);
        }
        g.restore();
    }

    void label(QPainter& g, QPoint at, const char* text)
    {
        g.setPen(QColor(0xdd, 0xdd, 0xdd));
        g.setFont(vx::systemFont(11));
        g.drawText(at, QString::fromLatin1(text));
    }

    void widget(QPainter& g, QWidget& w, QPoint at, const char* caption)
    {
        w.render(&g, at, QRegion(), QWidget::DrawChildren);
        label(g, at + QPoint(0, w.height() + 13), caption);
    }
};

TEST_P(ControlsSheet, EveryControlInEveryState)
{
    const qreal ratio = GetParam();
    QImage sheet = vxtest::logicalImage(kWidth, kHeight, ratio);
    sheet.fill(QColor(0x26, 0x28, 0x2b));
    QPainter g(&sheet);
    g.setRenderHint(QPainter::Antialiasing);

    // Parameter panels with values that show each kind lit, set and named.
    control(28).setValue(9, false);     // OSC TYPE: an analog dual wave
    control(29).setValue(7, false);
    control(30).setValue(100, false);
    control(46).setValue(2, false);
    control(176).setValue(3, false);
    control(177).setValue(1, false);
    control(vx::kLastStepParam).setValue(6, false);
    control(vx::kStepsParam).setValue(0xB4, false);
    control(25).setValue(1, false);
    panel(g, 0, QPoint(10, 10));
    panel(g, 7, QPoint(390, 10));
    panel(g, 4, QPoint(10, 110));
    panel(g, 1, QPoint(640, 110));
    panel(g, 11, QPoint(940, 110));
    panel(g, 25, QPoint(10, 210));
    panel(g, 26, QPoint(620, 210));

    int y = 510;
    // Push buttons.
    auto button = [&](std::int64_t style, bool down, bool lit, const char* caption, QPoint at, const char* name) {
        vx::QvzBut b(art);
        b.resize(style == vx::QvzBut::kStyleSlices18 ? 110 : 80, style == vx::QvzBut::kStyleSlices18 ? 18 : 15);
        b.SetMe(QString::fromLatin1(caption), vx::QvzBut::kNoCommand, style);
        if (style == vx::QvzBut::kStyleFlat) {
            b.resize(80, 18);
            b.SetJustific(1, 11, 0, 2);
            b.BackColor = QColor(0x35, 0x2E, 0x43);
            b.BackColorDn = QColor(0x20, 0x20, 0x20);
            b.ForeColor = QColor(0xdd, 0xdd, 0xdd);
            b.UpFrame = QColor(0x2D, 0x8C, 0xBA);
            b.SetValue(lit, QColor(0x3d, 0xa8, 0xff), Qt::black);
        }
        b.Down = down;
        widget(g, b, at, name);
    };
    button(201, false, false, "PAGE 1", {10, y}, "201");
    button(201, true, false, "PAGE 1", {100, y}, "201 pressed");
    button(202, false, false, "RECEIVE", {190, y}, "202");
    button(202, true, false, "RECEIVE", {310, y}, "202 pressed");
    button(0, false, false, "FLAT", {430, y}, "flat");
    button(0, false, true, "FLAT", {520, y}, "flat lit");
    button(0, true, false, "FLAT", {610, y}, "flat pressed");
    {
        vx::QvzBut b(art);
        b.resize(60, 40);
        b.SetMe(QString(), vx::QvzBut::kNoCommand, vx::QvzBut::kStylePicture);
        b.BackG = art.picture(vx::PictureId::TimbAbut, ratio);
        widget(g, b, {700, y}, "style 9");
    }
    y += 50;
    for (const bool down : {false, true}) {
        vx::MSButton b(art);
        b.resize(198, 16);
        b.Style = 16;
        b.Caption = QStringLiteral("MIDI PORTS");
        b.topOffset = 0;
        b.Down = down;
        widget(g, b, {10 + (down ? 210 : 0), y}, down ? "MSButton pressed" : "MSButton");
    }
    for (int k = 0; k < 3; ++k) {
        vx::ArrowButton a(art);
        a.resize(34, 141);
        a.Facing = k == 0 ? 0 : 1;
        a.Arbdowm = k == 2;
        widget(g, a, {440 + 45 * k, y}, k == 2 ? "pressed" : "arrow");
    }
    // Lamps.
    for (int k = 0; k < 2; ++k) {
        vx::LedCheckClass led(art);
        led.SetValue(k == 1);
        widget(g, led, {10 + 40 * k, y + 40}, k ? "on" : "off");
        vx::msCheckClass ms(art);
        ms.SetValue(k == 1);
        widget(g, ms, {100 + 30 * k, y + 36}, k ? "on" : "off");
        vx::CatButClass cat(art);
        cat.resize(28, 50);
        cat.Set(k == 1);
        widget(g, cat, {180 + 36 * k, y + 30}, k ? "lit" : "cat");
        bool org = k == 0;
        vx::LedCheckClassLb box(art);
        box.setModelFlag(&org);
        box.resize(150, 16);
        box.Caption = QStringLiteral("Show Library");
        box.fcolor = Qt::black;
        box.SetValue(k == 1);
        widget(g, box, {270, y + 40 + 36 * k}, k ? "captioned, ARC" : "captioned");
    }
    y += 160;
    // Displays and the channel chooser.
    {
        vx::OLEDClass display(art);
        display.setLCD(QStringLiteral("Init Program"), QStringLiteral("SYNTH"), QStringLiteral("001"));
        widget(g, display, {10, y}, "program display");
        bool onLine = true;
        vx::OnLineClass on(onLine);
        on.resize(80, 14);
        g.fillRect(QRect(200, y, 80, 14), QColor(0x16, 0x18, 0x1b));
        widget(g, on, {200, y}, "");
        bool offLine = false;
        vx::OnLineClass off(offLine);
        off.resize(80, 14);
        g.fillRect(QRect(290, y, 80, 14), QColor(0x16, 0x18, 0x1b));
        widget(g, off, {290, y}, "indicator");
        vx::MChannelClass chooser;
        chooser.resize(110, 18);
        chooser.SetChannel(10);
        widget(g, chooser, {200, y + 40}, "channel chooser");
    }
    // Scroll bars.
    {
        vx::HorScrollClass page(art);
        page.resize(200, 15);
        page.Orient = 1;
        page.Max = 7;
        page.Value = 3;
        widget(g, page, {400, y}, "page bar");
        vx::LscrollClass morph(art);
        morph.resize(280, 16);
        morph.Orient = 1;
        morph.Value = 50;
        morph.GetCaption = [] { return QStringLiteral("50%"); };
        widget(g, morph, {400, y + 40}, "morph step");
        vx::LscrollClass grid(art);
        grid.resize(16, 140);
        grid.Value = 30;
        widget(g, grid, {700, y}, "list");
    }
    // Key-zone strip, key picker with a key pressed, one-parameter control.
    y += 160;
    {
        vx::ZoneKeyClass_V zone;
        zone.Constructor(10, y, 269, 28, true);
        zone.Set_KeyZone(0, 60, g, 1.0f, art);
        label(g, {10, y + 31}, "key zone to C5");
        vx::GrandPiano_Cl keys(art);
        keys.resize(676, 48);
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(5 * 63 + 3, 40), QPointF(), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&keys, &press);
        widget(g, keys, {300, y}, "key picker, C5 held");
        vx::Single_Class single(vx, painter);
        single.resize(65, 90);
        const QvzVirCont& t = control(221);
        single.Set_Parameters(t.Group, 221, t.Caption, t.Min, t.Max, t.Offset, t.mID, t.sID);
        single.Set_Controls(0, 20, 65, 65, QvzVirCont::kSmallKnob, t.Param, false);
        single.Par_SetValue(0, 140, false);
        g.fillRect(QRect(1000, y - 20, 65, 90), QColor(0x8b, 0x8e, 0x92));
        widget(g, single, {1000, y - 20}, "one parameter");
    }
    g.end();
    const QString name = QStringLiteral("controls-sheet-%1x.png").arg(GetParam());
    const QDir folder(QStringLiteral(VX_CONTACT_SHEET_DIR));
    EXPECT_TRUE(sheet.save(folder.filePath(name)));
    // A close-up of the parameter controls at full resolution.
    const QImage detail = sheet.copy(QRect(QPoint(0, 0), QSize(880, 210) * ratio));
    EXPECT_TRUE(detail.save(folder.filePath(QStringLiteral("controls-sheet-%1x-detail.png").arg(GetParam()))));
}

INSTANTIATE_TEST_SUITE_P(Ratios, ControlsSheet, ::testing::Values(1, 2));

} // namespace
