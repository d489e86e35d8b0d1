#pragma once
// The application's keys, answered in one place for every window of the
// program. On Linux every window carries its own bar or none, so the
// application's commands have no bar of their own to live in:
// - the application items of the editor's bar (Preferences, Quit) answer
//   their keys in whatever window is in front, a window with a bar of its
//   own included (MenuBar keeps those keys from every other item of a bar);
// - the default bar's items ("Vortalux Bank Manager / Librarian" and "Edit
//   Panel") answer theirs in every window that has no bar of its own; a
//   window with a bar keeps those keys for its own items.
//
// The keys are taken from the application, before the window they are typed
// in and before Qt's own shortcuts, so a window never needs them lent and no
// two windows' shortcuts can make one key ambiguous. They are taken from a
// text field too, as a menu's keys are where the application has a menu of
// its own. A modal dialog or an open pop-up menu keeps every key for itself.

#include <QKeySequence>
#include <QObject>
#include <QPointer>

#include <span>
#include <string>
#include <vector>

#include "menus/MenuItems.h"

class QKeyEvent;
class QWidget;

namespace vx {

class MenuBar;
class MenuHandlers;

class ApplicationShortcuts final : public QObject {
public:
    // `bar` (the editor's bar) carries out the application items, `defaults`
    // the default bar's items of `defaultItems`. Both must outlive this
    // object or be gone with their window first (the bar is watched).
    ApplicationShortcuts(MenuBar& bar, std::span<const MenuItemDef> defaultItems, const MenuHandlers& defaults);
    ~ApplicationShortcuts() override;
    ApplicationShortcuts(const ApplicationShortcuts&) = delete;
    ApplicationShortcuts& operator=(const ApplicationShortcuts&) = delete;

    // True when `window` carries a menu bar of its own.
    static bool hasOwnBar(const QWidget& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Key {
        QKeySequence keys;
        std::string name;
        bool everywhere; // true: every window; false: windows without a bar
    };

    // The application key the event is, for a key typed into `widget`; null when none.
    const Key* keyFor(const QKeyEvent& event, const QWidget& widget) const;
    void run(const Key& key);

    QPointer<MenuBar> m_bar;
    const MenuHandlers& m_defaults;
    std::vector<Key> m_keys;
};

} // namespace vx
