// The MIDI setup window over the virtual MIDI service and the simulated
// synthesizer: port lists, choices, the automatic search, hot-plug, the
// status line, the two views, and a program with no MIDI service at all.

#include <gtest/gtest.h>

#include "app/AppContext.h"
#include "state/AppState.h"
#include "base/Pictures.h"
#include "base/Resources.h"
#include "midi/Engine.h"
#include "midi/MIDI_OSX_Module.h"
#include "midi/VirtualMidiService.h"
#include "midisetup/MIDIIndicator.h"
#include "midisetup/MIDI_IO.h"
#include "midisetup/MidiWindows.h"
#include "support/FakeDialogs.h"
#include "support/SimEventLoop.h"
#include "support/SimSynth.h"
#include "support/ProgramRuns.h"
#include "support/WindowRig.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>

namespace vx {
namespace {

QStringList rows(const QTableWidget& list)
{
    QStringList out;
    for (int r = 0; r < list.rowCount(); ++r)
        out << list.item(r, 0)->text() + QLatin1Char(' ') + list.item(r, 1)->text();
    return out;
}

void choose(QTableWidget& list, int row)
{
    list.selectRow(row);
}

// A click on an LED box: the box toggles, then tells.
void click(msCheckClass& box)
{
    box.SetValue(!box.mValue);
    emit box.Clicked();
}

// A press on the channel chooser, whose menu (the window's pop-up menus)
// answers item n (0 "All Channels", 1-16 "Channel n").
void chooseChannel(fakes::FakePopupMenus& popups, MChannelClass& chooser, int n)
{
    popups.chooseCaption = n == 0 ? std::string("All Channels") : "Channel " + std::to_string(n);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), chooser.mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&chooser, &press);
    popups.chooseCaption.clear();
}

// The program itself with its setup window (the one window rig), over a
// virtual system holding an interface "XY-1" before the synthesizer, started
// but before its search for the synthesizer's ports.
struct SetupRig {
    explicit SetupRig(bool serviceAvailable = true)
        : program(sim::WindowRig::Options{true, 1254, false, false, [&](wiringtest::Outside& outside) {
              outside.synth.unplug();
              xySource = outside.service.addSource(QStringLiteral("XY-1"), QStringLiteral("Port 1"));
              xyDestination = outside.service.addDestination(QStringLiteral("XY-1"), QStringLiteral("Port 1"));
              outside.synth.plugIn();
              outside.service.setServiceAvailable(serviceAvailable);
          }})
    {
        // The program's own settings handler, counted.
        engine.setMidiSettingsHandler([this](bool write) {
            (write ? writes : reads)++;
            program.app->context().ReadWrite_MIDI(write ? 'W' : 'R');
        });
        sim::drainEvents();
    }
    void settle()
    {
        sim::processUntil([&] { return !service.hasPendingInput(); });
        sim::drainEvents();
    }
    MIDI_IO& window() { return windows.MIDI_IO(); }
    // The synthesizer found by the port search, the window shown, answers in.
    MIDI_IO& connectedWindow()
    {
        backend.SearchForIF_Action();
        MIDI_IO& w = window();
        w.showSetup();
        settle();
        return w;
    }

    MidiEndpointRef xySource = kNoEndpoint;
    MidiEndpointRef xyDestination = kNoEndpoint;
    sim::WindowRig program;
    VirtualMidiService& service = program.outside.service;
    SimSynth& synth = program.outside.synth;
    AppState& app = program.state();
    Engine& engine = program.engine();
    MIDI_OSX_Module& backend = *dynamic_cast<MIDI_OSX_Module*>(program.app->context().midiBackend());
    Pictures& pictures = program.app->pictures();
    QStringList& pagesOpened = program.outside.pagesOpened;
    MidiSetupWindows& windows = program.app->midiWindows().setup;
    MIDIIndicator& lamps = *program.editor().M_INDI;
    fakes::FakePopupMenus& popups = program.outside.popups;
    int reads = 0;
    int writes = 0;
};

