#include "app/WindowRegistry.h"

#include <QApplication>
#include <QPointer>

namespace vx {

WindowRegistry::WindowRegistry(WindowFlags& flags, EngineViews& views) : m_flags(flags), m_views(views) {}

WindowRegistry::~WindowRegistry()
{
    for (auto it = m_viewResets.rbegin(); it != m_viewResets.rend(); ++it)
        (*it)();
    m_viewResets.clear();
    // Each holder leaves the list before it is destroyed, so what it calls on
    // its way out (a slot's close handler) no longer finds it.
    while (!m_kept.empty()) {
        std::unique_ptr<KeptBase> last = std::move(m_kept.back());
        m_kept.pop_back();
        last.reset();
    }
}

OpenFlag WindowRegistry::flag(int WindowFlags::*member)
{
    return openFlag(m_flags.*member);
}

OpenFlag WindowRegistry::flag(bool WindowFlags::*member)
{
    return openFlag(m_flags.*member);
}

void WindowRegistry::setOpener(FeatureWindow window, Opener opener)
{
    const auto i = static_cast<std::size_t>(window);
    if (i < m_openers.size())
        m_openers[i] = std::move(opener);
}

bool WindowRegistry::showWindow(FeatureWindow window)
{
    const auto i = static_cast<std::size_t>(window);
    return i < m_openers.size() && m_openers[i] && m_openers[i]();
}

void WindowRegistry::closeAll(const QWidget* keep)
{
    // Every top-level window is one of the program's; a close may delete
    // or hide others, so each is looked at again before it is closed.
    QList<QPointer<QWidget>> open;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window != keep)
            open.append(window);
    }
    for (const QPointer<QWidget>& window : open) {
        if (window && window->isVisible())
            window->close();
    }
}

void WindowRegistry::modelSwitched()
{
    for (const auto& follow : m_modelFollowers)
        follow();
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible())
            continue;
        window->update();
        for (QWidget* part : window->findChildren<QWidget*>())
            part->update();
    }
}

void WindowRegistry::openByCode(std::int64_t code)
{
    if (m_views.commands)
        m_views.commands->OpenByCode(code);
}

void WindowRegistry::playKey(const QString& text)
{
    if (m_hooks.playKey)
        m_hooks.playKey(text);
}

} // namespace vx
