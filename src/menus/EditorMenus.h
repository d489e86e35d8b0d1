#pragma once
// Everything the editor window needs for its commands, made in one place:
// the command dispatch (ModPop, also the engine's button-command host), the
// oscillator-type chooser of the value pop-ups (the engine's chooser view),
// the editor's menu bar with its command handlers, and the application's
// own two commands behind them, whose keys answer in every window (with the
// bar's Preferences and Quit). The pop-up menus are the program's, given
// in Parts. The window installs bar() as its menu bar and passes the sync
// state on through commands().syncChanged; the window registry points the
// engine's views at pop() and chooser().

#include <QDesktopServices>
#include <QPointer>
#include <QUrl>

#include <memory>

#include "menus/ApplicationShortcuts.h"
#include "menus/EditMenuCommands.h"
#include "menus/MenuBar.h"
#include "menus/ModPop.h"
#include "menus/OSC_Type_Select.h"

namespace vx {

class Engine;
class ModalRunner;
class PopupMenus;
struct EngineViews;

// The user's browser.
class DesktopUrlOpener final : public UrlOpener {
public:
    void openUrl(const QString& address) override { QDesktopServices::openUrl(QUrl(address)); }
};

class EditorMenus {
public:
    struct Parts {
        Engine* engine = nullptr;
        EngineViews* views = nullptr; // read: the editor view the page commands reach
        ModalRunner* modalRunner = nullptr;
        PopupMenus* popups = nullptr; // the program's pop-up menus (the category menu of the commands)
        FeatureWindows* windows = nullptr;
        QWidget* window = nullptr; // the editor window: parent of the bar and the pop-ups
    };

    // `commands` names the neighbours the editor's commands call; the dispatch,
    // the chooser and the bar are made here.
    EditorMenus(ProgramParts state, Copy_Module& clipboards, Parts parts, EditMenuServices commands, ModPop::Services pop);
    ~EditorMenus();
    EditorMenus(const EditorMenus&) = delete;
    EditorMenus& operator=(const EditorMenus&) = delete;

    MenuBar* bar() const { return m_bar; }
    EditMenuCommands& commands() { return *m_commands; }
    ModPop& pop() { return *m_pop; }
    OscTypeChooserWindow& chooser() { return *m_chooser; }
    const MenuHandlers& applicationHandlers() const { return m_appHandlers; }

private:
    DesktopUrlOpener m_urls;
    std::unique_ptr<ModPop> m_pop;
    std::unique_ptr<OscTypeChooserWindow> m_chooser;
    std::unique_ptr<EditMenuCommands> m_commands;
    MenuHandlers m_appHandlers;
    QPointer<MenuBar> m_bar; // owned by the window once installed
    std::unique_ptr<ApplicationShortcuts> m_shortcuts;
};

} // namespace vx
