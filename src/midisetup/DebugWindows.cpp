#include "midisetup/DebugWindows.h"

#include "midi/Engine.h"
#include "midisetup/DebugSeq.h"
#include "midisetup/DebugWin.h"
#include "params/VX_Module.h"
#include "state/EditorState.h"

namespace vx {

DebugWindows::DebugWindows(VX_Module& model, EditorState& editor, Engine& engine)
    : m_model(model)
    , m_editor(editor)
    , m_engine(engine)
    , m_log([] { return new vx::DebugWin(); })
    , m_table([this] { return new vx::DebugSeq(m_model.ParV, m_engine.midi()); })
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
    m_table.show().DispSq(m_editor.EVL_EDIT);
}

} // namespace vx
