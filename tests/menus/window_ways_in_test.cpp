// Every window a command opens by name is the program's own: each row takes
// the user's way in (a menu item, a button code, a click) in the running
// program and finds the real window on screen by its title. A window whose
// opener is forgotten or left to a stand-in fails its row; a window added
// without a row fails the count.

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "bankmanager/P_BANK.h"
#include "controls/QvzBut.h"
#include "editor/EditX.h"
#include "keyboard/VPiano.h"
#include "menus/MenuBar.h"
#include "midi/ModuleNew.h"
#include "support/UserHands.h"
#include "support/WindowRig.h"

namespace vx {
namespace {

using W = FeatureWindow;

// The program past its intro, over the simulated synthesizer, with nothing
// of its own replaced.
struct WaysInRig : sim::WindowRig {
    WaysInRig()
    {
        if (!app->editor())
            return;
        editor().Intro_Panel().HideMe();
        ready = online && sim::processUntil([this] { return !editor().EdBufRequest.isActive(); });
    }
    bool ready = false;
};

void clickButton(QvzBut& button)
{
    const QPointF at(10, 7);
    QMouseEvent press(QEvent::MouseButtonPress, at, button.mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(&button, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, button.mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(&button, &release);
}

struct WayIn {
    W window;
    const char* how; // what the user does, for the failure message
    std::function<void(WaysInRig&)> act;
    const char* title; // the window's own title
};

std::function<void(WaysInRig&)> menuItem(std::string_view name)
{
    return [name](WaysInRig& rig) { rig.menuBar().choose(name); };
}

std::function<void(WaysInRig&)> buttonCode(std::int64_t code)
{
    return [code](WaysInRig& rig) { rig.engine().senders().SendCommandMessage(0, code); };
}

TEST(WindowWaysIn, EveryFeatureWindowOpensAsTheProgramsOwnWindow)
{
    const std::vector<WayIn> rows = {
        {W::Editor, "Ctrl+E in the V-Piano, which has no bar of its own, the editor hidden",
         [](WaysInRig& rig) {
             rig.menuBar().choose("OptionsVPiano");
             VPiano* piano = nullptr;
             sim::processUntil([&] { return (piano = sim::WindowRig::openWindow<VPiano>()) != nullptr; });
             EXPECT_NE(piano, nullptr) << "the V-Piano opens";
             if (!piano)
                 return;
             hands::shortcut(*piano, Qt::Key_E, Qt::ControlModifier);
             piano->close();
         },
         EditX::kTitle},
        {W::About, "the bank manager's Help > About, the editor hidden",
         [](WaysInRig& rig) {
             rig.menuBar().choose("FileVortaluxBankManagerLibrarian");
             P_BANK* bank = nullptr;
             sim::processUntil([&] { return (bank = sim::WindowRig::openWindow<P_BANK>()) != nullptr; });
             auto* bar = bank ? qobject_cast<MenuBar*>(bank->menuBar()) : nullptr;
             EXPECT_NE(bar, nullptr) << "the bank manager has its menu bar";
             if (!bar)
                 return;
             bar->choose("Help_About");
             EXPECT_TRUE(rig.editor().ON_About) << "the about panel shows on the editor";
             bank->close();
         },
         EditX::kTitle},
        {W::BankManager, "File > Vortalux Bank Manager / Librarian", menuItem("FileVortaluxBankManagerLibrarian"),
         "Program Bank Manager"},
        {W::ProgramGenetics, "the genetics button (code 503)", buttonCode(503), "Program Genetics"},
        {W::Morpher, "Sound Generators > Morpher", menuItem("OptionsMorpher"), "Morpher"},
        {W::Snapshots, "Snap Shots > View Snap Shots", menuItem("SnapShotViewSnapShots"), "Snapshots"},
        {W::PhantomBanks, "a click on PHANTOM", [](WaysInRig& rig) { clickButton(*rig.editor().QvzButPH()); },
         "Phantom Banks"},
        {W::GlobalParameters, "MIDI > Global Settings", menuItem("MIDIGlobalSettings"), "Global Settings"},
        {W::VirtualPiano, "Options > V-Piano", menuItem("OptionsVPiano"), "V-Piano"},
        {W::PatchMaker, "Sound Generators > Patch Maker", menuItem("SoundGeneratorsPatchMaker"), "Patch Maker"},
        {W::Preferences, "File > Preferences", menuItem("FilePreferences"), "Preferences"},
        {W::ArpTemplates, "Templates > Arp Templates", menuItem("TemplatesArpTemplates"), "Arp Templates"},
        {W::FxTemplates, "Templates > FX Templates", menuItem("TemplatesFXTemplates"), "FX Templates"},
        {W::VocoderTemplates, "Templates > Vocoder Templates", menuItem("TemplatesVocoderTemplates"),
         "Vocoder Templates"},
        {W::TimbreTemplates, "Templates > Timbre Templates", menuItem("TemplatesTimbreTemplates"),
         "Timbre Templates"},
        {W::SysexLog, "MIDI > Sysex Log", menuItem("Debug_Window"), "Debug"},
        {W::ParameterTable, "MIDI > Parameter Table", menuItem("Debug_Seq_Data"), "Untitled"},
        {W::MidiSetup, "MIDI > MIDI Setup", menuItem("meuMIDISet"), "MIDI Setup"},
        // The Add To Librarian dialog has no title of its own.
        {W::AddToLibrary, "Edit > Add to Library", menuItem("EditAddtoLibrary"), ""},
    };
    std::set<W> covered;
    for (const WayIn& row : rows)
        covered.insert(row.window);
    EXPECT_EQ(covered.size(), kFeatureWindowCount) << "a window commands open by name has no row here";

    WaysInRig rig;
    ASSERT_TRUE(rig.ready);
    for (const WayIn& row : rows) {
        // The editor and its about panel are shown on the editor window, hidden first.
        const bool onTheEditor = row.window == W::Editor || row.window == W::About;
        if (onTheEditor)
            rig.editor().hide();
        const std::set<QWidget*> before = sim::WindowRig::shownWindows();
        row.act(rig);
        QWidget* opened = nullptr;
        const bool shown = sim::processUntil([&] {
            for (QWidget* w : sim::WindowRig::shownWindows())
                if (!before.count(w) && w->windowTitle() == QString::fromLatin1(row.title))
                    opened = w;
            return opened != nullptr;
        });
        EXPECT_TRUE(shown) << row.how << " did not show \"" << row.title << "\"";
        // Closed again, so the next row's window is the only one that appears.
        if (opened && !onTheEditor) {
            opened->close();
            sim::processUntil([&] { return !opened->isVisible(); });
        }
    }
}

} // namespace
} // namespace vx
