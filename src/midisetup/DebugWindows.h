#pragma once
// The two diagnostic windows, each made on first use, shown at once and
// ended by closing it: the sysex log (which, while it is open, the engine
// feeds with every message it takes in and sends out) and the parameter
// table. The editor's MIDI > Sysex Log and MIDI > Parameter Table
// ("Debug_Window" and "Debug_Seq_Data") open them. The registry points the engine's message log
// at the log window while its slot holds one open.

#include "base/WindowSlot.h"

namespace vx {

struct EditorState;
class DebugSeq;
class DebugWin;
class Engine;
class VX_Module;

class DebugWindows {
public:
    DebugWindows(VX_Module& model, EditorState& editor, Engine& engine);
    ~DebugWindows();
    DebugWindows(const DebugWindows&) = delete;
    DebugWindows& operator=(const DebugWindows&) = delete;

    // The windows while open, or null.
    vx::DebugWin* logWindow() const;
    vx::DebugSeq* tableWindow() const;
    // The log's slot, whose window the engine logs to.
    WindowSlot<vx::DebugWin>& logSlot() { return m_log; }

    // The editor's commands: the log shown in front; the table filled with
    // the edit program and shown in front.
    void Debug_Window_Action();
    void Debug_Seq_Data_Action();

private:
    VX_Module& m_model;
    EditorState& m_editor;
    Engine& m_engine;
    WindowSlot<vx::DebugWin> m_log;
    WindowSlot<vx::DebugSeq> m_table;
};

} // namespace vx
