#include "globalswin/GlobalsWindowFixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QKeyEvent>
#include <QPushButton>

#include "controls/QvzBut.h"

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>

#include "globals/GlobalParams.h"
#include "midi/SysexMessages.h"

namespace vx::globalswin {
namespace {

// A sample of entries of every page: page 0 (COMMON, MIDI, DAMPER & FOOT
// CONTROL, EQ, TUBE, CV / GATE), page 2 (the control-change map), page 4
// (user key tunings) and page 8 (favourites).
const std::map<int, std::vector<std::int64_t>> kSamples{
    {0, {0, 1, 5, 8, 11, 14, 16, 17, 20, 27, 92, 97, 112, 114, 116, 117, 120, 123}},
    {2, {28, 29, 57, 88}},
    {4, {100, 105, 111}},
    {8, {128, 131, 150, 175}},
};

class GlobalsWindowTest : public GlobalsWindowFixture {
protected:
    // The synthesizer's block, with bytes that stand for negative values.
    void giveTheSynthesizerSignedValues()
    {
        rig.synth.globals[0] = 0xF6;   // Master Tune -10
        rig.synth.globals[1] = 0xFE;   // Transpose -2
        rig.synth.globals[5] = 20;     // Scale Key beyond its range: the top
        rig.synth.globals[28] = 0xFF;  // control-change map: Off
        rig.synth.globals[29] = 0x07;
        rig.synth.globals[100] = 0x9D; // user key tune -99
        rig.synth.globals[105] = 0x05;
        rig.synth.globals[131] = 12;   // favourite: program 013
        rig.synth.globals[17] = 0;     // Local Control off
        rig.synth.globals[4] = 2;      // Scale
    }

    // What entry i shows for byte b, from the table: signed entries read
    // bytes 128-255 as negative, every value is held within its range.
    std::int64_t expectedValue(std::int64_t i, std::uint8_t b)
    {
        const QvzGlbCont& e = entry(i);
        return std::clamp(GlobalByteValue(e, b), e.Min, e.Max);
    }