TEST(MidiSetup, ListsShowThePortsInOrderAndTheSearchFindsTheSynthesizer)
{
    SetupRig rig;
    MIDI_IO& w = rig.window();
    EXPECT_EQ(rig.app.windows.Win_MIDI_IO, 1);
    EXPECT_FALSE(w.isVisible());

    // One second after start: the synthesizer's own ports, and a device inquiry.
    rig.backend.SearchForIF_Action();
    EXPECT_EQ(rig.backend.currentSource(), rig.synth.sourceRef());
    EXPECT_EQ(rig.backend.currentDest(), rig.synth.destinationRef());
    EXPECT_EQ(w.StatC->text(), QStringLiteral("Not Connected"));
    rig.settle();
    EXPECT_EQ(rig.synth.counters.identityRequests, 1);
    EXPECT_EQ(w.StatC->text(), QStringLiteral("Vortalux ON-LINE"));
    EXPECT_TRUE(rig.app.engine.ON_LINE);
    EXPECT_TRUE(rig.lamps.M_OUT());
    EXPECT_TRUE(rig.lamps.M_IN());

    rig.windows.showSetup();
    EXPECT_TRUE(w.isVisible());
    const QStringList inputs{QStringLiteral("1 XY-1:Port 1"), QStringLiteral("2 Vortalux:KBD/KNOB")};
    EXPECT_EQ(rows(*w.cbi), inputs);
    EXPECT_EQ(rows(*w.cbk), inputs);
    EXPECT_EQ(rows(*w.Cbo), (QStringList{QStringLiteral("1 XY-1:Port 1"), QStringLiteral("2 Vortalux:SOUND")}));
    EXPECT_EQ(MIDI_IO::selectedRow(*w.cbi), 1);
    EXPECT_EQ(MIDI_IO::selectedRow(*w.Cbo), 1);
    EXPECT_EQ(MIDI_IO::selectedRow(*w.cbk), -1);
    EXPECT_FALSE(w.ChKbd->mValue);
    // Showing asks again; the answer puts the status on-line again.
    EXPECT_EQ(w.StatC->text(), QStringLiteral("Not Connected"));
    rig.settle();
    EXPECT_EQ(rig.synth.counters.identityRequests, 2);
    EXPECT_EQ(w.StatC->text(), QStringLiteral("Vortalux ON-LINE"));
    EXPECT_FALSE(w.TimerConn.isActive());
}

TEST(MidiSetup, ChoosingPortsConnectsThemAndWritesTheSettings)
{
    SetupRig rig;
    MIDI_IO& w = rig.window();
    w.showSetup();
    rig.settle();
    const int writes = rig.writes;
    choose(*w.cbi, 0);
    EXPECT_EQ(rig.backend.currentSource(), rig.xySource);
    EXPECT_EQ(rig.app.ports.MIDI_IN_STRING, "XY-1:Port 1");
    choose(*w.Cbo, 1);
    EXPECT_EQ(rig.backend.currentDest(), rig.synth.destinationRef());
    EXPECT_EQ(rig.app.ports.MIDI_OUT_STRING, "Vortalux:SOUND");
    EXPECT_EQ(rig.writes, writes + 2);
    // Each choice asks again: the synthesizer hears it once an output leads to it.
    rig.settle();
    EXPECT_EQ(rig.synth.counters.identityRequests, 1);

    w.StatVIP111_MouseDown();
    ASSERT_FALSE(w.StatVIP111->text().isEmpty());
    // The address shown, or whole in the tooltip when it is shown shortened.
    const QString address = w.StatVIP111->toolTip().isEmpty() ? w.StatVIP111->text() : w.StatVIP111->toolTip();
    EXPECT_EQ(rig.pagesOpened, QStringList{address});
}

