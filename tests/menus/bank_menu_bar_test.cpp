// The bank manager's bar as built from its table: every item with its text,
// shortcut and place in menu order, commands that hold nothing, and no
// shortcut twice.

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>

#include <map>
#include <string>
#include <vector>

#include "menus/BankMenuItems.h"
#include "menus/MenuBar.h"
#include "support/SimEventLoop.h"

namespace vx {
namespace {

// "menu/name=text [shortcut]" for every item of a menu and its submenus.
std::vector<std::string> bankBarLines(const QMenu* menu, const std::string& path)
{
    std::vector<std::string> out;
    for (const QAction* action : menu->actions()) {
        std::string line = path + "/" + action->objectName().toStdString() + "=" + action->text().toStdString();
        if (!action->shortcut().isEmpty())
            line += " [" + action->shortcut().toString(QKeySequence::PortableText).toStdString() + "]";
        out.push_back(line);
        if (action->menu()) {
            const auto inner = bankBarLines(action->menu(), path + "/" + action->objectName().toStdString());
            out.insert(out.end(), inner.begin(), inner.end());
        }
    }
    return out;
}

TEST(BankMenuBar, EveryItemStandsInMenuOrderWithItsTextAndShortcut)
{
    sim::ensureApp();
    MenuBar bar(MenuBankItems());
    std::vector<std::string> lines;
    for (const QAction* top : bar.actions()) {
        lines.push_back(top->objectName().toStdString() + "=" + top->text().toStdString());
        const auto inner = bankBarLines(top->menu(), top->objectName().toStdString());
        lines.insert(lines.end(), inner.begin(), inner.end());
    }
    // Separators show no text in Qt.
    const std::vector<std::string> expected{
        "UntitledMenu8=&File",
        "UntitledMenu8/FileLoadVortaluxData=Load Vortalux Data [Ctrl+O]",
        "UntitledMenu8/FileSaveVortaluxData=Save Vortalux Data [Ctrl+S]",
        "UntitledMenu8/UntitledSeparator=",
        "UntitledMenu8/FileLoadUserBank201300=Load User Bank",
        "UntitledMenu8/FileSaveUserBank201300=Save User Bank (201 - 300)",
        "UntitledMenu8/FileSaveUserBank101200=Save User Bank (101 - 200)",
        "UntitledMenu8/FileSaveUserBank001100=Save User Bank (001 - 100)",
        "UntitledMenu8/UntitledSeparator3=",
        "UntitledMenu8/FileLoadFactoryPresetBank=Load Factory Preset Bank",
        "UntitledMenu8/FileLoadFactoryPresetBank/LoadFactoryPresetBankVortaluxFactoryPresets=Vortalux - Factory Presets",
        "UntitledMenu8/UntitledSeparator0=",
        "UntitledMenu8/File_PhantomProgramBanks=Phantom Program Banks [Ctrl+Shift+B]",
        "UntitledMenu8/UntitledSeparator1=",
        "UntitledMenu8/File_Quit=Quit",
        "FileMenu=&Bank",
        "FileMenu/Bank_Copy=Copy [Ctrl+C]",
        "FileMenu/Bank_Paste=Paste [Ctrl+V]",
        "FileMenu/Bank_Rename=Rename [Ctrl+N]",
        "FileMenu/Bank_Initialize=Initialize [Ctrl+I]",
        "FileMenu/Bank_EditProgramFromBank=Edit Program From Bank [Ctrl+E]",
        "FileMenu/UntitledMenu6=",
        "FileMenu/Bank_NewBank=New Bank",
        "FileMenu/UntitledMenu5=",
        "FileMenu/Bank_LoadUserBank=Load User Bank Data [Ctrl+Shift+O]",
        "FileMenu/Bank_SaveUserBank=Save User Bank Data As [Ctrl+Shift+S]",
        "FileMenu/UntitledSeparator4=",
        "FileMenu/Bank_Search=Search [Ctrl+F]",
        "LibrarianMenu=&Librarian",
        "LibrarianMenu/Librarian_Copy=Copy [Ctrl+Alt+Shift+C]",
        "LibrarianMenu/Librarian_Paste=Paste [Ctrl+Alt+Shift+V]",
        "LibrarianMenu/Librarian_Cut=Cut [Ctrl+Alt+Shift+X]",
        "LibrarianMenu/Librarian_Delete=Delete [Ctrl+Alt+Shift+D]",
        "LibrarianMenu/Librarian_EditProgramFromLib=Edit Program From Lib [Ctrl+Alt+Shift+E]",
        "LibrarianMenu/Librarian_Rename=Rename Program [Ctrl+Alt+Shift+N]",
        "LibrarianMenu/UntitledMenu3=",
        "LibrarianMenu/Librarian_New=New Library",
        "LibrarianMenu/UntitledMenu2=",
        "LibrarianMenu/Librarian_ClearCategory=Clear Category",
        "LibrarianMenu/UntitledMenu1=",
        "LibrarianMenu/Librarian_LoadFile=Load File",
        "LibrarianMenu/Librarian_Save=Save Library As",
        "LibrarianMenu/Librarian_LoadSingleProgram=Load Single Program",
        "LibrarianMenu/UntitledMenu0=",
        "LibrarianMenu/Librarian_LoadFromUserBank=Load From User Bank Data",
        "LibrarianMenu/Librarian_AddTopOffspring=Add From Top Offspring",
        "ViewMenu=&View",
        "ViewMenu/ViewExpanded=Expanded",
        "ViewMenu/ViewNamesandCategory=Names and Categories",
        "ViewMenu/ViewNameOnly=Names Only",
        "MIDIMenu=&MIDI",
        "MIDIMenu/MIDI_MidiSetup=MIDI Setup [Ctrl+M]",
        "MIDIMenu/MIDI_GlobalSettings=Global Settings [Ctrl+G]",
        "MIDIMenu/UntitledSeparator2=",
        "MIDIMenu/MIDIReceiveAllProgramData=Receive All Program Data [Ctrl+R]",
        "MIDIMenu/MIDITransmitAllProgramData=Transmit All Program Data [Ctrl+T]",
        "SequencerMenu=Sequencer",
        "SequencerMenu/SequencerSequencerPlay=Sequencer Play [F3]",
        "SequencerMenu/SequencerSequencerRecord=Sequencer Record [Ctrl+Shift+F3]",
        "SequencerMenu/UntitledSeparator5=",
        "SequencerMenu/SequencerArpOnOff=Arp On/Off [Ctrl+F4]",
        "SoundGeneratorsMenu=Sound &Generators",
        // The later holders of "Cmd+P", "Cmd+G" and "Cmd+M" show none.
        "SoundGeneratorsMenu/SoundGeneratorsPatchMaker=Patch Maker [Ctrl+P]",
        "SoundGeneratorsMenu/UntitledSeparator6=",
        "SoundGeneratorsMenu/OptionsGenetics=Program Genetics",
        "SoundGeneratorsMenu/SoundGeneratorsMorpher=Morpher",
        "Options=&Options",
        "Options/Options_Piano=V-Piano",
        "HelpMenu=&Help",
        "HelpMenu/Help_About=About",
        "HelpMenu/Help_HelpOnLine=On-Line  Help",
        "HelpMenu/Help_OSUpdate=OS Updater",
    };
    EXPECT_EQ(lines, expected);
    // 48 commands: every captioned item but the submenu holder.
    EXPECT_EQ(bar.commands().size(), 48u);
    EXPECT_EQ(bar.item("Help_About")->menuRole(), QAction::ApplicationSpecificRole);
    // Commands holding nothing are plain items, so choosing them runs them.
    for (const char* name : {"Bank_Copy", "Librarian_ClearCategory", "Librarian_Rename"})
        EXPECT_EQ(bar.item(name)->menu(), nullptr) << name;
}

TEST(BankMenuBar, NoShortcutStandsTwiceInTheBar)
{
    sim::ensureApp();
    MenuBar bar(MenuBankItems());
    std::map<QKeySequence, std::string> owners;
    for (const QAction* action : bar.commands()) {
        if (action->shortcut().isEmpty())
            continue;
        const auto [it, fresh] = owners.emplace(action->shortcut(), action->objectName().toStdString());
        EXPECT_TRUE(fresh) << action->objectName().toStdString() << " repeats " << it->second;
    }
    EXPECT_EQ(owners.size(), 25u);
}

} // namespace
} // namespace vx