    void expectShowsTheSynthesizer(const char* when)
    {
        for (const auto& [page, sample] : kSamples)
            for (const std::int64_t i : sample) {
                const std::uint8_t b = rig.synth.globals[static_cast<std::size_t>(i)];
                const std::int64_t v = expectedValue(i, b);
                EXPECT_EQ(entry(i).xValue, v) << when << ": page " << page << " entry " << i;
                EXPECT_EQ(entry(i).xCaption, entry(i).valueText(v)) << when << ": entry " << i;
            }
    }
};

TEST_F(GlobalsWindowTest, OpeningAsksAndTheAnswerFillsEveryPage)
{
    giveTheSynthesizerSignedValues();
    GlbW& w = openActive();
    ASSERT_FALSE(rig.synth.heardMessages.empty());
    EXPECT_EQ(rig.synth.heardMessages.front(),
              (std::vector<std::uint8_t>{0xF0, 0x42, 0x30 + kChannel, 0x00, 0x01, 0x18, 0x0E, 0xF7}));
    EXPECT_EQ(rig.synth.counters.globalRequests, 1);
    EXPECT_EQ(w.ArrPos, 0);

    settle();
    expectShowsTheSynthesizer("after the dump");
    EXPECT_EQ(entry(0).xValue, -10);
    EXPECT_EQ(entry(0).xCaption, "439 Hz");
    EXPECT_EQ(entry(1).xValue, -2);
    EXPECT_EQ(entry(5).xValue, 11);
    EXPECT_EQ(entry(28).xCaption, "Off");
    EXPECT_EQ(entry(29).xCaption, "CC# 7");
    EXPECT_EQ(entry(100).xValue, -99);
    EXPECT_EQ(entry(131).xCaption, "012 " + rig.app.bank.EVL_PROG[12].Name());
    EXPECT_EQ(rig.app.synth.GlobalObj, Block(rig.synth.globals.begin(), rig.synth.globals.end()));
    // Showing what arrived sends nothing back.
    EXPECT_TRUE(heardChanges().empty());
}

TEST_F(GlobalsWindowTest, ReactivatingAsksAgainAndTheNewAnswerReplacesTheValues)
{
    GlbW& w = openActive();
    settle();
    w.Arrange_Glb(4);
    QWidget other;
    other.show();
    QApplication::setActiveWindow(&other);
    sim::drainEvents();
    giveTheSynthesizerSignedValues();
    QApplication::setActiveWindow(&w);
    settle();
    EXPECT_EQ(rig.synth.counters.globalRequests, 2);
    EXPECT_EQ(w.ArrPos, 4); // a dump leaves the page alone
    expectShowsTheSynthesizer("after the second dump");
}

TEST_F(GlobalsWindowTest, MalformedOrShortDumpsChangeNothing)
{
    giveTheSynthesizerSignedValues();
    openActive();
    settle();
    const Block held = rig.app.synth.GlobalObj;
    std::vector<std::int64_t> values;
    for (const QvzGlbCont& e : rig.app.VX.GlbV)
        values.push_back(e.xValue);

    std::vector<std::uint8_t> good = rig.synth.globalDump();
    std::fill(good.begin() + 7, good.end() - 1, std::uint8_t{0x11});
    std::vector<std::vector<std::uint8_t>> bad;
    auto shortDump = good;
    shortDump.erase(shortDump.begin() + 100);
    bad.push_back(shortDump);
    auto longDump = good;
    longDump.insert(longDump.begin() + 100, 0x11);
    bad.push_back(longDump);
    ASSERT_EQ(good.size(), sysex::kGlobalDumpSize);
    ASSERT_EQ(shortDump.size(), sysex::kGlobalDumpSize - 1);
    ASSERT_EQ(longDump.size(), sysex::kGlobalDumpSize + 1);
    auto otherMaker = good;
    otherMaker[1] = 0x43;
    bad.push_back(otherMaker);
    auto otherModel = good;
    otherModel[5] = 0x19;
    bad.push_back(otherModel);
    auto otherFunction = good;
    otherFunction[6] = 0x52;
    bad.push_back(otherFunction);
    bad.push_back({0xF0, 0x42, 0x30 + kChannel, 0x00, 0x01, 0x18, 0x51, 0xF7}); // no data at all
    for (const auto& message : bad)
        rig.synth.sendRaw(message);
    settle();
    // Damage the filter lets through on the wire cannot make: checked at the dump itself.
    auto badEnd = good;
    badEnd.back() = 0x00;
    rig.engine->programs().Global_Dump(badEnd);
    auto highData = good;
    highData[50] = 0x90;
    rig.engine->programs().Global_Dump(highData);
    // One byte short or long (263 or 265 bytes, end byte in place) at the dump itself.
    for (auto sized : {shortDump, longDump}) {
        sized.back() = 0xF7;
        rig.engine->programs().Global_Dump(sized);
    }

    EXPECT_EQ(rig.app.synth.GlobalObj, held);
    for (std::size_t i = 0; i < values.size(); ++i)
        EXPECT_EQ(rig.app.VX.GlbV[i].xValue, values[i]) << "entry " << i;
    EXPECT_EQ(entry(0).xCaption, "439 Hz");

    // The same dump whole is taken.
    rig.engine->programs().Global_Dump(good);
    EXPECT_NE(rig.app.synth.GlobalObj, held);
}

// The window shows the global settings and changes none: a press, a drag,
// a click, a pop-up's place and the wheel on any kind of control leave every
// value as the synthesizer gave it and send nothing.
struct MouseCase {
    const char* name;
    int page;
    std::int64_t entry;
    std::function<void(GlbGrp_Class&)> act;
};

TEST_F(GlobalsWindowTest, MouseInputChangesNoValueAndSendsNothing)
{
    const std::vector<MouseCase> cases{
        {"knob drag", 0, 0, [this](GlbGrp_Class& panel) {
             mouse(panel, QEvent::MouseButtonPress, at(0, 45, 30), Qt::LeftButton);
             mouse(panel, QEvent::MouseMove, at(0, 45, 18), Qt::LeftButton);
             mouse(panel, QEvent::MouseButtonRelease, at(0, 45, 18), Qt::NoButton);
         }},
        {"LED click", 0, 17, [this](GlbGrp_Class& panel) {
             mouse(panel, QEvent::MouseButtonPress, at(17, 8, 8), Qt::LeftButton);
             mouse(panel, QEvent::MouseButtonRelease, at(17, 8, 8), Qt::NoButton);
         }},
        {"value box click", 0, 4, [this](GlbGrp_Class& panel) {
             mouse(panel, QEvent::MouseButtonPress, at(4, 50, 10), Qt::LeftButton);
             mouse(panel, QEvent::MouseButtonRelease, at(4, 50, 10), Qt::NoButton);
         }},
        {"wheel", 0, 1, [this](GlbGrp_Class& panel) {
             wheel(panel, at(1, 45, 30), -120);
             wheel(panel, at(1, 45, 30), 240);
         }},
        {"control-change map wheel", 2, 29, [this](GlbGrp_Class& panel) { wheel(panel, at(29, 20, 10), -120); }},
        {"favourite click", 8, 150, [this](GlbGrp_Class& panel) {
             mouse(panel, QEvent::MouseButtonPress, at(150, 40, 20), Qt::LeftButton);
             mouse(panel, QEvent::MouseButtonRelease, at(150, 40, 20), Qt::NoButton);
         }},
    };
    rig.app.prefs.Pref_Control[1] = 1; // vertical dragging
    giveTheSynthesizerSignedValues();
    GlbW& w = openActive();
    settle();
    popups.answer = 7;
    const Block heldBefore = rig.app.synth.GlobalObj;
    const std::vector<std::uint8_t> synthBefore = rig.synth.globals;
    for (const MouseCase& c : cases) {
        w.Arrange_Glb(c.page);
        const std::vector<std::int64_t> before = [&] {
            std::vector<std::int64_t> values;
            for (const QvzGlbCont& e : rig.app.VX.GlbV)
                values.push_back(e.xValue);
            return values;
        }();
        const std::string caption = entry(c.entry).xCaption;
        c.act(panelOf(w, c.entry));
        settle();
        EXPECT_TRUE(heardChanges().empty()) << c.name;
        EXPECT_EQ(popups.calls, 0) << c.name;
        EXPECT_EQ(entry(c.entry).xCaption, caption) << c.name;
        for (std::size_t i = 0; i < before.size(); ++i)
            ASSERT_EQ(rig.app.VX.GlbV[i].xValue, before[i]) << c.name << ": entry " << i;
    }
    EXPECT_EQ(rig.app.synth.GlobalObj, heldBefore);
    EXPECT_EQ(rig.synth.globals, synthBefore);
}

TEST_F(GlobalsWindowTest, ReceivedChangeIsShownAndNotSentBack)
{
    GlbW& w = openActive();
    settle();
    const std::size_t heard = rig.synth.heardMessages.size();
    rig.synth.sendRaw(globalChange(1, -3));
    rig.synth.sendRaw(globalChange(105, -40)); // on a page not shown
    settle();
    EXPECT_EQ(entry(1).xValue, -3);
    EXPECT_EQ(entry(1).xCaption, entry(1).valueText(-3));
    EXPECT_EQ(entry(105).xValue, -40);
    EXPECT_EQ(rig.app.synth.GlobalObj[105], 0xD8);
    EXPECT_EQ(rig.synth.heardMessages.size(), heard);
    w.Arrange_Glb(4);
    EXPECT_EQ(entry(105).xValue, -40);
    EXPECT_FALSE(rig.app.editor.GONOT);
}

TEST_F(GlobalsWindowTest, PagesKeepTheWindowAndPlaceThePanels)
{
    GlbW& w = openActive();
    const QSize size(GlbW::kWidth, GlbW::kHeight);
    const std::map<int, QRect> page0{{0, {0, 20, 410, 300}},   {1, {411, 20, 410, 200}}, {5, {411, 221, 204, 99}},
                                     {6, {616, 221, 204, 99}}, {7, {411, 321, 410, 120}}, {3, {0, 321, 410, 120}}};
    struct Case {
        int page;
        std::map<int, QRect> panels;
        bool okAfter; // from the page before it in this order
    };
    const std::vector<Case> cases{
        {0, page0, true},
        {2, {{2, {0, 20, 820, 450}}}, false},
        {4, {{4, {0, 20, 820, 450}}}, false}, // keeps the hidden OK button
        {8, {{8, {0, 26, 820, 444}}}, false},
        {0, page0, true},
        {8, {{8, {0, 26, 820, 444}}}, true}, // keeps the shown one
    };
    for (const Case& c : cases) {
        w.BUT(c.page)->Clicked();
        EXPECT_EQ(w.ArrPos, c.page);
        EXPECT_EQ(w.size(), size);
        EXPECT_EQ(w.PushOK()->isVisibleTo(&w), c.okAfter) << "page " << c.page;
        for (int i = 0; i < GlbW::kPanelCount; ++i) {
            GlbGrp_Class* panel = w.GlbGrp(i);
            const auto shown = c.panels.find(i);
            EXPECT_EQ(panel->isVisible, shown != c.panels.end()) << "page " << c.page << " panel " << i;
            if (shown != c.panels.end())
                EXPECT_EQ(panel->geometry(), shown->second) << "page " << c.page << " panel " << i;
            else
                EXPECT_EQ(panel->x(), -10000);
        }
    }
    EXPECT_EQ(w.BUT(0)->Caption, QStringLiteral("COMMON  MIDI  EQ  TUBE  CV"));
    EXPECT_EQ(w.BUT(2)->Caption, QStringLiteral("CONTROL CHANGE NO. MAP"));
    EXPECT_EQ(w.BUT(8)->Caption, QStringLiteral("FAVORITES"));
    EXPECT_EQ(w.BUT(4)->Caption, QStringLiteral("USER KEY TUNE"));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Global Settings"));
}

TEST_F(GlobalsWindowTest, EscapeClosesAndADumpOpensTheWindowAgain)
{
    GlbW& w = openActive();
    settle();
    w.Arrange_Glb(2);
    EXPECT_EQ(rig.app.windows.Win_Main, 1);
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&w, &escape);
    sim::drainEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(host->window(), nullptr);
    EXPECT_EQ(rig.app.windows.Win_Main, 0);

