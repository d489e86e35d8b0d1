#include "midisetup/DebugWindows.h"

#include "app/AppState.h"
#include "midi/Engine.h"
#include "midi/EngineViews.h"
#include "midisetup/DebugSeq.h"
#include "midisetup/DebugWin.h"

namespace vx {

DebugWindows::DebugWindows(AppState& app, Engine& engine, EngineViews& views)
    : m_app(app)
    , m_engine(engine)
    , m_views(views)
    , m_log([] { return new vx::DebugWin(); })
    , m_table([this] { return new vx::DebugSeq(m_app.VX.ParV, m_engine.midi()); })
{
    m_log.closedWhen([](const vx::DebugWin& w) { return w.isClosed(); });
    m_table.closedWhen([](const vx::DebugSeq& w) { return w.isClosed(); });
    // The engine logs only while the window is open.
    m_log.onOpened([this](QWidget& w) { m_views.messageLog = static_cast<vx::DebugWin*>(&w); });
    m_log.onClosed([this] { m_views.messageLog = nullptr; });
}

DebugWindows::~DebugWindows() = default;

vx::DebugWin& DebugWindows::DebugWin()
{
    const bool made = !m_log.isOpen();
    vx::DebugWin& window = m_log.get();
    if (made)
        window.show();
    return window;
}

bool DebugWindows::DebugWin_ON() const
{
    return m_log.isOpen();
}

bool DebugWindows::DebugSeq_ON() const
{
    return m_table.isOpen();
}

vx::DebugSeq& DebugWindows::DebugSeq()
{
    const bool made = !m_table.isOpen();
    vx::DebugSeq& window = m_table.get();
    if (made)
        window.show();
    return window;
}

void DebugWindows::Debug_Window_Action()
{
    vx::DebugWin& window = DebugWin();
    window.show();
    window.raise();
    window.activateWindow();
}

void DebugWindows::Debug_Seq_Data_Action()
{
    vx::DebugSeq& window = DebugSeq();
    window.DispSq(m_app.editor.EVL_EDIT);
    window.show();
    window.raise();
    window.activateWindow();
}

} // namespace vx
