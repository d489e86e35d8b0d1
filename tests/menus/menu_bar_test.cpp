// The menu bars as the user meets them: every item of the editor's bar with
// its text, shortcut and place, no shortcut twice in one bar, items enabled
// exactly while a handler for their name can be reached, and a chosen item
// carried out by the first handler that takes it.

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>

#include <map>
#include <set>
#include <string>

#include "menus/BankMenuItems.h"
#include "menus/GeneratorMenuItems.h"
#include "menus/MenuBar.h"
#include "menus/MenuItems.h"
#include "menus/PhantomMenuItems.h"
#include "support/SimEventLoop.h"

namespace vx {
namespace {

struct MenuBarTest : ::testing::Test {
    void SetUp() override { sim::ensureApp(); }
};

std::string nameOf(const QAction* action)
{
    return action->objectName().toStdString();
}

// Every item, in append order: "parent/name=text [shortcut]"; separators "-".
std::vector<std::string> walk(const QMenu* menu, const std::string& path)
{
    std::vector<std::string> out;
    for (const QAction* action : menu->actions()) {
        std::string line = path + "/" + nameOf(action) + "=" + action->text().toStdString();
        if (!action->shortcut().isEmpty())
            line += " [" + action->shortcut().toString(QKeySequence::PortableText).toStdString() + "]";
        out.push_back(line);
        if (action->menu()) {
            const auto inner = walk(action->menu(), path + "/" + nameOf(action));
            out.insert(out.end(), inner.begin(), inner.end());
        }
    }
    return out;
}

TEST_F(MenuBarTest, TheEditorBarHoldsEveryItemWithItsTextAndShortcutInMenuOrder)
{
    MenuBar bar(MenuEditItems());
    std::vector<std::string> seen;
    std::vector<std::string> tops;
    for (const QAction* top : bar.actions()) {
        tops.push_back(top->text().toStdString());
        seen.push_back(nameOf(top) + "=" + top->text().toStdString());
        const auto inner = walk(top->menu(), nameOf(top));
        seen.insert(seen.end(), inner.begin(), inner.end());
    }
    EXPECT_EQ(tops, (std::vector<std::string>{"&File", "&Edit", "MIDI", "Parameters", "Snap Shots",
                                              "Sound Generators", "Templates", "Vortalux Model", "Options",
                                              "Help"}));
    ASSERT_EQ(seen.size(), 87u);
    int separators = 0;
    for (const std::string& line : seen)
        separators += line.ends_with("=") ? 1 : 0; // Qt shows a separator with no text
    EXPECT_EQ(separators, 18);
    EXPECT_EQ(bar.commands().size(), 57u);

    const std::vector<std::string> pinned{
        "FileMenu/FileLoadVortaluxData=Load Vortalux Data [Ctrl+O]",
        "FileMenu/FileLoadUserBank201300=Load Bank",
        "FileMenu/FilePhantomBanks=Phantom Program Banks [Ctrl+Alt+Shift+L]",
        "FileMenu/FilePreferences=Preferences [Ctrl+']",
        "FileMenu/FileQuit=Quit [Ctrl+Q]",
        "EditMenu/EditWriteProgram=Write Program [Ctrl+Shift+W]",
        "EditMenu/EditAddtoLibrary=Add to Library [Ctrl+A]",
        "EditMenu/EditCopyTimbre/CopyTimbreTimbreA=Timbre A",
        "EditMenu/EditPasteTimbreto/PasteTimbretoTimbreB=Timbre B",
        "MIDImnu/meuMIDISet=MIDI Setup [Ctrl+M]",
        "MIDImnu/MIDIGlobalSettings=Global Settings [Ctrl+G]",
        "MIDImnu/MIDIReceiveUserBank201300=Receive User Bank (201 - 300)",
        "MIDImnu/Debug_Window=Sysex Log",
        "MIDImnu/Debug_Seq_Data=Parameter Table",
        "ParametersMenu/ParametersTheLasyChanged=Last Changed [Ctrl+9]",
        "ParametersMenu/ParametersSyncEditingofTimbreAB=Sync Editing of Timbre A B [Ctrl+Alt+S]",
        // The later holder of a shared shortcut shows none.
        "SnapShotMenu/SnapShotAddSnapshot=Add Snapshot",
        "SnapShotMenu/SnapShotViewSnapShots=View Snap Shots [Ctrl+Alt+Shift+A]",
        "SoundGeneratorsMenu/SoundGeneratorsPatchMaker=Patch Maker [Ctrl+P]",
        "SoundGeneratorsMenu/OptionsProgramGenetics=Program Genetics",
        "SoundGeneratorsMenu/OptionsMorpher=Morpher",
        "OptionMenu/DisplayFullScreen=Full Screen (Esc Key to exit)",
        "OptionMenu/OptionsVPiano=V-Piano",
        "HelpMenu/AppleAbout=About",
        "HelpMenu/HelpHelpOnLine=Help On Line",
    };
    const std::set<std::string> all(seen.begin(), seen.end());
    for (const std::string& line : pinned)
        EXPECT_TRUE(all.count(line)) << line;
}

// Preferences (Ctrl+') and Quit (Ctrl+Q) answer in every window, so every
// bar counts them as taken unless they are its own items.
TEST_F(MenuBarTest, NoBarHoldsOneShortcutTwiceNorTheApplicationsKeys)
{
    const std::vector<QKeySequence> application = applicationKeys();
    EXPECT_EQ(application, (std::vector<QKeySequence>{QKeySequence(QStringLiteral("Ctrl+'")),
                                                      QKeySequence(QStringLiteral("Ctrl+Q"))}));
    const std::pair<const char*, std::span<const MenuItemDef>> bars[] = {
        {"editor", MenuEditItems()},     {"default", MenuBarAppItems()}, {"bank manager", MenuBankItems()},
        {"morpher", MenuMorpItems()},    {"genetics", MenuSndMItems()},  {"phantom banks", MenuPhantomItems()},
    };
    for (const auto& [barName, items] : bars) {
        MenuBar bar(items);
        std::map<QKeySequence, std::string> owners;
        for (const QKeySequence& keys : application)
            owners.emplace(keys, "the application");
        for (const QAction* action : bar.commands()) {
            if (action->shortcut().isEmpty())
                continue;
            // Preferences and Quit hold their own keys, once.
            const auto it = owners.find(action->shortcut());
            if (action->menuRole() != QAction::NoRole && it != owners.end() && it->second == "the application") {
                it->second = nameOf(action);
                continue;
            }
            const auto [owner, fresh] = owners.emplace(action->shortcut(), nameOf(action));
            EXPECT_TRUE(fresh) << barName << ": " << nameOf(action) << " repeats the shortcut of " << owner->second;
        }
    }
    // A bar whose table gives an application key to another item leaves that item without it.
    constexpr MenuItemDef greedy[] = {{"FileMenu", "File", "", ""}, {"FileClose", "Close", "Cmd+Q", "FileMenu"},
                                      {"FilePrefs", "Options", "Cmd+'", "FileMenu"}};
    MenuBar bar(greedy);
    EXPECT_TRUE(bar.item("FileClose")->shortcut().isEmpty());
    EXPECT_TRUE(bar.item("FilePrefs")->shortcut().isEmpty());
}

TEST_F(MenuBarTest, StoredShortcutsBecomeThisPlatformsKeys)
{
    const std::pair<const char*, const char*> cases[] = {
        {"Cmd+L", "Ctrl+L"},          {"Cmd+Shift+L", "Ctrl+Shift+L"}, {"Cmd+Shift+Option+L", "Ctrl+Alt+Shift+L"},
        {"Control+S", "Ctrl+Alt+S"},  {"Cmd+1", "Ctrl+1"},             {"Cmd+'", "Ctrl+'"},
        {"Cmd+F4", "Ctrl+F4"},        {"Cmd+Shift+F3", "Ctrl+Shift+F3"}, {"F3", "F3"},
        {"", ""},                     {"Hyper+L", ""},
    };
    for (const auto& [stored, expected] : cases)
        EXPECT_EQ(shortcutSequence(stored).toString(QKeySequence::PortableText).toStdString(), expected) << stored;
}

TEST_F(MenuBarTest, ItemsAreEnabledWhileAHandlerCanBeReachedAndTheFirstThatTakesItWins)
{
    MenuBar bar(MenuEditItems());
    for (const QAction* action : bar.commands())
        EXPECT_FALSE(action->isEnabled()) << nameOf(action);

    std::vector<std::string> calls;
    MenuHandlers window;
    MenuHandlers app;
    window.add("FileQuit", [&] { calls.push_back("window passes"); return false; });
    app.add("FileQuit", [&] { calls.push_back("app quits"); return true; });
    window.add("EditCopyProgram", [&] { calls.push_back("copy"); return true; });
    app.add("EditCopyProgram", [&] { calls.push_back("never"); return true; });
    bar.setHandlers({&window, &app});

    EXPECT_TRUE(bar.item("FileQuit")->isEnabled());
    EXPECT_TRUE(bar.item("EditCopyProgram")->isEnabled());
    EXPECT_FALSE(bar.item("EditPasteProgram")->isEnabled());
    // Menus, holders and separators are no commands and stay enabled.
    EXPECT_TRUE(bar.item("EditCopyTimbre")->isEnabled());

    EXPECT_TRUE(bar.choose("FileQuit"));
    EXPECT_TRUE(bar.choose("EditCopyProgram"));
    EXPECT_FALSE(bar.choose("EditPasteProgram"));
    EXPECT_FALSE(bar.choose("UntitledSeparator5"));
    EXPECT_EQ(calls, (std::vector<std::string>{"window passes", "app quits", "copy"}));

    // Triggering the action (mouse or shortcut) takes the same road.
    calls.clear();
    bar.item("EditCopyProgram")->trigger();
    bar.item("EditPasteProgram")->trigger();
    EXPECT_EQ(calls, (std::vector<std::string>{"copy"}));
}

TEST_F(MenuBarTest, CheckMarksAreSetByTheirOwnersNotByChoosingTheItem)
{
    MenuBar bar(MenuEditItems());
    MenuHandlers window;
    bool sync = false;
    window.add(MenuEditNames::kSyncEditing, [&] {
        sync = !sync;
        bar.setChecked(MenuEditNames::kSyncEditing, sync);
        return true;
    });
    window.add(MenuEditNames::kModelVortalux, [] { return true; }); // ignores the command
    bar.setHandlers({&window});
    bar.setChecked(MenuEditNames::kModelVortalux, true);

    bar.item(std::string(MenuEditNames::kSyncEditing))->trigger();
    EXPECT_TRUE(bar.isChecked(MenuEditNames::kSyncEditing));
    bar.item(std::string(MenuEditNames::kSyncEditing))->trigger();
    EXPECT_FALSE(bar.isChecked(MenuEditNames::kSyncEditing));
    bar.item(std::string(MenuEditNames::kModelVortalux))->trigger();
    EXPECT_TRUE(bar.isChecked(MenuEditNames::kModelVortalux));
}

TEST_F(MenuBarTest, TheApplicationBarHasOneEditMenuWithItsTwoCommands)
{
    MenuBar bar(MenuBarAppItems());
    ASSERT_EQ(bar.actions().size(), 1u);
    EXPECT_EQ(bar.actions()[0]->text().toStdString(), "Edit");
    std::vector<std::string> texts;
    for (const QAction* action : bar.commands())
        texts.push_back(action->text().toStdString());
    EXPECT_EQ(texts, (std::vector<std::string>{"Vortalux Bank Manager / Librarian", "Edit Panel"}));
}

} // namespace
} // namespace vx