TEST(MidiSetup, AKeyboardPortEqualToTheSynthesizerInputIsRefused)
{
    SetupRig rig;
    rig.backend.SearchForIF_Action();
    MIDI_IO& w = rig.window();
    w.showSetup();
    w.SetViews(1);
    ASSERT_EQ(MIDI_IO::selectedRow(*w.cbi), 1);

    // The synthesizer's row: nothing opens, and the list marks no keyboard port.
    choose(*w.cbk, 1);
    EXPECT_EQ(MIDI_IO::selectedRow(*w.cbk), -1);
    click(*w.ChKbd);
    EXPECT_FALSE(w.ChKbd->mValue);
    EXPECT_EQ(rig.backend.currentSourceKBD(), kNoEndpoint);

    // Another row, then the box: the keyboard port opens.
    choose(*w.cbk, 0);
    click(*w.ChKbd);
    EXPECT_TRUE(w.ChKbd->mValue);
    EXPECT_EQ(rig.backend.currentSourceKBD(), rig.xySource);
    EXPECT_EQ(rig.app.ports.MIDI_KBD_STRING, "XY-1:Port 1");

    // That row chosen as synthesizer input: the keyboard port closes first.
    choose(*w.cbi, 0);
    EXPECT_FALSE(w.ChKbd->mValue);
    EXPECT_TRUE(rig.app.ports.MIDI_KBD_STRING.empty());
    EXPECT_EQ(rig.backend.currentSource(), rig.xySource);

    // The box switched off keeps the row but closes the port.
    choose(*w.cbi, 1);
    click(*w.ChKbd);
    ASSERT_TRUE(w.ChKbd->mValue);
    click(*w.ChKbd);
    EXPECT_FALSE(w.ChKbd->mValue);
    EXPECT_TRUE(rig.app.ports.MIDI_KBD_STRING.empty());
    EXPECT_EQ(rig.app.ports.MIDI_KBD_NUMBER, 0);
    w.DisplayDevices();
    EXPECT_EQ(MIDI_IO::selectedRow(*w.cbk), 0);
    EXPECT_FALSE(w.ChKbd->mValue);
}

TEST(MidiSetup, HotPlugRefillsTheListsAndKeepsThePortsInUse)
{
    SetupRig rig;
    MIDI_IO& w = rig.connectedWindow();
    const int inquiries = rig.synth.counters.identityRequests;

    // A port plugged in after the others, then the one before the open port unplugged.
    const MidiEndpointRef added = rig.service.addSource(QStringLiteral("Pad"), QStringLiteral("In"));
    ASSERT_TRUE(sim::processUntil([&] { return w.cbi->rowCount() == 3; }, 1000));
    EXPECT_EQ(w.cbi->item(2, 1)->text(), QStringLiteral("Pad:In"));
    EXPECT_EQ(MIDI_IO::selectedRow(*w.cbi), 1);
    rig.service.removeEndpoint(rig.xySource);
    ASSERT_TRUE(sim::processUntil([&] { return w.cbi->rowCount() == 2; }, 1000));
    EXPECT_EQ(rows(*w.cbi), (QStringList{QStringLiteral("1 Vortalux:KBD/KNOB"), QStringLiteral("2 Pad:In")}));
    EXPECT_EQ(MIDI_IO::selectedRow(*w.cbi), 0);
    EXPECT_EQ(rig.app.ports.MIDI_IN_NUMBER, 0);
    EXPECT_EQ(rig.backend.currentSource(), rig.synth.sourceRef());
    EXPECT_EQ(rig.backend.currentDest(), rig.synth.destinationRef());
    // Following the ports asks nothing.
    rig.settle();
    EXPECT_EQ(rig.synth.counters.identityRequests, inquiries);
    // Input still arrives from the synthesizer.
    rig.synth.turnKnob(26, 42);
    rig.settle();
    EXPECT_TRUE(rig.lamps.M_IN());
    (void)added;
}

// The synthesizer switched off and on: the lists follow both ways, and its
// returning ports are marked and connected again without the user.
TEST(MidiSetup, TheSynthesizerSwitchedOffAndOnIsConnectedAgain)
{
    SetupRig rig;
    MIDI_IO& w = rig.connectedWindow();
    ASSERT_EQ(MIDI_IO::selectedRow(*w.cbi), 1);

    rig.synth.unplug();
    ASSERT_TRUE(sim::processUntil([&] { return w.cbi->rowCount() == 1; }, 1000));
    EXPECT_EQ(MIDI_IO::selectedRow(*w.cbi), -1);
    EXPECT_EQ(MIDI_IO::selectedRow(*w.Cbo), -1);

    rig.synth.plugIn();
    ASSERT_TRUE(sim::processUntil([&] { return w.cbi->rowCount() == 2; }, 1000));
    EXPECT_EQ(MIDI_IO::selectedRow(*w.cbi), 1);
    EXPECT_EQ(MIDI_IO::selectedRow(*w.Cbo), 1);
    EXPECT_EQ(rig.backend.currentSource(), rig.synth.sourceRef());
    EXPECT_EQ(rig.backend.currentDest(), rig.synth.destinationRef());
    rig.synth.turnKnob(26, 42);
    rig.settle();
    EXPECT_TRUE(rig.lamps.M_IN());
}

