// Push buttons, picture buttons, LED boxes, category buttons, the program
// display, the on-line indicator and the channel chooser: what they draw and
// how they answer synthesized mouse events.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMouseEvent>
#include <QSignalSpy>

#include "ControlsFixture.h"
#include "controls/LedChecks.h"
#include "controls/MChannelClass.h"
#include "controls/PictureButtons.h"
#include "controls/ProgramDisplay.h"
#include "controls/QvzBut.h"
#include "base/UiFonts.h"
#include "support/FakeDialogs.h"

namespace {

using vxtest::at;

void send(QWidget& w, QEvent::Type type, QPointF at)
{
    const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
    QMouseEvent e(type, at, w.mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
    QCoreApplication::sendEvent(&w, &e);
}

void click(QWidget& w, QPointF press, QPointF release)
{
    send(w, QEvent::MouseButtonPress, press);
    send(w, QEvent::MouseButtonRelease, release);
}

// The widget drawn alone onto transparency at a device pixel ratio.
QImage shot(QWidget& w, qreal ratio = 1.0)
{
    QImage image = vxtest::logicalImage(w.width(), w.height(), ratio);
    w.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

int brightness(const QImage& image)
{
    qint64 sum = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            sum += qGray(image.pixel(x, y)) * qAlpha(image.pixel(x, y)) / 255;
    return static_cast<int>(sum / (image.width() * image.height()));
}

using Buttons = vxtest::ControlsTest;

TEST_F(Buttons, ReleaseCountsInsideOnTheFarEdgesButNotAtXZero)
{
    vx::QvzBut button(art);
    button.setBounds(0, 0, 80, 15);
    button.SetMe(QStringLiteral("SEND"), vx::QvzBut::kNoCommand, vx::QvzBut::kStyleSlices);
    QSignalSpy changed(&button, &vx::QvzBut::Changed);
    struct Case {
        QPointF release;
        bool clicks;
    };
    for (const Case& k : {Case{{0, 5}, false}, Case{{80, 5}, true}, Case{{5, 0}, true}, Case{{5, 15}, true},
                          Case{{81, 5}, false}, Case{{5, 16}, false}}) {
        changed.clear();
        click(button, QPointF(10, 5), k.release);
        EXPECT_EQ(changed.count(), k.clicks ? 1 : 0) << k.release.x() << "," << k.release.y();
        EXPECT_FALSE(button.Down);
    }
}

TEST_F(Buttons, CommandCodeGoesToTheDispatcherAndNineNineNineNineRaisesChanged)
{
    vx::QvzBut button(art);
    button.resize(80, 15);
    button.ControlIndex = 3;
    std::vector<std::array<std::int64_t, 4>> sent;
    button.setCommandSink([&](std::int64_t a, std::int64_t b, std::int64_t c, std::int64_t d) {
        sent.push_back({a, b, c, d});
    });
    QSignalSpy changed(&button, &vx::QvzBut::Changed);
    click(button, QPointF(10, 5), QPointF(10, 5)); // CommandFlag 0 before SetMe: an ordinary code
    button.SetMe(QStringLiteral("PAGE"), 1003, vx::QvzBut::kStyleSlices);
    button.Clicked();
    button.CommandFlag = vx::QvzBut::kNoCommand;
    button.Clicked();
    EXPECT_EQ(sent, (std::vector<std::array<std::int64_t, 4>>{{3, 0, 0, 0}, {3, 1003, 0, 0}}));
    EXPECT_EQ(changed.count(), 1);
}

TEST_F(Buttons, MenuButtonReportsTheChosenPositionAndNeverLooksPressed)
{
    vx::QvzBut button(art);
    button.resize(120, 15);
    vx::fakes::FakePopupMenus popups;
    for (const char* text : {"From File...", "-", "From 001 - 099", "From 101 - 199", "From 201 - 299"})
        button.AddMenuItem(QString::fromLatin1(text), std::string_view(text) == "From 101 - 199");
    QSignalSpy status(&button, &vx::QvzBut::MenuStatus);
    QSignalSpy chosen(&button, &vx::QvzBut::PopMenu);
    QSignalSpy changed(&button, &vx::QvzBut::Changed);
    // Given no pop-up menus, a press shows nothing and chooses nothing.
    click(button, QPointF(10, 5), QPointF(10, 5));
    EXPECT_EQ(chosen.count(), 0);
    EXPECT_FALSE(button.Down);

    button.setPopupMenus(&popups);
    popups.chooseCaption = "From 101 - 199";
    click(button, QPointF(10, 5), QPointF(10, 5));
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(chosen.at(0).at(0).value<std::int64_t>(), 3);
    EXPECT_EQ(status.count(), 2);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_FALSE(button.Down);
    ASSERT_EQ(popups.lastEntries.size(), 5u);
    EXPECT_TRUE(popups.lastEntries[1].separator);
    EXPECT_TRUE(popups.lastEntries[3].checked);
    EXPECT_FALSE(popups.lastEntries[2].checked);
    // Below the button's bottom-left corner.
    const QPoint corner = button.mapToGlobal(QPoint(0, 15));
    EXPECT_FALSE(popups.lastPlace.atMouse);
    EXPECT_EQ(popups.lastPlace.x, corner.x());
    EXPECT_EQ(popups.lastPlace.y, corner.y());
    popups.chooseCaption.clear(); // dismissed
    click(button, QPointF(10, 5), QPointF(10, 5));
    EXPECT_EQ(chosen.count(), 1);
    EXPECT_EQ(popups.calls, 2);
}

TEST_F(Buttons, SliceFaceDarkensWhilePressedAndOtherStylesPaintNothing)
{
    for (const qreal ratio : {1.0, 2.0}) {
        vx::QvzBut button(art);
        button.resize(80, 15);
        button.SetMe(QStringLiteral("OK"), vx::QvzBut::kNoCommand, vx::QvzBut::kStyleSlices);
        const QImage released = shot(button, ratio);
        button.Down = true;
        const QImage pressed = shot(button, ratio);
        EXPECT_LT(brightness(pressed), brightness(released) - 10) << ratio;
        button.Style = 1;
        const QImage none = shot(button, ratio);
        EXPECT_EQ(brightness(none), 0);
        EXPECT_EQ(qAlpha(none.pixel(5, 5)), 0);
    }
}

TEST_F(Buttons, CentredCaptionWiderThanTheButtonStartsLeftOfIt)
{
    vx::QvzBut button(art);
    button.SetMe(QStringLiteral("A RATHER LONG CAPTION"), vx::QvzBut::kNoCommand, vx::QvzBut::kStyleSlices);
    const std::int64_t textWidth = 2 * -button.captionStart(0);
    // (W - text) / 2 truncated toward zero: -3.5 gives -3.
    const std::int64_t exact = QFontMetrics(vx::systemFont(11)).horizontalAdvance(button.Caption);
    EXPECT_NEAR(static_cast<double>(textWidth), static_cast<double>(exact), 1.0);
    EXPECT_EQ(button.captionStart(exact - 7), -3);
    button.Justific = 0;
    EXPECT_EQ(button.captionStart(exact - 7), 0);
}

TEST_F(Buttons, PictureButtonsClickRules)
{
    vx::MSButton ms(art);
    ms.resize(198, 16);
    ms.Style = 16;
    QSignalSpy msChanged(&ms, &vx::MSButton::Changed);
    click(ms, QPointF(5, 5), QPointF(0, 5));
    click(ms, QPointF(5, 5), QPointF(198, 16));
    EXPECT_EQ(msChanged.count(), 1);
    ms.Style = 0;
    EXPECT_EQ(brightness(shot(ms)), 0);

    vx::ArrowButton arrow(art);
    arrow.resize(34, 141);
    arrow.Facing = 2;
    QSignalSpy action(&arrow, &vx::ArrowButton::Action);
    for (const QPointF edge : {QPointF(0, 50), QPointF(10, 0), QPointF(34, 50), QPointF(10, 141)})
        click(arrow, QPointF(10, 50), edge);
    EXPECT_EQ(action.count(), 0);
    EXPECT_FALSE(arrow.Arbdowm);
    click(arrow, QPointF(10, 50), QPointF(1, 1));
    EXPECT_EQ(action.count(), 1);
    // Facing 2: the field alone, no arrow in the middle.
    EXPECT_EQ(shot(arrow).pixel(17, 70), qRgb(0x38, 0x38, 0x38));
    arrow.Facing = 1;
    EXPECT_NE(shot(arrow).pixel(17, 70), qRgb(0x38, 0x38, 0x38));
}

TEST_F(Buttons, LedBoxesToggleOnThePressAndCodeRaisesNothing)
{
    vx::LedCheckClass led(art);
    led.setGeometry(0, 0, 90, 40);
    EXPECT_EQ(led.size(), QSize(30, 12));
    bool seen = false;
    QObject::connect(&led, &vx::LedCheckClass::Clicked, [&] { seen = led.Value; });
    send(led, QEvent::MouseButtonPress, QPointF(3, 3));
    EXPECT_TRUE(led.Value);
    EXPECT_TRUE(seen);
    QSignalSpy clicked(&led, &vx::LedCheckClass::Clicked);
    led.SetValue(true);
    led.SetValue(false);
    EXPECT_EQ(clicked.count(), 0);
    for (const qreal ratio : {1.0, 2.0}) {
        led.SetValue(true);
        const QImage lit = shot(led, ratio);
        EXPECT_EQ(at(lit, 10, 6), at(art.picture(vx::PictureId::LED_Ch1, ratio), 10, 6));
        led.SetValue(false);
        EXPECT_EQ(at(shot(led, ratio), 10, 6), at(art.picture(vx::PictureId::LED_Ch0, ratio), 10, 6));
    }

    vx::msCheckClass ms(art);
    EXPECT_EQ(ms.size(), QSize(20, 20));
    send(ms, QEvent::MouseButtonPress, QPointF(1, 1));
    EXPECT_TRUE(ms.mValue);

    vx::CatButClass cat(art);
    cat.resize(28, 50);
    QSignalSpy click(&cat, &vx::CatButClass::Click);
    send(cat, QEvent::MouseButtonPress, QPointF(5, 5));
    EXPECT_EQ(click.count(), 1);
    EXPECT_FALSE(cat.Value);
    cat.Set(true);
    EXPECT_EQ(at(shot(cat), 14, 25), at(art.lampV(true, 1.0), 14, 25));
}

TEST_F(Buttons, CaptionedLedBoxPlacesItsLampAndFollowsTheModel)
{
    bool org = true;
    vx::LedCheckClassLb box(art);
    box.setModelFlag(&org);
    box.resize(120, 16);
    box.Caption = QStringLiteral("Auto");
    box.tSize = 10;
    box.SetValue(true);
    const QImage& lamp = art.picture(vx::PictureId::LED_Ch1, 1.0);
    EXPECT_EQ(shot(box).pixel(10, 2 + 6), lamp.pixel(10, 6)); // lamp top at (16 - 12) / 2 = 2
    EXPECT_EQ(shot(box).pixel(110, 1), qRgb(0xAA, 0xAA, 0xAA));
    org = false;
    EXPECT_EQ(shot(box).pixel(110, 1), qRgb(0xEA, 0xEA, 0xEA));
    box.resize(120, 15); // (15 - 12) / 2 = 1.5: top at 1
    EXPECT_EQ(shot(box).pixel(10, 1 + 6), lamp.pixel(10, 6));
}

TEST_F(Buttons, ProgramDisplayTextsPlaceAndRenameClick)
{
    QWidget window;
    window.resize(400, 200);
    vx::OLEDClass display(art, &window);
    display.setGeometry(5, 5, 300, 100);
    window.show();
    EXPECT_EQ(display.geometry(), QRect(50, 10, 180, 76));
    display.setLCD(QStringLiteral("  Init Prog  "), QStringLiteral("Lead"), QStringLiteral("001"));
    EXPECT_EQ(display.PatchName, QStringLiteral("Init Prog"));
    EXPECT_EQ(display.PatchNum, QStringLiteral("Prog 001"));
    display.setLCD(QStringLiteral("X"), QString(), QString());
    EXPECT_EQ(display.PatchNum, QStringLiteral("Prog "));
    display.setProg(QStringLiteral("  Pad  "));
    EXPECT_EQ(display.PatchName, QStringLiteral("  Pad  "));
    QSignalSpy rename(&display, &vx::OLEDClass::RenameEdit);
    click(display, QPointF(20, 20), QPointF(500, 500)); // released outside
    EXPECT_EQ(rename.count(), 1);
    // The screen picture fills the face; text is light on it.
    const QImage face = shot(display);
    EXPECT_EQ(face.pixel(90, 70), art.picture(vx::PictureId::LCD_Back, 1.0).pixel(90, 70));
}

TEST_F(Buttons, OnLineIndicatorReadsTheFlagWhenPainted)
{
    bool onLine = false;
    vx::OnLineClass indicator(onLine);
    indicator.resize(80, 14);
    const QImage off = shot(indicator);
    onLine = true;
    const QImage on = shot(indicator);
    EXPECT_NE(off, on);
    EXPECT_GT(brightness(off), 0);
}

TEST_F(Buttons, ChannelChooserShowsTheChoiceAfterTellingTheOwner)
{
    QWidget window;
    vx::MChannelClass chooser(&window);
    chooser.setGeometry(0, 0, 100, 16);
    window.show();
    EXPECT_EQ(chooser.size(), QSize(110, 18));
    vx::fakes::FakePopupMenus popups;
    chooser.SetChannel(5);
    send(chooser, QEvent::MouseButtonPress, QPointF(5, 5)); // no pop-up menus given: nothing
    EXPECT_EQ(chooser.Cap, QStringLiteral("Channel 5"));
    chooser.setPopupMenus(&popups);
    QString textDuringEvent;
    std::vector<std::int64_t> channels;
    QObject::connect(&chooser, &vx::MChannelClass::Changed, [&](std::int64_t c) {
        channels.push_back(c);
        textDuringEvent = chooser.Cap;
    });
    popups.chooseCaption = "All Channels";
    send(chooser, QEvent::MouseButtonPress, QPointF(5, 5));
    EXPECT_EQ(chooser.Cap, QStringLiteral("All Channels"));
    EXPECT_EQ(textDuringEvent, QStringLiteral("Channel 5"));
    ASSERT_EQ(popups.lastEntries.size(), 17u);
    EXPECT_EQ(popups.lastEntries[16].caption, "Channel 16");
    EXPECT_TRUE(popups.lastPlace.atMouse);
    popups.chooseCaption = "Channel 16";
    send(chooser, QEvent::MouseButtonPress, QPointF(5, 5));
    EXPECT_EQ(chooser.Cap, QStringLiteral("Channel 16"));
    popups.chooseCaption.clear();
    send(chooser, QEvent::MouseButtonPress, QPointF(5, 5));
    EXPECT_EQ(channels, (std::vector<std::int64_t>{0, 16}));
    chooser.SetChannel(17);
    EXPECT_EQ(chooser.Cap, QStringLiteral("Channel 17"));
    const QImage face = shot(chooser);
    for (const QPoint p : {QPoint(96, 7), QPoint(104, 7), QPoint(100, 11)})
        EXPECT_EQ(face.pixel(p), qRgb(0xC0, 0xC0, 0xC0));
    EXPECT_EQ(face.pixel(95, 7), qRgb(0, 0, 0));
}

} // namespace
