// The window registry and its slots: a window made on first use, its open
// flag kept by the slot, the engine's views filled while it is registered,
// and a fresh window after the user closed the last one.

#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QDialog>
#include <QPointer>
#include <QWidget>

#include "state/AppState.h"
#include "app/WindowRegistry.h"
#include "midi/EngineViews.h"
#include "support/SimEventLoop.h"

namespace vx {
namespace {

// A window that records its close.
class HidingWindow : public QWidget {
public:
    bool closed = false;

protected:
    void closeEvent(QCloseEvent* event) override
    {
        closed = true;
        QWidget::closeEvent(event);
    }
};

struct WindowRegistryTest : ::testing::Test {
    sim::AppFirst first;
    AppState state;
    EngineViews views;
    int made = 0;
};

// Every way a window closes clears its flag and discards it; the next use
// makes a new one and sets the flag again.
TEST_F(WindowRegistryTest, TheFlagFollowsTheWindowAndTheNextUseMakesANewOne)
{
    struct Case {
        const char* how;
        std::function<void(QDialog&)> close;
    };
    const Case cases[] = {
        {"close", [](QDialog& d) { d.close(); }},
        {"reject", [](QDialog& d) { d.reject(); }},
        {"accept", [](QDialog& d) { d.accept(); }},
        {"delete", [](QDialog& d) { delete &d; }},
    };
    WindowRegistry registry(state.windows, views);
    WindowSlot<QDialog> slot([this] { ++made; return new QDialog(); }, registry.flag(&WindowFlags::Win_Main));
    for (const Case& c : cases) {
        EXPECT_EQ(slot.window(), nullptr) << c.how;
        EXPECT_EQ(state.windows.Win_Main, 0) << c.how;
        const int before = made;
        QDialog& window = slot.get();
        EXPECT_EQ(&slot.get(), &window) << "one window at a time";
        EXPECT_EQ(made, before + 1);
        EXPECT_EQ(state.windows.Win_Main, 1) << c.how;
        window.show();
        const QPointer<QDialog> shown(&window);
        c.close(window);
        EXPECT_EQ(state.windows.Win_Main, 0) << c.how;
        EXPECT_EQ(slot.window(), nullptr) << c.how;
        sim::drainEvents();
        EXPECT_TRUE(shown.isNull()) << c.how << ": the closed window is discarded";
    }
}

// A window that, like the MIDI setup window, can be hidden without closing.
TEST_F(WindowRegistryTest, AWindowThatHidesWithoutClosingStaysOpenWhileHidden)
{
    WindowSlot<QWidget> slot([] { return new QWidget(); }, openFlag(state.windows.Win_MIDI_IO));
    slot.hidingKeepsOpen();
    QWidget& window = slot.get();
    window.show();
    window.hide(); // its OK
    EXPECT_EQ(slot.window(), &window);
    EXPECT_EQ(state.windows.Win_MIDI_IO, 1);
    window.close();
    EXPECT_EQ(slot.window(), nullptr);
    EXPECT_EQ(state.windows.Win_MIDI_IO, 0);
}

TEST_F(WindowRegistryTest, ADialogClosedBeforeItWasShownIsNotAnsweredAsOpen)
{
    WindowSlot<QDialog> slot([] { return new QDialog(); }, openFlag(state.windows.Trn_ON));
    QDialog& first = slot.get();
    first.reject(); // never shown: no hide comes
    EXPECT_EQ(slot.window(), nullptr);
    EXPECT_NE(&slot.get(), &first);
    EXPECT_TRUE(state.windows.Trn_ON);
}

TEST_F(WindowRegistryTest, ViewsAndHoldersLiveAsLongAsTheRegistry)
{
    struct Lamps : ActivityLamps {
        void Trigger_IN() override {}
        void Trigger_OUT() override {}
        void Trigger_KBD() override {}
    };
    Lamps lamps;
    Lamps other;
    QPointer<QWidget> window;
    {
        WindowRegistry registry(state.windows, views);
        auto& slot = registry.keep(std::make_unique<WindowSlot<QWidget>>([] { return new QWidget(); },
                                                                         registry.flag(&WindowFlags::VPiano_Win)));
        registry.setView(&EngineViews::lamps, static_cast<ActivityLamps*>(&lamps));
        registry.setOpener(FeatureWindow::VirtualPiano, [&slot] {
            slot.show();
            return true;
        });
        EXPECT_EQ(views.lamps, &lamps);
        EXPECT_FALSE(registry.showWindow(FeatureWindow::Morpher)) << "no opener: not available";
        EXPECT_TRUE(registry.showWindow(FeatureWindow::VirtualPiano));
        window = slot.window();
        ASSERT_FALSE(window.isNull());
        EXPECT_TRUE(window->isVisible());
        EXPECT_TRUE(state.windows.VPiano_Win);
    }
    EXPECT_EQ(views.lamps, nullptr) << "taken back when the registry goes";
    EXPECT_TRUE(window.isNull());
    EXPECT_FALSE(state.windows.VPiano_Win);

    // A view something else has taken over since is left alone.
    {
        WindowRegistry registry(state.windows, views);
        registry.setView(&EngineViews::lamps, static_cast<ActivityLamps*>(&lamps));
        views.lamps = &other;
    }
    EXPECT_EQ(views.lamps, &other);
}

// The quit closes what is on screen the way the user would, so each window
// runs its own close handling; the main window and hidden windows are left.
TEST_F(WindowRegistryTest, CloseAllClosesEveryWindowOnScreenButTheOneKept)
{
    WindowRegistry registry(state.windows, views);
    HidingWindow main;
    HidingWindow shown;
    HidingWindow hidden;
    main.show();
    shown.show();
    registry.closeAll(&main);
    EXPECT_TRUE(shown.closed);
    EXPECT_FALSE(shown.isVisible());
    EXPECT_FALSE(hidden.closed);
    EXPECT_FALSE(main.closed);
    EXPECT_TRUE(main.isVisible());
}

TEST_F(WindowRegistryTest, SlotHooksFillAndClearAView)
{
    struct Log : QWidget, MessageLog {
        void received(std::span<const std::uint8_t>) override {}
        void sent(std::span<const std::uint8_t>) override {}
    };
    WindowSlot<Log> slot([] { return new Log(); });
    slot.onOpened([this](QWidget& w) { views.messageLog = static_cast<Log*>(&w); });
    slot.onClosed([this] { views.messageLog = nullptr; });
    Log& log = slot.get();
    EXPECT_EQ(views.messageLog, &log);
    log.show();
    log.close();
    EXPECT_EQ(views.messageLog, nullptr);
}

} // namespace
} // namespace vx
