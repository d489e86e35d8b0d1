#include "menus/EditorMenus.h"

#include "midi/Engine.h"
#include "midi/EngineViews.h"
#include "midi/ModuleNew.h"
#include "program/Copy_Module.h"

namespace vx {

EditorMenus::EditorMenus(ProgramParts state, Copy_Module& clipboards, Parts parts, EditMenuServices commands,
                         ModPop::Services pop)
{
    Engine& engine = *parts.engine;
    m_chooser = std::make_unique<OscTypeChooserWindow>(
        state.synth.VX_ARC, [&engine](std::int64_t index, std::int64_t value) { engine.senders().Execute_Param_Send(index, value); },
        *parts.modalRunner, parts.window);

    pop.windows = parts.windows;
    pop.midi = &engine.midi();
    pop.requests = &engine.requests();
    pop.sender = &engine.sysexSender();
    pop.display = &engine.display();
    pop.popups = parts.popups;
    m_pop = std::make_unique<ModPop>(state, pop);

    commands.pop = m_pop.get();
    commands.windows = parts.windows;
    commands.midi = &engine.midi();
    commands.requests = &engine.requests();
    commands.sender = &engine.sysexSender();
    commands.display = &engine.display();
    if (!commands.urls)
        commands.urls = &m_urls;
    if (!commands.pages && parts.views)
        commands.pages = parts.views->editor;
    m_commands = std::make_unique<EditMenuCommands>(state, clipboards, std::move(commands));
    if (parts.windows)
        m_appHandlers = MenuBarAppHandlers(*m_pop, *parts.windows);

    m_bar = new MenuBar(MenuEditItems(), parts.window);
    m_bar->setHandlers({&m_commands->handlers(), &m_appHandlers});
    m_commands->setMenuBar(m_bar);
    m_shortcuts = std::make_unique<ApplicationShortcuts>(*m_bar, MenuBarAppItems(), m_appHandlers);
}

EditorMenus::~EditorMenus()
{
    // The keys go first, then the bar (the window's) must not call into the handlers gone now.
    m_shortcuts.reset();
    if (m_bar)
        m_bar->setHandlers({});
}

} // namespace vx
