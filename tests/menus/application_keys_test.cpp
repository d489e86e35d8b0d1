// The application's keys, typed into every window of the program as the user
// types them: Preferences (Ctrl+') and Quit (Ctrl+Q) answer in every window,
// with a bar of its own or not; "Vortalux Bank Manager / Librarian" (Ctrl+L)
// and "Edit Panel" (Ctrl+E) answer in every window without a bar.

#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QWindow>

#include <set>
#include <string>

#include "controls/PrefWin.h"
#include "bankmanager/P_BANK.h"
#include "menus/ApplicationShortcuts.h"
#include "support/WindowRig.h"

namespace vx {
namespace {

// Counts the times a window is activated. An activation the window system
// still had on its way for another window may land after the one a key asked
// for, so the test looks for the activation itself, not for who is in front
// at the end.
struct Activations : QObject {
    explicit Activations(QWidget& window) { window.installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::WindowActivate)
            ++count;
        return false;
    }
    int count = 0;
};

struct ApplicationKeys : ::testing::Test {
    void SetUp() override
    {
        ASSERT_TRUE(rig.online);
        rig.editor().ON_Intro = false;
    }

    // Opens the feature's window and answers it: the one window it showed.
    QWidget* open(FeatureWindow feature)
    {
        const std::set<QWidget*> before = sim::WindowRig::shownWindows();
        if (!rig.registry().showWindow(feature))
            return nullptr;
        QWidget* opened = nullptr;
        sim::processUntil([&] {
            for (QWidget* w : sim::WindowRig::shownWindows())
                if (!before.count(w))
                    opened = w;
            return opened != nullptr;
        });
        return opened;
    }

    // Ctrl and the key, pressed and released with `window` in front, into its focused widget.
    static void press(QWidget& window, Qt::Key key)
    {
        // In front as the window system sees it, so that whatever is brought
        // to the front next really changes the window in front. An activation
        // still on its way for another window may land after this one: then
        // the window asks again.
        window.activateWindow();
        const bool inFront = sim::processUntil([&] {
            QWindow* front = QGuiApplication::focusWindow();
            if (front == window.windowHandle())
                return true;
            if (front)
                window.activateWindow();
            return false;
        });
        if (!inFront)
            ADD_FAILURE() << window.windowTitle().toStdString() << " never came to the front";
        QApplication::setActiveWindow(&window);
        QWidget* focused = QApplication::focusWidget();
        QWidget& target = focused && focused->window() == &window ? *focused : window;
        for (const auto type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent event(type, key, Qt::ControlModifier);
            QApplication::sendEvent(&target, &event);
        }
    }

    PrefWin* preferences() { return sim::WindowRig::openWindow<PrefWin>(); }
    P_BANK* bankManager()
    {
        BankManagerWindows* bank = rig.registry().kept<BankManagerWindows>();
        P_BANK* w = bank ? bank->window() : nullptr;
        return w && w->isVisible() ? w : nullptr;
    }

    // Preferences and Quit answer in `window`.
    void expectEverywhereKeys(QWidget& window, const std::string& name)
    {
        ASSERT_EQ(preferences(), nullptr) << name;
        press(window, Qt::Key_Apostrophe);
        ASSERT_TRUE(sim::processUntil([&] { return preferences() != nullptr; })) << name << ": Ctrl+' opens Preferences";
        preferences()->close();
        ASSERT_TRUE(sim::processUntil([&] { return preferences() == nullptr; })) << name;

        const std::size_t asked = rig.outside.messages.yesNoAsked.size();
        rig.outside.messages.yesNoAnswers = {false};
        press(window, Qt::Key_Q);
        EXPECT_TRUE(sim::processUntil([&] { return rig.outside.messages.yesNoAsked.size() == asked + 1; }))
            << name << ": Ctrl+Q asks whether to quit";
        EXPECT_FALSE(rig.state().session.QUITED) << name;
    }

    sim::WindowRig rig;
};

TEST_F(ApplicationKeys, WindowsWithoutABarAnswerEveryApplicationKey)
{
    const std::pair<const char*, FeatureWindow> windows[] = {
        {"V-Piano", FeatureWindow::VirtualPiano},
        {"Timbre Templates", FeatureWindow::TimbreTemplates},
        {"Arp Templates", FeatureWindow::ArpTemplates},
        {"FX Templates", FeatureWindow::FxTemplates},
        {"Vocoder Templates", FeatureWindow::VocoderTemplates},
        {"Snapshots", FeatureWindow::Snapshots},
        {"MIDI Setup", FeatureWindow::MidiSetup},
        {"Global Settings", FeatureWindow::GlobalParameters},
        {"Patch Maker", FeatureWindow::PatchMaker},
        {"Sysex Log", FeatureWindow::SysexLog},
        {"Parameter Table", FeatureWindow::ParameterTable},
    };
    for (const auto& [name, feature] : windows) {
        QWidget* window = open(feature);
        ASSERT_NE(window, nullptr) << name;
        EXPECT_FALSE(ApplicationShortcuts::hasOwnBar(*window)) << name;
        expectEverywhereKeys(*window, name);

        ASSERT_EQ(bankManager(), nullptr) << name;
        press(*window, Qt::Key_L);
        ASSERT_TRUE(sim::processUntil([&] { return bankManager() != nullptr; }))
            << name << ": Ctrl+L opens the bank manager";
        bankManager()->close();
        ASSERT_TRUE(sim::processUntil([&] { return bankManager() == nullptr; })) << name;

        Activations editorActivated(rig.editor());
        press(*window, Qt::Key_E);
        EXPECT_TRUE(sim::processUntil([&] { return editorActivated.count > 0; }))
            << name << ": Ctrl+E brings the editor to the front";
        window->close();
    }
}

TEST_F(ApplicationKeys, WindowsWithABarAnswerPreferencesAndQuitAndKeepTheirOwnKeys)
{
    expectEverywhereKeys(rig.editor(), "editor");
    const std::pair<const char*, FeatureWindow> windows[] = {
        {"Bank Manager", FeatureWindow::BankManager},
        {"Morpher", FeatureWindow::Morpher},
        {"Program Genetics", FeatureWindow::ProgramGenetics},
        {"Phantom Banks", FeatureWindow::PhantomBanks},
    };
    for (const auto& [name, feature] : windows) {
        QWidget* window = open(feature);
        ASSERT_NE(window, nullptr) << name;
        EXPECT_TRUE(ApplicationShortcuts::hasOwnBar(*window)) << name;
        expectEverywhereKeys(*window, name);
        window->close();
        sim::processUntil([&] { return !window->isVisible(); });
    }
    // The phantom banks' Ctrl+L is its own Load Bank Collection File, not the bank manager.
    QWidget* phantom = open(FeatureWindow::PhantomBanks);
    ASSERT_NE(phantom, nullptr);
    const std::size_t files = rig.outside.dialogs.asked.size();
    const std::size_t questions = rig.outside.messages.yesNoCancelAsked.size();
    press(*phantom, Qt::Key_L);
    EXPECT_TRUE(sim::processUntil([&] {
        return rig.outside.dialogs.asked.size() > files || rig.outside.messages.yesNoCancelAsked.size() > questions;
    }));
    EXPECT_EQ(bankManager(), nullptr);
}

} // namespace
} // namespace vx