    // A change made while it is closed is sent but shown nowhere.
    rig.engine->senders().SendGlobalChange(1, 2, 1);
    rig.synth.globals[3] = 5;
    rig.synth.sendRaw(rig.synth.globalDump());
    settle();
    ASSERT_NE(host->window(), nullptr);
    EXPECT_EQ(host->window()->ArrPos, 0);
    EXPECT_EQ(rig.app.windows.Win_Main, 1);
    EXPECT_EQ(entry(3).xValue, 5);
    EXPECT_EQ(entry(2).xValue, 1);
}

// The four pages of both models, rendered into "window-pictures" in the build
// folder to be looked at.
QString pictureFolder()
{
    QDir dir(QCoreApplication::applicationDirPath());
    dir.cdUp();
    dir.mkpath(QStringLiteral("window-pictures"));
    return dir.filePath(QStringLiteral("window-pictures"));
}

std::size_t distinctColours(const QImage& image)
{
    std::set<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            colours.insert(image.pixel(x, y));
    return colours.size();
}

class GlobalsWindowPictures : public GlobalsWindowTest, public ::testing::WithParamInterface<bool> {};

TEST_P(GlobalsWindowPictures, EveryPagePaints)
{
    const bool arc = GetParam();
    rig.app.synth.VX_ARC = arc;
    rig.app.synth.VX_ORG = !arc;
    giveTheSynthesizerSignedValues();
    GlbW& w = openActive();
    settle();
    for (const int page : GlbW::kPages) {
        w.Arrange_Glb(page);
        sim::drainEvents();
        const QImage picture = w.grab().toImage();
        ASSERT_EQ(picture.size(), QSize(GlbW::kWidth, GlbW::kHeight));
        const QString name = QStringLiteral("global-settings-%1-page%2.png").arg(arc ? "arc" : "vx").arg(page);
        EXPECT_TRUE(picture.save(pictureFolder() + QStringLiteral("/") + name));
        // Each sampled control shows its picture: a knob, lamp, strip or
        // label with its text, not a bare patch of the panel background.
        for (const std::int64_t i : kSamples.at(page)) {
            const QvzGlbCont& c = entry(i);
            const GlbGrp_Class* panel = w.GlbGrp(static_cast<int>(c.Group));
            const QRect area(panel->geometry().topLeft() + QPoint(static_cast<int>(c.Left), static_cast<int>(c.Top)),
                             QSize(static_cast<int>(c.Width), static_cast<int>(c.Height)));
            EXPECT_GT(distinctColours(picture.copy(area)), 8u) << "page " << page << " entry " << i;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Models, GlobalsWindowPictures, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Arc" : "Vortalux"; });

} // namespace
} // namespace vx::globalswin