TEST(MidiSetup, TheStatusBlinksOffLineAndTellsAnotherDevice)
{
    SetupRig rig;
    rig.backend.SearchForIF_Action();
    rig.settle();
    rig.synth.options.noReply = true;
    MIDI_IO& w = rig.window();
    w.showSetup();
    rig.settle();
    ASSERT_EQ(w.StatC->text(), QStringLiteral("Not Connected"));
    EXPECT_TRUE(w.StatC->font().bold());
    EXPECT_TRUE(w.TimerConn.isActive());
    // Each blink shows or hides the status; the blink timer itself may have
    // run already while a slow machine settled.
    const bool shown = w.StatC->isVisibleTo(&w);
    w.TimerConn_Action();
    EXPECT_EQ(w.StatC->isVisibleTo(&w), !shown);
    w.TimerConn_Action();
    EXPECT_EQ(w.StatC->isVisibleTo(&w), shown);

    // Another device answers.
    const std::vector<std::uint8_t> reply{0xF0, 0x7E, 0x00, 0x06, 0x02, 0x41, 0x10, 0x00, 0xF7};
    rig.service.sourceSendBytes(rig.synth.sourceRef(), reply);
    rig.settle();
    EXPECT_EQ(w.StatC->text(), QStringLiteral("Connected - Device Unknown"));
    w.TimerConn_Action();
    EXPECT_FALSE(w.StatC->font().bold());
    EXPECT_TRUE(w.StatC->isVisibleTo(&w));
    EXPECT_FALSE(w.TimerConn.isActive());
}

TEST(MidiSetup, TheChannelChooserSetsTheChannelItTellsTheSynthesizer)
{
    SetupRig rig;
    rig.backend.SearchForIF_Action();
    rig.settle();
    MIDI_IO& w = rig.window();
    chooseChannel(rig.popups, *w.MChannel, 5);
    rig.settle();
    EXPECT_EQ(rig.popups.calls, 1);
    EXPECT_EQ(rig.app.synth.MIDI_CH, 4);
    EXPECT_EQ(rig.synth.channel, 4);
    chooseChannel(rig.popups, *w.MChannel, 0);   // "All Channels" leaves the channel
    rig.settle();
    EXPECT_EQ(rig.app.synth.MIDI_CH, 4);
    // A new window shows the channel in force.
    w.close();
    sim::drainEvents();
    EXPECT_EQ(rig.windows.window(), nullptr);
    EXPECT_EQ(rig.app.windows.Win_MIDI_IO, 0);
    MIDI_IO& again = rig.windows.MIDI_IO();
    EXPECT_EQ(again.MChannel->Cap, QStringLiteral("Channel 5"));
    EXPECT_EQ(rig.app.windows.Win_MIDI_IO, 1);
    chooseChannel(rig.popups, *again.MChannel, 7); // the new window's chooser pops up too
    rig.settle();
    EXPECT_EQ(rig.popups.calls, 3);
    EXPECT_EQ(rig.synth.channel, 6);
}

TEST(MidiSetup, TheTwoViewsShowTheirOwnControls)
{
    SetupRig rig;
    MIDI_IO& w = rig.window();
    struct Case {
        int type;
        bool ports;
        bool keyboard;
    };
    for (const Case c : {Case{0, true, false}, Case{1, false, true}, Case{7, false, false}, Case{0, true, false}}) {
        w.SetViews(c.type);
        for (QWidget* x : {static_cast<QWidget*>(w.cbi), static_cast<QWidget*>(w.Cbo),
                           static_cast<QWidget*>(w.cbi_LB), static_cast<QWidget*>(w.cbo_LB)})
            EXPECT_EQ(x->isVisibleTo(&w), c.ports) << c.type;
        for (QWidget* x : {static_cast<QWidget*>(w.cbk), static_cast<QWidget*>(w.cbk_LB),
                           static_cast<QWidget*>(w.ChKbd), static_cast<QWidget*>(w.MIDIClock1)})
            EXPECT_EQ(x->isVisibleTo(&w), c.keyboard) << c.type;
        for (QWidget* x : {static_cast<QWidget*>(w.StatC), static_cast<QWidget*>(w.MChannel),
                           static_cast<QWidget*>(w.Welcl), static_cast<QWidget*>(w.Gtt)})
            EXPECT_TRUE(x->isVisibleTo(&w)) << c.type;
    }
    click(*w.MIDIClock1);
    EXPECT_TRUE(rig.app.ports.ClockOn);
    w.Welcl->click();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(rig.windows.window(), &w);
}

