#include "midisetup/MidiWindows.h"

#include "midi/EngineViews.h"

namespace vx {

MidiWindows::MidiWindows(AppState& app, Engine& engine, EngineViews& views, Pictures& pictures, PopupMenus* popups,
                         OpenFlag setupOpen, QUrl helpPage, std::function<void(const QUrl&)> openPage)
    : setup(app, engine, pictures, popups, std::move(setupOpen), std::move(helpPage), std::move(openPage))
    , debug(app, engine, views)
    , m_views(views)
{
    m_views.midiSetup = &setup;
}

MidiWindows::~MidiWindows()
{
    if (m_views.midiSetup == &setup)
        m_views.midiSetup = nullptr;
}

} // namespace vx
