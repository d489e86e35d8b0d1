// The bank manager's menu bar in the program as it runs: which items are
// enabled there, and what choosing an item (its action triggered, or its
// shortcut pressed in the window) does.

#include <QAction>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QKeyEvent>

#include <set>

#include "OpenBankManager.h"
#include "bankmanager/BankMenuCommands.h"
#include "files/SysexFileDialogs.h"
#include "base/Resources.h"
#include "midi/TransmitWindow.h"
#include "menus/BankMenuItems.h"
#include "menus/MenuBar.h"

namespace vx {
namespace {

struct BankMenu : bankmanagertest::OpenBankManager {
    MenuBar& bar()
    {
        auto* b = qobject_cast<MenuBar*>(w->menuBar());
        EXPECT_NE(b, nullptr);
        return *b;
    }
    QAction& item(std::string_view name)
    {
        QAction* a = bar().item(name);
        EXPECT_NE(a, nullptr) << name;
        return *a;
    }
    std::int64_t libraryTotal()
    {
        std::int64_t n = 0;
        for (std::int64_t c = 0; c < 31; ++c)
            n += lib().getCatSize(c);
        return n;
    }

    // Presses the keys in the bank manager as the user does: the window is
    // the active one and the key press reaches its focus widget, so Qt's
    // shortcut map decides which action fires.
    void pressKeys(const QKeySequence& keys)
    {
        ASSERT_EQ(keys.count(), 1);
        w->activateWindow();
        QApplication::setActiveWindow(w);
        r.rig.settle();
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : w;
        const QKeyCombination combo = keys[0];
        QKeyEvent press(QEvent::KeyPress, combo.key(), combo.keyboardModifiers());
        QCoreApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, combo.key(), combo.keyboardModifiers());
        QCoreApplication::sendEvent(target, &release);
        r.rig.settle();
    }

