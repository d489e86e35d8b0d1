#include "menus/ApplicationShortcuts.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include "menus/MenuBar.h"

namespace vx {

namespace {

constexpr Qt::KeyboardModifiers kChordModifiers =
    Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier | Qt::MetaModifier;

} // namespace

ApplicationShortcuts::ApplicationShortcuts(MenuBar& bar, std::span<const MenuItemDef> defaultItems,
                                           const MenuHandlers& defaults)
    : m_bar(&bar), m_defaults(defaults)
{
    for (QAction* item : bar.commands()) {
        if (!item->shortcut().isEmpty()
            && (item->menuRole() == QAction::ApplicationSpecificRole || item->menuRole() == QAction::QuitRole))
            m_keys.push_back({item->shortcut(), item->objectName().toStdString(), true});
    }
    for (const MenuItemDef& def : defaultItems) {
        const QKeySequence k = shortcutSequence(def.shortcut);
        if (!k.isEmpty())
            m_keys.push_back({k, std::string(def.name), false});
    }
    if (QCoreApplication* app = QCoreApplication::instance())
        app->installEventFilter(this);
}

ApplicationShortcuts::~ApplicationShortcuts()
{
    if (QCoreApplication* app = QCoreApplication::instance())
        app->removeEventFilter(this);
}

bool ApplicationShortcuts::hasOwnBar(const QWidget& window)
{
    for (const MenuBar* bar : window.findChildren<MenuBar*>())
        if (bar->window() == &window)
            return true;
    return false;
}

const ApplicationShortcuts::Key* ApplicationShortcuts::keyFor(const QKeyEvent& event, const QWidget& widget) const
{
    if (event.isAutoRepeat() || QApplication::activeModalWidget() || QApplication::activePopupWidget())
        return nullptr;
    const QKeyCombination typed(event.modifiers() & kChordModifiers, Qt::Key(event.key()));
    for (const Key& key : m_keys) {
        if (key.keys[0] != typed)
            continue;
        if (key.everywhere)
            return &key;
        // A window with a bar keeps the key for its own items.
        return hasOwnBar(*widget.window()) ? nullptr : &key;
    }
    return nullptr;
}

bool ApplicationShortcuts::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    // Key events reach a window's QWindow first and then its widget: the widget's is taken.
    if ((type != QEvent::ShortcutOverride && type != QEvent::KeyPress) || !watched->isWidgetType())
        return QObject::eventFilter(watched, event);
    auto* keyEvent = static_cast<QKeyEvent*>(event);
    const Key* key = keyFor(*keyEvent, *static_cast<QWidget*>(watched));
    if (!key)
        return QObject::eventFilter(watched, event);
    // The override keeps Qt's shortcuts from the key; the press carries the command out.
    event->accept();
    if (type == QEvent::KeyPress)
        run(*key);
    return true;
}

void ApplicationShortcuts::run(const Key& key)
{
    if (key.everywhere) {
        if (m_bar)
            m_bar->choose(key.name);
        return;
    }
    m_defaults.run(key.name);
}

} // namespace vx
