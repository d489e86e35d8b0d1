#include "midisetup/DebugWindows.h"

#include "app/AppState.h"
#include "midi/Engine.h"
#include "midi/EngineViews.h"
#include "midisetup/DebugSeq.h"
#include "midisetup/DebugWin.h"

namespace vx {

DebugWindows::DebugWindows(AppState& app, Engine& engine, EngineViews& views)
    : m_app(app), m_engine(engine), m_views(views)
{
}

DebugWindows::~DebugWindows()
{
    if (m_log && m_views.messageLog == m_log.data())
        m_views.messageLog = nullptr;
    delete m_log.data();
    delete m_table.data();
}

vx::DebugWin& DebugWindows::DebugWin()
{
    if (!m_log || m_log->isClosed()) {
        m_log = new vx::DebugWin();
        m_views.messageLog = m_log.data();
        // The engine stops logging when the window closes.
        QObject::connect(m_log.data(), &vx::DebugWin::closing, [views = &m_views, window = m_log.data()] {
            if (views->messageLog == window)
                views->messageLog = nullptr;
        });
        m_log->show();
    }
    return *m_log;
}

bool DebugWindows::DebugWin_ON() const
{
    return m_log && !m_log->isClosed();
}

bool DebugWindows::DebugSeq_ON() const
{
    return m_table && !m_table->isClosed();
}

vx::DebugSeq& DebugWindows::DebugSeq()
{
    if (!m_table || m_table->isClosed()) {
        m_table = new vx::DebugSeq(m_app.VX.ParV, m_engine.midi());
        m_table->show();
    }
    return *m_table;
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