    void selectBankRows(const std::vector<int>& rows)
    {
        ListBox_Prog_Class* list = w->PrgGrid();
        list->selectionModel()->clearSelection();
        for (const int p : rows)
            list->selectionModel()->select(list->model()->index(p, 0), QItemSelectionModel::Select);
        r.rig.settle();
    }
};

TEST_F(BankMenu, EveryCommandIsEnabledExactlyWhileTheWindowHandlesIt)
{
    const std::set<std::string> disabled{"LoadFactoryPresetBankVortaluxFactoryPresets", "MIDIReceiveAllProgramData",
                                         "Help_OSUpdate"};
    // Opening a menu runs the enabling pass, as the user's click would.
    for (QAction* top : bar().actions())
        if (top->menu())
            emit top->menu()->aboutToShow();
    int enabled = 0;
    for (const QAction* action : bar().commands()) {
        const std::string name = action->objectName().toStdString();
        EXPECT_EQ(action->isEnabled(), !disabled.count(name)) << name;
        enabled += action->isEnabled() ? 1 : 0;
    }
    EXPECT_EQ(enabled, 45);
    EXPECT_EQ(item(MenuBankNames::kLibrarianLoadFile).text().toStdString(), "Load Vortalux File");
    // The window grew by the bar: its content keeps its full size.
    EXPECT_EQ(w->content()->size(), QSize(P_BANK::kWidth, P_BANK::kHeight));
}

TEST_F(BankMenu, ItemsThatCarryNothingOutChangeNothingByMenuOrShortcut)
{
    const auto bank = r.state().bank.EVL_PROG;
    const auto library = libraryTotal();
    const auto heard = r.synth().heardMessages.size();
    const auto flags = r.state().windows;
    const struct {
        const char* name;
        const char* keys;
    } idle[] = {{"Bank_Search", "Ctrl+F"},
                {"MIDI_GlobalSettings", "Ctrl+G"},
                {"Librarian_LoadSingleProgram", ""},
                {"SequencerSequencerPlay", "F3"},
                {"SequencerSequencerRecord", "Ctrl+Shift+F3"},
                {"SequencerArpOnOff", "Ctrl+F4"},
                {"MIDIReceiveAllProgramData", "Ctrl+R"}};
    for (const auto& c : idle) {
        QAction& a = item(c.name);
        EXPECT_EQ(a.shortcut(), QKeySequence(QString::fromLatin1(c.keys))) << c.name;
        a.trigger();
        r.rig.settle();
        if (*c.keys)
            pressKeys(a.shortcut());
    }
    EXPECT_EQ(r.state().bank.EVL_PROG, bank);
    EXPECT_EQ(libraryTotal(), library);
    EXPECT_EQ(r.synth().heardMessages.size(), heard);
    EXPECT_EQ(r.state().windows.Win_Main, flags.Win_Main) << "Global Settings opens nothing here";
    EXPECT_EQ(r.state().windows.Win_GENE, 0) << "Ctrl+G is Global Settings' alone";
    EXPECT_EQ(r.state().windows.Receive_ON, false);
    EXPECT_TRUE(r.dialogs().asked.empty());
    EXPECT_TRUE(w->isVisible());
}

TEST_F(BankMenu, TheShortcutOfACommandRunsIt)
{
    selectBankRows({10, 11});
    ASSERT_EQ(lib().COPY_COUNT(), 0);
    pressKeys(QKeySequence(QStringLiteral("Ctrl+C")));
    ASSERT_EQ(lib().COPY_COUNT(), 2);
    EXPECT_EQ(lib().COPY[0].Data, r.state().bank.EVL_PROG[10].Data);

    // Librarian Paste files the clipboard under the listed category.
    lib().Current_Cat = 6;
    w->DISPLAY_CATS();
    pressKeys(QKeySequence(QStringLiteral("Ctrl+Alt+Shift+V")));
    EXPECT_EQ(lib().getCatSize(6), 2);
    EXPECT_EQ(w->LibGrid()->rowCount(), 2);

    // Librarian Delete removes the selected library row.
    w->LibGrid()->selectRow(0);
    pressKeys(QKeySequence(QStringLiteral("Ctrl+Alt+Shift+D")));
    EXPECT_EQ(lib().getCatSize(6), 1);

    // Clear Category has no shortcut: chosen from the menu.
    item("Librarian_ClearCategory").trigger();
    r.rig.settle();
    EXPECT_EQ(lib().getCatSize(6), 0);
}

TEST_F(BankMenu, SaveAndTransmitCommandsReachTheirDialogsAndTheSynthesizer)
{
    // The three user-bank saves ask for a file (cancelled here).
    for (const char* name : {"FileSaveUserBank001100", "FileSaveUserBank101200", "FileSaveUserBank201300",
                             "Bank_SaveUserBank", "FileSaveVortaluxData"}) {
        const auto before = r.dialogs().asked.size();
        item(name).trigger();
        r.rig.settle();
        ASSERT_EQ(r.dialogs().asked.size(), before + 1) << name;
        EXPECT_TRUE(r.dialogs().asked.back().save) << name;
    }
    for (const char* name : {"FileLoadVortaluxData", "FileLoadUserBank201300", "Bank_LoadUserBank"}) {
        const auto before = r.dialogs().asked.size();
        item(name).trigger();
        r.rig.settle();
        ASSERT_EQ(r.dialogs().asked.size(), before + 1) << name;
        EXPECT_FALSE(r.dialogs().asked.back().save) << name;
    }

    // Transmit All opens the transmit window; its start sends the 300 programs.
    pressKeys(QKeySequence(QStringLiteral("Ctrl+T")));
    M_TRN* transmit = r.rig.app->transfers().transmitWindows->window();
    ASSERT_NE(transmit, nullptr);
    transmit->StartCom_Click();
    ASSERT_TRUE(sim::processUntil([&] { return r.synth().storedOrder.size() == 300u; }, 20000));
    for (std::size_t p = 0; p < 300; ++p)
        ASSERT_EQ(r.synth().programs[p].GetData(), r.state().bank.EVL_PROG[p].GetData()) << p;
}

TEST_F(BankMenu, TheSysexFileCommandsAreReachedByTheirNames)
{
    const MenuHandlers* handlers = nullptr;
    for (QObject* child : bar().children())
        if (auto* commands = dynamic_cast<BankMenuCommands*>(child))
            handlers = &commands->handlers();
    ASSERT_NE(handlers, nullptr);
    const auto run = [&](const char* name) {
        EXPECT_EQ(bar().item(name), nullptr) << name << ": no bar holds it";
        const std::optional<bool> handled = handlers->run(name);
        r.rig.settle();
        return handled.value_or(false);
    };
    const QString path = r.rig.outside.tmp.path() + QStringLiteral("/banks.syx");
    r.dialogs().answerWith(path);
    EXPECT_TRUE(run("FileSaveAllBanksasSysexFile"));
    EXPECT_EQ(r.dialogs().asked.back().title, "Save Raw Sysex Data As");
    EXPECT_EQ(QFileInfo(path).size(), 112800);

    const std::int64_t total = libraryTotal();
    for (const char* name : {"File_LoadSysexFile", "LibrarianLoadSysexFile"}) {
        r.dialogs().answerWith(path);
        EXPECT_TRUE(run(name)) << name;
        EXPECT_EQ(r.dialogs().asked.back().title, "Load Raw Sysex Data") << name;
        EXPECT_EQ(r.rig.app->sysexFiles()->FILEMANData.size(), 112800u) << name;
    }
    EXPECT_EQ(libraryTotal(), total) << "the library takes nothing from a sysex file";

    const auto asked = r.dialogs().asked.size();
    EXPECT_TRUE(run("File_SaveAllBanksasSysexFile"));
    EXPECT_EQ(r.dialogs().asked.size(), asked);
}

TEST_F(BankMenu, OtherWindowsOpenOnceAndTheBankManagerStays)
{
    const struct {
        const char* name;
        const char* keys;
        std::function<bool(AppState&)> open;
    } cases[] = {
        {"MIDI_MidiSetup", "Ctrl+M", [](AppState& s) { return s.windows.Win_MIDI_IO != 0; }},
        {"OptionsGenetics", "", [](AppState& s) { return s.windows.Win_GENE != 0; }},
        {"Options_Piano", "", [](AppState& s) { return s.windows.VPiano_Win; }},
    };
    for (const auto& c : cases) {
        QAction& a = item(c.name);
        EXPECT_EQ(a.shortcut(), QKeySequence(QString::fromLatin1(c.keys))) << c.name;
        if (*c.keys) {
            pressKeys(a.shortcut());
        } else {
            a.trigger();
            r.rig.settle();
        }
        EXPECT_TRUE(c.open(r.state())) << c.name;
        a.trigger();
        r.rig.settle();
        EXPECT_TRUE(w->isVisible()) << c.name;
    }
    item("SoundGeneratorsMorpher").trigger();
    r.rig.settle();
    int morphers = 0;
    for (QWidget* top : QApplication::topLevelWidgets())
        morphers += top->isVisible() && top->windowTitle().contains(QStringLiteral("Morph"), Qt::CaseInsensitive);
    EXPECT_EQ(morphers, 1);
}

TEST_F(BankMenu, HelpAboutAndQuit)
{
    item("Help_HelpOnLine").trigger();
    r.rig.settle();
    // The program's help page: the README beside the resources.
    const auto readme = wiringtest::resourcesFolder() / ResourceFile::readme;
    EXPECT_EQ(r.rig.outside.pagesOpened, QStringList{QUrl::fromLocalFile(QString::fromStdString(readme.string())).toString()});

    item("Help_About").trigger();
    r.rig.settle();
    EXPECT_TRUE(r.rig.editor().ON_About);

    // Quit hides the bank manager only.
    item("File_Quit").trigger();
    r.rig.settle();
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(r.rig.editor().isVisible());
    EXPECT_EQ(bankmanagertest::bankManager(), w) << "kept while hidden";
}

TEST_F(BankMenu, TheViewItemsSetTheRowsOfBothLists)
{
    const std::pair<const char*, std::int64_t> cases[] = {
        {"ViewNameOnly", 20}, {"ViewNamesandCategory", 32}, {"ViewExpanded", 48}};
    for (const auto& [name, height] : cases) {
        item(name).trigger();
        r.rig.settle();
        EXPECT_EQ(w->PrgGrid()->rowHeight(), height) << name;
        EXPECT_EQ(w->LibGrid()->rowHeight(), height) << name;
    }
}

TEST_F(BankMenu, EditProgramFromBankHandsOverToTheEditor)
{
    const int edits = r.synth().counters.editDumps;
    pressKeys(QKeySequence(QStringLiteral("Ctrl+E")));
    EXPECT_EQ(r.synth().counters.editDumps, edits + 1);
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(r.rig.editor().isVisible());
}

} // namespace
} // namespace vx
