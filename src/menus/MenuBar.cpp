#include "menus/MenuBar.h"

#include <QAction>
#include <QMenu>
#include <QPointer>

#include <algorithm>
#include <set>

#include "base/UiFonts.h"

namespace vx {

namespace {

bool isApplicationItem(const MenuItemDef& def)
{
    return def.kind != MenuItemKind::Plain;
}

QAction::MenuRole roleOf(MenuItemKind kind)
{
    switch (kind) {
    case MenuItemKind::ApplicationMenu:
        return QAction::ApplicationSpecificRole;
    case MenuItemKind::Quit:
        return QAction::QuitRole;
    case MenuItemKind::Plain:
        break;
    }
    return QAction::NoRole;
}

bool hasChildren(std::span<const MenuItemDef> items, std::string_view name)
{
    for (const MenuItemDef& def : items)
        if (def.parent == name)
            return true;
    return false;
}

} // namespace

QKeySequence shortcutSequence(std::string_view stored)
{
    if (stored.empty())
        return {};
    Qt::KeyboardModifiers modifiers;
    std::string_view rest = stored;
    // The key is what follows the last "+" that ends a modifier word; a key
    // may itself be "+" only in principle, so words are taken from the front.
    for (;;) {
        const std::size_t plus = rest.find('+');
        if (plus == std::string_view::npos || plus + 1 >= rest.size())
            break;
        const std::string_view word = rest.substr(0, plus);
        if (word == "Cmd")
            modifiers |= Qt::ControlModifier;
        else if (word == "Shift")
            modifiers |= Qt::ShiftModifier;
        else if (word == "Option")
            modifiers |= Qt::AltModifier;
        else if (word == "Control")
            modifiers |= Qt::ControlModifier | Qt::AltModifier;
        else
            return {}; // not a modifier word: not a shortcut of this notation
        rest = rest.substr(plus + 1);
    }
    const QKeySequence key = QKeySequence::fromString(latin1Text(rest), QKeySequence::PortableText);
    if (key.count() != 1 || key[0].keyboardModifiers() != Qt::NoModifier)
        return {};
    return QKeySequence(QKeyCombination(modifiers, key[0].key()));
}

std::vector<QKeySequence> applicationKeys()
{
    std::vector<QKeySequence> keys;
    for (const MenuItemDef& def : MenuEditItems()) {
        const QKeySequence k = shortcutSequence(def.shortcut);
        if (isApplicationItem(def) && !k.isEmpty())
            keys.push_back(k);
    }
    return keys;
}

void MenuHandlers::add(std::string_view name, Handler handler)
{
    m_handlers.insert_or_assign(std::string(name), std::move(handler));
}

bool MenuHandlers::has(std::string_view name) const
{
    return m_handlers.find(name) != m_handlers.end();
}

std::optional<bool> MenuHandlers::run(std::string_view name) const
{
    const auto it = m_handlers.find(name);
    if (it == m_handlers.end() || !it->second)
        return std::nullopt;
    return it->second();
}

std::vector<std::string> MenuHandlers::names() const
{
    std::vector<std::string> out;
    for (const auto& [name, handler] : m_handlers)
        out.push_back(name);
    return out;
}

MenuBar::MenuBar(std::span<const MenuItemDef> items, QWidget* parent) : QMenuBar(parent)
{
    // The application's keys belong to its own items only, once.
    const std::vector<QKeySequence> reserved = applicationKeys();
    std::set<QKeySequence> taken(reserved.begin(), reserved.end());
    std::set<QKeySequence> ownTaken;
    for (const MenuItemDef& def : items) {
        QAction* action = nullptr;
        const bool holder = def.parent.empty() || hasChildren(items, def.name);
        QMenu* parentMenu = def.parent.empty() ? nullptr : menu(def.parent);
        if (!def.parent.empty() && !parentMenu)
            continue; // a parent is always appended first; a table that breaks this loses the item
        if (holder) {
            auto* m = new QMenu(latin1Text(def.text), parentMenu ? static_cast<QWidget*>(parentMenu) : this);
            m->setObjectName(latin1Text(def.name));
            connect(m, &QMenu::aboutToShow, this, &MenuBar::updateEnabled);
            action = parentMenu ? parentMenu->addMenu(m) : addMenu(m);
            m_menus.emplace(std::string(def.name), m);
        } else if (def.isSeparator()) {
            action = parentMenu->addSeparator();
        } else {
            action = parentMenu->addAction(latin1Text(def.text));
            action->setMenuRole(roleOf(def.kind));
            const QKeySequence keys = shortcutSequence(def.shortcut);
            const bool own = isApplicationItem(def) && std::find(reserved.begin(), reserved.end(), keys) != reserved.end();
            if (!keys.isEmpty() && (own ? ownTaken.insert(keys).second : taken.insert(keys).second))
                action->setShortcut(keys);
            connect(action, &QAction::triggered, this, [this, action](bool checked) { onTriggered(action, checked); });
        }
        action->setObjectName(latin1Text(def.name));
        m_items.push_back(action);
        m_byName.emplace(std::string(def.name), action);
    }
    updateEnabled();
}

QAction* MenuBar::item(std::string_view name) const
{
    const auto it = m_byName.find(name);
    return it == m_byName.end() ? nullptr : it->second;
}

QMenu* MenuBar::menu(std::string_view name) const
{
    const auto it = m_menus.find(name);
    return it == m_menus.end() ? nullptr : it->second;
}

std::vector<QAction*> MenuBar::commands() const
{
    std::vector<QAction*> out;
    for (QAction* action : m_items)
        if (!action->isSeparator() && !action->menu())
            out.push_back(action);
    return out;
}

void MenuBar::setHandlers(std::vector<const MenuHandlers*> chain)
{
    m_chain = std::move(chain);
    updateEnabled();
}

void MenuBar::updateEnabled()
{
    for (QAction* action : commands()) {
        const std::string name = action->objectName().toStdString();
        bool handled = false;
        for (const MenuHandlers* table : m_chain)
            handled = handled || (table && table->has(name));
        action->setEnabled(handled);
    }
}

bool MenuBar::choose(std::string_view name)
{
    QAction* action = item(name);
    if (!action || action->isSeparator() || action->menu())
        return false;
    updateEnabled();
    if (!action->isEnabled())
        return false;
    for (const MenuHandlers* table : m_chain) {
        if (!table)
            continue;
        if (table->run(name).value_or(false))
            return true;
    }
    return false;
}

void MenuBar::setChecked(std::string_view name, bool checked)
{
    if (QAction* action = item(name)) {
        action->setCheckable(true);
        action->setChecked(checked);
    }
}

bool MenuBar::isChecked(std::string_view name) const
{
    const QAction* action = item(name);
    return action && action->isChecked();
}

void MenuBar::onTriggered(QAction* action, bool checked)
{
    // Check marks belong to the parts that set them: undo Qt's own toggle
    // before the handler runs, so a command that does nothing leaves the mark.
    if (action->isCheckable())
        action->setChecked(!checked);
    choose(action->objectName().toStdString());
}

} // namespace vx
