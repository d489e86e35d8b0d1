#include "midisetup/DebugWindows.h"

#include "state/AppState.h"
#include "midi/Engine.h"
#include "midisetup/DebugSeq.h"
#include "midisetup/DebugWin.h"

namespace vx {

DebugWindows::DebugWindows(AppState& app, Engine& engine)
    : m_app(app)
    , m_engine(engine)
    , m_log([] { return new vx::DebugWin(); })
    , m_table([this] { return new vx::DebugSeq(m_app.VX.ParV, m_engine.midi()); })
{
}

DebugWindows::~DebugWindows() = default;

vx::DebugWin* DebugWindows::logWindow() const
{
    return m_log.window();
}

vx::DebugSeq* DebugWindows::tableWindow() const
{
    return m_table.window();
}

void DebugWindows::Debug_Window_Action()
{
    m_log.show();
}

void DebugWindows::Debug_Seq_Data_Action()
{
    m_table.show().DispSq(m_app.editor.EVL_EDIT);
}

} // namespace vx