TEST(MidiSetup, WithoutAMidiServiceTheWindowSaysNotConnected)
{
    SetupRig rig(false);
    ASSERT_TRUE(rig.backend.isOffline());
    MIDI_IO& w = rig.window();
    w.showSetup();
    w.Gtt->click();
    w.SetViews(1);
    click(*w.ChKbd);
    chooseChannel(rig.popups, *w.MChannel, 3);
    rig.settle();
    EXPECT_EQ(w.cbi->rowCount(), 0);
    EXPECT_EQ(w.Cbo->rowCount(), 0);
    EXPECT_FALSE(w.ChKbd->mValue);
    EXPECT_EQ(w.StatC->text(), QStringLiteral("Not Connected"));

}

// The program's own settings: a choice is written to the model's MIDI
// settings file, and the next start connects the same port by its name.
TEST(MidiSetup, TheNextStartReconnectsTheChosenPortsByName)
{
    wiringtest::Outside outside;
    outside.synth.unplug();
    const MidiEndpointRef xy = outside.service.addSource(QStringLiteral("XY-1"), QStringLiteral("Port 1"));
    outside.synth.plugIn();
    sim::runProgramOnce(outside, [&](VortaluxApp& app) {
        // MIDI > MIDI Setup, once the intro has gone; the input chosen in its list.
        app.editor()->Intro_Panel().HideMe();
        ASSERT_TRUE(app.menus()->bar()->choose("meuMIDISet"));
        MIDI_IO* w = nullptr;
        ASSERT_TRUE(sim::processUntil([&] { return (w = sim::WindowRig::openWindow<MIDI_IO>()) != nullptr; }));
        choose(*w->cbi, 0);
        QFile file(outside.settingsFile(app.context().FILE_Name_MIDI()));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_TRUE(file.readAll().contains("XY-1:Port 1"));
    });
    auto app = outside.makeApp();
    app->Open();
    auto* backend = dynamic_cast<MIDI_OSX_Module*>(app->context().midiBackend());
    ASSERT_NE(backend, nullptr);
    backend->SearchForIF().stop();
    EXPECT_EQ(backend->currentSource(), xy);
    EXPECT_EQ(app->state().ports.MIDI_IN_STRING, "XY-1:Port 1");
    outside.messages.yesNoAnswers = {true};
    app->QuitApp();
}

// <build>/window-pictures: the window in both views, on-line and without MIDI.
TEST(MidiSetup, WindowPictures)
{
    sim::ensureApp();
    QDir dir(QCoreApplication::applicationDirPath());
    dir.cdUp();
    dir.mkpath(QStringLiteral("window-pictures"));
    const QString folder = dir.filePath(QStringLiteral("window-pictures"));

    SetupRig rig;
    MIDI_IO& w = rig.connectedWindow();
    ASSERT_EQ(w.StatC->text(), QStringLiteral("Vortalux ON-LINE"));
    EXPECT_TRUE(w.grab().save(folder + QStringLiteral("/midi-setup-ports.png")));
    w.SetViews(1);
    choose(*w.cbk, 0);
    click(*w.ChKbd);
    EXPECT_TRUE(w.grab().save(folder + QStringLiteral("/midi-setup-keyboard.png")));

    SetupRig offline(false);
    offline.windows.showSetup();
    EXPECT_EQ(offline.window().grab().size(), QSize(MIDI_IO::kWidth, MIDI_IO::kHeight));
    EXPECT_TRUE(offline.window().grab().save(folder + QStringLiteral("/midi-setup-offline.png")));
}

} // namespace
} // namespace vx
